#pragma once
// The head of one request as the connection reader sees it, before any worker does: how
// far it has come, whether it stays within the server's bounds, and the head as it is
// handed on.

#include <cstddef>
#include <string>
#include <string_view>

namespace requesthead {

constexpr size_t kMaxHeadBytes = 8 * 1024;
constexpr size_t kMaxHeaderLines = 64;
constexpr size_t kMaxBodyBytes = 16 * 1024;

struct Verdict {
    enum class Kind { Incomplete, Complete, Refused };
    Kind kind = Kind::Incomplete;
    // Complete: the head to hand on (request line, the header lines but Range and Expect,
    // the blank line), how many received bytes the head took, the length of the body that
    // follows it and whether the client waits for "100 Continue" before sending the body.
    std::string head;
    size_t headBytes = 0;
    size_t bodyBytes = 0;
    bool wantsContinue = false;
    // Refused: the status to answer and why.
    int status = 0;
    std::string reason;
};

// Reads the bytes received so far on a connection (from the start of its request).
// A head ends at the first blank line "\r\n" after the request line, as the library reads
// it. Ranges are left out: the server answers 200 with the whole body, which HTTP allows,
// so no request can ask for a reply larger than the body. A body is taken only with a
// Content-Length of at most kMaxBodyBytes; a Transfer-Encoding is refused.
Verdict Read(std::string_view received);

}  // namespace requesthead
