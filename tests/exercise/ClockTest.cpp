/*
 * Tests of the exercise clock and counters, run on the fixture's manual clock. In practice the
 * clock counts up and stops while the learner gives no answer, and the counter then shows "Pause".
 * The examination counts down after a six-tone countdown. It ends when the questions are used up,
 * when the lives are gone, or a second after the time runs out. Guess words shows no counters.
 * Most tests start from useLesson and a menu tag, then advance time with ticksFor in 16 ms frames.
 */
#include <gtest/gtest.h>

#include "exercise/ExerciseFixture.h"
#include "platform/RecordingCanvas.h"
#include "platform/Ui.h"
#include "sound/SoundTyp.h"

namespace {

// Fixture adding a reading of the clock as shown and a start-up path into the examination.
class ExerciseClock : public ExerciseTest {
  protected:
    // The examination stores its deadline in SpielerZeit and counts down. Practice stores its
    // start time and counts up. For example, with SpielerZeit 100000 and now 103000, practice
    // shows 3000 ms.
    int64_t shownMillis() {
        return Spiel::AktGrade == Spiel::Pruefung ? Spiel::SpielerZeit - clock.now
                                                  : clock.now - Spiel::SpielerZeit;
    }
    // 6500 ms covers the countdown, which the countdown test shows ends between 5800 and 6200 ms.
    void startExamination(const LessonSpec& lesson) {
        useLesson(lesson);
        menu(MDI::MENU_SINGLE);
        menu(MDI::MENU_COMPETITION);
        ticksFor(6500);
        ASSERT_EQ(Spiel::AktGrade, Spiel::Pruefung);
    }
};

TEST_F(ExerciseClock, PracticeStopsTheClockForAnAbsentLearner) {
    useLesson({"22|25|28"});
    menu(MDI::MENU_SINGLE);
    // ticksFor rounds up to whole 16 ms frames. 15000 ms is 938 frames, or 15008 ms, which leaves
    // now at 115008.
    ticksFor(15000);
    // After 15 s without an answer the clock reads about 10.25 s, give or take the second in which
    // it stopped.
    EXPECT_NEAR(shownMillis(), 10250 + clock.now % 1000, 1100);
    EXPECT_LT(shownMillis(), 11500);
    int64_t stopped = shownMillis();
    ticksFor(3000);
    EXPECT_NEAR(shownMillis(), stopped, 100) << "the clock stands still, moving in 100 ms steps";
    // Source 2 is the MIDI device. Whether the answer is right does not matter here, only that one
    // arrived.
    SpielFenster::EmpfangeNote(0, 2);  // any answer shows the learner is back
    ticksFor(2000);
    // Once started again, the clock gains the full 2000 ms from where it stood, not the time that
    // passed while stopped.
    EXPECT_NEAR(shownMillis() - stopped, 2000, 50);
}

// The time counter's caption says "Pause" while the clock stands still, and the time
// caption is back once an answer starts it again.
TEST_F(ExerciseClock, AStoppedClockIsShownAsPausedUntilTheNextAnswer) {
    useLesson({"22|25|28"});
    menu(MDI::MENU_SINGLE);
    ticksFor(5000);
    // At 5 s the learner still counts as present, so the time caption is drawn.
    EXPECT_TRUE(shows(Spiel::DigitalText[0]));
    EXPECT_FALSE(shows("Pause"));
    ticksFor(10000);
    // At 15 s the clock has stopped, and "Pause" replaces the time caption.
    EXPECT_TRUE(shows("Pause"));
    EXPECT_FALSE(shows(Spiel::DigitalText[0]));
    SpielFenster::EmpfangeNote(0, 2);
    tick();
    EXPECT_FALSE(shows("Pause"));
    EXPECT_TRUE(shows(Spiel::DigitalText[0]));
}

TEST_F(ExerciseClock, TheCountdownPlaysSixTonesAndStartsTheExamination) {
    // The fields are a 30 s limit, 5 right answers to give and 2 wrong ones allowed.
    useLesson({"22", 1, 0, 30, 5, 2});
    menu(MDI::MENU_SINGLE);
    menu(MDI::MENU_COMPETITION);
    // Choosing the competition goes to Countdown first, not straight into the examination.
    EXPECT_EQ(Spiel::AktGrade, Spiel::Countdown);
    tick();
    EXPECT_GT(Spiel::CountdownZeit, 1);
    std::vector<int> tones;
    // Countdown tones are picked out by their 1250 ms length: five low 48s, then a 60 that starts
    // the examination.
    for (const auto& sound : SoundTyp::SoundListe)
        if (sound.Lang == 1250) tones.push_back(sound.Ton);
    EXPECT_EQ(tones, (std::vector<int>{48, 48, 48, 48, 48, 60}));
    ticksFor(5800);
    EXPECT_EQ(Spiel::AktGrade, Spiel::Countdown);
    ticksFor(400);
    EXPECT_EQ(Spiel::AktGrade, Spiel::Pruefung);
    // In the examination both counters show what is left, so they start at the lesson's MaxRichtig
    // and MaxFalsch.
    EXPECT_EQ(Spiel::SpielerRichtig, 5);
    EXPECT_EQ(Spiel::SpielerFalsch, 2);
    EXPECT_NEAR(shownMillis(), 30000, 1500);
}

TEST_F(ExerciseClock, TheExaminationEndsWhenTheLastQuestionIsAnswered) {
    // With two right answers to give, the two right answers below use up the questions.
    startExamination({"22", 1, 0, 60, 2, 3});
    ASSERT_NE(waitForNote(), nullptr);
    SpielFenster::EmpfangeNote(60, 2);
    ASSERT_NE(waitForNote(), nullptr);
    SpielFenster::EmpfangeNote(60, 2);
    EXPECT_EQ(Spiel::SpielerRichtig, 0);
    // tick() adds 16 ms, so this sets the deadline 12300 ms after the next frame.
    Spiel::SpielerZeit = clock.now + 16 + 12300;  // 12.3 s left at the next frame
    tick();
    EXPECT_EQ(Spiel::SpielMode, Spiel::KeinSpiel);
    // 12.3 s left gives 123 points.
    EXPECT_EQ(Spiel::Punkte, 123);
}

// The presence check of a stopped clock is not carried into the next exercise: a new
// exercise, chosen while the old clock stood still, starts with its clock running.
TEST_F(ExerciseClock, ANewExerciseNeverStartsPaused) {
    useLesson({"22|25|28"});
    menu(MDI::MENU_SINGLE);
    ticksFor(15000);
    ASSERT_TRUE(shows("Pause"));
    // Each case picks a new exercise while the previous one's clock stands still.
    const struct {
        const char* what;
        int tag;
    } news[] = {{"the same method again", MDI::MENU_SINGLE},
                {"another method", MDI::MENU_FLOATING},
                {"practice after a stop", MDI::MENU_PRACTICE}};
    for (const auto& each : news) {
        // Practice is chosen after pausing, so the new exercise starts from a stop.
        if (each.tag == MDI::MENU_PRACTICE) menu(MDI::MENU_PAUSE);
        menu(each.tag);
        tick();
        EXPECT_FALSE(shows("Pause")) << each.what;
        EXPECT_TRUE(shows(Spiel::DigitalText[0])) << each.what;
        const int64_t start = shownMillis();
        ticksFor(3000);
        EXPECT_NEAR(shownMillis() - start, 3000, 50) << each.what << ": the clock runs";
        // 9 s more without an answer stops the clock again, so each case begins paused.
        ticksFor(9000);  // the learner is away again: the next case starts from a stopped clock
    }
}

// Guess words counts nothing: it shows no clock and no counters, so no "Pause" either.
TEST_F(ExerciseClock, GuessWordsShowsNoCounters) {
    useLesson({"22|25|28"});
    menu(MDI::MENU_WORDS);
    ticksFor(12000);
    // The canvas of the last frame. Only text draw calls are checked.
    auto* canvas = static_cast<RecordingCanvas*>(Ui::mainCanvas());
    for (const DrawCall& call : canvas->calls) {
        if (call.kind != DrawCall::Text) continue;
        EXPECT_NE(call.imageName, "Pause");
        for (const std::string& caption : Spiel::DigitalText) EXPECT_NE(call.imageName, caption);
        // The counters' digits use the Digital font, so any text in it would be a counter.
        EXPECT_NE(call.state.font, Digital.get()) << "a counter's digits: " << call.imageName;
    }
}

TEST_F(ExerciseClock, TheExaminationEndsWhenTheLivesAreGone) {
    // Two wrong answers are allowed. The first 61 answer, then the right 60, then a second 61
    // bring SpielerFalsch from 2 to 0.
    startExamination({"22", 1, 0, 60, 10, 2});
    ASSERT_NE(waitForNote(), nullptr);
    SpielFenster::EmpfangeNote(61, 2);
    SpielFenster::EmpfangeNote(60, 2);
    ASSERT_NE(waitForNote(), nullptr);
    SpielFenster::EmpfangeNote(61, 2);
    EXPECT_EQ(Spiel::SpielerFalsch, 0);
    // The examination ends on the frame after the lives run out, not inside EmpfangeNote.
    tick();
    EXPECT_EQ(Spiel::SpielMode, Spiel::KeinSpiel);
    // Ending early with time left scores well above 500.
    EXPECT_GT(Spiel::Punkte, 500);
}

TEST_F(ExerciseClock, TheExaminationEndsWhenTheTimeIsOverByASecond) {
    // A 5 s limit. The next 5000 ms still shows the exercise running.
    startExamination({"22", 1, 0, 5, 10, 3});
    ticksFor(5000);
    EXPECT_EQ(Spiel::SpielMode, Spiel::EinzelNoten) << "0 still shows for the last second";
    // 1600 ms more passes the extra second, and the examination ends with a small negative score.
    ticksFor(1600);
    EXPECT_EQ(Spiel::SpielMode, Spiel::KeinSpiel);
    EXPECT_LE(Spiel::Punkte, -10);
    EXPECT_GE(Spiel::Punkte, -12);
}

TEST_F(ExerciseClock, AnExaminationWithoutQuestionsEndsOnTheFirstFrame) {
    // MaxRichtig 0 leaves no question, so the exercise is already over on the first frame after
    // the countdown.
    startExamination({"22", 1, 0, 60, 0, 3});
    EXPECT_EQ(Spiel::SpielMode, Spiel::KeinSpiel);
}

}  // namespace
