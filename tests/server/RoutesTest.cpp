// The routes served in-process: a PolledServer on 127.0.0.1 in a thread of the test, a
// store on a temporary file, and plain HTTP to it. The table says which requests the one
// key guard lets through.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "server/Dashboard.h"
#include "server/PolledServer.h"
#include "server/Routes.h"
#include "server/ServerOptions.h"
#include "server/ServerProcess.h"
#include "server/SqliteStore.h"

namespace {

const std::string kKey = "Fis-Dur 7";
const std::string kResult = "CODE|05 Mar 2026|Anna|A|3|47|127|1|2|1|42";

// The routes over a fresh store, served until the end of the test.
class ServedRoutes {
  public:
    explicit ServedRoutes(const std::string& key) {
        char pattern[] = "/tmp/lesmora-routes-test-XXXXXX";
        folder_ = mkdtemp(pattern);
        store_ = std::make_unique<SqliteStore>(folder_ + "/results.sqlite");
        // PrepareDecoding must report no error before the Dashboard is built over the store.
        EXPECT_EQ(Dashboard::PrepareDecoding(), "");
        dashboard_ = std::make_unique<Dashboard>(*store_);
        ServerOptions options;
        options.dashboardKey = key;
        options.reportRate = 0;
        // Routes gets server_, the store and the dashboard by reference, so all three must outlive
        // it; the destructor stops serving before any member is destroyed.
        routes_ = std::make_unique<Routes>(server_, *store_, *dashboard_, options);
        // An empty string from Listen means it is listening; only then does a thread run Serve,
        // and port() reports 0 otherwise so each test stops at its ASSERT_NE.
        if (server_.Listen("127.0.0.1", port_).empty())
            serving_ = std::thread([this] { server_.Serve(); });
    }
    // Stopping and joining the serving thread comes before closing the store and removing the
    // folder, so no request can reach a store being torn down.
    ~ServedRoutes() {
        server_.Stop();
        if (serving_.joinable()) serving_.join();
        store_->Close();
        std::filesystem::remove_all(folder_);
    }
    int port() const { return serving_.joinable() ? port_ : 0; }

  private:
    std::string folder_;
    std::unique_ptr<ResultStore> store_;
    std::unique_ptr<Dashboard> dashboard_;
    PolledServer server_;
    std::unique_ptr<Routes> routes_;
    int port_ = 0;
    std::thread serving_;
};

// The request is form-encoded HTTP/1.0; a POST carries only lang=en, so Content-Length is 7 for a
// POST and 0 otherwise.
Reply request(int port, const std::string& method, const std::string& target,
              const std::string& headers = "") {
    std::string body = method == "POST" ? "lang=en" : "";
    return httpRaw(port, method + " " + target + " HTTP/1.0\r\nHost: x\r\n" + headers +
                             "Content-Type: application/x-www-form-urlencoded\r\n"
                             "Content-Length: " +
                             std::to_string(body.size()) + "\r\n\r\n" + body);
}

// "lesmora_session=TOKEN" from a log-in with the key.
std::string sessionCookie(int port) {
    // kKey with its blank percent-encoded, as a browser form would send it.
    std::string encoded = "lang=en&key=Fis-Dur%207";
    Reply reply = httpRaw(port,
                          "POST /login HTTP/1.0\r\nHost: x\r\nContent-Type: "
                          "application/x-www-form-urlencoded\r\nContent-Length: " +
                              std::to_string(encoded.size()) + "\r\n\r\n" + encoded);
    // Offset 12 skips "Set-Cookie: "; the value is cut at the first ';' to drop the cookie's
    // attributes. The result is empty when the log-in did not answer 303 or set no cookie.
    size_t at = reply.headers.find("Set-Cookie: ");
    if (reply.status != 303 || at == std::string::npos) return "";
    std::string cookie = reply.headers.substr(at + 12);
    return cookie.substr(0, cookie.find(';'));
}

enum class Credential { None, Session, MadeUpSession, Key, WrongKey };

std::string headersFor(Credential credential, int port) {
    switch (credential) {
        case Credential::None:
            return "";
        case Credential::Session:
            return "Cookie: " + sessionCookie(port) + "\r\n";
        case Credential::MadeUpSession:
            // 64 'a' characters: a token of plausible length that the server never issued.
            return "Cookie: lesmora_session=" + std::string(64, 'a') + "\r\n";
        case Credential::Key:
            return "Authorization: Bearer " + kKey + "\r\n";
        case Credential::WrongKey:
            // kKey cut short at its blank, so it differs from the key only by its missing tail.
            return "Authorization: Bearer Fis-Dur\r\n";
    }
    return "";
}

struct GuardCase {
    const char* method;
    const char* target;
    Credential credential;
    int withKey;     // the status when the server has a dashboard key
    int withoutKey;  // and when it has none
};

// Every route that shows results stands behind the guard; reports, the log-in and the
// logo do not.
const GuardCase kGuardCases[] = {
    {"GET", "/", Credential::None, 401, 200},
    {"GET", "/", Credential::Session, 200, 200},
    {"GET", "/", Credential::MadeUpSession, 401, 200},
    {"GET", "/", Credential::Key, 200, 200},
    {"GET", "/", Credential::WrongKey, 401, 200},
    {"GET", "/results.csv", Credential::None, 401, 200},
    {"GET", "/results.csv", Credential::Session, 200, 200},
    {"GET", "/results.csv", Credential::MadeUpSession, 401, 200},
    {"GET", "/results.csv", Credential::Key, 200, 200},
    {"GET", "/results.csv", Credential::WrongKey, 401, 200},
    {"GET", "/code/CodeDaten.txt", Credential::None, 401, 200},
    {"GET", "/code/CodeDaten.txt", Credential::Session, 200, 200},
    {"GET", "/code/CodeDaten.txt", Credential::MadeUpSession, 401, 200},
    {"GET", "/code/CodeDaten.txt", Credential::Key, 200, 200},
    {"GET", "/code/CodeDaten.txt", Credential::WrongKey, 401, 200},
    {"POST", "/logout", Credential::None, 401, 303},
    {"POST", "/logout", Credential::Session, 303, 303},
    {"POST", "/logout", Credential::MadeUpSession, 401, 303},
    {"POST", "/logout", Credential::Key, 303, 303},
    {"POST", "/logout", Credential::WrongKey, 401, 303},
    {"POST", "/handcode", Credential::None, 401, 422},
    {"POST", "/handcode", Credential::Session, 422, 422},
    {"POST", "/handcode", Credential::MadeUpSession, 401, 422},
    {"POST", "/handcode", Credential::Key, 422, 422},
    {"POST", "/handcode", Credential::WrongKey, 401, 422},
    {"GET", "/code/code.php?code=MAUS||Ben|812", Credential::None, 200, 200},
    {"GET", "/logo.png", Credential::None, 200, 200},
    {"POST", "/login", Credential::None, 401, 303},
};

// The three targets whose body would show learner data; for them the test checks that the name
// from kResult appears exactly when 200 is expected.
bool showsResults(const std::string& target) {
    return target == std::string("/") || target == std::string("/results.csv") ||
           target == std::string("/code/CodeDaten.txt");
}

void checkGuard(const std::string& key) {
    ServedRoutes served(key);
    int port = served.port();
    ASSERT_NE(port, 0);
    // kResult is reported first, with no credential, so the guarded routes have a name to show or
    // hide.
    ASSERT_EQ(request(port, "GET", reportTarget(kResult)).status, 200);
    // Order matters: the last test shows that wrong keys at the guard hold back later requests,
    // and in this table every Key case comes before the fifth WrongKey case. Each Session case
    // logs in anew through headersFor.
    for (const GuardCase& c : kGuardCases) {
        Reply reply = request(port, c.method, c.target, headersFor(c.credential, port));
        // An empty key means the server runs without a dashboard key, so the withoutKey column
        // applies.
        int expected = key.empty() ? c.withoutKey : c.withKey;
        std::string what = std::string(c.method) + " " + c.target + " credential " +
                           std::to_string(static_cast<int>(c.credential));
        EXPECT_EQ(reply.status, expected) << what;
        if (showsResults(c.target))
            EXPECT_EQ(reply.body.find("Anna") != std::string::npos, expected == 200) << what;
        // A 401 on the plain-text list must carry a Bearer challenge for scripts; any other 401,
        // except one from /login itself, must show the log-in form.
        if (expected == 401 && c.target == std::string("/code/CodeDaten.txt"))
            EXPECT_NE(reply.headers.find("WWW-Authenticate: Bearer"), std::string::npos) << what;
        else if (expected == 401 && c.target != std::string("/login"))
            EXPECT_NE(reply.body.find("action=\"/login\""), std::string::npos) << what;
    }
}

TEST(Routes, WithAKeyOnlyASessionOrTheKeyPassesTheGuard) {
    checkGuard(kKey);
}

TEST(Routes, WithoutAKeyEveryRouteIsOpen) {
    checkGuard("");
}

TEST(Routes, WrongKeysAtTheGuardCountAsGuessesButASessionStaysOpen) {
    ServedRoutes served(kKey);
    int port = served.port();
    ASSERT_NE(port, 0);
    // The session is made before any wrong key is sent, so it exists before the guard starts
    // holding.
    std::string session = headersFor(Credential::Session, port);
    // Five wrong-key requests in a row; "/" and "/results.csv" appear twice, so the count does not
    // depend on the route.
    const char* targets[] = {"/", "/results.csv", "/code/CodeDaten.txt", "/", "/results.csv"};
    for (const char* target : targets)
        EXPECT_EQ(request(port, "GET", target, headersFor(Credential::WrongKey, port)).status, 401)
            << target;
    // After them even the right key is expected to get 429 with a Retry-After header, while the
    // cookie made earlier still gets 200.
    for (const char* target : {"/", "/results.csv", "/code/CodeDaten.txt"}) {
        Reply held = request(port, "GET", target, headersFor(Credential::Key, port));
        EXPECT_EQ(held.status, 429) << target;
        EXPECT_NE(held.headers.find("Retry-After: "), std::string::npos) << target;
        EXPECT_EQ(request(port, "GET", target, session).status, 200) << target;
    }
    // A fresh log-in is held too: it does not answer 303, so sessionCookie returns an empty
    // string.
    EXPECT_EQ(sessionCookie(port), "") << "the log-in waits as well";
}

}  // namespace
