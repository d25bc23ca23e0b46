#pragma once
// Result databases written directly through SQLite the way the server of schema version
// 2 wrote them, and a start of the server that reports whether it came up and what it
// said, also as an unprivileged user when the test runs as root.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "server/ServerProcess.h"

namespace storefixture {

// A version 2 file with the lines, received one second apart from 2026-12-01.
inline bool writeVersion2(const std::string& path, const std::vector<std::string>& lines) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) return false;
    bool fine = sqlite3_exec(db,
                             "CREATE TABLE lines (id INTEGER PRIMARY KEY AUTOINCREMENT, line TEXT "
                             "NOT NULL, received INTEGER NOT NULL DEFAULT 0);"
                             "PRAGMA user_version=2; BEGIN",
                             nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_stmt* insert = nullptr;
    fine = fine && sqlite3_prepare_v2(db, "INSERT INTO lines(line, received) VALUES(?, ?)", -1,
                                      &insert, nullptr) == SQLITE_OK;
    for (size_t i = 0; fine && i < lines.size(); ++i) {
        sqlite3_bind_text(insert, 1, lines[i].c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_int64(insert, 2, 1796083200 + static_cast<int64_t>(i));
        fine = sqlite3_step(insert) == SQLITE_DONE;
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    fine = fine && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return fine;
}

inline int64_t sizeOf(const std::string& path) {
    std::error_code error;
    auto size = std::filesystem::file_size(path, error);
    return error ? 0 : static_cast<int64_t>(size);
}

// Writes junk over the pages from `first` up to `last` (4 KB pages, counted from 1).
inline void overwritePages(const std::string& path, int first, int last) {
    int fd = open(path.c_str(), O_WRONLY);
    std::string junk(4096, '\0');
    for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>((i * 7919 + 13) % 251);
    for (int page = first; page <= last; ++page)
        pwrite(fd, junk.data(), junk.size(), static_cast<off_t>(page - 1) * 4096);
    fsync(fd);
    close(fd);
}

struct Start {
    bool listening = false;  // it came up (and was stopped again)
    std::string output;
};

// Starts the server on the file and waits until it listens (then stops it) or ends, at
// most 15 s. asNobody: as root it runs as "nobody", for whom file modes count.
inline Start startServer(const std::string& db, bool asNobody = false) {
    int out[2];
    if (pipe(out) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], 1);
        dup2(out[1], 2);
        close(out[0]);
        if (asNobody && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(126);
        execl(LESMORA_SERVER, LESMORA_SERVER, "--listen", "127.0.0.1:0", "--db", db.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    Start start;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (std::chrono::steady_clock::now() < deadline &&
           start.output.find("listening on") == std::string::npos) {
        pollfd wait{out[0], POLLIN, 0};
        if (poll(&wait, 1, 100) <= 0) continue;
        char buffer[4096];
        ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;  // it ended
        start.output.append(buffer, static_cast<size_t>(n));
    }
    std::smatch port;
    start.listening =
        std::regex_search(start.output, port, std::regex("listening on [^:]+:([0-9]+)"));
    // One answer first: a stop signal that comes before the server serves may be missed.
    if (start.listening) httpGet(std::stoi(port[1]), "/logo.png");
    kill(pid, SIGTERM);
    for (int i = 0; i < 500 && waitpid(pid, nullptr, WNOHANG) == 0; ++i) usleep(10000);
    if (kill(pid, SIGKILL) == 0) waitpid(pid, nullptr, 0);
    close(out[0]);
    return start;
}

inline size_t occurrences(const std::string& text, const std::string& part) {
    size_t count = 0;
    for (size_t at = 0; (at = text.find(part, at)) != std::string::npos; at += part.size()) ++count;
    return count;
}

}  // namespace storefixture
