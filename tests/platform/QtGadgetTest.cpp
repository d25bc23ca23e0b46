// The gadgets on real Qt widgets: what the user's acts post, what the program's own
// changes do not post, the key filter, the default button and the HTML view's history.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <QWindow>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "platform/Image.h"
#include "platform/QtPlatform.h"

namespace {

// Each test gets a fresh GUI, one "Dialog" window with a title bar, and a folder of its own for
// HTML pages.
class QtGadgets : public ::testing::Test {
  protected:
    void SetUp() override {
        // Qt requires argc and argv to stay valid for the whole life of the application object, so
        // they are static rather than locals of SetUp.
        static int argc = 1;
        static char name[] = "platform_tests";
        static char* argv[] = {name, nullptr};
        gui = makeQtGui(argc, argv);
        window = gui->createWindow("Dialog", 0, 0, 400, 300, nullptr, WindowStyle::TitleBar);
        // The process id in the folder name keeps test processes that run at the same time from
        // sharing or deleting each other's pages.
        folder = std::filesystem::temp_directory_path() /
                 ("lesmora-gadgets-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Lets Qt deliver what is pending, then takes every event the program would see
    // (but the window's own size reports).
    std::vector<Event> posted() {
        // Without processing Qt's queue first, signals from widget changes made just before could
        // arrive after the marker and be missed by this call.
        QApplication::processEvents();
        gui->postEvent({EventId::None});  // a marker: waitEvent must not block
        std::vector<Event> events;
        Event event;
        // The loop ends at the marker posted above. Events posted before it are returned, and
        // anything after it stays queued.
        while (gui->waitEvent(event) && event.id != EventId::None)
            if (event.id != EventId::WindowSize) events.push_back(event);
        return events;
    }
    template <class W>
    W* widgetOf() {
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* found = qobject_cast<W*>(widget)) return found;
        return nullptr;
    }
    std::string writePage(const std::string& name, const std::string& html) {
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before its path is returned.
        std::ofstream(folder / name) << html;
        return (folder / name).string();
    }
    void pressKey(QWidget* widget, Qt::Key key, const QString& text) {
        // sendEvent delivers at once, without the event queue. Only a press is sent, with no
        // matching release.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(widget, &press);
    }

    std::unique_ptr<Gui> gui;
    Gadget* window = nullptr;
    std::filesystem::path folder;
};

TEST_F(QtGadgets, AUserClickPostsTheActionWithItsGadgetAndTheProgramsOwnChangesPostNothing) {
    Gadget* button = gui->createGadget(GadgetClass::Button, 10, 10, 100, 24, window, "OK");
    Gadget* box = gui->createGadget(GadgetClass::CheckBox, 10, 40, 100, 24, window, "Sound");
    Gadget* slider = gui->createGadget(GadgetClass::Slider, 10, 70, 200, 24, window);
    gui->setRange(slider, 30, 180);
    gui->setValue(slider, 60);
    // gui->setValue on the slider and the check box counts as a change by the program, so nothing
    // is posted for either.
    gui->setValue(box, 1);
    EXPECT_TRUE(posted().empty()) << "setValue is the program's own change";

    // The button is clicked before the box, so events[0] comes from the button and events[1] from
    // the box.
    widgetOf<QPushButton>()->click();
    widgetOf<QCheckBox>()->click();
    auto events = posted();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].id, EventId::GadgetAction);
    EXPECT_EQ(events[0].source, button);
    EXPECT_EQ(events[1].source, box);
    // The box was ticked to 1 by setValue above, so the user's click toggles it to 0.
    EXPECT_EQ(gui->value(box), 0) << "the click cleared the tick";
    EXPECT_EQ(gui->value(slider), 60);
    // Changing the Qt widget directly counts as a user act and posts, unlike the gui->setValue
    // calls above.
    widgetOf<QSlider>()->setValue(90);  // as a drag would
    events = posted();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].source, slider);
    EXPECT_EQ(gui->value(slider), 90);
}

TEST_F(QtGadgets, RadioButtonsOfOnePanelAreOneGroupAndTheProgramCanClearThem) {
    Gadget* first = gui->createGadget(GadgetClass::Panel, 0, 0, 200, 100, window, "Staff");
    Gadget* second = gui->createGadget(GadgetClass::Panel, 200, 0, 200, 100, window);
    Gadget* violin = gui->createGadget(GadgetClass::RadioButton, 5, 20, 90, 24, first, "Violin");
    Gadget* bass = gui->createGadget(GadgetClass::RadioButton, 5, 45, 90, 24, first, "Bass");
    Gadget* other = gui->createGadget(GadgetClass::RadioButton, 5, 20, 90, 24, second, "Other");
    // Setting bass clears violin because both sit on the first panel. other sits on the second
    // panel, so it is untouched.
    gui->setValue(violin, 1);
    gui->setValue(other, 1);
    gui->setValue(bass, 1);
    EXPECT_EQ(gui->value(violin), 0) << "the group's other radio button is cleared";
    EXPECT_EQ(gui->value(other), 1) << "another panel is another group";
    // Clearing the checked button leaves the whole group unchecked, which the program may do even
    // though a user click cannot.
    gui->setValue(bass, 0);
    EXPECT_EQ(gui->value(bass), 0);
    EXPECT_TRUE(posted().empty());
}

TEST_F(QtGadgets, ListItemsCarryTheirDataAndAUserSelectionPostsGadgetSelect) {
    Gadget* list = gui->createGadget(GadgetClass::ListBox, 0, 0, 200, 200, window);
    gui->addItem(list, "Lesson one", "1");
    gui->addItem(list, "Lesson seven", "7");
    gui->setValue(list, 0);
    EXPECT_TRUE(posted().empty());
    // Setting the row on the Qt widget stands for a user's click, while gui->setValue above posted
    // nothing.
    widgetOf<QListWidget>()->setCurrentRow(1);  // as a click would
    auto events = posted();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].id, EventId::GadgetSelect);
    EXPECT_EQ(events[0].source, list);
    EXPECT_EQ(gui->value(list), 1);
    // itemData returns the data string passed to addItem for that row, here "7" for row 1.
    EXPECT_EQ(gui->itemData(list, gui->value(list)), "7");
    emit widgetOf<QListWidget>()->itemActivated(widgetOf<QListWidget>()->item(1));  // double-click
    events = posted();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].id, EventId::GadgetAction) << "an item activated is an action";
    EXPECT_EQ(events[0].source, list);
    gui->clearItems(list);
    EXPECT_EQ(gui->itemCount(list), 0);
    // After clearItems, value reports -1, meaning that no row is selected.
    EXPECT_EQ(gui->value(list), -1);
}

TEST_F(QtGadgets, ComboCaptionsAreTranslatedAndFollowALanguageChange) {
    std::string language = "en";
    // The lambda captures language by reference, so the later change to "de" takes effect on the
    // next relocalize. Every caption other than "{{Yes}}" passes through unchanged.
    gui->setTranslator([&](const std::string& text) {
        return text == "{{Yes}}" ? (language == "en" ? "Yes" : "Ja") : text;
    });
    Gadget* combo = gui->createGadget(GadgetClass::ComboBox, 0, 0, 200, 30, window);
    Gadget* label = gui->createGadget(GadgetClass::Label, 0, 40, 200, 30, window, "{{Yes}}");
    gui->addItem(combo, "{{Yes}}", "y");
    EXPECT_EQ(widgetOf<QComboBox>()->itemText(0), "Yes");
    language = "de";
    gui->relocalize();
    EXPECT_EQ(widgetOf<QComboBox>()->itemText(0), "Ja");
    // text() and itemText() return the caption as given, while the Qt widgets show the translated
    // text.
    EXPECT_EQ(gui->text(label), "{{Yes}}") << "text() gives the kept caption";
    EXPECT_EQ(gui->itemText(combo, 0), "{{Yes}}");
}

TEST_F(QtGadgets, TheKeyFilterDropsKeysAndReturnPressesTheDefaultButton) {
    Gadget* field = gui->createGadget(GadgetClass::TextField, 10, 10, 200, 30, window);
    Gadget* ready = gui->createGadget(GadgetClass::Button, 10, 50, 80, 24, window, "Ready",
                                      GadgetStyle::Default);
    // The filter returns false for '=', which drops that key before the line edit sees it, so "a",
    // "=", "b" leave "ab".
    gui->setKeyFilter(field, [](int keyCode, int character) { return character != '='; });
    auto* edit = widgetOf<QLineEdit>();
    pressKey(edit, Qt::Key_A, "a");
    pressKey(edit, Qt::Key_Equal, "=");
    pressKey(edit, Qt::Key_B, "b");
    EXPECT_EQ(gui->text(field), "ab");
    // Return inside the field posts GadgetAction from the button styled Default, not from the
    // field.
    pressKey(edit, Qt::Key_Return, "\r");
    auto events = posted();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].id, EventId::GadgetAction);
    EXPECT_EQ(events[0].source, ready);
}

TEST_F(QtGadgets, EscapeClosesADialogButNotAPlainWindow) {
    // A ToolWindow with a title bar counts as a dialog. The fixture's window, which has only a
    // title bar, holds the line edit used below.
    Gadget* dialog = gui->createWindow("Tool", 0, 0, 300, 200, nullptr,
                                       WindowStyle::TitleBar | WindowStyle::ToolWindow);
    gui->createGadget(GadgetClass::ListBox, 10, 10, 200, 100, dialog);
    gui->createGadget(GadgetClass::TextField, 10, 10, 200, 30, window);
    pressKey(widgetOf<QListWidget>(), Qt::Key_Escape, "");
    auto events = posted();
    ASSERT_EQ(events.size(), 1u) << "Escape in the dialog's list";
    EXPECT_EQ(events[0].id, EventId::WindowClose);
    EXPECT_EQ(events[0].source, dialog);
    pressKey(widgetOf<QLineEdit>(), Qt::Key_Escape, "");
    EXPECT_TRUE(posted().empty()) << "a window that is no dialog stays";

    Gadget* picture = gui->createWindow("Picture", 0, 0, 300, 200, nullptr,
                                        WindowStyle::TitleBar | WindowStyle::ToolWindow);
    gui->createGadget(GadgetClass::Panel, 0, 0, 300, 200, picture);
    // The picture window holds only a panel, so Escape goes straight to the top-level widget.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowTitle() == "Picture") pressKey(top, Qt::Key_Escape, "");
    events = posted();
    ASSERT_EQ(events.size(), 1u) << "Escape in a dialog where nothing takes the focus";
    EXPECT_EQ(events[0].source, picture);
}

TEST_F(QtGadgets, EscapeClosesEveryDialogWithACloseBoxAlsoFromItsCanvas) {
    gui->createWindow("Main", 0, 0, 990, 700, nullptr,
                      WindowStyle::TitleBar | WindowStyle::MenuBar);
    Gadget* settings =
        gui->createWindow("Settings", 0, 0, 600, 440, nullptr, WindowStyle::TitleBar);
    // Settings has only a title bar and still counts as a dialog. Name has no title bar at all.
    Gadget* wizard = gui->createWindow("Wizard", 0, 0, 800, 440, nullptr,
                                       WindowStyle::TitleBar | WindowStyle::ToolWindow);
    Gadget* drawing = gui->createCanvas(0, 0, 200, 100, wizard);
    gui->createWindow("Name", 0, 0, 400, 180, nullptr, 0);  // no title bar, no close box
    // Drains whatever the creation of these windows posted, so each escapeIn sees only what its
    // own Escape causes.
    posted();
    auto escapeIn = [this](const char* title) {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->windowTitle() == title) pressKey(top, Qt::Key_Escape, "");
        return posted();
    };
    auto events = escapeIn("Settings");
    ASSERT_EQ(events.size(), 1u) << "a dialog with a title bar";
    EXPECT_EQ(events[0].id, EventId::WindowClose);
    EXPECT_EQ(events[0].source, settings);
    EXPECT_TRUE(escapeIn("Name").empty()) << "a window without a close box stays";

    QWidget* canvas = nullptr;
    // The canvas is the widget inside Wizard that tracks the mouse. If several match, the last one
    // found is kept.
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->hasMouseTracking() && widget->window()->windowTitle() == "Wizard")
            canvas = widget;
    ASSERT_NE(canvas, nullptr);
    pressKey(canvas, Qt::Key_Escape, "\x1b");
    bool closed = false;
    // The canvas may also post key events for the press, so the loop scans for the close event
    // instead of counting events.
    for (const Event& event : posted())
        closed = closed || (event.id == EventId::WindowClose && event.source == wizard);
    EXPECT_TRUE(closed) << "Escape on the wizard's canvas closes the wizard";
    (void)drawing;
}

// X's auto-repeat of a held key: a release and a press with one server time, which Qt
// marks as a repeat only when it sees both at once.
TEST_F(QtGadgets, AReleaseAndAPressOfOneServerTimeAreARepeatAndAHeldBackReleaseStillComes) {
    // Keeps the last widget that both tracks the mouse and paints opaquely.
    gui->createCanvas(0, 0, 200, 100, window);
    QWidget* canvas = nullptr;
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->hasMouseTracking() && widget->testAttribute(Qt::WA_OpaquePaintEvent))
            canvas = widget;
    ASSERT_NE(canvas, nullptr);
    // Each key event carries the given timestamp, which stands for the server time that decides
    // whether a release and press pair is a repeat.
    auto send = [canvas](QEvent::Type type, ulong time) {
        QKeyEvent key(type, Qt::Key_C, Qt::NoModifier, type == QEvent::KeyPress ? "c" : "");
        key.setTimestamp(time);
        QApplication::sendEvent(canvas, &key);
    };
    // Every event but the typed characters, waiting (at most 2 s) for a held-back release.
    auto keyEvents = [this](bool releaseDue) {
        std::vector<EventId> ids;
        // Polls up to 200 times with 10 ms sleeps. When a release is due, it stops as soon as
        // KeyUp has arrived; otherwise it returns after one pass.
        for (int waited = 0; waited < 200; ++waited) {
            for (const Event& event : posted())
                if (event.id != EventId::KeyChar) ids.push_back(event.id);
            if (!releaseDue || (!ids.empty() && ids.back() == EventId::KeyUp)) break;
            ::usleep(10000);
        }
        return ids;
    };
    // A lone press at time 1000 is a plain KeyDown.
    send(QEvent::KeyPress, 1000);
    EXPECT_EQ(keyEvents(false), std::vector<EventId>{EventId::KeyDown});
    // Each release is followed by a press with the same time, 1660, 1700 and 1740, so each pair
    // yields one KeyRepeat and no KeyUp.
    for (ulong repeat : {1660ul, 1700ul, 1740ul}) {
        send(QEvent::KeyRelease, repeat);
        send(QEvent::KeyPress, repeat);
    }
    EXPECT_EQ(keyEvents(false), std::vector<EventId>(3, EventId::KeyRepeat))
        << "the pairs of the held key are repeats, and no release comes between them";
    // A release with no press at its time is held back until the code decides it is real, which is
    // why keyEvents waits for it.
    send(QEvent::KeyRelease, 2600);
    EXPECT_EQ(keyEvents(true), std::vector<EventId>{EventId::KeyUp}) << "the real release";
    // Times 3000, 3100 and 3200 all differ, so the release is not paired with the following press
    // and arrives between the two presses.
    send(QEvent::KeyPress, 3000);
    send(QEvent::KeyRelease, 3100);
    send(QEvent::KeyPress, 3200);
    EXPECT_EQ(keyEvents(false),
              (std::vector<EventId>{EventId::KeyDown, EventId::KeyUp, EventId::KeyDown}))
        << "a press at another time is a new press, and its release comes before it";
}

TEST_F(QtGadgets, EveryWindowAfterTheMainOneStaysInFrontOfItAndWorksWhileItIsDisabled) {
    Gadget* main = gui->createWindow("Main", 0, 0, 990, 700, nullptr,
                                     WindowStyle::TitleBar | WindowStyle::MenuBar);
    Gadget* settings =
        gui->createWindow("Settings", 100, 100, 600, 440, nullptr, WindowStyle::TitleBar);
    Gadget* browser = gui->createWindow("Browser", 100, 100, 600, 440, nullptr,
                                        WindowStyle::TitleBar | WindowStyle::ToolWindow);
    Gadget* ok = gui->createGadget(GadgetClass::Button, 10, 10, 80, 24, settings, "OK");
    // The main window is disabled before any dialog is shown, which is the state under which the
    // loop below checks that dialogs still work.
    gui->setEnabled(main, false);  // as a dialog opens
    std::map<QString, QWidget*> tops;
    for (QWidget* top : QApplication::topLevelWidgets()) tops[top->windowTitle()] = top;
    ASSERT_TRUE(tops.count("Main") && tops.count("Settings") && tops.count("Browser"));
    for (const char* dialog : {"Settings", "Browser"}) {
        QWidget* window = tops[dialog];
        // A window handle exists only after the widget is shown, so the transient parent is read
        // after show().
        window->show();
        ASSERT_NE(window->windowHandle(), nullptr);
        EXPECT_EQ(window->windowHandle()->transientParent(), tops["Main"]->windowHandle())
            << dialog << " is transient for the main window";
        EXPECT_TRUE(window->isEnabled()) << dialog << " works while the main window is disabled";
    }
    // A ToolWindow style maps to Qt::Tool, and a title bar alone on a later window maps to
    // Qt::Dialog.
    EXPECT_EQ(tops["Browser"]->windowType(), Qt::Tool);
    EXPECT_EQ(tops["Settings"]->windowType(), Qt::Dialog);
    EXPECT_EQ(tops["Main"]->windowHandle()->transientParent(), nullptr);
    tops["Browser"]->hide();
    // The owner is set while Browser is hidden, and the transient parent is checked after it is
    // shown again.
    gui->setOwner(browser, settings);  // opened from the settings
    tops["Browser"]->show();
    EXPECT_EQ(tops["Browser"]->windowHandle()->transientParent(), tops["Settings"]->windowHandle())
        << "a dialog opened from another stands over that one";
    // A click inside Settings still posts while Main is disabled, and the event names the OK
    // gadget.
    static_cast<QPushButton*>(tops["Settings"]->findChild<QPushButton*>())->click();
    auto events = posted();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].source, ok);
}

TEST_F(QtGadgets, TheCloseBoxPostsTheWindowsCloseEventAndLeavesItOpen) {
    gui->setVisible(window, true);
    // close() on the top-level stands for the user's close box.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->windowTitle() == "Dialog") top->close();
    auto events = posted();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].id, EventId::WindowClose);
    EXPECT_EQ(events[0].source, window);
}

TEST_F(QtGadgets, AToolbarMakesOneIconPerCellAndReportsTheIconPressed) {
    // The buffer is 64 by 16 pixels of 4 bytes each, 4096 bytes all set to 200. Cutting it into 16
    // by 16 cells yields 4 cells, and the toolbar makes one action for each.
    std::vector<uint8_t> rgba(64 * 16 * 4, 200);
    auto strip = Image::fromPixels(64, 16, rgba, "strip");
    strip->cutIntoCells(16, 16, 4);
    Gadget* toolbar = gui->createGadget(GadgetClass::Toolbar, 0, 0, 200, 30, window);
    gui->setPicture(toolbar, strip);
    auto* bar = widgetOf<QToolBar>();
    ASSERT_EQ(bar->actions().size(), 4);
    // Before any icon is pressed, the toolbar's value is -1.
    EXPECT_EQ(gui->value(toolbar), -1);
    // Triggering the third action reports index 2 both in the event's data and in value().
    bar->actions()[2]->trigger();
    auto events = posted();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].id, EventId::GadgetAction);
    EXPECT_EQ(events[0].source, toolbar);
    EXPECT_EQ(events[0].data, 2);
    EXPECT_EQ(gui->value(toolbar), 2);
}

TEST_F(QtGadgets, APanelReportsPressesInItsOwnPixels) {
    Gadget* panel = gui->createGadget(GadgetClass::Panel, 50, 40, 200, 100, window);
    gui->setVisible(window, true);
    QWidget* widget = nullptr;
    for (QWidget* each : QApplication::allWidgets())
        if (each->geometry() == QRect(50, 40, 200, 100)) widget = each;
    ASSERT_TRUE(widget);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(12, 34),
                      widget->mapToGlobal(QPointF(12, 34)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    auto events = posted();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].id, EventId::MouseDown);
    EXPECT_EQ(events[0].source, panel);
    // The press is at (12, 34) inside the panel and is reported in the panel's own pixels, not the
    // window's (62, 74).
    EXPECT_EQ(events[0].x, 12);
    EXPECT_EQ(events[0].y, 34);
}

TEST_F(QtGadgets, TheHtmlViewGoesBackFromAnInPageLinkToThePagesTop) {
    std::string filler;
    // Two hundred filler paragraphs on each side of the anchor push it well below the first screen
    // of a 200-pixel-high view.
    for (int i = 0; i < 200; ++i) filler += "<p>line " + std::to_string(i) + "</p>\n";
    std::string info = writePage("info.html", "<html><body><p>Info</p></body></html>");
    std::string manual =
        writePage("manual.html", "<html><body><a href=\"#settings\">Settings</a>" + filler +
                                     "<h2><a name=\"settings\"></a>Settings</h2>" + filler +
                                     "</body></html>");
    Gadget* view = gui->createGadget(GadgetClass::HtmlView, 5, 5, 300, 200, window);
    gui->setVisible(window, true);
    // A missing file makes loadFile return false and adds no page, so currentPage stays empty.
    EXPECT_FALSE(gui->loadFile(view, (folder / "missing.html").string()));
    EXPECT_EQ(gui->currentPage(view), "");
    ASSERT_TRUE(gui->loadFile(view, info));
    ASSERT_TRUE(gui->loadFile(view, manual));
    auto* browser = widgetOf<QTextBrowser>();
    // Lets layout run so that the anchor jump and the scroll bar below reflect the real page
    // height.
    QApplication::processEvents();
    ASSERT_TRUE(gui->clickLink(view, "#settings"));
    QApplication::processEvents();
    EXPECT_EQ(gui->currentPage(view), manual + "#settings");
    EXPECT_GT(browser->verticalScrollBar()->value(), 0) << "the anchor lies further down";
    // History is info, manual, then manual#settings. Going back from the anchor returns to manual,
    // scrolled to its top.
    gui->goBack(view);
    QApplication::processEvents();
    EXPECT_EQ(gui->currentPage(view), manual);
    EXPECT_EQ(browser->verticalScrollBar()->value(), 0);
    gui->goBack(view);
    EXPECT_EQ(gui->currentPage(view), info);
    gui->goForward(view);
    EXPECT_EQ(gui->currentPage(view), manual);
}

TEST_F(QtGadgets, AViewThatRefusesLinksStaysOnItsPage) {
    std::string first = writePage("first.html", "<a href=\"second.html\">next</a>");
    writePage("second.html", "<p>second</p>");
    Gadget* view = gui->createGadget(GadgetClass::HtmlView, 5, 5, 300, 200, window);
    ASSERT_TRUE(gui->loadFile(view, first));
    gui->setFollowLinks(view, false);
    // With link following off, clickLink returns false and the view stays on first.
    EXPECT_FALSE(gui->clickLink(view, "second.html"));
    EXPECT_EQ(gui->currentPage(view), first);
    gui->setFollowLinks(view, true);
    // Even with following on, a remote address is refused.
    EXPECT_FALSE(gui->clickLink(view, "https://www.corvello.de/")) << "only local pages open";
    // A relative link is resolved against the folder of the current page.
    EXPECT_TRUE(gui->clickLink(view, "second.html"));
    EXPECT_EQ(gui->currentPage(view), (folder / "second.html").string());
}

TEST_F(QtGadgets, LoadingTheShownPageAgainShowsTheFileAsItIsNow) {
    std::string page = writePage("result.html", "<p>first result</p>");
    Gadget* view = gui->createGadget(GadgetClass::HtmlView, 5, 5, 300, 200, window);
    ASSERT_TRUE(gui->loadFile(view, page));
    // The page is rewritten under the same path. Loading it again must read the file anew, not
    // reuse what is shown.
    writePage("result.html", "<p>second result</p>");
    ASSERT_TRUE(gui->loadFile(view, page));
    EXPECT_TRUE(widgetOf<QTextBrowser>()->toPlainText().contains("second result"));
}

}  // namespace

namespace {
TEST_F(QtGadgets, AWindowWithoutTitleBarIsFramelessAndOnlyAResizableOneResizes) {
    // Both windows are Hidden, so only their flags and size limits are checked, not what is on
    // screen.
    gui->createWindow("Input", 10, 10, 400, 180, nullptr, WindowStyle::Hidden);
    gui->createWindow("Main", 10, 10, 990, 700, nullptr,
                      WindowStyle::TitleBar | WindowStyle::Resizable | WindowStyle::Hidden);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->windowTitle() == "Input") {
            // Without TitleBar a window is frameless, and without Resizable its minimum size
            // equals its maximum, which fixes its size.
            EXPECT_TRUE(top->windowFlags() & Qt::FramelessWindowHint);
            EXPECT_EQ(top->minimumSize(), top->maximumSize());
        }
        if (top->windowTitle() == "Main") {
            EXPECT_FALSE(top->windowFlags() & Qt::FramelessWindowHint);
            EXPECT_NE(top->minimumSize(), top->maximumSize());
        }
        // The fixture's "Dialog" has a title bar, so it keeps its frame.
        if (top->windowTitle() == "Dialog")
            EXPECT_FALSE(top->windowFlags() & Qt::FramelessWindowHint);
    }
}
}  // namespace
