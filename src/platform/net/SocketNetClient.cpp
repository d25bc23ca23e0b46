/*
 * Opens TCP connections under one time budget that covers the name lookup, the connecting and
 * every later send and read. connect fixes an absolute deadline, resolveBefore runs the resolver
 * on a detached thread and waits for it only until then, and connectTo tries the addresses in
 * order with a non-blocking connect. The SocketConnection it returns keeps the same deadline, so
 * its I/O waits only as long as the budget lasts. The resolver can be replaced through the
 * constructor, and every failure is reported as a diagnostic and a null result.
 */
#include "platform/net/SocketNetClient.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "platform/Diagnostics.h"

namespace {
using Clock = std::chrono::steady_clock;

// Milliseconds left until the deadline, at least 0, for poll().
int millisLeft(Clock::time_point deadline) {
    // duration_cast truncates, so 0.9 ms left becomes 0 and poll does not wait at all.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Waits until the socket is ready for the events or the deadline passes.
bool waitFor(int fd, short events, Clock::time_point deadline) {
    // On EINTR the loop polls again with the time left recomputed; a timeout or any other error
    // gives false.
    for (;;) {
        pollfd p{fd, events, 0};
        int ready = ::poll(&p, 1, millisLeft(deadline));
        if (ready > 0) return true;
        if (ready == 0) return false;
        if (errno != EINTR) return false;
    }
}

// Owns the socket and closes it when destroyed. The socket stays non-blocking from connectTo, so
// every call polls before it sends or receives.
class SocketConnection : public NetConnection {
  public:
    SocketConnection(int fd, Clock::time_point deadline) : fd_(fd), deadline_(deadline) {}
    ~SocketConnection() override { ::close(fd_); }

    bool send(const std::string& bytes) override {
        size_t sent = 0;
        while (sent < bytes.size()) {
            if (!waitFor(fd_, POLLOUT, deadline_)) {
                diagnostic() << "net: sending timed out";
                return false;
            }
            // MSG_NOSIGNAL makes a write to a closed peer fail with EPIPE instead of raising
            // SIGPIPE.
            ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            // The socket can still report EAGAIN after poll said it was writable; the loop waits
            // and tries again.
            if (n < 0 && (errno == EAGAIN || errno == EINTR)) continue;
            if (n <= 0) {
                diagnostic() << "net: sending failed: " << std::strerror(errno);
                return false;
            }
            sent += static_cast<size_t>(n);
        }
        return true;
    }

    // Returns after the first chunk, at most min(most, 16384) bytes, appended to into; callers
    // loop for more.
    Read read(std::string& into, size_t most) override {
        for (;;) {
            if (!waitFor(fd_, POLLIN, deadline_)) return Read::TimedOut;
            char buffer[16384];
            ssize_t n = ::recv(fd_, buffer, std::min(most, sizeof buffer), 0);
            if (n > 0) {
                into.append(buffer, static_cast<size_t>(n));
                return Read::Data;
            }
            // recv returns 0 when the peer has closed its side.
            if (n == 0) return Read::End;
            if (errno == EAGAIN || errno == EINTR) continue;
            diagnostic() << "net: reading failed: " << std::strerror(errno);
            return Read::Failed;
        }
    }

  private:
    int fd_;
    Clock::time_point deadline_;
};

// The lookup's result, shared with its thread, which may outlive the wait for it.
struct Lookup {
    // Held through a shared_ptr so the lookup thread can still write here after connect has
    // stopped waiting for it.
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::vector<SocketNetClient::Address> addresses;
};

// Runs the resolver in a detached thread and waits for it until the deadline.
std::vector<SocketNetClient::Address> resolveBefore(const SocketNetClient::Resolver& resolver,
                                                    const std::string& host, int port,
                                                    Clock::time_point deadline, bool& timedOut) {
    auto lookup = std::make_shared<Lookup>();
    try {
        // host and the resolver are captured by value, so the thread never refers to the caller's
        // arguments.
        std::thread([lookup, resolver, host, port] {
            auto addresses = resolver(host, port);
            std::lock_guard<std::mutex> lock(lookup->mutex);
            lookup->addresses = std::move(addresses);
            lookup->finished = true;
            lookup->done.notify_all();
        }).detach();
    } catch (const std::system_error& error) {
        diagnostic() << "net: no thread for the name lookup: " << error.what();
        return {};
    }
    std::unique_lock<std::mutex> lock(lookup->mutex);
    // The predicate rules out spurious wake-ups; timedOut is true only when the deadline passed
    // before the lookup finished.
    timedOut = !lookup->done.wait_until(lock, deadline, [&] { return lookup->finished; });
    // A lookup that finishes with no addresses and no timeout makes connect report an unknown
    // host.
    return timedOut ? std::vector<SocketNetClient::Address>{} : lookup->addresses;
}

// A non-blocking connect to one address, waited for until the deadline; -1 on failure.
int connectTo(const SocketNetClient::Address& address, Clock::time_point deadline) {
    // With SOCK_NONBLOCK connect returns EINPROGRESS at once, and the wait below is bounded by the
    // deadline.
    int fd = ::socket(address.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    // TCP_NODELAY turns off Nagle's algorithm so small writes go out at once; a failure to set it
    // is ignored.
    int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    auto* sa = reinterpret_cast<const sockaddr*>(address.sockaddr.data());
    int result = ::connect(fd, sa, static_cast<socklen_t>(address.sockaddr.size()));
    if (result == 0) return fd;
    // Writability after a non-blocking connect means it finished, well or not; SO_ERROR tells
    // which.
    if (errno == EINPROGRESS && waitFor(fd, POLLOUT, deadline)) {
        int error = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0) return fd;
    }
    ::close(fd);
    return -1;
}
}  // namespace

SocketNetClient::SocketNetClient() : resolver_(systemResolve) {}

SocketNetClient::SocketNetClient(Resolver resolver) : resolver_(std::move(resolver)) {}

std::vector<SocketNetClient::Address> SocketNetClient::systemResolve(const std::string& host,
                                                                     int port) {
    // AF_UNSPEC asks for IPv4 and IPv6 addresses alike.
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // The port goes to getaddrinfo as a decimal service string.
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return {};
    std::vector<Address> addresses;
    for (addrinfo* a = found; a; a = a->ai_next) {
        auto* bytes = reinterpret_cast<const unsigned char*>(a->ai_addr);
        // The raw sockaddr bytes are copied, so the addresses outlive freeaddrinfo.
        addresses.push_back({a->ai_family, {bytes, bytes + a->ai_addrlen}});
    }
    ::freeaddrinfo(found);
    return addresses;
}

std::unique_ptr<NetConnection> SocketNetClient::connect(const std::string& host, int port,
                                                        std::chrono::milliseconds budget) {
    // One deadline for all steps: a 2000 ms budget leaves the connect attempts whatever the lookup
    // did not use.
    const Clock::time_point deadline = Clock::now() + budget;
    bool timedOut = false;
    std::vector<Address> addresses = resolveBefore(resolver_, host, port, deadline, timedOut);
    if (addresses.empty()) {
        diagnostic() << "net: " << host
                     << (timedOut ? ": name lookup timed out" : ": unknown host");
        return nullptr;
    }
    for (const Address& address : addresses) {
        // No further address is tried once the deadline has passed, and one slow address can use
        // all the time that is left.
        if (Clock::now() >= deadline) break;
        int fd = connectTo(address, deadline);
        // The first address that connects wins; the others are never tried.
        if (fd >= 0) return std::make_unique<SocketConnection>(fd, deadline);
    }
    diagnostic() << "net: no connection to " << host << ":" << port
                 << (Clock::now() >= deadline ? " (timed out)" : "");
    return nullptr;
}

void SocketNetClient::install() {
    NetPlatform::install(std::make_shared<SocketNetClient>());
}
