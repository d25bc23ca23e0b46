/*
 * Turns the command line into ServerOptions. Arguments come in option–value pairs:
 * ParseServerOptions walks them and applyOption sends each option to the parser of its kind. The
 * first bad option or value ends parsing with a message on standard error and no options. --help
 * or -h prints the usage and exits at once. An option given twice keeps the later value.
 */
#include "server/ServerOptions.h"

#include <cstdlib>
#include <iostream>

#include "server/Access.h"

namespace {

// Printed for --help and after an unknown option or a missing value.
const char* kUsage =
    "Usage: lesmora-server [--listen ADDR:PORT] [--db WHERE] [--dashboard-key-file FILE]\n"
    "                      [--report-rate N] [--report-burst N]\n"
    "\n"
    "Keeps the result lines the Lesmora trainer reports and shows them to the teacher.\n"
    "\n"
    "  --listen ADDR:PORT        where to listen (default 127.0.0.1:8080; a school sets\n"
    "                            0.0.0.0:80). Port 0 takes a free port and prints it.\n"
    "  --db WHERE                where the results are kept: sqlite:PATH (or a bare\n"
    "                            PATH) for an SQLite file (default\n"
    "                            lesmora-results.sqlite), or a PostgreSQL URI\n"
    "                            postgresql://USER@HOST/DB shared by several servers\n"
    "                            (a password is best kept in ~/.pgpass)\n"
    "  --dashboard-key-file FILE the key is the first line of FILE; with a key the\n"
    "                            dashboard, the CSV and the list ask for it\n"
    "  --dashboard-key KEY       the same with the key itself (every user of the machine\n"
    "                            sees it with ps: use --dashboard-key-file)\n"
    "  --report-rate N           reports a second one client address may send\n"
    "                            (default 20; 0 takes every report)\n"
    "  --report-burst N          reports one address may send at once (default 100)\n"
    "  --trusted-proxy ADDR      requests from ADDR (a proxy in front) count log-in\n"
    "                            attempts by the last address of X-Forwarded-For\n"
    "  --add-admin NAME          makes the administrator NAME of the teachers' pages,\n"
    "                            the password read from standard input, and ends\n"
    "  --help                    this text\n"
    "\n"
    "  GET /code/code.php?code=LINE  stores a CODE or MAUS line (200 once it is on disk,\n"
    "                                429 when the address sends too fast); open to all\n"
    "  GET /code/CodeDaten.txt       the stored lines, in the order received; with a key\n"
    "                                it wants \"Authorization: Bearer KEY\"\n"
    "  GET /                         the teacher's dashboard; /results.csv the same as CSV;\n"
    "                                with a key both want a log-in\n"
    "  /teacher                      the teachers' pages: log-in, classes, assignments\n"
    "  /api/...                      what the program asks of a class (docs/server.md)\n";

bool parseCount(const std::string& option, const std::string& value, double& count) {
    // At most six digits, so std::stoi cannot overflow: "007" gives 7, while "-1", "1.5" and
    // "1000000" are refused. The count is kept as a double.
    if (value.empty() || value.size() > 6 ||
        value.find_first_not_of("0123456789") != std::string::npos) {
        std::cerr << "lesmora-server: " << option << " wants a whole number, not " << value << "\n";
        return false;
    }
    count = std::stoi(value);
    return true;
}

bool parseListen(const std::string& value, ServerOptions& options) {
    // The last colon separates the port, so "[::1]:8080" gives port 8080 and host "::1" once the
    // brackets are stripped; "8080" alone has no colon and is refused.
    size_t colon = value.rfind(':');
    std::string port = colon == std::string::npos ? "" : value.substr(colon + 1);
    // Five digits keep std::stoi within int before the 65535 check; port 0 passes.
    if (port.empty() || port.size() > 5 ||
        port.find_first_not_of("0123456789") != std::string::npos || std::stoi(port) > 65535) {
        std::cerr << "lesmora-server: --listen wants ADDR:PORT, not " << value << "\n";
        return false;
    }
    // The host may be empty: ":8080" leaves it "".
    options.host = value.substr(0, colon);
    if (options.host.size() > 1 && options.host.front() == '[' && options.host.back() == ']')
        options.host = options.host.substr(1, options.host.size() - 2);
    options.port = std::stoi(port);
    return true;
}

bool parseKeyFile(const std::string& value, ServerOptions& options) {
    // An empty key counts as failure, with the reason ReadKeyFile gave.
    std::string error;
    options.dashboardKey = gate::ReadKeyFile(value, error);
    if (options.dashboardKey.empty()) std::cerr << "lesmora-server: " << error << "\n";
    return !options.dashboardKey.empty();
}

bool parseKey(const std::string& value, ServerOptions& options) {
    if (value.empty()) {
        std::cerr << "lesmora-server: --dashboard-key needs a key that is not empty\n";
        return false;
    }
    options.dashboardKey = value;
    // The warning goes to standard output, and the key is taken anyway.
    std::cout << "lesmora-server: warning: --dashboard-key shows the key to every user "
                 "of this machine (ps); put it in a file for --dashboard-key-file"
              << std::endl;
    return true;
}

bool parseBurst(const std::string& option, const std::string& value, ServerOptions& options) {
    if (!parseCount(option, value, options.reportBurst)) return false;
    // Zero passes parseCount but not this check; --report-rate keeps 0, as parseCount allows it.
    if (options.reportBurst >= 1) return true;
    std::cerr << "lesmora-server: --report-burst must be at least 1\n";
    return false;
}

// One option with its value; false after a message when either is wrong.
bool applyOption(const std::string& option, const std::string& value, ServerOptions& options) {
    if (option == "--listen") return parseListen(value, options);
    // --db, --trusted-proxy and --add-admin store their value without any check here.
    if (option == "--db") {
        options.db = value;
        return true;
    }
    if (option == "--dashboard-key-file") return parseKeyFile(value, options);
    if (option == "--dashboard-key") return parseKey(value, options);
    if (option == "--report-rate") return parseCount(option, value, options.reportRate);
    if (option == "--report-burst") return parseBurst(option, value, options);
    if (option == "--trusted-proxy") {
        options.trustedProxy = value;
        return true;
    }
    if (option == "--add-admin") {
        options.addAdmin = value;
        return true;
    }
    std::cerr << "lesmora-server: unknown option " << option << "\n" << kUsage;
    return false;
}

}  // namespace

std::optional<ServerOptions> ParseServerOptions(int argc, char** argv) {
    ServerOptions options;
    // argv[0] is skipped. Each option consumes the next argument as its value, even one starting
    // with "--": "--db --listen" makes the db "--listen".
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        // Help is handled before the value check, so a --help after valid options still prints the
        // usage and exits 0, though a bad option before it stops parsing first.
        if (option == "--help" || option == "-h") {
            std::cout << kUsage;
            std::exit(0);
        }
        // The value check comes before the name check, so an unknown option in last place is
        // reported as needing a value.
        if (i + 1 >= argc) {
            std::cerr << "lesmora-server: " << option << " needs a value\n" << kUsage;
            return std::nullopt;
        }
        if (!applyOption(option, argv[++i], options)) return std::nullopt;
    }
    return options;
}
