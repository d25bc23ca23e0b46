#include "dialogs/InfoFenster.h"

#include "data/Daten.h"
#include "data/Files.h"
#include "dialogs/Dialog.h"
#include "dialogs/DialogGadgets.h"
#include "dialogs/Fortschritt.h"
#include "exercise/Bewertung.h"
#include "exercise/Spiel.h"
#include "history/Verlauf.h"
#include "i18n/Sprache.h"
#include "platform/Diagnostics.h"
#include "platform/Ui.h"
#include "settings/IniClass.h"

Gadget* InfoFenster::Window = nullptr;
Gadget* InfoFenster::HtmlView = nullptr;
std::array<Gadget*, 3> InfoFenster::Button{};
int InfoFenster::WasIstZuSehen = 0;
bool InfoFenster::LoeschenGefragt = false;
void (*InfoFenster::HtmlAusCode)(int) = nullptr;

namespace {
using I = InfoFenster;
namespace G = DialogGadgets;

// Loads a page of the user folder, whose file names are matched without regard to case.
// A page that does not exist leaves the view where it was.
bool Lade(const std::string& datei) {
    const std::string pfad = Files::resolveCase(AppPfad + datei);
    if (Ui::gui->loadFile(I::HtmlView, pfad)) return true;
    diagnostic() << "info window: no page " << pfad;
    return false;
}

void ZeigeBlaettern(bool sichtbar) {
    Ui::gui->setVisible(I::Button[I::BUT_BACK], sichtbar);
    Ui::gui->setVisible(I::Button[I::BUT_FORWARD], sichtbar);
}

// The manual in the current language: "anleitung.XX.html" by the language's code, the
// German one "anleitung.html"; a language without a manual of its own gets the English.
std::string Anleitung(const std::string& name) {
    const SprachEintrag* sprache = SprachEintragVon(AktSprache);
    const std::string code = sprache ? sprache->Code : "de";
    if (code == "de") return name + ".html";
    for (const std::string& eigene : {name + "." + code + ".html", name + ".en.html"})
        if (Files::exists(Files::resolveCase(AppPfad + eigene))) return eigene;
    return name + ".html";
}

void CodeSeite(int schritt) {
    if (!I::HtmlAusCode) {
        diagnostic() << "info window: the code page is not built yet";
        return;
    }
    I::HtmlAusCode(schritt);
    Lade("Code.html");
}

// After the result page: a fresh examination of the same lesson, after the countdown.
void NeueUebung() {
    Spiel::SpielMode = MainWindowHooks::chosenMethod();
    SpielReset();
    Spiel::CountdownZeit = 1;
}

// The progress page of the learner of the name entry, written anew.
void FortschrittsSeite() {
    SchreibeFortschritt(AppPfad, IniClass::Lesen("", "Allgemein", "User"), I::LoeschenGefragt);
    Lade("Fortschritt.html");
}

// The first press asks, the second clears.
void LoeschenGedrueckt() {
    if (I::LoeschenGefragt) {
        const std::string user = IniClass::Lesen("", "Allgemein", "User");
        if (Verlauf::Loesche(user)) diagnostic() << "progress: history of " << user << " cleared";
        I::LoeschenGefragt = false;
    } else {
        I::LoeschenGefragt = true;
    }
    FortschrittsSeite();
}

void ZeigeErgebnis() {
    InfoFenster::ShowAs(InfoFenster::SHOW_BEWERTUNG, "");
}
}  // namespace

void InfoFenster::FormLoad() {
    Window = G::toolWindow("{{Informations}}", 200, 120, 640, 440);
    G::setBackground(Window, 155, 155, 155);
    HtmlView = G::htmlView(5, 5, 630, 390, Window, true);
    Button[BUT_OK] = G::pushButton("{{OK}}", 500, 410, 100, 24, Window, true);
    Button[BUT_BACK] = G::pushButton("{{BACK}}", 300, 410, 100, 24, Window);
    Button[BUT_FORWARD] = G::pushButton("{{FORWARD}}", 400, 410, 100, 24, Window);
    RegistriereDialog(&Window, Event);
    Spiel::PruefungBeendet = ZeigeErgebnis;
}

void InfoFenster::ShowAs(int mode, const std::string& name) {
    if (!Window) return;
    ZeigeModal(Window);
    WasIstZuSehen = mode;
    TranslateInfo();
    LoeschenGefragt = false;
    Ui::gui->setText(Button[BUT_BACK], mode == SHOW_FORTSCHRITT ? "{{Clear history}}" : "{{BACK}}");
    Lade("info.html");  // the view's history always begins with the info page
    switch (mode) {
        case SHOW_INFO:
            ZeigeBlaettern(false);
            Lade("info.html");
            break;
        case SHOW_ANLEITUNG:
            ZeigeBlaettern(true);
            Lade(Anleitung(name));
            break;
        case SHOW_DATEI:
            Lade(name);
            break;
        case SHOW_BEWERTUNG:
            HtmlAusBewertung();
            ZeigeBlaettern(false);
            Lade("Bewertung.html");
            break;
        case SHOW_CODE:
            ZeigeBlaettern(true);
            CodeSeite(0);
            break;
        case SHOW_FORTSCHRITT:
            ZeigeBlaettern(false);
            Ui::gui->setVisible(Button[BUT_BACK], true);
            FortschrittsSeite();
            break;
        default:
            break;
    }
}

void InfoFenster::Event(const ::Event& event) {
    Gadget* source = event.source;
    Gui& gui = *Ui::gui;
    if (source == Button[BUT_OK]) {
        SchliesseDialog(Window);
        if (WasIstZuSehen == SHOW_BEWERTUNG) NeueUebung();
    } else if (source == Button[BUT_BACK]) {
        if (WasIstZuSehen == SHOW_FORTSCHRITT)
            LoeschenGedrueckt();
        else if (WasIstZuSehen == SHOW_CODE)
            CodeSeite(+1);
        else
            gui.goBack(HtmlView);
    } else if (source == Button[BUT_FORWARD]) {
        if (WasIstZuSehen == SHOW_CODE)
            CodeSeite(-1);
        else
            gui.goForward(HtmlView);
    }
}

void InfoFenster::SetzeStartwerte() {
    Window = nullptr;
    HtmlView = nullptr;
    Button.fill(nullptr);
    WasIstZuSehen = 0;
    HtmlAusCode = nullptr;  // start-up joins it again, with the result code's hooks
    LoeschenGefragt = false;
}
