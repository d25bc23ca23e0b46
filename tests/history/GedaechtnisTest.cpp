// The memory of notes across days: the model's answers to spaced, massed, slow and missed
// practice, the due list, and the memory kept in the history file.

#include "history/Gedaechtnis.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <string>
#include <vector>

#include "history/Verlauf.h"
#include "support/TestSupport.h"

namespace {

constexpr int64_t kTag = Gedaechtnis::kTagMs;
constexpr int64_t kStart = 1'767'225'600'000;  // 1 January 2026, 00:00 UTC

// Answers to one note: each at a day (with its fraction), right or not, in ms.
struct Antwort {
    double tag;
    bool richtig;
    int millis;
};

GedaechtnisZustand lerne(const std::vector<Antwort>& antworten, int tonart = 0) {
    GedaechtnisZustand z;
    z.Chroma = 31;
    for (const Antwort& a : antworten)
        z = Gedaechtnis::Lerne(z, a.richtig, a.millis, kStart + static_cast<int64_t>(a.tag * kTag),
                               tonart);
    return z;
}

TEST(Memory, RightAnswersAtGrowingIntervalsGainStability) {
    const std::vector<double> tage = {0, 1, 3, 7, 15, 30, 60};
    std::vector<Antwort> bisher;
    double vorher = 0;
    for (double tag : tage) {
        bisher.push_back({tag, true, 900});
        const GedaechtnisZustand z = lerne(bisher);
        EXPECT_GT(z.Stabilitaet, vorher) << "after the answer on day " << tag;
        vorher = z.Stabilitaet;
    }
    EXPECT_GT(vorher, 60.0) << "seven spaced right answers hold for more than two months";
}

// The same number of right answers in one sitting holds far shorter than spread over days.
TEST(Memory, MassedAnswersGainLessThanSpacedOnes) {
    std::vector<Antwort> massiert, verteilt;
    for (int i = 0; i < 5; ++i) {
        massiert.push_back({i / 1440.0, true, 900});  // a minute apart
        verteilt.push_back({i * 3.0, true, 900});
    }
    EXPECT_LT(lerne(massiert).Stabilitaet * 3, lerne(verteilt).Stabilitaet);
}

TEST(Memory, ALapseDropsStabilityAndRaisesDifficulty) {
    const std::vector<Antwort> gut = {{0, true, 900}, {2, true, 900}, {7, true, 900}};
    const GedaechtnisZustand vorher = lerne(gut);
    std::vector<Antwort> mitFehler = gut;
    mitFehler.push_back({20, false, 3000});
    const GedaechtnisZustand nachher = lerne(mitFehler);
    EXPECT_LT(nachher.Stabilitaet, vorher.Stabilitaet / 2);
    EXPECT_GT(nachher.Schwierigkeit, vorher.Schwierigkeit);
    EXPECT_EQ(nachher.Fehler, 1);
    // Due again within a week of the miss; without it, weeks later.
    EXPECT_LT(Gedaechtnis::Faellig(nachher), kStart + 27 * kTag);
    EXPECT_GT(Gedaechtnis::Faellig(vorher), kStart + 27 * kTag);
}

struct Tempo {
    int millis;
    int note;
};

class SpeedOfARightAnswer : public ::testing::TestWithParam<Tempo> {};

TEST_P(SpeedOfARightAnswer, GradesIt) {
    EXPECT_EQ(Gedaechtnis::Note(true, GetParam().millis), GetParam().note);
    EXPECT_EQ(Gedaechtnis::Note(false, GetParam().millis), Gedaechtnis::Nochmal);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpeedOfARightAnswer,
                         ::testing::Values(Tempo{400, Gedaechtnis::Gut},
                                           Tempo{2500, Gedaechtnis::Gut},
                                           Tempo{2501, Gedaechtnis::Schwer},
                                           Tempo{9000, Gedaechtnis::Schwer}));

// The same history, its last answer fast or slow: the slow one holds shorter, and its note
// is due sooner; both hold longer than a miss.
TEST(Memory, SlowRightAnswersCountLessThanFastOnes) {
    const std::vector<Antwort> davor = {{0, true, 900}, {3, true, 900}};
    for (double luecke : {1.0, 5.0, 12.0}) {
        auto mit = [&](bool richtig, int millis) {
            std::vector<Antwort> a = davor;
            a.push_back({3 + luecke, richtig, millis});
            return lerne(a);
        };
        const GedaechtnisZustand schnell = mit(true, 800), langsam = mit(true, 6000),
                                 falsch = mit(false, 800);
        EXPECT_GT(schnell.Stabilitaet, langsam.Stabilitaet) << luecke;
        EXPECT_GT(langsam.Stabilitaet, falsch.Stabilitaet) << luecke;
        EXPECT_LT(Gedaechtnis::Faellig(langsam), Gedaechtnis::Faellig(schnell)) << luecke;
        EXPECT_GT(langsam.Schwierigkeit, schnell.Schwierigkeit) << luecke;
    }
}

TEST(Memory, RecallIsNinetyPercentWhenTheNoteIsDue) {
    const GedaechtnisZustand z = lerne({{0, true, 900}, {4, true, 900}});
    EXPECT_NEAR(Gedaechtnis::Abruf(z, Gedaechtnis::Faellig(z)), Gedaechtnis::kZielAbruf, 1e-3);
    EXPECT_DOUBLE_EQ(Gedaechtnis::Abruf(z, z.Zuletzt), 1.0);
    EXPECT_EQ(Gedaechtnis::Abruf(GedaechtnisZustand{}, kStart), 0.0) << "never asked";
}

TEST(Memory, TheKeyOfTheMostMissesIsTheReviewsKey) {
    GedaechtnisZustand a = lerne({{0, false, 900}}, 2), b = lerne({{0, false, 900}}, 2),
                       c = lerne({{0, false, 900}}, 7), d = lerne({{0, true, 900}}, 9);
    EXPECT_EQ(Gedaechtnis::HaeufigsteFehlerTonart({a, b, c, d}), 2);
    EXPECT_EQ(Gedaechtnis::HaeufigsteFehlerTonart({c, d}), 7);
    EXPECT_EQ(Gedaechtnis::HaeufigsteFehlerTonart({d}), 0) << "never missed";
}

// Sixty days of a scripted learner, through the history file. Each note its own story.
class DueList : public FreshProgramTest {
  protected:
    void SetUp() override {
        FreshProgramTest::SetUp();
        Verlauf::SetzeStartwerte();
        Verlauf::Datei = root + "/Verlauf.sqlite";
        Verlauf::Zeitzone = [](int64_t) { return 0; };
    }
    void TearDown() override {
        Verlauf::SetzeStartwerte();
        FreshProgramTest::TearDown();
    }
    void answer(int chroma, double tag, bool richtig, int millis = 900, int tonart = 0) {
        AntwortEintrag a;
        a.User = "Anna";
        a.Zeit = kStart + static_cast<int64_t>(tag * kTag);
        a.Methode = 1;
        a.Arbeitsschritt = 2;
        a.Chroma = chroma;
        a.Gefragt = Verlauf::Buchstabiert(chroma);
        a.Richtig = richtig;
        a.Millis = millis;
        a.Tonart = tonart;
        Verlauf::Merke(a);
    }
    std::vector<int> dueOn(double tag, size_t hoechstens = 20) {
        Verlauf::Schreibe();
        const Rueckblick r = Verlauf::LiesRueckblick("Anna");
        EXPECT_TRUE(r.Gelesen);
        std::vector<int> liste;
        for (const auto& z : Gedaechtnis::FaelligeListe(
                 r.Noten, kStart + static_cast<int64_t>(tag * kTag), hoechstens))
            liste.push_back(z.Chroma);
        return liste;
    }
};

constexpr int C4 = 22, D4 = 25, E4 = 28, F4 = 31, G4 = 34, A4 = 37, B4 = 40, BassC4 = 164;

TEST_F(DueList, OrdersTheNotesBySixtyDaysOfPractice) {
    for (int tag = 0; tag < 60; ++tag) answer(C4, tag + 0.5, true);             // every day
    for (double tag : {0.0, 1.0, 3.0, 8.0, 18.0, 35.0}) answer(D4, tag, true);  // spaced
    answer(E4, 0, true);                                                        // once, long ago
    for (double tag : {0.0, 1.0, 3.0, 8.0}) answer(F4, tag, true);
    answer(F4, 40, false, 3000);
    answer(F4, 52, false, 3000);  // missed twice, late
    for (double tag : {0.0, 1.0, 3.0, 8.0, 18.0}) answer(G4, tag, true, 6000);  // slow
    for (int tag = 50; tag < 60; ++tag) answer(A4, tag, true);  // new, but every day
    answer(BassC4, 30, true);
    answer(B4, 59.9, false);  // missed minutes ago: still fresh in mind

    // Once, 60 days ago; once, 30 days ago; slow answers that stopped 42 days ago; missed
    // 8 days ago. Not due: practised daily, spaced up to day 35, daily for the last ten
    // days, missed minutes ago.
    EXPECT_EQ(dueOn(60), (std::vector<int>{E4, BassC4, G4, F4}));
    EXPECT_EQ(dueOn(60, 2), (std::vector<int>{E4, BassC4}));
    // The spaced note comes due when its long gap has run.
    const std::vector<int> spaeter = dueOn(120);
    EXPECT_NE(std::find(spaeter.begin(), spaeter.end(), D4), spaeter.end());
    // On the first day only the answers of that day count, and nothing is due yet.
    EXPECT_TRUE(dueOn(0.01).empty());
}

TEST_F(DueList, AnOlderFileLearnsTheMemoryOfItsAnswersWhenBroughtUpToDate) {
    answer(F4, 0, true);
    answer(F4, 2, false, 3000, 2);
    answer(F4, 5, true, 4000);
    answer(G4, 1, true);
    answer(G4, 1, false, 800, 4);
    Verlauf::Schreibe();
    const Rueckblick live = Verlauf::LiesRueckblick("Anna");
    Verlauf::Schliesse();
    {
        // Back to the first layout: without memory, days and the stack column.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(Verlauf::Datei.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db,
                               "DROP TABLE gedaechtnis; DROP TABLE tage; DROP INDEX "
                               "antworten_lektion; ALTER TABLE antworten DROP COLUMN stack;"
                               "PRAGMA user_version=0",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    const Rueckblick migriert = Verlauf::LiesRueckblick("Anna");
    ASSERT_TRUE(migriert.Gelesen);
    ASSERT_EQ(migriert.Noten.size(), 2u);
    ASSERT_EQ(live.Noten.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(migriert.Noten[i].Chroma, live.Noten[i].Chroma);
        EXPECT_DOUBLE_EQ(migriert.Noten[i].Stabilitaet, live.Noten[i].Stabilitaet);
        EXPECT_DOUBLE_EQ(migriert.Noten[i].Schwierigkeit, live.Noten[i].Schwierigkeit);
        EXPECT_EQ(migriert.Noten[i].FehlerTonarten, live.Noten[i].FehlerTonarten);
    }
    EXPECT_EQ(migriert.Noten[0].FehlerTonarten, 1 << 2);
    ASSERT_EQ(migriert.Tage.size(), 4u);  // days 0, 1, 2, 5
    EXPECT_EQ(migriert.Tage[1].Antworten, 2);
}

// Words, stacks and learn-and-see teach the memory of single notes nothing.
TEST_F(DueList, OnlySingleNotesInPracticeAndExaminationAreRemembered) {
    AntwortEintrag stapel;
    stapel.User = "Anna";
    stapel.Zeit = kStart;
    stapel.Arbeitsschritt = 2;
    stapel.Chroma = C4;
    stapel.Stapel = "M3";
    Verlauf::Merke(stapel);
    AntwortEintrag sehen = stapel;
    sehen.Stapel.clear();
    sehen.Arbeitsschritt = 1;
    Verlauf::Merke(sehen);
    answer(D4, 0, true);
    Verlauf::Schreibe();
    const Rueckblick r = Verlauf::LiesRueckblick("Anna");
    ASSERT_EQ(r.Noten.size(), 1u);
    EXPECT_EQ(r.Noten[0].Chroma, D4);
    ASSERT_EQ(r.Tage.size(), 1u);
    EXPECT_EQ(r.Tage[0].Antworten, 3) << "every answer counts for the day";
}

TEST_F(DueList, ClearingTheHistoryClearsTheMemory) {
    answer(D4, 0, true);
    Verlauf::Schreibe();
    ASSERT_TRUE(Verlauf::Loesche("Anna"));
    const Rueckblick r = Verlauf::LiesRueckblick("Anna");
    EXPECT_TRUE(r.Gelesen);
    EXPECT_TRUE(r.Noten.empty());
    EXPECT_TRUE(r.Tage.empty());
}

}  // namespace
