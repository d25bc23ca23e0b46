// The whole program in practice: after slow right answers on F4, F4 comes more often in
// the minutes that follow than after fast ones.

#include <gtest/gtest.h>

#include "exercise/ExerciseFixture.h"
#include "history/Verlauf.h"
#include "lessons/ZufallTempo.h"

namespace {

constexpr int F4 = 31;

class SpeedPractice : public ExerciseTest {
  protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        IniClass::Schreiben("", "Allgemein", "User", "Anna");
        dice.seed(11);
        useLesson({"22|25|28|31|34|37"});  // C4 to A4
        menu(MDI::MENU_SINGLE);
        menu(MDI::MENU_PRACTICE);
    }
    // Answers the asked note right with the computer keys after `ms`; returns its chroma.
    int answerRight(int ms) {
        Note* note = waitForNote();
        if (!note) return -1;
        const int chroma = note->ChromaPos;
        clock.advance(ms);
        SpielFenster::EmpfangeChroma(chroma, 3);
        return chroma;
    }
    // 30 notes answered at 800 ms; then, F4 answered at `f4Ms` and the others at 800 ms,
    // the share of F4 among the next 120 notes (three minutes or so).
    double shareOfF4After(int f4Ms) {
        for (int i = 0; i < 30; ++i) answerRight(800);
        int f4 = 0;
        for (int i = 0; i < 120; ++i) {
            Note* note = waitForNote();
            if (!note) return -1;
            const bool istF4 = note->ChromaPos == F4;
            answerRight(istF4 ? f4Ms : 800);
            f4 += istF4 ? 1 : 0;
        }
        return f4 / 120.0;
    }
};

TEST_F(SpeedPractice, SlowAnswersOnF4BringItMoreOften) {
    const double langsam = shareOfF4After(4000);
    EXPECT_GT(langsam, 0.24) << "one note in six by chance";
    // The same practice again, F4 answered fast throughout.
    Verlauf::Schreibe();
    ASSERT_TRUE(Verlauf::Loesche("Anna"));
    ZufallTempo::SetzeStartwerte();
    dice.seed(11);
    useLesson({"22|25|28|31|34|37"});
    menu(MDI::MENU_PRACTICE);
    const double schnell = shareOfF4After(800);
    EXPECT_LT(schnell, 0.2);
    EXPECT_GT(langsam, schnell + 0.08);
    std::printf("share of F4 after slow answers %.2f, after fast ones %.2f\n", langsam, schnell);
}

}  // namespace
