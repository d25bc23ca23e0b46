/*
 * Parameterized tests run each lesson written for a non-treble clef (alto, tenor, guitar, bass
 * guitar) through the single-note practice. They check that the staff takes the lesson's clef and
 * draws it from the clef sheet, and that a MIDI key or a note-name button answers the asked note.
 * Each case calls startPractice first, which loads the lesson and selects single notes and then
 * practice. A last test gives a lesson an unknown staff number, and the program falls back to the
 * treble clef.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercise/ExerciseFixture.h"
#include "input/TastenFeldTyp.h"
#include "music/ChromaTyp.h"
#include "music/Schluessel.h"
#include "platform/MidiMessageTyp.h"
#include "sound/MIDI.h"
#include "state/AntwortEmpfaenger.h"

namespace {

// One parameter row. It holds the lesson's chroma list and staff number, plus the clef and staff
// on which the asked notes must appear.
struct ClefLesson {
    // Description streamed into failure messages, so a failing case names its lesson.
    const char* what;
    // Written as the lesson's System value. It picks the clef the staff is drawn in.
    int system;
    // Chroma values joined by '|', written as the lesson's Noten line.
    const char* noten;
    // The clef number expected on the staff and from SchluesselVon of every asked note.
    int clefNumber;
    // True when the clef sits on the lower staff. This makes the staff show two systems and the
    // note appear on system 1.
    bool lowerStaff;
};

// Lessons as a viola, cello and guitar teacher would set them: the notes around the
// clef's reference line.
const ClefLesson kLessons[] = {
    {"alto clef: middle C and its neighbours", 4, "240|243|246|249", clef::kAlto, false},
    {"tenor clef: middle C on the fourth line", 5, "340|343|346|337", clef::kTenor, false},
    {"guitar: the open strings E A D G", 6, "407|416|425|434", clef::kTreble8vb, false},
    {"bass guitar: E A D G", 7, "528|537|546|555", clef::kBass8vb, true},
};

// Fixture shared by the TEST_P cases below. GetParam() gives the current ClefLesson row.
class ClefLessons : public ExerciseTest, public ::testing::WithParamInterface<ClefLesson> {
  protected:
    // Loads the row's lesson, selects single notes and then practice. It stops the test unless the
    // game grade is then Ueben.
    void startPractice() {
        useLesson({GetParam().noten, GetParam().system});
        menu(MDI::MENU_SINGLE);
        menu(MDI::MENU_PRACTICE);
        ASSERT_EQ(Spiel::AktGrade, Spiel::Ueben);
    }
    // A note-name button of the field pressed: what its click hands to the answer receiver.
    void pressButton(int spelling) {
        // A button whose IstIn entry is not 1 is greyed. Pressing it would not stand for a
        // learner's possible click.
        ASSERT_EQ(TastenFeldTyp::IstIn[spelling], 1) << "the button is greyed";
        // Builds the chroma of the spelling in the field's current octave and hands it to the
        // active answer receiver as a mouse answer. No click event is sent.
        AntwortEmpfaenger::Aktiv().EmpfangeChroma(
            TastenFeldTyp::ChromaIn(TastenFeldTyp::Oktave, spelling), AntwortEmpfaenger::Maus);
    }
};

TEST_P(ClefLessons, TheStaffShowsTheLessonsClef) {
    startPractice();
    const NotenFenster& staff = *SpielFenster::Haupt;
    // Only the bass guitar row puts its clef on the lower staff, which gives the window two
    // systems. Every other row has one.
    EXPECT_EQ(staff.Systeme, GetParam().lowerStaff ? 2 : 1);
    EXPECT_EQ(GetParam().lowerStaff ? staff.SchluesselUnten : staff.SchluesselOben,
              GetParam().clefNumber);
    // The recording canvas keeps each draw call. This lets the test find which cell of the clef
    // sheet image was drawn.
    RecordingCanvas canvas;
    SpielFenster::Haupt->Draw(canvas);
    std::vector<int> clefCells;
    for (const DrawCall& call : canvas.calls)
        if (call.kind == DrawCall::Image && call.imageName == "Schluessel.png")
            clefCells.push_back(call.cell);
    // Exactly one clef image must be drawn. Its cell is the clef's offset from kAlto, so the alto
    // clef draws cell 0.
    EXPECT_EQ(clefCells, std::vector<int>{GetParam().clefNumber - clef::kAlto})
        << "the clef is drawn from its sheet";
    Note* note = waitForNote();
    ASSERT_NE(note, nullptr);
    // The asked note itself must belong to the lesson's clef, not only to the staff's label.
    EXPECT_EQ(SchluesselVon(note->ChromaEcht).Nummer, GetParam().clefNumber);
    // System 1 is the lower staff and system 0 the upper.
    EXPECT_EQ(note->System, GetParam().lowerStaff ? 1 : 0);
}

TEST_P(ClefLessons, AreAnsweredOnAMidiKeyboardByWhatTheNoteSounds) {
    startPractice();
    for (int round = 0; round < 4; ++round) {
        Note* note = waitForNote();
        ASSERT_NE(note, nullptr);
        // Counters are read before each answer, so each check looks only at that one key's effect.
        const int falsch = Spiel::SpielerFalsch, richtig = Spiel::SpielerRichtig;
        // Twelve semitones up gives the same letter in the next octave. The answer is judged by
        // sounding pitch, so this counts as wrong.
        playOnMidi(note->EchtMidi + 12);  // the right letter an octave off is wrong
        EXPECT_EQ(Spiel::SpielerFalsch, falsch + 1) << GetParam().what;
        playOnMidi(note->EchtMidi);
        EXPECT_EQ(Spiel::SpielerRichtig, richtig + 1) << GetParam().what;
    }
}

TEST_P(ClefLessons, AreAnsweredWithTheNoteNameButtons) {
    startPractice();
    for (int round = 0; round < 4; ++round) {
        Note* note = waitForNote();
        ASSERT_NE(note, nullptr);
        // Works on the spelling rather than the MIDI pitch, because the buttons name letters and
        // accidentals.
        const int spelling = ChromaTyp::spelling(note->ChromaEcht);
        const int richtig = Spiel::SpielerRichtig, falsch = Spiel::SpielerFalsch;
        // Adding 3 moves one letter on and wraps at 21 spellings. For example, spelling 20 gives
        // 2.
        const int other = (spelling + 3) % 21;  // the next letter
        // The wrong answer is only tried when its button is enabled, so pressButton's greyed check
        // cannot fail on it.
        if (TastenFeldTyp::IstIn[other] == 1) {
            pressButton(other);
            EXPECT_EQ(Spiel::SpielerFalsch, falsch + 1) << GetParam().what;
        }
        pressButton(spelling);
        EXPECT_EQ(Spiel::SpielerRichtig, richtig + 1) << GetParam().what;
        // One frame lets the feed move past the answered note before the next round waits for a
        // new one.
        tick();
    }
}

// Each TEST_P above runs once for each of the four rows of kLessons.
INSTANTIATE_TEST_SUITE_P(Clefs, ClefLessons, ::testing::ValuesIn(kLessons));

class UnknownClef : public ExerciseTest {};

// Staff number 9 is not known. The lesson is still read, with its three notes, and a diagnostic
// names the number. The lesson and the window fall back to staff 1 in the treble clef.
TEST_F(UnknownClef, ALessonNamingAnUnknownStaffIsReadInTheTrebleClef) {
    std::string said = diagnosticsOf([&] { useLesson({"22|25|28", 9}); });
    EXPECT_NE(said.find("names the unknown staff 9"), std::string::npos) << said;
    ASSERT_TRUE(Lektion::AktLektion);
    EXPECT_EQ(Lektion::AktLektion->System, 1);
    EXPECT_EQ(Lektion::AktLektion->Anzahl, 3);
    EXPECT_EQ(SpielFenster::Haupt->SchluesselOben, clef::kTreble);
}

}  // namespace
