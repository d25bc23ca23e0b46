/*
 * Puts the class's assignments at the top of the lesson browser's list and acts on them. Entries
 * are numbered downward from kErster, one per assignment in list order. Each lookup turns a number
 * back into an index of LehrerAuftraege::Liste() as that list stands at the moment. Zeige writes a
 * preview page under AppPfad and loads it into the HTML view. Oeffne either switches to the
 * shipped book with the assignment's letter, or fetches the uploaded lesson file and saves it
 * among the own lessons; either way it then starts the lesson.
 */
#include "dialogs/AuftragsEintraege.h"

#include <cstdio>

#include "data/Daten.h"
#include "data/Files.h"
#include "data/TextEncoding.h"
#include "i18n/Sprache.h"
#include "lessons/LektionsBuch.h"
#include "lessons/LektionsDatei.h"
#include "music/Transposer.h"
#include "platform/Diagnostics.h"
#include "platform/Ui.h"
#include "resultcode/CodeServer.h"
#include "resultcode/LehrerAuftraege.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"
#include "text/Text.h"

namespace auftragseintraege {
namespace {

using B = LektionenBrowser;

// The assignment an entry stands for, from the list as it is now.
std::optional<Auftrag> auftragZu(int nummer) {
    const std::vector<Auftrag> liste = LehrerAuftraege::Liste();
    // -1001 gives index 0 and -1003 gives index 2; the heading, -1000, gives -1 and so no
    // assignment.
    const long at = static_cast<long>(kErster) - nummer;
    if (at < 0 || at >= static_cast<long>(liste.size())) return std::nullopt;
    return liste[static_cast<size_t>(at)];
}

std::optional<LektionsBuch> buchMitBuchstabe(const std::string& buchstabe) {
    for (const LektionsBuch& buch : LektionsBuch::Alle())
        if (!buch.Eigenes && buch.Kurz == buchstabe) return buch;
    return std::nullopt;
}

// A shipped lesson is named as this program names it, in the learner's language; the
// server's title names an uploaded one.
std::string titelVon(const Auftrag& auftrag) {
    if (auftrag.Buch.empty()) return auftrag.Titel;
    const std::optional<LektionsBuch> buch = buchMitBuchstabe(auftrag.Buch);
    // An empty name, whether because no such book exists or the lesson has no name, falls back to
    // the server's title.
    const std::string name =
        buch ? IniClass::Lesen(buch->Quelle(), lessonSection(auftrag.Lektion), "Name") : "";
    return name.empty() ? auftrag.Titel : name;
}

// The due day first, so that a long title cut by the list leaves it readable.
std::string eintragsText(const Auftrag& auftrag) {
    return std::string(auftrag.Erledigt ? "\u2713 " : "\u25cb ") + auftrag.Faellig + "  " +
           titelVon(auftrag);
}

void zeigeSeite(const std::string& titel, const std::string& text) {
    const std::string seite =
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
        "charset=windows-1252\"></head><body><h2>" +
        text::htmlEscape(titel) + "</h2><p>" + text::htmlEscape(text) + "</p></body></html>";
    // The page declares windows-1252, so it is written in that encoding with other characters as
    // numeric references. The file is written even when there is no HTML view to load it into.
    Files::writeBytes(AppPfad + "Lektion.html", encodeWindows1252Html(seite));
    if (Ui::gui && B::HtmlView) Ui::gui->loadFile(B::HtmlView, AppPfad + "Lektion.html");
}

std::string auftragsBeschreibung(const Auftrag& auftrag) {
    std::string wo = auftrag.Buch.empty()
                         ? Lokalisiere("{{A lesson file from your teacher}}")
                         : Lokalisiere("{{Book}}") + " " + auftrag.Buch + ", " +
                               Lokalisiere("{{Lesson}}") + " " + std::to_string(auftrag.Lektion);
    return wo + ". " + Lokalisiere("{{due}}") + " " + auftrag.Faellig + ". " +
           Lokalisiere(auftrag.Erledigt ? "{{Done already}}" : "{{Not done yet}}") + ".";
}

// The lesson file's first lesson as the wizard would save it.
std::optional<LektionsEntwurf> entwurfAus(const std::string& text, const std::string& titel) {
    const std::string datei = AppPfad + "Auftrag.ini";
    // The text goes into a file so that IniClass::Lesen can read its keys by path; the file is
    // removed once they are read.
    if (!Files::writeBytes(datei, text)) return std::nullopt;
    // The section is the first header starting with "[Lesen", without its brackets. In
    // "x\n[Lesen3]\n" the header starts at 2 and its ']' is at 9, giving substr(3, 6) = "Lesen3".
    const std::string sektion = text.substr(
        text.find("[Lesen") + 1, text.find(']', text.find("[Lesen")) - text.find("[Lesen") - 1);
    auto wert = [&](const char* key) { return IniClass::Lesen(datei, sektion, key); };
    auto zahl = [&](const char* key, int sonst) {
        const std::string w = wert(key);
        return w.empty() ? sonst : LenientInt(w);
    };
    LektionsEntwurf entwurf;
    entwurf.Name = wert("Name").empty() ? titel : wert("Name");
    entwurf.Noten = wert("Noten");
    entwurf.Tonart = zahl("Tonart", 0);
    entwurf.Oktave = zahl("Oktave", 0);
    entwurf.System = zahl("System", 1);
    entwurf.Intervall = zahl("Intervall", 0);
    entwurf.MaxRichtig = zahl("MaxRichtig", 20);
    entwurf.MaxFalsch = zahl("MaxFalsch", 5);
    entwurf.SpielZeit = zahl("SpielZeit", 60);
    entwurf.Level = zahl("Level", 1);
    entwurf.ZweiHand = zahl("ZweiHand", 0);
    entwurf.Beschreibung = wert("Beschreibung");
    std::remove(datei.c_str());
    if (entwurf.Noten.empty()) return std::nullopt;
    return entwurf;
}

// The number the lesson has in "My lessons": the one saved before when it is there.
int inEigeneLektionen(LektionsEntwurf& entwurf) {
    // A lesson with the same name and notes already among the own lessons is reused, so opening an
    // assignment again saves no second copy; only numbers 1 to 99 are searched.
    for (int n = 1; n <= 99; ++n)
        if (IniClass::Lesen(ownBookFile(), lessonSection(n), "Name") == entwurf.Name &&
            IniClass::Lesen(ownBookFile(), lessonSection(n), "Noten") == entwurf.Noten)
            return n;
    return SaveLektionInFreie(ownBookFile(), entwurf,
                              [](int frei) { return "Lektion User " + std::to_string(frei); });
}

void starte(int buch, int lektion) {
    B::LastBookAuswahl = buch;
    B::LastLektionauswahl = lektion;
    // The browser's system choice is 1 when the lesson's System value holds a '?', and 0
    // otherwise.
    B::HtmlSystemWahl = IniClass::Lesen(lessonFile(), lessonSection(lektion), "System").find('?') !=
                                std::string::npos
                            ? 1
                            : 0;
    Transposer::Transpose = 0;
    // The settings above are made in every case; only the loading of the lesson depends on
    // LetzterSchrittTonarten.
    if (B::LetzterSchrittTonarten() == 1) return;
    B::LadeGewaehlteLektion();
}

bool oeffneBuchLektion(const Auftrag& auftrag) {
    const std::optional<LektionsBuch> buch = buchMitBuchstabe(auftrag.Buch);
    // The switch is tried only for a book that exists, and the lesson's notes are checked after
    // switching to that book.
    if (!buch || !B::WechsleBuch(buch->Nummer) || !B::HatNoten(auftrag.Lektion)) {
        diagnostic() << "browser: assignment " << auftrag.Id << " names book " << auftrag.Buch
                     << " lesson " << auftrag.Lektion << ", which this program lacks";
        return false;
    }
    starte(buch->Nummer, auftrag.Lektion);
    return true;
}

bool oeffneHochgeladene(const Auftrag& auftrag) {
    const KlassenErgebnis datei = HoleLektionsDatei(
        CodeServerAdresse(), KlassenCode(), IniClass::Lesen("", "Allgemein", "User"), auftrag.Id);
    if (datei.Antwort != KlassenAntwort::Ok) return false;
    std::optional<LektionsEntwurf> entwurf = entwurfAus(datei.Text, auftrag.Titel);
    if (!entwurf) {
        diagnostic() << "browser: the lesson file of assignment " << auftrag.Id
                     << " holds no lesson with notes";
        return false;
    }
    const int nummer = inEigeneLektionen(*entwurf);
    if (nummer == 0 || !B::WechsleBuch(kEigenesBuch)) return false;
    // The assignment is recorded as opened, as lesson nummer of own book "U", only after both the
    // save and the book switch succeeded, and before the lesson starts.
    LehrerAuftraege::Geoeffnet = auftrag.Id;
    LehrerAuftraege::GeoeffnetBuch = "U";
    LehrerAuftraege::GeoeffnetLektion = nummer;
    diagnostic() << "browser: the lesson file of assignment " << auftrag.Id << " is lesson "
                 << nummer << " of " << ownBookFile();
    starte(kEigenesBuch, nummer);
    return true;
}

}  // namespace

std::vector<BrowserEintrag> MitAuftraegen(std::vector<BrowserEintrag> lektionen) {
    // Without a class code there is no heading either.
    if (KlassenCode().empty()) return lektionen;
    std::vector<BrowserEintrag> eintraege;
    std::string kopf = Lokalisiere("{{From your teacher}}");
    // A message from the server takes the place of "nothing assigned", which shows only after a
    // fetch brought an empty list.
    if (const std::string meldung = LehrerAuftraege::Meldung(); !meldung.empty())
        kopf += ": " + Lokalisiere(meldung);
    else if (LehrerAuftraege::Geholt() && LehrerAuftraege::Liste().empty())
        kopf += ": " + Lokalisiere("{{nothing assigned}}");
    eintraege.push_back({"\u2014 " + kopf + " \u2014", kKopf});
    const std::vector<Auftrag> liste = LehrerAuftraege::Liste();
    for (size_t i = 0; i < liste.size(); ++i)
        eintraege.push_back({eintragsText(liste[i]), kErster - static_cast<int>(i)});
    eintraege.insert(eintraege.end(), lektionen.begin(), lektionen.end());
    return eintraege;
}

bool IstEintrag(int nummer) {
    // Covers -1000 down to -10999: the heading and up to 9999 assignments.
    return nummer <= kKopf && nummer > kKopf - 10000;
}

bool KannOeffnen(int nummer) {
    return auftragZu(nummer).has_value();
}

bool Zeige(int nummer) {
    if (!IstEintrag(nummer)) return false;
    if (std::optional<Auftrag> auftrag = auftragZu(nummer))
        zeigeSeite(titelVon(*auftrag), auftragsBeschreibung(*auftrag));
    else
        zeigeSeite(Lokalisiere("{{From your teacher}}"),
                   Lokalisiere(LehrerAuftraege::Meldung().empty()
                                   ? "{{Your teacher's assignments for your class.}}"
                                   : LehrerAuftraege::Meldung()));
    if (Ui::gui && B::SystemPanel) Ui::gui->setVisible(B::SystemPanel, false);
    return true;
}

bool Oeffne(int nummer) {
    if (!IstEintrag(nummer)) return false;
    std::optional<Auftrag> auftrag = auftragZu(nummer);
    // The heading, and any number past the list's end, opens nothing but still counts as handled.
    if (!auftrag) return true;
    const bool offen =
        auftrag->Buch.empty() ? oeffneHochgeladene(*auftrag) : oeffneBuchLektion(*auftrag);
    // A failure is shown on the entry's own page, with LehrerAuftraege::Meldung() appended.
    if (!offen)
        zeigeSeite(titelVon(*auftrag),
                   Lokalisiere("{{This assignment's lesson cannot be opened.}}") + " " +
                       Lokalisiere(LehrerAuftraege::Meldung()));
    return true;
}

}  // namespace auftragseintraege
