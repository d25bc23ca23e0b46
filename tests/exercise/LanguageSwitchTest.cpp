/*
 * Switches the interface language during scrolling practice and checks that the headline, the
 * three counter captions and the caption of the open-exercise menu come out in the new language.
 * Each case picks a language slot with MDI::SwitchSprache, reopens scrolling practice and draws
 * one frame before the texts are read.
 */
#include <gtest/gtest.h>

#include "exercise/ExerciseFixture.h"
#include "i18n/Sprache.h"

namespace {

struct SwitchCase {
    int slot;
    const char* headline;
    // The captions of the time, right and wrong counters, in that order.
    std::array<std::string, 3> counters;
    const char* openMenu;
};

class LanguageSwitch : public ExerciseTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(LanguageSwitch, RecaptionsMenusHeadlineAndCounters) {
    useLesson({"22|25|28"});
    menu(MDI::MENU_FLOATING);
    MDI::SwitchSprache(GetParam().slot);
    menu(MDI::MENU_FLOATING);
    tick();
    EXPECT_EQ(NotenFenster::HeadLine, GetParam().headline);
    EXPECT_EQ(Spiel::DigitalText, GetParam().counters);
    // The menu caption is expected with 19 trailing spaces after the localized text.
    EXPECT_EQ(gui.shown(MDI::Menus[MDI::MENU_OPEN]), GetParam().openMenu + std::string(19, ' '));
}

// Slot 9 gives the headline as "Phrase60" while the counters and the menu stay in English.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageSwitch,
    ::testing::Values(SwitchCase{1,
                                 "Training: Welche Noten sind das?",
                                 {"Zeit", "Richtig", "Falsch"},
                                 "\u00dcbung ausw\u00e4hlen"},
                      SwitchCase{0,
                                 "Practice: What notes are these?",
                                 {"Time", "Right", "Wrong"},
                                 "Select exercise"},
                      SwitchCase{9, "Phrase60", {"Time", "Right", "Wrong"}, "Select exercise"}));

}  // namespace
