// The program's reading of a result server's reply, on any bytes: the status is 0 or a
// status from 100 to 599 read from a whole first line; a list keeps at most its newest
// kMaxListLines lines, which are the last whole lines of the body; a body cut for size
// keeps its end from a line start. The reply arrives through a fake connection in pieces
// whose size the input's first byte chooses.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/Net.h"
#include "resultcode/CodeServer.h"

namespace {

struct Reply {
    std::deque<std::string> pieces;
    NetConnection::Read after = NetConnection::Read::End;
};
Reply reply;

class PieceConnection : public NetConnection {
  public:
    bool send(const std::string&) override { return true; }
    Read read(std::string& into, size_t most) override {
        if (reply.pieces.empty()) return reply.after;
        std::string& piece = reply.pieces.front();
        into += piece.substr(0, most);
        piece.erase(0, most);
        if (piece.empty()) reply.pieces.pop_front();
        return Read::Data;
    }
};

class PieceClient : public NetClient {
  public:
    std::unique_ptr<NetConnection> connect(const std::string&, int,
                                           std::chrono::milliseconds) override {
        return std::make_unique<PieceConnection>();
    }
};

// Every line of the body by a plain split at LF, without a CR before it; the last
// piece only when the body is whole.
std::vector<std::string> allLines(const std::string& body, bool whole) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = body.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(body.substr(start, end - start));
    if (whole && start < body.size()) lines.push_back(body.substr(start));
    for (std::string& line : lines)
        if (!line.empty() && line.back() == '\r') line.pop_back();
    return lines;
}

void checkStatus(int status) {
    FUZZ_CHECK(status == 0 || (status >= 100 && status <= 599), "a status out of range");
}

void checkNewestLines(const std::string& body, bool whole) {
    const std::vector<std::string> kept = newestLines(body, whole);
    const std::vector<std::string> every = allLines(body, whole);
    FUZZ_CHECK(kept.size() <= kMaxListLines, "more lines kept than the limit");
    FUZZ_CHECK(kept.size() == std::min(every.size(), kMaxListLines), "lines lost");
    FUZZ_CHECK(std::equal(kept.begin(), kept.end(), every.end() - kept.size()),
               "the kept lines are not the newest");
}

// The body repeated past the byte limit: what is kept is its end, from a line start.
void checkByteCut(const std::string& data) {
    if (data.empty()) return;
    std::string body;
    while (body.size() <= kMaxListBytes) body += data;
    const std::string original = body;
    FUZZ_CHECK(keepNewestBytes(body), "a body past the limit was not cut");
    FUZZ_CHECK(body.size() <= kMaxListBytes, "the cut body is still too large");
    const size_t start = original.size() - body.size();
    FUZZ_CHECK(original.compare(start, std::string::npos, body) == 0, "the end was not kept");
    FUZZ_CHECK(start == original.size() || original[start - 1] == '\n',
               "the cut is not at a line start");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        quietDiagnostics();
        NetPlatform::install(std::make_shared<PieceClient>());
        return true;
    }();
    (void)ready;
    if (size == 0) return 0;
    const uint8_t shape = data[0];  // the first byte shapes the run, the rest is the reply
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

    checkStatus(replyStatus(bytes));
    checkNewestLines(bytes, (shape & 1) != 0);
    if (shape & 2) checkByteCut(bytes);

    // The whole list request on the bytes as a reply, in pieces of 1 to 64 bytes.
    reply = {};
    reply.after = shape & 4 ? NetConnection::Read::TimedOut : NetConnection::Read::End;
    const size_t pieceSize = 1 + (shape >> 3) * 2;
    for (size_t at = 0; at < bytes.size(); at += pieceSize)
        reply.pieces.push_back(bytes.substr(at, pieceSize));
    std::vector<std::string> zeilen;
    const int status = HoleTextZeilen("h", CodeListePfad, "", zeilen);
    checkStatus(status);
    FUZZ_CHECK(status == 200 || zeilen.empty(), "lines kept from a reply that is no 200");
    FUZZ_CHECK(zeilen.size() <= kMaxListLines, "the request kept more lines than the limit");
    if (status == 200) FUZZ_CHECK(replyStatus(bytes) == 200, "a 200 not read from the first line");
    return 0;
}
