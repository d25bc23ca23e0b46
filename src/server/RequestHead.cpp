/*
 * Checks the bytes received so far of an HTTP request head, one line at a time. It waits for more
 * while the head is unfinished and within the limits. It refuses the request with a status when a
 * limit or header rule is broken. Otherwise it returns the complete head, rebuilt from the request
 * line, the kept headers and the blank line, together with the body length and the Expect wish.
 * readHeader decides the fate of each header line and updates the shared Verdict.
 */
#include "server/RequestHead.h"

#include <algorithm>
#include <cctype>

namespace requesthead {

namespace {

Verdict refused(int status, std::string reason) {
    Verdict verdict;
    verdict.kind = Verdict::Kind::Refused;
    verdict.status = status;
    verdict.reason = std::move(reason);
    return verdict;
}

std::string lowered(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' ||
                             text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

// What one header line means for the reader: kept, left out, or the request refused.
struct HeaderEffect {
    bool keep = true;
    bool refuse = false;
    Verdict refusal;
};

HeaderEffect readHeader(std::string_view line, Verdict& verdict, bool& sawLength) {
    HeaderEffect effect;
    // A line is never empty here, since it includes its '\n'.
    if (line.front() == ' ' || line.front() == '\t') {
        effect.refuse = true;
        effect.refusal = refused(400, "a folded header line");
        return effect;
    }
    size_t colon = line.find(':');
    // A line without a colon is kept as it is.
    if (colon == std::string_view::npos) return effect;  // the library skips it
    std::string name = lowered(trimmed(line.substr(0, colon)));
    std::string_view value = trimmed(line.substr(colon + 1));
    if (name == "range" || name == "if-range") {
        effect.keep = false;
    } else if (name == "expect") {
        effect.keep = false;
        if (lowered(value) == "100-continue") verdict.wantsContinue = true;
    } else if (name == "transfer-encoding") {
        effect.refuse = true;
        effect.refusal = refused(411, "a body needs a Content-Length");
    } else if (name == "content-length") {
        // Allowing at most nine digits keeps stoul from overflowing (at most 999,999,999). Signs,
        // commas and an empty value fail.
        bool digits = !value.empty() && value.size() <= 9 &&
                      std::all_of(value.begin(), value.end(),
                                  [](unsigned char c) { return std::isdigit(c); });
        size_t length = digits ? std::stoul(std::string(value)) : 0;
        // A repeated Content-Length is refused unless it equals the first one.
        if (!digits || (sawLength && length != verdict.bodyBytes)) {
            effect.refuse = true;
            effect.refusal = refused(400, "an unreadable Content-Length");
        } else if (length > kMaxBodyBytes) {
            effect.refuse = true;
            effect.refusal = refused(413, "a body larger than 16 KiB");
        }
        verdict.bodyBytes = length;
        sawLength = true;
    }
    return effect;
}

}  // namespace

Verdict Read(std::string_view received) {
    size_t requestLineEnd = received.find('\n');
    // When end + 1 exceeds the limit, the received size must also exceed it, so the request is
    // always refused. Only a shorter, unfinished line waits for more bytes.
    if (requestLineEnd == std::string_view::npos || requestLineEnd + 1 > kMaxHeadBytes) {
        if (received.size() >= kMaxHeadBytes) return refused(414, "the request line is too long");
        return {};
    }
    Verdict verdict;
    verdict.head = std::string(received.substr(0, requestLineEnd + 1));
    bool sawLength = false;
    size_t lines = 0;
    for (size_t start = requestLineEnd + 1;;) {
        size_t end = received.find('\n', start);
        // The limit counts from the start of the received bytes, so it bounds the whole head and
        // not each single line.
        if (end == std::string_view::npos || end + 1 > kMaxHeadBytes) {
            if (received.size() >= kMaxHeadBytes) return refused(431, "the head is too large");
            return {};
        }
        std::string_view line = received.substr(start, end + 1 - start);
        start = end + 1;
        // Only "\r\n" ends the head, and headBytes is the offset where the body starts. A bare
        // "\n" has no colon and is kept as a header line.
        if (line == "\r\n") {
            verdict.head += "\r\n";
            verdict.headBytes = start;
            verdict.kind = Verdict::Kind::Complete;
            return verdict;
        }
        // Only header lines count toward the limit, not the request line or the blank line.
        if (++lines > kMaxHeaderLines) return refused(431, "too many header lines");
        HeaderEffect effect = readHeader(line, verdict, sawLength);
        if (effect.refuse) return effect.refusal;
        if (effect.keep) verdict.head += line;
    }
}

}  // namespace requesthead
