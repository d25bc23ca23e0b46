// The daily goal and the streak, with the program's clock and time zone in the test's hand:
// days are the learner's local days, across midnight and across a change of time zone.

#include "history/Tagesziel.h"

#include <gtest/gtest.h>

#include "history/Verlauf.h"
#include "settings/IniClass.h"
#include "support/TestSupport.h"

namespace {

constexpr int64_t kStunde = 3'600'000, kTag = 24 * kStunde;
constexpr int64_t k2026 = 1'767'225'600'000;  // 1 January 2026, 00:00 UTC

class Streak : public FreshProgramTest {
  protected:
    void SetUp() override {
        FreshProgramTest::SetUp();
        Verlauf::SetzeStartwerte();
        Verlauf::Datei = root + "/Verlauf.sqlite";
        Verlauf::Zeitzone = [this](int64_t) { return zone; };
    }
    void TearDown() override {
        Verlauf::SetzeStartwerte();
        FreshProgramTest::TearDown();
    }
    // `anzahl` answers of 30 s each from the UTC moment `utc` on, in the zone then.
    void practise(int64_t utc, int anzahl = 12) {
        AntwortEintrag a;
        a.User = "Anna";
        a.Arbeitsschritt = 2;
        a.Chroma = 31;
        a.Richtig = 1;
        a.Millis = 30'000;  // counts 10 s: the clock stops after that
        for (int i = 0; i < anzahl; ++i) {
            a.Zeit = utc + i * 1000;
            Verlauf::Merke(a);
        }
        Verlauf::Schreibe();
    }
    int streakAt(int64_t utc, Tagesziel ziel = {}) {
        const Rueckblick r = Verlauf::LiesRueckblick("Anna");
        EXPECT_TRUE(r.Gelesen);
        return ziel.Serie(r.Tage, Verlauf::Tag(utc));
    }
    int zone = 0;  // minutes east of UTC
};

struct Mitternacht {
    int zone;
    int64_t erste, zweite;  // UTC moments of two practices
    int tage;               // local days they fall on
};

class AcrossMidnight : public Streak, public ::testing::WithParamInterface<Mitternacht> {};

TEST_P(AcrossMidnight, CountsLocalDays) {
    zone = GetParam().zone;
    Tagesziel jedeAntwort;
    jedeAntwort.Ziel = 0;
    practise(GetParam().erste, 1);
    practise(GetParam().zweite, 1);
    const Rueckblick r = Verlauf::LiesRueckblick("Anna");
    EXPECT_EQ(static_cast<int>(r.Tage.size()), GetParam().tage);
    EXPECT_EQ(streakAt(GetParam().zweite, jedeAntwort), GetParam().tage);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AcrossMidnight,
    ::testing::Values(
        // 23:50 and 00:10 in UTC: two days.
        Mitternacht{0, k2026 + 23 * kStunde + 50 * 60'000, k2026 + kTag + 10 * 60'000, 2},
        // The same two moments in Berlin (UTC+1): 00:50 and 01:10 of one day.
        Mitternacht{60, k2026 + 23 * kStunde + 50 * 60'000, k2026 + kTag + 10 * 60'000, 1},
        // In New York (UTC-5): 18:50 and 19:10 of one day.
        Mitternacht{-300, k2026 + 23 * kStunde + 50 * 60'000, k2026 + kTag + 10 * 60'000, 1},
        // 23:30 and 00:30 in New York are 04:30 and 05:30 UTC: two days there.
        Mitternacht{-300, k2026 + kTag + 4 * kStunde + 30 * 60'000,
                    k2026 + kTag + 5 * kStunde + 30 * 60'000, 2}));

TEST_F(Streak, CountsDaysWhoseGoalWasReachedUpToToday) {
    // Five minutes a day: 30 answers of 10 counted seconds each.
    for (int tag : {0, 1, 2, 4, 5, 6}) practise(k2026 + tag * kTag + 18 * kStunde, 30);
    practise(k2026 + 3 * kTag + 18 * kStunde, 6);  // one minute on day 3: not reached
    EXPECT_EQ(streakAt(k2026 + 6 * kTag + 20 * kStunde), 3) << "days 4, 5, 6";
    EXPECT_EQ(streakAt(k2026 + 7 * kTag + 9 * kStunde), 3) << "today is not over yet";
    EXPECT_EQ(streakAt(k2026 + 8 * kTag + 9 * kStunde), 0) << "a whole day missed";
    EXPECT_EQ(streakAt(k2026 + 2 * kTag + 20 * kStunde), 3) << "days 0, 1, 2";
    Tagesziel antworten;
    antworten.Art = Tagesziel::kAntworten;
    antworten.Ziel = 6;
    EXPECT_EQ(streakAt(k2026 + 6 * kTag + 20 * kStunde, antworten), 7) << "six answers a day";
}

// Flying west at night: practice at 22:00 in Berlin, then the next evening at 20:00 in
// New York, which is 01:00 of the day after in UTC: two days in a row where the learner was.
TEST_F(Streak, ChangingTheTimeZoneKeepsTheLearnersDays) {
    Tagesziel jedeAntwort;
    jedeAntwort.Ziel = 0;
    zone = 60;
    practise(k2026 + 21 * kStunde, 1);  // 22:00 on 1 January in Berlin
    zone = -300;
    const int64_t newYork = k2026 + 2 * kTag + 1 * kStunde;  // 20:00 on 2 January there
    practise(newYork, 1);
    EXPECT_EQ(streakAt(newYork, jedeAntwort), 2);
    EXPECT_EQ(Verlauf::LiesRueckblick("Anna").Tage.size(), 2u);
}

TEST_F(Streak, TheGoalComesFromTheSettings) {
    EXPECT_EQ(Tagesziel::AusEinstellungen().Ziel, Tagesziel::kStandardMinuten);
    EXPECT_EQ(Tagesziel::AusEinstellungen().Art, Tagesziel::kMinuten);
    IniClass::Schreiben("", "Allgemein", "TagesZiel", "40");
    IniClass::Schreiben("", "Allgemein", "TagesZielArt", "1");
    EXPECT_EQ(Tagesziel::AusEinstellungen().Ziel, 40);
    EXPECT_EQ(Tagesziel::AusEinstellungen().Art, Tagesziel::kAntworten);
    IniClass::Schreiben("", "Allgemein", "TagesZiel", "-3");
    EXPECT_EQ(Tagesziel::AusEinstellungen().Ziel, 0);
}

}  // namespace
