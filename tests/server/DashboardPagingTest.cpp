// The dashboard and the list over many rows: pages of a thousand rows with links between
// them, summary numbers over every matching row, the CSV whole, the list's newest lines;
// on a file of schema version 2, which the server migrates.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "server/ServerProcess.h"
#include "server/SqliteStore.h"
#include "server/StoreFixture.h"

using namespace storefixture;

namespace {

// Each test gets its own folder and database path, and TearDown deletes the whole folder.
class DashboardPaging : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/lesmora-paging-test-XXXXXX";
        folder = mkdtemp(pattern);
        db = folder + "/results.sqlite";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string folder, db;
};

// Collects the data-id of each result row in page order, so the tests can check the first and last
// ids of a page.
std::vector<int> rowIds(const std::string& page) {
    std::vector<int> ids;
    std::regex row("<tr class=\"result\" data-id=\"([0-9]+)\"");
    for (std::sregex_iterator it(page.begin(), page.end(), row), end; it != end; ++it)
        ids.push_back(std::stoi((*it)[1]));
    return ids;
}

// Returns the href of the element with the given id, or an empty string when there is none, which
// is how a missing previous or next link is detected. The href is unescaped so it can be requested
// again as is.
std::string link(const std::string& page, const std::string& id) {
    std::smatch found;
    if (!std::regex_search(page, found, std::regex("id=\"" + id + "\" href=\"([^\"]+)\"")))
        return "";
    std::string href = found[1];
    // Turns each five-character "&amp;" back into "&". The search restarts from the beginning
    // after each replacement.
    for (size_t at; (at = href.find("&amp;")) != std::string::npos;) href.replace(at, 5, "&");
    return href;
}

int schemaVersionOf(const std::string& path) {
    sqlite3* handle = nullptr;
    sqlite3_open(path.c_str(), &handle);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(handle, "PRAGMA user_version", -1, &statement, nullptr);
    int version = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(handle);
    return version;
}

TEST_F(DashboardPaging, PagesLinkToEachOtherAndTheSummaryCountsEveryRow) {
    // 2,500 results over ten days, three teachers, learners whose names differ only in
    // case; and mouse tests.
    std::vector<std::string> lines;
    int passed = 0;
    long ratingSum = 0;
    std::set<std::string> learners;
    for (int n = 1; n <= 2500; ++n) {
        // Ratings run from 40 to 159. For example, n = 1 gives 40 + 37 = 77 and n = 2 gives 40 +
        // 74 = 114, and only ratings of 100 or more count as passed.
        int rating = 40 + (n * 37) % 120;
        // Odd n is written "Learner" and even n "LEARNER". Since 40 is even, n % 40 keeps the
        // parity of n, so the lowercased set holds 40 names.
        std::string learner = (n % 2 ? "Learner " : "LEARNER ") + std::to_string(n % 40);
        // The day runs from 10 to 19 Dec, and the last field, n % 3, is the teacher that the
        // filters below match with "|1".
        lines.push_back("CODE|" + std::to_string(10 + n % 10) + " Dec 2026|" + learner + "|A|" +
                        std::to_string(1 + n % 20) + "|47|" + std::to_string(rating) + "|1|2|1|" +
                        std::to_string(n % 3));
        passed += rating >= 100;
        ratingSum += rating;
        std::string lower = learner;
        std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
        learners.insert(lower);
    }
    // Three lines for one learner in three casings. The table must fold them into one row: 420 is
    // the last line and 380 the lowest time, over 3 lines.
    for (const char* mouse : {"MAUS||anna|500", "MAUS||Anna|380", "MAUS||ANNA|420"})
        lines.push_back(mouse);
    ASSERT_TRUE(writeVersion2(db, lines));
    ServerProcess server(db);
    ASSERT_TRUE(server.running()) << server.output();
    // The file was written at schema version 2, so the server must report a migration when it
    // starts.
    EXPECT_NE(server.output().find("migrated"), std::string::npos) << server.output();

    std::string first = httpGet(server.port(), "/?lang=en").body;
    std::vector<int> ids = rowIds(first);
    ASSERT_EQ(ids.size(), 1000u);
    // The default order is newest first, so page 1 runs from id 2500 down to 1501.
    EXPECT_EQ(ids.front(), 2500);
    EXPECT_EQ(ids.back(), 1501);
    EXPECT_NE(first.find("<b id=\"shown\">2500</b>"), std::string::npos);
    EXPECT_NE(first.find("<b>" + std::to_string(passed) + "</b>"), std::string::npos);
    EXPECT_NE(first.find("<b>" + std::to_string(learners.size()) + "</b>"), std::string::npos);
    // The expected average uses integer division over all 2500 rows, not just the 1000 shown.
    EXPECT_NE(first.find("<b id=\"average\">" + std::to_string(ratingSum / 2500) + "</b>"),
              std::string::npos);
    EXPECT_EQ(link(first, "previous"), "");
    // One row per learner in the mouse table, whatever the case: the latest and the best.
    EXPECT_EQ(occurrences(first, "<tr class=\"mouse\">"), 1u);
    EXPECT_NE(first.find("<td class=\"learner\">ANNA</td><td class=\"num\">420 ms</td>"
                         "<td class=\"num\">380 ms</td><td class=\"num\">3</td>"),
              std::string::npos);

    // Follows the page's own next link instead of building the URL, so the link's query is tested
    // too.
    std::string second = httpGet(server.port(), link(first, "next")).body;
    ids = rowIds(second);
    ASSERT_EQ(ids.size(), 1000u);
    EXPECT_EQ(ids.front(), 1500);
    EXPECT_EQ(ids.back(), 501);
    EXPECT_NE(link(second, "previous"), "");
    std::string third = httpGet(server.port(), link(second, "next")).body;
    ids = rowIds(third);
    // The third page holds the remaining 2500 - 2000 = 500 rows and no next link.
    ASSERT_EQ(ids.size(), 500u);
    EXPECT_EQ(ids.back(), 1);
    EXPECT_EQ(link(third, "next"), "");
    EXPECT_NE(third.find("results 2001 to 2500 of 2500"), std::string::npos);
    EXPECT_EQ(rowIds(httpGet(server.port(), link(third, "previous")).body).front(), 1500);

    // Sorted by rating, the pages go on where the last one stopped.
    std::regex rating("<b class=\"figure\">([0-9]+)</b>");
    auto ratings = [&](const std::string& page) {
        std::vector<int> found;
        for (std::sregex_iterator it(page.begin(), page.end(), rating), end; it != end; ++it)
            found.push_back(std::stoi((*it)[1]));
        return found;
    };
    std::vector<int> all;
    // All three pages, sorted by rating ascending, are joined together. The joined list can only
    // be sorted if each page starts where the previous one ended.
    for (int page = 1; page <= 3; ++page)
        for (int r : ratings(httpGet(server.port(),
                                     "/?lang=en&sort=rating&dir=asc&page=" + std::to_string(page))
                                 .body))
            all.push_back(r);
    ASSERT_EQ(all.size(), 2500u);
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));

    // Filtered by teacher and learner: the same rows as the fixture's.
    size_t ofTeacher = std::count_if(lines.begin(), lines.end(),
                                     [](const std::string& l) { return l.ends_with("|1"); });
    // "learner%207" is "learner 7" URL-encoded, and the match ignores case. With teacher 1 that
    // means n ≡ 7 (mod 120), so n = 7, 127, …, 2407 gives 21 rows, all on one page.
    std::string teacher = httpGet(server.port(), "/?lang=en&teacher=1&learner=learner%207").body;
    size_t expected = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
        std::string lower = l;
        std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
        return l.ends_with("|1") && lower.find("learner 7") != std::string::npos;
    });
    EXPECT_EQ(rowIds(teacher).size(), expected);
    ASSERT_GT(ofTeacher, 500u) << "more rows than one piece of the CSV";

    // The CSV holds every matching row, in the page's order.
    Reply csv = httpGet(server.port(), "/results.csv?lang=en&teacher=1");
    EXPECT_EQ(csv.status, 200);
    // The CSV has one line more than the 834 matching rows.
    EXPECT_EQ(static_cast<size_t>(std::count(csv.body.begin(), csv.body.end(), '\n')),
              ofTeacher + 1);
    EXPECT_EQ(server.stop(), 0);
    // Once the server has stopped, the file itself must be at the current schema version, so the
    // migration was written to disk.
    EXPECT_EQ(schemaVersionOf(db), SqliteStore::kSchemaVersion);
}

TEST_F(DashboardPaging, TheListGivesTheNewestTenThousandLinesInTheOrderReceived) {
    std::vector<std::string> lines;
    // There are 10005 lines, and one more is reported below. Keeping the newest 10000 of the 10006
    // drops Learner 1 to 6, so the list starts at Learner 7 and Learner 10005 sits at index 9998.
    for (int n = 1; n <= 10005; ++n) lines.push_back("MAUS||Learner " + std::to_string(n) + "|300");
    ASSERT_TRUE(writeVersion2(db, lines));
    ServerProcess server(db);
    ASSERT_TRUE(server.running()) << server.output();
    EXPECT_EQ(httpGet(server.port(), reportTarget("MAUS||Newest|300")).status, 200);
    std::vector<std::string> listed = listedLines(server.port());
    ASSERT_EQ(listed.size(), 10000u);
    EXPECT_EQ(listed.front(), "MAUS||Learner 7|300");
    EXPECT_EQ(listed[9998], "MAUS||Learner 10005|300");
    EXPECT_EQ(listed.back(), "MAUS||Newest|300");
}

}  // namespace
