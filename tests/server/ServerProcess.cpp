#include "ServerProcess.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

namespace {

// Returns the whole file as bytes; a missing file yields an empty string because nothing can be
// read from it.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ServerProcess::ServerProcess(const std::string& db, const std::vector<std::string>& extraOptions) {
    // A database URI is no place for a file: its log goes to /tmp.
    std::string beside = db.find("://") != std::string::npos
                             ? "/tmp/lesmora-server-" + std::to_string(getpid())
                         : db.starts_with("sqlite:") ? db.substr(7)
                                                     : db;
    // The object's address is appended, so two ServerProcess objects on one database, as when a
    // test starts a second server while the first is still in scope, never share a log file.
    logPath_ = beside + ".log." + std::to_string(reinterpret_cast<uintptr_t>(this));
    // The argument list is built before the fork, so the child only has to point argv at it.
    std::vector<std::string> args = {LESMORA_SERVER, "--listen", "127.0.0.1:0", "--db", db};
    args.insert(args.end(), extraOptions.begin(), extraOptions.end());
    pid_ = fork();
    if (pid_ == 0) {
        // In the child: standard output and error both go to the log, which the parent polls.
        int log = open(logPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(log, 1);
        dup2(log, 2);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        // execv needs mutable char pointers, hence arg.data(), and a list ending in nullptr.
        execv(argv[0], argv.data());
        // Reached only when exec failed; _exit skips atexit handlers and stdio flushing, so the
        // child never runs the test framework's shutdown.
        _exit(127);
    }
    const std::regex listening("listening on 127\\.0\\.0\\.1:([0-9]+)");
    // Up to 1000 tries 10 ms apart, about ten seconds; if neither the line nor an exit shows up,
    // pid_ stays set with port_ at 0, so running() is false and the destructor still stops the
    // child.
    for (int i = 0; i < 1000; ++i) {
        std::smatch found;
        std::string text = readAll(logPath_);
        if (std::regex_search(text, found, listening)) {
            port_ = std::stoi(found[1]);
            return;
        }
        int status = 0;
        // The child ended before listening: pid_ becomes -1, so running() is false and the
        // destructor skips stop().
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

ServerProcess::~ServerProcess() {
    if (pid_ > 0) stop();
    // The log is removed even when the server never started, after its output has been read.
    unlink(logPath_.c_str());
}

int ServerProcess::stop() {
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    // Follows the shell convention: a normal exit gives its code, and a process ended by SIGKILL
    // gives 128 + 9 = 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

void ServerProcess::kill9() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    // Waiting reaps the child, so no zombie is left and pid_ can be cleared.
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

std::string ServerProcess::output() const {
    return readAll(logPath_);
}

// Up to 200 tries 10 ms apart: the two seconds promised in the header.
bool ServerProcess::waitForOutput(const std::string& text) const {
    for (int i = 0; i < 200; ++i) {
        if (output().find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

Reply httpRaw(int port, const std::string& request) {
    Reply reply;
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A ten-second receive timeout keeps a server that never closes the connection from hanging
    // the test.
    timeval timeout{10, 0};
    setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return reply;
    }
    for (size_t sent = 0; sent < request.size();) {
        // MSG_NOSIGNAL makes a closed peer return an error instead of raising SIGPIPE in the test
        // process.
        ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
    }
    std::string bytes;
    char buffer[16384];
    // Reads until the server closes the connection, an error occurs or the timeout ends, as
    // HTTP/1.0 ends a reply by closing.
    for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, 0)) > 0;) bytes.append(buffer, n);
    close(fd);
    size_t end = bytes.find("\r\n\r\n");
    if (!bytes.starts_with("HTTP/1.") || end == std::string::npos || bytes.size() < 12)
        return reply;
    // In "HTTP/1.0 200 OK" characters 9 to 11 are "200"; the size check above keeps substr(9, 3)
    // inside the reply.
    reply.status = std::stoi(bytes.substr(9, 3));
    reply.headers = bytes.substr(0, end);
    reply.body = bytes.substr(end + 4);
    return reply;
}

Reply httpGet(int port, const std::string& target, const std::string& extraHeaders) {
    return httpRaw(port,
                   "GET " + target + " HTTP/1.0\r\nHost: 127.0.0.1\r\n" + extraHeaders + "\r\n");
}

std::string reportTarget(const std::string& line) {
    std::string target = "/code/code.php?code=";
    // Example: "MAUS||a b|300" becomes "/code/code.php?code=MAUS||a%20b|300"; '+', '&' and '%'
    // pass unchanged.
    for (char c : line) target += c == ' ' ? std::string("%20") : std::string(1, c);
    return target;
}

std::vector<std::string> listedLines(int port) {
    // Takes the body whatever the status, unlike the keyed overload below.
    Reply reply = httpGet(port, "/code/CodeDaten.txt");
    std::vector<std::string> lines;
    std::istringstream body(reply.body);
    for (std::string line; std::getline(body, line);) lines.push_back(line);
    return lines;
}

int connectTo(int port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // A failed socket() returns -1 as it is; a failed connect closes the socket and also returns
    // -1.
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

std::vector<std::string> listedLines(int port, const std::string& key) {
    Reply reply = httpGet(port, "/code/CodeDaten.txt", "Authorization: Bearer " + key + "\r\n");
    std::vector<std::string> lines;
    std::istringstream body(reply.body);
    // Lines are collected only from a 200 reply, so a refused request gives an empty list.
    for (std::string line; reply.status == 200 && std::getline(body, line);) lines.push_back(line);
    return lines;
}

// Slow clients send their first six bytes at once; idle ones only connect.
HangingClients::HangingClients(int port, int slow, int idle, int rounds) {
    for (int i = 0; i < slow; ++i)
        if (int fd = connectTo(port); fd >= 0) {
            send(fd, "GET /c", 6, MSG_NOSIGNAL);
            slow_.push_back(fd);
        }
    for (int i = 0; i < idle; ++i)
        if (int fd = connectTo(port); fd >= 0) idle_.push_back(fd);
    thread_ = std::thread([this, rounds] {
        std::unique_lock lock(mutex_);
        for (int round = 0; round < rounds; ++round) {
            // wait_for with a predicate returns true as soon as stop_ is set, ending the thread
            // early; otherwise after three seconds the slow clients get six more bytes.
            if (wake_.wait_for(lock, std::chrono::seconds(3), [this] { return stop_; })) return;
            // MSG_DONTWAIT keeps a full send buffer from blocking the thread while it holds the
            // mutex.
            for (int fd : slow_) send(fd, "ode/co", 6, MSG_NOSIGNAL | MSG_DONTWAIT);
        }
    });
}

// stop_ is set under the mutex, so the thread cannot miss it between checking the predicate and
// waiting; the sockets close only after the join, so the thread never sends on a closed
// descriptor.
HangingClients::~HangingClients() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
    for (int fd : slow_) close(fd);
    for (int fd : idle_) close(fd);
}
