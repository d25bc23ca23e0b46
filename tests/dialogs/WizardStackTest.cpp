// The lesson wizard makes a lesson of intervals or chords: the stack step after the
// preview, the span step that refuses a stack wider than the staff shows and a choice the
// chosen notes cannot build, and the saved lesson's stack keys.

#include <gtest/gtest.h>

#include <string>

#include "dialogs/LektionenAssistent.h"
#include "dialogs/WizardFixture.h"
#include "lessons/LektionsBuch.h"
#include "support/DiagnosticsCapture.h"

namespace {

using A = LektionenAssistent;
using S = WizardStep;

class WizardStackTest : public WizardDriver {
  protected:
    // From the menu to the stack step: C major, the treble staff, the keys `keys` of the
    // choice keyboard (every offered key when empty).
    void openStackStep(std::initializer_list<int> keys = {}) {
        menu(MDI::MENU_CREATE);
        run();
        tick();
        cont();
        pressLine(3);  // C major
        cont();
        cont();
        pressLine(6);  // treble
        cont();
        ASSERT_EQ(A::AssiStep, S::TrebleScale);
        if (keys.size() == 0)
            ASSERT_TRUE(gui.pressCanvas(A::Canvas, 60, 300));
        else
            for (int k : keys) pressKey(k);
        run();
        cont();
        ASSERT_EQ(A::AssiStep, S::Preview);
        cont();
        ASSERT_EQ(A::AssiStep, S::Stacks);
    }
    void spanTo(int semitones) {
        ASSERT_TRUE(gui.slide(A::Scroller, semitones));
        run();
    }
    std::string saved(const char* key) { return IniClass::Lesen(ownBookFile(), "Lesen 1", key); }
    void saveAs(const std::string& name) {
        while (A::AssiStep != S::Title) cont();
        ASSERT_TRUE(gui.type(A::NameBox, name));
        cont();
        diagnosticsOf([&] { cont(); });
        ASSERT_EQ(A::AssiStep, S::Done);
        cont();
    }
};

TEST_F(WizardStackTest, ATriadLessonRefusesASpanWiderThanTheStaffAndSavesItsKeys) {
    openStackStep();
    pressLine(9);  // a major or minor triad
    cont();
    ASSERT_EQ(A::AssiStep, S::StackSpan);
    EXPECT_TRUE(gui.isShown(A::Panel));
    spanTo(30);
    EXPECT_NE(A::SchrittText().find("30 Halbtöne"), std::string::npos) << A::SchrittText();
    cont();
    EXPECT_EQ(A::AssiStep, S::StackSpan) << "30 semitones do not fit on the staff";
    EXPECT_NE(A::SchrittText().find("zwei Oktaven"), std::string::npos) << A::SchrittText();
    spanTo(7);
    cont();
    ASSERT_EQ(A::AssiStep, S::Time);
    EXPECT_EQ(A::AssiStapel, 2);
    saveAs("Dreiklänge");
    EXPECT_EQ(saved("Name"), "Dreiklänge");
    EXPECT_EQ(saved("Stapel"), "2");
    EXPECT_EQ(saved("StapelArten"), "maj|min");
    EXPECT_EQ(saved("Umkehrungen"), "0");
    EXPECT_EQ(saved("Spanne"), "7");
}

TEST_F(WizardStackTest, InvertedTriadsNeedTheSpanOfTheirWidestPosition) {
    openStackStep();
    pressLine(11);  // a triad, also inverted
    cont();
    spanTo(7);  // root position fits, the inversions (8 and 9 semitones) do not
    cont();
    EXPECT_EQ(A::AssiStep, S::StackSpan);
    EXPECT_NE(A::SchrittText().find("größeren Umfang"), std::string::npos) << A::SchrittText();
    spanTo(12);
    cont();
    ASSERT_EQ(A::AssiStep, S::Time);
    EXPECT_EQ(A::AssiUmkehrungen, "0|1|2");
    // The scale builds no augmented triad: the lesson names the kinds it can ask.
    EXPECT_EQ(A::AssiStapelArten, "maj|min|dim");
}

TEST_F(WizardStackTest, NotesThatBuildNoSuchStackAreRefused) {
    openStackStep({12, 14, 16, 17, 19});  // C4 D4 E4 F4 G4
    pressLine(13);                        // a seventh chord
    cont();
    spanTo(24);
    cont();
    EXPECT_EQ(A::AssiStep, S::StackSpan);
    EXPECT_NE(A::SchrittText().find("mehr Noten"), std::string::npos) << A::SchrittText();
    back();
    ASSERT_EQ(A::AssiStep, S::Stacks);
    pressLine(7);  // an interval
    cont();
    spanTo(12);
    cont();
    ASSERT_EQ(A::AssiStep, S::Time);
    EXPECT_EQ(A::AssiStapel, 1);
    EXPECT_EQ(A::AssiStapelArten, "") << "every interval the notes build";
}

TEST_F(WizardStackTest, SingleNotesWriteNoStackKeys) {
    openStackStep();
    cont();
    ASSERT_EQ(A::AssiStep, S::Interval);
    saveAs("Einzelne");
    EXPECT_EQ(saved("Name"), "Einzelne");
    EXPECT_EQ(saved("Stapel"), "");
}

}  // namespace
