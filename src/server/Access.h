#pragma once
// Who may do what on the server: the dashboard key and its log-in sessions, the back-off
// for wrong keys, and the rate limit of reports per client address. All in memory (a
// restart logs everyone out and forgets the counts); each class is safe across threads
// and bounds its memory by forgetting the addresses idle longest.

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace gate {

using Clock = std::chrono::steady_clock;

// Equal strings, compared in time that does not depend on where they differ.
bool SameSecret(const std::string& a, const std::string& b);

// The bytes of the system's random source as hex digits (2 per byte).
std::string RandomHex(size_t bytes);

// The key of a key file: its first line without surrounding white space. Empty with the
// reason in `error` when the file cannot be read or holds no key.
std::string ReadKeyFile(const std::string& path, std::string& error);

// The token of an "Authorization: Bearer TOKEN" header value; empty for any other form.
std::string BearerToken(const std::string& header);

// The part of a client address that counts as one client: an IPv4 address whole, an
// IPv6 address by its /64 network (one host holds a whole /64).
std::string ClientOf(const std::string& address);

// Wrong keys per client: five tries are free, then the client waits 1 s before the next
// is looked at, and each further wrong key doubles the wait.
class LoginThrottle {
  public:
    static constexpr int kFreeAttempts = 5;
    static constexpr std::chrono::seconds kLongestWait{15 * 60};

    // The whole seconds to wait before this client may try again; 0 when it may now.
    int64_t SecondsToWait(const std::string& client, Clock::time_point now);
    void Failed(const std::string& client, Clock::time_point now);
    void Succeeded(const std::string& client);

  private:
    struct Record {
        int failures = 0;
        Clock::time_point notBefore, lastSeen;
    };
    void forgetIdle(Clock::time_point now);

    std::mutex mutex_;
    std::map<std::string, Record> records_;
    Clock::time_point nextSweep_;
};

// The log-in sessions: a random token per log-in, ended by log-out or after a time unused.
class Sessions {
  public:
    static constexpr std::chrono::hours kIdleLimit{12};
    static constexpr size_t kMostSessions = 256;

    std::string Open(Clock::time_point now);
    // True, and the session's idle time restarted, when the token is a live session.
    bool Use(const std::string& token, Clock::time_point now);
    void Close(const std::string& token);

  private:
    struct Session {
        std::string token;
        Clock::time_point lastUsed;
    };
    std::mutex mutex_;
    std::vector<Session> sessions_;  // few: each lookup compares every token in full
};

// A token bucket per client: `perSecond` reports a second with bursts of `burst`.
// A rate of 0 takes every report.
class ReportLimit {
  public:
    static constexpr size_t kMostClients = 65536;

    ReportLimit(double perSecond, double burst) : perSecond_(perSecond), burst_(burst) {}

    // 0 when the report may be taken now (and counts), else the whole seconds until it may.
    int64_t SecondsToWait(const std::string& client, Clock::time_point now);
    size_t ClientsKept();

  private:
    struct Bucket {
        double tokens = 0;
        Clock::time_point filled;
    };
    void forgetIdle(Clock::time_point now);

    const double perSecond_, burst_;
    std::mutex mutex_;
    std::map<std::string, Bucket> buckets_;
};

}  // namespace gate
