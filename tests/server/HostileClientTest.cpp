// Clients that try to take the server's memory or workers: many ranges, endless header
// lines, heads that never end, and crowds of slow and idle connections.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "server/ServerProcess.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

// The trainer gives up on a request after two seconds.
constexpr auto kGiveUp = seconds(2);

// Gives each test its own temporary folder and a database path inside it; the database file itself
// is not created here.
class HostileClients : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place, so the pattern has to be a writable array, not a
        // string literal.
        char pattern[] = "/tmp/lesmora-hostile-test-XXXXXX";
        folder = mkdtemp(pattern);
        db = folder + "/results.sqlite";
    }
    // remove_all deletes the folder together with whatever the server wrote there.
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string folder, db;
};

// Waits until the socket has something to read (or has ended), at most until the time.
bool readableBefore(int fd, Clock::time_point until) {
    // Milliseconds left until the deadline. At or past the deadline this is zero or negative, and
    // the && below then returns false without calling poll.
    auto left = std::chrono::duration_cast<milliseconds>(until - Clock::now()).count();
    pollfd wanted{fd, POLLIN, 0};
    // A poll error (-1) and a timeout (0) both count as not readable, so every caller's read loop
    // stops.
    return left > 0 && poll(&wanted, 1, static_cast<int>(left)) > 0;
}

// Reads one reply of a kept-alive connection (its head and Content-Length bytes), giving
// up at the time.
Reply readReply(int fd, Clock::time_point until) {
    // Returned unfilled when no complete head arrived or the reply does not start with "HTTP/1.1
    // ", which callers treat as no answer.
    Reply reply;
    std::string bytes;
    // headEnd stays npos until the blank line arrives; length is the body size the head names, or
    // 0 when it names none.
    size_t headEnd = std::string::npos, length = 0;
    char buffer[16384];
    while (readableBefore(fd, until)) {
        // A close or an error ends the reading, but whatever has arrived is still parsed below.
        ssize_t n = recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) break;
        bytes.append(buffer, static_cast<size_t>(n));
        // The head's end is searched for only until it is found; after that the npos check fails
        // first, so a "\r\n\r\n" inside the body cannot move it.
        if (headEnd == std::string::npos &&
            (headEnd = bytes.find("\r\n\r\n")) != std::string::npos) {
            // Only a "Content-Length: " found before the head's end counts. A missing header gives
            // npos, which is never below headEnd, so length stays 0. The offset 16 skips the
            // header name and its ": ".
            size_t at = bytes.find("Content-Length: ");
            length = at < headEnd ? std::stoul(bytes.substr(at + 16)) : 0;
        }
        // Stops once the head and the body are in. For example, headEnd 100 and length 20 need 124
        // bytes. Without this check a kept-alive connection would wait for the whole deadline.
        if (headEnd != std::string::npos && bytes.size() >= headEnd + 4 + length) break;
    }
    if (headEnd == std::string::npos || !bytes.starts_with("HTTP/1.1 ")) return reply;
    // The status is the three digits after the 9 characters of "HTTP/1.1 ".
    reply.status = std::stoi(bytes.substr(9, 3));
    reply.headers = bytes.substr(0, headEnd);
    reply.body = bytes.substr(headEnd + 4);
    return reply;
}

// One request on a connection of its own, as the trainer sends it: no answer within two
// seconds counts as none.
Reply askAsTheTrainer(int port, const std::string& target) {
    // The deadline is set before connecting, so the time to connect counts against the two seconds
    // as well.
    Clock::time_point until = Clock::now() + kGiveUp;
    int fd = connectTo(port);
    if (fd < 0) return {};
    std::string request = "GET " + target + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n";
    // MSG_NOSIGNAL turns a write to a closed peer into an error return instead of a SIGPIPE. The
    // result is not checked: a failed send simply shows up as no reply.
    send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    Reply reply = readReply(fd, until);
    close(fd);
    return reply;
}

// The two lines the range test expects back, in this order, each followed by a newline.
const std::vector<std::string> kLines = {"CODE|05 Mar 2026|Anna|A|3|47|127|1|2|1|42",
                                         "MAUS||Ben|312"};

void storeLines(int port) {
    // Each line is stored through its own report request, and every one of them must be answered
    // with 200.
    for (const std::string& line : kLines) ASSERT_EQ(httpGet(port, reportTarget(line)).status, 200);
}

// A Range header must be ignored: the whole list comes back with 200, never a part or a multipart
// reply. The long case is "bytes=0-" followed by 600 copies of ",0-", which makes 601 overlapping
// open ranges that each cover the whole file; a server that honoured them could answer with 601
// copies of the list.
TEST_F(HostileClients, ARangeRequestGetsTheWholeListOnce) {
    ServerProcess server(db);
    ASSERT_TRUE(server.running()) << server.output();
    storeLines(server.port());
    const std::string list = kLines[0] + "\n" + kLines[1] + "\n";
    std::string manyRanges = "bytes=0-";
    for (int i = 0; i < 600; ++i) manyRanges += ",0-";
    const std::string cases[] = {"bytes=0-4", "bytes=0-1,5-9", manyRanges};
    for (const std::string& range : cases) {
        Reply reply = httpGet(server.port(), "/code/CodeDaten.txt", "Range: " + range + "\r\n");
        // Only the first 20 characters are printed, because the long range is 8 + 600 × 3 = 1808
        // characters.
        EXPECT_EQ(reply.status, 200) << range.substr(0, 20);
        EXPECT_TRUE(reply.body == list) << range.substr(0, 20) << ": " << reply.body.size()
                                        << " bytes, not the list of " << list.size();
        EXPECT_EQ(reply.headers.find("multipart"), std::string::npos) << reply.headers;
    }
}

// The server must refuse a head that keeps growing line by line with 431, close the connection and
// log the reason.
TEST_F(HostileClients, EndlessHeaderLinesGet431AndTheConnectionCloses) {
    ServerProcess server(db);
    ASSERT_TRUE(server.running()) << server.output();
    int fd = connectTo(server.port());
    ASSERT_GE(fd, 0);
    // The head has no blank line yet, so the server never sees it end and can only refuse it by
    // counting lines.
    std::string head = "GET /code/CodeDaten.txt HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    send(fd, head.data(), head.size(), MSG_NOSIGNAL);
    // Header lines until the server answers (5,000 lines or three seconds at most).
    std::string received;
    char buffer[4096];
    Clock::time_point until = Clock::now() + seconds(3);
    // Each filler line is about 55 bytes. Sending stops as soon as anything has been received, or
    // after 5,000 lines or three seconds.
    for (int n = 0; n < 5000 && received.empty() && Clock::now() < until; ++n) {
        std::string line = "X-Filler-" + std::to_string(n) + ": " + std::string(40, 'a') + "\r\n";
        // A failed send means the server has already closed; the loop stops so the code below can
        // read what the server sent.
        if (send(fd, line.data(), line.size(), MSG_NOSIGNAL) <= 0) break;
        // MSG_DONTWAIT checks for an early answer without stalling the sending. When nothing is
        // there the call returns -1, which is ignored.
        ssize_t got = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got > 0) received.append(buffer, static_cast<size_t>(got));
    }
    bool closed = false;
    // Reads the rest of the refusal and waits up to two seconds for the end of the stream. If time
    // runs out while the socket is still open, closed stays false.
    for (Clock::time_point end = Clock::now() + kGiveUp; readableBefore(fd, end);) {
        ssize_t got = recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) {
            closed = true;
            break;
        }
        received.append(buffer, static_cast<size_t>(got));
    }
    close(fd);
    EXPECT_TRUE(received.starts_with("HTTP/1.1 431 ")) << received.substr(0, 200);
    EXPECT_TRUE(closed) << "the server closes the connection after the refusal";
    EXPECT_TRUE(server.waitForOutput("(too many header lines) 431")) << server.output();
}

TEST_F(HostileClients, AHeadThatNeverCompletesIsClosedAfterItsDeadline) {
    ServerProcess server(db);
    ASSERT_TRUE(server.running()) << server.output();
    int fd = connectTo(server.port());
    ASSERT_GE(fd, 0);
    // Only the request line is sent, without Host, so the head can only end when the server gives
    // up on it.
    std::string head = "GET /code/CodeDaten.txt HTTP/1.1\r\n";
    send(fd, head.data(), head.size(), MSG_NOSIGNAL);
    // A header line a second, for twice the server's deadline of five seconds at most.
    std::string received;
    bool closed = false;
    Clock::time_point until = Clock::now() + seconds(10);
    // About one line per second, ending when the server closes or after ten seconds.
    for (int n = 0; !closed && Clock::now() < until; ++n) {
        std::string line = "X-Slow-" + std::to_string(n) + ": a\r\n";
        send(fd, line.data(), line.size(), MSG_NOSIGNAL);
        // This inner wait doubles as the one-second pause between lines; it returns early only
        // when the server writes or closes.
        for (Clock::time_point next = Clock::now() + seconds(1); readableBefore(fd, next);) {
            char buffer[4096];
            ssize_t got = recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0) {
                closed = true;
                break;
            }
            received.append(buffer, static_cast<size_t>(got));
        }
    }
    close(fd);
    EXPECT_TRUE(closed);
    // Before closing, the server must have answered with 408.
    EXPECT_TRUE(received.starts_with("HTTP/1.1 408 ")) << received.substr(0, 200);
}

TEST_F(HostileClients, SlowAndIdleClientsDoNotHoldBackAReport) {
    ServerProcess server(db);
    ASSERT_TRUE(server.running()) << server.output();
    HangingClients hanging(server.port(), 64, 200);
    // The count must equal the sum of the two numbers given, 64 + 200 = 264; fewer means not every
    // connection could be opened.
    ASSERT_EQ(hanging.count(), 264u);
    std::this_thread::sleep_for(milliseconds(500));  // the server has taken them all
    const std::string line = "MAUS||Carla|401";
    // The report is sent with the trainer's two-second limit while all 264 connections are still
    // held open.
    Reply reply = askAsTheTrainer(server.port(), reportTarget(line));
    EXPECT_EQ(reply.status, 200) << "no answer within the trainer's two seconds";
    std::vector<std::string> listed = listedLines(server.port());
    // The line must also be stored, not only answered.
    EXPECT_NE(std::find(listed.begin(), listed.end(), line), listed.end());
}

TEST_F(HostileClients, ABrowserKeepsItsConnectionForTwoRequestsAmongSlowClients) {
    ServerProcess server(db);
    ASSERT_TRUE(server.running()) << server.output();
    storeLines(server.port());
    HangingClients hanging(server.port(), 64, 0);
    std::this_thread::sleep_for(milliseconds(500));
    int fd = connectTo(server.port());
    ASSERT_GE(fd, 0);
    // Both requests go over the same socket, so the second one only gets an answer if the
    // connection was kept after the first.
    for (const char* target : {"/code/CodeDaten.txt", "/?lang=en"}) {
        std::string request = std::string("GET ") + target +
                              " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: keep-alive\r\n\r\n";
        // The whole request must go out in a single send.
        ASSERT_EQ(send(fd, request.data(), request.size(), MSG_NOSIGNAL),
                  static_cast<ssize_t>(request.size()))
            << target;
        // readReply stops at Content-Length instead of waiting for a close, which leaves the
        // connection open for the next request.
        Reply reply = readReply(fd, Clock::now() + kGiveUp);
        EXPECT_EQ(reply.status, 200) << target;
        EXPECT_EQ(reply.headers.find("Connection: close"), std::string::npos) << reply.headers;
        EXPECT_NE(reply.body.find("Anna"), std::string::npos) << target;
    }
    close(fd);
}

TEST_F(HostileClients, AnAddressInUseIsNamedAsTheReason) {
    int taken = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Port 0 lets bind choose a free port; getsockname then reads which port it chose.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(taken, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(listen(taken, 1), 0);
    getsockname(taken, reinterpret_cast<sockaddr*>(&address), &length);
    std::string where = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    // The server is started on the very address that is still held.
    ServerProcess server(db, {"--listen", where});
    EXPECT_FALSE(server.running());
    EXPECT_NE(server.output().find("cannot listen on " + where + ": the address is in use"),
              std::string::npos)
        << server.output();
    // The socket is closed only after the check, so the port stays taken while the server starts.
    close(taken);
}

}  // namespace
