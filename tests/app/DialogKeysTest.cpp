// The keys and the close box as a learner uses them on the dialogs, in the whole program on
// the headless platform: Escape cancels a dialog, a double-click chooses a lesson, and a name
// entry closed without a name asks again before an exercise starts.

#include <gtest/gtest.h>

#include <string>

#include "app/MDI.h"
#include "app/Programm.h"
#include "dialogs/Dialog.h"
#include "dialogs/InfoFenster.h"
#include "dialogs/InputFenster.h"
#include "dialogs/LektionenAssistent.h"
#include "dialogs/LektionenBrowser.h"
#include "dialogs/Parameter.h"
#include "dialogs/QuestionFenster.h"
#include "exercise/ExerciseFixture.h"
#include "lessons/Lektion.h"
#include "platform/Ui.h"
#include "settings/IniClass.h"
#include "support/DiagnosticsCapture.h"

namespace {
using B = LektionenBrowser;
using I = InputFenster;

// run processes pending events with diagnostics captured; open chooses a menu entry and then runs;
// position finds a list row by its item data.
class DialogKeys : public ExerciseTest {
  protected:
    void run() {
        diagnosticsOf([] { Programm::EventLoop(); });
    }
    void open(int tag) {
        menu(tag);
        run();
    }
    bool backAtTheMainWindow() {
        // The main window counts as back when no modal dialog keeps it disabled and its canvas
        // holds the focus.
        return gui.record(MDI::Window)->enabled && gui.focusedGadget() == MDI::Canvas;
    }
    // Returns -1 when no row carries that number, and the gui calls that follow receive -1 as the
    // row.
    int position(int nummer) {
        for (int i = 0; i < gui.itemCount(B::ListBox); ++i)
            if (gui.itemData(B::ListBox, i) == std::to_string(nummer)) return i;
        return -1;
    }
};

// Holds the address of the dialog's window variable, so each case reads the window only after its
// menu entry has run.
struct EscapeCase {
    const char* what;
    int menuTag;
    Gadget** window;
};

TEST_F(DialogKeys, EscapeClosesEachDialogAsCancelAndLeavesTheLessonAlone) {
    const EscapeCase cases[] = {
        {"settings", MDI::MENU_PARA, &Parameter::Window},
        {"lesson browser", MDI::MENU_OPEN, &B::Window},
        {"information window", MDI::MENU_ABOUT, &InfoFenster::Window},
        {"wizard", MDI::MENU_CREATE, &LektionenAssistent::Window},
    };
    // Read before any dialog opens, so each case can check that cancelling loaded no lesson.
    const int lesson = Lektion::AktLektionNr;
    for (const EscapeCase& c : cases) {
        open(c.menuTag);
        ASSERT_TRUE(*c.window && gui.isShown(*c.window)) << c.what << " opens";
        ASSERT_FALSE(gui.record(MDI::Window)->enabled) << c.what << " is modal";
        // In the browser a row is chosen first, so Escape must discard a selection rather than
        // load it.
        if (*c.window == B::Window) ASSERT_TRUE(gui.choose(B::ListBox, 1));  // chosen, not OK'd
        ASSERT_TRUE(gui.pressEscape(*c.window)) << c.what;
        // Escape takes effect only once the event loop processes it.
        run();
        EXPECT_FALSE(gui.isShown(*c.window)) << c.what << " closes";
        EXPECT_TRUE(backAtTheMainWindow()) << c.what;
        EXPECT_EQ(Lektion::AktLektionNr, lesson) << c.what << " loads nothing";
    }
}

// The name entry ignores Escape, and the main window stays disabled behind it.
TEST_F(DialogKeys, EscapeLeavesTheNameEntryOpenForItHasNoCloseBox) {
    I::ShowAs(I::MODE_NAME);
    ASSERT_TRUE(gui.pressEscape(I::Window));
    run();
    EXPECT_TRUE(gui.isShown(I::Window));
    EXPECT_FALSE(gui.record(MDI::Window)->enabled);
}

TEST_F(DialogKeys, ADoubleClickOnABookOpensItAndOnALessonLoadsIt) {
    open(MDI::MENU_OPEN);
    // The browser opens on the book list, where the row with data 2 is the book stored as "DE 2".
    ASSERT_EQ(B::ShowMode, B::SHOW_BUECHER);
    ASSERT_TRUE(gui.doubleClick(B::ListBox, position(2)));
    run();
    EXPECT_EQ(IniClass::Lesen("", "Allgemein", "Buch"), "DE 2");
    ASSERT_TRUE(gui.isShown(B::Window)) << "the browser lists the book's lessons";
    ASSERT_EQ(B::ShowMode, B::SHOW_LEKTIONEN);

    // The rows are now lessons; double-clicking the row with data 3 loads lesson 3 and closes the
    // browser.
    ASSERT_TRUE(gui.doubleClick(B::ListBox, position(3)));
    run();
    EXPECT_FALSE(gui.isShown(B::Window));
    EXPECT_TRUE(backAtTheMainWindow());
    EXPECT_EQ(Lektion::AktLektionNr, 3);
}

// The owner is the dialog shown just before: the browser stands over the main window, and the
// circle of fifths over the browser.
TEST_F(DialogKeys, ADialogStandsOverTheDialogItOpenedFromOrElseOverTheMainWindow) {
    ZeigeModal(B::Window);
    ZeigeModal(B::QuintenWindow);  // the circle of fifths, opened from the browser
    EXPECT_EQ(gui.record(B::Window)->owner, MDI::Window);
    EXPECT_EQ(gui.record(B::QuintenWindow)->owner, B::Window);
}

class NameEntryClosed : public DialogKeys {
  protected:
    // asksForName is set before the base SetUp runs, so the program under test starts with it in
    // force.
    void SetUp() override {
        asksForName = true;
        DialogKeys::SetUp();
        IniClass::Schreiben("", "Anna", "MausZeit", "400");  // no mouse test after the name
        tick();                                              // the name entry opens
        run();
        ASSERT_TRUE(gui.isShown(I::Window));
    }
};

TEST_F(NameEntryClosed, ByItsCloseBoxItAsksAgainBeforeTheExerciseWhichStartsOnceNamed) {
    // The stored name is still empty here, so closing the entry leaves the learner unnamed.
    ASSERT_EQ(IniClass::Lesen("", "Allgemein", "User"), "");
    ASSERT_TRUE(gui.clickCloseBox(I::Window));  // Alt+F4
    run();
    ASSERT_FALSE(gui.isShown(I::Window));
    EXPECT_TRUE(backAtTheMainWindow());

    // Without a name the examination does not start, and CountdownZeit stays 0 until a name is
    // accepted.
    open(MDI::MENU_COMPETITION);
    EXPECT_TRUE(gui.isShown(I::Window)) << "no examination without a name";
    EXPECT_EQ(Spiel::CountdownZeit, 0);
    // The "\r" presses Enter in the field, which accepts the name and closes the entry.
    ASSERT_TRUE(gui.type(I::TextFeld, "Anna\r"));
    run();
    EXPECT_FALSE(gui.isShown(I::Window));
    EXPECT_EQ(IniClass::Lesen("", "Allgemein", "User"), "Anna");
    EXPECT_NE(Spiel::CountdownZeit, 0) << "the examination chosen starts once named";

    // Pausing and then choosing practice again checks that a stored name is not requested anew.
    open(MDI::MENU_PAUSE);
    open(MDI::MENU_PRACTICE);
    EXPECT_FALSE(gui.isShown(I::Window)) << "a name given is not asked again";
}

// The home panel's examination button must take the same path as the menu entry and ask for the
// name first.
TEST_F(NameEntryClosed, TheHomePanelsExaminationButtonAsksForTheNameAsTheMenuDoes) {
    ASSERT_TRUE(gui.clickCloseBox(I::Window));  // Alt+F4
    run();
    ASSERT_FALSE(gui.isShown(I::Window));
    ASSERT_TRUE(HomePanel::isShown());
    clickHomeButton(MDI::MENU_COMPETITION);
    run();
    EXPECT_TRUE(gui.isShown(I::Window)) << "no examination without a name";
    EXPECT_EQ(Spiel::CountdownZeit, 0);
}

// Every method starts an exercise whose results carry the name: its button asks for the name
// first, and the method chosen starts once named.
struct MethodCase {
    const char* what;
    bool rhythmLesson;
    int tag, spielMode;
};

// Runs each method case on top of the closed-name setup.
class NameFirst : public NameEntryClosed, public ::testing::WithParamInterface<MethodCase> {};

TEST_P(NameFirst, TheMethodButtonAsksForTheNameAndStartsOnceNamed) {
    const MethodCase& c = GetParam();
    ASSERT_TRUE(gui.clickCloseBox(I::Window));  // Alt+F4
    run();
    // Single notes needs a lesson without rhythm and the rhythm method needs a rhythm lesson,
    // since each lesson kind offers only its own methods.
    if (c.rhythmLesson)
        useRhythmLesson();
    else
        useLesson({"22|25|28"});
    ASSERT_TRUE(HomePanel::isShown());
    clickHomeButton(c.tag);
    run();
    EXPECT_TRUE(gui.isShown(I::Window)) << "no exercise without a name";
    // Before a name is given, no method is running at all.
    EXPECT_EQ(Spiel::SpielMode, Spiel::KeinSpiel);
    ASSERT_TRUE(gui.type(I::TextFeld, "Anna\r"));
    run();
    EXPECT_EQ(Spiel::SpielMode, c.spielMode);
}

// Each instantiation is named after its case's `what` field.
INSTANTIATE_TEST_SUITE_P(
    Methods, NameFirst,
    ::testing::Values(MethodCase{"SingleNotes", false, MDI::MENU_SINGLE, Spiel::EinzelNoten},
                      MethodCase{"Rhythm", true, MDI::MENU_RHYTHM, Spiel::Rhythmus}),
    [](const auto& info) { return std::string(info.param.what); });

// A first start: the mouse test follows the name and stands over the main window, not over
// the name entry that closed, which a click on the main window would bring under it.
class FirstStart : public DialogKeys {
  protected:
    // Unlike NameEntryClosed, no MausZeit is written, so the mouse test follows once the name is
    // accepted.
    void SetUp() override {
        asksForName = true;
        DialogKeys::SetUp();
        tick();  // the name entry opens
        run();
    }
};

TEST_F(FirstStart, TheMouseTestAfterTheNameStandsOverTheMainWindow) {
    ASSERT_TRUE(gui.isShown(I::Window));
    ASSERT_TRUE(gui.type(I::TextFeld, "Anna\r"));
    run();
    EXPECT_FALSE(gui.isShown(I::Window));
    ASSERT_TRUE(gui.isShown(QuestionFenster::Window)) << "the mouse test follows the name";
    // The mouse test's owner is the main window, not the name entry that just closed.
    EXPECT_EQ(gui.record(QuestionFenster::Window)->owner, MDI::Window);
}

// Naming at the first request leaves nothing to ask later, so single notes starts directly from
// the menu.
TEST_F(NameEntryClosed, WithANameAcceptedNothingIsAskedAgain) {
    ASSERT_TRUE(gui.type(I::TextFeld, "Anna\r"));
    run();
    open(MDI::MENU_SINGLE);
    EXPECT_FALSE(gui.isShown(I::Window));
    EXPECT_EQ(Spiel::SpielMode, Spiel::EinzelNoten);
}

}  // namespace
