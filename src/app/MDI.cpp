/*
 * Builds the main window's menu bar and carries out its commands, moving the program between
 * methods, work steps and a stopped state. FormLoad creates the window, the canvas and every menu
 * entry from one table. It installs the hooks through which lessons, the settings dialog and the
 * home panel reach this code, and leaves floating notes and practice ticked with no exercise
 * running. MenuAction is the single entry for every command, whether it comes from the menu or
 * from a home panel button. Its helpers enable or disable entries, move ticks and set Spiel's
 * mode, grade and countdown. The ticks in Menus are shared state: SpielModeCheck reads the method
 * back from them, so the helpers move a tick together with the mode.
 */
#include "app/MDI.h"

#include <string>

#include "app/HomePanel.h"
#include "app/Programm.h"
#include "dialogs/Dialog.h"
#include "dialogs/ImportFenster.h"
#include "dialogs/InfoFenster.h"
#include "dialogs/InputFenster.h"
#include "dialogs/LektionenAssistent.h"
#include "dialogs/LektionenBrowser.h"
#include "dialogs/Parameter.h"
#include "dialogs/QuestionFenster.h"
#include "exercise/Spiel.h"
#include "exercise/SpielFenster.h"
#include "i18n/Sprache.h"
#include "lessons/Lektion.h"
#include "platform/Diagnostics.h"
#include "platform/Ui.h"
#include "settings/IniClass.h"
#include "sound/SoundTyp.h"

Gadget* MDI::Window = nullptr;
Gadget* MDI::Canvas = nullptr;
// Indexed by menu tag, so every tag in the table must be below 70. Slot 0 stays empty because
// separators, which have tag 0, are never stored.
std::array<Gadget*, 70> MDI::Menus{};
// The window's starting size in pixels. SetzeStartwerte restores these values.
int MDI::WindowBreite = 1120;
int MDI::WindowHoehe = 700;
std::string MDI::HomePage = "https://www.corvello.de/lesmora/";

namespace {
const std::string kMenuPadding(19, ' ');

// One row of the menu table. A parent must come earlier in the table than its children, because
// FormLoad looks the parent up in Menus while building.
struct MenuEntry {
    int tag;
    int parent;  // 0: the menu bar
    std::string caption;
};

// The menus in the order they are created and shown; tag 0 is a separator.
const MenuEntry kMenuEntries[] = {
    {MDI::MENU_FILE, 0, "{{Start}}   "},
    {MDI::MENU_OPEN, MDI::MENU_FILE, "{{Select exercise}}" + kMenuPadding},
    {MDI::MENU_CHANGE, MDI::MENU_FILE, "{{Change exercise book}}" + kMenuPadding},
    {MDI::MENU_CREATE, MDI::MENU_FILE, "{{Create exercise}}" + kMenuPadding},
    {MDI::MENU_IMPORT, MDI::MENU_FILE, "{{Import a piece}}..." + kMenuPadding},
    {0, MDI::MENU_FILE, ""},
    {MDI::MENU_EXIT, MDI::MENU_FILE, "{{Exit}}"},
    {MDI::MENU_SPIEL, 0, "{{Method}}   "},
    {MDI::MENU_SINGLE, MDI::MENU_SPIEL, "{{Single Notes}}"},
    {MDI::MENU_FLOATING, MDI::MENU_SPIEL, "{{Scrolling Notes}}"},
    {MDI::MENU_DICTATION, MDI::MENU_SPIEL, "{{Dictation}}"},
    {MDI::MENU_WORDS, MDI::MENU_SPIEL, "{{Guess Words German}}"},
    {MDI::MENU_RHYTHM, MDI::MENU_SPIEL, "{{Rhythm}}"},
    {0, MDI::MENU_SPIEL, ""},
    {MDI::MENU_EXERCISE, MDI::MENU_SPIEL, "{{Work steps}}"},
    {MDI::MENU_LEARN, MDI::MENU_SPIEL, "1. {{Learn and see}}"},
    {MDI::MENU_PRACTICE, MDI::MENU_SPIEL, "2. {{Practice}}"},
    {MDI::MENU_COMPETITION, MDI::MENU_SPIEL, "3. {{Examination}}"},
    {MDI::MENU_PAUSE, MDI::MENU_SPIEL, "{{Stopp}}" + kMenuPadding},
    {MDI::MENU_OPTI, 0, "{{Options}}   "},
    {MDI::MENU_ABOUT, MDI::MENU_OPTI, "{{Info about}} Lesmora"},
    {MDI::MENU_PARA, MDI::MENU_OPTI, "{{Settings}}"},
    {MDI::MENU_INTERNET, MDI::MENU_OPTI, "{{Homepage Corvello}}"},
    {MDI::MENU_HELP, MDI::MENU_OPTI, "{{Help}}"},
    {MDI::MENU_FORTSCHRITT, MDI::MENU_OPTI, "{{Progress}}"},
    {MDI::MENU_NAME, MDI::MENU_OPTI, "{{Input Name}}"},
    {MDI::MENU_CODE, MDI::MENU_OPTI, "{{Analyse Student Code}}"},
    {MDI::MENU_MAUSTEST, MDI::MENU_OPTI, "{{Mouse Test}}"},
};
// Declared ahead so that FormLoad can install them as hooks before their definitions further down.
void ZeigeMenuFuerLektion(int alsZweiHand);
void ZeigeMenuFuerRhythmus(int art);

// The settings dialog's language choice: the title is set again after the captions.
void SpracheAusDialog(int sprache) {
    MDI::SwitchSprache(sprache);
    if (Ui::gui && MDI::Window) Ui::gui->setTitle(MDI::Window, MDI::TITLE);
}
}  // namespace

void MDI::FormLoad() {
    Gui& gui = *Ui::gui;
    // Placed 50 pixels left of the desktop's right edge and 100 pixels down; on a 1920-pixel-wide
    // desktop, x is 1920 - 1120 - 50 = 750.
    Window = gui.createWindow(TITLE, gui.desktopWidth() - WindowBreite - 50, 100, WindowBreite,
                              WindowHoehe, nullptr,
                              WindowStyle::TitleBar | WindowStyle::Resizable |
                                  WindowStyle::MenuBar | WindowStyle::StatusBar);
    // The canvas is as large as the whole desktop, so it covers the window at any size up to the
    // desktop's.
    Canvas = gui.createCanvas(0, 0, gui.desktopWidth(), gui.desktopHeight(), Window);
    Ui::mainWindow = Window;
    Ui::mainCanvasGadget = Canvas;
    // Built in table order, so each parent's gadget is already in Menus when its children are
    // created. A separator gets a gadget but no slot.
    for (const MenuEntry& entry : kMenuEntries) {
        Gadget* parent = entry.parent == 0 ? Window : Menus[entry.parent];
        Gadget* menu = gui.createMenu(entry.caption, entry.tag, parent);
        if (entry.tag != 0) Menus[entry.tag] = menu;
    }
    // Dictation stays disabled here, and MenuAction disables it again after every command. Rhythm
    // is enabled by ZeigeMenuFuerRhythmus for a rhythm lesson.
    gui.setMenuEnabled(Menus[MENU_EXERCISE], false);
    gui.setMenuEnabled(Menus[MENU_DICTATION], false);
    gui.setMenuEnabled(Menus[MENU_RHYTHM], false);
    gui.updateWindowMenu(Window);
    ZweiHandMenu = ZeigeMenuFuerLektion;
    RhythmusMenu = ZeigeMenuFuerRhythmus;
    MainWindowHooks::chosenMethod = SpielModeCheck;
    MainWindowHooks::switchLanguage = SpracheAusDialog;
    Spiel::HomePanelDraw = HomePanel::draw;
    Spiel::HomePanelCheck = HomePanel::check;
    // The stored language is applied only after every menu exists, so relocalize can translate all
    // the captions.
    AktSprache = IniClass::Value("", "Allgemein", "Sprache");
    SetCurrentLanguage(SprachTabelle(AktSprache));
    gui.relocalize();
    gui.updateWindowMenu(Window);
    // SpielReset runs both before and after the starting ticks, mode and grade are set: floating
    // notes ticked, practice ticked, no exercise running.
    SpielReset();
    UmCheck({MENU_SINGLE, MENU_FLOATING, MENU_DICTATION, MENU_WORDS, MENU_RHYTHM}, MENU_FLOATING);
    UmCheck({MENU_LEARN, MENU_PRACTICE, MENU_COMPETITION}, MENU_PRACTICE);
    Spiel::SpielMode = Spiel::KeinSpiel;
    Spiel::AktGrade = Spiel::Ueben;
    SpielReset();
    gui.updateWindowMenu(Window);
}

void MDI::SwitchSomeMenus(std::initializer_list<int> aus, std::initializer_list<int> an) {
    for (int tag : aus) {
        // A 0 ends each list, so {0} means no entry, and a computed 0 drops every entry after it.
        if (tag == 0) break;
        Ui::gui->setMenuEnabled(Menus[tag], false);
    }
    for (int tag : an) {
        if (tag == 0) break;
        Ui::gui->setMenuEnabled(Menus[tag], true);
    }
    Ui::gui->updateWindowMenu(Window);
}

void MDI::UmCheck(std::initializer_list<int> tags, int tag) {
    // Unticks every tag in the group, then ticks one; a tag of 0 leaves the group with no tick.
    for (int each : tags) Ui::gui->setChecked(Menus[each], false);
    if (tag != 0) Ui::gui->setChecked(Menus[tag], true);
}

// Reports the first ticked method as 1 to 5 in menu order, or 0 when none is ticked.
// chooseWorkStep stores this number directly in Spiel::SpielMode, so the order must match the mode
// values.
int MDI::SpielModeCheck() {
    if (Ui::gui->isChecked(Menus[MENU_SINGLE])) return 1;
    if (Ui::gui->isChecked(Menus[MENU_FLOATING])) return 2;
    if (Ui::gui->isChecked(Menus[MENU_DICTATION])) return 3;
    if (Ui::gui->isChecked(Menus[MENU_WORDS])) return 4;
    if (Ui::gui->isChecked(Menus[MENU_RHYTHM])) return 5;
    return 0;
}

void MDI::SwitchSprache(int sprache) {
    AktSprache = sprache;
    SetCurrentLanguage(SprachTabelle(sprache));
    if (Ui::gui) {
        Ui::gui->relocalize();
        Ui::gui->updateWindowMenu(Window);
    }
    // The game is reset even when no gui exists yet and relocalizing was skipped.
    SpielReset();
}

namespace {
constexpr std::initializer_list<int> kMethods = {
    MDI::MENU_SINGLE, MDI::MENU_FLOATING, MDI::MENU_DICTATION, MDI::MENU_WORDS, MDI::MENU_RHYTHM};
constexpr std::initializer_list<int> kWorkSteps = {MDI::MENU_LEARN, MDI::MENU_PRACTICE,
                                                   MDI::MENU_COMPETITION};

// A two-hand lesson runs scrolling notes only: words are disabled and the method
// tick moves to scrolling notes; a one-hand lesson enables words again.
void ZeigeMenuFuerLektion(int alsZweiHand) {
    if (alsZweiHand == 1) {
        MDI::SwitchSomeMenus({MDI::MENU_WORDS, 0}, {0});
        MDI::UmCheck(kMethods, MDI::MENU_FLOATING);
    } else {
        MDI::SwitchSomeMenus({0}, {MDI::MENU_WORDS, 0});
    }
}

// A rhythm lesson runs the rhythm method only; any other lesson every method but it. The
// tick and a running method follow, so the home panel starts what the menu offers.
void ZeigeMenuFuerRhythmus(int art) {
    const bool rhythmus = art != 0;
    // Read before the menus change; it decides below whether the tick moves.
    const bool getickt = Ui::gui->isChecked(MDI::Menus[MDI::MENU_RHYTHM]);
    if (rhythmus) {
        MDI::SwitchSomeMenus(
            {MDI::MENU_SINGLE, MDI::MENU_FLOATING, MDI::MENU_WORDS, 0},
            {MDI::MENU_RHYTHM, MDI::MENU_LEARN, MDI::MENU_PRACTICE, MDI::MENU_COMPETITION, 0});
        if (!getickt) MDI::UmCheck(kMethods, MDI::MENU_RHYTHM);
        // A running exercise of any method switches to rhythm, while a stopped one stays stopped.
        if (Spiel::SpielMode != Spiel::KeinSpiel) Spiel::SpielMode = Spiel::Rhythmus;
        return;
    }
    const auto& lektion = Lektion::AktLektion;
    const bool zweiHand = lektion && lektion->AlsZweiHand == 1;
    // For a one-hand lesson, the 0 in the place of words ends each list early: {RHYTHM, 0, 0} and
    // {SINGLE, FLOATING, 0, 0}.
    MDI::SwitchSomeMenus({MDI::MENU_RHYTHM, zweiHand ? MDI::MENU_WORDS : 0, 0},
                         {MDI::MENU_SINGLE, MDI::MENU_FLOATING, zweiHand ? 0 : MDI::MENU_WORDS, 0});
    // A rhythm tick left from a rhythm lesson moves to floating notes, and a running rhythm
    // exercise becomes scrolling notes.
    if (getickt) MDI::UmCheck(kMethods, MDI::MENU_FLOATING);
    if (Spiel::SpielMode == Spiel::Rhythmus) Spiel::SpielMode = Spiel::LaufendeNoten;
}

void notYet(const char* what) {
    diagnostic() << "menu: " << what << " is not built yet";
}

// Returns to no exercise with no countdown, which is the state in which the home panel shows. An
// examination falls back to practice together with its tick.
void Stopp() {
    SoundTyp::ResetListe();
    Spiel::SpielMode = Spiel::KeinSpiel;
    if (Spiel::AktGrade == Spiel::Pruefung) {
        Spiel::AktGrade = Spiel::Ueben;
        MDI::UmCheck(kWorkSteps, MDI::MENU_PRACTICE);
    }
    Spiel::AktivInstrument = Spiel::KeinInstrument;
    Spiel::CountdownZeit = 0;
    SpielReset();
}

void WaehleMethode(int tag) {
    // Each method disables the work steps it does not support: learn and see for single notes, and
    // both learn and see and examination for words. Every choice then starts over in practice,
    // with the method and practice ticked.
    switch (tag) {
        case MDI::MENU_SINGLE:
            MDI::SwitchSomeMenus(
                {MDI::MENU_LEARN, 0},
                {MDI::MENU_OPEN, MDI::MENU_CREATE, MDI::MENU_PRACTICE, MDI::MENU_COMPETITION, 0});
            Spiel::SpielMode = Spiel::EinzelNoten;
            break;
        case MDI::MENU_FLOATING:
            MDI::SwitchSomeMenus({0}, {MDI::MENU_OPEN, MDI::MENU_CREATE, MDI::MENU_LEARN,
                                       MDI::MENU_PRACTICE, MDI::MENU_COMPETITION, 0});
            Spiel::SpielMode = Spiel::LaufendeNoten;
            break;
        case MDI::MENU_WORDS:
            MDI::SwitchSomeMenus({MDI::MENU_LEARN, MDI::MENU_COMPETITION, 0},
                                 {MDI::MENU_OPEN, MDI::MENU_CREATE, 0});
            Spiel::SpielMode = Spiel::Woerter;
            break;
        case MDI::MENU_RHYTHM:
            MDI::SwitchSomeMenus({0}, {MDI::MENU_OPEN, MDI::MENU_CREATE, MDI::MENU_LEARN,
                                       MDI::MENU_PRACTICE, MDI::MENU_COMPETITION, 0});
            Spiel::SpielMode = Spiel::Rhythmus;
            break;
    }
    Spiel::AktGrade = Spiel::Ueben;
    MDI::UmCheck(kMethods, tag);
    MDI::UmCheck(kWorkSteps, MDI::MENU_PRACTICE);
    SpielReset();
}

// The work steps: learn and see always scrolls; an examination of guess words reads
// scrolling notes and starts when its countdown has run.
void chooseWorkStep(int tag) {
    MDI::UmCheck(kWorkSteps, tag);
    if (tag == MDI::MENU_LEARN) {
        Spiel::AktGrade = Spiel::Lernen;
        // The rhythm method has a learn and see of its own.
        const bool rhythmus = MDI::SpielModeCheck() == Spiel::Rhythmus;
        MDI::UmCheck(kMethods, rhythmus ? MDI::MENU_RHYTHM : MDI::MENU_FLOATING);
        Spiel::SpielMode = rhythmus ? Spiel::Rhythmus : Spiel::LaufendeNoten;
        SpielReset();
    } else if (tag == MDI::MENU_PRACTICE) {
        Spiel::AktGrade = Spiel::Ueben;
        Spiel::SpielMode = MDI::SpielModeCheck();
        SpielReset();
    } else {
        // The examination does not reset the game. Its grade becomes Countdown with CountdownZeit
        // at 1, which also keeps the home panel hidden.
        Spiel::SpielMode = MDI::SpielModeCheck();
        if (Spiel::SpielMode == Spiel::Woerter) {
            MDI::UmCheck(kMethods, MDI::MENU_FLOATING);
            Spiel::SpielMode = Spiel::LaufendeNoten;
        }
        Spiel::AktGrade = Spiel::Countdown;
        Spiel::CountdownZeit = 1;
    }
}

void startWizard() {
    // Selecting an exercise is disabled while the wizard is open. The exercise stops without going
    // through Stopp, and the player's time is set to 0.
    MDI::SwitchSomeMenus({MDI::MENU_OPEN, 0}, {0});
    Spiel::SpielMode = Spiel::KeinSpiel;
    Spiel::AktivInstrument = Spiel::KeinInstrument;
    LektionenAssistent::ShowAs(0, "");
    SoundTyp::ResetListe();
    Spiel::SpielerZeit = 0;
}

// The entries that open a window or a page of their own.
void openWindowFor(int tag) {
    switch (tag) {
        case MDI::MENU_ABOUT:
            InfoFenster::ShowAs(InfoFenster::SHOW_INFO, "info");
            break;
        case MDI::MENU_PARA:
            Parameter::FormLoad();
            break;
        case MDI::MENU_INTERNET:
            Ui::gui->openUrl(MDI::HomePage);
            break;
        case MDI::MENU_HELP:
            InfoFenster::ShowAs(InfoFenster::SHOW_ANLEITUNG, "anleitung");
            break;
        case MDI::MENU_FORTSCHRITT:
            InfoFenster::ShowAs(InfoFenster::SHOW_FORTSCHRITT, "");
            break;
        case MDI::MENU_NAME:
            InputFenster::ShowAs(InputFenster::MODE_NAME);
            break;
        case MDI::MENU_CODE:
            InputFenster::ShowAs(InputFenster::MODE_CODE);
            break;
        case MDI::MENU_MAUSTEST:
            QuestionFenster::Show();
            break;
        // Tags without a window of their own, such as the menu headings, do nothing here.
        default:
            break;
    }
}
}  // namespace

void MDI::MenuAction(int tag) {
    switch (tag) {
        // Opening, changing the book and importing stop the exercise first, so the home panel
        // shows behind their windows.
        case MENU_OPEN:
            Stopp();
            LektionenBrowser::Show();
            break;
        case MENU_CHANGE:
            Stopp();
            LektionenBrowser::ShowBooks();
            break;
        case MENU_CREATE:
            startWizard();
            break;
        case MENU_IMPORT:
            Stopp();
            ImportFenster::Start();
            break;
        case MENU_EXIT:
            ProgrammBeenden();
            break;
        case MENU_SINGLE:
        case MENU_FLOATING:
        case MENU_WORDS:
        case MENU_RHYTHM:
            WaehleMethode(tag);
            break;
        case MENU_LEARN:
        case MENU_PRACTICE:
        case MENU_COMPETITION:
            chooseWorkStep(tag);
            break;
        case MENU_PAUSE:
            Stopp();
            break;
        default:
            openWindowFor(tag);
            break;
    }
    // Runs after every command, so the sound setup restarts whenever a command changed it.
    SoundTyp::StartUpWennGeaendert();
    if (Ui::gui && Menus[MENU_DICTATION]) Ui::gui->setMenuEnabled(Menus[MENU_DICTATION], false);
}

// Empties the window, canvas and menu slots, restores the starting size and resets the home
// panel's state with them. HomePage is left as it is.
void MDI::SetzeStartwerte() {
    Window = nullptr;
    Canvas = nullptr;
    Menus.fill(nullptr);
    WindowBreite = 1120;
    WindowHoehe = 700;
    HomePanel::SetzeStartwerte();
}
