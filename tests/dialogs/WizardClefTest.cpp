// The lesson wizard's clef step: one staff in the alto, tenor, treble 8vb or bass 8vb
// clef. Its rules (the clef chosen, the keyboard's written range, the spelled notes, the
// preview's clef), and two lessons made in the whole program on the headless platform: a
// viola lesson in the alto clef and a guitar lesson in the treble 8vb clef, saved, found in
// the learner's own book and practised on a staff in that clef.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Daten.h"
#include "dialogs/LektionenAssistent.h"
#include "dialogs/LektionenBrowser.h"
#include "dialogs/WizardFixture.h"
#include "exercise/ExerciseFixture.h"
#include "exercise/SpielFenster.h"
#include "lessons/LektionsBuch.h"
#include "music/Schluessel.h"
#include "music/Tonart.h"
#include "notation/NotenFenster.h"
#include "notation/TextTyp.h"
#include "platform/RecordingCanvas.h"
#include "platform/Ui.h"
#include "sound/MIDI.h"
#include "support/DiagnosticsCapture.h"
#include "text/Text.h"

namespace {

using A = LektionenAssistent;
using B = LektionenBrowser;
using S = WizardStep;

class WizardClefTest : public WizardDriver {
  protected:
    // From the menu to the clef step, in the key of line `keyLine` of the key step.
    void openClefStep(int keyLine) {
        menu(MDI::MENU_CREATE);
        run();
        tick();
        cont();
        pressLine(keyLine);
        cont();
        cont();
        ASSERT_EQ(A::AssiStep, S::Staves);
        pressLine(12);  // one staff in another clef
        cont();
        ASSERT_EQ(A::AssiStep, S::Clef);
    }
    // From the preview to the saved lesson under `name`, then the wizard closed.
    void saveAs(const std::string& name) {
        ASSERT_EQ(A::AssiStep, S::Preview);
        cont();
        for (int i = 0; i < 5; ++i) cont();  // stacks, interval, time, right and wrong answers
        ASSERT_EQ(A::AssiStep, S::Level) << "one staff: no two-handed lesson";
        cont();
        ASSERT_EQ(A::AssiStep, S::Title);
        ASSERT_TRUE(gui.type(A::NameBox, name));
        cont();
        diagnosticsOf([&] { cont(); });
        ASSERT_EQ(A::AssiStep, S::Done);
        cont();
        ASSERT_FALSE(gui.isShown(A::Window));
    }
    // The lesson of the learner's own book, chosen in the browser, then practised.
    void practiseOwnLesson() {
        menu(MDI::MENU_CHANGE);
        run();
        for (int i = 0; i < gui.itemCount(B::ListBox); ++i)
            if (gui.itemData(B::ListBox, i) == std::to_string(kEigenesBuch))
                ASSERT_TRUE(gui.choose(B::ListBox, i));
        run();
        ASSERT_TRUE(gui.click(B::Button[B::BUT_OK]));
        run();
        ASSERT_EQ(gui.itemCount(B::ListBox), 1);
        ASSERT_TRUE(gui.choose(B::ListBox, 0));
        run();
        ASSERT_TRUE(gui.click(B::Button[B::BUT_OK]));
        run();
        menu(MDI::MENU_PRACTICE);
    }
    // Whether the last frame drew the clef sheet's cell `cell`.
    bool drewClefCell(int cell) {
        auto* canvas = static_cast<RecordingCanvas*>(Ui::mainCanvas());
        for (const DrawCall& call : canvas->calls)
            if (call.kind == DrawCall::Image && call.imageName == "Schluessel.png" &&
                call.cell == cell)
                return true;
        return false;
    }
};

TEST_F(WizardClefTest, AViolaLessonInTheAltoClefIsSavedAndPractisedInTheAltoClef) {
    openClefStep(5);  // D major
    EXPECT_NE(A::SchrittText().find("Altschlüssel (Bratsche)"), std::string::npos)
        << A::SchrittText();
    EXPECT_EQ(A::AssiSelected, 6) << "the alto clef is marked first";
    ASSERT_TRUE(A::SchluesselBilder[0]);
    EXPECT_EQ(A::SchluesselBilder[0]->SchluesselOben, clef::kAlto);
    EXPECT_EQ(A::SchluesselBilder[3]->SchluesselUnten, clef::kBass8vb);
    EXPECT_EQ(A::SchluesselBilder[1]->Tonart, 2) << "each clef with the chosen key";
    pressLine(6);
    cont();
    ASSERT_EQ(A::AssiStep, S::ClefScale);
    EXPECT_NE(A::SchrittText().find("ALTSCHLÜSSEL-NOTEN"), std::string::npos) << A::SchrittText();
    EXPECT_EQ(A::AssiKlavier[5], 0) << "F below the staff is no note of D major";
    EXPECT_EQ(A::AssiKlavier[6], 1) << "F sharp below the third ledger line is offered";
    EXPECT_EQ(A::AssiKlavier[43], 1) << "G above the third ledger line over the staff is";
    EXPECT_EQ(A::AssiKlavier[45], 0) << "A above it is not";
    for (int k : {26, 28, 30, 31, 33}) pressKey(k);  // D E F# G A above middle C
    MIDI::InMessages.push_back({9, 0, 61, 100});     // a played C sharp (key 25)
    tick(20);
    EXPECT_EQ(A::AssiKlavier[25], 2);
    cont();
    ASSERT_EQ(A::AssiStep, S::ClefFirstAccidentals) << "the sharps of D major";
    cont();
    ASSERT_EQ(A::AssiStep, S::Preview);
    ASSERT_TRUE(A::WahlNoten_A);
    EXPECT_EQ(A::WahlNoten_A->SchluesselOben, clef::kAlto);
    EXPECT_EQ(A::WahlNoten_A->Liste.size(), 6u);
    saveAs("Bratsche in D");

    EXPECT_EQ(IniClass::Lesen(ownBookFile(), "Lesen 1", "System"), "4");
    EXPECT_EQ(IniClass::Lesen(ownBookFile(), "Lesen 1", "Noten"), "244|246|249|253|255|258")
        << "C#4 D4 E4 F#4 G4 A4 in the alto clef";
    practiseOwnLesson();
    ASSERT_TRUE(Lektion::AktLektion);
    EXPECT_EQ(Lektion::AktLektion->Name, "Bratsche in D");
    EXPECT_EQ(Lektion::AktLektion->System, 4);
    Note* note = waitForNote();
    ASSERT_NE(note, nullptr) << "the exercise runs the lesson";
    EXPECT_EQ(note->ChromaEcht / 100, clef::kAlto);
    ASSERT_TRUE(SpielFenster::Haupt);
    EXPECT_EQ(SpielFenster::Haupt->SchluesselOben, clef::kAlto);
    EXPECT_TRUE(drewClefCell(0)) << "the staff draws the alto clef";
}

TEST_F(WizardClefTest, AGuitarLessonInTheTrebleClef8vbIsSavedAndPractisedInThatClef) {
    openClefStep(10);  // G major
    pressLine(12);     // treble 8vb
    cont();
    ASSERT_EQ(A::AssiStep, S::ClefScale);
    ASSERT_TRUE(gui.pressCanvas(A::Canvas, 60, 300));  // every offered key: E2 to E5
    run();
    cont();
    cont();  // the sharps step
    ASSERT_EQ(A::AssiStep, S::Preview);
    EXPECT_EQ(A::WahlNoten_A->SchluesselOben, clef::kTreble8vb);
    saveAs("Gitarre in G");

    EXPECT_EQ(IniClass::Lesen(ownBookFile(), "Lesen 1", "System"), "6");
    const std::vector<std::string> noten =
        text::split(IniClass::Lesen(ownBookFile(), "Lesen 1", "Noten"), '|');
    ASSERT_EQ(noten.size(), 22u) << "G major from E2 to E5: the open low E to the 12th fret";
    EXPECT_EQ(noten.front(), "407") << "the low E, written below the third ledger line";
    EXPECT_EQ(noten.back(), "470");
    for (const std::string& wert : noten) EXPECT_EQ(wert[0], '4') << wert;
    practiseOwnLesson();
    ASSERT_TRUE(Lektion::AktLektion);
    EXPECT_EQ(Lektion::AktLektion->System, 6);
    ASSERT_NE(waitForNote(), nullptr);
    EXPECT_EQ(SpielFenster::Haupt->SchluesselOben, clef::kTreble8vb);
    EXPECT_TRUE(drewClefCell(2)) << "the staff draws the treble clef with its 8";
}

TEST_F(WizardClefTest, BackFromTheClefKeyboardLeadsToTheClefStepAndDropsTheNotes) {
    openClefStep(3);
    pressLine(9);  // tenor
    cont();
    ASSERT_EQ(A::AssiStep, S::ClefScale);
    pressKey(24);
    back();
    EXPECT_EQ(A::AssiStep, S::Clef);
    EXPECT_EQ(A::AssiSelected, 9) << "the clef chosen last stays marked";
    EXPECT_EQ(A::AssiKlavier[24], 0);
    pressLine(7);  // the empty line after the alto clef chooses nothing
    EXPECT_EQ(A::AssiSelected, 9);
    back();
    EXPECT_EQ(A::AssiStep, S::Staves);
    cont();
    EXPECT_EQ(A::AssiStep, S::TrebleScale) << "the treble road as before";
    EXPECT_EQ(A::AssiSystem, 1);
}

// ---- The keyboard of each clef, without the window -----------------------------------

class WizardClefRulesTest : public FreshProgramTest {
  protected:
    void SetUp() override {
        FreshProgramTest::SetUp();
        HatVorzeichenSetzen(0);
        A::AssiTonart = A::AssiKreuze = A::AssiBees = A::AssiAufl = 0;
    }
};

TEST_F(WizardClefRulesTest, EachClefOffersItsWrittenRangeAndSpellsItsOwnChroma) {
    struct Row {
        int system, line;     // the lesson's staff value and its clef step line
        int lowest, highest;  // the keys offered in C major
        int middleLine;       // MIDI of the note on the staff's middle line
        int chroma;           // its chroma value in that clef
        const char* what;
    };
    const Row rows[] = {
        {4, 6, 5, 43, 60, 243, "alto: F2 below the third ledger line to G5 above it; C4"},
        {5, 9, 2, 40, 57, 337, "tenor: D2 to E5; A3"},
        {6, 12, 4, 41, 59, 440, "treble 8vb: E2 to F5, the treble read an octave down; B3"},
        {7, 15, 5, 45, 38, 546, "bass 8vb: F0 to A3, the bass read an octave down; D2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        A::AssiStep = S::Clef;
        A::AssiSelected = row.line;
        A::LektionWeiterschalten();
        ASSERT_EQ(A::AssiStep, S::ClefScale);
        EXPECT_EQ(A::AssiSystem, row.system);
        A::AssiLektion();
        int lowest = -1, highest = -1;
        for (int k = 0; k < 50; ++k)
            if (A::AssiKlavier[k] == 1) (lowest < 0 ? lowest : highest) = k;
        EXPECT_EQ(lowest, row.lowest);
        EXPECT_EQ(highest, row.highest);
        A::AssiNoten.fill(0);
        A::MidiTaste(row.middleLine);
        A::ErlaubteNotenAusEditorKlavierErstellen(S::ClefScale, 0);
        EXPECT_EQ(A::AssiNotenString, std::to_string(row.chroma) + "|")
            << "a played key is that pitch in the clef";
        EXPECT_EQ(SchluesselVon(row.chroma).System, row.system);
    }
    A::AssiStep = S::Clef;
    A::AssiSelected = 7;  // between two clefs
    A::LektionWeiterschalten();
    EXPECT_EQ(A::AssiStep, S::Clef) << "no clef chosen stays";
}

TEST_F(WizardClefRulesTest, ThePreviewKeepsTheLastNoteOfALongChoiceOnTheCanvas) {
    NotenFenster::NotenBild = LadeBild("Noten.png", 60, 140, 18);
    struct Row {
        int first, count, tonart;
        const char* what;
    };
    const Row rows[] = {
        {22, 20, 0, "20 treble notes in C major"},
        {243, 22, 2, "22 alto notes in D major"},
        {401, 30, 3, "30 treble 8vb notes in E flat major"},
    };
    constexpr float kNoteWidth = 60 * 0.4f;  // a note cell at the preview's scale
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        A::AssiNoten.fill(0);
        for (int i = 0; i < row.count; ++i) A::AssiNoten[row.first + i] = 1;
        A::AssiTonart = row.tonart;
        A::BuildAssiNoten();
        ASSERT_TRUE(A::WahlNoten_A);
        ASSERT_FALSE(A::WahlNoten_B);
        const NotenFenster& staff = *A::WahlNoten_A;
        const float last = staff.NoteOriginX() + staff.Liste.back()->X * staff.Scale;
        EXPECT_LE(last + kNoteWidth, 790 - 3) << "the canvas is 790 wide";
    }
}

}  // namespace
