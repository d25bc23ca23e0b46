/*
 * Turns the sections of Buch.ini into lesson books and finds the one the learner chose. AusSektion
 * reads one section by its name, Lies builds that name from a number, Alle scans the numbers in
 * turn, and Aktuelles takes the section name stored in the settings. The learner's own book is
 * built in code from its fixed section name, so Buch.ini never needs to list it. resultBookLetter
 * reduces the current book to its letter.
 */
#include "lessons/LektionsBuch.h"

#include "data/Daten.h"
#include "i18n/Sprache.h"
#include "platform/Diagnostics.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"

namespace {
// The highest number Alle tries; the own book's number 100 lies beyond it, so Alle never lists
// that book.
constexpr int kLetztesBuch = 99;
}  // namespace

std::string bookFile() {
    return DatenPfad + "Buch.ini";
}

std::string resultBookLetter() {
    const std::optional<LektionsBuch> buch = LektionsBuch::Aktuelles();
    // The value is empty both while no book is chosen and when the chosen section is not in
    // Buch.ini.
    return buch ? buch->Kurz : "";
}

std::string ownBookFile() {
    return AppPfad + "EigeneLektionen.ini";
}

std::string LektionsBuch::Quelle() const {
    // The own book is read from the user folder; every other book is read from its member in the
    // data folder.
    return Eigenes ? ownBookFile() : DatenPfad + Datei;
}

LektionsBuch LektionsBuch::EigenesBuch() {
    LektionsBuch buch;
    buch.Nummer = kEigenesBuch;
    buch.Sektion = "DE " + std::to_string(kEigenesBuch);
    buch.Kurz = "U";
    buch.Name = Lokalisiere("{{My lessons}}");
    buch.Beschreibung = Lokalisiere("{{The lessons you made with the lesson wizard.}}");
    buch.Datei = "EigeneLektionen.ini";
    buch.Level = "1,2,3,4,5";
    buch.Eigenes = true;
    return buch;
}

std::optional<LektionsBuch> LektionsBuch::AusSektion(const std::string& sektion) {
    // The check comes first, so "DE 100" never reaches Buch.ini, even if Buch.ini had such a
    // section.
    if (sektion == "DE " + std::to_string(kEigenesBuch)) return EigenesBuch();
    // Title, description and lesson file in the current language; the rest is shared.
    auto lies = [&](const char* key) {
        return LiesInSprache(bookFile(), sektion, key, AktSprache);
    };
    LektionsBuch buch;
    buch.Name = lies("Name");
    // A section without a name counts as absent, which is how Alle skips unused numbers.
    if (buch.Name.empty()) return std::nullopt;
    buch.Sektion = sektion;
    // The number comes from the text after "DE ": for example "DE 7" gives 7, and a section under
    // any other name keeps 0.
    buch.Nummer = sektion.rfind("DE ", 0) == 0 ? LenientInt(sektion.substr(3)) : 0;
    buch.Kurz = lies("Kurz");
    buch.Beschreibung = lies("Beschreibung");
    buch.Datei = lies("Datei");
    buch.Level = lies("Level");
    // A book without a lesson file is only reported; it is still returned.
    if (buch.Datei.empty()) diagnostic() << "lessons: book " << sektion << " names no lesson file";
    return buch;
}

std::optional<LektionsBuch> LektionsBuch::Lies(int nummer) {
    return AusSektion("DE " + std::to_string(nummer));
}

std::vector<LektionsBuch> LektionsBuch::Alle() {
    std::vector<LektionsBuch> buecher;
    for (int nummer = 1; nummer <= kLetztesBuch; ++nummer)
        if (auto buch = Lies(nummer)) buecher.push_back(*buch);
    return buecher;
}

std::optional<LektionsBuch> LektionsBuch::Aktuelles() {
    // The setting holds a whole section name such as "DE 3", not a bare number.
    std::string sektion = IniClass::Lesen("", "Allgemein", "Buch");
    if (sektion.empty()) return std::nullopt;
    auto buch = AusSektion(sektion);
    // A chosen book that Buch.ini lacks is reported and gives none.
    if (!buch) diagnostic() << "lessons: the book " << sektion << " is not in Buch.ini";
    return buch;
}
