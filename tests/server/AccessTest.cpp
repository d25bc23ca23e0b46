// Who may do what on the server: the key file, the list's bearer key, log-in with back-off,
// sessions and log-out, and the report rate limit; the parts alone with a clock of the
// test's own, then against the real server on 127.0.0.1.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "server/Access.h"
#include "server/ServerProcess.h"

namespace {

using gate::Clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

// A fixed start a thousand hours past the clock's zero, handed to the parts instead of the real
// time, so each test decides exactly how much time passes between calls.
const Clock::time_point kStart = Clock::time_point() + std::chrono::hours(1000);

// --- The parts alone ----------------------------------------------------------------

TEST(LoginThrottle, FiveTriesAreFreeThenEachWrongKeyDoublesTheWait) {
    gate::LoginThrottle throttle;
    Clock::time_point now = kStart;
    // The first four wrong keys leave the wait at zero, so the fifth try is still free and only
    // the fifth failure earns a wait.
    for (int i = 0; i < 4; ++i) {
        throttle.Failed("10.0.0.7", now);
        EXPECT_EQ(throttle.SecondsToWait("10.0.0.7", now), 0) << "after wrong key " << i + 1;
    }
    // From the fifth wrong key on, each failure doubles the wait: 1, 2, 4 and so on up to 512
    // seconds. The next doubling, 1024, is held at a ceiling of 900 seconds, and the ceiling stays
    // for later keys.
    const int64_t waits[] = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 900, 900};
    // Each round fails once more at the current time and checks that only this address is held. It
    // then steps the clock by exactly the wait and expects the hold to be over. Waiting out the
    // hold does not reset the count, so the failures carry on across rounds.
    for (int64_t wait : waits) {
        throttle.Failed("10.0.0.7", now);
        EXPECT_EQ(throttle.SecondsToWait("10.0.0.7", now), wait);
        EXPECT_EQ(throttle.SecondsToWait("10.0.0.8", now), 0) << "another client is free";
        now += seconds(wait);
        EXPECT_EQ(throttle.SecondsToWait("10.0.0.7", now), 0);
    }
    // A success clears the address's record, so four more wrong keys are free again; had the
    // record stayed, the next failure would still be held at 900 seconds.
    throttle.Succeeded("10.0.0.7");
    for (int i = 0; i < 4; ++i) throttle.Failed("10.0.0.7", now);
    EXPECT_EQ(throttle.SecondsToWait("10.0.0.7", now), 0) << "a log-in starts the count afresh";
}

TEST(Sessions, ATokenIsRandomLivesWhileUsedAndEndsIdleOrClosed) {
    gate::Sessions sessions;
    std::string first = sessions.Open(kStart), second = sessions.Open(kStart);
    // A token is 64 lowercase hex characters, and two opened at the same instant must differ.
    EXPECT_EQ(first.size(), 64u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(first, second);
    // Only the exact token finds a session: a prefix one character short finds none, and neither
    // does the empty string.
    EXPECT_FALSE(sessions.Use(first.substr(0, 63), kStart));
    EXPECT_FALSE(sessions.Use("", kStart));

    // Used every 11 hours it lives on; unused for more than 12 hours it is gone.
    EXPECT_TRUE(sessions.Use(first, kStart + std::chrono::hours(11)));
    // Each use restarts the idle time. The use at 11 hours keeps the first token alive to 22
    // hours, while the second, opened with it but never used, has been idle for 22 hours and is
    // gone.
    EXPECT_TRUE(sessions.Use(first, kStart + std::chrono::hours(22)));
    EXPECT_FALSE(sessions.Use(second, kStart + std::chrono::hours(22)));
    // Close ends a session at once, before its idle time runs out.
    sessions.Close(first);
    EXPECT_FALSE(sessions.Use(first, kStart + std::chrono::hours(22)));
}

TEST(Sessions, TheOldestGoesWhenTooManyAreOpen) {
    gate::Sessions sessions;
    std::string oldest = sessions.Open(kStart);
    std::string newest;
    // kMostSessions more sessions after the oldest make one more than the limit. Each is opened a
    // second later than the last, so their ages differ and the oldest is plainly the one dropped.
    for (size_t i = 0; i < gate::Sessions::kMostSessions; ++i)
        newest = sessions.Open(kStart + seconds(1 + i));
    // 1000 seconds is well inside the idle time, so the oldest session fails here because of the
    // limit alone.
    Clock::time_point later = kStart + seconds(1000);
    EXPECT_FALSE(sessions.Use(oldest, later));
    EXPECT_TRUE(sessions.Use(newest, later));
}

TEST(ReportLimit, ABurstThenTheRateAndAWaitToTheNextReport) {
    // Twenty reports a second with a burst of one hundred, as the counts below show.
    gate::ReportLimit limit(20, 100);
    int taken = 0;
    // Of 150 reports at one instant, exactly the burst of 100 passes.
    for (int i = 0; i < 150; ++i) taken += limit.SecondsToWait("10.0.0.7", kStart) == 0;
    EXPECT_EQ(taken, 100);
    // One more report at the same instant is held, and the wait comes back in whole seconds, here
    // 1.
    EXPECT_EQ(limit.SecondsToWait("10.0.0.7", kStart), 1);
    EXPECT_EQ(limit.SecondsToWait("10.0.0.8", kStart), 0) << "another address has its own";
    // Half a second later: ten more.
    taken = 0;
    // 500 ms at 20 a second refills 10 reports, so only 10 of the 50 pass.
    for (int i = 0; i < 50; ++i)
        taken += limit.SecondsToWait("10.0.0.7", kStart + milliseconds(500)) == 0;
    EXPECT_EQ(taken, 10);
    // Ten seconds of 30 a second: 20 a second taken.
    taken = 0;
    // 300 reports spread over ten seconds, one every 1000/30 ms in whole milliseconds after the
    // half second. The bucket earns only 20 a second, so about 200 pass, and the bounds allow one
    // either way for the rounding of the steps.
    for (int tick = 1; tick <= 300; ++tick)
        taken +=
            limit.SecondsToWait("10.0.0.7", kStart + milliseconds(500 + tick * 1000 / 30)) == 0;
    EXPECT_GE(taken, 199);
    EXPECT_LE(taken, 201);
}

TEST(ReportLimit, ARateOfNoneTakesEverything) {
    // A rate of zero switches the limit off: every call passes and no address is recorded.
    gate::ReportLimit limit(0, 100);
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(limit.SecondsToWait("10.0.0.7", kStart), 0);
    EXPECT_EQ(limit.ClientsKept(), 0u);
}

TEST(ReportLimit, IdleAddressesAreForgottenAndTheCountStaysBounded) {
    gate::ReportLimit limit(20, 100);
    const size_t most = gate::ReportLimit::kMostClients;
    // One report from each of kMostClients addresses, all at one instant, fills the table to its
    // bound.
    for (size_t i = 0; i < most; ++i) limit.SecondsToWait("client " + std::to_string(i), kStart);
    EXPECT_EQ(limit.ClientsKept(), most);
    // Ten seconds on, those buckets are full again and go; a flooding address keeps its own.
    Clock::time_point later = kStart + seconds(10);
    int taken = 0;
    for (int i = 0; i < 150; ++i) taken += limit.SecondsToWait("flooder", later) == 0;
    EXPECT_EQ(taken, 100);
    // Only the flooding address remains, and the idle entries went while this address was being
    // handled, with no separate sweep called.
    EXPECT_EQ(limit.ClientsKept(), 1u);
    // A stream of new addresses, none idle: the count stays at the bound.
    for (size_t i = 0; i < most + 5000; ++i)
        limit.SecondsToWait("new " + std::to_string(i), later + std::chrono::microseconds(i));
    // Anything from half the bound up to the bound is accepted, so entries may be dropped in
    // groups; only growing past the bound fails.
    EXPECT_LE(limit.ClientsKept(), most);
    EXPECT_GE(limit.ClientsKept(), most / 2);
}

TEST(ClientOf, AnIPv6HostCountsByItsNetwork) {
    // An IPv4 address counts as itself, also in its IPv4-mapped IPv6 form. Any other IPv6 address
    // counts by its first 64 bits, written as that network with the rest zero, so changing the
    // lower bits gives a host no fresh budget.
    const std::pair<const char*, const char*> cases[] = {
        {"192.0.2.7", "192.0.2.7"},
        {"::ffff:192.0.2.7", "192.0.2.7"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"::1", "::/64"},
    };
    for (const auto& [address, client] : cases)
        EXPECT_EQ(gate::ClientOf(address), client) << address;
}

TEST(BearerToken, OnlyTheBearerFormGivesAToken) {
    // The scheme is matched in any case. Spaces after the scheme and at the end are dropped, but
    // inner spaces stay, so a key holding a space works. Any other scheme, a bare scheme, an empty
    // header or a header with no scheme gives an empty token.
    const std::pair<const char*, const char*> cases[] = {
        {"Bearer Fis-Dur 7", "Fis-Dur 7"},
        {"bearer abc", "abc"},
        {"Bearer  abc ", "abc"},
        {"Basic abc", ""},
        {"Bearer ", ""},
        {"Bearer", ""},
        {"", ""},
        {"abc", ""},
    };
    for (const auto& [header, token] : cases) EXPECT_EQ(gate::BearerToken(header), token) << header;
}

class KeyFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place, so the pattern must be a writable array; each
        // test gets its own folder, and TearDown removes it whole.
        char pattern[] = "/tmp/lesmora-access-test-XXXXXX";
        folder = mkdtemp(pattern);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string write(const std::string& text) {
        // Each write gets a fresh numbered name, so the cases of one test never overwrite each
        // other.
        std::string path = folder + "/key" + std::to_string(++count);
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string folder;
    int count = 0;
};

TEST_F(KeyFile, TheKeyIsTheFirstLineTrimmedAndAnEmptyOneIsAnError) {
    // Only the first line is the key, with surrounding spaces, tabs and a carriage return trimmed.
    // A first line that is empty after trimming gives no key, even when a later line holds text.
    const std::pair<std::string, std::string> cases[] = {
        {"Fis-Dur 7\n", "Fis-Dur 7"},
        {"  Fis-Dur 7 \r\nsecond line\n", "Fis-Dur 7"},
        {"no newline", "no newline"},
        {"", ""},
        {"\n", ""},
        {"  \t \nkey on the second line\n", ""},
    };
    for (const auto& [text, key] : cases) {
        std::string error;
        EXPECT_EQ(gate::ReadKeyFile(write(text), error), key) << text;
        // The error is set exactly when no key comes back.
        EXPECT_EQ(error.empty(), !key.empty()) << text << ": " << error;
    }
    std::string error;
    EXPECT_EQ(gate::ReadKeyFile(folder + "/missing", error), "");
    EXPECT_NE(error.find("cannot read the key file"), std::string::npos) << error;
    // A folder exists but cannot be read as a key, so it too gives an empty key.
    EXPECT_EQ(gate::ReadKeyFile(folder, error), "") << "a folder is no key file";
}

// --- Against the real server --------------------------------------------------------

class ServerAccess : public KeyFile {
  protected:
    void SetUp() override {
        KeyFile::SetUp();
        // The database file lies inside the fixture's folder, so it goes when the folder is
        // removed.
        db = folder + "/results.sqlite";
    }
    std::string db;
};

// The key holds a space, so the log-in form must encode it and the bearer parsing must keep inner
// spaces.
const std::string kKey = "Fis-Dur 7";
// A report line of pipe-separated fields; the tests look for its learner's name in a reply to see
// whether the list was shown.
const std::string kResult = "CODE|05 Mar 2026|Anna|A|3|47|127|1|2|1|42";

Reply postForm(int port, const std::string& target, const std::string& body,
               const std::string& extraHeaders = "") {
    // The request is built by hand with HTTP/1.0 and an exact Content-Length. extraHeaders must
    // end in their own CRLF, because they are inserted right before the content type.
    return httpRaw(port, "POST " + target + " HTTP/1.0\r\nHost: x\r\n" + extraHeaders +
                             "Content-Type: application/x-www-form-urlencoded\r\n"
                             "Content-Length: " +
                             std::to_string(body.size()) + "\r\n\r\n" + body);
}

Reply logIn(int port, const std::string& key) {
    std::string encoded;
    // Only spaces are percent-encoded and every other character passes as typed, so a key sent
    // this way must hold no &, =, + or %.
    for (char c : key) encoded += c == ' ' ? std::string("%20") : std::string(1, c);
    return postForm(port, "/login", "lang=en&key=" + encoded);
}

// "lesmora_session=TOKEN" of a reply's Set-Cookie header, empty when it sets none.
std::string cookieOf(const Reply& reply) {
    // Takes the first Set-Cookie header only and keeps the part before the first semicolon, the
    // name=value pair; 12 is the length of "Set-Cookie: ".
    size_t at = reply.headers.find("Set-Cookie: ");
    if (at == std::string::npos) return "";
    std::string cookie = reply.headers.substr(at + 12);
    return cookie.substr(0, cookie.find(';'));
}

std::string headerLine(const Reply& reply, const std::string& name) {
    // The leading CRLF anchors the name at the start of a header line, so a header whose name
    // merely ends in this one does not match. The whole line comes back, name included, which is
    // why the callers compare against lines such as "Retry-After: 1".
    size_t at = reply.headers.find("\r\n" + name + ": ");
    if (at == std::string::npos) return "";
    std::string line = reply.headers.substr(at + 2);
    return line.substr(0, line.find("\r\n"));
}

TEST_F(ServerAccess, AnUnreadableOrEmptyKeyFileStopsTheStart) {
    // A key file that cannot be read stops the start, and the message names its path.
    ServerProcess missing(db, {"--dashboard-key-file", folder + "/missing"});
    EXPECT_FALSE(missing.running());
    EXPECT_NE(missing.output().find("cannot read the key file " + folder + "/missing"),
              std::string::npos)
        << missing.output();
    ServerProcess empty(db, {"--dashboard-key-file", write(" \n")});
    EXPECT_FALSE(empty.running());
    EXPECT_NE(empty.output().find("holds no key"), std::string::npos) << empty.output();

    // A key given on the command line still starts the server, but the server warns that the key
    // shows there.
    ServerProcess onTheCommandLine(db, {"--dashboard-key", kKey});
    ASSERT_TRUE(onTheCommandLine.running()) << onTheCommandLine.output();
    EXPECT_NE(onTheCommandLine.output().find("warning: --dashboard-key shows the key"),
              std::string::npos);
    EXPECT_EQ(logIn(onTheCommandLine.port(), kKey).status, 303);
}

TEST_F(ServerAccess, WithAKeyTheListWantsItAsABearerTokenAndReportsStayOpen) {
    // The spaces and the newline around the key in the file are trimmed before the key is used.
    ServerProcess server(db, {"--dashboard-key-file", write("  " + kKey + "\n")});
    ASSERT_TRUE(server.running()) << server.output();
    EXPECT_EQ(server.output().find(kKey), std::string::npos) << "the key is not logged";
    // Reports are taken without any key even while the list is locked.
    EXPECT_EQ(httpGet(server.port(), reportTarget(kResult)).status, 200);

    Reply bare = httpGet(server.port(), "/code/CodeDaten.txt");
    EXPECT_EQ(bare.status, 401);
    EXPECT_EQ(bare.body.find("Anna"), std::string::npos);
    EXPECT_NE(headerLine(bare, "WWW-Authenticate"), "");
    // Three wrong headers are refused with 401 and no result in the body: a prefix of the key, the
    // right key under Basic, and the key with one extra character.
    for (const std::string& header :
         {"Authorization: Bearer Fis-Dur\r\n", "Authorization: Basic Fis-Dur 7\r\n",
          "Authorization: Bearer Fis-Dur 7x\r\n"}) {
        Reply wrong = httpGet(server.port(), "/code/CodeDaten.txt", header);
        EXPECT_EQ(wrong.status, 401) << header;
        EXPECT_EQ(wrong.body.find("Anna"), std::string::npos) << header;
    }
    EXPECT_EQ(listedLines(server.port(), kKey), std::vector<std::string>{kResult});
}

TEST_F(ServerAccess, WithoutAKeyTheListStaysOpen) {
    ServerProcess server(db);
    ASSERT_TRUE(server.running()) << server.output();
    EXPECT_EQ(httpGet(server.port(), reportTarget(kResult)).status, 200);
    EXPECT_EQ(listedLines(server.port()), std::vector<std::string>{kResult});
}

TEST_F(ServerAccess, WrongKeysAreAnswered429AfterFiveTriesWithoutLookingAtTheKey) {
    ServerProcess server(db, {"--dashboard-key-file", write(kKey + "\n")});
    ASSERT_TRUE(server.running()) << server.output();
    // Four wrong log-ins plus the wrong bearer key below make five failures, which spends the free
    // tries.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(logIn(server.port(), "guess").status, 401);
    // A wrong bearer key on the list is a guess too.
    EXPECT_EQ(
        httpGet(server.port(), "/code/CodeDaten.txt", "Authorization: Bearer guess\r\n").status,
        401);
    // Even the right key is answered 429 while the wait runs, so a held client learns nothing
    // about its guess, and no session cookie is set.
    Reply held = logIn(server.port(), kKey);
    EXPECT_EQ(held.status, 429);
    EXPECT_EQ(headerLine(held, "Retry-After"), "Retry-After: 1");
    EXPECT_EQ(cookieOf(held), "");
    EXPECT_EQ(
        httpGet(server.port(), "/code/CodeDaten.txt", "Authorization: Bearer " + kKey + "\r\n")
            .status,
        429);
    EXPECT_EQ(httpGet(server.port(), reportTarget(kResult)).status, 200) << "reports go on";

    // After the wait the right key opens the dashboard again.
    std::this_thread::sleep_for(milliseconds(1100));
    Reply right = logIn(server.port(), kKey);
    EXPECT_EQ(right.status, 303);
    EXPECT_NE(cookieOf(right), "");
}

TEST_F(ServerAccess, ALogInGivesARandomSessionThatLogOutEnds) {
    ServerProcess server(db, {"--dashboard-key-file", write(kKey + "\n")});
    ASSERT_TRUE(server.running()) << server.output();
    ASSERT_EQ(httpGet(server.port(), reportTarget(kResult)).status, 200);

    Reply first = logIn(server.port(), kKey), second = logIn(server.port(), kKey);
    ASSERT_EQ(first.status, 303);
    std::string cookie = cookieOf(first);
    ASSERT_TRUE(cookie.starts_with("lesmora_session=")) << first.headers;
    // The cookie's value is a 64-character session token, not the key.
    EXPECT_EQ(cookie.size(), std::string("lesmora_session=").size() + 64);
    EXPECT_NE(cookie, cookieOf(second));
    std::string setCookie = headerLine(first, "Set-Cookie");
    // The cookie is hidden from scripts, withheld from cross-site requests and valid for the whole
    // site. It is kept for 43200 seconds, the twelve hours a session may stay idle.
    for (const char* attribute : {"; HttpOnly", "; SameSite=Strict", "; Max-Age=43200", "; Path=/"})
        EXPECT_NE(setCookie.find(attribute), std::string::npos) << setCookie;

    // Both the page and the CSV export accept the session cookie.
    for (const char* target : {"/?lang=en", "/results.csv"})
        EXPECT_NE(httpGet(server.port(), target, "Cookie: " + cookie + "\r\n").body.find("Anna"),
                  std::string::npos)
            << target;
    Reply page = httpGet(server.port(), "/?lang=en", "Cookie: " + cookie + "\r\n");
    EXPECT_NE(page.body.find("action=\"/logout\""), std::string::npos);

    // Neither a made-up token nor the key itself (the old cookie) opens it.
    for (const std::string& made :
         {"lesmora_session=" + std::string(64, '0'), std::string("lesmora_key=4669732d4475722037"),
          std::string("lesmora_session=4669732d4475722037")})
        EXPECT_EQ(httpGet(server.port(), "/", "Cookie: " + made + "\r\n").status, 401) << made;

    EXPECT_EQ(postForm(server.port(), "/logout", "lang=en").status, 401)
        << "no session, no log-out";
    // Log-out ends the session and answers with a cookie whose Max-Age of 0 makes the browser drop
    // it.
    Reply out = postForm(server.port(), "/logout", "lang=en", "Cookie: " + cookie + "\r\n");
    EXPECT_EQ(out.status, 303);
    EXPECT_NE(headerLine(out, "Set-Cookie").find("Max-Age=0"), std::string::npos);
    // Once ended, the token opens neither the page nor the CSV.
    EXPECT_EQ(httpGet(server.port(), "/", "Cookie: " + cookie + "\r\n").status, 401);
    EXPECT_EQ(httpGet(server.port(), "/results.csv", "Cookie: " + cookie + "\r\n").status, 401);
    EXPECT_EQ(httpGet(server.port(), "/", "Cookie: " + cookieOf(second) + "\r\n").status, 200)
        << "another session lives on";
}

TEST_F(ServerAccess, AFloodFromOneAddressStoresAtMostTheBurstAndTheRate) {
    ServerProcess server(db);
    ASSERT_TRUE(server.running()) << server.output();
    // 400 reports sent one after another from the same address.
    const int sent = 400;
    int stored = 0, held = 0;
    std::string retryAfter;
    auto started = std::chrono::steady_clock::now();
    for (int n = 0; n < sent; ++n) {
        Reply reply = httpGet(server.port(), reportTarget("MAUS||flood|" + std::to_string(n)));
        if (reply.status == 200) ++stored;
        if (reply.status == 429) {
            ++held;
            retryAfter = headerLine(reply, "Retry-After");
        }
    }
    double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_EQ(stored + held, sent);
    EXPECT_GE(stored, 100) << "the burst is taken whole";
    // At most the burst plus 20 for each elapsed second, with one spare for a refill at the edge
    // of the timing.
    EXPECT_LE(stored, 100 + 20 * elapsed + 1) << "in " << elapsed << " s";
    EXPECT_EQ(retryAfter, "Retry-After: 1");
    // Only the reports answered 200 were stored.
    EXPECT_EQ(listedLines(server.port()).size(), static_cast<size_t>(stored));
}

TEST_F(ServerAccess, AClassReportingAtOnceBehindOneAddressIsStoredWhole) {
    ServerProcess server(db);
    ASSERT_TRUE(server.running()) << server.output();
    std::atomic<int> stored{0};
    std::vector<std::thread> learners;
    // Thirty reports from one address at once stay below the burst of 100, so every one is
    // expected to pass and to be stored.
    for (int n = 0; n < 30; ++n)
        learners.emplace_back([&, n] {
            std::string line =
                "CODE|05 Mar 2026|Learner " + std::to_string(n) + "|A|1|60|100|0|0|1|0";
            if (httpGet(server.port(), reportTarget(line)).status == 200) ++stored;
        });
    for (std::thread& learner : learners) learner.join();
    EXPECT_EQ(stored, 30);
    EXPECT_EQ(listedLines(server.port()).size(), 30u);
}

}  // namespace
