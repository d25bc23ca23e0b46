// The lesson wizard's state, the two-hand test and the save. The steps are in
// WizardSteps.cpp, the window in WizardWindow.cpp, the choice keyboard in
// ChoiceKeyboard.cpp and the preview in PreviewStaves.cpp.

#include "dialogs/LektionenAssistent.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <optional>
#include <vector>

#include "lessons/LektionStapel.h"
#include "lessons/LektionsBuch.h"
#include "lessons/LektionsDatei.h"
#include "notation/NotenFenster.h"
#include "notation/TextTyp.h"
#include "platform/Diagnostics.h"
#include "platform/Events.h"
#include "platform/Image.h"
#include "platform/Ui.h"
#include "settings/IniClass.h"

using A = LektionenAssistent;

Gadget* A::Window = nullptr;
Gadget* A::Canvas = nullptr;
Gadget* A::TextBox = nullptr;
Gadget* A::NameBox = nullptr;
Gadget* A::Panel = nullptr;
Gadget* A::Scroller = nullptr;
// The wizard's thirteen buttons, indexed like the header's button constants.
std::array<Gadget*, 13> A::Button{};
Gadget* A::Progress = nullptr;
int A::WasIstZuSehen = 0;
std::shared_ptr<NotenFenster> A::WahlNoten_A, A::WahlNoten_B;
std::array<std::shared_ptr<NotenFenster>, 4> A::SchluesselBilder;
WizardStep A::AssiStep = WizardStep::Welcome;
// LastAssiStep starts at Done, and AssiSelected at 0.
int A::LastAssiStep = static_cast<int>(WizardStep::Done), A::AssiSelected = 0;
std::array<int, 100> A::AssiMultiSelected{};
std::unique_ptr<TextTyp> A::AssiText;
int A::AssiTonart = 0, A::AssiKreuze = 0, A::AssiBees = 0, A::AssiAufl = 0, A::AssiSystem = 0,
    A::AssiOktave = 0;
int A::AssiIntervall = 0, A::AssiZeit = 0, A::AssiRichtig = 0, A::AssiFalsch = 0, A::AssiHand = 0,
    A::AssiLevel = 0;
int A::AssiStapelWahl = 0, A::AssiStapel = 0, A::AssiSpanne = 0;
std::string A::AssiStapelArten, A::AssiUmkehrungen, A::StapelMeldung;
std::array<int, 50> A::AssiKlavier{};
int A::AktEditorVorzeichen = 0;
std::array<int, 600> A::AssiNoten{};
std::string A::AssiNotenString;
std::shared_ptr<Image> A::WahlKlavier;
std::string A::AssiName, A::AssiBeschreibung, A::Meldung;

void A::ResetMultiSelected() {
    // Clears only entries 0 to 21 of the 100 and sets AssiSelected to -1, unlike SetzeStartwerte,
    // which clears all entries and sets 0.
    for (int i = 0; i <= 21; ++i) AssiMultiSelected[i] = 0;
    AssiSelected = -1;
}

int A::GenugZweiHand() {
    int bass = 0, diskant = 0;
    // Indexes 0 to 99 count as treble and 100 to 199 as bass; only a value of exactly 1 counts as
    // chosen.
    for (int v = 0; v < 200; ++v)
        if (AssiNoten[v] == 1) ++(v >= 100 ? bass : diskant);
    // For example, 4 bass and 5 treble notes give 1, while 4 and 4 give 0.
    return bass >= 4 && diskant >= 5 ? 1 : 0;
}

namespace {
// The stack step's choices after single notes: the kind and the kinds and inversions offered.
struct StapelVorlage {
    // 1 in the first row, 2 in the others; it becomes AssiStapel.
    int stapel;
    std::vector<int> arten;  // empty: every kind
    std::vector<int> umkehrungen;
};
// AssiStapelWahl 1 to 4 picks a row; any other value means no stack.
const StapelVorlage kStapelVorlagen[] = {
    {1, {}, {0}},
    {2, {akkord::kDur, akkord::kMoll}, {0}},
    {2, {akkord::kDur, akkord::kMoll, akkord::kVermindert, akkord::kUebermaessig}, {0, 1, 2}},
    {2,
     {akkord::kDominantSept, akkord::kGrosseSept, akkord::kMollSept, akkord::kHalbvermindert,
      akkord::kVerminderteSept},
     {0, 1, 2, 3}},
};

// The chosen notes as a lesson of the chosen staff, for building its stacks.
Lektion chosenNotes() {
    Lektion lektion;
    // Built from the note string with the chosen staff, so stacks are formed from exactly what the
    // learner picked.
    lektion.NotenFeldAusString(A::AssiNotenString, 0);
    lektion.System = A::AssiSystem;
    return lektion;
}
}  // namespace

bool A::StapelUebernehmen(int spanne) {
    // Both are cleared first, so a refused choice or no choice leaves no stack behind.
    StapelMeldung.clear();
    AssiStapel = 0;
    const int wahl = AssiStapelWahl - 1;
    // AssiStapelWahl 0 gives wahl -1: no stack, which is still a valid choice.
    if (wahl < 0 || wahl >= static_cast<int>(std::size(kStapelVorlagen))) return true;
    if (spanne > kMaxStapelSpanne) {
        StapelMeldung =
            "{{A stack wider than two octaves does not fit on the staff. Choose at most 24 "
            "semitones.}}";
        return false;
    }
    const StapelVorlage& vorlage = kStapelVorlagen[wahl];
    Lektion lektion = chosenNotes();
    // The first trial uses every kind in the row; StapelDerLektion names in fehlend the kinds
    // these notes cannot build.
    SetzeStapelWahl(lektion, {vorlage.stapel, vorlage.arten, vorlage.umkehrungen, spanne, 0});
    std::vector<int> fehlend;
    const std::vector<StapelFrage> stapel = StapelDerLektion(lektion, fehlend);
    // The lesson names only the kinds its notes build, so it never asks nothing.
    std::vector<int> gebaut;
    // The kinds built keep the row's order. For the first row, whose kind list is empty, this list
    // stays empty too.
    for (int art : vorlage.arten)
        if (std::find(fehlend.begin(), fehlend.end(), art) == fehlend.end()) gebaut.push_back(art);
    if (stapel.empty()) {
        StapelMeldung =
            "{{Your notes build no such stack within this span. Choose a wider span, or go back "
            "and choose more notes.}}";
        return false;
    }
    // The width check sees only the kinds that were built, so a missing kind cannot fail it.
    const StapelWahl gewaehlt{vorlage.stapel, gebaut, vorlage.umkehrungen, spanne, 0};
    if (!StapelFehler(gewaehlt).empty()) {
        StapelMeldung =
            "{{Some chords of this kind are wider than this span. Choose a wider span.}}";
        return false;
    }
    // The wizard's fields change only after every check has passed; inversions are written only
    // for stapel 2.
    AssiStapel = vorlage.stapel;
    AssiSpanne = spanne;
    AssiStapelArten = StapelArtenText(gebaut, vorlage.stapel);
    AssiUmkehrungen = vorlage.stapel == 2 ? UmkehrungenText(vorlage.umkehrungen) : "";
    return true;
}

bool A::TextFilter(int keyCode, int character) {
    // Refuses every '=' character and the Return key.
    return character != '=' && keyCode != Key::Return;
}

void A::Speichern() {
    // A box that does not exist leaves the value already held.
    if (Ui::gui && NameBox) AssiName = Ui::gui->text(NameBox);
    if (Ui::gui && TextBox) AssiBeschreibung = Ui::gui->text(TextBox);
    // While the learner's own book is the current one, the working copy mirrors it.
    const bool eigenesBuchOffen =
        IniClass::Lesen("", "Allgemein", "Buch") == "DE " + std::to_string(kEigenesBuch);
    // The free slot in the working copy is found before the own book is written; it is 0 while the
    // own book is open.
    const int freiInKopie = eigenesBuchOffen ? 0 : FindeFreiINILektion();
    LektionsEntwurf entwurf;
    entwurf.Name = AssiName;
    entwurf.Noten = AssiNotenString;
    entwurf.Tonart = AssiTonart;
    entwurf.Oktave = AssiOktave;
    entwurf.System = AssiSystem;
    entwurf.Intervall = AssiIntervall;
    entwurf.MaxRichtig = AssiRichtig;
    entwurf.MaxFalsch = AssiFalsch;
    entwurf.SpielZeit = AssiZeit;
    entwurf.Level = AssiLevel;
    entwurf.ZweiHand = AssiHand;
    entwurf.Beschreibung = AssiBeschreibung;
    entwurf.Stapel = AssiStapel;
    entwurf.StapelArten = AssiStapelArten;
    entwurf.Umkehrungen = AssiUmkehrungen;
    entwurf.Spanne = AssiSpanne;
    // The result is the slot in the own book, or 0 when the book is full. The entry is named after
    // that slot when the own book is open, and otherwise after the working-copy slot.
    const int eigene = SaveLektionInFreie(ownBookFile(), entwurf, [&](int frei) {
        return "Lektion User " + std::to_string(eigenesBuchOffen ? frei : freiInKopie);
    });
    if (eigene == 0) {
        // The learner's book is full: nothing is overwritten, and the last page says so.
        Meldung =
            "{{My lessons holds 99 lessons. The new lesson was not saved. Delete an old lesson "
            "first.}}";
        diagnostic() << "wizard: " << ownBookFile()
                     << " holds 99 lessons; the lesson was not saved";
        return;
    }
    // The working-copy number used by SaveLektion: the own-book slot while that book is open, else
    // the slot found before.
    const int nummer = eigenesBuchOffen ? eigene : freiInKopie;
    SaveLektion(nummer, entwurf);
    // The learner finds the lesson again under this book and name in the browser.
    Meldung =
        "{{The new lesson is saved in the book “My lessons”. The lesson browser lists it "
        "there as:}}||" +
        IniClass::Lesen(ownBookFile(), "Lesen " + std::to_string(eigene), "Name");
    diagnostic() << "wizard: saved as lesson " << nummer << " of the working copy and lesson "
                 << eigene << " of " << ownBookFile();
}

void A::SetzeStartwerte() {
    // Every gadget, picture and choice goes back to its starting value, so a new wizard run begins
    // from the welcome step.
    Window = Canvas = TextBox = NameBox = Panel = Scroller = Progress = nullptr;
    Button.fill(nullptr);
    WasIstZuSehen = 0;
    WahlNoten_A.reset();
    WahlNoten_B.reset();
    for (auto& bild : SchluesselBilder) bild.reset();
    AssiStep = WizardStep::Welcome;
    AssiSelected = 0;
    LastAssiStep = static_cast<int>(WizardStep::Done);
    AssiMultiSelected.fill(0);
    AssiText.reset();
    AssiTonart = AssiKreuze = AssiBees = AssiAufl = AssiSystem = AssiOktave = 0;
    AssiIntervall = AssiZeit = AssiRichtig = AssiFalsch = AssiHand = AssiLevel = 0;
    AssiStapelWahl = AssiStapel = AssiSpanne = 0;
    AssiStapelArten.clear();
    AssiUmkehrungen.clear();
    StapelMeldung.clear();
    AssiKlavier.fill(0);
    AktEditorVorzeichen = 0;
    AssiNoten.fill(0);
    AssiNotenString.clear();
    WahlKlavier.reset();
    AssiName.clear();
    AssiBeschreibung.clear();
    Meldung.clear();
}
