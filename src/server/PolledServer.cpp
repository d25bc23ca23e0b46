/*
 * Runs a server whose single reading thread accepts connections and reads each request's head and
 * body into a per-connection buffer without blocking, then hands only a complete request to a
 * worker pool. Each worker lets the library answer through a stream over the collected bytes. A
 * connection belongs to the reading thread while it sits in waiting_ (watched by epoll) and to a
 * worker once dispatched. A worker that keeps the connection open pushes it onto a mutex-guarded
 * list and writes the eventfd, and the reading thread admits it again. A sweep about every 100 ms
 * enforces deadlines, and requests that are late or over a limit get a short status reply. Serve
 * expects a successful Listen first; Stop may come from any thread.
 */
#include "server/PolledServer.h"

#include <errno.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <optional>

#include "server/RequestHead.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// A worker writes a reply within this time, and gives up when the client takes nothing
// for kWriteStall.
constexpr auto kWriteDeadline = std::chrono::seconds(30);
// Each poll for writability waits at most this long, while kWriteDeadline bounds the whole reply.
constexpr auto kWriteStall = std::chrono::seconds(5);
// After a refusal the rest of what the client sends is read and thrown away for a while,
// so the refusal reaches it before the connection closes.
constexpr auto kDrainTime = std::chrono::seconds(1);
// A draining connection that sends more than this is closed at once instead of waiting out
// kDrainTime.
constexpr size_t kMaxDrained = 64 * 1024;
// Also the epoll_wait timeout, so sweeps and resumed accepting happen even when no event arrives.
constexpr auto kSweepEvery = milliseconds(100);
// Caps accepts per wake so readable connections are not starved; the listening socket is
// level-triggered, so the rest wake the loop again.
constexpr size_t kMaxAcceptsPerWake = 64;

// Formats an address as numeric text without name lookups; on failure it returns "" and leaves
// port untouched.
std::string numericHost(const sockaddr* address, socklen_t length, int& port) {
    char host[NI_MAXHOST] = "";
    char service[NI_MAXSERV] = "";
    if (getnameinfo(address, length, host, sizeof host, service, sizeof service,
                    NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return "";
    // The service was asked for numerically, so atoi reads the port number.
    port = std::atoi(service);
    return host;
}

// Reason phrases for the statuses refuse sends; any other status gets "Error".
const char* statusText(int status) {
    switch (status) {
        case 400:
            return "Bad Request";
        case 408:
            return "Request Timeout";
        case 411:
            return "Length Required";
        case 413:
            return "Payload Too Large";
        case 414:
            return "URI Too Long";
        case 431:
            return "Request Header Fields Too Large";
        case 503:
            return "Service Unavailable";
        default:
            return "Error";
    }
}

// Turns a bind or listen errno into a message; the common causes get a hint, anything else gets
// strerror.
std::string whyNotListening(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return "permission denied (a port below 1024 needs root or the capability "
                   "CAP_NET_BIND_SERVICE)";
        case EADDRINUSE:
            return "the address is in use (does another server listen there?)";
        case EADDRNOTAVAIL:
            return "this machine has no such address";
        default:
            return std::strerror(error);
    }
}

// The descriptors the process may open: raised to the hard limit (at most 8192), since
// every waiting connection takes one.
size_t raiseDescriptorLimit() {
    rlimit limit{};
    // If the limit cannot be read, 1024 is assumed.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return 1024;
    // For example, a hard limit of 4096 wants 4096, and an unlimited hard limit wants 8192.
    rlim_t wanted = limit.rlim_max == RLIM_INFINITY ? 8192 : std::min<rlim_t>(limit.rlim_max, 8192);
    // Only raises the soft limit; one already above the wanted value or unlimited is kept.
    if (limit.rlim_cur != RLIM_INFINITY && limit.rlim_cur < wanted) {
        limit.rlim_cur = wanted;
        setrlimit(RLIMIT_NOFILE, &limit);
        // Read again because setrlimit may fail; the result is the limit actually in force.
        getrlimit(RLIMIT_NOFILE, &limit);
    }
    return limit.rlim_cur == RLIM_INFINITY ? 8192 : static_cast<size_t>(limit.rlim_cur);
}

}  // namespace

// Per-connection state, shared by pointer between the reading thread and one worker; only one of
// them touches it at a time, since release precedes dispatch and the returned list hands it back.
struct PolledServer::Connection {
    // Idle: kept alive between requests; Head: a request is arriving; Draining: refused, input
    // discarded until closed.
    enum class State { Idle, Head, Draining };
    int fd = -1;
    std::string address;
    int port = 0;
    State state = State::Head;
    // Bytes not yet given to a worker; may already hold the start of a pipelined next request.
    std::string received;
    size_t scanned = 0;  // received bytes known to hold no line end of an unfinished head
    // Set once the head is complete and accepted; holds the byte counts needed to cut the request
    // out.
    std::optional<requesthead::Verdict> head;
    bool continueSent = false;
    bool peerDone = false;  // the client sends nothing more
    size_t drained = 0;
    // When the connection was accepted or last given back; the head deadline counts from here.
    Clock::time_point since;
    Clock::time_point deadline;
    // Admission sequence number; the lowest is the oldest and is evicted first.
    uint64_t order = 0;
    size_t requests = 0;
};

namespace {

// One complete request for the library: its bytes as the reading thread collected them,
// then the end (the library never reads past a request it has been given). Replies go to
// the socket under a deadline.
class RequestStream : public httplib::Stream {
  public:
    // The write deadline starts here and so covers the whole reply, however many write calls it
    // takes.
    RequestStream(const PolledServer::Connection& connection, std::string request)
        : connection_(connection),
          request_(std::move(request)),
          deadline_(Clock::now() + kWriteDeadline) {}

    bool failed() const { return failed_; }

    // Readable until every collected byte is consumed; afterwards the library sees the end of
    // input.
    bool is_readable() const override { return offset_ < request_.size(); }
    bool is_writable() const override { return !failed_; }

    // Copies from the collected request and returns 0 at its end, never touching the socket.
    ssize_t read(char* ptr, size_t size) override {
        size_t n = std::min(size, request_.size() - offset_);
        std::memcpy(ptr, request_.data() + offset_, n);
        offset_ += n;
        return static_cast<ssize_t>(n);
    }

    // Sends without blocking; on a full buffer it waits via waitWritable. Any other error, a zero
    // send or a timeout marks the stream failed, so answer closes the connection.
    ssize_t write(const char* ptr, size_t size) override {
        for (size_t sent = 0; sent < size;) {
            ssize_t n =
                ::send(connection_.fd, ptr + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                sent += static_cast<size_t>(n);
            } else if (n < 0 && errno == EINTR) {
                continue;
            } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitWritable()) {
                continue;
            } else {
                failed_ = true;
                return -1;
            }
        }
        return static_cast<ssize_t>(size);
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = connection_.address;
        port = connection_.port;
    }

    // Asked of the socket on each call; yields an empty ip and port 0 if the lookup fails.
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage local{};
        socklen_t length = sizeof local;
        port = 0;
        ip.clear();
        if (getsockname(connection_.fd, reinterpret_cast<sockaddr*>(&local), &length) == 0)
            ip = numericHost(reinterpret_cast<sockaddr*>(&local), length, port);
    }

    socket_t socket() const override { return connection_.fd; }

  private:
    // Waits at most min(deadline left, kWriteStall). With 12 s left it waits 5 s, so a client that
    // takes nothing for 5 s ends the reply, as does the 30 s total.
    bool waitWritable() const {
        auto left = std::chrono::duration_cast<milliseconds>(deadline_ - Clock::now());
        if (left.count() <= 0) return false;
        pollfd wanted{connection_.fd, POLLOUT, 0};
        int wait = static_cast<int>(std::min<milliseconds>(left, kWriteStall).count());
        return ::poll(&wanted, 1, wait) > 0 && (wanted.revents & POLLOUT);
    }

    // A reference; answer holds the shared pointer for the stream's whole life.
    const PolledServer::Connection& connection_;
    std::string request_;
    size_t offset_ = 0;
    Clock::time_point deadline_;
    bool failed_ = false;
};

}  // namespace

PolledServer::PolledServer() {
    // Every connection is a descriptor, waiting, queued or in a worker; a few more are the
    // server's own (database, log, listening socket).
    size_t descriptors = raiseDescriptorLimit();
    // With 8192 descriptors the budget is 8064, leaving waiting 2048, perAddress 256 and queued
    // 1024. With 1024 descriptors the budget is 896, giving 448, 224 and 224.
    size_t budget = descriptors > 256 ? descriptors - 128 : descriptors / 2;
    limits_.waiting = std::min<size_t>(limits_.waiting, budget / 2);
    limits_.waitingPerAddress = std::min(limits_.waitingPerAddress, limits_.waiting / 2);
    limits_.queued = std::min<size_t>(limits_.queued, budget / 4);
    // Failure of either call is reported by Listen, which checks both descriptors.
    epollFd_ = epoll_create1(EPOLL_CLOEXEC);
    wakeFd_ = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    // The library's keep-alive settings mirror Limits: the 2000 ms idle deadline becomes 2 s.
    set_keep_alive_timeout(
        std::chrono::duration_cast<std::chrono::seconds>(limits_.idleDeadline).count());
    set_keep_alive_max_count(limits_.requestsPerConnection);
    set_payload_max_length(requesthead::kMaxBodyBytes);
}

// Closes the descriptors still waiting and the server's own.
PolledServer::~PolledServer() {
    for (auto& [fd, connection] : waiting_) ::close(fd);
    if (listenFd_ >= 0) ::close(listenFd_);
    if (wakeFd_ >= 0) ::close(wakeFd_);
    if (epollFd_ >= 0) ::close(epollFd_);
}

// Tries each resolved address in turn until one binds and listens, then writes the bound port back
// into port (a request for 0 learns the assigned one).
std::string PolledServer::Listen(const std::string& host, int& port) {
    if (epollFd_ < 0 || wakeFd_ < 0) return std::strerror(errno);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    // An empty host passes null, which with AI_PASSIVE means the wildcard address.
    int resolved = getaddrinfo(host.empty() ? nullptr : host.c_str(), std::to_string(port).c_str(),
                               &hints, &found);
    if (resolved != 0) return std::string("the address is unknown: ") + gai_strerror(resolved);
    int error = 0;
    for (addrinfo* candidate = found; candidate && listenFd_ < 0; candidate = candidate->ai_next) {
        int fd = ::socket(candidate->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC,
                          candidate->ai_protocol);
        if (fd < 0) {
            error = errno;
            continue;
        }
        int yes = 1, no = 0;
        // Lets a restarted server bind while old connections linger in TIME_WAIT.
        setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        if (candidate->ai_family == AF_INET6)
            setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &no, sizeof no);
        if (::bind(fd, candidate->ai_addr, candidate->ai_addrlen) == 0 &&
            ::listen(fd, SOMAXCONN) == 0) {
            listenFd_ = fd;
        } else {
            // Keeps the last failure, which is the one reported if no candidate succeeds.
            error = errno;
            ::close(fd);
        }
    }
    freeaddrinfo(found);
    if (listenFd_ < 0) return whyNotListening(error);
    sockaddr_storage bound{};
    socklen_t length = sizeof bound;
    getsockname(listenFd_, reinterpret_cast<sockaddr*>(&bound), &length);
    numericHost(reinterpret_cast<sockaddr*>(&bound), length, port);
    // Level-triggered (no EPOLLET), so pending accepts or wake counts keep waking the loop.
    epoll_event listening{EPOLLIN, {.fd = listenFd_}};
    epoll_event wake{EPOLLIN, {.fd = wakeFd_}};
    epoll_ctl(epollFd_, EPOLL_CTL_ADD, listenFd_, &listening);
    epoll_ctl(epollFd_, EPOLL_CTL_ADD, wakeFd_, &wake);
    return "";
}

// The eventfd write wakes epoll_wait, so the loop sees stopping_ without waiting for the timeout.
void PolledServer::Stop() {
    stopping_ = true;
    uint64_t one = 1;
    if (::write(wakeFd_, &one, sizeof one) < 0) {
        // The counter is full, so the thread is woken anyway.
    }
}

void PolledServer::Serve() {
    // The pool is created per Serve and shut down at its end.
    workers_.reset(new httplib::ThreadPool(limits_.workers));
    // The library stops a reply written piece by piece (the CSV) once it believes the
    // server is shutting down, which it reads from this member: set it while we serve.
    svr_sock_ = listenFd_;
    epoll_event events[64];
    Clock::time_point nextSweep = Clock::now();
    while (!stopping_) {
        // Re-registers the listening socket once the pause set by pauseAccepting has passed.
        if (!accepting_ && Clock::now() >= resumeAccepting_) {
            epoll_event listening{EPOLLIN, {.fd = listenFd_}};
            accepting_ = epoll_ctl(epollFd_, EPOLL_CTL_ADD, listenFd_, &listening) == 0;
        }
        int ready = epoll_wait(epollFd_, events, 64, static_cast<int>(kSweepEvery.count()));
        for (int i = 0; i < ready && !stopping_; ++i) {
            int fd = events[i].data.fd;
            if (fd == listenFd_) {
                acceptAll();
            } else if (fd == wakeFd_) {
                uint64_t count = 0;
                // Reading resets the eventfd counter; left unread, the level-triggered descriptor
                // would keep waking the loop.
                if (::read(wakeFd_, &count, sizeof count) < 0) count = 0;
                takeReturned();
            } else if (auto found = waiting_.find(fd); found != waiting_.end()) {
                // A copy of the pointer keeps the Connection alive while readFrom may remove it
                // from waiting_.
                std::shared_ptr<Connection> connection = found->second;
                readFrom(*connection);
            }
        }
        if (Clock::now() >= nextSweep) {
            sweep();
            nextSweep = Clock::now() + kSweepEvery;
        }
    }
    ::close(listenFd_);
    listenFd_ = -1;
    for (auto& [fd, connection] : waiting_) ::close(fd);
    waiting_.clear();
    waitingByAddress_.clear();
    // The workers answer every request they were given, then end.
    workers_->shutdown();
    svr_sock_ = INVALID_SOCKET;
    takeReturned();
}

void PolledServer::acceptAll() {
    for (size_t i = 0; i < kMaxAcceptsPerWake; ++i) {
        sockaddr_storage peer{};
        socklen_t length = sizeof peer;
        int fd = accept4(listenFd_, reinterpret_cast<sockaddr*>(&peer), &length,
                         SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            // An interrupted call or a connection aborted before accept is retried; it still
            // counts toward the 64.
            if (errno == EINTR || errno == ECONNABORTED) continue;
            // Out of descriptors or memory: closing the oldest waiting connection frees one, and
            // accept is retried. With none waiting, accepting pauses.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                if (!waiting_.empty()) {
                    evictOldest(nullptr);
                    continue;
                }
                pauseAccepting();
            }
            return;
        }
        int yes = 1;
        // Replies are written in pieces, so small writes go out without Nagle's delay.
        setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
        auto connection = std::make_shared<Connection>();
        connection->fd = fd;
        connection->address =
            numericHost(reinterpret_cast<sockaddr*>(&peer), length, connection->port);
        connection->since = Clock::now();
        connection->deadline = connection->since + limits_.headDeadline;
        admit(std::move(connection));
    }
}

// Out of descriptors with none waiting to give back: every one is in a worker, which
// ends soon; the listening socket rests meanwhile instead of waking the thread in a loop.
void PolledServer::pauseAccepting() {
    // Taking the socket out of epoll stops the level-triggered wakeups; Serve adds it back after
    // 100 ms.
    std::cout << "lesmora-server: out of file descriptors; accepting again in 100 ms" << std::endl;
    epoll_ctl(epollFd_, EPOLL_CTL_DEL, listenFd_, nullptr);
    accepting_ = false;
    resumeAccepting_ = Clock::now() + milliseconds(100);
}

// Checks the per-address cap and then the overall one, each freeing a slot by eviction before the
// new connection is counted.
void PolledServer::admit(std::shared_ptr<Connection> connection) {
    if (waitingByAddress_[connection->address] >= limits_.waitingPerAddress)
        evictOldest(&connection->address);
    if (waiting_.size() >= limits_.waiting) evictOldest(nullptr);
    epoll_event readable{EPOLLIN, {.fd = connection->fd}};
    // A connection epoll cannot watch is closed at once and never counted.
    if (epoll_ctl(epollFd_, EPOLL_CTL_ADD, connection->fd, &readable) != 0) {
        ::close(connection->fd);
        return;
    }
    connection->order = nextOrder_++;
    ++waitingByAddress_[connection->address];
    waiting_[connection->fd] = connection;
    // A given-back connection may already hold a pipelined request, and no further input may come
    // to trigger epoll, so it is parsed now.
    if (!connection->received.empty()) advance(*connection);
}

// A linear scan over waiting_ for the lowest order; a null address means any address.
void PolledServer::evictOldest(const std::string* address) {
    std::shared_ptr<Connection> oldest;
    for (auto& [fd, connection] : waiting_)
        if ((!address || connection->address == *address) &&
            (!oldest || connection->order < oldest->order))
            oldest = connection;
    if (!oldest) return;
    // Only a connection that had begun a request is logged; idle, empty or draining ones close
    // silently.
    if (oldest->state == Connection::State::Head && !oldest->received.empty() && refusalLogger_)
        refusalLogger_(oldest->address, 0, "closed: too many waiting connections");
    release(oldest->fd);
    ::close(oldest->fd);
}

// Takes the connection out of the reading thread's hands (the descriptor stays open).
void PolledServer::release(int fd) {
    auto found = waiting_.find(fd);
    if (found == waiting_.end()) return;
    epoll_ctl(epollFd_, EPOLL_CTL_DEL, fd, nullptr);
    auto count = waitingByAddress_.find(found->second->address);
    if (count != waitingByAddress_.end() && --count->second == 0) waitingByAddress_.erase(count);
    waiting_.erase(found);
}

// Reads until the socket would block, so a level-triggered wake is fully used.
void PolledServer::readFrom(Connection& connection) {
    char buffer[4096];
    for (;;) {
        ssize_t n = ::recv(connection.fd, buffer, sizeof buffer, 0);
        if (n > 0) {
            if (connection.state == Connection::State::Draining) {
                connection.drained += static_cast<size_t>(n);
                // Draining bytes are discarded; past kMaxDrained the loop falls through to the
                // close below.
                if (connection.drained <= kMaxDrained) continue;
            } else {
                connection.received.append(buffer, static_cast<size_t>(n));
                // Enough to tell a complete request from one over the bounds.
                if (connection.received.size() <=
                    requesthead::kMaxHeadBytes + requesthead::kMaxBodyBytes)
                    continue;
                break;
            }
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            break;
        }
        // End of input while reading a request still lets advance finish a buffered request. Any
        // other error, or EOF while draining, closes.
        if (n == 0 && connection.state != Connection::State::Draining) {
            connection.peerDone = true;
            break;
        }
        release(connection.fd);
        ::close(connection.fd);
        return;
    }
    advance(connection);
    // A client that stopped sending without a whole request is done.
    if (connection.peerDone && waiting_.count(connection.fd) &&
        waiting_[connection.fd].get() == &connection) {
        release(connection.fd);
        ::close(connection.fd);
    }
}

void PolledServer::advance(Connection& connection) {
    if (connection.state == Connection::State::Draining || connection.received.empty()) return;
    // The next request's first byte ends idleness; its head deadline counts from since, so bytes
    // arriving 1 s into idleness still have until since plus 5 s.
    if (connection.state == Connection::State::Idle) {
        connection.state = Connection::State::Head;
        connection.deadline = connection.since + limits_.headDeadline;
    }
    if (!connection.head) {
        // A head is read again only when a line has ended since.
        if (connection.received.find('\n', connection.scanned) == std::string::npos &&
            connection.received.size() < requesthead::kMaxHeadBytes) {
            connection.scanned = connection.received.size();
            return;
        }
        connection.scanned = connection.received.size();
        requesthead::Verdict verdict = requesthead::Read(connection.received);
        if (verdict.kind == requesthead::Verdict::Kind::Incomplete) return;
        // A refused head gets its status reply and moves the connection to draining.
        if (verdict.kind == requesthead::Verdict::Kind::Refused) {
            refuse(connection, verdict.status, verdict.reason);
            return;
        }
        connection.head = std::move(verdict);
    }
    size_t headBytes = connection.head->headBytes;
    // The request ends after the head and the announced body; any bytes past needed stay for the
    // next request.
    size_t needed = headBytes + connection.head->bodyBytes;
    if (connection.received.size() < needed) {
        // Sends 100 Continue at most once per request while the body is still missing.
        if (connection.head->wantsContinue && !connection.continueSent) {
            static const char kContinue[] = "HTTP/1.1 100 Continue\r\n\r\n";
            ::send(connection.fd, kContinue, sizeof kContinue - 1, MSG_NOSIGNAL | MSG_DONTWAIT);
            connection.continueSent = true;
        }
        return;
    }
    // The worker receives exactly one request: the verdict's head text followed by the body bytes.
    std::string request = std::move(connection.head->head) +
                          connection.received.substr(headBytes, needed - headBytes);
    connection.received.erase(0, needed);
    connection.head.reset();
    connection.scanned = 0;
    connection.continueSent = false;
    // The connection is always in waiting_ here, since advance runs only for admitted connections.
    dispatch(waiting_.at(connection.fd), std::move(request));
}

// Sends a plain-text reply once, half-closes the write side and switches to draining. Reading the
// client's remaining input for kDrainTime lets the reply arrive before the close.
void PolledServer::refuse(Connection& connection, int status, const std::string& why) {
    std::string body = why + "\n";
    std::string reply = "HTTP/1.1 " + std::to_string(status) + " " + statusText(status) +
                        "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " +
                        std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    // Small enough for the empty send buffer of a connection that got no reply yet.
    ::send(connection.fd, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    ::shutdown(connection.fd, SHUT_WR);
    if (refusalLogger_) refusalLogger_(connection.address, status, why);
    connection.state = Connection::State::Draining;
    connection.received.clear();
    connection.head.reset();
    connection.deadline = Clock::now() + kDrainTime;
}

// Releases first, so the reading thread no longer watches the descriptor while a worker owns it.
void PolledServer::dispatch(std::shared_ptr<Connection> connection, std::string request) {
    release(connection->fd);
    // inWorkers_ counts running and queued requests; with 64 workers and 1024 queued, the 1089th
    // concurrent request gets 503.
    if (inWorkers_ >= limits_.queued + limits_.workers) {
        refuse(*connection, 503, "the server is busy");
        ::close(connection->fd);
        return;
    }
    ++inWorkers_;
    // The task holds its own pointer to the connection, keeping it alive until the answer ends.
    workers_->enqueue([this, connection, request = std::move(request)]() mutable {
        answer(connection, std::move(request));
        --inWorkers_;
    });
}

// Runs on a worker thread while the reading thread does not hold the connection.
void PolledServer::answer(std::shared_ptr<Connection> connection, std::string request) {
    ++connection->requests;
    // Closes after this request while stopping, when the client half-closed, or at
    // requestsPerConnection (the 100th by default).
    bool closeAfter =
        stopping_ || connection->peerDone || connection->requests >= limits_.requestsPerConnection;
    bool clientCloses = false;
    bool answered = false;
    RequestStream stream(*connection, std::move(request));
    try {
        answered = process_request(stream, closeAfter, clientCloses, {});
    } catch (const std::exception& error) {
        std::cout << "lesmora-server: a request failed: " << error.what() << std::endl;
    }
    // Any failure or closing condition closes the descriptor here; otherwise the reading thread
    // takes the connection back.
    if (!answered || closeAfter || clientCloses || stream.failed() || stopping_) {
        ::close(connection->fd);
        return;
    }
    giveBack(std::move(connection));
}

// Queues the connection under the mutex and wakes the reading thread through the eventfd.
void PolledServer::giveBack(std::shared_ptr<Connection> connection) {
    {
        std::lock_guard lock(returnedMutex_);
        returned_.push_back(std::move(connection));
    }
    uint64_t one = 1;
    if (::write(wakeFd_, &one, sizeof one) < 0) {
        // The counter is full, so the thread is woken anyway.
    }
}

// Swapping under the lock keeps the critical section short; readmission happens outside it.
void PolledServer::takeReturned() {
    std::vector<std::shared_ptr<Connection>> returned;
    {
        std::lock_guard lock(returnedMutex_);
        returned.swap(returned_);
    }
    for (std::shared_ptr<Connection>& connection : returned) {
        if (stopping_ || listenFd_ < 0) {
            ::close(connection->fd);
            continue;
        }
        // A given-back connection waits as Idle under the shorter idle deadline, 2 s by default.
        connection->state = Connection::State::Idle;
        connection->since = Clock::now();
        connection->deadline = connection->since + limits_.idleDeadline;
        admit(std::move(connection));
    }
}

// Collects late connections first, since refuse and release change waiting_ and cannot run during
// its iteration.
void PolledServer::sweep() {
    Clock::time_point now = Clock::now();
    std::vector<std::shared_ptr<Connection>> late;
    for (auto& [fd, connection] : waiting_)
        if (now >= connection->deadline) late.push_back(connection);
    for (std::shared_ptr<Connection>& connection : late) {
        // A partial request gets 408 and drains; refuse resets its deadline to 1 s ahead, so a
        // later sweep closes it. Idle, empty and draining connections past their deadline are
        // closed at once.
        if (connection->state == Connection::State::Head && !connection->received.empty()) {
            refuse(*connection, 408, "the request did not come in time");
            continue;
        }
        release(connection->fd);
        ::close(connection->fd);
    }
}
