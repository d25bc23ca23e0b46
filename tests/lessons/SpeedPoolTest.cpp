// Speed in practice: right answers slower than the lesson's running median give their note
// a lot, fast ones take one out; the median starts from the learner's history of the lesson.

#include <gtest/gtest.h>

#include <algorithm>

#include "history/Verlauf.h"
#include "lessons/LessonFixture.h"
#include "lessons/ZufallTempo.h"

namespace {

constexpr int C4 = 22, D4 = 25, E4 = 28, F4 = 31;

int lotsOf(int chroma) {
    return static_cast<int>(std::count(Lektion::ZufallChroma.begin(),
                                       Lektion::ZufallChroma.begin() + Lektion::ZufallAnzahl,
                                       chroma));
}

class SpeedPool : public LessonTest {
  protected:
    void SetUp() override {
        LessonTest::SetUp();
        Verlauf::Datei = root + "/Verlauf.sqlite";
        IniClass::Schreiben("", "Allgemein", "User", "Anna");
        IniClass::Schreiben("", "Allgemein", "Buch", "DE 1");
        Spiel::AktGrade = Spiel::Ueben;
        makeCurrent({C4, D4, E4, F4});
        Lektion::AktLektionNr = 4;
    }
    void TearDown() override {
        Verlauf::SetzeStartwerte();
        LessonTest::TearDown();
    }
    // A right answer as the exercise reports it: first its time, then the pool.
    void right(int chroma, int millis) {
        ZufallTempo::Merke(chroma, millis);
        if (ZufallTempo::WarLangsam(chroma))
            ZufallTempo::LangsamRichtig(chroma);
        else
            Lektion::ZufallAnpassen(0, chroma, 1);
    }
};

struct MedianCase {
    std::vector<int> zeiten;
    int median;
};

class RunningMedian : public SpeedPool, public ::testing::WithParamInterface<MedianCase> {};

// Answers to different notes, one median.
TEST_P(RunningMedian, IsTakenOverTheLessonsLastAnswers) {
    int i = 0;
    for (int ms : GetParam().zeiten) ZufallTempo::Merke(i++ % 2 ? C4 : F4, ms);
    EXPECT_EQ(ZufallTempo::Median(), GetParam().median);
}

std::vector<int> window(int first, int ones, int nines) {
    std::vector<int> v = {first};
    v.insert(v.end(), ones, 1);
    v.insert(v.end(), nines, 9);
    return v;
}

INSTANTIATE_TEST_SUITE_P(Cases, RunningMedian,
                         ::testing::Values(MedianCase{{900, 1000, 700, 800}, -1},  // too few
                                           MedianCase{{900, 3000, 1000, 700, 5000}, 1000},
                                           MedianCase{{900, 3000, 1000, 1200, 700, 5000}, 1100},
                                           // the first of 32 answers has left the window of 31
                                           MedianCase{window(90000, 15, 16), 9},
                                           MedianCase{window(1, 15, 16), 9},
                                           MedianCase{window(1, 16, 15), 1}));

TEST_F(SpeedPool, ASlowRightAnswerAddsALotAndAFastOneTakesOneOut) {
    for (int ms : {1000, 1000, 1000, 1000, 1000}) right(C4, ms);  // a median of 1000 ms
    const int vorher = lotsOf(F4);
    right(F4, 2500);
    EXPECT_TRUE(ZufallTempo::WarLangsam(F4));
    EXPECT_FALSE(ZufallTempo::WarLangsam(C4)) << "only the note answered slowly";
    EXPECT_EQ(lotsOf(F4), vorher + 1);
    right(F4, 2500);
    EXPECT_EQ(lotsOf(F4), vorher + 2);
    right(F4, 400);
    EXPECT_FALSE(ZufallTempo::WarLangsam(F4));
    EXPECT_EQ(lotsOf(F4), vorher + 1);
    right(F4, 1000);  // as fast as the median (1000): not slow
    EXPECT_EQ(lotsOf(F4), vorher);
}

TEST_F(SpeedPool, TheExaminationDrawsAsAlways) {
    for (int ms : {1000, 1000, 1000, 1000, 1000}) right(C4, ms);
    Lektion::ZufallAnpassen(0, F4, -1);  // a miss: two lots more
    Spiel::AktGrade = Spiel::Pruefung;
    const int vorher = lotsOf(F4);
    right(F4, 9000);
    EXPECT_FALSE(ZufallTempo::WarLangsam(F4));
    EXPECT_EQ(lotsOf(F4), vorher - 1) << "a right answer takes its lot out, however slow";
}

// The median comes from the history of this learner and lesson: right practice answers
// only, newest first.
TEST_F(SpeedPool, TheMedianStartsFromTheHistory) {
    auto answer = [](const std::string& user, int lektion, int chroma, int ms, int richtig,
                     int schritt, int64_t zeit) {
        AntwortEintrag a;
        a.User = user;
        a.Buch = "DE 1";
        a.Lektion = lektion;
        a.Chroma = chroma;
        a.Millis = ms;
        a.Richtig = richtig;
        a.Arbeitsschritt = schritt;
        a.Zeit = zeit;
        Verlauf::Merke(a);
    };
    for (int i = 0; i < 20; ++i) answer("Anna", 4, F4, 5000, 1, 2, i);  // older
    for (int i = 0; i < 31; ++i) answer("Anna", 4, i % 2 ? C4 : E4, 1500 + i, 1, 2, 100 + i);
    answer("Anna", 4, F4, 99999, 0, 2, 200);  // wrong
    answer("Anna", 4, F4, 88888, 1, 3, 201);  // examination
    answer("Ben", 4, F4, 77777, 1, 2, 202);   // another learner
    answer("Anna", 5, F4, 66666, 1, 2, 203);  // another lesson
    Verlauf::Schreibe();
    EXPECT_EQ(ZufallTempo::Median(), 1515);
    ZufallTempo::Merke(F4, 1600);
    EXPECT_TRUE(ZufallTempo::WarLangsam(F4));
}

}  // namespace
