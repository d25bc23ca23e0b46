/*
 * Serves the lesson browser: it lists the books and the lessons of the working lesson file, fills
 * an HTML template into "Lektion.html" for the entry chosen, switches books and loads the chosen
 * lesson or today's review. Every lesson fact is read from the working lesson file through
 * IniClass, which a book switch replaces by copying the book's file over it. A lesson page takes
 * its notes picture and notice from `seitenExtras`, which HtmlAusBrowser sets before any template
 * line is filled. The circle-of-fifths window turns a click into a transposition through the two
 * box tables, and LadeGewaehlteLektion is the step that makes the chosen lesson current.
 */
#include "dialogs/LektionenBrowser.h"

#include <algorithm>
#include <cstdlib>

#include "data/Daten.h"
#include "data/Files.h"
#include "data/TextEncoding.h"
#include "dialogs/Dialog.h"
#include "dialogs/LektionsBild.h"
#include "exercise/Spiel.h"
#include "history/Verlauf.h"
#include "history/Wiederholung.h"
#include "i18n/Sprache.h"
#include "lessons/LektionsBuch.h"
#include "lessons/LektionsDatei.h"
#include "music/ChromaTyp.h"
#include "music/Schluessel.h"
#include "music/Tonart.h"
#include "music/Transposer.h"
#include "platform/Diagnostics.h"
#include "platform/Ui.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"
#include "state/ExerciseState.h"
#include "text/Text.h"

// The statics start with the same values that SetzeStartwerte gives them again.
Gadget* LektionenBrowser::Window = nullptr;
Gadget* LektionenBrowser::QuintenWindow = nullptr;
Gadget* LektionenBrowser::QuintenPanel = nullptr;
Gadget* LektionenBrowser::UberGadget = nullptr;
Gadget* LektionenBrowser::ListBox = nullptr;
Gadget* LektionenBrowser::HtmlView = nullptr;
Gadget* LektionenBrowser::Panel = nullptr;
Gadget* LektionenBrowser::SystemPanel = nullptr;
std::array<Gadget*, 9> LektionenBrowser::Button{};
int LektionenBrowser::ShowMode = SHOW_LEKTIONEN;
std::string LektionenBrowser::Sektion;
int LektionenBrowser::LastBookAuswahl = 1;
int LektionenBrowser::LastLektionauswahl = 1;
int LektionenBrowser::SuchLevel = 0;
int LektionenBrowser::HtmlSystemWahl = 0;
WiederholungsPlan LektionenBrowser::Wiederholungsplan;

namespace {
// Lessons are numbered 1 to 99; LektionsListe reads every one of these sections and skips those
// without a name, so gaps are allowed.
constexpr int kLetzteNummer = 99;
// The picture is written under AppPfad beside "Lektion.html" and referenced by this bare name, so
// the page and the picture must stay in one folder.
const char* const kBildDatei = "LektionNoten.png";

// The eleven click boxes of "Quinte.png", in the order they are tested, with the
// transposition each picks (semitones up from C).
struct KlickBox {
    // The top-left corner of a box in the picture's pixels, and the semitones above C that a click
    // on it picks.
    int x0, y0, transpose;
};
// Quintenwahl returns the row index plus one. The C box starts at y -17, so with its height of 59
// it covers rows -17 to 41.
constexpr KlickBox kKreis[11] = {
    {289, 307, 11},  // B
    {352, 244, 4},   // E
    {376, 157, 9},   // A
    {352, 70, 2},    // D
    {289, 6, 7},     // G
    {202, -17, 0},   // C, at the top
    {115, 6, 5},     // F
    {51, 69, 10},    // B flat
    {28, 156, 3},    // E flat
    {51, 244, 8},    // A flat
    {114, 307, 1},   // D flat
};
constexpr int kBoxBreite = 83, kBoxHoehe = 59;
// The inner ring: the relative minor of each box, in the same order. A click on it picks
// the same signature as its major box; tested after the eleven boxes above.
constexpr KlickBox kInnererKreis[11] = {
    {274, 261, 11},  // g sharp
    {311, 223, 4},   // c sharp
    {325, 173, 9},   // f sharp
    {311, 122, 2},   // b
    {274, 84, 7},    // e
    {223, 71, 0},    // a, at the top
    {172, 84, 5},    // d
    {134, 122, 10},  // g
    {121, 173, 3},   // c
    {134, 223, 8},   // f
    {172, 261, 1},   // b flat
};
constexpr int kInnenBreite = 42, kInnenHoehe = 28;

// The bounds are inclusive: the B box covers x 289 to 371 and y 307 to 365.
bool inBox(const KlickBox& b, int breite, int hoehe, int x, int y) {
    return x >= b.x0 && x <= b.x0 + breite - 1 && y >= b.y0 && y <= b.y0 + hoehe - 1;
}

// Strips spaces and tabs from both ends, so " ? " becomes "?"; a value made only of blanks gives
// an empty string.
std::string trimmed(const std::string& text) {
    size_t anfang = text.find_first_not_of(" \t");
    if (anfang == std::string::npos) return "";
    return text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);
}

std::string lessonValue(const std::string& sektion, const char* key) {
    return IniClass::Lesen(lessonFile(), sektion, key);
}

// A value of "?" leaves that key to the learner: the key on the circle of fifths, the staff with
// the buttons under the list.
bool leftOpen(const std::string& sektion, const char* key) {
    return trimmed(lessonValue(sektion, key)) == "?";
}

// The lesson as the preview shows it: in the staff chosen below the list, not moved.
std::shared_ptr<Lektion> previewLesson(int nummer) {
    const int kept = Transposer::Transpose;
    Transposer::Transpose = 0;
    // The staff chosen below the list is used only when the lesson leaves System open; a lesson
    // with a fixed staff gets 0.
    int wahl = leftOpen(lessonSection(nummer), "System") ? LektionenBrowser::HtmlSystemWahl : 0;
    std::shared_ptr<Lektion> lektion = readLesson(nummer, wahl);
    Transposer::Transpose = kept;
    return lektion;
}

int minorFormIn(const std::string& sektion) {
    // Any negative result of minorFormOf is turned into 0.
    return std::max(0, minorFormOf(lessonValue(sektion, "Moll")));
}

std::string keyInWords(const std::string& sektion) {
    const int moll = minorFormIn(sektion);
    // An open key or transposition names no key, only the minor form when the lesson is not major.
    if (leftOpen(sektion, "Tonart") || leftOpen(sektion, "Transpose")) {
        std::string worte = "{{chosen on the circle of fifths}}";
        if (moll != kDur) worte += ", " + minorFormKey(moll);
        return Lokalisiere(worte);
    }
    return Lokalisiere(keyNameKey(LenientInt(lessonValue(sektion, "Tonart")), moll));
}

std::string staffInWords(const std::string& sektion) {
    std::string worte;
    if (leftOpen(sektion, "System")) {
        worte = "{{chosen with the buttons below}}";
    } else {
        worte = staffNameKey(LenientInt(lessonValue(sektion, "System")));
    }
    // Only a ZweiHand value of exactly 1 adds the both-hands note.
    if (IniClass::Value(lessonFile(), sektion, "ZweiHand") == 1) worte += ", {{both hands}}";
    return Lokalisiere(worte);
}

std::string numberOrNothing(const std::string& sektion, const char* key, const char* unit) {
    // A missing or blank key leaves the field empty instead of printing a number; a SpielZeit of
    // 120 gives "120 s".
    if (trimmed(lessonValue(sektion, key)).empty()) return "";
    return std::to_string(IniClass::Value(lessonFile(), sektion, key)) + unit;
}

// What the lesson page tells beyond the lesson file's own texts, by placeholder number.
std::string lessonFact(int platzhalter, const std::string& sektion) {
    switch (platzhalter) {
        case 10:
            return numberOrNothing(sektion, "Level", "");
        case 11:
            return keyInWords(sektion);
        case 12:
            return staffInWords(sektion);
        case 13:
            return numberOrNothing(sektion, "MaxRichtig", "");
        case 14:
            return numberOrNothing(sektion, "SpielZeit", " s");
        case 15:
            return numberOrNothing(sektion, "MaxFalsch", "");
        default:
            return "";
    }
}

// The picture of the notes and the notice beside it are made once per page.
struct PageExtras {
    std::string bild;     // the <img> element, or empty
    std::string hinweis;  // why the lesson cannot be loaded, or empty
};
PageExtras seitenExtras;

// The value of a placeholder for a section; false for a number the templates do not use.
bool placeholderValue(int platzhalter, const std::string& sektion, std::string& wert) {
    switch (platzhalter) {
        case 1:
            wert = text::htmlEscape(lessonValue(sektion, "Name"));
            return true;
        case 2:
            wert = text::htmlEscape(lessonValue(sektion, "Beschreibung"));
            return true;
        case 3:
        case 4: {
            // Placeholders 3 and 4 are the name and description of the book the section belongs
            // to, empty when no book matches.
            std::optional<LektionsBuch> buch = LektionsBuch::AusSektion(sektion);
            wert =
                !buch ? "" : text::htmlEscape(platzhalter == 3 ? buch->Name : buch->Beschreibung);
            return true;
        }
        case 10:
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
            wert = text::htmlEscape(lessonFact(platzhalter, sektion));
            return true;
        case 20:
            // The picture element is markup and the notice was escaped when it was made, so
            // neither is escaped here.
            wert = seitenExtras.bild;
            return true;
        case 21:
            wert = seitenExtras.hinweis;
            return true;
        default:
            return false;
    }
}

// Called before each copy onto the working lesson file, in WechsleBuch and FolgeSprache.
void dropWorkingCopyCache() {
    IniClass::UpdateIniFile(lessonFile());
}
}  // namespace

std::string keyNameKey(int tonart, int moll) {
    return TonartNameKey(tonart, moll);
}

std::string minorFormKey(int moll) {
    const std::string form = MollFormKey(moll);
    // An empty form gives an empty key, so the major mode adds nothing to the texts built from it.
    return form.empty() ? "" : "{{Minor}} (" + form + ")";
}

// The title of the circle-of-fifths window; it names the lesson's minor form when it has one.
std::string LektionenBrowser::KreisTitel(int nummer) {
    const std::string form = minorFormKey(minorFormIn(lessonSection(nummer)));
    return "{{Select Scale}}..." + (form.empty() ? "" : " " + form);
}

std::string staffNameKey(int system) {
    return SystemNameKey(system);
}

int LektionenBrowser::Quintenwahl(int x, int y) {
    // The outer boxes are tested first, so a point lying in an outer box returns that box. A hit
    // on the inner ring returns the same number as its major box, because both tables list the
    // keys in one order.
    for (int box = 0; box < 11; ++box)
        if (inBox(kKreis[box], kBoxBreite, kBoxHoehe, x, y)) return box + 1;
    for (int box = 0; box < 11; ++box)
        if (inBox(kInnererKreis[box], kInnenBreite, kInnenHoehe, x, y)) return box + 1;
    return 0;
}

int LektionenBrowser::TransposeWahl(int x, int y) {
    // A click at (300, 320) lies in the B box, returns box 1 and gives transposition 11; a click
    // outside every box gives -1.
    int box = Quintenwahl(x, y);
    return box == 0 ? -1 : kKreis[box - 1].transpose;
}

std::vector<BrowserEintrag> LektionenBrowser::BuchListe() {
    std::vector<BrowserEintrag> liste;
    // Each entry shows the book's name after a bullet and carries the book's number.
    for (const LektionsBuch& buch : LektionsBuch::Alle())
        liste.push_back({"• " + buch.Name, buch.Nummer});
    const LektionsBuch eigenes = LektionsBuch::EigenesBuch();  // listed after the shipped ones
    liste.push_back({"• " + eigenes.Name, eigenes.Nummer});
    return liste;
}

std::vector<BrowserEintrag> LektionenBrowser::LektionsListe(int suchLevel) {
    std::vector<BrowserEintrag> liste;
    // The learner's own lessons come from the wizard, which saves every key of a lesson.
    const bool eigenes =
        IniClass::Lesen("", "Allgemein", "Buch") == "DE " + std::to_string(kEigenesBuch);
    for (int nummer = 1; nummer <= kLetzteNummer; ++nummer) {
        const std::string sektion = lessonSection(nummer);
        std::string name = lessonValue(sektion, "Name");
        if (name.empty()) continue;
        if (eigenes && !IstVollstaendigeLektion(lessonFile(), nummer)) {
            diagnostic() << "browser: " << sektion << " lacks keys a lesson needs; not listed";
            continue;
        }
        int level = IniClass::Value(lessonFile(), sektion, "Level");
        // A search level of 0 lists every lesson; level 3 lists the lessons of levels 2, 3 and 4.
        if (suchLevel != 0 && std::abs(level - suchLevel) > 1) continue;
        liste.push_back({"• " + name, nummer});
    }
    return liste;
}

std::string LektionenBrowser::FuelleZeile(const std::string& zeile, const std::string& sektion) {
    // Only the first "{" of a line is replaced, and a "{" at the start of a line is left as it is.
    size_t auf = zeile.find('{');
    if (auf == std::string::npos || auf == 0) return zeile;
    // The token is five characters from the "{"; the three after it give the placeholder number.
    // In "a{XXX}b" the value replaces "{XXX}". A number the templates do not use puts
    // "!PARSER-ERROR!" into the page.
    int platzhalter = LenientInt(zeile.substr(auf + 1, 3));
    std::string wert;
    if (!placeholderValue(platzhalter, sektion, wert)) wert = "!PARSER-ERROR!";
    return zeile.substr(0, auf) + wert + zeile.substr(std::min(zeile.size(), auf + 5));
}

void LektionenBrowser::HtmlAusBrowser(const std::string& nummer) {
    const bool buecher = ShowMode == SHOW_BUECHER;
    const std::string vorlage = buecher ? "BuchHtml.vorl" : "LektionHtml.vorl";
    // A missing template leaves the previous "Lektion.html" as it was.
    std::optional<std::string> text = Files::readText(DatenPfad + vorlage);
    if (!text) {
        diagnostic() << "browser: the template " << vorlage << " is missing";
        return;
    }
    seitenExtras = {};
    if (!buecher) {
        const int lektion = LenientInt(nummer);
        std::shared_ptr<Lektion> vorschau = previewLesson(lektion);
        if (SchreibeLektionsBild(*vorschau, AppPfad + kBildDatei))
            seitenExtras.bild = std::string("<img src=\"") + kBildDatei + "\" alt=\"\">";
        else if (!lessonValue(lessonSection(lektion), "Name").empty())
            seitenExtras.hinweis =
                text::htmlEscape(Lokalisiere("{{This lesson has no notes to practise}}"));
        else
            seitenExtras.hinweis = text::htmlEscape(Lokalisiere("{{No lesson at this level}}"));
    }
    std::string seite;
    for (const std::string& zeile : Files::lines(*text))
        seite += FuelleZeile(Lokalisiere(zeile), Sektion + nummer) + "\r\n";
    Files::writeBytes(AppPfad + "Lektion.html", encodeWindows1252Html(seite));
}

// Returns 0 when no book is set, the book cannot be read, its number is below 1 or its file is
// missing. The own book counts even without a file.
int LektionenBrowser::GueltigesBuch() {
    const std::string sektion = IniClass::Lesen("", "Allgemein", "Buch");
    if (sektion.empty()) return 0;
    std::optional<LektionsBuch> buch = LektionsBuch::Aktuelles();
    if (!buch || buch->Nummer < 1) return 0;
    if (buch->Eigenes) return buch->Nummer;  // an own book not yet written has no lessons
    if (buch->Datei.empty() || !Files::exists(buch->Quelle())) {
        diagnostic() << "browser: the lesson file of " << sektion << " is missing";
        return 0;
    }
    return buch->Nummer;
}

bool LektionenBrowser::WechsleBuch(int nummer) {
    std::optional<LektionsBuch> buch = LektionsBuch::Lies(nummer);
    if (!buch || buch->Datei.empty()) return false;
    dropWorkingCopyCache();
    // An own book that was never saved gets an empty file, so the copy below succeeds and its list
    // is empty.
    if (buch->Eigenes && !Files::exists(buch->Quelle())) Files::writeBytes(buch->Quelle(), "");
    if (!Files::copy(buch->Quelle(), lessonFile())) {
        diagnostic() << "browser: cannot copy " << buch->Datei << "; the lessons stay as they were";
        return false;
    }
    // The setting is written only after the copy succeeded, so it names the book whose lessons are
    // in the working file.
    IniClass::Schreiben("", "Allgemein", "Buch", buch->Sektion);
    return true;
}

// The notes, keys and figures of a lesson are the same in every language, so the current
// lesson stays loaded as it is; only its name is read again.
void LektionenBrowser::FolgeSprache() {
    const int buch = GueltigesBuch();
    if (buch > 0) {
        WechsleBuch(buch);
    } else {
        dropWorkingCopyCache();
        // Without a valid book, the course file in the current language replaces the working file.
        const std::string kurs = DatenPfad + DateiInSprache("Lektionen.ini", "", AktSprache);
        if (!Files::copy(kurs, lessonFile()))
            diagnostic() << "browser: no course " << kurs << "; the lessons stay as they were";
    }
    if (Lektion::AktLektion)
        Lektion::AktLektion->Name = Lektion::AktLektionNr == Wiederholung::kLektionsNummer
                                        ? Lokalisiere("{{Today's review}}")
                                        : lessonValue(lessonSection(Lektion::AktLektionNr), "Name");
}

bool LektionenBrowser::HatNoten(int nummer) {
    // True when any "|"-separated part of Noten reads above 0: "0|60" has notes, "0|" has none.
    for (const std::string& teil : text::split(lessonValue(lessonSection(nummer), "Noten"), '|'))
        if (LenientInt(teil) > 0) return true;
    return false;
}

int LektionenBrowser::LetzterSchrittTonarten() {
    const std::string sektion = lessonSection(LastLektionauswahl);
    // Returns 0 when the lesson fixes its key and transposition; otherwise 1, and the circle
    // window is shown modally when both windows exist.
    if (!leftOpen(sektion, "Tonart") && !leftOpen(sektion, "Transpose")) return 0;
    if (Window && QuintenWindow) {
        Ui::gui->setTitle(QuintenWindow, KreisTitel(LastLektionauswahl));
        ZeigeModal(QuintenWindow);
    }
    return 1;
}

// The one place where the browser changes the lesson: the lesson is loaded on the chosen
// staff and becomes current with its instruments and staff refitted.
void LektionenBrowser::LadeGewaehlteLektion(bool ausDemKreis) {
    if (!HatNoten(LastLektionauswahl)) {
        diagnostic() << "browser: lesson " << LastLektionauswahl << " has no notes to practise";
        return;
    }
    // The lesson is loaded on the staff chosen below the list.
    LadeLektion(LastLektionauswahl, HtmlSystemWahl);
    // No exercise starts: the home panel shows the new lesson and the learner starts it there.
    Spiel::SpielMode = Spiel::KeinSpiel;
    SpielReset();
    if (!Ui::gui) return;
    // Close events are posted for the windows, not handled here; the circle window closes only
    // when the load came from it.
    if (ausDemKreis && QuintenWindow) Ui::gui->postEvent({EventId::WindowClose, QuintenWindow});
    if (Window) Ui::gui->postEvent({EventId::WindowClose, Window});
}

namespace {
// The due notes as a lesson: any step between them, a question count and time the plan
// gives, and a life for every tenth question.
std::shared_ptr<Lektion> reviewLesson(const WiederholungsPlan& plan) {
    auto lektion = std::make_shared<Lektion>();
    lektion->Name = Lokalisiere("{{Today's review}}");
    lektion->Tonart = plan.Tonart;
    std::string noten;
    for (const GedaechtnisZustand& z : plan.Noten)
        noten += (noten.empty() ? "" : "|") + std::to_string(z.Chroma);
    lektion->NotenFeldAusString(noten, 0);
    lektion->System = plan.System;
    // The due notes are read as given; MaxIntervall 99 puts no limit on the steps between them.
    lektion->MaxIntervall = 99;
    lektion->MaxRichtig = plan.Fragen;
    // At least three wrong answers are allowed: 45 questions allow 4, 20 questions allow 3.
    lektion->MaxFalsch = std::max(3, plan.Fragen / 10);
    lektion->SpielZeit = plan.Minuten * 60;
    return lektion;
}

// "F4, Bb3 (bass clef)": the due notes by their spelled names, a clef named where the
// review holds two.
std::string dueNames(const WiederholungsPlan& plan) {
    std::string namen;
    for (const GedaechtnisZustand& z : plan.Noten) {
        namen += (namen.empty() ? "" : ", ") + ChromaTyp::Name(z.Chroma);
        // The bass mark is added only in a two-staff review, for notes of the lower staff.
        if (plan.System == 3 && SchluesselVon(z.Chroma).Unten)
            namen += " (" + Lokalisiere("{{Bass}}") + ")";
    }
    return namen;
}

std::string reviewText(const WiederholungsPlan& plan) {
    if (plan.Noten.empty()) {
        std::string text = Lokalisiere("{{Nothing is due today.}}");
        // The last lesson is offered only when its number lies above 0 and below the review's own
        // number.
        if (plan.LetzteLektion > 0 && plan.LetzteLektion < Wiederholung::kLektionsNummer)
            text += " " + Lokalisiere("{{OK starts your last lesson}}") + ": " +
                    lessonValue(lessonSection(plan.LetzteLektion), "Name");
        return text;
    }
    return Lokalisiere("{{Notes due today}}") + ": " + std::to_string(plan.Noten.size()) + " (" +
           dueNames(plan) + ") · " + Lokalisiere("{{about}}") + " " + std::to_string(plan.Minuten) +
           " " + Lokalisiere("{{minutes}}");
}

std::string reviewValue(int platzhalter, const WiederholungsPlan& plan) {
    // Takes the same figures as reviewLesson, so the page matches the lesson LadeWiederholung
    // loads; with no notes due, only the title and text are filled.
    switch (platzhalter) {
        case 1:
            return Lokalisiere("{{Today's review}}");
        case 2:
            return reviewText(plan);
        case 11:
            return plan.Noten.empty() ? "" : Lokalisiere(keyNameKey(plan.Tonart));
        case 12:
            return plan.Noten.empty() ? "" : Lokalisiere(staffNameKey(plan.System));
        case 13:
            return plan.Noten.empty() ? "" : std::to_string(plan.Fragen);
        case 14:
            return plan.Noten.empty() ? "" : std::to_string(plan.Minuten * 60) + " s";
        case 15:
            return plan.Noten.empty() ? "" : std::to_string(std::max(3, plan.Fragen / 10));
        default:
            return "";
    }
}
}  // namespace

// Only for a learner with a history to review, and only in the unfiltered list: the
// review has no level.
bool LektionenBrowser::ZeigtWiederholung() {
    // A learner has a history when notes are due or a last lesson is recorded.
    const bool hatVerlauf = !Wiederholungsplan.Noten.empty() || Wiederholungsplan.LetzteLektion > 0;
    return Wiederholungsplan.Verfuegbar && hatVerlauf && SuchLevel == 0;
}

bool LektionenBrowser::LadeWiederholung() {
    // With nothing due no lesson is set and false is returned.
    if (Wiederholungsplan.Noten.empty()) return false;
    ZweiHandMenu(0);
    Lektion::SetAktLektion(reviewLesson(Wiederholungsplan));
    // The review's number is what FolgeSprache and reviewText test to tell the review from a book
    // lesson.
    Lektion::AktLektionNr = Wiederholung::kLektionsNummer;
    diagnostic() << "browser: today's review of " << Wiederholungsplan.Noten.size()
                 << " notes is the lesson";
    return true;
}

void LektionenBrowser::WiederholungsSeite() {
    std::optional<std::string> text = Files::readText(DatenPfad + "LektionHtml.vorl");
    if (!text) {
        diagnostic() << "browser: the template LektionHtml.vorl is missing";
        return;
    }
    std::string bild;
    // The picture is written only when notes are due.
    if (!Wiederholungsplan.Noten.empty() &&
        SchreibeLektionsBild(*reviewLesson(Wiederholungsplan), AppPfad + kBildDatei))
        bild = std::string("<img src=\"") + kBildDatei + "\" alt=\"\">";
    std::string seite;
    for (std::string zeile : Files::lines(*text)) {
        zeile = Lokalisiere(zeile);
        const size_t auf = zeile.find('{');
        if (auf != std::string::npos && auf > 0) {
            // The token is read as in FuelleZeile; placeholder 10 (level) is left empty, and
            // unknown numbers give an empty value instead of a parser error.
            const int platzhalter = LenientInt(zeile.substr(auf + 1, 3));
            const std::string wert =
                platzhalter == 20   ? bild
                : platzhalter == 10 ? ""
                                    : text::htmlEscape(reviewValue(platzhalter, Wiederholungsplan));
            zeile = zeile.substr(0, auf) + wert + zeile.substr(std::min(zeile.size(), auf + 5));
        }
        seite += zeile + "\r\n";
    }
    Files::writeBytes(AppPfad + "Lektion.html", encodeWindows1252Html(seite));
}

void LektionenBrowser::SetzeStartwerte() {
    // With the gadgets null, LetzterSchrittTonarten and LadeGewaehlteLektion treat the windows as
    // absent until they are made again.
    Window = QuintenWindow = QuintenPanel = UberGadget = ListBox = HtmlView = Panel = SystemPanel =
        nullptr;
    Button.fill(nullptr);
    ShowMode = SHOW_LEKTIONEN;
    Sektion.clear();
    LastBookAuswahl = 1;
    LastLektionauswahl = 1;
    SuchLevel = 0;
    HtmlSystemWahl = 0;
    Wiederholungsplan = {};
}
