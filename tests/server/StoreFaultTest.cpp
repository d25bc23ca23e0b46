// The store of the real server under faults: a log that must stay small under load, a
// damaged, read-only or locked file at start, a read that fails while it runs, and a
// disk that takes no more writes.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "server/ServerProcess.h"
#include "server/StoreFixture.h"

using namespace storefixture;

namespace {

class StoreFaults : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/lesmora-store-test-XXXXXX";
        folder = mkdtemp(pattern);
        db = folder + "/results.sqlite";
    }
    void TearDown() override {
        chmod(folder.c_str(), 0700);
        std::filesystem::remove_all(folder);
    }
    std::string folder, db;
};

std::vector<std::string> resultLines(int count) {
    std::vector<std::string> lines;
    for (int n = 1; n <= count; ++n)
        lines.push_back("CODE|05 Mar 2026|Learner " + std::to_string(n) + "|A|" +
                        std::to_string(1 + n % 20) + "|47|" + std::to_string(60 + n % 90) +
                        "|1|2|1|" + std::to_string(n % 5));
    return lines;
}

bool waitFor(const std::function<bool()>& condition, int milliseconds) {
    for (int waited = 0; waited < milliseconds; waited += 20) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
}

TEST_F(StoreFaults, TheLogStaysSmallUnderLoadAndIsEmptiedWhenIdle) {
    // One address sends the whole load: no report rate limit here.
    ServerProcess server(db, {"--report-rate", "0"});
    ASSERT_TRUE(server.running()) << server.output();
    const std::string wal = db + "-wal";
    constexpr int kClients = 4, kReports = 6000;
    // 500 pages of 4 KB is where the server empties the log under load, and at 1000 the
    // writer does it itself when the checkpoint thread gets no turn on a busy machine.
    constexpr int64_t kBound = 16 * 1024 * 1024;
    std::atomic<int> sent{0}, stored{0};
    std::atomic<bool> done{false};
    std::atomic<int64_t> largest{0};
    std::thread watcher([&] {
        while (!done) {
            largest = std::max<int64_t>(largest, sizeOf(wal));
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c)
        clients.emplace_back([&, c] {
            for (int n; (n = sent++) < kReports;) {
                std::string line = "CODE|05 Mar 2026|Client " + std::to_string(c) + " " +
                                   std::string(200, 'x') + "|A|3|47|127|1|2|1|" + std::to_string(n);
                if (httpGet(server.port(), reportTarget(line)).status == 200) ++stored;
            }
        });
    for (std::thread& t : clients) t.join();
    done = true;
    watcher.join();
    EXPECT_EQ(stored, kReports);
    std::cout << "the log was at most " << largest / 1024 << " KB" << std::endl;
    EXPECT_LT(largest, kBound) << "the log while " << kReports << " reports came in";
    // Idle, the log is copied and emptied (the server's give-up time for the wait).
    EXPECT_TRUE(waitFor([&] { return sizeOf(wal) == 0; }, 2000))
        << "the log after the reports: " << sizeOf(wal) << " bytes";
    EXPECT_EQ(listedLines(server.port()).size(), static_cast<size_t>(kReports));
}

TEST_F(StoreFaults, FilesThatCannotBeUsedAreRefusedAtStart) {
    struct Case {
        const char* what;
        std::function<void()> prepare;
        bool asNobody;
        std::string expected;
    };
    const Case cases[] = {
        {"overwritten pages in the middle",
         [&] {
             ASSERT_TRUE(writeVersion2(db, resultLines(1001)));
             int pages = static_cast<int>(sizeOf(db) / 4096);
             ASSERT_GT(pages, 12);
             overwritePages(db, pages / 2 - 2, pages / 2 + 1);
         },
         false, "is damaged"},
        {"a read-only file",
         [&] {
             ASSERT_TRUE(writeVersion2(db, resultLines(10)));
             chmod(folder.c_str(), 0777);
             chmod(db.c_str(), 0444);
         },
         true, "cannot write " + db},
        {"a read-only folder",
         [&] {
             ASSERT_TRUE(writeVersion2(db, resultLines(10)));
             chmod(db.c_str(), 0666);
             chmod(folder.c_str(), 0555);
         },
         true, "cannot write " + db},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directory(folder);
        c.prepare();
        Start start = startServer(db, c.asNobody);
        EXPECT_FALSE(start.listening) << c.what << ": " << start.output;
        EXPECT_NE(start.output.find("lesmora-server: "), std::string::npos) << c.what;
        EXPECT_NE(start.output.find(c.expected), std::string::npos)
            << c.what << ": " << start.output;
        chmod(folder.c_str(), 0700);
    }
}

// Another process holds the write lock: the start waits a bounded time for it, then
// refuses with the reason; once the lock is gone the server starts.
TEST_F(StoreFaults, ALockedFileIsRefusedAfterABoundedWait) {
    ASSERT_TRUE(writeVersion2(db, resultLines(10)));
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(db.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(holder, "PRAGMA journal_mode=WAL; BEGIN IMMEDIATE", nullptr, nullptr, nullptr),
        SQLITE_OK);
    Start locked = startServer(db);
    EXPECT_FALSE(locked.listening) << locked.output;
    EXPECT_NE(locked.output.find("is locked by another process"), std::string::npos)
        << locked.output;
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    Start free = startServer(db);
    EXPECT_TRUE(free.listening) << free.output;
}

// A page damaged while the server runs: the list and the dashboard answer 500, and the
// log says so once, not once per request.
TEST_F(StoreFaults, AReadThatFailsAnswers500AndIsLoggedOnce) {
    ASSERT_TRUE(writeVersion2(db, resultLines(1001)));
    ServerProcess server(db);
    ASSERT_TRUE(server.running()) << server.output();
    // The migrated pages reach the file once the log is copied and emptied.
    waitFor([&] { return sizeOf(db + "-wal") == 0; }, 2000);
    int pages = static_cast<int>(sizeOf(db) / 4096);
    ASSERT_GT(pages, 2);
    overwritePages(db, 2, pages);
    for (const char* target : {"/code/CodeDaten.txt", "/?lang=en", "/results.csv?lang=en",
                               "/code/CodeDaten.txt", "/?lang=en&sort=rating"}) {
        Reply reply = httpGet(server.port(), target);
        EXPECT_EQ(reply.status, 500) << target << ": " << reply.body.substr(0, 300);
    }
    EXPECT_TRUE(server.waitForOutput("store: reading fails")) << server.output();
    EXPECT_EQ(occurrences(server.output(), "store: reading fails"), 1u) << server.output();
}

// A disk that takes no more: a file size limit on the server (a write past it fails
// with EFBIG instead of a signal). Failing commits are logged when they start to fail
// and when they work again, not once each.
TEST_F(StoreFaults, CommitsFailingOnAFullDiskAreLoggedOnceEachWay) {
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit small = before;
    small.rlim_cur = 256 * 1024;
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);  // inherited by the server
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    ServerProcess server(db);
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, oldHandler);
    ASSERT_TRUE(server.running()) << server.output();

    int failed = 0;
    for (int n = 0; n < 4000 && failed < 40; ++n) {
        std::string line = "MAUS||" + std::string(400, 'a' + n % 26) + "|" + std::to_string(n);
        if (httpGet(server.port(), reportTarget(line)).status == 503) ++failed;
    }
    ASSERT_EQ(failed, 40) << "the limit must stop the commits";
    ASSERT_EQ(prlimit(server.pid(), RLIMIT_FSIZE, &before, nullptr), 0);
    bool storedAgain = false;
    for (int n = 0; n < 20 && !storedAgain; ++n)
        storedAgain = httpGet(server.port(), reportTarget("MAUS||after|300")).status == 200;
    EXPECT_TRUE(storedAgain);
    EXPECT_TRUE(server.waitForOutput("store: commits work again")) << server.output();
    std::string output = server.output();
    EXPECT_EQ(occurrences(output, "store: commits fail"), 1u) << output.substr(0, 3000);
    EXPECT_EQ(occurrences(output, "store: commits work again"), 1u);
}

}  // namespace
