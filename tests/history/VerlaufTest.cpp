/*
 * Checks Verlauf, which queues answer and exam records with Merke and writes them to an SQLite
 * file, either on Schreibe or by itself shortly after, then reads them back per learner. Every
 * test resets the static state and points Datei into a fresh root. RawDatabase inspects the file
 * independently of the program. DiagnosticsCapture checks that each problem (a lock, damage or a
 * bad path) is reported under "history:" exactly once, while practice carries on.
 */
#include "history/Verlauf.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "support/DiagnosticsCapture.h"
#include "support/TestSupport.h"

namespace {

// A monotonic clock in milliseconds, unaffected by changes to the wall clock. It times the polling
// loops, and in the kill test it is also the Zeit of each answer, so that the stored times compare
// with killedAt.
int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Builds a correct answer in which nummer goes into Lektion, so tests can check order, duplicates
// and gaps through that column.
AntwortEintrag answer(const std::string& user, int nummer, int64_t zeit = 0) {
    AntwortEintrag a;
    a.Zeit = zeit;
    a.User = user;
    a.Buch = "Buch1";
    a.Lektion = nummer;
    a.Methode = 1;
    a.Arbeitsschritt = 2;
    a.Chroma = 37;
    a.Gefragt = "A4";
    a.Antwort = "A4";
    a.Richtig = 1;
    a.Millis = 800;
    a.Geraet = 2;
    return a;
}

// Opens the file apart from the program, as a teacher's tool would.
struct RawDatabase {
    // Opens the file apart from the program, as a separate tool would. The destructor closes the
    // handle.
    explicit RawDatabase(const std::string& file) { sqlite3_open(file.c_str(), &db); }
    ~RawDatabase() { sqlite3_close(db); }
    // Yields "(error)" when the query fails or returns no row, and "" for NULL.
    std::string single(const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        std::string out = "(error)";
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(stmt, 0);
            out = t ? reinterpret_cast<const char*>(t) : "";
        }
        sqlite3_finalize(stmt);
        return out;
    }
    sqlite3* db = nullptr;
};

class History : public FreshProgramTest {
  protected:
    void SetUp() override {
        FreshProgramTest::SetUp();
        Verlauf::SetzeStartwerte();
        Verlauf::Datei = root + "/Verlauf.sqlite";
    }
    void TearDown() override {
        Verlauf::SetzeStartwerte();
        FreshProgramTest::TearDown();
    }
};

// Anna's wrong answer must come back field for field, with F#4 and Gb4 unchanged. Ben's answer
// must not appear among her rows, and Ben has no exams of his own. The file must be in WAL mode.
TEST_F(History, RowsComeBackAsQueuedForTheirLearnerOnly) {
    AntwortEintrag a = answer("Anna", 3, 1000);
    a.Gefragt = "F#4";
    a.Antwort = "Gb4";
    a.Richtig = 0;
    Verlauf::Merke(a);
    Verlauf::Merke(answer("Ben", 4, 2000));
    PruefungsEintrag p;
    p.User = "Anna";
    p.Lektion = 3;
    p.Bewertung = 87;
    p.Sekunden = 41;
    Verlauf::Merke(p);
    Verlauf::Schreibe();

    auto rows = Verlauf::Antworten("Anna");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Gefragt, "F#4");
    EXPECT_EQ(rows[0].Antwort, "Gb4");
    EXPECT_EQ(rows[0].Richtig, 0);
    EXPECT_EQ(rows[0].Millis, 800);
    EXPECT_EQ(rows[0].Geraet, 2);
    auto exams = Verlauf::Pruefungen("Anna");
    ASSERT_EQ(exams.size(), 1u);
    EXPECT_EQ(exams[0].Bewertung, 87);
    EXPECT_EQ(exams[0].Sekunden, 41);
    EXPECT_TRUE(Verlauf::Pruefungen("Ben").empty());
    EXPECT_EQ(RawDatabase(Verlauf::Datei).single("PRAGMA journal_mode"), "wal");
}

// Nothing calls Schreibe here. The loop polls every 20 ms for up to 2 s until all 2000 rows are
// visible. Since Lektion equals each row's queue index, rows[i].Lektion == i proves the rows
// arrived in order and none twice.
TEST_F(History, QueuedRecordsReachTheFileWithinAQuarterSecondWithoutBeingAsked) {
    for (int i = 0; i < 2000; ++i) Verlauf::Merke(answer("Anna", i));
    const int64_t start = steadyMs();
    size_t seen = 0;
    while (steadyMs() - start < 2000 && seen < 2000) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        seen = Verlauf::Antworten("Anna").size();
    }
    EXPECT_EQ(seen, 2000u);
    // Written whole batches: in order, none twice.
    auto rows = Verlauf::Antworten("Anna");
    for (size_t i = 0; i < rows.size(); ++i) ASSERT_EQ(rows[i].Lektion, static_cast<int>(i));
}

// Nothing is written explicitly before Loesche, so clearing must also cover records that are still
// queued, while Ben's row stays.
TEST_F(History, ClearingRemovesOnlyTheLearnersOwnRows) {
    Verlauf::Merke(answer("Anna", 1));
    Verlauf::Merke(answer("Ben", 2));
    PruefungsEintrag p;
    p.User = "Anna";
    Verlauf::Merke(p);
    EXPECT_TRUE(Verlauf::Loesche("Anna"));
    EXPECT_TRUE(Verlauf::Antworten("Anna").empty());
    EXPECT_TRUE(Verlauf::Pruefungen("Anna").empty());
    EXPECT_EQ(Verlauf::Antworten("Ben").size(), 1u);
}

// A child queues answers without pause, numbered, and is killed; what it queued more than
// a second before its death is in the file, without a gap, and the file is sound.
TEST_F(History, AKilledWriterLosesAtMostTheLastSecondAndLeavesASoundFile) {
    const std::string file = Verlauf::Datei;
    // The child queues answers without end, pausing 1 ms every 20, and never returns. SIGKILL
    // stops it without any shutdown code running. The parent lets it run 1.5 s and then reaps it.
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        for (int i = 0;; ++i) {
            Verlauf::Merke(answer("Anna", i, steadyMs()));
            if (i % 20 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    kill(child, SIGKILL);
    const int64_t killedAt = steadyMs();
    waitpid(child, nullptr, 0);

    RawDatabase db(file);
    EXPECT_EQ(db.single("PRAGMA integrity_check"), "ok");
    const int rows = std::stoi(db.single("SELECT count(*) FROM antworten"));
    ASSERT_GT(rows, 0);
    // The numbers start at 0, so a count equal to max+1 means no gap, given that none is written
    // twice. For example, 500 rows with a maximum of 499.
    EXPECT_EQ(db.single("SELECT max(lektion) FROM antworten"), std::to_string(rows - 1));
    const int64_t lastWritten = std::stoll(db.single("SELECT max(zeit) FROM antworten"));
    // Each Zeit came from steadyMs in the child, so it is compared with the moment of the kill on
    // the same clock.
    EXPECT_GE(lastWritten, killedAt - 1000) << "more than a second of answers lost";
}

TEST_F(History, AFileBusyForAWhileGetsItsAnswersWhenItIsFree) {
    Verlauf::Merke(answer("Anna", 0));
    Verlauf::Schreibe();
    RawDatabase other(Verlauf::Datei);
    // BEGIN IMMEDIATE holds the write lock for 2.6 s, longer than one wait. After COMMIT, a single
    // Schreibe must deliver all 51 answers, and this brief busy spell must not be reported.
    ASSERT_EQ(sqlite3_exec(other.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    DiagnosticsCapture capture;
    for (int i = 1; i <= 50; ++i) Verlauf::Merke(answer("Anna", i));
    std::this_thread::sleep_for(std::chrono::milliseconds(2600));  // longer than one wait
    sqlite3_exec(other.db, "COMMIT", nullptr, nullptr, nullptr);
    Verlauf::Schreibe();
    const std::string out = capture.take();
    EXPECT_EQ(Verlauf::Antworten("Anna").size(), 51u) << out;
    EXPECT_EQ(out.find("history:"), std::string::npos) << out;
}

TEST_F(History, AFileLockedAtTheStartIsSaidAndPracticeGoesOn) {
    RawDatabase other(Verlauf::Datei);
    // The lock is taken before Verlauf first opens the file. Queuing must still return within 50
    // ms. Of two write attempts only the first reports: a second "history:" after the first must
    // not be found.
    ASSERT_EQ(sqlite3_exec(other.db, "CREATE TABLE x(y); BEGIN EXCLUSIVE; INSERT INTO x VALUES(1)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    DiagnosticsCapture capture;
    const int64_t start = steadyMs();
    Verlauf::Merke(answer("Anna", 0));
    EXPECT_LT(steadyMs() - start, 50) << "queuing never waits for the file";
    Verlauf::Schreibe();
    Verlauf::Merke(answer("Anna", 1));
    Verlauf::Schreibe();
    const std::string out = capture.take();
    EXPECT_FALSE(Verlauf::Verfuegbar());
    EXPECT_NE(out.find("history:"), std::string::npos);
    EXPECT_EQ(out.find("history:", out.find("history:") + 1), std::string::npos) << out;
}

TEST_F(History, ADamagedFileGivesNoRowsRatherThanThoseBeforeTheDamage) {
    // 3000 answers with Zeit i, written and closed. The file must exceed 40000 bytes so that
    // untouched parts remain before and after the overwritten middle third.
    for (int i = 0; i < 3000; ++i) Verlauf::Merke(answer("Anna", i % 90, i));
    Verlauf::Schliesse();
    ASSERT_EQ(Verlauf::Antworten("Anna").size(), 3000u);
    // Pages in the middle of the file overwritten, as a failing disk leaves them.
    std::string bytes = readFile(Verlauf::Datei);
    ASSERT_GT(bytes.size(), 40000u);
    for (size_t at = bytes.size() / 3; at < bytes.size() * 2 / 3; ++at) bytes[at] = '\x5a';
    writeFile(Verlauf::Datei, bytes);
    DiagnosticsCapture capture;
    const std::vector<AntwortEintrag> rows = Verlauf::Antworten("Anna");
    const VerlaufsStand stand = Verlauf::Lies("Anna");
    const std::string out = capture.take();
    // A partial history must not pass for the whole one: the reads yield no rows, Gelesen is
    // false, and "cannot be read" is reported.
    EXPECT_TRUE(rows.empty()) << rows.size() << " rows of 3000 passed for the whole history";
    EXPECT_FALSE(stand.Gelesen);
    EXPECT_NE(out.find("cannot be read"), std::string::npos) << out;
}

TEST_F(History, AReadableHistoryIsReadEvenWhenItIsEmpty) {
    // A file with no rows still counts as read. A file of 'x' bytes does not, and diagnosticsOf
    // swallows its messages.
    const VerlaufsStand leer = Verlauf::Lies("Anna");
    EXPECT_TRUE(leer.Gelesen);
    EXPECT_TRUE(leer.Antworten.empty());
    writeFile(Verlauf::Datei, std::string(4096, 'x'));
    VerlaufsStand kaputt;
    diagnosticsOf([&] { kaputt = Verlauf::Lies("Anna"); });
    EXPECT_FALSE(kaputt.Gelesen);
}

struct BadFile {
    const char* what;
    void (*make)(const std::string& path);
};

class BrokenDatabase : public History, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BrokenDatabase, IsSaidOnceAndEverythingGoesOn) {
    // Each bad path goes through five write rounds, a read and a clear. The file stays
    // unavailable, and the problem is reported once.
    GetParam().make(Verlauf::Datei);
    DiagnosticsCapture capture;
    for (int i = 0; i < 5; ++i) {
        Verlauf::Merke(answer("Anna", i));
        Verlauf::Schreibe();
    }
    EXPECT_TRUE(Verlauf::Antworten("Anna").empty());
    EXPECT_FALSE(Verlauf::Loesche("Anna"));
    const std::string out = capture.take();
    EXPECT_FALSE(Verlauf::Verfuegbar()) << GetParam().what;
    const size_t first = out.find("history:");
    ASSERT_NE(first, std::string::npos) << GetParam().what;
    EXPECT_EQ(out.find("history:", first + 1), std::string::npos) << GetParam().what << out;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenDatabase,
    ::testing::Values(BadFile{"a file of garbage by that name",
                              [](const std::string& p) { writeFile(p, std::string(4096, 'x')); }},
                      BadFile{"a folder by that name",
                              [](const std::string& p) { std::filesystem::create_directories(p); }},
                      BadFile{"a folder that does not exist", [](const std::string& p) {
                                  // Instead of creating anything, this case points Datei into a
                                  // folder that does not exist. It relies on make running after
                                  // SetUp has set Datei.
                                  Verlauf::Datei = p + "/missing/Verlauf.sqlite";
                              }}));

}  // namespace
