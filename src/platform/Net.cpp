/*
 * Holds the process-wide network client in a function-local static. It starts as a client that
 * reaches nothing and logs each attempt; install swaps in another client, or goes back to that one
 * when given null.
 */
#include "platform/Net.h"

#include "platform/Diagnostics.h"

namespace {
class NoNetwork : public NetClient {
  public:
    std::unique_ptr<NetConnection> connect(const std::string& host, int port,
                                           std::chrono::milliseconds) override {
        diagnostic() << "net: no network client installed, " << host << ":" << port
                     << " not reached";
        return nullptr;
    }
};

std::shared_ptr<NetClient>& installed() {
    static std::shared_ptr<NetClient> client = std::make_shared<NoNetwork>();
    return client;
}
}  // namespace

NetClient& NetPlatform::client() {
    return *installed();
}

void NetPlatform::install(std::shared_ptr<NetClient> client) {
    installed() = client ? std::move(client) : std::make_shared<NoNetwork>();
}
