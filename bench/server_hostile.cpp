// Hostile clients against the real server on loopback. Prints
//   ranges:  the reply size and the server's resident memory for 8 parallel requests of
//            the list with 2,700 ranges each (and with 2,000, which fit in a bounded head);
//   headers: the resident memory after one connection sent header lines for 3 seconds;
//   slow:    the latency of 20 reports (median, max; the trainer gives up at 2 s) while 64
//            connections send 6 bytes every 3 s and 200 more send nothing.
// Every loop is bounded in count and time.
//
// bench_server_hostile

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "server/ServerProcess.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

// A field of /proc/PID/status in MB ("VmRSS", "VmHWM").
double memoryMb(int pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
    return -1;
}

void printMemory(const char* when, int pid) {
    std::printf("  %-44s resident %7.1f MB, peak %7.1f MB\n", when, memoryMb(pid, "VmRSS"),
                memoryMb(pid, "VmHWM"));
}

bool readableBefore(int fd, Clock::time_point until) {
    auto left = std::chrono::duration_cast<milliseconds>(until - Clock::now()).count();
    pollfd wanted{fd, POLLIN, 0};
    return left > 0 && poll(&wanted, 1, static_cast<int>(left)) > 0;
}

// Sends the request and counts the reply's bytes until the server closes (or the time
// is up); the status is that of the first line.
size_t replySize(int port, const std::string& request, Clock::time_point until, int& status) {
    int fd = connectTo(port);
    if (fd < 0) return 0;
    send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    size_t total = 0;
    std::string start;
    char buffer[65536];
    while (readableBefore(fd, until)) {
        ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        if (start.size() < 12) start.append(buffer, static_cast<size_t>(std::min<ssize_t>(n, 12)));
        total += static_cast<size_t>(n);
    }
    close(fd);
    status = start.size() >= 12 ? std::atoi(start.substr(9, 3).c_str()) : 0;
    return total;
}

void ranges(ServerProcess& server, int count) {
    std::string range = "bytes=0-";
    for (int i = 1; i < count; ++i) range += ",0-";
    std::string request =
        "GET /code/CodeDaten.txt HTTP/1.0\r\nHost: 127.0.0.1\r\nRange: " + range + "\r\n\r\n";
    std::vector<std::thread> clients;
    std::vector<size_t> sizes(8);
    std::vector<int> statuses(8);
    Clock::time_point until = Clock::now() + seconds(60);
    for (int c = 0; c < 8; ++c)
        clients.emplace_back(
            [&, c] { sizes[c] = replySize(server.port(), request, until, statuses[c]); });
    for (std::thread& client : clients) client.join();
    std::printf("  %d ranges x 8 in parallel: status %d, reply %zu bytes each (head %zu bytes)\n",
                count, statuses[0], sizes[0], request.size());
    printMemory("after them:", server.pid());
}

void endlessHeaders(ServerProcess& server) {
    int fd = connectTo(server.port());
    std::string head = "GET /code/CodeDaten.txt HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    send(fd, head.data(), head.size(), MSG_NOSIGNAL);
    std::string block;
    for (int i = 0; i < 100; ++i)
        block += "X-Filler-" + std::to_string(i) + ": " + std::string(60, 'a') + "\r\n";
    size_t sent = 0;
    std::string answer;
    Clock::time_point until = Clock::now() + seconds(3);
    for (int n = 0; n < 1000000 && Clock::now() < until && answer.empty(); ++n) {
        pollfd writable{fd, POLLOUT, 0};
        if (poll(&writable, 1, 100) <= 0) continue;
        ssize_t written = send(fd, block.data(), block.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (written < 0 && errno != EAGAIN) break;
        if (written > 0) sent += static_cast<size_t>(written);
        char buffer[512];
        ssize_t got = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got > 0) answer.assign(buffer, static_cast<size_t>(got));
    }
    // The answer may have come while the last lines were sent.
    for (Clock::time_point end = Clock::now() + seconds(1);
         answer.empty() && readableBefore(fd, end);) {
        char buffer[512];
        ssize_t got = recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        answer.assign(buffer, static_cast<size_t>(got));
    }
    close(fd);
    std::printf("  header lines for up to 3 s: %zu bytes sent, answer: %s\n", sent,
                answer.empty() ? "none" : answer.substr(0, answer.find('\r')).c_str());
    printMemory("after them:", server.pid());
}

void slowClients(ServerProcess& server) {
    // 64 connections sending 6 bytes every 3 s and 200 idle ones, two minutes at most.
    HangingClients hanging(server.port(), 64, 200, 40);
    std::this_thread::sleep_for(milliseconds(500));
    std::vector<double> latencies;
    int answered = 0;
    for (int i = 0; i < 20; ++i) {
        std::string request = "GET " + reportTarget("MAUS||Bench " + std::to_string(i) + "|300") +
                              " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
        Clock::time_point start = Clock::now();
        int status = 0;
        replySize(server.port(), request, start + seconds(2), status);
        latencies.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        if (status == 200) ++answered;
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf(
        "  20 reports among 64 slow + 200 idle connections: %d answered with 200 within "
        "2 s; latency median %.1f ms, max %.1f ms (2000 = gave up)\n",
        answered, latencies[latencies.size() / 2], latencies.back());
    printMemory("with them open:", server.pid());
}

}  // namespace

int main() {
    char pattern[] = "/tmp/lesmora-hostile-XXXXXX";
    std::string folder = mkdtemp(pattern);
    {
        ServerProcess server(folder + "/results.sqlite");
        if (!server.running()) {
            std::printf("the server did not start:\n%s\n", server.output().c_str());
            return 1;
        }
        // A list of about 43 KB, as a school's after some weeks.
        std::vector<std::thread> senders;
        for (int t = 0; t < 8; ++t)
            senders.emplace_back([&, t] {
                for (int n = t; n < 700; n += 8)
                    httpGet(server.port(), reportTarget("CODE|05 Mar 2026|Learner " +
                                                        std::to_string(n) + "|A|1|60|100|0|0|1|0"));
            });
        for (std::thread& sender : senders) sender.join();
        std::printf("server %d, list of %zu lines\n", server.pid(),
                    listedLines(server.port()).size());
        printMemory("at start:", server.pid());
        ranges(server, 2700);
        ranges(server, 2000);
        endlessHeaders(server);
        slowClients(server);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
