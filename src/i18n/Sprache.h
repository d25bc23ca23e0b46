#pragma once
// Languages: tables from keys to texts, and the replacement of "{{key}}" tokens.

#include <map>
#include <memory>
#include <string>
#include <vector>

struct LanguageTable {
    std::string Name;
    std::map<std::string, std::string> texts;  // keys in ASCII lower case

    // The text of a key (compared without regard to letter case), or nullptr.
    const std::string* find(const std::string& key) const;
    void set(const std::string& key, const std::string& text);
};

// One line of the archive's list of languages "Sprachen.ini"; its place in the list is
// the language's number (`AktSprache`, the setting "Sprache").
struct SprachEintrag {
    std::string Code;    // "en", "de", "fr" ...: the suffix of the language's files
    std::string Datei;   // the language file, e.g. "francais.ini"
    std::string Name;    // the language's name in itself, e.g. "Français"
    int NotenNamen = 0;  // the note-name set the language names notes with
    int OktavName = 0;   // the octave-mark style of the language
};

// The languages of the list, read from the archive on first use; English and German
// alone when the list is missing from the archive.
const std::vector<SprachEintrag>& Sprachen();
// Reads the list's text; the lines that do not have the form are left out, each said on
// standard output.
std::vector<SprachEintrag> LeseSprachListe(const std::string& text);
// The list's entry of a language number, or nullptr outside the list.
const SprachEintrag* SprachEintragVon(int sprache);
// The number of a language code in the list, or -1.
int SprachNummer(const std::string& code);

extern std::vector<std::shared_ptr<LanguageTable>> Language;
extern int AktSprache;  // index of the current language; 1 (German) at start

// The table of a language number; none for an empty slot or a number outside the list.
std::shared_ptr<LanguageTable> SprachTabelle(int sprache);

// The table whose texts replace tokens; none means every key shows as itself.
void SetCurrentLanguage(std::shared_ptr<LanguageTable> table);
const LanguageTable* CurrentLanguage();

// Replaces every "{{key}}" by the current language's text, itself localized again, so
// texts may name other keys; a key without a text shows as written; a text that leads
// back to a key already being replaced becomes "!ERROR!", and so does a token nested
// more than 32 deep or one whose text would take the replacement texts read for one
// call past 16,384 characters.
std::string Lokalisiere(const std::string& text);

// Reads a language file (UTF-8 text): entries after "[LanguageDefinition]" up to the
// next section; none when the text is not a language file (no such line, no LanguageId).
std::shared_ptr<LanguageTable> LeseSprachDatei(const std::string& text);

// Loads name + ".ini" from the archive into Language[index]; a file of that name in the
// user folder takes its place (a teacher's own wording).
void SprachLoader(int index, const std::string& name);

// Loads every language of the list. A file that is missing or no language file speaks
// English in its place, said in one line on standard output.
void LadeSprachen();

// The archive member of a file that exists once per language: `stem` + "." + code +
// `tail` for the language when the archive has it, else the English one (".en"), else
// none. German files may be written without the code (stem + tail), as of old, and a
// number beyond the list reads that file first.
std::string DateiInSprache(const std::string& stem, const std::string& tail, int sprache);

// A value of an INI file in a language: the key with the language's suffix ("Name.fr")
// where the section has one, else the English one ("Name.en") for a language other than
// German, else the plain key, which holds the German text.
std::string LiesInSprache(const std::string& datei, const std::string& sektion,
                          const std::string& key, int sprache);

// Writes the info page of the archive, localized line by line, into the user folder.
void TranslateInfo();

void SetzeStartwerteSprache();
