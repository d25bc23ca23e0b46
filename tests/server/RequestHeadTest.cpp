/*
 * Exercises requesthead::Read, which sorts received bytes into incomplete, complete or refused
 * with an HTTP status. For a complete head it hands back the head without Range lines, the head's
 * byte length, the body's length and whether 100-continue was asked for. The first test walks the
 * bounds case by case; the second feeds a POST followed by the start of a further request.
 */
#include "server/RequestHead.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Kind = requesthead::Verdict::Kind;

// Builds count lines of the form "X-Line-i: a\r\n", without the blank line that ends a head.
std::string headerLines(size_t count) {
    std::string lines;
    for (size_t i = 0; i < count; ++i) lines += "X-Line-" + std::to_string(i) + ": a\r\n";
    return lines;
}

TEST(RequestHead, RefusesHeadsBeyondItsBounds) {
    struct Case {
        const char* what;
        std::string received;
        Kind kind;
        int status;
    };
    const std::string get = "GET / HTTP/1.1\r\n";
    // The limits the table shows: 64 header lines pass and a 65th is refused with 431 before the
    // head ends. An 8192-byte request line gets 414, and 16385 bytes, one over 16 KiB, get 413.
    const Case cases[] = {
        {"a request line still coming", "GET /code/code.php?co", Kind::Incomplete, 0},
        {"a head still coming", get + "Host: x\r\n", Kind::Incomplete, 0},
        {"64 header lines", get + headerLines(64) + "\r\n", Kind::Complete, 0},
        {"65 header lines", get + headerLines(65), Kind::Refused, 431},
        {"a request line of 8 KiB", "GET /" + std::string(8192, 'a'), Kind::Refused, 414},
        {"a header line of 8 KiB", get + "X-Big: " + std::string(8192, 'a'), Kind::Refused, 431},
        {"a chunked body", get + "Transfer-Encoding: chunked\r\n\r\n", Kind::Refused, 411},
        {"a body over 16 KiB", get + "Content-Length: 16385\r\n\r\n", Kind::Refused, 413},
        {"a Content-Length with letters", get + "Content-Length: 1e3\r\n\r\n", Kind::Refused, 400},
        {"two Content-Lengths that differ", get + "Content-Length: 1\r\nContent-Length: 2\r\n\r\n",
         Kind::Refused, 400},
        {"a folded header line", get + "X-A: b\r\n  c\r\n\r\n", Kind::Refused, 400},
    };
    for (const Case& c : cases) {
        requesthead::Verdict verdict = requesthead::Read(c.received);
        EXPECT_EQ(verdict.kind, c.kind) << c.what;
        EXPECT_EQ(verdict.status, c.status) << c.what;
    }
}

TEST(RequestHead, HandsOnTheHeadWithoutRangesAndTellsTheBody) {
    std::string received =
        "POST /login HTTP/1.1\r\nHost: x\r\nRange: bytes=0-1,2-3\r\nrange: bytes=4-5\r\n"
        "Expect: 100-continue\r\nContent-Length: 5\r\n\r\nkey=aGET / HTTP/1.1\r\n";
    requesthead::Verdict verdict = requesthead::Read(received);
    ASSERT_EQ(verdict.kind, Kind::Complete);
    // Both Range lines, whatever their case, and the Expect line are gone from the head; the
    // Expect is kept as wantsContinue.
    EXPECT_EQ(verdict.head, "POST /login HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\n");
    // The body starts at headBytes and is 5 bytes long, "key=a"; the bytes of the following
    // request are not counted as body.
    EXPECT_EQ(received.substr(verdict.headBytes, verdict.bodyBytes), "key=a");
    EXPECT_TRUE(verdict.wantsContinue);
}

}  // namespace
