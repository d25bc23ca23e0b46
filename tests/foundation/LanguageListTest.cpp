// The list of languages in the archive, each language's file and the per-language files
// with English in place of a missing one.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/Daten.h"
#include "i18n/Sprache.h"
#include "support/DiagnosticsCapture.h"
#include "support/TestSupport.h"
#include "support/ZipWriter.h"

namespace {

// UTF-8 byte-order mark placed at the front of fixture files, so the readers must get past it
// before the first section.
const std::string kBom = "\xEF\xBB\xBF";

// A minimal language file: the header, the id that becomes the table's Name, and one Right entry
// to tell the languages apart.
std::string languageFile(const std::string& id, const std::string& right) {
    return kBom + "[LanguageDefinition]\r\nLanguageId=" + id + "\r\nRight=" + right + "\r\n";
}

// A list of four: English, German, a fixture language "xx" with its file, and "yy"
// whose file the archive lacks.
const char* const kList =
    "; comment\r\n[Sprachen]\r\nen=English.ini|English|0|0\r\nde=deutsch.ini|Deutsch|1|0\r\n"
    "xx=xxish.ini|Xxisch|4|3\r\nyy=yyish.ini|Yyisch|5|1\r\n";

class LanguageList : public FreshProgramTest {
  protected:
    // The archive always lists four languages but carries files only for en, de and xx.
    // Bewertung.vorl exists for en, de and xx, and code.vorl only in English. Extra members are
    // appended, so a test can add yyish.ini. SetzeStartwerteSprache runs only after the archive is
    // registered.
    void useArchive(std::vector<std::pair<std::string, std::string>> extra = {}) {
        std::vector<std::pair<std::string, std::string>> members = {
            {"Sprachen.ini", kList},
            {"English.ini", languageFile("English", "Right")},
            {"deutsch.ini", languageFile("Deutsch", "Richtig")},
            {"xxish.ini", languageFile("Xxisch", "Xright")},
            {"Bewertung.vorl.en", "en"},
            {"Bewertung.vorl.de", "de"},
            {"Bewertung.vorl.xx", "xx"},
            {"code.vorl.en", "en"}};
        for (auto& member : extra) members.push_back(std::move(member));
        registerFixtureArchive(makeZip(members));
        SetzeStartwerteSprache();
    }
};

struct ListLineCase {
    const char* what;
    const char* line;
    bool kept;
};

class ListLines : public ::testing::TestWithParam<ListLineCase> {};

// A kept line yields one entry and no diagnostic. A rejected line yields no entry and exactly one
// diagnostic line.
TEST_P(ListLines, AreReadOrLeftOutWithALine) {
    DiagnosticsCapture capture;
    const auto list = LeseSprachListe(std::string("[Sprachen]\n") + GetParam().line + "\n");
    EXPECT_EQ(list.size(), GetParam().kept ? 1u : 0u) << GetParam().what;
    EXPECT_EQ(capture.lines().size(), GetParam().kept ? 0u : 1u) << GetParam().what;
}

// A line needs a code before "=" and four bar-separated fields with a non-empty file and name. An
// upper-case code is still accepted.
INSTANTIATE_TEST_SUITE_P(
    Cases, ListLines,
    ::testing::Values(ListLineCase{"whole", "fr=francais.ini|Fran\u00e7ais|4|3", true},
                      ListLineCase{"upper-case code", "FR=francais.ini|Fran\u00e7ais|4|3", true},
                      ListLineCase{"no file", "fr=|Fran\u00e7ais|4|3", false},
                      ListLineCase{"no name", "fr=francais.ini||4|3", false},
                      ListLineCase{"three fields", "fr=francais.ini|Fran\u00e7ais|4", false},
                      ListLineCase{"no code", "=francais.ini|Fran\u00e7ais|4|3", false},
                      ListLineCase{"no equals sign", "francais.ini|Fran\u00e7ais|4|3", false}));

// Only lines under [Sprachen] count, so zz in [Other] is dropped. Blanks around "=" and each field
// are trimmed, the last two fields become the numbers NotenNamen and OktavName, and the list order
// is kept.
TEST(LanguageListText, KeepsOrderFieldsAndOnlyItsSection) {
    const auto list = LeseSprachListe(kBom +
                                      "[Other]\r\nzz=z.ini|Z|0|0\r\n[Sprachen]\r\n"
                                      "nl = nederlands.ini | Nederlands | 5 | 1 \r\n"
                                      "pl=polski.ini|Polski|1|1\r\n");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Code, "nl");
    EXPECT_EQ(list[0].Datei, "nederlands.ini");
    EXPECT_EQ(list[0].Name, "Nederlands");
    EXPECT_EQ(list[0].NotenNamen, 5);
    EXPECT_EQ(list[0].OktavName, 1);
    EXPECT_EQ(list[1].Code, "pl");
}

// Numbers follow the list from 0: en 0, de 1, xx 2, yy 3. Codes match without regard to case, and
// an unlisted code gives -1. Number 4 lies past the four entries, so its suffix is empty.
TEST_F(LanguageList, NumbersTheLanguagesInTheListsOrder) {
    useArchive();
    EXPECT_EQ(Sprachen().size(), 4u);
    EXPECT_EQ(SprachNummer("xx"), 2);
    EXPECT_EQ(SprachNummer("YY"), 3);
    EXPECT_EQ(SprachNummer("fr"), -1);
    EXPECT_EQ(SprachSuffix(2), ".xx");
    EXPECT_EQ(SprachSuffix(4), "");
}

// yy is listed but yyish.ini is absent, so slot 3 holds the English table. The notice naming
// Yyisch must appear exactly once during LadeSprachen.
TEST_F(LanguageList, AMissingFileSpeaksEnglishAndSaysSoOnce) {
    useArchive();
    DiagnosticsCapture capture;
    LadeSprachen();
    ASSERT_EQ(Language.size(), 4u);
    EXPECT_EQ(Language[2]->Name, "Xxisch");
    ASSERT_TRUE(Language[3]);
    EXPECT_EQ(Language[3]->Name, "English");
    const auto lines = capture.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) {
                                return line.find("Yyisch speaks English") != std::string::npos;
                            }),
              1);
}

// A yyish.ini without the definition line does not parse, so slot 3 again falls back to English.
TEST_F(LanguageList, ABrokenFileSpeaksEnglish) {
    useArchive({{"yyish.ini", "no language here"}});
    DiagnosticsCapture capture;
    LadeSprachen();
    ASSERT_TRUE(Language[3]);
    EXPECT_EQ(Language[3]->Name, "English");
}

// Without Sprachen.ini, English and German remain as numbers 0 and 1.
TEST_F(LanguageList, WithoutTheListEnglishAndGermanRemain) {
    registerFixtureArchive(makeZip({{"English.ini", languageFile("English", "Right")}}));
    SetzeStartwerteSprache();
    DiagnosticsCapture capture;
    EXPECT_EQ(Sprachen().size(), 2u);
    EXPECT_EQ(SprachNummer("de"), 1);
}

struct PerLanguageCase {
    const char* stem;
    int sprache;
    const char* expected;
};

class PerLanguageFiles : public LanguageList,
                         public ::testing::WithParamInterface<PerLanguageCase> {};

// The language's suffix is appended to the stem, falling back to ".en" when that member is absent.
// For example, code.vorl for language 1 gives code.vorl.en because no .de exists. An unknown stem
// gives empty, and number 9 lies past the list, so it takes English.
TEST_P(PerLanguageFiles, TakeTheLanguagesOwnElseEnglish) {
    useArchive();
    EXPECT_EQ(DateiInSprache(GetParam().stem, "", GetParam().sprache), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PerLanguageFiles,
    ::testing::Values(PerLanguageCase{"Bewertung.vorl", 2, "Bewertung.vorl.xx"},
                      PerLanguageCase{"Bewertung.vorl", 3, "Bewertung.vorl.en"},
                      PerLanguageCase{"Bewertung.vorl", 1, "Bewertung.vorl.de"},
                      PerLanguageCase{"code.vorl", 1, "code.vorl.en"},
                      PerLanguageCase{"code.vorl", 2, "code.vorl.en"},
                      PerLanguageCase{"Missing", 2, ""},
                      PerLanguageCase{"Bewertung.vorl", 9, "Bewertung.vorl.en"}));

// Worked cases: xx reads Name.xx, and yy has no Name.yy so it reads Name.en. German reads the bare
// key. Datei has no .xx, so Datei.en is used. [DE 2] has only the bare key, so every language gets
// the German text.
TEST_F(LanguageList, BookValuesFallBackToEnglishThenToGerman) {
    useArchive();
    writeFile(AppPfad + "Buch.ini",
              "[DE 1]\r\nName=Deutsch\r\nName.en=English\r\nName.xx=Xxisch\r\n"
              "Datei=Lektionen.ini\r\nDatei.en=Lessons.ini\r\n[DE 2]\r\nName=Nur deutsch\r\n");
    const std::string book = AppPfad + "Buch.ini";
    EXPECT_EQ(LiesInSprache(book, "DE 1", "Name", 2), "Xxisch");
    EXPECT_EQ(LiesInSprache(book, "DE 1", "Name", 3), "English");
    EXPECT_EQ(LiesInSprache(book, "DE 1", "Name", 1), "Deutsch");
    EXPECT_EQ(LiesInSprache(book, "DE 1", "Datei", 2), "Lessons.ini") << "no Datei.xx";
    EXPECT_EQ(LiesInSprache(book, "DE 2", "Name", 2), "Nur deutsch");
}

}  // namespace
