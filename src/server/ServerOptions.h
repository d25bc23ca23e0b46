#pragma once
// The server's command line.

#include <optional>
#include <string>

struct ServerOptions {
    std::string host = "127.0.0.1";
    int port = 8080;
    std::string db = "lesmora-results.sqlite";
    std::string dashboardKey;  // empty: the dashboard, the CSV and the list are open
    double reportRate = 20;
    double reportBurst = 100;
    std::string trustedProxy;  // the proxy's address: its X-Forwarded-For names the client
    std::string addAdmin;      // not empty: make this administrator and end
};

// The options of the command line; nothing (after a message on standard error) when one
// is wrong. --help prints the usage and ends the process.
std::optional<ServerOptions> ParseServerOptions(int argc, char** argv);
