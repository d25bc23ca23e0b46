// The home panel in the whole program: it fills the canvas while no exercise runs (at start,
// after a result page, after a lesson is chosen), and each of its buttons does what its
// menu entry does. The note paper beside it welcomes the learner with the program's version.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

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

// What a command leaves behind that the learner can see: the exercise, the ticks, the
// enabled work steps and an open browser.
struct Outcome {
    int spielMode, aktGrade;
    bool countdown;
    std::array<bool, 7> ticks;
    bool learnEnabled, examinationEnabled, browserOpen;
    bool operator==(const Outcome&) const = default;
};

struct ButtonCase {
    const char* what;
    int method, tag;  // the method ticked before, the button pressed
};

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
    Outcome outcome() {
        const int ticked[] = {MDI::MENU_SINGLE,     MDI::MENU_FLOATING, MDI::MENU_WORDS,
                              MDI::MENU_RHYTHM,     MDI::MENU_LEARN,    MDI::MENU_PRACTICE,
                              MDI::MENU_COMPETITION};
        Outcome seen{Spiel::SpielMode,          Spiel::AktGrade,
                     Spiel::CountdownZeit != 0, {},
                     enabled(MDI::MENU_LEARN),  enabled(MDI::MENU_COMPETITION),
                     gui.isShown(B::Window)};
        for (size_t i = 0; i < seen.ticks.size(); ++i) seen.ticks[i] = checked(ticked[i]);
        return seen;
    }
    // Back to the panel with this method ticked.
    void home(int method) {
        if (gui.isShown(B::Window)) {
            ASSERT_TRUE(gui.clickCloseBox(B::Window));
            run();
        }
        menu(method);
        menu(MDI::MENU_PAUSE);
        run();
        ASSERT_TRUE(HomePanel::isShown());
    }
    // Each case twice from the same start: by the menu, then by the button.
    void expectButtonsDoAsTheMenu(const std::vector<ButtonCase>& cases) {
        for (const ButtonCase& each : cases) {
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
    // The colour a caption was drawn in on the next frame.
    std::optional<Colour> captionColour(const std::string& caption) {
        tick();
        for (const DrawCall& call : canvas().calls)
            if (call.kind == DrawCall::Text && call.imageName == caption) return call.state.colour;
        return std::nullopt;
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

TEST_F(HomePanelTest, EveryButtonDoesWhatItsMenuEntryDoes) {
    useLesson({"22|25|28"});
    expectButtonsDoAsTheMenu({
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
        {"rhythm, greyed for a lesson of notes", MDI::MENU_FLOATING, MDI::MENU_RHYTHM},
    });
    EXPECT_EQ(Spiel::SpielMode, Spiel::KeinSpiel) << "the greyed rhythm button started nothing";
}

// A rhythm lesson runs the rhythm method only: its button starts it, and the buttons of the
// other methods are greyed as their menu entries are.
TEST_F(HomePanelTest, ARhythmLessonOffersTheRhythmButtonOnly) {
    useRhythmLesson();
    expectButtonsDoAsTheMenu({
        {"rhythm", MDI::MENU_RHYTHM, MDI::MENU_RHYTHM},
        {"learn and see of rhythm", MDI::MENU_RHYTHM, MDI::MENU_LEARN},
        {"practice of rhythm", MDI::MENU_RHYTHM, MDI::MENU_PRACTICE},
        {"examination of rhythm", MDI::MENU_RHYTHM, MDI::MENU_COMPETITION},
        {"single notes, greyed", MDI::MENU_RHYTHM, MDI::MENU_SINGLE},
        {"scrolling notes, greyed", MDI::MENU_RHYTHM, MDI::MENU_FLOATING},
        {"guess words, greyed", MDI::MENU_RHYTHM, MDI::MENU_WORDS},
    });
    home(MDI::MENU_RHYTHM);
    press(MDI::MENU_RHYTHM);
    EXPECT_EQ(Spiel::SpielMode, Spiel::Rhythmus);
}

// The rhythm button is drawn greyed exactly while its menu entry is disabled, as the other
// methods' buttons are.
TEST_F(HomePanelTest, TheRhythmButtonIsGreyedWhereItsMenuEntryIs) {
    const std::string rhythm = Lokalisiere("{{Rhythm}}");
    const std::string single = Lokalisiere("{{Single Notes}}");
    useRhythmLesson();
    ASSERT_TRUE(enabled(MDI::MENU_RHYTHM));
    ASSERT_FALSE(enabled(MDI::MENU_SINGLE));
    const std::optional<Colour> greyed = captionColour(single);
    const std::optional<Colour> offered = captionColour(rhythm);
    ASSERT_TRUE(greyed && offered) << "both buttons are drawn";
    EXPECT_FALSE(*offered == *greyed);

    useLesson({"22|25|28"});
    ASSERT_FALSE(enabled(MDI::MENU_RHYTHM));
    const std::optional<Colour> withNotes = captionColour(rhythm);
    ASSERT_TRUE(withNotes);
    EXPECT_TRUE(*withNotes == *greyed);
    EXPECT_FALSE(captionColour(single) == greyed) << "single notes are offered again";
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

// Every language's welcome stands whole on the paper, at the size the program opens with and
// at a smaller window, and the method card above it gives way as the paper grows.
TEST_F(HomePanelTest, ThePaperHoldsTheWholeWelcomeInEveryLanguage) {
    for (const auto& [width, height] : {std::pair{1120, 700}, std::pair{990, 600}}) {
        canvas().resize(width, height);
        for (int slot = 0; slot < 7; ++slot) {
            MDI::SwitchSprache(slot);
            ticksFor(600);  // past the paper's cross-fade
            const std::string where = "language " + std::to_string(slot) + " at " +
                                      std::to_string(width) + " x " + std::to_string(height);
            std::optional<DrawCall> paper;
            std::vector<DrawCall> lines;
            for (const DrawCall& call : canvas().calls) {
                // The paper is the first white card at its place: the method card follows.
                if (!paper && call.kind == DrawCall::Rect && call.x == NotenPapier::PapierX &&
                    call.state.colour == (Colour{255, 255, 255}))
                    paper = call;
                if (call.kind == DrawCall::Text && call.x == NotenPapier::PapierX + 30)
                    lines.push_back(call);
            }
            ASSERT_TRUE(paper) << where;
            ASSERT_GE(lines.size(), 3u) << where;
            EXPECT_EQ(paper->y + paper->height, height - 22) << where;
            const float bottom = paper->y + paper->height - 12;
            for (const DrawCall& line : lines)
                EXPECT_LE(line.y + line.height, bottom) << where << ": " << line.imageName;
            for (const HomePanel::Button& button : HomePanel::buttons(width, height))
                if (button.x + button.width > paper->x)  // the method buttons above the paper
                    EXPECT_LE(button.y + button.height, paper->y - 20)
                        << where << ": " << button.caption;
        }
    }
}

}  // namespace
