// lesmora-server: takes the result lines the trainer reports, keeps them in SQLite, lists
// them for the trainer and shows them to the teacher on a dashboard.

#include <httplib.h>
#include <signal.h>

#include <cstdio>
#include <ctime>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "data/Files.h"
#include "server/Access.h"
#include "server/Dashboard.h"
#include "server/PolledServer.h"
#include "server/RequestLog.h"
#include "server/ResultLine.h"
#include "server/ResultStore.h"

namespace {

struct Options {
    std::string host = "127.0.0.1";
    int port = 8080;
    std::string db = "lesmora-results.sqlite";
    std::string dashboardKey;
    double reportRate = 20;
    double reportBurst = 100;
};

const char* kUsage =
    "Usage: lesmora-server [--listen ADDR:PORT] [--db FILE] [--dashboard-key-file FILE]\n"
    "                      [--report-rate N] [--report-burst N]\n"
    "\n"
    "Keeps the result lines the Lesmora trainer reports and shows them to the teacher.\n"
    "\n"
    "  --listen ADDR:PORT        where to listen (default 127.0.0.1:8080; a school sets\n"
    "                            0.0.0.0:80). Port 0 takes a free port and prints it.\n"
    "  --db FILE                 the SQLite file of the results (default\n"
    "                            lesmora-results.sqlite)\n"
    "  --dashboard-key-file FILE the key is the first line of FILE; with a key the\n"
    "                            dashboard, the CSV and the list ask for it\n"
    "  --dashboard-key KEY       the same with the key itself (every user of the machine\n"
    "                            sees it with ps: use --dashboard-key-file)\n"
    "  --report-rate N           reports a second one client address may send\n"
    "                            (default 20; 0 takes every report)\n"
    "  --report-burst N          reports one address may send at once (default 100)\n"
    "  --help                    this text\n"
    "\n"
    "  GET /code/code.php?code=LINE  stores a CODE or MAUS line (200 once it is on disk,\n"
    "                                429 when the address sends too fast); open to all\n"
    "  GET /code/CodeDaten.txt       the stored lines, in the order received; with a key\n"
    "                                it wants \"Authorization: Bearer KEY\"\n"
    "  GET /                         the teacher's dashboard; /results.csv the same as CSV;\n"
    "                                with a key both want a log-in\n";

bool parseCount(const std::string& option, const std::string& value, double& count) {
    if (value.empty() || value.size() > 6 ||
        value.find_first_not_of("0123456789") != std::string::npos) {
        std::cerr << "lesmora-server: " << option << " wants a whole number, not " << value << "\n";
        return false;
    }
    count = std::stoi(value);
    return true;
}

std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        if (option == "--help" || option == "-h") {
            std::cout << kUsage;
            std::exit(0);
        }
        if (i + 1 >= argc) {
            std::cerr << "lesmora-server: " << option << " needs a value\n" << kUsage;
            return std::nullopt;
        }
        std::string value = argv[++i];
        if (option == "--listen") {
            size_t colon = value.rfind(':');
            std::string port = colon == std::string::npos ? "" : value.substr(colon + 1);
            if (port.empty() || port.size() > 5 ||
                port.find_first_not_of("0123456789") != std::string::npos ||
                std::stoi(port) > 65535) {
                std::cerr << "lesmora-server: --listen wants ADDR:PORT, not " << value << "\n";
                return std::nullopt;
            }
            options.host = value.substr(0, colon);
            if (options.host.size() > 1 && options.host.front() == '[' &&
                options.host.back() == ']')
                options.host = options.host.substr(1, options.host.size() - 2);
            options.port = std::stoi(port);
        } else if (option == "--db") {
            options.db = value;
        } else if (option == "--dashboard-key-file") {
            std::string error;
            options.dashboardKey = gate::ReadKeyFile(value, error);
            if (options.dashboardKey.empty()) {
                std::cerr << "lesmora-server: " << error << "\n";
                return std::nullopt;
            }
        } else if (option == "--dashboard-key") {
            if (value.empty()) {
                std::cerr << "lesmora-server: --dashboard-key needs a key that is not empty\n";
                return std::nullopt;
            }
            options.dashboardKey = value;
            std::cout << "lesmora-server: warning: --dashboard-key shows the key to every user "
                         "of this machine (ps); put it in a file for --dashboard-key-file"
                      << std::endl;
        } else if (option == "--report-rate") {
            if (!parseCount(option, value, options.reportRate)) return std::nullopt;
        } else if (option == "--report-burst") {
            if (!parseCount(option, value, options.reportBurst)) return std::nullopt;
            if (options.reportBurst < 1) {
                std::cerr << "lesmora-server: --report-burst must be at least 1\n";
                return std::nullopt;
            }
        } else {
            std::cerr << "lesmora-server: unknown option " << option << "\n" << kUsage;
            return std::nullopt;
        }
    }
    return options;
}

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
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string cookieValue(const httplib::Request& request, const std::string& name) {
    std::string cookies = request.get_header_value("Cookie");
    for (size_t start = 0; start < cookies.size();) {
        size_t end = cookies.find(';', start);
        if (end == std::string::npos) end = cookies.size();
        std::string pair = cookies.substr(start, end - start);
        while (!pair.empty() && pair.front() == ' ') pair.erase(0, 1);
        if (pair.starts_with(name + "=")) return pair.substr(name.size() + 1);
        start = end + 1;
    }
    return "";
}

const char* kSessionCookie = "lesmora_session";

// The session's cookie; an empty token ends it in the browser.
std::string sessionCookie(const std::string& token) {
    auto maxAge = std::chrono::duration_cast<std::chrono::seconds>(gate::Sessions::kIdleLimit);
    return std::string(kSessionCookie) + "=" + token +
           "; Path=/; Max-Age=" + std::to_string(token.empty() ? 0 : maxAge.count()) +
           "; HttpOnly; SameSite=Strict";
}

void tooManyRequests(httplib::Response& response, int64_t seconds) {
    response.status = 429;
    response.set_header("Retry-After", std::to_string(seconds));
}

void securityHeaders(httplib::Response& response) {
    response.set_header("Content-Security-Policy",
                        "default-src 'none'; style-src 'unsafe-inline'; img-src 'self'; "
                        "form-action 'self'; frame-ancestors 'none'");
    response.set_header("X-Content-Type-Options", "nosniff");
    response.set_header("Cache-Control", "no-store");
}

// The list gives at most this many lines, the newest.
constexpr int64_t kListLines = 10000;

void cannotRead(httplib::Response& response) {
    response.status = 500;
    response.set_content("The results cannot be read now; the server's log says why.\n",
                         "text/plain; charset=utf-8");
}

// The CSV goes out as it is read: chunked to an HTTP/1.1 client, up to the closing of
// the connection to an HTTP/1.0 one.
void sendCsv(const httplib::Request& request, httplib::Response& response,
             std::shared_ptr<CsvExport> csv) {
    auto provide = [csv](size_t, httplib::DataSink& sink) {
        std::optional<std::string> piece = csv->Next();
        if (!piece) return false;
        if (!piece->empty() && !sink.write(piece->data(), piece->size())) return false;
        if (csv->finished()) sink.done();
        return true;
    };
    if (request.version == "HTTP/1.0")
        response.set_content_provider("text/csv; charset=utf-8", provide);
    else
        response.set_chunked_content_provider("text/csv; charset=utf-8", provide);
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<Options> options = parseOptions(argc, argv);
    if (!options) return 2;

    // SIGINT and SIGTERM stop the server after the waiting lines are committed.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    signal(SIGPIPE, SIG_IGN);

    ResultStore store(options->db);
    if (!store.ok()) {
        std::cerr << "lesmora-server: " << store.error() << std::endl;
        return 1;
    }
    Dashboard::PrepareDecoding();
    Dashboard dashboard(store);
    dashboard.OfferLogOut(!options->dashboardKey.empty());
    std::string logo;
    if (auto bytes = Files::readBytes("ZIP::Incbin::DATEN.ZIP//logo.png")) logo = *bytes;

    // Reads every request head itself, under a deadline and within bounds; only whole
    // requests reach its workers.
    PolledServer server;

    RequestLog log;
    server.set_logger([&](const httplib::Request& request, const httplib::Response& response) {
        log.Add(utcNow() + " " + request.remote_addr + " " + request.method + " " +
                printable(request.target) + " " + std::to_string(response.status) + " " +
                std::to_string(response.body.size()));
    });
    server.SetRefusalLogger([&](const std::string& address, int status, const std::string& why) {
        log.Add(utcNow() + " " + address + " - (" + why + ") " + std::to_string(status) + " 0");
    });

    gate::ReportLimit reportLimit(options->reportRate, options->reportBurst);
    gate::LoginThrottle loginThrottle;
    gate::Sessions sessions;
    const std::string& key = options->dashboardKey;

    // The list holds every name and result: with a key it wants the key as a bearer token.
    // A wrong token counts as a log-in guess; a missing one (a learner's program) does not.
    auto listAllowed = [&](const httplib::Request& request, httplib::Response& response) {
        if (key.empty()) return true;
        std::string client = gate::ClientOf(request.remote_addr);
        gate::Clock::time_point now = gate::Clock::now();
        if (int64_t wait = loginThrottle.SecondsToWait(client, now); wait > 0) {
            tooManyRequests(response, wait);
            return false;
        }
        std::string token = gate::BearerToken(request.get_header_value("Authorization"));
        if (!token.empty() && gate::SameSecret(token, key)) return true;
        if (!token.empty()) loginThrottle.Failed(client, now);
        response.status = 401;
        response.set_header("WWW-Authenticate", "Bearer");
        response.set_content("the list wants the dashboard key\n", "text/plain; charset=utf-8");
        return false;
    };

    server.Get("/code/code.php", [&](const httplib::Request& request, httplib::Response& response) {
        int64_t wait =
            reportLimit.SecondsToWait(gate::ClientOf(request.remote_addr), gate::Clock::now());
        if (wait > 0) {
            tooManyRequests(response, wait);
            response.set_content("too many reports from this address\n",
                                 "text/plain; charset=utf-8");
            return;
        }
        resultline::Checked checked = resultline::FromReportTarget(request.target);
        if (!checked.line) {
            response.status = 400;
            response.set_content("refused: " + checked.reason + "\n", "text/plain; charset=utf-8");
            return;
        }
        if (store.Store(*checked.line) == 0) {
            response.status = 503;
            response.set_content("not stored\n", "text/plain; charset=utf-8");
            return;
        }
        response.set_content("OK\n", "text/plain; charset=utf-8");
    });

    server.Get("/code/CodeDaten.txt", [&](const auto& request, httplib::Response& response) {
        if (!listAllowed(request, response)) return;
        // The newest lines, oldest first: a reader takes the last line as the newest.
        std::optional<std::vector<std::string>> lines = store.Newest(kListLines);
        if (!lines) {
            response.status = 500;
            response.set_content("the results cannot be read\n", "text/plain; charset=utf-8");
            return;
        }
        std::string list;
        for (const std::string& line : *lines) list += line + "\n";
        response.set_content(list, "text/plain; charset=utf-8");
    });

    auto allowed = [&](const httplib::Request& request) {
        return key.empty() ||
               sessions.Use(cookieValue(request, kSessionCookie), gate::Clock::now());
    };
    auto languageOf = [](const httplib::Request& request) {
        return request.get_param_value("lang") == "en" ? std::string("en") : std::string("de");
    };

    server.Get("/", [&](const httplib::Request& request, httplib::Response& response) {
        securityHeaders(response);
        if (!allowed(request)) {
            response.status = 401;
            response.set_content(Dashboard::KeyPage(languageOf(request), false),
                                 "text/html; charset=utf-8");
            return;
        }
        DashboardQuery query = DashboardQuery::FromParameters(request.params);
        std::optional<std::string> page = dashboard.Page(query);
        if (!page) {
            cannotRead(response);
            return;
        }
        response.set_content(*page, "text/html; charset=utf-8");
    });

    server.Get("/results.csv", [&](const httplib::Request& request, httplib::Response& response) {
        securityHeaders(response);
        if (!allowed(request)) {
            response.status = 401;
            response.set_content(Dashboard::KeyPage(languageOf(request), false),
                                 "text/html; charset=utf-8");
            return;
        }
        DashboardQuery query = DashboardQuery::FromParameters(request.params);
        std::shared_ptr<CsvExport> csv = dashboard.StartCsv(query);
        if (!csv) {
            cannotRead(response);
            return;
        }
        response.set_header("Content-Disposition", "attachment; filename=\"lesmora-results.csv\"");
        sendCsv(request, response, csv);
    });

    // A wrong key counts against the client's address; while it must wait, its tries are
    // answered 429 without looking at the key.
    server.Post("/login", [&](const httplib::Request& request, httplib::Response& response) {
        securityHeaders(response);
        std::string language = languageOf(request);
        if (key.empty()) {
            response.set_redirect("/?lang=" + language, 303);
            return;
        }
        std::string client = gate::ClientOf(request.remote_addr);
        gate::Clock::time_point now = gate::Clock::now();
        if (int64_t wait = loginThrottle.SecondsToWait(client, now); wait > 0) {
            tooManyRequests(response, wait);
            response.set_content(Dashboard::KeyPage(language, true), "text/html; charset=utf-8");
            return;
        }
        if (!gate::SameSecret(request.get_param_value("key"), key)) {
            loginThrottle.Failed(client, now);
            response.status = 401;
            response.set_content(Dashboard::KeyPage(language, true), "text/html; charset=utf-8");
            return;
        }
        loginThrottle.Succeeded(client);
        response.set_header("Set-Cookie", sessionCookie(sessions.Open(now)));
        response.set_redirect("/?lang=" + language, 303);
    });

    server.Post("/logout", [&](const httplib::Request& request, httplib::Response& response) {
        securityHeaders(response);
        std::string language = languageOf(request);
        if (!allowed(request)) {
            response.status = 401;
            response.set_content(Dashboard::KeyPage(language, false), "text/html; charset=utf-8");
            return;
        }
        sessions.Close(cookieValue(request, kSessionCookie));
        response.set_header("Set-Cookie", sessionCookie(""));
        response.set_redirect("/?lang=" + language, 303);
    });

    server.Get("/logo.png", [&](const httplib::Request&, httplib::Response& response) {
        response.set_header("Cache-Control", "max-age=86400");
        response.set_content(logo, "image/png");
    });

    int port = options->port;
    std::string whyNot = server.Listen(options->host, port);
    if (!whyNot.empty()) {
        std::cerr << "lesmora-server: cannot listen on " << options->host << ":" << options->port
                  << ": " << whyNot << std::endl;
        return 1;
    }
    const PolledServer::Limits& limits = server.limits();
    std::cout << "lesmora-server: at most " << limits.waiting << " waiting connections ("
              << limits.waitingPerAddress << " from one address), " << limits.workers << " workers"
              << std::endl;
    std::cout << "lesmora-server: listening on " << options->host << ":" << port << ", results in "
              << options->db << (options->dashboardKey.empty() ? "" : ", dashboard behind a key")
              << std::endl;

    std::thread stopper([&] {
        int received = 0;
        sigwait(&stopSignals, &received);
        std::cout << "lesmora-server: stopping on signal " << received << std::endl;
        server.Stop();
    });
    stopper.detach();
    server.Serve();
    store.Close();
    log.Close();
    std::cout << "lesmora-server: stopped" << std::endl;
    return 0;
}
