// The history file's layout: older files are brought up to date without losing a row;
// files that cannot be brought up to date are left exactly as they are.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "history/Verlauf.h"
#include "support/DiagnosticsCapture.h"
#include "support/TestSupport.h"

namespace {

// The first layout, without a version, as the first program wrote it, with three answers
// and an examination of Anna and one answer of Ben.
const char* const kLayout0 =
    "PRAGMA journal_mode=WAL;"
    "CREATE TABLE antworten(zeit INTEGER, user TEXT, buch TEXT, lektion INTEGER,"
    " tonart INTEGER, system INTEGER, methode INTEGER, arbeitsschritt INTEGER, chroma INTEGER,"
    " gefragt TEXT, antwort TEXT, richtig INTEGER, millis INTEGER, geraet INTEGER);"
    "CREATE INDEX antworten_user ON antworten(user, zeit);"
    "CREATE TABLE pruefungen(zeit INTEGER, user TEXT, buch TEXT, lektion INTEGER,"
    " tonart INTEGER, system INTEGER, methode INTEGER, sekunden INTEGER, gespielt INTEGER,"
    " fehler INTEGER, bewertung INTEGER);"
    "INSERT INTO antworten VALUES(1000,'Anna','DE 1',3,0,1,1,2,31,'F4','F4',1,900,1);"
    "INSERT INTO antworten VALUES(2000,'Anna','DE 1',3,0,1,1,2,31,'F4','G4',0,2100,1);"
    "INSERT INTO antworten VALUES(3000,'Anna','DE 1',3,2,1,1,2,32,'F#4','F#4',1,700,2);"
    "INSERT INTO antworten VALUES(4000,'Ben','DE 1',1,0,2,1,2,164,'C4','C4',1,600,3);"
    "INSERT INTO pruefungen VALUES(5000,'Anna','DE 1',3,0,1,2,41,30,2,87);";

// Opens the file directly through SQLite, apart from Verlauf, so that a test can build an older
// layout or a broken file and then look at what is left. run returns true only if every statement
// in the script succeeds, because sqlite3_exec stops at the first error.
struct RawDatabase {
    explicit RawDatabase(const std::string& file) { sqlite3_open(file.c_str(), &db); }
    ~RawDatabase() { sqlite3_close(db); }
    bool run(const char* sql) {
        return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    // Returns the first column of the first row as text. It returns "(error)" when the statement
    // does not prepare or yields no row, and "" for a NULL value. The statement is finalized on
    // every path.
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

// The RawDatabase closes its handle when this returns, so the file is complete before Verlauf
// opens it. A failing ASSERT only leaves this helper.
void makeLayout0(const std::string& file) {
    RawDatabase raw(file);
    ASSERT_TRUE(raw.run(kLayout0)) << sqlite3_errmsg(raw.db);
}

// Counts overlapping matches, because each search restarts one character after the last hit: "aa"
// occurs twice in "aaa".
size_t countOf(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// Verlauf keeps static state. Resetting it before and after each test, and only then setting the
// path, gives every test a fresh file under its own root.
class Layout : public FreshProgramTest {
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

// The unversioned file is upgraded on the first read. Anna's three answers come back in insertion
// order: index 1 is the wrong G4 and index 2 has Tonart 2. Stapel had no column in the old layout,
// so it reads as "". The upgrade message must appear exactly once.
TEST_F(Layout, AnOlderFileIsBroughtUpToDateKeepingEveryRow) {
    makeLayout0(Verlauf::Datei);
    DiagnosticsCapture capture;
    const VerlaufsStand stand = Verlauf::Lies("Anna");
    ASSERT_TRUE(stand.Gelesen) << capture.take();
    ASSERT_EQ(stand.Antworten.size(), 3u);
    EXPECT_EQ(stand.Antworten[1].Antwort, "G4");
    EXPECT_EQ(stand.Antworten[2].Tonart, 2);
    for (const AntwortEintrag& a : stand.Antworten) EXPECT_EQ(a.Stapel, "");
    ASSERT_EQ(stand.Pruefungen.size(), 1u);
    EXPECT_EQ(stand.Pruefungen[0].Bewertung, 87);
    EXPECT_EQ(Verlauf::Antworten("Ben").size(), 1u);
    EXPECT_EQ(countOf(capture.take(), "brought to"), 1u) << "said once, and only once";

    // Storing a row with a Stapel proves that the new column exists. A user_version other than 0
    // and a passing integrity_check show the upgrade was written and left the file sound.
    AntwortEintrag stapel = stand.Antworten[0];
    stapel.Zeit = 6000;
    stapel.Stapel = "maj/1";
    Verlauf::Merke(stapel);
    Verlauf::Schreibe();
    const auto rows = Verlauf::Antworten("Anna");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3].Stapel, "maj/1");
    RawDatabase raw(Verlauf::Datei);
    EXPECT_NE(raw.single("PRAGMA user_version"), "0");
    EXPECT_EQ(raw.single("PRAGMA integrity_check"), "ok");
}

// A brand-new file needs no upgrade, so no diagnostic at all may appear.
TEST_F(Layout, ANewFileIsMadeInTheNewestLayoutWithoutAWordAboutIt) {
    DiagnosticsCapture capture;
    AntwortEintrag a;
    a.User = "Anna";
    a.Stapel = "M3";
    Verlauf::Merke(a);
    Verlauf::Schreibe();
    const auto rows = Verlauf::Antworten("Anna");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Stapel, "M3");
    EXPECT_EQ(capture.take(), "");
}

// Another program holds the older file's write lock: nothing is changed, it is said once,
// and the file is brought up to date at the next start.
TEST_F(Layout, ALockedOlderFileIsLeftAsItWasAndBroughtUpToDateLater) {
    makeLayout0(Verlauf::Datei);
    // A second connection holds an exclusive transaction with an uncommitted insert, which blocks
    // the upgrade. After ROLLBACK the file must still be at version 0 with the four original rows:
    // Anna's three and Ben's one, without the 'Lock' row.
    auto other = std::make_unique<RawDatabase>(Verlauf::Datei);
    ASSERT_TRUE(other->run("BEGIN EXCLUSIVE; INSERT INTO antworten(user) VALUES('Lock')"));
    DiagnosticsCapture capture;
    AntwortEintrag a;
    a.User = "Anna";
    Verlauf::Merke(a);
    Verlauf::Schreibe();
    EXPECT_FALSE(Verlauf::Lies("Anna").Gelesen);
    EXPECT_FALSE(Verlauf::Verfuegbar());
    const std::string out = capture.take();
    EXPECT_EQ(countOf(out, "history:"), 1u) << out;
    EXPECT_NE(out.find("without history and review"), std::string::npos) << out;
    other->run("ROLLBACK");
    other.reset();
    {
        RawDatabase raw(Verlauf::Datei);
        EXPECT_EQ(raw.single("PRAGMA user_version"), "0");
        EXPECT_EQ(raw.single("SELECT count(*) FROM antworten"), "4");
    }

    // Resetting the state and setting the path again acts as a restart. With the lock gone, the
    // upgrade succeeds and Anna's three rows are read.
    Verlauf::SetzeStartwerte();  // a new start
    Verlauf::Datei = root + "/Verlauf.sqlite";
    const VerlaufsStand stand = Verlauf::Lies("Anna");
    EXPECT_TRUE(stand.Gelesen);
    EXPECT_EQ(stand.Antworten.size(), 3u);
}

// Names a case for the failure message and holds a function that creates the file at the given
// path.
struct Untouchable {
    const char* what;
    void (*make)(const std::string& path);
};

class LeftAlone : public Layout, public ::testing::WithParamInterface<Untouchable> {};

// Answers, reads and clearing all go on without the file, which keeps every byte.
TEST_P(LeftAlone, KeepsEveryByteAndIsSaidOnce) {
    // The file is compared byte for byte after three write attempts, a read, a clear and a close.
    // Exactly one "history:" line is allowed across all of them.
    GetParam().make(Verlauf::Datei);
    const std::string before = readFile(Verlauf::Datei);
    ASSERT_FALSE(before.empty());
    DiagnosticsCapture capture;
    AntwortEintrag a;
    a.User = "Anna";
    for (int i = 0; i < 3; ++i) {
        Verlauf::Merke(a);
        Verlauf::Schreibe();
    }
    EXPECT_FALSE(Verlauf::Lies("Anna").Gelesen);
    EXPECT_FALSE(Verlauf::Loesche("Anna"));
    Verlauf::Schliesse();
    const std::string out = capture.take();
    EXPECT_EQ(countOf(out, "history:"), 1u) << GetParam().what << "\n" << out;
    EXPECT_TRUE(readFile(Verlauf::Datei) == before) << GetParam().what << " was changed";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeftAlone,
    ::testing::Values(Untouchable{"a file of a newer layout",
                                  [](const std::string& p) {
                                      // user_version 99 is beyond any layout the program knows.
                                      // With DELETE journaling, the table and the version end up
                                      // in the main file that readFile compares.
                                      RawDatabase raw(p);
                                      raw.run(
                                          "PRAGMA journal_mode=DELETE;"
                                          "CREATE TABLE antworten(zukunft BLOB);"
                                          "PRAGMA user_version=99");
                                  }},
                      Untouchable{"a damaged file", [](const std::string& p) {
                                      // 8192 filler bytes begin with the 16-byte SQLite header,
                                      // including its trailing NUL, which is why the length is
                                      // given explicitly. The file looks like a database but
                                      // cannot be read as one.
                                      std::string bytes(8192, '\x5a');
                                      bytes.replace(0, 16, std::string("SQLite format 3\0", 16));
                                      writeFile(p, bytes);
                                  }}));

}  // namespace
