#pragma once
// The library's server with connection handling of its own. One thread accepts every
// connection and reads all request heads (and the small bodies) without blocking, under
// a deadline; only a complete request goes to a worker, which lets the library answer it.
// Slow and idle clients therefore hold a file descriptor and a few kilobytes each, never
// a worker, and the number of them is capped per address and overall: at the cap the
// oldest waiting connection is closed, so a new client always gets in.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

class PolledServer : public httplib::Server {
  public:
    struct Limits {
        std::chrono::milliseconds headDeadline{5000};  // for the head and body, from accept
        std::chrono::milliseconds idleDeadline{2000};  // a kept-alive connection between requests
        size_t waiting = 2048;           // connections the reading thread holds at most
        size_t waitingPerAddress = 256;  // of them from one client address
        size_t queued = 1024;            // complete requests waiting for a worker
        size_t workers = 64;
        size_t requestsPerConnection = 100;
    };
    // Called for a connection closed without the library's answer: the address, the
    // status sent (0: none) and why.
    using RefusalLogger =
        std::function<void(const std::string& address, int status, const std::string& why)>;

    PolledServer();
    ~PolledServer() override;

    // Binds and listens with the system's largest backlog; port 0 takes a free port.
    // Returns an empty text, or why it cannot listen.
    std::string Listen(const std::string& host, int& port);
    // Serves until Stop; every request a worker has taken is answered before it returns.
    void Serve();
    // May be called from any thread.
    void Stop();
    void SetRefusalLogger(RefusalLogger logger) { refusalLogger_ = std::move(logger); }
    const Limits& limits() const { return limits_; }

    struct Connection;

  private:
    using Clock = std::chrono::steady_clock;

    void acceptAll();
    void admit(std::shared_ptr<Connection> connection);
    void takeReturned();
    void readFrom(Connection& connection);
    void advance(Connection& connection);
    void sweep();
    void dispatch(std::shared_ptr<Connection> connection, std::string request);
    void answer(std::shared_ptr<Connection> connection, std::string request);
    void refuse(Connection& connection, int status, const std::string& why);
    void evictOldest(const std::string* address);
    void release(int fd);
    void giveBack(std::shared_ptr<Connection> connection);
    void pauseAccepting();

    Limits limits_;
    RefusalLogger refusalLogger_;
    int listenFd_ = -1;
    int epollFd_ = -1;
    int wakeFd_ = -1;
    bool accepting_ = true;
    Clock::time_point resumeAccepting_{};
    std::atomic<bool> stopping_{false};
    uint64_t nextOrder_ = 0;
    std::unordered_map<int, std::shared_ptr<Connection>> waiting_;
    std::unordered_map<std::string, size_t> waitingByAddress_;
    std::atomic<size_t> inWorkers_{0};
    std::unique_ptr<httplib::TaskQueue> workers_;
    std::mutex returnedMutex_;
    std::vector<std::shared_ptr<Connection>> returned_;
};
