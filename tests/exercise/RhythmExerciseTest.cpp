// The rhythm method with the hand-driven clock: its menu, learn and see, practice judged by
// the events' own times, the tempo steps and the examination's rating and history.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercise/Bewertung.h"
#include "exercise/ExerciseFixture.h"
#include "exercise/RhythmusSpiel.h"
#include "history/Verlauf.h"
#include "lessons/LektionsInstrument.h"
#include "music/ChromaTyp.h"
#include "platform/AudioOutput.h"
#include "state/AntwortEmpfaenger.h"

namespace {

using S = Spiel;
using Offsets = std::vector<int>;  // ms from each due time; kMissed leaves the attack unplayed

// Offsets are in milliseconds and stay far below this value, so playBar and the practice cases can
// use it to mean that an attack is not played at all.
constexpr int kMissed = 99999;

// The fixture drives the rhythm method with the hand-moved clock. Its helpers turn offsets in ms
// into hits stamped in µs, and each hit is delivered by a tick that comes later than the hit.
class RhythmExercise : public ExerciseTest {
  protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        // The examination test reads its history back under this same user name through
        // Verlauf::Pruefungen("Mia").
        IniClass::Schreiben("", "Allgemein", "User", "Mia");
    }
    // A hit on the space bar that happened at `zeitUs`, delivered by a tick that comes later.
    void hitAt(int64_t zeitUs) {
        while (clock.now * 1000 < zeitUs + 7000) tick(7);
        // The AntwortZeit lives until hitAt returns, so the EmpfangeNote call below is stamped
        // with zeitUs and not with the clock. Note 0 from the computer keys is an unpitched hit.
        AntwortZeit zeit(zeitUs);
        AntwortEmpfaenger::Aktiv().EmpfangeNote(0, AntwortEmpfaenger::Tastatur);
    }
    // Plays the bar due now: each attack at its due time plus its offset.
    void playBar(const Offsets& offsets) {
        // The due times are in µs and the offsets in ms, hence the factor 1000 above. The ASSERT
        // leaves only this helper, so a size mismatch stops the bar from being played but does not
        // stop the test.
        const std::vector<int64_t> soll = RhythmusSpiel::SollZeiten();
        ASSERT_EQ(soll.size(), offsets.size());
        for (size_t i = 0; i < soll.size(); ++i)
            if (offsets[i] != kMissed) hitAt(soll[i] + offsets[i] * 1000LL);
    }
    // Gathers the verdict of every mark shown so far, in the order RhythmusSpiel::Marken gives
    // them.
    std::vector<Urteil> urteile() {
        std::vector<Urteil> result;
        for (const RhythmusSpiel::Marke& m : RhythmusSpiel::Marken())
            result.push_back(m.Eintrag.urteil);
        return result;
    }
    // Ticks until the bar played is over and the next one is due.
    void untilNextBar() {
        // The loop stops when the bar's start time changes. It gives up after 1000 ticks of 10 ms,
        // which is 10 s of hand clock, so a bar that never ends cannot hang the test.
        const int64_t beginn = RhythmusSpiel::TaktBeginnUs();
        for (int i = 0; i < 1000 && RhythmusSpiel::TaktBeginnUs() == beginn; ++i) tick(10);
    }
};

TEST_F(RhythmExercise, ARhythmLessonOffersTheRhythmMethodOnly) {
    EXPECT_FALSE(enabled(MDI::MENU_RHYTHM)) << "no rhythm lesson yet";
    useRhythmLesson();
    EXPECT_TRUE(enabled(MDI::MENU_RHYTHM));
    for (int tag : {MDI::MENU_SINGLE, MDI::MENU_FLOATING, MDI::MENU_WORDS})
        EXPECT_FALSE(enabled(tag)) << tag;
    EXPECT_TRUE(checked(MDI::MENU_RHYTHM));
    EXPECT_EQ(MDI::SpielModeCheck(), S::Rhythmus);

    // Switching to a pitch lesson turns the menu around: rhythm is disabled, and floating notes
    // becomes the checked method.
    useLesson({"22|25|28"});
    EXPECT_FALSE(enabled(MDI::MENU_RHYTHM));
    EXPECT_TRUE(enabled(MDI::MENU_SINGLE));
    EXPECT_TRUE(enabled(MDI::MENU_WORDS));
    EXPECT_TRUE(checked(MDI::MENU_FLOATING));
}

TEST_F(RhythmExercise, LearnAndSeeMovesTheCursorThroughTheBars) {
    useRhythmLesson();
    menu(MDI::MENU_RHYTHM);
    menu(MDI::MENU_LEARN);
    ASSERT_EQ(S::SpielMode, S::Rhythmus);
    ASSERT_EQ(S::AktGrade, S::Lernen);
    EXPECT_EQ(RhythmusSpiel::Takte().size(), 2u);
    const int64_t beginn = RhythmusSpiel::TaktBeginnUs();
    EXPECT_EQ(RhythmusSpiel::Cursor(beginn - 1), -1) << "the count-in shows no cursor";
    // At 60 bpm a quarter lasts 1 s, so a 4/4 bar lasts 4 s. The cursor counts in bars: 2 s in
    // gives 0.5, and 6 s in gives 1.5, halfway through the second of the two bars.
    EXPECT_DOUBLE_EQ(RhythmusSpiel::Cursor(beginn + 2000000), 0.5) << "60 bpm: a bar is 4 s";
    EXPECT_DOUBLE_EQ(RhythmusSpiel::Cursor(beginn + 6000000), 1.5);
    EXPECT_FALSE(RhythmusSpiel::NimmtSchlaege()) << "learn and see judges nothing";
}

// One bar of practice. It holds the offset of each attack, the extra hits, the verdicts expected
// for bar 0, and the counters and tempo expected once the next bar is due.
struct BarCase {
    const char* what;
    Offsets offsets;
    std::vector<int> extraMs;  // hits between the attacks, ms after the bar's start
    std::vector<Urteil> marks;
    int richtig, falsch, tempo;
};

class RhythmPractice : public RhythmExercise, public ::testing::WithParamInterface<BarCase> {};

// The extra hits can fall between attacks, so all hits are sorted before they are delivered. The
// verdicts are compared sorted, because the test fixes which verdicts appear and not the order of
// the marks.
TEST_P(RhythmPractice, EveryAttackIsJudgedByTheTimeOfItsEvent) {
    const BarCase& c = GetParam();
    useRhythmLesson();
    menu(MDI::MENU_RHYTHM);
    ASSERT_EQ(S::AktGrade, S::Ueben);
    ASSERT_TRUE(RhythmusSpiel::NimmtSchlaege());
    EXPECT_EQ(RhythmusSpiel::Tempo(), 60);
    const int64_t beginn = RhythmusSpiel::TaktBeginnUs();
    std::vector<int64_t> hits;
    const std::vector<int64_t> soll = RhythmusSpiel::SollZeiten();
    for (size_t i = 0; i < soll.size(); ++i)
        if (c.offsets[i] != kMissed) hits.push_back(soll[i] + c.offsets[i] * 1000LL);
    for (int ms : c.extraMs) hits.push_back(beginn + ms * 1000LL);
    std::sort(hits.begin(), hits.end());
    for (int64_t t : hits) hitAt(t);
    untilNextBar();
    std::vector<Urteil> marks;
    for (const RhythmusSpiel::Marke& m : RhythmusSpiel::Marken())
        if (m.Takt == 0) marks.push_back(m.Eintrag.urteil);
    std::sort(marks.begin(), marks.end());
    std::vector<Urteil> expected = c.marks;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(marks, expected) << c.what;
    EXPECT_EQ(S::SpielerRichtig, c.richtig) << c.what;
    EXPECT_EQ(S::SpielerFalsch, c.falsch) << c.what;
    EXPECT_EQ(RhythmusSpiel::Tempo(), c.tempo) << c.what;
    EXPECT_EQ(RhythmusSpiel::Takte().size(), 2u) << "the bar played stays shown beside the next";
    EXPECT_GT(RhythmusSpiel::TaktBeginnUs(), beginn) << "a new bar with its count-in";
}

// Short names keep the instantiated cases below on one line each: on time, late, early, missed and
// extra.
constexpr Urteil P = Urteil::Puenktlich, L = Urteil::Spaet, E = Urteil::Frueh, M = Urteil::Verpasst,
                 X = Urteil::Extra;

// Offsets of ±10 ms still count as on time, while 80 ms either way is late or early. Only the bar
// played fully on time raises the tempo, from 60 to 64. In the last case, the missed third attack
// and the hit at 1500 ms each cost one, which gives 3 right and 2 wrong.
INSTANTIATE_TEST_SUITE_P(
    Bars, RhythmPractice,
    ::testing::Values(
        BarCase{"in time", {0, 10, -10, 0}, {}, {P, P, P, P}, 4, 0, 64},
        BarCase{"dragging by 80 ms", {80, 80, 80, 80}, {}, {L, L, L, L}, 0, 4, 60},
        BarCase{"rushing by 80 ms", {-80, -80, -80, -80}, {}, {E, E, E, E}, 0, 4, 60},
        BarCase{
            "a missed and an extra note", {0, 0, kMissed, 0}, {1500}, {P, P, P, M, X}, 3, 2, 60}));

TEST_F(RhythmExercise, TheEventTimeJudgesNotTheTickThatDeliversIt) {
    useRhythmLesson();
    menu(MDI::MENU_RHYTHM);
    const int64_t soll = RhythmusSpiel::SollZeiten().front();
    // soll/1000 minus clock.now is the time in ms left until the first beat. Adding 150 lets the
    // clock run 150 ms past that beat before the hit is delivered.
    ticksFor(static_cast<int>((soll / 1000) - clock.now) + 150);  // delivered 150 ms late
    {
        // The hit is stamped 5 ms after the due time, so the verdict and its deviation of 5000 µs
        // come from this stamp and not from the late tick.
        AntwortZeit zeit(soll + 5000);
        AntwortEmpfaenger::Aktiv().EmpfangeNote(0, AntwortEmpfaenger::Tastatur);
    }
    ASSERT_FALSE(RhythmusSpiel::Marken().empty());
    EXPECT_EQ(RhythmusSpiel::Marken().front().Eintrag.urteil, Urteil::Puenktlich);
    EXPECT_EQ(RhythmusSpiel::Marken().front().Eintrag.AbweichungUs, 5000);
}

TEST_F(RhythmExercise, WithPitchTheNoteMustBeRightAndInTime) {
    // Lesson kind 2 asks for pitch as well as time.
    useRhythmLesson(2);
    ASSERT_EQ(RhythmusSpiel::LektionsArt(), 2);
    menu(MDI::MENU_RHYTHM);
    const int key = KlingendeMidi(ChromaTyp::Midi(22));
    const std::vector<int64_t> soll = RhythmusSpiel::SollZeiten();
    ASSERT_EQ(soll.size(), 4u);
    // The keys played are the right one, one semitone too high, the right one again, and 0, which
    // is a hit without a pitch. All four come exactly on time, so only the keys differ.
    const std::vector<int> played = {key, key + 1, key, 0};
    for (size_t i = 0; i < soll.size(); ++i) {
        while (clock.now * 1000 < soll[i] + 7000) tick(7);
        AntwortZeit zeit(soll[i]);
        AntwortEmpfaenger::Aktiv().EmpfangeNote(played[i], AntwortEmpfaenger::MidiTastatur);
    }
    EXPECT_EQ(S::SpielerRichtig, 2);
    EXPECT_EQ(S::SpielerFalsch, 2) << "a wrong key in time is wrong, and so is an unpitched hit";
    const std::vector<RhythmusMarke> marks = RhythmusSpiel::GezeigteMarken(clock.now * 1000);
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_EQ(marks[0].Art, 0);
    EXPECT_EQ(marks[1].Art, 4) << "a wrong pitch shows as a fault over its note";
    EXPECT_EQ(marks[1].Index, 1);
}

// An output whose buffer holds 30 ms: what is placed at a time is heard that much later.
class BufferedOutput : public AudioOutput {
  public:
    // cue claims slot 1 and plays nothing. The volume and resume calls do nothing. Only the
    // latency of 30000 µs matters to the test.
    int cue(std::shared_ptr<const AudioSample>) override { return 1; }
    void setVolume(int, float) override {}
    void resume(int) override {}
    int64_t latenzUs() override { return 30000; }
    std::vector<std::string> drivers() override { return {"buffered"}; }
};

TEST_F(RhythmExercise, TheLearnerIsJudgedAgainstWhatIsHeard) {
    const std::shared_ptr<AudioOutput> before = AudioPlatform::output();
    AudioPlatform::install(std::make_shared<BufferedOutput>());
    useRhythmLesson();
    menu(MDI::MENU_RHYTHM);
    const std::vector<int64_t> soll = RhythmusSpiel::SollZeiten();
    ASSERT_EQ(soll.size(), 4u);
    // The due times already include the output's latency, so the first beat counts from when it is
    // heard, 30 ms after the bar's start.
    EXPECT_EQ(soll[0], RhythmusSpiel::TaktBeginnUs() + 30000) << "the first beat, heard";
    EXPECT_EQ(soll[1] - soll[0], 1000000) << "60 bpm";
    hitAt(RhythmusSpiel::TaktBeginnUs() + 30000);    // with the click as it is heard
    hitAt(RhythmusSpiel::TaktBeginnUs() + 1000000);  // with the click as it was scheduled
    // The previous output is put back before the assertions, so a failing ASSERT below cannot
    // leave the buffered output installed for later tests.
    AudioPlatform::install(before);
    ASSERT_EQ(RhythmusSpiel::Marken().size(), 2u);
    EXPECT_EQ(RhythmusSpiel::Marken()[0].Eintrag.AbweichungUs, 0);
    // The second hit lands where the click was scheduled, 1000000 µs after the bar's start. That
    // is 30000 µs before it is heard, so it counts 30 ms early.
    EXPECT_EQ(RhythmusSpiel::Marken()[1].Eintrag.AbweichungUs, -30000);
}

TEST_F(RhythmExercise, AClickOnTheStaffIsAHitOnADrumPad) {
    useRhythmLesson();
    menu(MDI::MENU_RHYTHM);
    const int64_t soll = RhythmusSpiel::SollZeiten().front();
    while ((clock.now + 16) * 1000 <= soll) tick(16);
    clock.now = soll / 1000;
    const NotenFenster& staff = *SpielFenster::Haupt;
    const int x = staff.FensterX + 100, y = staff.FensterY + staff.FensterH / 2;
    Programm::HandleEvent({EventId::MouseMove, MDI::Canvas, 0, x, y});
    Programm::HandleEvent({EventId::MouseDown, MDI::Canvas, 1, x, y});
    tick();  // the tick that sees the press comes later than the press
    Programm::HandleEvent({EventId::MouseUp, MDI::Canvas, 1, x, y});
    tick();
    ASSERT_EQ(RhythmusSpiel::Marken().size(), 1u) << "one press, one hit";
    EXPECT_EQ(RhythmusSpiel::Marken()[0].Eintrag.urteil, Urteil::Puenktlich);
    EXPECT_EQ(S::SpielerRichtig, 1);
}

TEST_F(RhythmExercise, TheExaminationIsRatedAndRemembered) {
    // History entries take their time from a fixed base plus the hand clock, so the exam's record
    // follows the test's own time.
    Verlauf::Jetzt = [this] { return 1700000000000LL + clock.now; };
    useRhythmLesson();
    menu(MDI::MENU_RHYTHM);
    menu(MDI::MENU_COMPETITION);
    ticksFor(6500);
    ASSERT_EQ(S::AktGrade, S::Pruefung);
    ASSERT_EQ(S::SpielMode, S::Rhythmus);
    // When the examination begins, SpielerRichtig shows 8, the count of attacks in its two bars,
    // and SpielerFalsch shows 3, which the next test calls lives.
    EXPECT_EQ(S::SpielerRichtig, 8) << "two bars of four quarters";
    EXPECT_EQ(S::SpielerFalsch, 3);
    playBar({0, 0, 0, 0, 80, 80, 0, 0});
    ticksFor(3000);
    EXPECT_EQ(S::SpielMode, S::KeinSpiel) << "every attack judged: the examination ends";
    const RhythmusSpiel::PruefungsStand& p = RhythmusSpiel::Pruefung();
    EXPECT_EQ(p.Puenktlich, 6);
    EXPECT_EQ(p.Spaet, 2);
    // Six on time count fully and two late count half: (6 + 2 × 0.5) / 8 = 87.5%, which is stored
    // as 87.
    EXPECT_EQ(Bewertung, 87) << "six on time, two late at half";
    Verlauf::Schreibe();
    auto exams = Verlauf::Pruefungen("Mia");
    ASSERT_EQ(exams.size(), 1u);
    EXPECT_EQ(exams[0].Methode, S::Rhythmus);
    EXPECT_EQ(exams[0].Fehler, 0);
    EXPECT_EQ(exams[0].Bewertung, 87);
}

TEST_F(RhythmExercise, MissedNotesCostTheExaminationsLives) {
    useRhythmLesson();
    menu(MDI::MENU_RHYTHM);
    menu(MDI::MENU_COMPETITION);
    ticksFor(6500);
    ASSERT_EQ(S::AktGrade, S::Pruefung);
    // Only the first attack is played. The seven missed attacks run the lives from 3 down to 0,
    // and that ends the examination.
    playBar({0, kMissed, kMissed, kMissed, kMissed, kMissed, kMissed, kMissed});
    ticksFor(9000);
    EXPECT_EQ(S::SpielMode, S::KeinSpiel) << "three lives lost end it";
    EXPECT_EQ(S::SpielerFalsch, 0);
    EXPECT_EQ(Bewertung, 10) << "every life lost";
}

}  // namespace
