/*
 * Supplies the server's access checks: comparing secrets, making random session tokens, reading
 * key files and bearer headers, and grouping addresses into clients. LoginThrottle delays a client
 * after repeated failed logins, Sessions keeps a bounded list of open tokens that expire when
 * idle, and ReportLimit meters reports per client with a token bucket. Each of the three guards
 * its map or list with its own mutex. The two maps keyed by client shrink once they near
 * ReportLimit::kMostClients, first by dropping records that no longer matter and then by dropping
 * the eighth seen longest ago.
 */
#include "server/Access.h"

#include <arpa/inet.h>
#include <sys/random.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace gate {

namespace {

// Rounds up to whole seconds, so a wait of 1001 ms reports 2 and a client is never told to retry
// early; a time already past gives 0.
int64_t wholeSecondsUntil(Clock::time_point when, Clock::time_point now) {
    if (when <= now) return 0;
    auto waiting = std::chrono::duration_cast<std::chrono::milliseconds>(when - now).count();
    return (waiting + 999) / 1000;
}

// Drops the eighth of a map's entries seen longest ago, once it has grown to its bound:
// one pass for many new entries, so a stream of new addresses costs little per request.
template <typename Map, typename LastSeen>
void dropOldest(Map& map, LastSeen lastSeen) {
    std::vector<Clock::time_point> seen;
    seen.reserve(map.size());
    for (const auto& entry : map) seen.push_back(lastSeen(entry.second));
    if (seen.empty()) return;
    // nth_element puts the (size/8)-th oldest time at `cut`. Erasing every entry not newer than
    // that time removes at least size/8 + 1 entries, and more on ties: 800 entries drop at least
    // 101.
    auto cut = seen.begin() + static_cast<std::ptrdiff_t>(seen.size() / 8);
    std::nth_element(seen.begin(), cut, seen.end());
    Clock::time_point cutoff = *cut;
    std::erase_if(map, [&](const auto& entry) { return lastSeen(entry.second) <= cutoff; });
}

}  // namespace

bool SameSecret(const std::string& a, const std::string& b) {
    // A difference in length sets the result at once, but the loop still runs over all of a,
    // reading 0 past b's end. The running time therefore depends on a's length, not on where the
    // first difference is.
    unsigned char difference = a.size() == b.size() ? 0 : 1;
    for (size_t i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a[i] ^ (i < b.size() ? b[i] : 0));
    return difference == 0;
}

std::string RandomHex(size_t bytes) {
    std::string raw(bytes, '\0');
    // getrandom may return fewer bytes than asked for or be interrupted by a signal, so it is
    // called until every byte is filled. EINTR retries; any other error, or a return of zero,
    // throws.
    for (size_t filled = 0; filled < bytes;) {
        ssize_t got = getrandom(raw.data() + filled, bytes - filled, 0);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) throw std::runtime_error("the system gives no random bytes");
        filled += static_cast<size_t>(got);
    }
    static const char* kHex = "0123456789abcdef";
    std::string hex;
    // Each byte becomes two lower-case hex digits, high nibble first: 32 bytes give 64 characters.
    for (unsigned char c : raw) hex += std::string{kHex[c >> 4], kHex[c & 15]};
    return hex;
}

std::string ReadKeyFile(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    // A file that opens but is empty makes getline fail at end of file. That passes this check and
    // is reported below as holding no key.
    if (!in || (!std::getline(in, line) && !in.eof())) {
        error = "cannot read the key file " + path;
        return "";
    }
    const char* blanks = " \t\r\n\v\f";
    size_t first = line.find_first_not_of(blanks);
    if (first == std::string::npos) {
        error = "the key file " + path + " holds no key on its first line";
        return "";
    }
    // Only the first line counts, and blanks are trimmed from both its ends.
    return line.substr(first, line.find_last_not_of(blanks) - first + 1);
}

std::string BearerToken(const std::string& header) {
    const std::string scheme = "Bearer ";
    // The scheme is matched case-insensitively and must be followed by something. Only spaces, not
    // tabs, are trimmed from the token: "bearer  abc " gives "abc".
    if (header.size() <= scheme.size()) return "";
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(header[i])) !=
            std::tolower(static_cast<unsigned char>(scheme[i])))
            return "";
    size_t first = header.find_first_not_of(' ', scheme.size());
    if (first == std::string::npos) return "";
    return header.substr(first, header.find_last_not_of(' ') - first + 1);
}

std::string ClientOf(const std::string& address) {
    in6_addr v6{};
    // Text without ':', or text that is no IPv6 address, is kept as given, so an IPv4 client is
    // keyed by its full address.
    if (address.find(':') == std::string::npos || inet_pton(AF_INET6, address.c_str(), &v6) != 1)
        return address;
    // An IPv4-mapped address is keyed as the plain IPv4 address after the last colon.
    if (IN6_IS_ADDR_V4MAPPED(&v6)) return address.substr(address.rfind(':') + 1);
    // The interface half is zeroed so that a whole /64 counts as one client:
    // "2001:db8:1:2:3:4:5:6" becomes "2001:db8:1:2::/64".
    std::fill(v6.s6_addr + 8, v6.s6_addr + 16, 0);
    char text[INET6_ADDRSTRLEN];
    inet_ntop(AF_INET6, &v6, text, sizeof text);
    return std::string(text) + "/64";
}

// --- LoginThrottle ----------------------------------------------------------------------

int64_t LoginThrottle::SecondsToWait(const std::string& client, Clock::time_point now) {
    std::lock_guard lock(mutex_);
    auto it = records_.find(client);
    // Asking for the wait leaves the record unchanged; an unknown client waits 0.
    return it == records_.end() ? 0 : wholeSecondsUntil(it->second.notBefore, now);
}

void LoginThrottle::Failed(const std::string& client, Clock::time_point now) {
    std::lock_guard lock(mutex_);
    forgetIdle(now);
    Record& record = records_[client];
    record.lastSeen = now;
    // Failures before kFreeAttempts set no wait. The kFreeAttempts-th failure waits 1 s, the next
    // 2 s, then 4 s. The shift is capped at 20 so the value stays in range before kLongestWait
    // caps it.
    if (++record.failures < kFreeAttempts) return;
    // From the last free try on: 1 s, doubling with every further failure up to the longest.
    int doublings = std::min(record.failures - kFreeAttempts, 20);
    auto wait =
        std::min<std::chrono::seconds>(std::chrono::seconds(int64_t{1} << doublings), kLongestWait);
    record.notBefore = now + wait;
}

void LoginThrottle::Succeeded(const std::string& client) {
    std::lock_guard lock(mutex_);
    // A success forgets every earlier failure of the client.
    records_.erase(client);
}

void LoginThrottle::forgetIdle(Clock::time_point now) {
    // A client unheard of for twice the longest wait starts afresh.
    if (records_.size() < ReportLimit::kMostClients && now < nextSweep_) return;
    nextSweep_ = now + kLongestWait;
    std::erase_if(records_, [&](const auto& entry) {
        // A record is kept while its wait is still running, however long the client has been idle.
        return now - entry.second.lastSeen > 2 * kLongestWait && now >= entry.second.notBefore;
    });
    if (records_.size() >= ReportLimit::kMostClients * 7 / 8)
        dropOldest(records_, [](const Record& r) { return r.lastSeen; });
}

// --- Sessions ---------------------------------------------------------------------------

std::string Sessions::Open(Clock::time_point now) {
    // The token, 64 hex characters, is made before the lock is taken.
    std::string token = RandomHex(32);
    std::lock_guard lock(mutex_);
    std::erase_if(sessions_, [&](const Session& s) { return now - s.lastUsed > kIdleLimit; });
    // At the bound, the least recently used session gives way to the new one.
    if (sessions_.size() >= kMostSessions) {
        auto oldest = std::min_element(
            sessions_.begin(), sessions_.end(),
            [](const Session& a, const Session& b) { return a.lastUsed < b.lastUsed; });
        sessions_.erase(oldest);
    }
    sessions_.push_back({token, now});
    return token;
}

bool Sessions::Use(const std::string& token, Clock::time_point now) {
    std::lock_guard lock(mutex_);
    std::erase_if(sessions_, [&](const Session& s) { return now - s.lastUsed > kIdleLimit; });
    Session* found = nullptr;
    // The loop does not stop at a match, so each use compares the token with every open session.
    for (Session& session : sessions_)
        if (SameSecret(session.token, token)) found = &session;
    if (found) found->lastUsed = now;
    return found != nullptr;
}

void Sessions::Close(const std::string& token) {
    std::lock_guard lock(mutex_);
    std::erase_if(sessions_, [&](const Session& s) { return SameSecret(s.token, token); });
}

// --- ReportLimit ------------------------------------------------------------------------

int64_t ReportLimit::SecondsToWait(const std::string& client, Clock::time_point now) {
    // A rate of zero or less turns the limit off.
    if (perSecond_ <= 0) return 0;
    std::lock_guard lock(mutex_);
    auto it = buckets_.find(client);
    if (it == buckets_.end()) {
        // The sweep runs only when a new client meets a full map.
        if (buckets_.size() >= kMostClients) forgetIdle(now);
        // A new client starts with a full bucket of burst_ tokens.
        it = buckets_.emplace(client, Bucket{burst_, now}).first;
    }
    Bucket& bucket = it->second;
    double elapsed = std::chrono::duration<double>(now - bucket.filled).count();
    // The bucket is refilled by the elapsed time, capped at burst_. `filled` moves to now even
    // when the request is refused.
    bucket.tokens = std::min(burst_, bucket.tokens + elapsed * perSecond_);
    bucket.filled = now;
    if (bucket.tokens >= 1) {
        bucket.tokens -= 1;
        return 0;
    }
    // The result is the seconds until one whole token is back: at 0.5 tokens per second with 0.2
    // left, ceil(0.8 / 0.5) gives 2.
    return static_cast<int64_t>(std::ceil((1 - bucket.tokens) / perSecond_));
}

size_t ReportLimit::ClientsKept() {
    std::lock_guard lock(mutex_);
    return buckets_.size();
}

void ReportLimit::forgetIdle(Clock::time_point now) {
    // A bucket that has filled up again is the same as none.
    std::erase_if(buckets_, [&](const auto& entry) {
        double elapsed = std::chrono::duration<double>(now - entry.second.filled).count();
        return entry.second.tokens + elapsed * perSecond_ >= burst_;
    });
    // If erasing the full buckets still leaves the map at 7/8 of its bound or more, the eighth
    // filled longest ago is dropped too.
    if (buckets_.size() >= kMostClients * 7 / 8)
        dropOldest(buckets_, [](const Bucket& b) { return b.filled; });
}

}  // namespace gate
