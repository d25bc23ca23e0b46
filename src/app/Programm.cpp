#include "app/Programm.h"

#include <algorithm>
#include <ctime>
#include <iterator>
#include <utility>

#include "app/MDI.h"
#include "app/PraxisTeilen.h"
#include "audioin/OwnSounds.h"
#include "data/Daten.h"
#include "data/Files.h"
#include "data/ZipArchive.h"
#include "dialogs/CodeSeite.h"
#include "dialogs/Dialog.h"
#include "dialogs/ImportFenster.h"
#include "dialogs/InfoFenster.h"
#include "dialogs/InputFenster.h"
#include "dialogs/LektionenAssistent.h"
#include "dialogs/LektionenBrowser.h"
#include "dialogs/Parameter.h"
#include "dialogs/QuestionFenster.h"
#include "exercise/Bewertung.h"
#include "exercise/Spiel.h"
#include "exercise/SpielFenster.h"
#include "history/Verlauf.h"
#include "history/Wiederholung.h"
#include "i18n/Sprache.h"
#include "input/KlavierTyp.h"
#include "input/Mikrofon.h"
#include "input/TastaturEingabe.h"
#include "input/TastenFeldTyp.h"
#include "lessons/Lektion.h"
#include "lessons/LektionsDatei.h"
#include "lessons/Worte.h"
#include "lessons/ZufallTempo.h"
#include "music/ChromaTyp.h"
#include "music/Tonart.h"
#include "music/Transposer.h"
#include "notation/DigitalFeld.h"
#include "notation/Note.h"
#include "notation/NotenFenster.h"
#include "notation/NotenPapier.h"
#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "platform/SystemLanguage.h"
#include "platform/Ui.h"
#include "resultcode/CodeServer.h"
#include "resultcode/Geheim.h"
#include "resultcode/LehrerAuftraege.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"
#include "sound/MIDI.h"
#include "sound/Phrasen.h"
#include "sound/SoundTyp.h"
#include "state/AntwortEmpfaenger.h"
#include "state/Maus.h"

bool Programm::Beendet = false;
int Programm::NamensEingabeNachTicks = 0;

namespace {
std::string jetztAlsText() {
    std::time_t now = std::time(nullptr);
    char text[64];
    std::strftime(text, sizeof text, "%d %b %Y %H:%M:%S", std::localtime(&now));
    return text;
}

void SchreibeLetztenStart() {
    IniClass::Schreiben("", "Allgemein", "LastStart", jetztAlsText());
}

// The language chosen in an earlier run stays; a first start speaks the system's
// language when the list has it, English otherwise. Set before the start-up copy, so the
// lesson file and the templates come in that language.
// A number beyond the list (a settings file written by hand) counts as none.
std::string startLanguage() {
    const std::string sprache = IniClass::Lesen("", "Allgemein", "Sprache");
    if (!sprache.empty() && SprachEintragVon(LenientInt(sprache))) return sprache;
    return std::to_string(std::max(0, SprachNummer(SystemLanguage::code())));
}

void WaehleStartSprache() {
    const std::string sprache = startLanguage();
    if (IniClass::Lesen("", "Allgemein", "Sprache") != sprache)
        IniClass::Schreiben("", "Allgemein", "Sprache", sprache);
    AktSprache = LenientInt(sprache);
}

// The tables of every language of the list, and the current one of AktSprache.
void loadLanguages() {
    LadeSprachen();
    SetCurrentLanguage(SprachTabelle(AktSprache));
}

// Until the learner chooses note names and octave marks, they follow the language of the
// first start: a German reader takes "B" for B flat, a French one names middle C Do3.
void WaehleStartNotenNamen() {
    const SprachEintrag* sprache = SprachEintragVon(AktSprache);
    if (IniClass::Lesen("", "Allgemein", "NotenNamen").empty())
        IniClass::Schreiben("", "Allgemein", "NotenNamen",
                            std::to_string(sprache ? sprache->NotenNamen : 0));
    if (IniClass::Lesen("", "Allgemein", "OktavName").empty())
        IniClass::Schreiben("", "Allgemein", "OktavName",
                            std::to_string(sprache ? sprache->OktavName : 0));
}

// A press let go before any tick saw it is released after the next tick, so that a quick
// click still reaches the instruments, which read the mouse once per tick.
int ungeseheneDruecke = 0;      // one bit per button: pressed since the last tick
int aufgeschobeneLoslasse = 0;  // one bit per button: released before a tick saw the press

int bitOf(int button) {
    return button >= 1 && button <= 3 ? 1 << button : 0;
}

void MouseDown(int button) {
    if (button == 1) Maus::MausLinks = 1;
    if (button == 2) Maus::MausRechts = 1;
    ungeseheneDruecke |= bitOf(button);
}

void MouseUp(int button) {
    if (ungeseheneDruecke & bitOf(button)) {
        aufgeschobeneLoslasse |= bitOf(button);
        return;
    }
    Maus::DragWer = Maus::Keiner;
    TastenFeldTyp::Pressed = -1;
    if (button == 1) Maus::MausLinks = 0;
    if (button == 2) Maus::MausRechts = 0;
}

// Opening the MIDI clients can take tens of milliseconds (no ALSA sequencer, a JACK
// server that is not running), so they start once the first frame is on the screen.
int midiStartNachTicks = 0;
// Once started, a side without ports looks for them again: after a second, then at
// spans that double up to half a minute, for without a JACK server each look costs a few
// milliseconds and a few kB that the MIDI library keeps. -1 before the start.
int64_t nextPortCount = -1;
int64_t portCountSpan = 0;
constexpr int64_t FIRST_PORT_COUNT_MS = 1000;
constexpr int64_t LONGEST_PORT_COUNT_MS = 30000;
// The server's list is fetched once the first frames are shown, on this thread and
// within the request bound, a tick after the MIDI clients so that each tick waits for one.
int codeListeNachTicks = 0;
// The learner's memory of notes (for the review and the streak) is read on a thread of its
// own once the first frame is shown: an older history file is brought up to date then.
int rueckblickNachTicks = 0;

// A second copy started on this folder asks this one to come to the front; it is looked
// for twice a second.
constexpr int RAISE_LOOK_TICKS = 30;
int ticksToRaiseLook = RAISE_LOOK_TICKS;

void lookForRaiseRequest() {
    if (--ticksToRaiseLook > 0) return;
    ticksToRaiseLook = RAISE_LOOK_TICKS;
    if (!Files::takeRaiseRequest(AppPfad, AppTitle)) return;
    diagnostic() << "start-up: another copy was started on this folder; this window comes to the "
                    "front";
    BringeNachVorn();
}

// Another copy runs on the user folder: this one says so in the language of the settings
// and ends before it writes anything there, so that one copy alone writes the settings.
void refuseSecondCopy(Gui& gui) {
    diagnostic() << "start-up: another copy of " << AppTitle << " runs on " << AppPfad
                 << "; this one ends without touching its files and brings that one to the "
                    "front";
    AktSprache = LenientInt(startLanguage());
    loadLanguages();
    gui.showMessage(AppTitle,
                    Lokalisiere("{{Lesmora is already open for this user. Its window comes to "
                                "the front.}}"));
    // Asked once the message is read: the window that comes to the front would hide it.
    Files::askToRaise(AppPfad, AppTitle);
    Programm::Beendet = true;
}

void Tick() {
    TimerTickt();
    Mikrofon::Check();
    lookForRaiseRequest();
    if (midiStartNachTicks > 0 && --midiStartNachTicks == 0) {
        MIDI::StartUp();
        Mikrofon::StartUp();
        portCountSpan = FIRST_PORT_COUNT_MS;
        nextPortCount = Runtime::millisecs() + portCountSpan;
    }
    if (nextPortCount >= 0 && Runtime::millisecs() >= nextPortCount) {
        MIDI::CountPortsAgain();
        portCountSpan = std::min(2 * portCountSpan, LONGEST_PORT_COUNT_MS);
        nextPortCount = Runtime::millisecs() + portCountSpan;
    }
    if (codeListeNachTicks > 0 && --codeListeNachTicks == 0) {
        LehrerAuftraege::Abrufen();  // on a thread of its own, beside the list
        Geheim::LadeCodeServerListe(CodeServerAdresse());
    }
    if (rueckblickNachTicks > 0 && --rueckblickNachTicks == 0)
        Wiederholung::LadeImHintergrund(IniClass::Lesen("", "Allgemein", "User"));
    PraxisTeilenWennFaellig(Runtime::millisecs());
    if (Programm::NamensEingabeNachTicks > 0 && --Programm::NamensEingabeNachTicks == 0)
        InputFenster::ShowAs(InputFenster::MODE_NAME);
    ungeseheneDruecke = 0;
    int loslasse = std::exchange(aufgeschobeneLoslasse, 0);
    for (int button = 1; button <= 3; ++button)
        if (loslasse & bitOf(button)) MouseUp(button);
}

// The menu commands that start an exercise, whose results carry the learner's name.
bool startsAnExercise(int tag) {
    constexpr int starts[] = {MDI::MENU_SINGLE,     MDI::MENU_FLOATING, MDI::MENU_WORDS,
                              MDI::MENU_RHYTHM,     MDI::MENU_LEARN,    MDI::MENU_PRACTICE,
                              MDI::MENU_COMPETITION};
    return std::find(std::begin(starts), std::end(starts), tag) != std::end(starts);
}

void WindowClose(Gadget* window) {
    if (window == MDI::Window) {
        ProgrammBeenden();
        return;
    }
    DialogGeschlossen(window);
}

}  // namespace

void Programm::SetzeStartwerte() {
    Ui::SetzeStartwerte();
    IniClass::SetzeStartwerte();
    SetzeStartwerteDaten();
    Maus::SetzeStartwerte();
    AntwortEmpfaenger::SetzeStartwerte();
    AntwortEmpfaenger::Installiere(&SpielFenster::Antwort());
    TastaturEingabe::SetzeStartwerte();
    Mikrofon::SetzeStartwerte();
    OwnSounds::SetzeStartwerte();
    Spiel::SetzeStartwerte();
    SpielFenster::SetzeStartwerte();
    KlavierTyp::SetzeStartwerte();
    TastenFeldTyp::SetzeStartwerte();
    MDI::SetzeStartwerte();
    Parameter::SetzeStartwerte();
    ApiClass::SetzeStartwerte();
    SetzeStartwerteSprache();
    ChromaTyp::SetzeStartwerte();
    Transposer::SetzeStartwerte();
    SetzeStartwerteTonart();
    SoundTyp::SetzeStartwerte();
    MIDI::SetzeStartwerte();
    Phrasen::SetzeStartwerte();
    Note::SetzeStartwerte();
    NotenFenster::SetzeStartwerte();
    NotenPapier::SetzeStartwerte();
    DigitalAnzeige::SetzeStartwerte();
    Lektion::SetzeStartwerte();
    Worte::SetzeStartwerte();
    LektionenBrowser::SetzeStartwerte();
    LehrerAuftraege::SetzeStartwerte();
    PraxisTeilenZuruecksetzen();
    ImportFenster::SetzeStartwerte();
    LektionenAssistent::SetzeStartwerte();
    SetzeStartwerteBewertung();
    InfoFenster::SetzeStartwerte();
    InputFenster::SetzeStartwerte();
    QuestionFenster::SetzeStartwerte();
    Geheim::SetzeStartwerte();
    Wiederholung::SetzeStartwerte();
    Verlauf::SetzeStartwerte();
    ZufallTempo::SetzeStartwerte();
    SetzeStartwerteDialoge();
    ungeseheneDruecke = aufgeschobeneLoslasse = 0;
    midiStartNachTicks = 0;
    nextPortCount = -1;
    portCountSpan = 0;
    codeListeNachTicks = 0;
    rueckblickNachTicks = 0;
    Programm::NamensEingabeNachTicks = 0;
    ticksToRaiseLook = RAISE_LOOK_TICKS;
    Files::releaseFolder();
    Beendet = false;
}

void Programm::LadeStartDaten() {
    DatenLaden();
    SoundTyp::LoadAudioInstrument(IniClass::Lesen("", "MIDI", "AudioInstrument"));
    Transposer::LoadDefinitions();
}

void Programm::StartUp(Gui& gui) {
    int64_t start = Runtime::millisecs();
    RegistriereDatenArchiv();
    SetzeStartwerte();
    Ui::gui = &gui;
    AppTitle = "Lesmora";
    EigeneDateien = ApiClass::EigeneDateien();
    DatenPfad = "ZIP::Incbin::DATEN.ZIP//";
    AppPfad = ApiClass::AppPfad();
    Files::makeFolders(AppPfad);
    if (Files::holdFolder(AppPfad, AppTitle) == Files::FolderHold::TakenByAnother) {
        refuseSecondCopy(gui);
        return;
    }
    WaehleStartSprache();
    WaehleStartNotenNamen();
    KopiereAppDateien();
    SchreibeLetztenStart();
    CheckIniAufUnsinn();
    SchreibeLetztenStart();
    loadLanguages();
    gui.setTranslator(Lokalisiere);  // every caption is shown localized, now and after a switch
    LadeStartDaten();
    Worte::StartUp();
    ChromaTyp::StartUp();
    TastenFeldTyp::StartUp();
    NotenFenster::StartUp();
    Note::StartUp();
    MDI::FormLoad();
    // The window's size settles before the first lesson places the piano in it.
    AllesBeiResizeWindow();
    InputFenster::FormLoad();
    QuestionFenster::FormLoad();
    RegisterSettingsDialog();
    InfoFenster::FormLoad();
    LektionenBrowser::FormLoad();
    ImportFenster::FormLoad();
    joinCodeWindows();
    LektionenAssistent::FormLoad();
    SpielFenster::CreateIt(10, 10);
    gui.startTicks(60);
    WechsleLektion(1, 0);
    Runtime::random->seed(static_cast<uint32_t>(Runtime::millisecs()));
    AllesBeiResizeWindow();
    gui.activate(MDI::Canvas);
    midiStartNachTicks = 2;  // the MIDI clients start once the first frame is shown
    codeListeNachTicks = 3;
    rueckblickNachTicks = 1;
    Programm::NamensEingabeNachTicks = 1;
    diagnostic() << "start-up: ready after " << Runtime::millisecs() - start << " ms";
}

void Programm::EventLoop() {
    Event event;
    while (!Beendet && Ui::gui->waitEvent(event)) HandleEvent(event);
}

void Programm::HandleEvent(const Event& event) {
    switch (event.id) {
        case EventId::KeyDown: {
            AntwortZeit zeit(event.zeitUs >= 0 ? event.zeitUs : Runtime::microsecs());
            ScanTasten(event.data, 1);
            break;
        }
        case EventId::KeyUp:
            LoslassenTaste(event.data);
            break;
        case EventId::MouseDown:
            Maus::DruckZeitUs = event.zeitUs >= 0 ? event.zeitUs : Runtime::microsecs();
            MouseDown(event.data);
            routeToDialog(event);
            break;
        case EventId::MouseUp:
            MouseUp(event.data);
            break;
        case EventId::MouseMove:
            Maus::MausX = event.x;
            Maus::MausY = event.y;
            break;
        case EventId::TimerTick:
            Tick();
            break;
        case EventId::GadgetAction:
        case EventId::GadgetSelect:
            routeToDialog(event);
            break;
        case EventId::GadgetPaint:
            Malen();
            break;
        case EventId::WindowSize:
            AllesBeiResizeWindow();
            break;
        case EventId::WindowClose:
            WindowClose(event.source);
            break;
        case EventId::MenuAction:
            Ui::gui->redraw(MDI::Canvas);
            if (startsAnExercise(event.data) && InputFenster::FrageNameVor(event.data)) break;
            MDI::MenuAction(event.data);
            break;
        case EventId::AppTerminate:
            ProgrammBeenden();
            break;
        default:
            break;  // key characters, repeats, wheel, enter and leave do nothing
    }
}

namespace {
// The size rule of a window the learner sizes: at least 990 x 700, or on a low desktop
// as high as leaves 100 pixels, moved to (50, 50). Returns the client size it gave.
GadgetShape fitWindowSize(Gui& gui) {
    GadgetShape window = gui.shape(MDI::Window);
    int hoehe = 700;
    if (gui.desktopHeight() < window.height + 100) {
        hoehe = gui.desktopHeight() - 100;
        gui.setShape(MDI::Window, 50, 50, window.width, hoehe);
        window = gui.shape(MDI::Window);
    }
    int breite = std::max(window.width, 990);
    hoehe = std::max(hoehe, window.height);
    gui.setShape(MDI::Window, window.x, window.y, breite, hoehe);
    return {window.x, window.y, breite, hoehe};
}
}  // namespace

void AllesBeiResizeWindow() {
    Gui& gui = *Ui::gui;
    if (!MDI::Window) return;
    // A maximized or full-screen window keeps the size the window manager gave it: moving
    // or sizing it would put it past the screen's edge and out of that state.
    const WindowState state = gui.windowState(MDI::Window);
    if (state == WindowState::Minimized) return;
    const GadgetShape window =
        state == WindowState::Normal ? fitWindowSize(gui) : gui.shape(MDI::Window);
    const int breite = window.width, hoehe = window.height;
    gui.setShape(MDI::Canvas, 0, 0, breite, hoehe);
    gui.redraw(MDI::Canvas);
    KlemmeSpielFenster(breite, hoehe);
    // The instruments stay whole inside the window: moved in, and made smaller where the
    // window cannot hold them at their size.
    KlavierTyp::fitIntoWindow(breite, hoehe);
    TastenFeldTyp::fitIntoWindow(breite, hoehe);
}

Gadget* AktivesFenster() {
    return Ui::activeWindow();
}

void ProgrammBeenden() {
    if (Ui::gui && MDI::Canvas) Ui::gui->freeGadget(MDI::Canvas);
    MDI::Canvas = nullptr;
    Ui::mainCanvasGadget = nullptr;
    Programm::Beendet = true;
    diagnostic() << "shutdown";
}
