/*
 * Holds the language tables and the list of languages, reads both from INI-style text, and
 * replaces "{{key}}" tokens. Sprachen reads Sprachen.ini once and caches it. LadeSprachen loads a
 * table per list entry through SprachLoader, where a user-folder file may replace the archive's,
 * and fills empty slots with slot 0. SetCurrentLanguage picks the table that Lokalisiere replaces
 * from. One Localization state is shared by localize and replaceToken through their mutual
 * recursion, bounding depth and total characters per call.
 */
#include "i18n/Sprache.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "data/Daten.h"
#include "data/Files.h"
#include "data/ZipArchive.h"
#include "platform/Diagnostics.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"
#include "text/Text.h"

// Indexed by language number; a slot is null until loaded or when loading failed.
std::vector<std::shared_ptr<LanguageTable>> Language;
int AktSprache = 1;

namespace {
std::shared_ptr<LanguageTable> currentLanguage;
// Empty means not read yet, or the last read fell back to English and German.
std::optional<std::vector<SprachEintrag>> sprachListe;  // read on first use

// Bounds of one localization: texts nest at most this deep, and at most this many
// characters of replacement texts are read. A token past either bound, like one that
// leads back to itself, becomes "!ERROR!", so a file of doubling or endless chains
// can neither hang the program nor exhaust its stack.
constexpr size_t kMaxNesting = 32;
// A budget for the whole Lokalisiere call, not per token: it is charged on entry and never
// refunded.
constexpr size_t kMaxReplacementChars = 16384;
const char* const kError = "!ERROR!";

struct Localization {
    // Compared by address: since lookups lower-case the key, "{{A}}" and "{{a}}" reach the same
    // map entry and count as the same open text.
    std::vector<const std::string*> beingReplaced;  // the texts of the table, outermost first
    size_t charsLeft = kMaxReplacementChars;
};

// Declared ahead because localize and replaceToken call each other.
std::string localize(const std::string& text, Localization& state);

std::string replaceToken(const std::string& key, Localization& state) {
    const std::string* replacement = currentLanguage ? currentLanguage->find(key) : nullptr;
    // An unknown key comes back bare: localize has already cut the braces, so "{{foo}}" becomes
    // "foo".
    if (!replacement) return key;
    const auto& open = state.beingReplaced;
    // A text that contains its own token, directly or through others, yields "!ERROR!" in place of
    // the inner token.
    if (std::find(open.begin(), open.end(), replacement) != open.end()) return kError;
    // Example: a 10,000-character text used twice leaves 6,384 after the first use, so the second
    // exceeds the budget and becomes "!ERROR!".
    if (open.size() >= kMaxNesting || replacement->size() > state.charsLeft) return kError;
    state.charsLeft -= replacement->size();
    state.beingReplaced.push_back(replacement);
    std::string result = localize(*replacement, state);
    // Popped after expanding, so the same key may appear again side by side, just not inside
    // itself.
    state.beingReplaced.pop_back();
    return result;
}

std::string localize(const std::string& text, Localization& state) {
    // The result grows in one string; each open token remembers where its key starts,
    // and "}}" replaces the key of the token opened last. A token never closed stays.
    std::string out;
    std::vector<size_t> keyStarts;
    for (size_t i = 0; i < text.size();) {
        // Nested tokens resolve inside out: for "{{a{{b}}}}" the inner "}}" replaces "b", say with
        // "x", leaving "{{ax"; the outer "}}" then looks up "ax".
        if (text.compare(i, 2, "{{") == 0) {
            out += "{{";
            keyStarts.push_back(out.size());
            i += 2;
        } else if (text.compare(i, 2, "}}") == 0 && !keyStarts.empty()) {
            size_t keyStart = keyStarts.back();
            keyStarts.pop_back();
            std::string key = out.substr(keyStart);
            // keyStart is at least 2, since it was pushed right after "{{" was appended.
            out.resize(keyStart - 2);
            out += replaceToken(key, state);
            i += 2;
        } else {
            // A "{{" never closed stays in the output with its braces.
            out += text[i++];
        }
    }
    return out;
}
}  // namespace

const std::string* LanguageTable::find(const std::string& key) const {
    // set lower-cases too, so keys differing only in case overwrite each other.
    auto found = texts.find(text::asciiLower(key));
    return found == texts.end() ? nullptr : &found->second;
}

void LanguageTable::set(const std::string& key, const std::string& text) {
    texts[text::asciiLower(key)] = text;
}

std::shared_ptr<LanguageTable> SprachTabelle(int sprache) {
    if (sprache < 0 || sprache >= static_cast<int>(Language.size())) return nullptr;
    return Language[sprache];
}

void SetCurrentLanguage(std::shared_ptr<LanguageTable> table) {
    currentLanguage = std::move(table);
}

const LanguageTable* CurrentLanguage() {
    return currentLanguage.get();
}

std::string Lokalisiere(const std::string& text) {
    Localization state;
    return localize(text, state);
}

namespace {
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// Spaces and tabs are cut at both ends; '\r' is cut only at the end, where a CRLF line leaves it.
std::string trimmed(const std::string& text) {
    size_t start = 0, end = text.size();
    while (start < end && isBlank(text[start])) ++start;
    while (end > start && (isBlank(text[end - 1]) || text[end - 1] == '\r')) --end;
    return text.substr(start, end - start);
}

std::string withoutQuotes(const std::string& text) {
    // Only a matching pair is removed; a lone '"' stays.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

std::string unescaped(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end is kept as written.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        // Example: "a\;b" gives "a;b"; an unknown escape such as "\x" keeps both characters.
        switch (char next = text[++i]) {
            case '\\':
                out += '\\';
                break;
            case 'r':
                out += '\r';
                break;
            case 'n':
                out += '\n';
                break;
            case 't':
                out += '\t';
                break;
            case ';':
            case '#':
            case ':':
                out += next;
                break;
            default:
                out += '\\';
                out += next;
        }
    }
    return out;
}

// Cuts a line at its comment: a ";" that is not written "\;" and does not stand inside
// the double-quoted text of the entry (after an opening quote, before a later quote).
std::string withoutComment(const std::string& line) {
    size_t equals = line.find('=');
    int quotes = 0;
    for (size_t i = 0; i < line.size(); ++i) {
        // The escaped character is skipped, so neither "\;" nor "\"" counts.
        if (line[i] == '\\') {
            ++i;
            continue;
        }
        bool inText = equals != std::string::npos && i > equals;
        if (line[i] == '"' && inText) ++quotes;
        if (line[i] != ';') continue;
        // Examples: `K = "a;b"` keeps the ';' because a quote follows; `K = "a;b` and `K = a;b`
        // are cut there; a ';' before the '=' always cuts.
        bool quoted = inText && quotes % 2 == 1 && line.find('"', i + 1) != std::string::npos;
        if (!quoted) return line.substr(0, i);
    }
    return line;
}
}  // namespace

std::shared_ptr<LanguageTable> LeseSprachDatei(const std::string& text) {
    auto table = std::make_shared<LanguageTable>();
    bool inDefinition = false, hasId = false;
    for (const std::string& rawLine : Files::lines(text)) {
        std::string line = trimmed(rawLine);
        if (!inDefinition) {
            // Lines before the section are ignored, and the header line itself is consumed.
            inDefinition = line == "[LanguageDefinition]";
            continue;
        }
        // The next section ends the definition; a later [LanguageDefinition] is not read.
        if (!line.empty() && line.front() == '[') break;
        line = withoutComment(line);
        size_t equals = line.find('=');
        if (equals == std::string::npos || equals == 0) continue;
        // Trim, unquote, then unescape: quoting keeps inner spaces, and escapes work inside
        // quotes.
        std::string key = unescaped(withoutQuotes(trimmed(line.substr(0, equals))));
        std::string value = unescaped(withoutQuotes(trimmed(line.substr(equals + 1))));
        if (key.empty()) continue;
        table->set(key, value);
        // LanguageId stays in the table as an entry too; a later duplicate replaces the Name.
        if (text::asciiLower(key) == "languageid") {
            table->Name = value;
            hasId = true;
        }
    }
    // Without LanguageId the entries read are discarded.
    if (!hasId) return nullptr;
    return table;
}

std::vector<SprachEintrag> LeseSprachListe(const std::string& text) {
    std::vector<SprachEintrag> liste;
    bool inList = false;
    for (const std::string& rawLine : Files::lines(text)) {
        std::string line = trimmed(rawLine);
        // A UTF-8 byte-order mark is removed, checked on every line.
        if (line.rfind("\xEF\xBB\xBF", 0) == 0) line = line.substr(3);
        // Only whole-line ';' comments are skipped here; no inline comment is cut.
        if (line.empty() || line.front() == ';') continue;
        if (line.front() == '[') {
            // Any other section turns the list off until a later [Sprachen].
            inList = line == "[Sprachen]";
            continue;
        }
        if (!inList) continue;
        const size_t equals = line.find('=');
        std::vector<std::string> fields;
        // Example: "fr=francais.ini|Français|3|1" gives code "fr" and four fields; the last two go
        // through LenientInt and may be empty.
        if (equals != std::string::npos) fields = text::split(line.substr(equals + 1), '|');
        if (equals == std::string::npos || equals == 0 || fields.size() != 4 || fields[0].empty() ||
            fields[1].empty()) {
            diagnostic() << "language: the list line '" << line
                         << "' is not code=file|name|note names|octave marks; left out";
            continue;
        }
        // The code is lower-cased, so SprachNummer matches regardless of case.
        liste.push_back({text::asciiLower(trimmed(line.substr(0, equals))), trimmed(fields[0]),
                         trimmed(fields[1]), LenientInt(fields[2]), LenientInt(fields[3])});
    }
    return liste;
}

const std::vector<SprachEintrag>& Sprachen() {
    if (sprachListe) return *sprachListe;
    if (auto text = Files::readText(Files::kUtf8Prefix + DatenPfad + "Sprachen.ini")) {
        sprachListe = LeseSprachListe(*text);
        // A list of fewer than 2 entries counts as missing.
        if (sprachListe->size() >= 2) return *sprachListe;
    }
    // Not kept: the archive may be registered later (tests, the result server).
    static const std::vector<SprachEintrag> kEnglishAndGerman = {
        {"en", "English.ini", "English", 0, 0}, {"de", "deutsch.ini", "Deutsch", 1, 0}};
    // Reset so the next call reads the archive again.
    sprachListe.reset();
    // Static, so the fallback is reported once per process, even across SetzeStartwerteSprache.
    static bool said = false;
    if (!said)
        diagnostic() << "language: the list Sprachen.ini is missing or short; English and "
                        "German alone";
    said = true;
    return kEnglishAndGerman;
}

const SprachEintrag* SprachEintragVon(int sprache) {
    const auto& liste = Sprachen();
    if (sprache < 0 || sprache >= static_cast<int>(liste.size())) return nullptr;
    return &liste[sprache];
}

int SprachNummer(const std::string& code) {
    const auto& liste = Sprachen();
    for (size_t i = 0; i < liste.size(); ++i)
        if (liste[i].Code == text::asciiLower(code)) return static_cast<int>(i);
    return -1;
}

std::string LiesInSprache(const std::string& datei, const std::string& sektion,
                          const std::string& key, int sprache) {
    const std::string suffix = SprachSuffix(sprache);
    if (!suffix.empty()) {
        std::string wert = IniClass::Lesen(datei, sektion, key + suffix);
        if (!wert.empty()) return wert;
    }
    // German and English skip the ".en" step. Example: French tries "Name.fr", then "Name.en",
    // then "Name".
    if (suffix != ".de" && suffix != ".en") {
        std::string english = IniClass::Lesen(datei, sektion, key + ".en");
        if (!english.empty()) return english;
    }
    return IniClass::Lesen(datei, sektion, key);
}

void SprachLoader(int index, const std::string& name) {
    // Numbers outside 0 to 63 are ignored without a message.
    if (index < 0 || index > 63) return;
    if (index >= static_cast<int>(Language.size())) Language.resize(index + 1);
    if (auto text = Files::readText(Files::kUtf8Prefix + DatenPfad + name + ".ini")) {
        // A file that does not parse leaves the slot null.
        Language[index] = LeseSprachDatei(*text);
        if (!Language[index]) diagnostic() << "language: '" << name << ".ini' is no language file";
    } else {
        diagnostic() << "language: '" << name << ".ini' is missing from the archive";
    }
    if (auto own = Files::readText(Files::kUtf8Prefix + AppPfad + name + ".ini")) {
        // The user-folder file replaces the table only when it parses.
        if (auto table = LeseSprachDatei(*own)) Language[index] = table;
    }
}

void LadeSprachen() {
    const auto& liste = Sprachen();
    // Resized to the list with every slot null, so old tables do not survive.
    Language.assign(liste.size(), nullptr);
    for (size_t i = 0; i < liste.size(); ++i) {
        std::string stem = liste[i].Datei;
        // ".ini" is cut regardless of case because SprachLoader appends it: "francais.INI" gives
        // "francais".
        if (stem.size() > 4 && text::asciiLower(stem.substr(stem.size() - 4)) == ".ini")
            stem.resize(stem.size() - 4);
        SprachLoader(static_cast<int>(i), stem);
    }
    // From 1: slot 0 is the fallback itself; if it is null, empty slots stay null.
    for (size_t i = 1; i < liste.size(); ++i) {
        if (Language[i]) continue;
        diagnostic() << "language: " << liste[i].Name << " speaks English: its file '"
                     << liste[i].Datei << "' is missing or no language file";
        Language[i] = Language[0];
    }
}

std::string DateiInSprache(const std::string& stem, const std::string& tail, int sprache) {
    const SprachEintrag* eintrag = SprachEintragVon(sprache);
    std::vector<std::string> candidates;
    // Example: stem "Hilfe", tail ".html": French tries "Hilfe.fr.html" then "Hilfe.en.html";
    // German tries "Hilfe.de.html", "Hilfe.html", "Hilfe.en.html".
    if (eintrag) candidates.push_back(stem + "." + eintrag->Code + tail);
    // German files may lack the code; a number beyond the list reads the file without one.
    if (!eintrag || eintrag->Code == "de") candidates.push_back(stem + tail);
    candidates.push_back(stem + ".en" + tail);
    for (const std::string& member : candidates)
        if (Files::exists(DatenPfad + member)) return member;
    // Empty when no candidate exists.
    return "";
}

void TranslateInfo() {
    auto source = Files::readText(Files::kUtf8Prefix + DatenPfad + "Info.html");
    if (!source) {
        diagnostic() << "language: the info page is missing";
        return;
    }
    std::string page;
    // A token split across lines is not replaced, and each line gets its own character budget.
    for (const std::string& line : Files::lines(*source)) page += Lokalisiere(line) + "\n";
    Files::writeBytes(AppPfad + "Info.html", page);
}

void SetzeStartwerteSprache() {
    // 9 empty slots regardless of the list, which is read again on the next Sprachen call.
    Language.assign(9, nullptr);
    sprachListe.reset();
    AktSprache = 1;
    currentLanguage.reset();
}
