/*
 * Runs the word exercise. It loads a word list and keeps the words the current lesson's note names
 * can mostly spell. It draws one word at random and gathers the learner's typed answer in
 * LosungWort. Bild, registered with NotenFenster at StartUp, draws the word. When a lesson has no
 * words, the note paper's text is swapped for a hint, and the old text is kept so it can be put
 * back.
 */
#include "lessons/Worte.h"

#include <algorithm>
#include <cctype>

#include "data/Daten.h"
#include "data/Files.h"
#include "i18n/Sprache.h"
#include "lessons/Lektion.h"
#include "notation/NotenPapier.h"
#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "platform/Events.h"
#include "text/Text.h"

// GesamtListe is the whole list as loaded; LektionsListe is the part of it that fits the current
// lesson.
std::vector<std::string> Worte::GesamtListe;
std::vector<Worte> Worte::LektionsListe;
std::optional<Worte> Worte::AktFrageWort;
int64_t Worte::FalschZeit = 0;
void (*Worte::NaechstesWort)() = nullptr;
// The typed answer is cleared with each new word and handed to Pruefewort on Return.
std::string LosungWort;

namespace {

constexpr const char* kWortDatei = "worte_D.Lst";
constexpr const char* kKeineWorte =
    "{{This lesson has no words to guess. Please choose another lesson.}}";

// The note paper's text before it said that a lesson has no words; empty while it says
// nothing of the kind.
std::string papierVorher;
// This guards the swap: without it, a second "no words" call would save the hint itself as the
// text to restore.
bool papierZeigtHinweis = false;

// The German letter names by spelling index, in capitals.
const std::vector<std::string>& buchstabenNamen() {
    // The table is split once. The order is the contract between Zerlege, which writes indices,
    // and TeilText, which reads them back: "CIS" is 2 and "H" is 19.
    static const std::vector<std::string> namen = [] {
        return text::split("CES|C|CIS|DES|D|DIS|ES|E|EIS|FES|F|FIS|GES|G|GIS|AS|A|AIS|B|H|HIS",
                           '|');
    }();
    return namen;
}

int namensIndex(const std::string& name) {
    const auto& namen = buchstabenNamen();
    auto it = std::find(namen.begin(), namen.end(), name);
    return it == namen.end() ? -1 : static_cast<int>(it - namen.begin());
}

bool nurBuchstaben(const std::string& text) {
    // An empty line is false, and any character outside A-Z and a-z, umlauts included, rejects the
    // word.
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

bool leer(const std::string& text) {
    // An empty line counts as blank too, because all_of is true on an empty range.
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

// Three-letter names first, then two-letter, then one-letter names, each group in the
// lesson's order: a sharp or flat name is matched whole before its letter alone.
std::vector<std::string> inSuchReihenfolge(const std::string& alleBuchstaben) {
    std::vector<std::string> namen;
    if (alleBuchstaben.empty()) return namen;
    const std::vector<std::string> gegeben = text::split(alleBuchstaben, '|');
    // For example, "C|CIS|DES|E" gives CIS, DES, C, E. The count stops after length 1, because 0
    // fails the test.
    for (size_t laenge = 3; laenge >= 1; --laenge)
        for (const auto& name : gegeben)
            if (name.size() == laenge) namen.push_back(name);
    return namen;
}

void ersetzeErstes(std::string& text, const std::string& was, const std::string& durch) {
    size_t at = text.find(was);
    // Only the first occurrence is replaced; Zerlege loops until none is left.
    if (at != std::string::npos) text.replace(at, was.size(), durch);
}

void zeigeHinweis(bool keineWorte) {
    // A repeated "no words" keeps the first saved text; any other call restores the paper.
    if (keineWorte && !papierZeigtHinweis) {
        papierVorher = NotenPapier::PapierText;
        NotenPapier::PapierText = Lokalisiere(kKeineWorte);
        papierZeigtHinweis = true;
    } else if (!keineWorte) {
        Worte::PapierZurueck();
    }
}

}  // namespace

std::vector<std::string> WortListeAusText(const std::string& text) {
    std::vector<std::string> liste;
    int zeile = 0;
    for (const std::string& line : Files::lines(text)) {
        ++zeile;
        // Lines starting with an apostrophe are comments. The counter still counts them, so
        // reported line numbers match the file.
        if (!line.empty() && line[0] == '\'') continue;
        if (leer(line)) continue;
        if (!nurBuchstaben(line)) {
            diagnostic() << "words: line " << zeile << " '" << line
                         << "' holds a character other than A-Z and a-z; it is skipped";
            continue;
        }
        liste.push_back(line);
    }
    return liste;
}

std::vector<std::string> LadeWortListe() {
    std::optional<std::string> text = Files::readText(Files::kUtf8Prefix + DatenPfad + kWortDatei);
    if (!text) {
        diagnostic() << "words: the word list " << kWortDatei
                     << " cannot be read; the word exercise has no words";
        return {};
    }
    std::vector<std::string> liste = WortListeAusText(*text);
    if (liste.empty())
        diagnostic() << "words: the word list " << kWortDatei
                     << " holds no word; the word exercise has no words";
    return liste;
}

std::optional<Worte> Worte::Zerlege(const std::string& wort,
                                    const std::vector<std::string>& namen) {
    // Every match is replaced twice. In deckung it becomes "*", to count what is covered. In teile
    // it becomes its index and "|". Tracing "BAD" with names B, A: teile becomes "18|16|D" and
    // deckung becomes "**D".
    const std::string gross = text::asciiUpper(wort);
    std::string deckung = gross, teile = gross;
    int flag = 0;
    for (const std::string& name : namen) {
        if (namensIndex(name) < 0 || deckung.find(name) == std::string::npos) continue;
        // The flag marks a word that uses a sharp or flat name; Ausduennen never removes such
        // words.
        if (name.size() > 1) flag = 1;
        const std::string index = std::to_string(namensIndex(name)) + "|";
        while (deckung.find(name) != std::string::npos) {
            ersetzeErstes(deckung, name, "*");
            ersetzeErstes(teile, name, index);
        }
    }
    const auto offen =
        std::count_if(deckung.begin(), deckung.end(), [](char c) { return c != '*'; });
    // More than half the letters must be covered. "BAD", with 1 of 3 left open, is kept (2 < 3).
    // "BUD", with 2 open, is dropped.
    if (2 * offen >= static_cast<long>(wort.size())) return std::nullopt;

    std::string text;
    for (char c : teile) {
        text += c;
        // Codes from 58 upward are past '9', so digits stay together and each uncovered letter
        // becomes its own part. "18|16|D|" is trimmed to "18|16|D", giving the parts 18, 16, D.
        if (static_cast<unsigned char>(c) >= 58 && c != '|') text += '|';
    }
    if (!text.empty()) text.pop_back();
    return Worte{gross, text::split(text, '|'), flag};
}

void Worte::Ausduennen(std::vector<Worte>& liste) {
    // Only lists longer than kDuennAb are thinned. Each pass drops plain words shorter than a
    // bound that grows from 3, so the shortest go first, until at most kDuennBis remain.
    if (static_cast<int>(liste.size()) <= kDuennAb) return;
    size_t laengstes = 0;
    for (const auto& wort : liste) laengstes = std::max(laengstes, wort.EchtWort.size());
    // Once the bound exceeds the longest word, a pass has nothing more to take: only
    // words with sharp or flat names are left, and they always stay.
    for (size_t grenze = 3; grenze <= laengstes + 1; ++grenze) {
        std::erase_if(liste, [grenze](const Worte& wort) {
            return wort.IstMitVorzeichen == 0 && wort.EchtWort.size() < grenze;
        });
        if (static_cast<int>(liste.size()) <= kDuennBis) return;
    }
}

std::vector<Worte> Worte::Gueltige(const std::vector<std::string>& liste,
                                   const std::string& alleBuchstaben) {
    const std::vector<std::string> namen = inSuchReihenfolge(alleBuchstaben);
    std::vector<Worte> gueltige;
    // A lesson with no note names gets no words at all.
    if (namen.empty()) return gueltige;
    for (const std::string& wort : liste)
        if (auto zerlegt = Zerlege(wort, namen)) gueltige.push_back(std::move(*zerlegt));
    Ausduennen(gueltige);
    return gueltige;
}

void Worte::NurGueltige() {
    const auto& lektion = Lektion::AktLektion;
    // With no lesson loaded the letters are empty, so the list is empty and the hint is shown.
    LektionsListe = Gueltige(GesamtListe, lektion ? lektion->AlleBuchstaben() : "");
    if (LektionsListe.empty())
        diagnostic() << "words: lesson '" << (lektion ? lektion->Name : "")
                     << "' has no word to ask (" << GesamtListe.size() << " words in the list)";
    zeigeHinweis(LektionsListe.empty());
}

std::vector<std::string> Worte::ZufallWort() {
    LosungWort.clear();
    // These are reset with every draw, even when there is no word to ask.
    TaktSumme = 0;
    NotenFenster::VorTaktpos = 0;
    if (LektionsListe.empty()) return {};
    const int index = Runtime::rand(0, static_cast<int>(LektionsListe.size()) - 1);
    AktFrageWort = LektionsListe[static_cast<size_t>(index)];
    return AktFrageWort->WortTeil;
}

std::string Worte::TeilText(const std::string& teil) {
    // A part not starting with a digit is an uncovered letter and is shown as it is. A number maps
    // back through the name table, and an index outside it shows "?".
    if (teil.empty() || teil[0] < '0' || teil[0] > '9') return teil;
    const int index = std::stoi(teil);
    const auto& namen = buchstabenNamen();
    return index >= 0 && index < static_cast<int>(namen.size()) ? namen[static_cast<size_t>(index)]
                                                                : "?";
}

std::optional<FrageWortBild> Worte::Bild() {
    // Nothing is drawn until a word is picked and WordDone is non-zero.
    if (!AktFrageWort || Lektion::WordDone == 0) return std::nullopt;
    FrageWortBild bild;
    bild.Teile = AktFrageWort->WortTeil;
    for (const auto& teil : bild.Teile) bild.Texte.push_back(TeilText(teil));
    bild.Loesung = LosungWort;
    // The wrong-answer mark shows for kFalschZeichenMs after FalschZeit; 0 means no wrong answer
    // yet.
    bild.Falsch = FalschZeit > 0 && Runtime::millisecs() - FalschZeit < kFalschZeichenMs;
    return bild;
}

void Worte::PapierZurueck() {
    if (!papierZeigtHinweis) return;
    NotenPapier::PapierText = papierVorher;
    papierZeigtHinweis = false;
}

void Worte::StartUp() {
    GesamtListe = LadeWortListe();
    // This registration is what lets the note window ask for the word picture, so StartUp must run
    // before the exercise.
    NotenFenster::FrageWort = &Worte::Bild;
}

void Worte::SetzeStartwerte() {
    // The saved paper text is dropped here, not written back to the paper.
    GesamtListe.clear();
    LektionsListe.clear();
    AktFrageWort.reset();
    FalschZeit = 0;
    NaechstesWort = nullptr;
    LosungWort.clear();
    papierVorher.clear();
    papierZeigtHinweis = false;
}

void ScanWorte(int keyCode) {
    if (keyCode == Key::Return) {
        // Return submits the answer without clearing it; the next ZufallWort clears it.
        Lektion::Pruefewort(LosungWort);
    } else if (keyCode == Key::Backspace) {
        if (!LosungWort.empty()) LosungWort.pop_back();
    } else if ((keyCode >= Key::LetterA && keyCode <= Key::LetterZ) ||
               (keyCode >= Key::Digit0 && keyCode <= Key::Digit0 + 9)) {
        // The key code itself is appended as a character.
        LosungWort += static_cast<char>(keyCode);
    }
}
