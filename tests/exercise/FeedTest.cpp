/*
 * Tests of how the note feed fills the staff. They cover which note lengths are drawn for each
 * method and NoteLang setting, and how whole bars are kept in TaktSumme. They also cover notes of
 * other clefs and two-hand bars, an empty lesson, and dragging the staff window. Notes are made by
 * calling SpielFenster::AddNeueZufallNoten directly or by ticking the event loop. Lengths count in
 * eighths: 1 is an eighth, 2 a quarter, 4 a half and 8 a whole bar of 4/4.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "exercise/ExerciseFixture.h"
#include "state/Maus.h"
#include "support/DiagnosticsCapture.h"

namespace {

// Fixture that sets NoteLang and fills the staff.
class NoteFeed : public ExerciseTest {
  protected:
    // Stored in the program's own ini under Allgemein. ZufallNotenlang reads the allowed lengths
    // from it.
    void noteLang(const std::string& value) {
        IniClass::Schreiben("", "Allgemein", "NoteLang", value);
    }
    // Selects the method, then adds random notes until the staff holds `notes`. It gives up after
    // 400 calls, so an empty feed cannot loop forever. It returns its own copy of the shared
    // pointers, so the notes outlive later changes to the list.
    std::vector<std::shared_ptr<Note>> fill(int method, int notes) {
        menu(method);
        for (int i = 0; i < 400 && static_cast<int>(SpielFenster::Haupt->Liste.size()) < notes;
             ++i) {
            SpielFenster::AddNeueZufallNoten();
        }
        return {SpielFenster::Haupt->Liste.begin(), SpielFenster::Haupt->Liste.end()};
    }
};

TEST_F(NoteFeed, EighthsOnlyMakeBarsOfEightInPairs) {
    useLesson({"22|25|28|31|34"});
    noteLang("1");
    auto notes = fill(MDI::MENU_FLOATING, 16);
    ASSERT_GE(notes.size(), 16u);
    for (size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(notes[i]->Lang, 1);
        // Eight eighths fill a 4/4 bar, so the bar position of note i is i mod 8.
        EXPECT_EQ(notes[i]->TaktPos, static_cast<int>(i % 8));
    }
}

// Scrolling notes of a lesson in another clef are written in bars on its one staff: every
// note in the clef, eighth pairs beamed on that staff, the bar state from the signature.
TEST_F(NoteFeed, ScrollingNotesOfAnAltoLessonStayInTheAltoClef) {
    // Staff 4 is the alto lesson. The notes span alto chroma 240 to 252.
    useLesson({"240|243|246|249|252", 4});
    auto notes = fill(MDI::MENU_FLOATING, 24);
    ASSERT_GE(notes.size(), 24u);
    for (const auto& note : notes) {
        EXPECT_GE(note->ChromaEcht, 240);
        EXPECT_LE(note->ChromaEcht, 252);
        EXPECT_EQ(note->System, 0) << "the upper staff";
        // Y of the notes stays within 12 to 16 for this range on the alto staff.
        EXPECT_GE(note->Y, 12);
        EXPECT_LE(note->Y, 16);
    }
    EXPECT_EQ(SpielFenster::Haupt->Systeme, 1);
}

// "abc|||-5|99999" holds no pitch: the lesson is empty, every method asks nothing and
// the staff's headline says why.
struct EmptyLessonCase {
    // Menu tag of the method tried.
    int method;
    // The lesson's ZweiHand value. 1 makes the scrolling feed write two parts.
    int zweiHand;
};

// Reuses NoteFeed's helpers with one EmptyLessonCase per instance.
class EmptyLesson : public NoteFeed, public ::testing::WithParamInterface<EmptyLessonCase> {};

TEST_P(EmptyLesson, AsksNothingAndSaysSo) {
    {
        // Keeps the diagnostics about the unreadable notes out of the test output while the lesson
        // loads and the feed runs.
        DiagnosticsCapture quiet;
        useLesson({"abc|||-5|99999", 1, GetParam().zweiHand});
        menu(GetParam().method);
        for (int i = 0; i < 20; ++i) SpielFenster::AddNeueZufallNoten();
        ticksFor(3000);
    }
    // Not one of the five entries is read as a pitch, so the lesson holds zero notes.
    EXPECT_EQ(Lektion::AktLektion->Anzahl, 0);
    EXPECT_TRUE(SpielFenster::Haupt->Liste.empty());
    EXPECT_EQ(asked(), nullptr);
    EXPECT_EQ(NotenFenster::HeadLine, "The lesson has no notes");
}

// Single and scrolling notes, the latter with and without two hands.
INSTANTIATE_TEST_SUITE_P(Methods, EmptyLesson,
                         ::testing::Values(EmptyLessonCase{MDI::MENU_SINGLE, 0},
                                           EmptyLessonCase{MDI::MENU_FLOATING, 0},
                                           EmptyLessonCase{MDI::MENU_FLOATING, 1}));

TEST_F(NoteFeed, SingleNotesNeverUseEighths) {
    useLesson({"22|25|28|31|34"});
    noteLang("1");
    auto notes = fill(MDI::MENU_SINGLE, 8);
    // NoteLang allows only eighths, yet single notes come as quarters, Lang 2.
    for (const auto& note : notes) EXPECT_EQ(note->Lang, 2);
}

// One draw sequence of ZufallNotenlang.
struct LengthCase {
    // The allowed lengths, written to NoteLang.
    const char* noteLang;
    // Units already filled in the open bar before drawing.
    int taktSumme;
    // Menu tag chosen before drawing.
    int method;
    std::vector<int> lengths;  // drawn one after another
};

class BarLengths : public NoteFeed, public ::testing::WithParamInterface<LengthCase> {};

// Every sequence ends with TaktSumme back at 0, which means a bar closed exactly.
TEST_P(BarLengths, AlwaysCompleteTheBar) {
    useLesson({"22|25|28"});
    menu(GetParam().method);
    noteLang(GetParam().noteLang);
    // Sets the open bar directly, so the case starts mid-bar.
    TaktSumme = GetParam().taktSumme;
    std::vector<int> drawn;
    for (size_t i = 0; i < GetParam().lengths.size(); ++i) drawn.push_back(ZufallNotenlang(22));
    EXPECT_EQ(drawn, GetParam().lengths);
    EXPECT_EQ(TaktSumme, 0);
}

// With 4 filled, a whole does not fit, so "8|1" gives four eighths. With 2 filled, "8" gives a
// half and then a quarter. Single notes turn an allowed length of 1 into quarters.
INSTANTIATE_TEST_SUITE_P(
    Cases, BarLengths,
    ::testing::Values(LengthCase{"8|1", 4, MDI::MENU_FLOATING, {1, 1, 1, 1}},
                      LengthCase{
                          "8", 2, MDI::MENU_FLOATING, {4, 2}},  // nothing fits: longest that does
                      LengthCase{"8", 0, MDI::MENU_FLOATING, {8}},
                      LengthCase{"4", 0, MDI::MENU_SINGLE, {4, 4}},
                      LengthCase{"1", 0, MDI::MENU_SINGLE, {2, 2, 2, 2}}));

TEST_F(NoteFeed, AnEmptyLengthListBecomesHalfAndQuarter) {
    useLesson({"22|25|28"});
    menu(MDI::MENU_FLOATING);
    noteLang("");
    // An empty NoteLang allows halves or quarters.
    int lang = ZufallNotenlang(22);
    EXPECT_TRUE(lang == 4 || lang == 2);
    // Reloads the program's ini to see what was written back.
    IniClass::UpdateIniFile("");
    // The empty setting is stored back as the default list.
    EXPECT_EQ(IniClass::Lesen("", "Allgemein", "NoteLang"), "4|2");
}

TEST_F(NoteFeed, LearnAndSeeShowsEveryNoteAsAQuarter) {
    useLesson({"22|25|28|31"});
    noteLang("8");
    menu(MDI::MENU_LEARN);
    auto& liste = SpielFenster::Haupt->Liste;
    ASSERT_EQ(liste.size(), 4u);
    // Learn and see shows the four lesson notes as quarters even with NoteLang set to wholes.
    for (const auto& note : liste) EXPECT_EQ(note->Lang, 2);
}

TEST_F(NoteFeed, ScrollingPracticeKeepsTheStaffFilled) {
    useLesson({"22|25|28|31|34"});
    menu(MDI::MENU_FLOATING);
    ticksFor(500);
    // Half a second of frames fills at least six notes ahead.
    EXPECT_GE(SpielFenster::Haupt->Liste.size(), 6u);
    int sum = 0;
    for (const auto& note : SpielFenster::Haupt->Liste) sum += note->Lang;
    // Taking away the open bar's TaktSumme leaves a multiple of 8, so every earlier bar is
    // complete.
    EXPECT_EQ((sum - TaktSumme) % 8, 0) << "the notes fill whole bars";
}

TEST_F(NoteFeed, ANoteAnsweredBeforeItComesToRestDoesNotStopTheStaff) {
    useLesson({"22|25|28"});
    menu(MDI::MENU_SINGLE);
    for (int round = 0; round < 5; ++round) {
        Note* note = waitForNote();
        ASSERT_NE(note, nullptr) << "round " << round;
        // Answered while the note still moves toward its place. The feed must still ask the next
        // one, which the five right answers count.
        SpielFenster::EmpfangeNote(note->EchtMidi, 2);  // at once, still moving in
    }
    EXPECT_EQ(Spiel::SpielerRichtig, 5);
}

TEST_F(NoteFeed, TwoHandBarsPlaceTheLowerPartUnderTheUpper) {
    // Staff 3 is the grand staff with ZweiHand 1. 22, 25 and 28 are in the treble range and 143,
    // 146 and 149 in the bass range.
    useLesson({"22|25|28|143|146|149", 3, 1});
    noteLang("4");
    menu(MDI::MENU_FLOATING);
    auto& haupt = *SpielFenster::Haupt;
    // The first column starts 30 past the whole-pixel write position.
    float start = std::floor(haupt.SchreibX) + 30;
    SpielFenster::AddEinenGanzenTakt();
    std::vector<std::shared_ptr<Note>> notes(haupt.Liste.begin(), haupt.Liste.end());
    // One 4/4 bar of halves in two parts gives four notes: an upper and a lower note in each of
    // two columns.
    ASSERT_EQ(notes.size(), 4u);
    const float n = static_cast<float>(haupt.NotenBreit);
    // Columns are 1.4 note widths apart, floored to a whole pixel.
    float second = std::floor(start + 1.4f * n);
    std::vector<float> expected = {start, start, second, second};
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(notes[i]->X, expected[i]) << i;
    EXPECT_EQ(notes[0]->System, 0);
    EXPECT_EQ(notes[1]->System, 1);
    // The write position moves on one more column width past the last column.
    EXPECT_FLOAT_EQ(haupt.SchreibX, second + 1.4f * n);
}

TEST_F(NoteFeed, TheStaffIsDraggedByItsGripAndKeptInside) {
    useLesson({"22|25|28"});
    menu(MDI::MENU_FLOATING);
    auto& haupt = *SpielFenster::Haupt;
    int x = haupt.FensterX, y = haupt.FensterY;
    auto mouse = [&](EventId id, int mx, int my) {
        Programm::HandleEvent({id, MDI::Canvas, 1, mx, my});
    };
    // The press lands 100 right and 20 down inside the window, on its grip.
    mouse(EventId::MouseMove, x + 100, y + 20);
    mouse(EventId::MouseDown, x + 100, y + 20);
    tick();
    EXPECT_EQ(Maus::DragWer, Maus::Notenblatt);
    // A move of 50 and 100 shifts the window by the same.
    mouse(EventId::MouseMove, x + 150, y + 120);  // far outside the grip: the drag goes on
    tick();
    EXPECT_EQ(haupt.FensterX, x + 50);
    EXPECT_EQ(haupt.FensterY, y + 100);
    // A move far left clamps the window's left edge at 10.
    mouse(EventId::MouseMove, -500, y + 120);
    tick();
    EXPECT_EQ(haupt.FensterX, 10);
    mouse(EventId::MouseUp, 0, 0);
    // Releasing the mouse ends the drag. The later move leaves the window where it is.
    EXPECT_EQ(Maus::DragWer, Maus::Keiner);
    mouse(EventId::MouseMove, 600, 600);
    tick();
    EXPECT_EQ(haupt.FensterX, 10);
}

}  // namespace
