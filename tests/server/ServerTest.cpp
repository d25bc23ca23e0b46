/*
 * Tests the server end to end: each test starts the real binary through ServerProcess on a
 * database in a fresh temporary folder and talks to it over HTTP. They cover storing and listing
 * report lines across restarts, percent decoding, refused lines, schema migration and the refusal
 * of newer or foreign files, the dashboard key, languages, escaping, the 1000-row page limit, and
 * durability under repeated SIGKILL while reports keep arriving. Helpers open the SQLite file
 * directly to write an old schema, read its version and lines, and run the integrity check, so
 * those checks do not rest on the server's own answers.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "server/ServerProcess.h"
#include "server/SqliteStore.h"

namespace {

// Each test gets its own folder from mkdtemp, with db a file path inside it; TearDown removes the
// folder with the database and anything written beside it.
class Server : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/lesmora-server-test-XXXXXX";
        folder = mkdtemp(pattern);
        db = folder + "/results.sqlite";
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::string folder, db;
};

// An eleven-field CODE line; the refusal cases below drop or add a field or spoil one of these
// fields.
const std::string kResult = "CODE|05 Mar 2026|Anna|A|3|47|127|1|2|1|42";

TEST_F(Server, StoresAndListsLinesInTheOrderReceived) {
    ServerProcess server(db);
    ASSERT_TRUE(server.running()) << server.output();
    // Two kinds of line, and a name with non-ASCII letters and a blank, to check that all survive
    // the round trip in the order sent.
    const std::vector<std::string> lines = {kResult, "MAUS||Anna|312",
                                            "CODE|06 Mar 2026|Ben|B|1|60|100|0|0|2|0",
                                            "CODE|06 Mar 2026|Jürgen Groß|C|21|30|200|0|11|3|7"};
    for (const std::string& line : lines) {
        Reply reply = httpGet(server.port(), reportTarget(line));
        EXPECT_EQ(reply.status, 200) << line << ": " << reply.body;
    }
    // The list must be served as plain text.
    Reply list = httpGet(server.port(), "/code/CodeDaten.txt");
    EXPECT_NE(list.headers.find("Content-Type: text/plain"), std::string::npos) << list.headers;
    EXPECT_EQ(listedLines(server.port()), lines);
    // A line per request in the log.
    EXPECT_TRUE(server.waitForOutput("127.0.0.1 GET /code/code.php?code=MAUS||Anna|312 200"))
        << server.output();
    EXPECT_TRUE(server.waitForOutput("127.0.0.1 GET /code/CodeDaten.txt 200")) << server.output();

    // The lines outlive the server.
    EXPECT_EQ(server.stop(), 0);
    // A second server on the same file must list the same lines in the same order.
    ServerProcess again(db);
    ASSERT_TRUE(again.running());
    EXPECT_EQ(listedLines(again.port()), lines);
}

TEST_F(Server, BlanksSentAsPercent20ArriveAsBlanks) {
    ServerProcess server(db);
    ASSERT_TRUE(server.running()) << server.output();
    struct Case {
        const char* what;
        std::string target;
        std::string stored;
    };
    // reportTarget encodes only blanks, so '+', '&' and a lone '%' reach the server raw. The
    // stored lines expected here show that '+' is not turned into a blank, '&' does not split the
    // query, and a '%' without hex digits stays, while real escapes such as %C3%AB are decoded.
    const Case cases[] = {
        {"blanks of the date and the name",
         reportTarget("CODE|05 Mar 2026|Anna Lena|A|1|2|3|4|5|1|0"),
         "CODE|05 Mar 2026|Anna Lena|A|1|2|3|4|5|1|0"},
        {"a plus stays a plus", reportTarget("MAUS||Anna+Ben|300"), "MAUS||Anna+Ben|300"},
        {"an ampersand in a name does not end the line", reportTarget("MAUS||Tom&Jerry|300"),
         "MAUS||Tom&Jerry|300"},
        {"other percent escapes are decoded", "/code/code.php?code=MAUS||Zo%C3%AB|300",
         "MAUS||Zoë|300"},
        {"a lone percent sign stays", reportTarget("MAUS||100%|300"), "MAUS||100%|300"},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        EXPECT_EQ(httpGet(server.port(), c.target).status, 200) << c.what;
        expected.push_back(c.stored);
    }
    // The comparison checks order as well as content.
    EXPECT_EQ(listedLines(server.port()), expected);
}

TEST_F(Server, RefusedLinesGet400AndAreNotStored) {
    ServerProcess server(db);
    ASSERT_TRUE(server.running()) << server.output();
    // kResult and longest are the only lines the list may hold at the end; every case below must
    // leave the store unchanged.
    ASSERT_EQ(httpGet(server.port(), reportTarget(kResult)).status, 200);
    // "MAUS||" (6 bytes) plus 502 'a' plus "|300" (4 bytes) makes 512, the longest line taken; the
    // "513 bytes" case uses 503.
    std::string longest = "MAUS||" + std::string(512 - 10, 'a') + "|300";
    ASSERT_EQ(longest.size(), 512u);
    ASSERT_EQ(httpGet(server.port(), reportTarget(longest)).status, 200) << "512 bytes are taken";

    struct Case {
        const char* what;
        std::string target;
    };
    // Each case breaks one rule: field count, digits only in number fields, the date form, control
    // characters even when percent-encoded, length, the parameter's name, the line's kind, or
    // UTF-8. "another parameter" strips the 20-character "/code/code.php?code=" prefix to send the
    // same line under another name.
    const Case cases[] = {
        {"ten fields", reportTarget("CODE|05 Mar 2026|Anna|A|3|47|127|1|2|1")},
        {"twelve fields", reportTarget(kResult + "|9")},
        {"letters in the lesson", reportTarget("CODE|05 Mar 2026|Anna|A|x3|47|127|1|2|1|42")},
        {"letters in the teacher number",
         reportTarget("CODE|05 Mar 2026|Anna|A|3|47|127|1|2|1|4a")},
        {"an empty number", reportTarget("CODE|05 Mar 2026|Anna|A|3||127|1|2|1|42")},
        {"a date of another form", reportTarget("CODE|2026-03-05|Anna|A|3|47|127|1|2|1|42")},
        {"a month that is not English", reportTarget("CODE|05 Mär 2026|Anna|A|3|47|127|1|2|1|42")},
        {"CR LF percent-encoded", reportTarget(kResult) + "%0D%0AMAUS||Eve|1"},
        {"LF percent-encoded", "/code/code.php?code=MAUS||Eve%0A|300"},
        {"a tab", "/code/code.php?code=MAUS||Eve%09|300"},
        {"a NUL byte", "/code/code.php?code=MAUS||Eve%00|300"},
        {"513 bytes", reportTarget("MAUS||" + std::string(512 - 9, 'a') + "|300")},
        {"a very long line", reportTarget("MAUS||" + std::string(4000, 'a') + "|300")},
        {"an empty line", "/code/code.php?code="},
        {"no code parameter", "/code/code.php"},
        {"another parameter", "/code/code.php?line=" + reportTarget(kResult).substr(20)},
        {"a line of another kind", reportTarget("HELLO|world")},
        {"a MAUS line with a second field", reportTarget("MAUS|x|Anna|300")},
        {"a MAUS line with letters for the time", reportTarget("MAUS||Anna|fast")},
        {"bytes that are not UTF-8", "/code/code.php?code=MAUS||%FF%FE|300"},
    };
    // Every refusal must give 400 with a body starting "refused: ".
    for (const Case& c : cases) {
        Reply reply = httpGet(server.port(), c.target);
        EXPECT_EQ(reply.status, 400) << c.what << ": " << reply.body;
        EXPECT_TRUE(reply.body.starts_with("refused: ")) << c.what << ": " << reply.body;
    }
    // CR LF sent plainly ends the request line early: whatever the reply, nothing is stored.
    Reply plain = httpRaw(server.port(), "GET " + reportTarget(kResult) +
                                             "\r\nMAUS||Eve|1 HTTP/1.0\r\nHost: x\r\n\r\n");
    EXPECT_NE(plain.status, 200) << plain.body;
    EXPECT_EQ(listedLines(server.port()), (std::vector<std::string>{kResult, longest}));
    // The log records the target as received, still percent-encoded, followed by its status.
    EXPECT_TRUE(server.waitForOutput("GET /code/code.php?code=MAUS||Eve%0A|300 400"))
        << server.output();
}

// An SQLite file as the first version of the server wrote it: the lines alone.
void writeVersion1(const std::string& path, const std::vector<std::string>& lines) {
    // Writes the version-1 table with user_version 1. The lines are pasted into the SQL as quoted
    // literals, so a line passed here must hold no single quote.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    std::string sql =
        "CREATE TABLE lines (id INTEGER PRIMARY KEY AUTOINCREMENT, line TEXT NOT NULL);"
        "PRAGMA user_version=1;";
    for (const std::string& line : lines) sql += "INSERT INTO lines(line) VALUES('" + line + "');";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
}

int schemaVersion(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr);
    int version = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return version;
}

TEST_F(Server, MigratesAnOlderFileAndRefusesANewerOne) {
    writeVersion1(db, {kResult, "MAUS||Anna|312"});
    {
        ServerProcess server(db);
        ASSERT_TRUE(server.running()) << server.output();
        // Opening the version-1 file is expected to write "migrated" to the log.
        EXPECT_NE(server.output().find("migrated"), std::string::npos) << server.output();
        EXPECT_EQ(httpGet(server.port(), reportTarget("MAUS||Ben|400")).status, 200);
        EXPECT_EQ(listedLines(server.port()),
                  (std::vector<std::string>{kResult, "MAUS||Anna|312", "MAUS||Ben|400"}));
        Reply page = httpGet(server.port(), "/");
        // Lines from the version-1 table must also appear decoded as names on the dashboard.
        EXPECT_NE(page.body.find(">Anna<"), std::string::npos) << "old lines are decoded too";
    }
    // Once the server's scope has ended, the file must carry the current schema version.
    EXPECT_EQ(schemaVersion(db), SqliteStore::kSchemaVersion);

    std::string newer = folder + "/newer.sqlite";
    sqlite3* handle = nullptr;
    sqlite3_open(newer.c_str(), &handle);
    // user_version 9 is above the current version, so the server must refuse the file and leave
    // its version as it was, which the check below reads back.
    sqlite3_exec(handle, "CREATE TABLE future(x); PRAGMA user_version=9;", nullptr, nullptr,
                 nullptr);
    sqlite3_close(handle);
    ServerProcess refused(newer);
    EXPECT_FALSE(refused.running());
    EXPECT_NE(refused.output().find("newer than this server"), std::string::npos)
        << refused.output();
    EXPECT_EQ(schemaVersion(newer), 9);

    // A plain text file: the server must not start, and its log must carry an error line with the
    // program's prefix.
    std::string notADatabase = folder + "/notes.txt";
    {
        std::FILE* file = std::fopen(notADatabase.c_str(), "w");
        std::fputs("these are notes, not a database, and they stay as they are\n", file);
        std::fclose(file);
    }
    ServerProcess refusedToo(notADatabase);
    EXPECT_FALSE(refusedToo.running());
    EXPECT_NE(refusedToo.output().find("lesmora-server: "), std::string::npos);
}

TEST_F(Server, TheDashboardKeyGuardsTheDashboardAndTheListButNotReports) {
    ServerProcess server(db, {"--dashboard-key", "Fis-Dur 7"});
    ASSERT_TRUE(server.running()) << server.output();
    EXPECT_EQ(httpGet(server.port(), reportTarget(kResult)).status, 200);
    // Reports pass without the key, but the list asks for it.
    EXPECT_EQ(httpGet(server.port(), "/code/CodeDaten.txt").status, 401);
    EXPECT_EQ(listedLines(server.port(), "Fis-Dur 7"), std::vector<std::string>{kResult});

    Reply asked = httpGet(server.port(), "/");
    EXPECT_EQ(asked.status, 401);
    // The 401 page must carry a password field and no result data; the CSV must not leak the name
    // either.
    EXPECT_NE(asked.body.find("type=\"password\""), std::string::npos);
    EXPECT_EQ(asked.body.find("Anna"), std::string::npos);
    EXPECT_EQ(httpGet(server.port(), "/results.csv").body.find("Anna"), std::string::npos);

    // The form body is only key=..., so the key's blank must be sent as %20, as the right log-in
    // below does.
    auto login = [&](const std::string& key) {
        std::string body = "key=" + key;
        return httpRaw(server.port(),
                       "POST /login HTTP/1.0\r\nHost: x\r\n"
                       "Content-Type: application/x-www-form-urlencoded\r\n"
                       "Content-Length: " +
                           std::to_string(body.size()) + "\r\n\r\n" + body);
    };
    // The key cut short at its blank: 401 and no cookie.
    Reply wrong = login("Fis-Dur");
    EXPECT_EQ(wrong.status, 401);
    EXPECT_EQ(wrong.headers.find("Set-Cookie"), std::string::npos);
    Reply right = login("Fis-Dur%207");
    EXPECT_EQ(right.status, 303);
    size_t cookieAt = right.headers.find("Set-Cookie: ");
    ASSERT_NE(cookieAt, std::string::npos) << right.headers;
    // Offset 12 skips "Set-Cookie: "; the value ends at the first ';'.
    std::string cookie = right.headers.substr(cookieAt + 12);
    cookie = cookie.substr(0, cookie.find(';'));
    Reply shown = httpGet(server.port(), "/", "Cookie: " + cookie + "\r\n");
    EXPECT_EQ(shown.status, 200);
    EXPECT_NE(shown.body.find(">Anna<"), std::string::npos);
    // A token the server never issued gets 401.
    EXPECT_EQ(httpGet(server.port(), "/", "Cookie: lesmora_session=00\r\n").status, 401);
}

TEST_F(Server, TheDashboardNamesBookAndLessonInItsOwnLanguage) {
    ServerProcess server(db);
    ASSERT_TRUE(server.running()) << server.output();
    ASSERT_EQ(httpGet(server.port(), reportTarget(kResult)).status, 200);  // book A, lesson 3
    struct View {
        const char* target;
        const char* book;
        const char* lesson;
        const char* otherBook;
    };
    // Each view must show its own book and lesson names and not the other language's book; the
    // German prefix stops before the non-ASCII letter, so the search works on plain bytes.
    const View views[] = {
        {"/?lang=en", "Treble clef", "G and its neighbours: G to D", "Violinschl"},
        {"/?lang=de", "Violinschl\xC3\xBCssel", "Das G und seine Nachbarn: G bis D", "Treble clef"},
    };
    for (const View& v : views) {
        std::string page = httpGet(server.port(), v.target).body;
        EXPECT_NE(page.find(v.book), std::string::npos) << v.target;
        EXPECT_NE(page.find(v.lesson), std::string::npos) << v.target;
        EXPECT_EQ(page.find(v.otherBook), std::string::npos) << v.target;
    }
}

TEST_F(Server, TheDashboardEscapesEveryValueAndTheCsvGuardsFormulas) {
    ServerProcess server(db);
    ASSERT_TRUE(server.running()) << server.output();
    // Markup in the name and book fields, and in a MAUS name below, must come out escaped on the
    // page.
    const std::string hostile = "CODE|05 Mar 2026|<script>x</script>|<i>|1|2|3|4|5|1|0";
    ASSERT_EQ(httpGet(server.port(), reportTarget(hostile)).status, 200);
    ASSERT_EQ(
        httpGet(server.port(), reportTarget("CODE|05 Mar 2026|=SUM(A1)|A|1|2|3|4|5|1|0")).status,
        200);
    ASSERT_EQ(httpGet(server.port(), reportTarget("MAUS||<img src=x>|300")).status, 200);
    Reply page = httpGet(server.port(), "/?lang=en");
    EXPECT_EQ(page.status, 200);
    // No raw tag may appear, the escaped forms must, and the page must send a
    // Content-Security-Policy that allows nothing by default.
    EXPECT_EQ(page.body.find("<script>"), std::string::npos);
    EXPECT_EQ(page.body.find("<i>"), std::string::npos);
    EXPECT_EQ(page.body.find("<img src=x>"), std::string::npos);
    EXPECT_NE(page.body.find("&lt;script&gt;x&lt;/script&gt;"), std::string::npos);
    EXPECT_NE(page.body.find("&lt;img src=x&gt;"), std::string::npos);
    EXPECT_NE(page.headers.find("Content-Security-Policy: default-src 'none'"), std::string::npos);

    Reply csv = httpGet(server.port(), "/results.csv?lang=en");
    EXPECT_NE(csv.headers.find("text/csv"), std::string::npos);
    // A cell starting with '=' must come out quoted with a leading apostrophe, so spreadsheets
    // show it as text instead of running a formula; markup stays as it is in the CSV, since no
    // browser renders it.
    EXPECT_NE(csv.body.find("\"'=SUM(A1)\""), std::string::npos) << csv.body;
    EXPECT_NE(csv.body.find("\"<script>x</script>\""), std::string::npos) << "CSV keeps the text";
}

TEST_F(Server, ALongListShowsAThousandRowsAndTheCsvHoldsAll) {
    // Many reports from one address at once: without the rate limit.
    ServerProcess server(db, {"--report-rate", "0"});
    ASSERT_TRUE(server.running()) << server.output();
    std::vector<std::thread> senders;
    std::atomic<int> stored{0};
    // Eight threads share the numbers 0 to 1002 by stride: thread t sends t, t+8, t+16 and so on,
    // so each number goes out once; threads 0 to 2 send 126 lines and the other five send 125,
    // which adds up to 1003.
    for (int t = 0; t < 8; ++t)
        senders.emplace_back([&, t] {
            for (int n = t; n < 1003; n += 8)
                if (httpGet(server.port(), reportTarget("CODE|05 Mar 2026|Learner " +
                                                        std::to_string(n) + "|A|1|60|100|0|0|1|0"))
                        .status == 200)
                    ++stored;
        });
    for (std::thread& t : senders) t.join();
    ASSERT_EQ(stored, 1003);
    std::string page = httpGet(server.port(), "/?lang=en").body;
    size_t rows = 0;
    // Counts the row openings; at moves one past each match so the search goes on.
    for (size_t at = 0; (at = page.find("<tr class=\"result\"", at)) != std::string::npos; ++at)
        ++rows;
    // The page stops at 1000 rows and says how many there are, while the CSV holds all 1003 rows
    // plus a header: 1004 newlines.
    EXPECT_EQ(rows, 1000u);
    EXPECT_NE(page.find("the first 1000 of 1003 results"), std::string::npos);
    std::string csv = httpGet(server.port(), "/results.csv?lang=en").body;
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1004);
}

// Reporters that keep sending until told to stop; every line a 200 came back for is
// remembered as acknowledged.
class Reporters {
  public:
    // Each thread sends MAUS lines named after its client number, with a number from the shared
    // atomic next_, so no line is ever sent twice. port_ is read for every request, so storing a
    // restarted server's port sends the reporters there.
    Reporters(int clients, std::atomic<int>& port) : port_(port) {
        for (int c = 0; c < clients; ++c)
            threads_.emplace_back([this, c] {
                for (int n = 0; !stop_; ++n) {
                    std::string line =
                        "MAUS||client" + std::to_string(c) + "|" + std::to_string(next_++);
                    // Only a 200 counts as acknowledged; a request that fails while the server is
                    // down is dropped and never retried.
                    if (httpGet(port_, reportTarget(line)).status == 200) {
                        std::lock_guard lock(mutex_);
                        acknowledged_.insert(line);
                    }
                }
            });
    }
    ~Reporters() { finish(); }
    // The threads check stop_ before each request, so finish waits at most for the request in
    // flight, which httpRaw's ten-second timeout bounds.
    void finish() {
        stop_ = true;
        for (std::thread& t : threads_)
            if (t.joinable()) t.join();
    }
    // Returns a copy taken under the lock, so the caller can iterate while the threads keep adding
    // lines.
    std::set<std::string> acknowledged() {
        std::lock_guard lock(mutex_);
        return acknowledged_;
    }
    size_t count() {
        std::lock_guard lock(mutex_);
        return acknowledged_.size();
    }

  private:
    std::atomic<int>& port_;
    std::atomic<bool> stop_{false};
    std::atomic<int> next_{0};
    std::mutex mutex_;
    std::set<std::string> acknowledged_;
    std::vector<std::thread> threads_;
};

std::string integrityCheck(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    std::string result;
    while (sqlite3_step(statement) == SQLITE_ROW)
        result += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

// Reads every stored line in id order straight from the file, opened read-only.
std::vector<std::string> storedLines(const std::string& path) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT line FROM lines ORDER BY id", -1, &statement, nullptr);
    std::vector<std::string> lines;
    while (sqlite3_step(statement) == SQLITE_ROW)
        lines.push_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return lines;
}

TEST_F(Server, AKilledServerLosesNoAcknowledgedLine) {
    // A fixed seed makes the kill delays the same from run to run.
    std::mt19937 dice(20261211);
    std::atomic<int> port{0};
    // The reporters send as fast as they can from one address: without the rate limit.
    const std::vector<std::string> unlimited = {"--report-rate", "0"};
    auto server = std::make_unique<ServerProcess>(db, unlimited);
    ASSERT_TRUE(server->running()) << server->output();
    port = server->port();
    Reporters reporters(8, port);
    size_t acknowledgedBefore = 0;
    for (int kill = 0; kill < 20; ++kill) {
        // Under load: the reporters have got answers from this server before it dies.
        for (int wait = 0; reporters.count() <= acknowledgedBefore && wait < 2000; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_GT(reporters.count(), acknowledgedBefore)
            << "no report was answered before kill " << kill;
        // A random extra 0 to 200 ms, so the kill lands at different points of the write path.
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution(0, 200)(dice)));
        server->kill9();
        // The snapshot is taken after kill9 has reaped the process and before the restart, so
        // every line in it had its 200 from the server that died.
        std::set<std::string> acknowledged = reporters.acknowledged();
        // The file must pass the integrity check right after the crash, before a new server opens
        // it.
        ASSERT_EQ(integrityCheck(db), "ok") << "after kill " << kill;
        server = std::make_unique<ServerProcess>(db, unlimited);
        ASSERT_TRUE(server->running()) << "restart " << kill << ": " << server->output();
        // Storing the new port sends the reporters to the restarted server.
        port = server->port();
        // From the file: the list gives only the newest 10,000 lines.
        std::vector<std::string> listed = storedLines(db);
        std::set<std::string> present(listed.begin(), listed.end());
        // A line stored twice would make the set smaller than the list.
        EXPECT_EQ(present.size(), listed.size()) << "no line is stored twice";
        for (const std::string& line : acknowledged)
            ASSERT_TRUE(present.count(line)) << line << " was acknowledged before kill " << kill;
        // The next round waits for acknowledgements beyond this count.
        acknowledgedBefore = acknowledged.size();
    }
    reporters.finish();
    // A final SIGTERM must give exit status 0 and leave a sound file.
    EXPECT_EQ(server->stop(), 0);
    EXPECT_EQ(integrityCheck(db), "ok");
    std::cout << "kill test: " << acknowledgedBefore << " lines acknowledged over 20 kills"
              << std::endl;
}

}  // namespace
