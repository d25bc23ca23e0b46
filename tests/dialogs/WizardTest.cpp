// The lesson wizard in the whole program on the headless platform: the menu opens it,
// the learner walks from the first step to the last through its buttons, its canvas, a
// played MIDI key, the slider and the text fields, saves a two-handed lesson in E flat
// major, restarts the program and finds and runs the lesson in the book of their own.

#include <gtest/gtest.h>

#include <string>

#include "dialogs/LektionenAssistent.h"
#include "dialogs/LektionenBrowser.h"
#include "dialogs/WizardFixture.h"
#include "exercise/ExerciseFixture.h"
#include "lessons/LektionsBuch.h"
#include "notation/TextTyp.h"
#include "platform/Ui.h"
#include "sound/MIDI.h"
#include "support/DiagnosticsCapture.h"

namespace {

using A = LektionenAssistent;
using B = LektionenBrowser;
using S = WizardStep;

class WizardTest : public WizardDriver {
  protected:
    bool wizardOpen() { return gui.isShown(A::Window); }
};

TEST_F(WizardTest, ATwoHandedLessonInEFlatMajorIsKeptInTheLearnersOwnBook) {
    menu(MDI::MENU_CREATE);
    run();
    tick();
    ASSERT_TRUE(wizardOpen());
    EXPECT_EQ(Ui::activeWindow(), A::Window);
    EXPECT_FALSE(gui.record(MDI::Window)->enabled) << "the wizard is modal";
    EXPECT_EQ(A::AssiStep, S::Welcome);
    EXPECT_EQ(gui.value(A::Progress), 1);

    cont();  // the key
    ASSERT_EQ(A::AssiStep, S::Key);
    pressLine(9);  // the empty line between F and G major
    EXPECT_EQ(A::AssiSelected, 3);
    pressLine(6);  // E flat major
    EXPECT_EQ(A::AssiTonart, 3);
    cont();  // accidentals: the flats of E flat major are marked
    ASSERT_EQ(A::AssiStep, S::Accidentals);
    EXPECT_EQ(A::AssiBees, 1);
    pressLine(8);  // the key's own flats cannot be taken away
    EXPECT_EQ(A::AssiBees, 1);
    EXPECT_EQ(A::AssiKreuze, 0);
    cont();  // staves
    ASSERT_EQ(A::AssiStep, S::Staves);
    pressLine(10);  // both
    cont();
    ASSERT_EQ(A::AssiStep, S::BassScale) << "bass notes of the scale";
    EXPECT_EQ(A::SchrittText().find('#'), std::string::npos) << "a flat key writes b";
    for (int k : {24, 26, 27}) pressKey(k);       // C, D and E flat below middle C
    MIDI::InMessages.push_back({9, 0, 41, 100});  // a played F (bass key 17)
    tick(20);
    EXPECT_EQ(A::AssiKlavier[17], 2) << "a played key chooses it";
    EXPECT_EQ(A::AssiKlavier[25], 0) << "C sharp is not in the scale";
    cont();
    ASSERT_EQ(A::AssiStep, S::BassFirstAccidentals) << "the bass flats";
    EXPECT_EQ(A::AktEditorVorzeichen, 2);
    cont();
    ASSERT_EQ(A::AssiStep, S::TrebleScale) << "treble notes of the scale";
    ASSERT_TRUE(gui.pressCanvas(A::Canvas, 60, 300));  // every offered key at once
    run();
    cont();
    ASSERT_EQ(A::AssiStep, S::TrebleFirstAccidentals) << "the treble flats";
    cont();
    ASSERT_EQ(A::AssiStep, S::Preview) << "the preview";
    ASSERT_TRUE(A::WahlNoten_A);
    EXPECT_EQ(A::WahlNoten_A->Systeme, 3);
    cont();
    ASSERT_EQ(A::AssiStep, S::Stacks) << "single notes or stacks";
    EXPECT_EQ(A::AssiSelected, 5) << "single notes unless the learner chooses stacks";
    cont();
    ASSERT_EQ(A::AssiStep, S::Interval);
    pressLine(7);
    cont();
    ASSERT_EQ(A::AssiStep, S::Time);
    EXPECT_TRUE(gui.isShown(A::Panel));
    ASSERT_TRUE(gui.slide(A::Scroller, 90));
    run();
    EXPECT_NE(A::SchrittText().find("||90 "), std::string::npos) << A::SchrittText();
    EXPECT_NE(A::SchrittText().find("Sekunden"), std::string::npos) << A::SchrittText();
    cont();
    ASSERT_TRUE(gui.slide(A::Scroller, 42));
    run();
    EXPECT_NE(A::SchrittText().find("42"), std::string::npos);
    cont();
    cont();
    ASSERT_EQ(A::AssiStep, S::Hands) << "4 bass and many treble notes: the hands are asked";
    EXPECT_FALSE(gui.isShown(A::Panel));
    pressLine(7);  // both hands
    cont();
    ASSERT_EQ(A::AssiStep, S::Level);
    back();
    EXPECT_EQ(A::AssiStep, S::Time) << "back from the level to the time";
    EXPECT_EQ(gui.value(A::Scroller), 60) << "the time slider starts afresh";
    ASSERT_TRUE(gui.slide(A::Scroller, 90));
    cont();
    ASSERT_TRUE(gui.slide(A::Scroller, 42));
    cont();
    cont();
    pressLine(7);
    cont();
    ASSERT_EQ(A::AssiStep, S::Level);
    pressLine(11);  // experienced musicians
    cont();
    ASSERT_EQ(A::AssiStep, S::Title);
    ASSERT_TRUE(gui.type(A::NameBox, "Es-Dur mit beiden Händen"));
    ASSERT_TRUE(gui.type(A::TextBox, "Links und rechts = zusammen\r"));
    run();
    EXPECT_EQ(gui.text(A::TextBox), "Links und rechts  zusammen") << "no equals sign, no Enter";
    cont();
    ASSERT_EQ(A::AssiStep, S::Save);
    EXPECT_FALSE(gui.isShown(A::NameBox));
    diagnosticsOf([&] { cont(); });
    ASSERT_EQ(A::AssiStep, S::Done);
    EXPECT_EQ(gui.value(A::Progress), 41);
    cont();
    EXPECT_FALSE(wizardOpen());
    EXPECT_TRUE(gui.record(MDI::Window)->enabled);

    // The lesson is in the working copy now, and in the learner's own book.
    const int nummer = FindeFreiINILektion() - 1;
    EXPECT_EQ(IniClass::Lesen(lessonFile(), lessonSection(nummer), "Name"),
              "Es-Dur mit beiden Händen");

    {
        DiagnosticsCapture quiet;
        Programm::StartUp(gui);  // a restart replaces the working copy
    }
    EXPECT_NE(IniClass::Lesen(lessonFile(), lessonSection(nummer), "Name"),
              "Es-Dur mit beiden Händen");

    menu(MDI::MENU_CHANGE);
    run();
    int eigenes = -1;
    for (int i = 0; i < gui.itemCount(B::ListBox); ++i)
        if (gui.itemData(B::ListBox, i) == std::to_string(kEigenesBuch)) eigenes = i;
    ASSERT_GE(eigenes, 0) << "the learner's own book is listed";
    EXPECT_EQ(gui.itemText(B::ListBox, eigenes), "• Eigene Übungen");
    ASSERT_TRUE(gui.choose(B::ListBox, eigenes));
    run();
    ASSERT_TRUE(gui.click(B::Button[B::BUT_OK]));
    run();
    ASSERT_EQ(B::ShowMode, B::SHOW_LEKTIONEN);
    ASSERT_EQ(gui.itemCount(B::ListBox), 1);
    EXPECT_EQ(gui.itemText(B::ListBox, 0), "• Es-Dur mit beiden Händen");
    ASSERT_TRUE(gui.choose(B::ListBox, 0));
    run();
    ASSERT_TRUE(gui.click(B::Button[B::BUT_OK]));
    run();
    ASSERT_TRUE(Lektion::AktLektion);
    EXPECT_EQ(Lektion::AktLektion->Name, "Es-Dur mit beiden Händen");
    EXPECT_EQ(Lektion::AktLektion->Tonart, 3);
    EXPECT_EQ(Lektion::AktLektion->AlsZweiHand, 1);
    EXPECT_EQ(Lektion::AktLektion->MaxIntervall, 7);
    EXPECT_EQ(Lektion::AktLektion->SpielZeit, 90);
    EXPECT_EQ(Lektion::AktLektion->MaxRichtig, 42);
    EXPECT_EQ(Lektion::AktLektion->Level, 4);
    menu(MDI::MENU_PRACTICE);  // from the home panel
    EXPECT_EQ(Spiel::SpielMode, Spiel::LaufendeNoten) << "a two-handed lesson scrolls";
    EXPECT_NE(waitForNote(), nullptr) << "the exercise runs the lesson";

    {
        DiagnosticsCapture quiet;
        Programm::StartUp(gui);  // the own book stays the current one across a restart
    }
    EXPECT_EQ(IniClass::Lesen(lessonFile(), "Lesen 1", "Name"), "Es-Dur mit beiden Händen");
}

TEST_F(WizardTest, BackFromAKeyboardStepDiscardsTheChosenNotes) {
    menu(MDI::MENU_CREATE);
    run();
    tick();
    for (int i = 0; i < 3; ++i) cont();
    ASSERT_EQ(A::AssiStep, S::Staves);
    cont();  // treble only
    ASSERT_EQ(A::AssiStep, S::TrebleScale);
    pressKey(12);
    EXPECT_EQ(A::AssiKlavier[12], 2);
    back();
    EXPECT_EQ(A::AssiStep, S::Staves);
    cont();
    EXPECT_EQ(A::AssiKlavier[12], 1) << "the keyboard starts afresh";
    cont();
    ASSERT_EQ(A::AssiStep, S::Preview);
    cont();
    EXPECT_EQ(A::AssiStep, S::Preview) << "no notes: the preview refuses to go on";
    ASSERT_TRUE(gui.clickCloseBox(A::Window));
    run();
    EXPECT_FALSE(wizardOpen());
    menu(MDI::MENU_CREATE);
    run();
    EXPECT_EQ(A::AssiStep, S::Welcome) << "the next opening starts at the beginning";
}

TEST_F(WizardTest, ClosedOnTheTimeSliderTheNextOpeningShowsNoSlider) {
    menu(MDI::MENU_CREATE);
    run();
    tick();
    for (int i = 0; i < 4; ++i) cont();  // C major, no accidentals, treble only
    ASSERT_EQ(A::AssiStep, S::TrebleScale);
    ASSERT_TRUE(gui.pressCanvas(A::Canvas, 60, 300));  // every offered key
    run();
    for (int i = 0; i < 4; ++i) cont();  // preview, single notes, interval
    ASSERT_EQ(A::AssiStep, S::Time);
    ASSERT_TRUE(gui.isShown(A::Panel));
    ASSERT_TRUE(gui.clickCloseBox(A::Window));
    run();
    menu(MDI::MENU_CREATE);
    run();
    ASSERT_EQ(A::AssiStep, S::Welcome);
    EXPECT_FALSE(gui.isShown(A::Panel)) << "the welcome page has no slider";
}

}  // namespace
