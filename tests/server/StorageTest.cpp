// The store's promises, each checked against both backends: SQLite in a temporary folder
// and PostgreSQL in a cluster of the test's own.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "server/Dashboard.h"
#include "server/PostgresCluster.h"
#include "server/PostgresStore.h"
#include "server/ResultStore.h"

namespace {

namespace fs = std::filesystem;

// Runs every test twice, once per backend; where_ is the location passed to ResultStore::Open.
class Storage : public ::testing::TestWithParam<std::string> {
  protected:
    void SetUp() override {
        if (GetParam() == "sqlite") {
            // mkdtemp fills in the X's in place, so the pattern must be a writable array.
            char pattern[] = "/tmp/lesmora-storage-XXXXXX";
            folder_ = mkdtemp(pattern);
            // The prefix "sqlite:" is 7 characters, which sql() strips again with substr(7).
            where_ = "sqlite:" + folder_ + "/results.sqlite";
        } else {
            pgcluster::Cluster& cluster = pgcluster::Shared();
            ASSERT_TRUE(cluster.ok()) << "no PostgreSQL cluster: " << cluster.why();
            where_ = cluster.FreshDatabase();
            ASSERT_NE(where_, "");
            database_ = "test" + where_.substr(where_.find("///test") + 7,
                                               where_.find('?') - where_.find("///test") - 7);
        }
    }
    void TearDown() override {
        // Only the SQLite case sets folder_; PostgreSQL databases are left in the cluster.
        if (!folder_.empty()) fs::remove_all(folder_);
    }
    std::unique_ptr<ResultStore> open() {
        std::unique_ptr<ResultStore> store = ResultStore::Open(where_);
        // A non-fatal check, so a failed open still returns the store and its error shows.
        EXPECT_TRUE(store->ok()) << store->error();
        return store;
    }
    // Runs SQL beside the store, as another program would.
    void sql(const std::string& statement) {
        if (GetParam() == "sqlite") {
            sqlite3* db = nullptr;
            // A connection of its own on the same file, separate from the store's.
            ASSERT_EQ(sqlite3_open(where_.substr(7).c_str(), &db), SQLITE_OK);
            int result = sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr);
            sqlite3_close(db);
            ASSERT_EQ(result, SQLITE_OK) << statement;
        } else {
            ASSERT_TRUE(pgcluster::Shared().Sql(database_, statement)) << statement;
        }
    }

    std::string folder_, where_, database_;
};

// A CODE line with learner, lesson and rating in their fields and every other field fixed.
std::string lineOf(const std::string& learner, int lesson, int rating) {
    return "CODE|05 Mar 2026|" + learner + "|A|" + std::to_string(lesson) + "|130|" +
           std::to_string(rating) + "|1|0|1|7";
}

TEST_P(Storage, StoredLinesComeBackNewestLastWithGrowingIds) {
    auto store = open();
    std::vector<int64_t> ids;
    for (int i = 1; i <= 5; ++i) ids.push_back(store->Store(lineOf("Anna", i, 90)));
    // Ids must grow strictly with each store, and the first must be positive.
    for (size_t i = 1; i < ids.size(); ++i) EXPECT_GT(ids[i], ids[i - 1]);
    EXPECT_GT(ids[0], 0);
    // The last three stored come back oldest first.
    auto newest = store->Newest(3);
    ASSERT_TRUE(newest);
    EXPECT_EQ(*newest, (std::vector<std::string>{lineOf("Anna", 3, 90), lineOf("Anna", 4, 90),
                                                 lineOf("Anna", 5, 90)}));
}

// Quotes, semicolons, question marks, markup and what an array literal means (braces,
// commas, backslashes, NULL, blanks at the ends) reach the store as text and come back so.
TEST_P(Storage, SqlMetacharactersInALineAreStoredAsTheyCame) {
    auto store = open();
    const std::vector<std::string> learners = {"O'Brien",  "x'); DROP TABLE lines;--",
                                               "a?b??",    "<b>Bo</b> & \"Li\"",
                                               "$1 \\ %_", "{Ann,Bo}",
                                               "NULL",     " Cy ",
                                               "\\\"}"};
    for (const std::string& learner : learners)
        ASSERT_GT(store->Store(lineOf(learner, 1, 50)), 0) << learner;
    auto newest = store->Newest(10);
    ASSERT_TRUE(newest);
    ASSERT_EQ(newest->size(), learners.size());
    for (size_t i = 0; i < learners.size(); ++i)
        EXPECT_EQ((*newest)[i], lineOf(learners[i], 1, 50));
    std::vector<std::string> found;
    ASSERT_TRUE(store->Read("SELECT learner FROM lines WHERE learner = ? AND line <> '?'",
                            {std::string("a?b??")},
                            [&](const StoreRow& row) { found.push_back(row.Text(0)); }));
    EXPECT_EQ(found, std::vector<std::string>{"a?b??"});
}

// Many callers at once: every one hears back with its own id, and every line is kept.
TEST_P(Storage, ConcurrentReportsAreAllAcknowledgedAndAllKept) {
    auto store = open();
    // 16 threads times 40 stores make 640 lines; 640 distinct ids show that no two callers got the
    // same id.
    constexpr int kThreads = 16, kEach = 40;
    std::vector<std::vector<int64_t>> ids(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                ids[t].push_back(store->Store(lineOf("T" + std::to_string(t), i, 70)));
        });
    for (std::thread& thread : threads) thread.join();
    std::set<int64_t> distinct;
    for (const auto& mine : ids)
        for (int64_t id : mine) {
            EXPECT_GT(id, 0);
            distinct.insert(id);
        }
    EXPECT_EQ(distinct.size(), size_t{kThreads * kEach});
    // A limit far above the count returns every line.
    auto newest = store->Newest(100000);
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->size(), size_t{kThreads * kEach});
}

// The dashboard's queries (a part of a name in any case, names grouped regardless of
// case, sorting by name) give the same answers on both.
TEST_P(Storage, TheDashboardFiltersAndCountsTheSameWay) {
    // An empty string means decoding is ready.
    ASSERT_EQ(Dashboard::PrepareDecoding(), "");
    auto store = open();
    // Four CODE lines and two MAUS lines. Shown is 4, the CODE lines. Learners is 3, because Anna
    // and ANNA count as one, with Bob and Joanna.
    for (const std::string& line :
         {lineOf("Anna", 1, 90), lineOf("ANNA", 2, 40), lineOf("Bob", 1, 100),
          lineOf("Joanna", 3, 80), std::string("MAUS||anna|812"), std::string("MAUS||Anna|640")})
        ASSERT_GT(store->Store(line), 0) << line;
    Dashboard dashboard(*store);
    DashboardQuery all;
    all.sort = "learner";
    all.descending = false;
    auto view = dashboard.View(all);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->counts.shown, 4);
    EXPECT_EQ(view->counts.learners, 3);
    ASSERT_EQ(view->rows.size(), 4u);
    std::vector<std::string> order;
    for (const DecodedResult& row : view->rows) order.push_back(row.learner);
    // Names compare regardless of case, so Anna and ANNA come before Bob; the earlier stored Anna
    // is expected first.
    EXPECT_EQ(order, (std::vector<std::string>{"Anna", "ANNA", "Bob", "Joanna"}));
    DashboardQuery some = all;
    // "anN" matches Anna, ANNA and Joanna in any case. The two MAUS lines for anna and Anna form
    // one group of 2 tests whose best is 640, the lower of 812 and 640.
    some.learner = "anN";
    view = dashboard.View(some);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->counts.shown, 3);
    ASSERT_EQ(view->mouse.size(), 1u) << "anna and Anna are one learner";
    EXPECT_EQ(view->mouse[0].tests, 2);
    EXPECT_EQ(view->mouse[0].best, 640);
}

TEST_P(Storage, ReopeningKeepsTheLinesAndANewerSchemaIsRefused) {
    {
        auto store = open();
        ASSERT_GT(store->Store(lineOf("Anna", 1, 90)), 0);
    }
    {
        auto store = open();
        auto newest = store->Newest(10);
        ASSERT_TRUE(newest);
        EXPECT_EQ(newest->size(), 1u);
    }
    // SQLite keeps the schema version in user_version, PostgreSQL in the lesmora_schema table. 99
    // is above any version this server knows.
    if (GetParam() == "sqlite")
        sql("PRAGMA user_version=99");
    else
        sql("UPDATE lesmora_schema SET version=99");
    // Opened directly, since open() would record the expected failure as a test failure.
    std::unique_ptr<ResultStore> newer = ResultStore::Open(where_);
    EXPECT_FALSE(newer->ok());
    EXPECT_NE(newer->error().find("newer than this server"), std::string::npos) << newer->error();
}

TEST_P(Storage, AClosedStoreTakesNoMoreLines) {
    auto store = open();
    ASSERT_GT(store->Store(lineOf("Anna", 1, 90)), 0);
    store->Close();
    // 0 means not stored; stored lines always get ids above 0.
    EXPECT_EQ(store->Store(lineOf("Anna", 2, 90)), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, Storage, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

TEST(PostgresStoreSql, QuestionMarksOutsideQuotesBecomeNumberedParameters) {
    struct Case {
        const char *sql, *numbered;
    } cases[] = {
        {"SELECT 1", "SELECT 1"},
        {"a=? AND b=?", "a=$1 AND b=$2"},
        {"a='?' AND b=?", "a='?' AND b=$1"},
        {"a='it''s ?' AND b IN (?,?)", "a='it''s ?' AND b IN ($1,$2)"},
    };
    // Question marks outside single quotes are numbered from $1 in order. Those inside quotes,
    // also after a doubled '' quote, stay as they are.
    for (const Case& c : cases) EXPECT_EQ(PostgresStore::Numbered(c.sql), c.numbered) << c.sql;
}

TEST(StoreShown, APasswordInTheUriIsNotShown) {
    struct Case {
        const char *where, *shown;
    } cases[] = {
        {"results.sqlite", "results.sqlite"},
        {"postgresql://lesmora@db/lesmora", "postgresql://lesmora@db/lesmora"},
        {"postgresql://lesmora:s3cret@db:5432/lesmora", "postgresql://lesmora:***@db:5432/lesmora"},
        {"postgresql:///lesmora?host=/run&password=s3cret&sslmode=require",
         "postgresql:///lesmora?host=/run&password=***&sslmode=require"},
    };
    // Only a password is replaced by ***, whether it sits after the user name or in a password=
    // parameter. Locations without one come back unchanged.
    for (const Case& c : cases) EXPECT_EQ(ResultStore::Shown(c.where), c.shown) << c.where;
}

}  // namespace

namespace {

// Many requests reading at once share a bounded number of connections, so two or more
// processes stay within the database's connection limit.
TEST(PostgresStorePool, ConcurrentReadsShareABoundedNumberOfConnections) {
    pgcluster::Cluster& cluster = pgcluster::Shared();
    ASSERT_TRUE(cluster.ok()) << "no PostgreSQL cluster: " << cluster.why();
    std::string where = cluster.FreshDatabase();
    ASSERT_NE(where, "");
    auto store = ResultStore::Open(where);
    ASSERT_TRUE(store->ok()) << store->error();
    std::atomic<int64_t> most{0};
    std::atomic<int> failed{0};
    std::vector<std::thread> readers;
    // Each of 30 readers runs a query that sleeps 0.1 s and counts the sessions on this database.
    // The sleep makes the reads overlap.
    for (int r = 0; r < 30; ++r)
        readers.emplace_back([&] {
            bool fine = store->Read(
                "SELECT count(*) FROM pg_stat_activity, pg_sleep(0.1) WHERE datname = "
                "current_database()",
                {}, [&](const StoreRow& row) {
                    int64_t seen = row.Int(0), before = most;
                    // On failure, compare_exchange_weak reloads before, so the loop ends once most
                    // holds at least seen.
                    while (seen > before && !most.compare_exchange_weak(before, seen)) {
                    }
                });
            if (!fine) ++failed;
        });
    for (std::thread& reader : readers) reader.join();
    EXPECT_EQ(failed, 0);
    // More than one session shows that reads ran in parallel; at most 13 shows that the pool
    // bounded them.
    EXPECT_GT(most, 1);
    EXPECT_LE(most, 13) << "12 readers and the writer at most";
}

}  // namespace
