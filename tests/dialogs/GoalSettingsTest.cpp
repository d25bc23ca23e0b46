// The daily goal in the settings dialog: its number and kind open as the settings hold
// them and are written the moment they change.

#include <gtest/gtest.h>

#include "dialogs/Parameter.h"
#include "exercise/ExerciseFixture.h"

namespace {

using P = Parameter;

// The dialog opens on its first page, and toolbar icon 1 switches to the page that holds the daily
// goal slider.
class GoalSettings : public ExerciseTest {
  protected:
    void run() { Programm::EventLoop(); }
    void openOnSecondPage() {
        menu(MDI::MENU_PARA);
        run();
        ASSERT_TRUE(gui.clickIcon(P::ToolBar, 1));
        run();
    }
    std::string general(const std::string& key) { return IniClass::Lesen("", "Allgemein", key); }
};

// Unset, the goal opens at 5 minutes. A slide or a combo choice is written to the settings during
// run() without OK, and the text field at the same SLID_ZIEL index mirrors the slider.
TEST_F(GoalSettings, OpensAtFiveMinutesAndWritesWhatIsChosen) {
    openOnSecondPage();
    ASSERT_TRUE(gui.isReachable(P::Slider[P::SLID_ZIEL]));
    EXPECT_EQ(gui.value(P::Slider[P::SLID_ZIEL]), 5);
    EXPECT_EQ(gui.text(P::TextField[P::SLID_ZIEL]), "5");
    EXPECT_EQ(gui.value(P::ComboBox[P::COMB_ZIELART]), 0) << "minutes";
    ASSERT_TRUE(gui.slide(P::Slider[P::SLID_ZIEL], 20));
    run();
    EXPECT_EQ(general("TagesZiel"), "20");
    EXPECT_EQ(gui.text(P::TextField[P::SLID_ZIEL]), "20");
    ASSERT_TRUE(gui.choose(P::ComboBox[P::COMB_ZIELART], 1));
    run();
    EXPECT_EQ(general("TagesZielArt"), "1");
}

// The values written before opening are what the slider, text field and combo show.
TEST_F(GoalSettings, OpensAsTheSettingsHoldIt) {
    IniClass::Schreiben("", "Allgemein", "TagesZiel", "40");
    IniClass::Schreiben("", "Allgemein", "TagesZielArt", "1");
    openOnSecondPage();
    EXPECT_EQ(gui.value(P::Slider[P::SLID_ZIEL]), 40);
    EXPECT_EQ(gui.text(P::TextField[P::SLID_ZIEL]), "40");
    EXPECT_EQ(gui.value(P::ComboBox[P::COMB_ZIELART]), 1);
}

}  // namespace
