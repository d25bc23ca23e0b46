// The dashboard over a large class history and the log under a flood of reports, against
// a server binary given on the command line (to compare an older build with this one).
// Prints: the start (with any migration), the first dashboard page, a later page, the
// whole CSV, the server's resident memory after them; then the size of the WAL while and
// after reports are sent over loopback.
//
// bench_server_dashboard [server binary] [result lines] [thousands of reports]
//
// The lines are written directly through SQLite in the layout of schema version 2, which
// every server since then reads (a newer one migrates it at start).

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "server/ServerProcess.h"

namespace {

using Clock = std::chrono::steady_clock;

// Gives the time from `start` to now in seconds, as a fraction, for the printed timings.
double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// A file that cannot be opened, such as the log before the child has created it, yields an empty
// string; start() then keeps polling.
std::string readAll(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A missing file counts as 0 bytes rather than an error, so the WAL can be sampled before it
// exists or after the server has removed it.
int64_t sizeOf(const std::string& path) {
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<int64_t>(size);
}

// port stays 0 until the server has announced where it listens; callers take 0 as "did not start".
struct Running {
    pid_t pid = -1;
    int port = 0;
};

// Forks and execs the given binary on port 0, so the system picks a free port. The parent then
// learns that port by polling the child's log for its "listening on" line.
Running start(const std::string& binary, const std::string& db, const std::string& log) {
    Running server;
    server.pid = fork();
    if (server.pid == 0) {
        // O_TRUNC leaves only this server's output in the log, so the regex below cannot match an
        // older line.
        int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 1);
        dup2(fd, 2);
        // The flood comes from one address: no report rate limit (a server from before the
        // limit does not know the option; give such a binary LESMORA_OLD_SERVER=1).
        if (getenv("LESMORA_OLD_SERVER"))
            execl(binary.c_str(), binary.c_str(), "--listen", "127.0.0.1:0", "--db", db.c_str(),
                  static_cast<char*>(nullptr));
        else
            execl(binary.c_str(), binary.c_str(), "--listen", "127.0.0.1:0", "--db", db.c_str(),
                  "--report-rate", "0", static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit skips the atexit handlers and the stdio buffers
        // copied from the parent. The parent then finds no listening line and returns port 0 after
        // its polling.
        _exit(127);
    }
    const std::regex listening("listening on 127\\.0\\.0\\.1:([0-9]+)");
    // 12,000 tries with a 10 ms sleep each give about 120 s before giving up.
    for (int i = 0; i < 12000 && server.port == 0; ++i) {  // two minutes at most
        std::smatch found;
        std::string text = readAll(log);
        if (std::regex_search(text, found, listening))
            server.port = std::stoi(found[1]);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return server;
}

// waitpid makes sure the server has exited before the next step starts another one or the folder
// is removed.
void stop(Running& server) {
    kill(server.pid, SIGTERM);
    waitpid(server.pid, nullptr, 0);
}

// VmRSS is in kB and is cut to whole MB; for example, 53,000 kB prints as "51 MB".
std::string residentMemory(pid_t pid) {
    std::string status = readAll("/proc/" + std::to_string(pid) + "/status");
    size_t at = status.find("VmRSS:");
    if (at == std::string::npos) return "?";
    std::istringstream fields(status.substr(at + 6));
    long kilobytes = 0;
    fields >> kilobytes;
    return std::to_string(kilobytes / 1024) + " MB";
}

const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Writes `count` rows in the table layout of schema version 2. Every insert runs inside the one
// transaction opened by the BEGIN in the first exec and ended by COMMIT.
void fill(const std::string& path, int count) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE lines (id INTEGER PRIMARY KEY AUTOINCREMENT, line TEXT NOT NULL, "
                 "received INTEGER NOT NULL DEFAULT 0); PRAGMA user_version=2; BEGIN",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO lines(line, received) VALUES(?, ?)", -1, &insert, nullptr);
    for (int n = 0; n < count; ++n) {
        // Every 50th line is a MAUS line and the rest are CODE lines, with learners cycling over
        // 300 names. For example, n = 49 gives "MAUS||Learner 49|349", and n = 0 a CODE line dated
        // "1 Jan 2026".
        std::string line =
            n % 50 == 49
                ? "MAUS||Learner " + std::to_string(n % 300) + "|" + std::to_string(300 + n % 400)
                : "CODE|" + std::to_string(1 + n % 28) + " " + kMonths[n / 28 % 12] + " 2026|" +
                      "Learner " + std::to_string(n % 300) + "|" +
                      std::string(1, static_cast<char>('A' + n % 4)) + "|" +
                      std::to_string(1 + n % 22) + "|" + std::to_string(30 + n % 60) + "|" +
                      std::to_string(40 + n % 120) + "|" + std::to_string(n % 6) + "|" +
                      std::to_string(n % 12) + "|" + std::to_string(1 + n % 3) + "|" +
                      std::to_string(n % 9);
        // SQLITE_TRANSIENT makes SQLite copy the text, because `line` is destroyed at the end of
        // each iteration.
        sqlite3_bind_text(insert, 1, line.c_str(), -1, SQLITE_TRANSIENT);
        // The received value grows by one per line, so no two rows share it.
        sqlite3_bind_int64(insert, 2, 1767225600 + n);
        sqlite3_step(insert);
        // Resetting lets the same prepared statement run again with the next bindings.
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

void dashboard(const std::string& binary, const std::string& folder, int rows) {
    std::string db = folder + "/dashboard.sqlite";
    auto filling = Clock::now();
    fill(db, rows);
    std::printf("  %d lines written in %.1f s (%.0f MB)\n", rows, secondsSince(filling),
                sizeOf(db) / 1048576.0);
    auto starting = Clock::now();
    Running server = start(binary, db, folder + "/dashboard.log");
    if (server.port == 0) {
        std::printf("  the server did not start:\n%s\n",
                    readAll(folder + "/dashboard.log").c_str());
        return;
    }
    // The database was written as version 2, so this time includes any migration a newer server
    // performs at start.
    std::printf("  start (with migration): %.2f s\n", secondsSince(starting));
    struct Step {
        const char* what;
        std::string target;
    };
    // The first page is asked for twice, so the repeat can be compared with the cold first
    // request.
    const Step steps[] = {{"first page", "/?lang=en"},
                          {"a later page (page 3, by rating)", "/?lang=en&sort=rating&page=3"},
                          {"first page again", "/?lang=en"},
                          {"the CSV", "/results.csv?lang=en"}};
    for (const Step& step : steps) {
        auto asked = Clock::now();
        Reply reply = httpGet(server.port, step.target);
        std::printf("  %s: %.2f s, status %d, %.1f MB\n", step.what, secondsSince(asked),
                    reply.status, reply.body.size() / 1048576.0);
    }
    std::printf("  resident memory after them: %s\n", residentMemory(server.pid).c_str());
    stop(server);
}

// Starts a server on a fresh database and floods it with reports from 8 threads. A watcher thread
// samples the WAL's size every 5 ms to catch its peak.
void wal(const std::string& binary, const std::string& folder, int reports) {
    std::string db = folder + "/flood.sqlite";
    Running server = start(binary, db, folder + "/flood.log");
    if (server.port == 0) return;
    std::atomic<int> sent{0}, stored{0};
    std::atomic<bool> done{false};
    std::atomic<int64_t> largest{0};
    std::thread watcher([&] {
        while (!done) {
            largest = std::max<int64_t>(largest, sizeOf(db + "-wal"));
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    auto flooding = Clock::now();
    std::vector<std::thread> clients;
    for (int c = 0; c < 8; ++c)
        clients.emplace_back([&, c] {
            // The shared counter hands out indices, so exactly `reports` requests are sent in
            // total, however they fall among the clients.
            for (int n; (n = sent++) < reports;)
                if (httpGet(server.port,
                            reportTarget("CODE|05 Mar 2026|Client " + std::to_string(c) +
                                         "|A|3|47|127|1|2|1|" + std::to_string(n % 100)))
                        .status == 200)
                    ++stored;
        });
    for (std::thread& t : clients) t.join();
    double seconds = secondsSince(flooding);
    // `done` is set only after every client has joined, so the watcher covers the whole flood.
    done = true;
    watcher.join();
    int64_t right = sizeOf(db + "-wal");
    // The size measured 2 s later shows whether the WAL shrinks once no more reports arrive.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    std::printf(
        "  %d reports (%d stored) in %.1f s: WAL at most %.1f MB, %.1f MB at the end, "
        "%.1f MB 2 s later; database %.1f MB\n",
        reports, static_cast<int>(stored), seconds, largest / 1048576.0, right / 1048576.0,
        sizeOf(db + "-wal") / 1048576.0, sizeOf(db) / 1048576.0);
    stop(server);
}

}  // namespace

int main(int argc, char** argv) {
    // An empty first argument falls back to LESMORA_SERVER, so the later arguments can still be
    // given.
    std::string binary = argc > 1 && *argv[1] ? argv[1] : LESMORA_SERVER;
    int rows = argc > 2 ? std::atoi(argv[2]) : 350000;
    // The count is given in thousands; the default of 20 means 20,000 reports.
    int reports = (argc > 3 ? std::atoi(argv[3]) : 20) * 1000;
    char pattern[] = "/tmp/lesmora-dashboard-bench-XXXXXX";
    // mkdtemp rewrites the XXXXXX in place, which is why the pattern is a writable array.
    std::string folder = mkdtemp(pattern);
    std::printf("server: %s\ndashboard over %d lines:\n", binary.c_str(), rows);
    dashboard(binary, folder, rows);
    std::printf("log under a flood over loopback (8 clients):\n");
    wal(binary, folder, reports);
    std::filesystem::remove_all(folder);
    return 0;
}
