// Several server processes on one PostgreSQL database: what one acknowledges, every one
// lists, through the crash of a server and a restart of the database.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "server/PostgresCluster.h"
#include "server/ServerProcess.h"

namespace {

// The reporters send as fast as they can from one address: without the rate limit.
const std::vector<std::string> kUnlimited = {"--report-rate", "0"};

// Fixture for every test here: each test gets a fresh database on the shared cluster and two
// server processes on it, both started with the rate limit off.
class SharedDatabase : public ::testing::Test {
  protected:
    void SetUp() override {
        pgcluster::Cluster& cluster = pgcluster::Shared();
        // A fatal assertion in SetUp skips the test body, so the tests may dereference first and
        // second without checking.
        ASSERT_TRUE(cluster.ok()) << "no PostgreSQL cluster: " << cluster.why();
        uri = cluster.FreshDatabase();
        ASSERT_NE(uri, "");
        // Taking the members' addresses lets one loop body start both servers; the loop stops at
        // the first server that is not running.
        for (auto* server : {&first, &second}) {
            *server = std::make_unique<ServerProcess>(uri, kUnlimited);
            ASSERT_TRUE((*server)->running()) << (*server)->output();
        }
    }
    // A set, so comparisons ignore the order in which a server lists lines and any line listed
    // twice.
    std::set<std::string> listedBy(const ServerProcess& server) {
        std::vector<std::string> lines = listedLines(server.port());
        return {lines.begin(), lines.end()};
    }
    std::string uri;
    std::unique_ptr<ServerProcess> first, second;
};

// Clients reporting in turn to the ports they are given, each line its own, until told to
// stop or `most` lines each. They note what was acknowledged and every status.
class Reporters {
  public:
    // Each thread sends lines built from its client number and counter, so no two threads send the
    // same line. Report n goes to ports[n % ports.size()]: with two ports, even n go to the first
    // and odd n to the second. Only status 200 counts as acknowledged.
    Reporters(int clients, std::vector<int> ports, int most) {
        for (int c = 0; c < clients; ++c)
            threads_.emplace_back([this, c, ports, most] {
                // stop_ is checked before each send, so finish() lets a request in flight complete
                // and record its status.
                for (int n = 0; n < most && !stop_; ++n) {
                    std::string line = "MAUS||client" + std::to_string(c) + "|" + std::to_string(n);
                    int status =
                        httpGet(ports[static_cast<size_t>(n) % ports.size()], reportTarget(line))
                            .status;
                    // Both sets are read by acknowledged() and statuses() from the test thread
                    // while senders still write.
                    std::lock_guard lock(mutex_);
                    statuses_.insert(status);
                    if (status == 200) acknowledged_.insert(line);
                }
            });
    }
    // Joining here keeps a test that leaves by a failed ASSERT from destroying joinable threads.
    ~Reporters() { finish(); }
    void finish() {
        stop_ = true;
        // A second finish() is harmless: threads already joined are no longer joinable.
        for (std::thread& t : threads_)
            if (t.joinable()) t.join();
    }
    std::set<std::string> acknowledged() {
        std::lock_guard lock(mutex_);
        return acknowledged_;
    }
    std::set<int> statuses() {
        std::lock_guard lock(mutex_);
        return statuses_;
    }
    // Waits up to two seconds until more than `count` lines were acknowledged.
    bool waitForMoreThan(size_t count) {
        // 400 rounds of 5 ms make the two seconds.
        for (int i = 0; i < 400; ++i) {
            if (acknowledged().size() > count) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

  private:
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::set<std::string> acknowledged_;
    std::set<int> statuses_;
    std::vector<std::thread> threads_;
};

// Odd n go to the second server and even n to the first, 50 each, yet both must list all 100,
// since they share one database.
TEST_F(SharedDatabase, ReportsSentToEitherServerAreListedByBoth) {
    std::set<std::string> sent;
    for (int n = 0; n < 100; ++n) {
        std::string line = "CODE|05 Mar 2026|Learner" + std::to_string(n) + "|A|1|60|100|0|0|1|0";
        const ServerProcess& to = n % 2 ? *second : *first;
        ASSERT_EQ(httpGet(to.port(), reportTarget(line)).status, 200) << line;
        sent.insert(line);
    }
    EXPECT_EQ(listedBy(*first), sent);
    EXPECT_EQ(listedBy(*second), sent);
}

TEST_F(SharedDatabase, AServerKilledUnderLoadLosesNoAcknowledgedReport) {
    Reporters reporters(8, {first->port()}, 400);
    // More than 50 acknowledged means the load is well under way before the kill.
    ASSERT_TRUE(reporters.waitForMoreThan(50)) << first->output();
    first->kill9();
    // Requests to the killed server no longer get 200, so only lines acknowledged before the kill
    // are checked.
    reporters.finish();
    std::set<std::string> acknowledged = reporters.acknowledged();
    std::set<std::string> listed = listedBy(*second);
    for (const std::string& line : acknowledged)
        ASSERT_TRUE(listed.count(line)) << line << " was acknowledged before the kill";
    // Only containment is asserted; the two counts are printed, not compared.
    std::cout << "kill test: " << acknowledged.size() << " acknowledged, " << listed.size()
              << " stored" << std::endl;
}

TEST_F(SharedDatabase, ADatabaseRestartUnderLoadGives503AndTheServersRecoverByThemselves) {
    // Up to 3000 reports per client keep the load going across the restart.
    Reporters reporters(8, {first->port(), second->port()}, 3000);
    ASSERT_TRUE(reporters.waitForMoreThan(50));
    ASSERT_TRUE(pgcluster::Shared().Restart());
    size_t afterRestart = reporters.acknowledged().size();
    // At least 50 more acknowledgements within two seconds of the restart show both servers taking
    // reports again without being restarted themselves.
    ASSERT_TRUE(reporters.waitForMoreThan(afterRestart + 50))
        << "no report taken after the restart";
    reporters.finish();
    std::set<int> statuses = reporters.statuses();
    EXPECT_TRUE(statuses.count(503)) << "the restart was not noticed";
    // During the outage a report may get only 503, never another error.
    for (int status : statuses) EXPECT_TRUE(status == 200 || status == 503) << status;
    for (const ServerProcess* server : {first.get(), second.get()}) {
        EXPECT_EQ(httpGet(server->port(), reportTarget("MAUS||after|1")).status, 200);
        EXPECT_NE(server->output().find("store: commits work again"), std::string::npos)
            << server->output();
    }
    // Both servers share the database, so the first server's list must hold every line either one
    // acknowledged.
    std::set<std::string> listed = listedBy(*first);
    for (const std::string& line : reporters.acknowledged())
        ASSERT_TRUE(listed.count(line)) << line << " was acknowledged";
}

}  // namespace
