// lesmora-server: takes the result lines the trainer reports, keeps them in SQLite, lists
// them for the trainer and shows them to the teacher on a dashboard. The routes are in
// server/Routes.*; this file reads the options, opens the store and serves.

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>
#include <ctime>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "server/Accounts.h"
#include "server/Dashboard.h"
#include "server/PolledServer.h"
#include "server/RequestLog.h"
#include "server/ResultStore.h"
#include "server/Routes.h"
#include "server/ServerOptions.h"
#include "server/TeacherRoutes.h"
#include "text/Text.h"

namespace {

// The request target as it may stand in a log line: no control characters, at most 300
// bytes.
std::string printable(const std::string& text) {
    std::string shown;
    for (unsigned char c : text) {
        if (shown.size() >= 300) return shown + "...";
        if (c < 0x20 || c == 0x7F) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            shown += hex;
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

std::string utcNow() {
    return text::utcTimestamp(std::time(nullptr));
}

// One line per request, and one per connection closed before a worker saw it.
void logRequests(PolledServer& server, RequestLog& log) {
    server.set_logger([&](const httplib::Request& request, const httplib::Response& response) {
        log.Add(utcNow() + " " + request.remote_addr + " " + request.method + " " +
                printable(request.target) + " " + std::to_string(response.status) + " " +
                std::to_string(response.body.size()));
    });
    server.SetRefusalLogger([&](const std::string& address, int status, const std::string& why) {
        log.Add(utcNow() + " " + address + " - (" + why + ") " + std::to_string(status) + " 0");
    });
}

// SIGINT and SIGTERM stop the server after the waiting lines are committed. Called
// before any thread starts, so every thread blocks them.
sigset_t blockStopSignals() {
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);
    return stopSignals;
}

void stopOnSignal(PolledServer& server, sigset_t stopSignals) {
    std::thread([&server, stopSignals] {
        int received = 0;
        sigwait(&stopSignals, &received);
        std::cout << "lesmora-server: stopping on signal " << received << std::endl;
        server.Stop();
    }).detach();
}

bool listen(PolledServer& server, const ServerOptions& options) {
    int port = options.port;
    std::string whyNot = server.Listen(options.host, port);
    if (!whyNot.empty()) {
        std::cerr << "lesmora-server: cannot listen on " << options.host << ":" << options.port
                  << ": " << whyNot << std::endl;
        return false;
    }
    const PolledServer::Limits& limits = server.limits();
    std::cout << "lesmora-server: at most " << limits.waiting << " waiting connections ("
              << limits.waitingPerAddress << " from one address), " << limits.workers << " workers"
              << std::endl;
    std::cout << "lesmora-server: listening on " << options.host << ":" << port << ", results in "
              << ResultStore::Shown(options.db)
              << (options.dashboardKey.empty() ? "" : ", dashboard behind a key") << std::endl;
    return true;
}

// The password comes from standard input, never from the command line, where every user
// of the machine could read it.
int addAdmin(ResultStore& store, const std::string& name) {
    std::string password;
    // At a terminal the password is asked for and not shown as it is typed.
    termios shown{};
    bool terminal = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &shown) == 0;
    if (terminal) {
        termios hidden = shown;
        hidden.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &hidden);
        std::cerr << "Password for " << name << ": " << std::flush;
    }
    std::getline(std::cin, password);
    if (terminal) {
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &shown);
        std::cerr << std::endl;
    }
    if (!password.empty() && password.back() == '\r') password.pop_back();
    accounts::Accounts accounts(store);
    std::string why = accounts.AddAdmin(name, password, static_cast<int64_t>(std::time(nullptr)));
    store.Close();
    if (!why.empty()) {
        std::cerr << "lesmora-server: " << why << std::endl;
        return 1;
    }
    std::cout << "lesmora-server: made the administrator " << name << std::endl;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<ServerOptions> options = ParseServerOptions(argc, argv);
    if (!options) return 2;
    sigset_t stopSignals = blockStopSignals();

    std::unique_ptr<ResultStore> opened = ResultStore::Open(options->db);
    if (!opened->ok()) {
        std::cerr << "lesmora-server: " << opened->error() << std::endl;
        return 1;
    }
    ResultStore& store = *opened;
    if (!accounts::Prepare()) {
        std::cerr << "lesmora-server: libsodium cannot start" << std::endl;
        return 1;
    }
    if (!options->addAdmin.empty()) return addAdmin(store, options->addAdmin);
    if (std::string why = Dashboard::PrepareDecoding(); !why.empty()) {
        std::cerr << "lesmora-server: " << why << std::endl;
        return 1;
    }
    Dashboard dashboard(store);
    // Reads every request head itself, under a deadline and within bounds; only whole
    // requests reach its workers.
    PolledServer server;
    RequestLog log;
    logRequests(server, log);
    Routes routes(server, store, dashboard, *options);
    TeacherRoutes teacherRoutes(server, store, dashboard, options->trustedProxy);
    if (!listen(server, *options)) return 1;

    stopOnSignal(server, stopSignals);
    server.Serve();
    store.Close();
    log.Close();
    std::cout << "lesmora-server: stopped" << std::endl;
    return 0;
}
