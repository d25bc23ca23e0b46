/*
 * Drives the program's start-up and event handling through a headless GUI on a 1920 by 1080
 * desktop, covering window placement, ticks, menus, resizing, keys, mouse, dialogs, shutdown and
 * menu languages. Every test starts the program through startUp, then hands events straight to
 * Programm::HandleEvent via post and reads the shared globals (mouse state, keyboard modifiers,
 * piano placement) and the GUI records they leave behind. Only the shutdown cases queue their
 * events and run Programm::EventLoop, so they can see where the loop stops.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/MDI.h"
#include "app/Programm.h"
#include "data/Daten.h"
#include "dialogs/Dialog.h"
#include "input/KlavierTyp.h"
#include "input/TastaturEingabe.h"
#include "platform/HeadlessGui.h"
#include "platform/Ui.h"
#include "settings/IniClass.h"
#include "state/Maus.h"
#include "support/DiagnosticsCapture.h"
#include "support/TestSupport.h"

namespace {

class Program : public FreshProgramTest {
  protected:
    void SetUp() override {
        FreshProgramTest::SetUp();
        // Set before startUp, since the window's start position is measured from the desktop's
        // width.
        gui.desktop = {0, 0, 1920, 1080};
    }
    void startUp() {
        diagnosticsOf([&] { Programm::StartUp(gui); });
    }
    // Events skip the GUI queue and reach the handler at once; data carries the mouse button, key
    // or menu tag, depending on the event.
    void post(EventId id, int data = 0, int x = 0, int y = 0, Gadget* source = nullptr) {
        Programm::HandleEvent({id, source, data, x, y});
    }
    GadgetShape windowShape() { return gui.shape(MDI::Window); }
    HeadlessGui gui;
};

TEST_F(Program, StartsWithTheMainWindowTheSettingsAndTheTicks) {
    // A stored language choice is put in place before start-up, so the test can check that
    // start-up and the later ini write leave it alone.
    IniClass::Schreiben("", "Allgemein", "Sprache", "0");
    IniClass::SetzeStartwerte();
    startUp();
    // Writes the ini out, so the checks below read what start-up left in it, including a non-empty
    // LastStart.
    IniClass::UpdateIniFile("");
    EXPECT_EQ(IniClass::Lesen("", "Allgemein", "Sprache"), "0");  // the learner's choice stays
    EXPECT_FALSE(IniClass::Lesen("", "Allgemein", "LastStart").empty());
    GadgetShape shape = windowShape();
    EXPECT_EQ(shape.width, 1120);
    EXPECT_EQ(shape.height, 700);
    // The default 1120 by 700 window stands 50 pixels from the desktop's right edge and 100 from
    // its top: 1920 - 1120 - 50 = 750.
    EXPECT_EQ(shape.x, 1920 - 1120 - 50);
    EXPECT_EQ(shape.y, 100);
    EXPECT_EQ(gui.shape(MDI::Canvas).width, 1120);
    EXPECT_EQ(gui.ticksPerSecond, 60);
    EXPECT_EQ(gui.focusedGadget(), MDI::Canvas);
    EXPECT_TRUE(std::filesystem::exists(AppPfad + "Lektionen.ini"));
    EXPECT_TRUE(ArialNormal);
}

TEST_F(Program, EveryTickClearsTheCanvasAndShowsIt) {
    startUp();
    // The canvas record counts shown frames, so two ticks must add exactly two.
    auto* canvas = HeadlessGui::record(MDI::Canvas)->canvas.get();
    int shown = canvas->framesShown;
    post(EventId::TimerTick);
    post(EventId::TimerTick);
    EXPECT_EQ(canvas->framesShown, shown + 2);
    ASSERT_FALSE(canvas->calls.empty());
    // The first recorded draw call must be a clear to the background colour 241, 237, 228.
    EXPECT_EQ(canvas->calls.front().kind, DrawCall::Clear);
    EXPECT_EQ(canvas->calls.front().state.colour, (Colour{241, 237, 228}));
}

TEST_F(Program, MenusAreBuiltWithDictationAndTheHeadingDisabled) {
    startUp();
    // Dictation has a menu entry, but it starts disabled, as does the Exercise heading, while
    // single-note practice is enabled.
    ASSERT_NE(gui.menuWithTag(MDI::MENU_DICTATION), nullptr);
    EXPECT_FALSE(gui.isMenuEnabled(MDI::Menus[MDI::MENU_DICTATION]));
    EXPECT_FALSE(gui.isMenuEnabled(MDI::Menus[MDI::MENU_EXERCISE]));
    EXPECT_TRUE(gui.isMenuEnabled(MDI::Menus[MDI::MENU_SINGLE]));
    // The raw title holds the text key in double braces, padded with 19 spaces; gui.shown resolves
    // the key, which the Languages test relies on.
    EXPECT_EQ(gui.menuWithTag(MDI::MENU_OPEN)->title, "{{Select exercise}}" + std::string(19, ' '));
}

struct ResizeCase {
    const char* what;
    int desktopHeight;
    int width, height;  // the size the learner made
    int expectedX, expectedY, expectedWidth, expectedHeight;
    // The window manager's state decides whether the minimum size applies; maximized and
    // full-screen windows keep the manager's size.
    WindowState state = WindowState::Normal;  // as the window manager shows it
    // The default position, which the normal cases on a tall desktop keep, since only the size
    // changes there.
    int x = 300, y = 200;                     // where the window stands
};

class ResizeRule : public Program, public ::testing::WithParamInterface<ResizeCase> {};

// On a 1080-high desktop, a normal window is raised to at least 990 by 700 in place (800 by 500 at
// 300, 200 becomes 990 by 700 there), and larger sizes are kept. On a 760-high desktop the height
// becomes 660 and the window moves to 50, 50, while a 900 width is still raised to 990. A
// maximized window on a 600-high screen stays 800 by 540, below that minimum.
TEST_P(ResizeRule, KeepsTheWindowLargeEnough) {
    const ResizeCase& c = GetParam();
    startUp();
    gui.desktop.height = c.desktopHeight;
    HeadlessGui::record(MDI::Window)->state = c.state;
    gui.setShape(MDI::Window, c.x, c.y, c.width, c.height);
    // The resize event names the main window as its source, and the canvas must follow the new
    // size exactly.
    post(EventId::WindowSize, 0, 0, 0, MDI::Window);
    GadgetShape shape = windowShape();
    EXPECT_EQ(shape.x, c.expectedX) << c.what;
    EXPECT_EQ(shape.y, c.expectedY) << c.what;
    EXPECT_EQ(shape.width, c.expectedWidth) << c.what;
    EXPECT_EQ(shape.height, c.expectedHeight) << c.what;
    EXPECT_EQ(gui.shape(MDI::Canvas).width, c.expectedWidth);
    EXPECT_EQ(gui.shape(MDI::Canvas).height, c.expectedHeight);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ResizeRule,
    ::testing::Values(ResizeCase{"made too small", 1080, 800, 500, 300, 200, 990, 700},
                      ResizeCase{"made larger", 1080, 1300, 900, 300, 200, 1300, 900},
                      ResizeCase{"low desktop", 760, 1120, 700, 50, 50, 1120, 660},
                      ResizeCase{"narrow and low desktop", 760, 900, 700, 50, 50, 990, 660},
                      ResizeCase{"maximized keeps the manager's place and size", 1080, 1920, 1030,
                                 0, 0, 1920, 1030, WindowState::Maximized, 0, 0},
                      ResizeCase{"maximized on a small screen is not widened past it", 600, 800,
                                 540, 0, 0, 800, 540, WindowState::Maximized, 0, 0},
                      ResizeCase{"full screen", 1080, 1920, 1080, 0, 0, 1920, 1080,
                                 WindowState::FullScreen, 0, 0}));

TEST_F(Program, MovablePartsAreKeptInsideTheWindow) {
    startUp();
    // TastaturB must be set after start-up, or the expected scale below would divide by zero.
    ASSERT_GT(KlavierTyp::TastaturB, 0);
    // The keyboard picture stands 106 pixels (scaled) left of the keys' origin and one
    // above it, 198 high (scaled).
    auto left = [] { return KlavierTyp::TastaturX - 106 * KlavierTyp::Scale; };
    auto right = [&] { return left() + KlavierTyp::TastaturB * KlavierTyp::Scale; };
    auto bottom = [] { return KlavierTyp::TastaturY - 1 + 198 * KlavierTyp::Scale; };
    // Puts the picture far below the window's bottom and almost past its left edge, so the resize
    // has to pull it back on both axes.
    KlavierTyp::TastaturX = 3;
    KlavierTyp::TastaturY = 900;
    gui.setShape(MDI::Window, 0, 0, 1000, 700);
    post(EventId::WindowSize, 0, 0, 0, MDI::Window);
    // The scale only shrinks when the picture would not fit in 999 pixels: a picture 1998 wide
    // gives 0.5, and one narrower than 999 keeps 1.
    EXPECT_FLOAT_EQ(KlavierTyp::Scale, std::min(1.0f, 999.0f / KlavierTyp::TastaturB));
    EXPECT_GE(left(), 0);
    EXPECT_LE(right(), 1000);
    EXPECT_GE(KlavierTyp::TastaturY - 1, 0);
    EXPECT_LE(bottom(), 700);
    EXPECT_GT(bottom(), 700 - 2) << "moved up no further than needed";
    // Now far to the right, so the right edge is the one to correct.
    KlavierTyp::TastaturX = 1500;
    post(EventId::WindowSize, 0, 0, 0, MDI::Window);
    EXPECT_LE(right(), 1000);
    EXPECT_GT(right(), 1000 - 2) << "moved left no further than needed";
}

struct KeyUpCase {
    int key;
    // The values MitKreuz and MitBee must hold after the release, both having been set to 1.
    int kreuzAfter, beeAfter;
};

class KeyUp : public Program, public ::testing::WithParamInterface<KeyUpCase> {};

// Releasing Up clears only MitKreuz, releasing Down clears only MitBee, and any other key, whether
// an arrow or a letter, leaves both set.
TEST_P(KeyUp, ClearsOnlyItsOwnModifier) {
    startUp();
    TastaturEingabe::MitKreuz = 1;
    TastaturEingabe::MitBee = 1;
    post(EventId::KeyUp, GetParam().key);
    EXPECT_EQ(TastaturEingabe::MitKreuz, GetParam().kreuzAfter);
    EXPECT_EQ(TastaturEingabe::MitBee, GetParam().beeAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyUp,
                         ::testing::Values(KeyUpCase{Key::Down, 1, 0}, KeyUpCase{Key::Up, 0, 1},
                                           KeyUpCase{Key::LetterA, 1, 1},
                                           KeyUpCase{Key::Left, 1, 1}));

TEST_F(Program, MouseEventsKeepTheSharedMouseState) {
    startUp();
    post(EventId::MouseMove, 0, 123, 456);
    EXPECT_EQ(Maus::MausX, 123);
    EXPECT_EQ(Maus::MausY, 456);
    // Data 1 is the left button and 2 the right.
    post(EventId::MouseDown, 1);
    post(EventId::MouseDown, 2);
    EXPECT_EQ(Maus::MausLinks, 1);
    EXPECT_EQ(Maus::MausRechts, 1);
    // A tick must see the presses first, or the left button's release would be held back, as the
    // quick-click test shows.
    post(EventId::TimerTick);
    // A drag in progress is ended by the left button's release, which resets DragWer to Keiner.
    Maus::DragWer = Maus::Tastenfeld;
    post(EventId::MouseUp, 1);
    EXPECT_EQ(Maus::MausLinks, 0);
    EXPECT_EQ(Maus::MausRechts, 1);
    EXPECT_EQ(Maus::DragWer, Maus::Keiner);
    post(EventId::MouseUp, 2);
    EXPECT_EQ(Maus::MausRechts, 0);
}

// Without this rule, a press and release between two ticks would never be seen by the per-tick
// logic. So the release waits for the next tick, while a press a tick has already seen is released
// at once.
TEST_F(Program, AQuickClickIsSeenByOneTick) {
    startUp();
    post(EventId::MouseDown, 1);
    post(EventId::MouseUp, 1);
    EXPECT_EQ(Maus::MausLinks, 1) << "released only after a tick has seen the press";
    post(EventId::TimerTick);
    EXPECT_EQ(Maus::MausLinks, 0);
    post(EventId::MouseDown, 1);
    post(EventId::TimerTick);
    post(EventId::MouseUp, 1);
    EXPECT_EQ(Maus::MausLinks, 0) << "a press a tick has seen is released at once";
}

// Globals, since the handler given to RegistriereDialog is a free function with no state of its
// own to record into.
Gadget* lastDialogSource = nullptr;
int dialogEvents = 0;
void recordDialogEvent(const Event& event) {
    lastDialogSource = event.source;
    ++dialogEvents;
}

TEST_F(Program, GadgetActionsReachADialogOnlyWhileItHoldsTheFocus) {
    startUp();
    // Static, so the address handed to RegistriereDialog stays valid after the test body ends; it
    // is reassigned on every run.
    static Gadget* dialogWindow = nullptr;
    dialogWindow = gui.createWindow("Dialog", 0, 0, 300, 200, MDI::Window, 0);
    Gadget* button = gui.createCanvas(10, 10, 50, 20, dialogWindow);
    RegistriereDialog(&dialogWindow, recordDialogEvent);
    // Reset after registering, so only the actions posted below are counted.
    dialogEvents = 0;

    // With the main canvas active the dialog does not hold the focus, so the button's action must
    // not reach it.
    gui.activate(MDI::Canvas);
    post(EventId::GadgetAction, 0, 0, 0, button);
    EXPECT_EQ(dialogEvents, 0);

    // Activating a gadget inside the dialog makes the dialog the active window.
    gui.activate(button);
    EXPECT_EQ(AktivesFenster(), dialogWindow);
    post(EventId::GadgetAction, 0, 0, 0, button);
    EXPECT_EQ(dialogEvents, 1);
    EXPECT_EQ(lastDialogSource, button);
}

TEST_F(Program, ClosingADialogReturnsToTheMainWindow) {
    startUp();
    Gadget* dialog = gui.createWindow("Dialog", 0, 0, 300, 200, MDI::Window, 0);
    // The main window is disabled, as it is while a dialog is open. Closing the dialog must enable
    // it again and return the focus to the canvas without ending the program.
    gui.setEnabled(MDI::Window, false);
    gui.activate(dialog);
    post(EventId::WindowClose, 0, 0, 0, dialog);
    EXPECT_FALSE(HeadlessGui::record(dialog)->visible);
    EXPECT_TRUE(HeadlessGui::record(MDI::Window)->enabled);
    EXPECT_EQ(gui.focusedGadget(), MDI::Canvas);
    EXPECT_FALSE(Programm::Beendet);
}

struct ShutdownCase {
    const char* what;
    EventId id;
    int data;
    bool fromMainWindow;
};

class Shutdown : public Program, public ::testing::WithParamInterface<ShutdownCase> {};

TEST_P(Shutdown, FreesTheCanvasAndEndsTheLoop) {
    startUp();
    // Ticks surround the shutdown event: the loop handles the leading one normally, and the
    // trailing one must still be in the queue afterwards.
    gui.postEvent({EventId::TimerTick});
    gui.postEvent(
        {GetParam().id, GetParam().fromMainWindow ? MDI::Window : nullptr, GetParam().data});
    gui.postEvent({EventId::TimerTick});
    diagnosticsOf([&] { Programm::EventLoop(); });
    EXPECT_TRUE(Programm::Beendet) << GetParam().what;
    EXPECT_EQ(MDI::Canvas, nullptr);
    EXPECT_EQ(gui.queue.size(), 1u) << "the loop stops at once";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Shutdown,
    ::testing::Values(ShutdownCase{"closing the main window", EventId::WindowClose, 0, true},
                      ShutdownCase{"Exit", EventId::MenuAction, MDI::MENU_EXIT, false},
                      ShutdownCase{"the system asks", EventId::AppTerminate, 0, false}));

TEST_F(Program, UnhandledEventsAreDropped) {
    startUp();
    // Data 65 and position 1, 1 would show up in the modifiers or the mouse position if any of
    // these events were handled as a key or a move.
    for (EventId id : {EventId::KeyChar, EventId::KeyRepeat, EventId::MouseWheel,
                       EventId::MouseEnter, EventId::MouseLeave, EventId::GadgetSelect})
        post(id, 65, 1, 1);
    EXPECT_EQ(Maus::MausX, 0);
    EXPECT_EQ(TastaturEingabe::MitKreuz, 0);
    EXPECT_FALSE(Programm::Beendet);
}

}  // namespace

namespace {

class Languages : public Program {};

TEST_F(Languages, MenusFollowTheLanguage) {
    // Start-up shows German in the tests; index 0 switches to English, 1 back to German, and each
    // switch must relocalize the GUI.
    startUp();
    Gadget* open = MDI::Menus[MDI::MENU_OPEN];
    // Menu texts keep their padding in every language, as the File entry's three trailing spaces
    // show.
    const std::string padding(19, ' ');
    EXPECT_EQ(gui.shown(open), "\u00dcbung ausw\u00e4hlen" + padding);
    EXPECT_EQ(gui.shown(MDI::Menus[MDI::MENU_NAME]), "Vorname eingeben");
    int before = gui.relocalizations;

    MDI::SwitchSprache(0);
    EXPECT_EQ(gui.shown(open), "Select exercise" + padding);
    EXPECT_EQ(gui.shown(MDI::Menus[MDI::MENU_FILE]), "Start   ");
    EXPECT_GT(gui.relocalizations, before);

    MDI::SwitchSprache(9);  // a number beyond the list of languages shows the keys
    EXPECT_EQ(gui.shown(MDI::Menus[MDI::MENU_PRACTICE]), "2. Practice");
    // The internet entry's key differs from its English text, "Corvello website", which shows that
    // the key is displayed, not an English fallback.
    EXPECT_EQ(gui.shown(MDI::Menus[MDI::MENU_INTERNET]), "Homepage Corvello");

    MDI::SwitchSprache(1);
    EXPECT_EQ(gui.shown(MDI::Menus[MDI::MENU_PRACTICE]), "2. Training");
}

}  // namespace
