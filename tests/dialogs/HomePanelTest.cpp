// The home panel in the whole program: it fills the canvas while no exercise runs (at start,
// after a result page, after a lesson is chosen), and each of its buttons does what its
// menu entry does. The note paper beside it welcomes the learner with the program's version.

#include <gtest/gtest.h>

#include <string>

#include "app/HomePanel.h"
#include "dialogs/InfoFenster.h"
#include "dialogs/LektionenBrowser.h"
#include "exercise/ExerciseFixture.h"
#include "i18n/Sprache.h"
#include "notation/NotenPapier.h"
#include "platform/RecordingCanvas.h"
#include "platform/Ui.h"

namespace {

using B = LektionenBrowser;

class HomePanelTest : public ExerciseTest {
  protected:
    void run() { Programm::EventLoop(); }
    RecordingCanvas& canvas() { return *static_cast<RecordingCanvas*>(Ui::mainCanvas()); }
    // The panel is on the last frame: its way to the lesson browser is drawn.
    bool panelDrawn() {
        tick();
        return shows(Lokalisiere("{{HomeChooseLesson}}"));
    }
    HomePanel::Button button(int tag) {
        for (const HomePanel::Button& each :
             HomePanel::buttons(canvas().width(), canvas().height()))
            if (each.tag == tag) return each;
        ADD_FAILURE() << "no button for tag " << tag;
        return {};
    }
    void press(int tag) {
        button(tag);  // fails the test when the panel has no such button
        clickHomeButton(tag);
        run();
    }
};

TEST_F(HomePanelTest, ShowsAtStartAndHidesWhileAnExerciseRuns) {
    EXPECT_TRUE(panelDrawn());
    EXPECT_TRUE(shows(Lokalisiere("2. {{Practice}}")));
    menu(MDI::MENU_PRACTICE);
    EXPECT_FALSE(panelDrawn()) << "practice runs";
    menu(MDI::MENU_PAUSE);
    EXPECT_TRUE(panelDrawn()) << "stopped";
    menu(MDI::MENU_COMPETITION);
    EXPECT_FALSE(panelDrawn()) << "the countdown runs";
}

TEST_F(HomePanelTest, ComesBackWhenTheResultPageCloses) {
    startExamination({"22", 1, 0, 60, 2, 3});
    EXPECT_FALSE(panelDrawn());
    answer(true);
    answer(true);
    for (int i = 0; i < 200 && Spiel::SpielMode != Spiel::KeinSpiel; ++i) tick();
    run();
    ASSERT_TRUE(gui.isShown(InfoFenster::Window)) << "the result page";
    ASSERT_TRUE(gui.clickCloseBox(InfoFenster::Window));
    run();
    EXPECT_TRUE(panelDrawn());
}

// A lesson chosen in the browser is shown on the panel; the learner starts it from there.
TEST_F(HomePanelTest, ComesBackWithTheLessonChosenInTheBrowser) {
    menu(MDI::MENU_FLOATING);
    menu(MDI::MENU_OPEN);
    run();
    // The first choice is the book, the second the lesson.
    for (const char* item : {"1", "3"}) {
        ASSERT_TRUE(gui.isShown(B::Window));
        int position = -1;
        for (int i = 0; i < gui.itemCount(B::ListBox); ++i)
            if (gui.itemData(B::ListBox, i) == item) position = i;
        ASSERT_TRUE(gui.choose(B::ListBox, position)) << item;
        run();
        ASSERT_TRUE(gui.click(B::Button[B::BUT_OK]));
        run();
    }
    ASSERT_FALSE(gui.isShown(B::Window));
    ASSERT_TRUE(Lektion::AktLektion);
    EXPECT_EQ(Lektion::AktLektionNr, 3);
    EXPECT_EQ(Spiel::SpielMode, Spiel::KeinSpiel);
    EXPECT_TRUE(panelDrawn());
    EXPECT_TRUE(shows(Lektion::AktLektion->Name)) << "the panel names the chosen lesson";
    press(MDI::MENU_PRACTICE);
    EXPECT_EQ(Spiel::SpielMode, Spiel::LaufendeNoten) << "scrolling notes, as the menu is ticked";
    EXPECT_NE(waitForNote(), nullptr);
}

// What a command leaves behind that the learner can see: the exercise, the ticks, the
// enabled work steps and an open browser.
struct Outcome {
    int spielMode, aktGrade;
    bool countdown;
    std::array<bool, 6> ticks;
    bool learnEnabled, examinationEnabled, browserOpen;
    bool operator==(const Outcome&) const = default;
};

TEST_F(HomePanelTest, EveryButtonDoesWhatItsMenuEntryDoes) {
    useLesson({"22|25|28"});
    const int ticked[] = {MDI::MENU_SINGLE, MDI::MENU_FLOATING, MDI::MENU_WORDS,
                          MDI::MENU_LEARN,  MDI::MENU_PRACTICE, MDI::MENU_COMPETITION};
    auto outcome = [&] {
        Outcome seen{Spiel::SpielMode,          Spiel::AktGrade,
                     Spiel::CountdownZeit != 0, {},
                     enabled(MDI::MENU_LEARN),  enabled(MDI::MENU_COMPETITION),
                     gui.isShown(B::Window)};
        for (int i = 0; i < 6; ++i) seen.ticks[i] = checked(ticked[i]);
        return seen;
    };
    // Each case starts from the panel with this method ticked.
    auto home = [&](int method) {
        if (gui.isShown(B::Window)) {
            ASSERT_TRUE(gui.clickCloseBox(B::Window));
            run();
        }
        menu(method);
        menu(MDI::MENU_PAUSE);
        run();
        ASSERT_TRUE(HomePanel::isShown());
    };
    const struct {
        const char* what;
        int method, tag;
    } cases[] = {
        {"learn and see", MDI::MENU_FLOATING, MDI::MENU_LEARN},
        {"practice of scrolling notes", MDI::MENU_FLOATING, MDI::MENU_PRACTICE},
        {"practice of single notes", MDI::MENU_SINGLE, MDI::MENU_PRACTICE},
        {"examination", MDI::MENU_SINGLE, MDI::MENU_COMPETITION},
        {"single notes", MDI::MENU_FLOATING, MDI::MENU_SINGLE},
        {"scrolling notes", MDI::MENU_SINGLE, MDI::MENU_FLOATING},
        {"guess words", MDI::MENU_FLOATING, MDI::MENU_WORDS},
        {"choose a lesson", MDI::MENU_FLOATING, MDI::MENU_OPEN},
        {"learn and see, greyed in single notes", MDI::MENU_SINGLE, MDI::MENU_LEARN},
        {"examination, greyed in guess words", MDI::MENU_WORDS, MDI::MENU_COMPETITION},
    };
    for (const auto& each : cases) {
        home(each.method);
        // A greyed entry cannot be chosen from the menu: it does nothing.
        if (enabled(each.tag)) {
            menu(each.tag);
            run();
        }
        const Outcome byMenu = outcome();
        home(each.method);
        press(each.tag);
        EXPECT_TRUE(outcome() == byMenu) << each.what;
    }
}

TEST_F(HomePanelTest, ThePaperWelcomesInTheCurrentLanguageWithTheVersion) {
    const struct {
        int slot;
        const char* welcome;
    } cases[] = {{1, "Willkommen"}, {0, "Welcome"}};
    for (const auto& each : cases) {
        MDI::SwitchSprache(each.slot);
        ticksFor(600);  // past the paper's cross-fade
        const std::string shown = NotenPapier::AktText;
        EXPECT_NE(shown.find(each.welcome), std::string::npos) << shown;
        EXPECT_NE(shown.find(LESMORA_VERSION), std::string::npos) << shown;
        EXPECT_EQ(shown.find("Beta"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("fertiggestellt"), std::string::npos) << shown;
    }
}

}  // namespace
