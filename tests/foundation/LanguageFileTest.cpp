/*
 * Tests LeseSprachDatei, the reader for language files, and the lookups built on it. A parameter
 * table checks one entry line at a time. Separate tests cover the rules that need several lines:
 * the definition header and an id, entries ending at the next section, and a later duplicate
 * winning. A second fixture loads the shipped English and German files into slots 0 and 1, so
 * Lokalisiere, a user file replacing a language and TranslateInfo are checked against real texts.
 */
#include <gtest/gtest.h>

#include "data/Daten.h"
#include "i18n/Sprache.h"
#include "support/DiagnosticsCapture.h"
#include "support/TestSupport.h"
#include "support/ZipWriter.h"

namespace {

// Every body is read after a file comment, a stray key ahead of the section, the definition header
// and an id. Each case is therefore parsed where lines before "[LanguageDefinition]" have already
// been passed over.
std::shared_ptr<LanguageTable> parse(const std::string& body) {
    return LeseSprachDatei(
        "; file comment\r\nstray = before the section\r\n[LanguageDefinition]\r\n"
        "LanguageId=Test\r\n" +
        body);
}

struct EntryCase {
    const char* what;
    const char* line;
    const char* key;
    const char* expected;  // nullptr: the key stays undefined
};

class LanguageEntries : public ::testing::TestWithParam<EntryCase> {};

TEST_P(LanguageEntries, ReadAsTheFormatSays) {
    // The case line gets the same CRLF ending as the prefix, so it is read as a complete line
    // rather than the file's unterminated tail.
    auto table = parse(std::string(GetParam().line) + "\r\n");
    ASSERT_TRUE(table);
    // find gives a pointer that is null when the key is undefined. The "BACK" case shows that the
    // key is matched without regard to case.
    const std::string* text = table->find(GetParam().key);
    if (!GetParam().expected) {
        EXPECT_EQ(text, nullptr) << GetParam().what;
    } else {
        ASSERT_NE(text, nullptr) << GetParam().what;
        EXPECT_EQ(*text, GetParam().expected) << GetParam().what;
    }
}

// Worked case: in "List=\"a;b\" ; comment" the quotes shield the first semicolon, and the unquoted
// one starts a comment that is cut, leaving a;b. A backslash before a known letter becomes its
// character, but "\q" stays as written, backslash included.
const EntryCase kEntryCases[] = {
    {"plain", "Back=Zur\u00fcck", "Back", "Zur\u00fcck"},
    {"key without regard to case", "Back=Zur\u00fcck", "BACK", "Zur\u00fcck"},
    {"blanks trimmed", "  Analyse Student Code= Sch\u00fclercode auswerten\t",
     "Analyse Student Code", "Sch\u00fclercode auswerten"},
    {"quotes keep blanks", "Seconds = \" Sekunden\"", "Seconds", " Sekunden"},
    {"quoted key", "\"Key \" = x", "Key ", "x"},
    {"comment cut", "Time=Zeit ; the clock", "Time", "Zeit"},
    {"semicolon inside quotes", "List=\"a;b\" ; comment", "List", "a;b"},
    {"escaped semicolon", "List=a\\;b", "List", "a;b"},
    {"escapes", "E=1\\n2\\t3\\\\4\\#5\\:6\\r", "E", "1\n2\t3\\4#5:6\r"},
    {"unknown escape kept", "E=a\\qb", "E", "a\\qb"},
    {"further equals signs", "E=a=b", "E", "a=b"},
    {"line starting with equals", "=orphan", "", nullptr},
    {"line without equals", "Octave Names", "Octave Names", nullptr},
    {"comment line", "; Back=Nope", "Back", nullptr},
    {"empty text", "Empty=", "Empty", ""},
    {"bars and tokens kept", "P=*{{Phrase30}} |(x)", "P", "*{{Phrase30}} |(x)"},
};
INSTANTIATE_TEST_SUITE_P(Cases, LanguageEntries, ::testing::ValuesIn(kEntryCases));

// A file without the "[LanguageDefinition]" line, or without LanguageId, gives nullptr. LF-only
// endings are accepted, and the id becomes the table's Name.
TEST(LanguageFile, NeedsTheDefinitionLineAndAnId) {
    EXPECT_EQ(LeseSprachDatei("LanguageId=X\r\nBack=Zur\u00fcck\r\n"), nullptr);
    EXPECT_EQ(LeseSprachDatei("[LanguageDefinition]\r\nBack=Zur\u00fcck\r\n"), nullptr);
    auto table = LeseSprachDatei("[LanguageDefinition]\nLanguageId=Deutsch\n");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Name, "Deutsch");
}

TEST(LanguageFile, EntriesEndAtTheNextSectionAndLaterOnesWin) {
    // "Octave Names" has no equals sign and is skipped without ending the entries, so the second
    // Back replaces the first. The indented "[Other]" still ends them, which leaves Lives
    // undefined.
    auto table = parse("Back=first\r\nOctave Names\r\nBack=second\r\n  [Other]\r\nLives=Leben\r\n");
    ASSERT_TRUE(table);
    EXPECT_EQ(*table->find("back"), "second");
    EXPECT_EQ(table->find("Lives"), nullptr);
}

// Both shipped languages are loaded under a DiagnosticsCapture, whose scope closes before any test
// body runs.
class ShippedLanguages : public FreshProgramTest {
  protected:
    void SetUp() override {
        FreshProgramTest::SetUp();
        {
            DiagnosticsCapture quiet;
            SprachLoader(0, "english");
            SprachLoader(1, "deutsch");
        }
    }
};

struct ShippedCase {
    int slot;
    const char* text;
    const char* expected;
};

class ShippedTexts : public ShippedLanguages, public ::testing::WithParamInterface<ShippedCase> {};

TEST_P(ShippedTexts, ReplaceAsTheLearnerSeesThem) {
    SetCurrentLanguage(Language[GetParam().slot]);  // slot 2 stays empty: keys show as written
    EXPECT_EQ(Lokalisiere(GetParam().text), GetParam().expected);
}

// Keys are looked up without regard to case, so back and BACK give the same text. Bars and phrase
// wording in the English text come through as stored.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShippedTexts,
    ::testing::Values(
        ShippedCase{1, "{{Seconds}}", " Sekunden"},
        ShippedCase{1, "{{Analyse Student Code}}", "Sch\u00fclercode auswerten"},
        ShippedCase{1, "{{back}}", "Zur\u00fcck"}, ShippedCase{1, "{{BACK}}", "Zur\u00fcck"},
        ShippedCase{1, "{{Treble}}", "Violin"}, ShippedCase{1, "{{Practice}}", "Training"},
        ShippedCase{1, "{{Input Name}}", "Vorname eingeben"}, ShippedCase{1, "{{Stopp}}", "Stopp"},
        ShippedCase{1, "{{Right}}", "Richtig"},
        ShippedCase{0, "{{Phrase34}}",
                    "DEFINE BASS-NOTES ||Switch Notes on/off: |(Display semitones with #)"},
        ShippedCase{0, "{{Right}}", "Right"},
        ShippedCase{0, "{{Phrase58}}", "Please enter your first name first..."},
        ShippedCase{2, "{{Right}}", "Right"}));

// The user file carries a UTF-8 byte-order mark and LF endings, and it still replaces slot 0 on
// reload. Slot 1 keeps the name Deutsch, so only the named slot is reloaded.
TEST_F(ShippedLanguages, AUserLanguageFileTakesThePlaceOfItsLanguage) {
    writeFile(AppPfad + "english.ini",
              "\xEF\xBB\xBF[LanguageDefinition]\nLanguageId=Mine\nRight=Correct\n");
    SprachLoader(0, "english");
    ASSERT_TRUE(Language[0]);
    EXPECT_EQ(Language[0]->Name, "Mine");
    ASSERT_TRUE(Language[1]);
    EXPECT_EQ(Language[1]->Name, "Deutsch");
}

// info.html in the archive holds tokens. The expected output shows that the tokens are replaced
// from German, the byte-order mark is dropped and CRLF becomes LF.
TEST_F(ShippedLanguages, InfoPageIsWrittenInTheCurrentLanguage) {
    registerFixtureArchive(
        makeZip({{"info.html", "\xEF\xBB\xBF<h1>{{Back}}</h1>\r\n<p>{{Lives}}</p>\r\n"}}));
    SetCurrentLanguage(Language[1]);
    TranslateInfo();
    EXPECT_EQ(readFile(AppPfad + "Info.html"), "<h1>Zur\u00fcck</h1>\n<p>Leben</p>\n");
}

}  // namespace
