/*
 * Tests the result code of a lesson in two forms and reads both back into a German or English
 * analysis. The first form is a fourteen-letter hand code, built by Geheim::handCode and shown
 * grouped with dashes by CryptCode; AnalyseHandCode reads it back. The second is a bar-separated
 * server line, built by serverLine and read back by AnalyseAutoCode. The ResultCode fixture fixes
 * the day, the languages, the dice and the sender through Geheim's replaceable hooks, and expected
 * texts are compared through fieldsOf, which relies on the analysis writing 'key = <b>value</b>'
 * lines. Geheim keeps the last analysis, code and check result in static fields that tests read
 * right after a call, and MinorBook adds a temporary data folder with one more book.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "data/Daten.h"
#include "data/Files.h"
#include "i18n/Sprache.h"
#include "music/ChromaTyp.h"
#include "platform/Clock.h"
#include "resultcode/CodeServer.h"
#include "resultcode/Geheim.h"
#include "resultcode/Verdict.h"
#include "settings/IniClass.h"
#include "support/TestSupport.h"

namespace {

// The shipped books, German texts, and a fixed day: 5 March 2026.
class ResultCode : public FreshProgramTest {
  protected:
    // Loads English as language 0 and German as 1; tests switch language by setting AktSprache and
    // SetCurrentLanguage together, as here.
    void SetUp() override {
        FreshProgramTest::SetUp();
        // Resetting first drops hooks and stored results that an earlier test may have left in
        // Geheim's static state.
        Geheim::SetzeStartwerte();
        SprachLoader(0, "english");
        SprachLoader(1, "deutsch");
        AktSprache = 1;
        SetCurrentLanguage(Language[1]);
        ChromaTyp::StartUp();
        // The hook reads the member at each call, so a test that assigns today changes the date of
        // every code made afterwards.
        Geheim::today = [this] { return today; };
        // Answering 0 to every send makes CryptCode show the hand code; tests about sending
        // install their own hook.
        Geheim::Senden = [](const std::string&, const std::string&, const std::string&) {
            return 0;
        };
        // Random group lengths and generated results come from this fixture's dice, which TearDown
        // swaps back for defaultDice.
        Runtime::random = &dice;
    }
    void TearDown() override {
        Runtime::random = &defaultDice;
        // Resets Geheim again so its day hook, which captures this fixture, does not outlive it.
        Geheim::SetzeStartwerte();
        FreshProgramTest::TearDown();
    }
    // In the hand code, 5 March packs as 5 + 40 × 3 = 125, which gives the pair FA.
    CalendarDay today{5, 3, 2026};
    MersenneRandom dice;
    MersenneRandom defaultDice;
};

// The analysis as key -> the text between <b> and </b> of its line.
std::map<std::string, std::string> fieldsOf(const std::string& analysis) {
    std::map<std::string, std::string> fields;
    // Each match is one analysis line; the key may hold no '=', '<' or '>', and the lazy group
    // ends the value at the first </b>.
    std::regex line("([^=<>]+) = <b>(.*?)</b>");
    for (std::sregex_iterator it(analysis.begin(), analysis.end(), line), end; it != end; ++it) {
        std::string key = (*it)[1];
        while (!key.empty() && key.front() == ' ') key.erase(0, 1);
        fields[key] = (*it)[2];
    }
    return fields;
}

// Removes the grouping dashes, so ABCD-EFGH-IJ-KLMN becomes the fourteen letters again.
std::string ungrouped(std::string code) {
    std::erase(code, '-');
    return code;
}

// One named expectation; actual is computed when the table is built, before any check runs.
struct EdgeCase {
    const char* what;
    std::string actual;
    std::string expected;
};

TEST_F(ResultCode, EdgeCasesOfTheCode) {
    // Anna, book A, lesson 3, one mistake, key 0, treble staff; only rating and seconds vary. In
    // the fourteen letters, position 0 is the rating, 2 and 3 the date, 8 and 9 the seconds and 10
    // the staff.
    auto hand = [](int rating, int seconds) {
        return Geheim::handCode("Anna", "A", 3, seconds, rating, 1, 0, 1);
    };
    auto decoded = [](const std::string& code, const char* field) {
        return fieldsOf(Geheim::AnalyseHandCode(code))[field];
    };
    // The table is evaluated in one go with today at 5 March, so the codes of other days are made
    // first: 1 + 40 × 1 = 41 = 1 × 25 + 16 packs to BQ, and 31 + 40 × 12 = 511 = 20 × 25 + 11
    // packs to UL.
    today = {1, 1, 2026};
    std::string firstOfJanuary = hand(100, 60).substr(2, 2);
    today = {31, 12, 2026};
    std::string lastOfDecember = hand(100, 60).substr(2, 2);
    today = {5, 3, 2026};
    // Pairs count in base 25 with A to Y as digits, so YY = 624 is the largest pair and 130 = 5 ×
    // 25 + 5 gives FF. The check letter of ABC is 198 mod 25 = 23, which is X. The rating letter
    // holds tens, so 95 reads back as 90.
    const EdgeCase cases[] = {
        {"the check letter of ABC is X", Geheim::PruefSumme("ABC"), "X"},
        {"the check letter of nothing is A", Geheim::PruefSumme(""), "A"},
        {"5 March packs to FA", Geheim::ZweiByteCode(5 + 40 * 3), "FA"},
        {"FA decodes to 5.3", Geheim::CodeInDatum("FA"), "5.3"},
        {"the date of the code is today's", hand(100, 60).substr(2, 2), "FA"},
        {"the analysis appends .202? to the day", decoded(hand(100, 60), "Datum"), "5.3.202?"},
        {"1 January gives BQ", firstOfJanuary, "BQ"},
        {"31 December gives UL", lastOfDecember, "UL"},
        {"a rating of 100 gives K", hand(100, 60).substr(0, 1), "K"},
        {"K decodes to 100", decoded(hand(100, 60), "Leistung"), "Gut 100 "},
        {"a rating of 95 gives J", hand(95, 60).substr(0, 1), "J"},
        {"J decodes to 90", decoded(hand(95, 60), "Leistung"), "Ziemlich Gut 90 "},
        {"130 seconds give FF", hand(100, 130).substr(8, 2), "FF"},
        {"FF decodes to 130", Geheim::CodeInWert("FF"), "130"},
        {"the analysis shows 130 seconds", decoded(hand(100, 130), "Benötigte Zeit"), "130 s "},
        {"a pair holds at most YY", Geheim::ZweiByteCode(700), "YY"},
        {"the name moves forward by the shift and back again",
         Geheim::CodeInName(Geheim::NameInCrypt("anna")), "ANN"},
        {"a name letter past Z continues at A", Geheim::CodeInName(Geheim::NameInCrypt("Zoe")),
         "ZOE"},
        {"a name of two letters is padded", Geheim::CodeInName(Geheim::NameInCrypt("Al")), "ALX"},
        {"an empty name is all padding", Geheim::CodeInName(Geheim::NameInCrypt("")), "XXX"},
        {"accents are dropped", Geheim::CodeInName(Geheim::NameInCrypt("Jürgen")), "JUR"},
        {"Czech letters lose their marks", Geheim::CodeInName(Geheim::NameInCrypt("Čeněk")), "CEN"},
        {"signs between letters are skipped", Geheim::CodeInName(Geheim::NameInCrypt("J.-P. X")),
         "JPX"},
        {"a server line with staff 3 shows both staves",
         fieldsOf(
             Geheim::AnalyseAutoCode("CODE|05 Mar 2026|Anna|A|1|60|100|0|0|3|0"))["Notensystem"],
         "'Violin & Bass'"},
        {"a hand code with staff letter D shows both staves",
         decoded(Geheim::handCode("Anna", "A", 1, 60, 100, 0, 0, 3), "Notensystem"),
         "'Violin & Bass'"},
        {"staff letter of a treble lesson",
         Geheim::handCode("Anna", "A", 1, 60, 100, 0, 0, 1).substr(10, 1), "B"},
        {"the key shows as its major scale",
         decoded(Geheim::handCode("Anna", "A", 1, 60, 100, 0, 7, 1), "Tonart"), "'G-Dur'"},
        {"the book letter names the book", decoded(hand(100, 60), "Buch"), "'Violinschlüssel'"},
        {"the lesson comes from the book's lesson file", decoded(hand(100, 60), "Übung"),
         "'" + IniClass::Lesen(DatenPfad + "ViolinLektionen.ini.de", "Lesen 3", "Name") + "'"},
        {"a book letter no book has gives empty names",
         fieldsOf(Geheim::AnalyseAutoCode("CODE|05 Mar 2026|Anna|Q|1|60|100|0|0|1|0"))["Buch"],
         "''"},
        {"a right check letter is valid", decoded(hand(100, 60), "Prüfsumme"), "Gültig"},
    };
    for (const EdgeCase& c : cases) EXPECT_EQ(c.actual, c.expected) << c.what;
}

TEST_F(ResultCode, TheHandCodeOfAKnownResult) {
    // rating 127 -> M, lesson 3 -> D, 5 March -> FA, key 2 -> C, "Ben" + 7 -> ILU,
    // 47 s -> BW, staff 2 -> C, book B, 1 mistake -> B; the letters add up to 933,
    // 933 mod 25 = 8 -> I.
    EXPECT_EQ(Geheim::handCode("Ben", "B", 3, 47, 127, 1, 2, 2), "MDFACILUBWCBBI");
}

// group cuts a code into pieces whose lengths come from Runtime::random in 2 to 4. A draw at least
// as long as the rest ends the grouping, with that rest as the last piece and no trailing dash.
TEST_F(ResultCode, GroupsFollowTheDrawnLengths) {
    struct Case {
        const char* what;
        std::vector<int> lengths;
        const char* expected;
    };
    const Case cases[] = {
        {"all fours leave a pair", {4}, "ABCD-EFGH-IJKL-MN"},
        {"all threes", {3}, "ABC-DEF-GHI-JKL-MN"},
        {"all twos", {2}, "AB-CD-EF-GH-IJ-KL-MN"},
        {"a draw longer than the rest stops", {2, 4, 4, 4}, "AB-CDEF-GHIJ-KLMN"},
        {"a draw equal to the rest stops", {4, 4, 3, 4}, "ABCD-EFGH-IJK-LMN"},
        {"a trailing dash is dropped", {4, 4, 2, 4}, "ABCD-EFGH-IJ-KLMN"},
    };
    for (const Case& c : cases) {
        size_t next = 0;
        // Each call checks the range asked for and returns the next scripted length, repeating the
        // last one once the list runs out, so {4} means every draw is 4.
        ScriptedRandom scripted([&](int low, int high) {
            EXPECT_EQ(low, 2);
            EXPECT_EQ(high, 4);
            int length = c.lengths[std::min(next, c.lengths.size() - 1)];
            ++next;
            return length;
        });
        // Installed per case; TearDown puts defaultDice back.
        Runtime::random = &scripted;
        EXPECT_EQ(Geheim::group("ABCDEFGHIJKLMN"), c.expected) << c.what;
    }
}

// The analysis ignores where the dashes are, including leading and trailing ones, but ReturnCode
// keeps the variant exactly as given.
TEST_F(ResultCode, RegroupedCodesDecodeTheSame) {
    std::string code = Geheim::handCode("Clara", "C", 12, 95, 140, 2, 9, 3);
    std::string expected = Geheim::AnalyseHandCode(code);
    // group runs twice on the fixture's dice, so the last two variants may be grouped differently.
    const std::string variants[] = {
        code.substr(0, 3) + "-" + code.substr(3, 5) + "-" + code.substr(8), "-" + code + "-",
        Geheim::group(code), Geheim::group(code)};
    for (const std::string& variant : variants) {
        EXPECT_EQ(Geheim::AnalyseHandCode(variant), expected) << variant;
        EXPECT_EQ(Geheim::ReturnCode, variant);
        EXPECT_EQ(Geheim::PruefSummeOk, 1) << variant;
    }
}

// Each case fails the check, and the returned analysis, also kept in ReturnAnalyse, says so.
TEST_F(ResultCode, WrongOrIncompleteCodesAreMarkedInvalid) {
    std::string code = Geheim::handCode("Clara", "C", 12, 95, 140, 2, 9, 3);
    struct Case {
        const char* what;
        std::string code;
    };
    std::string changed = code;
    // Position 5 is the first name letter; moving it by one changes the character sum by 1, which
    // is no multiple of 25, so the check letter no longer fits.
    changed[5] = changed[5] == 'A' ? 'B' : 'A';
    // The third case shows that a fitting check letter is not enough: thirteen letters are still
    // marked invalid.
    const Case cases[] = {
        {"a changed name letter", changed},
        {"a missing letter", code.substr(0, 13)},
        {"the thirteen letters of a code whose check letter happens to fit",
         code.substr(0, 12) + Geheim::PruefSumme(code.substr(0, 12))},
        {"an empty code", ""},
    };
    for (const Case& c : cases) {
        std::string analysis = Geheim::AnalyseHandCode(c.code);
        EXPECT_EQ(Geheim::PruefSummeOk, 0) << c.what;
        EXPECT_NE(analysis.find("Prüfsumme = <b>Ungültig</b>"), std::string::npos) << c.what;
        EXPECT_EQ(Geheim::ReturnAnalyse, analysis);
    }
}

// With no Buch entry in the settings read with an empty file name, the default lesson file's book,
// letter D, is used in the hand code at position 11 and in the server line.
TEST_F(ResultCode, NoBookChosenUsesTheBookOfTheDefaultLessonFile) {
    ASSERT_EQ(IniClass::Lesen("", "Allgemein", "Buch"), "");
    EXPECT_EQ(Geheim::defaultBookLetter(), "D");
    EXPECT_EQ(Geheim::currentBookLetter(), "D");
    std::string code = Geheim::handCode("Anna", "", 1, 60, 100, 0, 0, 1);
    EXPECT_EQ(code.size(), 14u);
    EXPECT_EQ(code[11], 'D');
    EXPECT_EQ(fieldsOf(Geheim::AnalyseHandCode(code))["Buch"], "'Grundkurs'");
    EXPECT_EQ(Geheim::PruefSummeOk, 1);
    EXPECT_NE(Geheim::serverLine("Anna", "", 1, 60, 100, 0, 0, 1).find("|Anna|D|1|"),
              std::string::npos);

    // Once the section DE 2 is chosen, the current book letter follows it, here B.
    IniClass::Schreiben("", "Allgemein", "Buch", "DE 2");
    EXPECT_EQ(Geheim::currentBookLetter(), "B");
}

// Field order is CODE, date, name, book letter, lesson, seconds, rating, mistakes, key, staff and
// teacher. The line carries values, such as 700 seconds or rating 260, that the hand code letters
// cannot hold.
TEST_F(ResultCode, TheServerLineCarriesTheExactValues) {
    IniClass::Schreiben("", "Allgemein", "Lehrer", "42");
    EXPECT_EQ(Geheim::serverLine("Anna", "A", 30, 700, 260, 31, 7, 2),
              "CODE|05 Mar 2026|Anna|A|30|700|260|31|7|2|42");
    // A teacher entry that is not a number gives 0 in the last field.
    IniClass::Schreiben("", "Allgemein", "Lehrer", "Frau Berg");
    EXPECT_EQ(Geheim::serverLine("Anna", "A", 1, 2, 3, 4, 5, 1),
              "CODE|05 Mar 2026|Anna|A|1|2|3|4|5|1|0");
    EXPECT_EQ(Geheim::serverLine("A|B", "C", 1, 2, 3, 4, 5, 1),
              "CODE|05 Mar 2026|A/B|C|1|2|3|4|5|1|0")
        << "a bar in the name would shift every later field";
    // dateText writes day, English month abbreviation and year even while German texts are
    // current.
    today = {31, 12, 2025};
    EXPECT_EQ(Geheim::dateText(today), "31 Dec 2025");
}

// Lesson 30, 700 s, rating 300 and 31 mistakes exceed the letters. Each lands on the largest
// letter, and the analysis shows that limit with 'oder mehr' (lesson 25, 624 s, 250, 25 mistakes)
// while the check letter stays valid.
TEST_F(ResultCode, ValuesBeyondTheLettersAreClampedAndSaidSo) {
    std::string code = Geheim::handCode("Anna", "A", 30, 700, 300, 31, 0, 1);
    for (char c : code) EXPECT_TRUE(c >= 'A' && c <= 'Z') << code;
    auto fields = fieldsOf(Geheim::AnalyseHandCode(code));
    EXPECT_EQ(Geheim::PruefSummeOk, 1);
    EXPECT_EQ(fields["Übung"], "'Lektion 25 oder mehr'");
    EXPECT_EQ(fields["Benötigte Zeit"], "624 s oder mehr");
    EXPECT_EQ(fields["Leistung"], "Spitzenleistung 250 oder mehr");
    EXPECT_EQ(fields["Gemachte Fehler"], "25 oder mehr");

    // The server line's exact values are shown as they are.
    auto exact = fieldsOf(Geheim::AnalyseAutoCode("CODE|05 Mar 2026|Anna|A|3|700|300|31|0|1|0"));
    EXPECT_EQ(exact["Benötigte Zeit"], "700 s ");
    EXPECT_EQ(exact["Leistung"], "Spitzenleistung 300 ");
    EXPECT_EQ(exact["Gemachte Fehler"], "31");

    // Switching to English also renames the keys, so the same code is read under 'Mistakes made'.
    AktSprache = 0;
    SetCurrentLanguage(Language[0]);
    EXPECT_EQ(fieldsOf(Geheim::AnalyseHandCode(code))["Mistakes made"], "25 or more");
}

// Server line fields reach the page escaped: markup, quotes and ampersands become entities and
// braces become &#123; and &#125;, so a name cannot pass as a page placeholder or language token.
TEST_F(ResultCode, TheAnalysisShowsNamesAsText) {
    struct Case {
        const char* what;
        const char* name;
        const char* shown;
    };
    const Case cases[] = {
        {"markup", "<b>Eve</b>", "&lt;b&gt;Eve&lt;/b&gt;"},
        {"a page placeholder", "{ANLY}", "&#123;ANLY&#125;"},
        {"a language token", "{{Major}}", "&#123;&#123;Major&#125;&#125;"},
        {"quotes and ampersand", "O'Neil & \"Co\"", "O&#39;Neil &amp; &quot;Co&quot;"},
    };
    for (const Case& c : cases) {
        std::string line = std::string("CODE|05 Mar 2026|") + c.name + "|A|1|60|100|0|0|1|0";
        EXPECT_EQ(fieldsOf(Geheim::AnalyseAutoCode(line))["Schüler"], c.shown) << c.what;
    }
    // Here the date and staff hold markup and the lesson holds '<s>'; date and staff come out
    // escaped, and the seconds field is still read as 1.
    auto fields = fieldsOf(Geheim::AnalyseAutoCode("CODE|<i>x</i>|Eve|A|<s>|1|2|3|0|<u>|0"));
    EXPECT_EQ(fields["Datum"], "&lt;i&gt;x&lt;/i&gt;");
    EXPECT_EQ(fields["Benötigte Zeit"], "1 s ");
    EXPECT_EQ(fields["Notensystem"], "'&lt;u&gt;'");
}

// A line of another kind and an empty line both return an empty text, and ReturnAnalyse keeps the
// analysis of the earlier CODE line.
TEST_F(ResultCode, ServerLinesOtherThanResultsGiveNoAnalysis) {
    Geheim::AnalyseAutoCode("CODE|05 Mar 2026|Anna|A|1|60|100|0|0|1|0");
    std::string before = Geheim::ReturnAnalyse;
    EXPECT_EQ(Geheim::AnalyseAutoCode("MAUS||Anna|312"), "");
    EXPECT_EQ(Geheim::ReturnAnalyse, before);
    EXPECT_EQ(Geheim::ReturnCode, Lokalisiere("{{(direct from server)}}"));
    EXPECT_EQ(Geheim::PruefSummeOk, 1);
    EXPECT_EQ(Geheim::AnalyseAutoCode(""), "");
}

// CryptCode hands the server line to Senden first. An answer of 1 returns the localisable 'already
// sent' text, while 0 returns the grouped hand code; both calls send the same line.
TEST_F(ResultCode, CryptCodeReportsFirstAndShowsTheCodeOnlyWhenThatFailed) {
    std::vector<std::string> sent;
    int answer = 1;
    Geheim::Senden = [&](const std::string& server, const std::string& path,
                         const std::string& line) {
        EXPECT_EQ(server, CodeServerName);
        EXPECT_EQ(path, "/code/code.php?code=");
        sent.push_back(line);
        return answer;
    };
    EXPECT_EQ(Lokalisiere(Geheim::CryptCode("Anna", "A", 3, 47, 127, 1, 2, 1)),
              "(wurde bereits an deinen Lehrer gesendet)");
    answer = 0;
    std::string shown = Geheim::CryptCode("Anna", "A", 3, 47, 127, 1, 2, 1);
    EXPECT_EQ(ungrouped(shown), Geheim::handCode("Anna", "A", 3, 47, 127, 1, 2, 1));
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], "CODE|05 Mar 2026|Anna|A|3|47|127|1|2|1|0");
    EXPECT_EQ(sent[1], sent[0]);

    // Until the network client is built, nothing goes out and the code is shown.
    Geheim::SetzeStartwerte();
    // SetzeStartwerte also resets the day hook, so the hook is installed again before the code is
    // made.
    Geheim::today = [this] { return today; };
    EXPECT_EQ(SendeProtokoll(CodeServerName, CodeServerPfad, "x"), 0);
    EXPECT_EQ(ungrouped(Geheim::CryptCode("Anna", "A", 3, 47, 127, 1, 2, 1)).size(), 14u);
}

// A generated result of every book, lesson, key, staff and a wide range of values.
struct Result {
    std::string name, book;
    int lesson, seconds, rating, mistakes, key, staff;
};

// Draws go past every clamp: lessons to 30, seconds to 700, ratings to 300 and mistakes to 30.
// Staff runs from 1 to 7, and names have 0 to 12 pieces mixing umlauts, ß, Č, dashes and spaces.
Result randomResult(RandomSource& dice, const std::vector<std::string>& books) {
    static const char* kLetters[] = {"a", "n", "E", "z", "Z", "ö", "ß", "Č", "y", "M", "-", " "};
    Result r;
    int length = dice.rand(0, 12);
    for (int i = 0; i < length; ++i) r.name += kLetters[dice.rand(0, 11)];
    r.book = books[dice.rand(0, static_cast<int>(books.size()) - 1)];
    r.lesson = dice.rand(1, 30);
    r.seconds = dice.rand(1, 700);
    r.rating = dice.rand(0, 300);
    r.mistakes = dice.rand(0, 30);
    r.key = dice.rand(0, 11);
    r.staff = dice.rand(1, 7);
    return r;
}

// Scans sections DE 1 to DE 99 of Buch.ini and keeps each non-empty Kurz letter; gaps in the
// numbering are skipped.
std::vector<std::string> shippedBooks() {
    std::vector<std::string> books;
    for (int n = 1; n <= 99; ++n) {
        std::string kurz =
            IniClass::Lesen(DatenPfad + "Buch.ini", "DE " + std::to_string(n), "Kurz");
        if (!kurz.empty()) books.push_back(kurz);
    }
    return books;
}

// For value 700, largest 624 and unit ' s ', this gives '624 s oder mehr', while 60 gives '60 s ';
// the unit's trailing space belongs to the value text.
std::string clampedText(int value, int largest, const std::string& unit) {
    return value >= largest ? std::to_string(largest) + unit + "oder mehr"
                            : std::to_string(value) + unit;
}

TEST_F(ResultCode, EveryResultRoundTripsThroughItsHandCode) {
    std::vector<std::string> books = shippedBooks();
    ASSERT_EQ(books.size(), 10u);
    // Groups of two to four capitals joined by dashes, with a last group of one to four.
    const std::regex grouping("([A-Z]{2,4}-)*[A-Z]{1,4}");
    for (int i = 0; i < 1500; ++i) {
        Result r = randomResult(dice, books);
        std::string what = "result " + std::to_string(i) + " of " + r.name;
        std::string shown = Geheim::CryptCode(r.name, r.book, r.lesson, r.seconds, r.rating,
                                              r.mistakes, r.key, r.staff);
        ASSERT_TRUE(std::regex_match(shown, grouping)) << shown << " " << what;
        std::string code = ungrouped(shown);
        ASSERT_EQ(code.size(), 14u) << what;

        auto fields = fieldsOf(Geheim::AnalyseHandCode(shown));
        // Ten fields means every analysis line matched; on failure the whole analysis is printed.
        ASSERT_EQ(fields.size(), 10u) << Geheim::ReturnAnalyse;
        EXPECT_EQ(Geheim::PruefSummeOk, 1) << what;
        EXPECT_EQ(fields["Datum"], "5.3.202?");
        EXPECT_EQ(fields["Schüler"], Geheim::CodeInName(Geheim::NameInCrypt(r.name)));
        EXPECT_EQ(fields["Buch"], "'" + Geheim::bookName(r.book, AktSprache) + "'") << what;
        // Lessons from 25 on are clamped to Z, so no lesson name is looked up for them.
        std::string lesson = r.lesson >= 25
                                 ? "Lektion 25 oder mehr"
                                 : Geheim::lessonName(r.book, std::to_string(r.lesson), AktSprache);
        EXPECT_EQ(fields["Übung"], "'" + lesson + "'") << what;
        // A lesson of the minor-key book names the relative minor of the code's key.
        const int moll =
            r.lesson >= 25 ? 0 : Geheim::lessonMinorForm(r.book, std::to_string(r.lesson));
        EXPECT_EQ(fields["Tonart"], "'" + Geheim::scaleText(r.key, moll) + "'") << what;
        if (moll == 0)
            EXPECT_EQ(fields["Tonart"], "'" + ChromaTyp::NameDerTonArt(r.key) + "'") << what;
        EXPECT_EQ(fields["Benötigte Zeit"], clampedText(r.seconds, 624, " s ")) << what;
        // The hand code keeps the tens of the rating: 267 becomes 260, whose verdict is taken at
        // the clamp 250 while the number reads '250 oder mehr'.
        const int performance = std::min(r.rating / 10 * 10, 250);
        EXPECT_EQ(fields["Leistung"],
                  teacherVerdict(performance) + " " + clampedText(r.rating / 10 * 10, 250, " "))
            << what;
        EXPECT_EQ(fields["Gemachte Fehler"],
                  r.mistakes >= 25 ? "25 oder mehr" : std::to_string(r.mistakes))
            << what;

        // Any changed letter among the first thirteen breaks the check, unless it moves
        // the sum by a multiple of 25.
        for (size_t p = 0; p < 13; ++p) {
            std::string changed = code;
            // The new letter is drawn from A to Z and an unchanged one is skipped. A change by 25,
            // A to Z or back, keeps the sum mod 25 and the check intact.
            changed[p] = static_cast<char>('A' + dice.rand(0, 25));
            if (changed[p] == code[p]) continue;
            bool sumKept = (changed[p] - code[p]) % 25 == 0;
            EXPECT_EQ(Geheim::PruefSummeCheck(changed), sumKept ? 1 : 0) << changed << " " << what;
        }
    }
}

// The date of a hand-code analysis ("5.3.202?") and of a server line ("05 Mar 2026") as
// day and month.
std::pair<int, int> dayAndMonth(const std::string& date) {
    // Month names sit in three-letter blocks, so a block's index divided by 3, plus 1, is its
    // month.
    static const std::string kMonths = "JanFebMarAprMayJunJulAugSepOctNovDec";
    // '5.3.202?' gives stoi 5; after the dot, stoi of '3.202?' stops at the next dot and gives 3.
    if (date.find('.') != std::string::npos)
        return {std::stoi(date), std::stoi(date.substr(date.find('.') + 1))};
    // '05 Mar 2026' gives stoi 5 and finds 'Mar' at 6, so the month is 6 / 3 + 1 = 3.
    return {std::stoi(date), static_cast<int>(kMonths.find(date.substr(3, 3)) / 3 + 1)};
}

// Values are drawn below every clamp, and days only up to 28 so that every month has them, so both
// forms must agree. Dates are compared as day and month because the hand code shows the year as
// 202?.
TEST_F(ResultCode, TheServerLineAndTheHandCodeTellTheSameResult) {
    std::vector<std::string> books = shippedBooks();
    for (int i = 0; i < 600; ++i) {
        Result r = randomResult(dice, books);
        r.lesson = dice.rand(1, 24);
        r.seconds = dice.rand(1, 623);
        r.mistakes = dice.rand(0, 24);
        r.rating = dice.rand(0, 249);
        today = {dice.rand(1, 28), dice.rand(1, 12), 2026};
        std::string what = "result " + std::to_string(i) + " of '" + r.name + "'";
        auto server = fieldsOf(Geheim::AnalyseAutoCode(Geheim::serverLine(
            r.name, r.book, r.lesson, r.seconds, r.rating, r.mistakes, r.key, r.staff)));
        auto hand = fieldsOf(Geheim::AnalyseHandCode(Geheim::CryptCode(
            r.name, r.book, r.lesson, r.seconds, r.rating, r.mistakes, r.key, r.staff)));
        ASSERT_EQ(hand.size(), 10u) << Geheim::ReturnAnalyse;
        ASSERT_EQ(server.size(), 10u);

        // The hand code holds only the shifted first letters, so it is compared with the server's
        // full name reduced the same way.
        EXPECT_EQ(hand["Schüler"], Geheim::CodeInName(Geheim::NameInCrypt(server["Schüler"])))
            << what;
        for (const char* same :
             {"Buch", "Übung", "Tonart", "Notensystem", "Benötigte Zeit", "Gemachte Fehler"})
            EXPECT_EQ(hand[same], server[same]) << same << " " << what;
        // The server line shows the exact rating and the hand code only its tens, so the hand
        // field is checked against the tens directly.
        EXPECT_EQ(hand["Leistung"], teacherVerdict(r.rating / 10 * 10) + " " +
                                        std::to_string(r.rating / 10 * 10) + " ")
            << what;
        EXPECT_EQ(dayAndMonth(hand["Datum"]), dayAndMonth(server["Datum"])) << what;
        EXPECT_EQ(hand["Prüfsumme"], "Gültig");
        EXPECT_EQ(server["Prüfsumme"], "Gültig");
    }
    // Names of plain letters agree on their first three letters as typed.
    EXPECT_EQ(fieldsOf(Geheim::AnalyseHandCode(
                  Geheim::handCode("Marlene", "A", 1, 60, 100, 0, 0, 1)))["Schüler"],
              "MAR");
}

}  // namespace

namespace {

// The analysis of one server line in a language, as key -> shown value.
std::map<std::string, std::string> analysedIn(int sprache, const std::string& line) {
    // The language stays switched after the call, so a hand code read afterwards uses that
    // language's keys.
    AktSprache = sprache;
    SetCurrentLanguage(Language[sprache]);
    return fieldsOf(Geheim::AnalyseAutoCode(line));
}

TEST_F(ResultCode, TheAnalysisNamesBookAndLessonInTheReadersLanguage) {
    struct Case {
        std::string line;
        int sprache;
        const char* bookKey;
        const char* lessonKey;
        std::string book, lesson;
    };
    const std::string violin3 = "CODE|05 Mar 2026|Anna|A|3|60|100|0|0|1|0";
    const std::string keys2 = "CODE|05 Mar 2026|Anna|C|2|60|100|0|7|1|0";
    // Both the field keys and the book and lesson names follow the language passed in.
    const Case cases[] = {
        {violin3, 1, "Buch", "Übung", "'Violinschlüssel'", "'Das G und seine Nachbarn: G bis D'"},
        {violin3, 0, "Book", "Exercise", "'Treble clef'", "'G and its neighbours: G to D'"},
        {keys2, 1, "Buch", "Übung", "'Tonarten'", "'G-Dur: ein Kreuz (Fis)'"},
        {keys2, 0, "Book", "Exercise", "'Keys'", "'G major: one sharp (F sharp)'"},
    };
    for (const Case& c : cases) {
        auto fields = analysedIn(c.sprache, c.line);
        EXPECT_EQ(fields[c.bookKey], c.book) << c.line << " in language " << c.sprache;
        EXPECT_EQ(fields[c.lessonKey], c.lesson) << c.line << " in language " << c.sprache;
    }
    // The naming function itself takes the language, whatever the current one is.
    EXPECT_EQ(Geheim::lessonName("B", "1", 0), "Middle C, B and A");
    EXPECT_EQ(Geheim::lessonName("B", "1", 1), "Mittel-C, H und A");
}

}  // namespace

namespace {

// Every staff value the lessons know, as the code page names it from a server line and
// from a hand code, whose staff letter is "A" + the value.
TEST_F(ResultCode, TheCodeNamesTheStaffOfEveryClefInBothLanguages) {
    struct Case {
        int system;
        const char *german, *english;
    };
    const Case cases[] = {
        {1, "'Violin'", "'Treble'"},
        {2, "'Bass'", "'Bass'"},
        {3, "'Violin & Bass'", "'Treble & Bass'"},
        {4, "'Altschlüssel'", "'Alto clef'"},
        {5, "'Tenorschlüssel'", "'Tenor clef'"},
        {6, "'Oktavierter Violinschlüssel'", "'Treble clef 8vb'"},
        {7, "'Oktavierter Bassschlüssel'", "'Bass clef 8vb'"},
        {8, "'8'", "'8'"},  // no clef: the number as it came
    };
    for (const Case& c : cases) {
        const std::string line = Geheim::serverLine("Anna", "E", 2, 60, 100, 0, 0, c.system);
        const std::string hand = Geheim::handCode("Anna", "E", 2, 60, 100, 0, 0, c.system);
        // The line ends in '|staff|0'; searching for the bar back from the third-last character
        // skips the final '|0', leaving the staff and teacher fields.
        EXPECT_EQ(line.substr(line.rfind('|', line.size() - 3) + 1),
                  std::to_string(c.system) + "|0");
        // Position 10 holds 'A' plus the staff value, so staff 8 gives I.
        EXPECT_EQ(hand[10], 'A' + c.system);
        EXPECT_EQ(analysedIn(1, line)["Notensystem"], c.german) << c.system;
        EXPECT_EQ(analysedIn(0, line)["System"], c.english) << c.system;
        // analysedIn left English current, so German is set again before the hand code is read.
        AktSprache = 1;
        SetCurrentLanguage(Language[1]);
        EXPECT_EQ(fieldsOf(Geheim::AnalyseHandCode(hand))["Notensystem"], c.german) << c.system;
        EXPECT_EQ(Geheim::PruefSummeOk, 1);
    }
}

// A data folder of the shipped books and one more, "M", whose lessons are in minor keys
// and one in major; DatenPfad points to it while the test runs.
class MinorBook : public ResultCode {
  protected:
    void SetUp() override {
        ResultCode::SetUp();
        // mkdtemp fills in the XXXXXX in place and returns the buffer, which is copied into folder
        // before the buffer goes out of scope.
        char pattern[] = "/tmp/lesmora-minor-book-XXXXXX";
        folder = mkdtemp(pattern);
        // The shipped Buch.ini is read before DatenPfad moves; the copy keeps all shipped books
        // and adds section DE 90.
        const std::string books = *Files::readBytes(DatenPfad + "Buch.ini");
        archive = DatenPfad;
        writeFile(folder + "/Buch.ini",
                  books +
                      "\r\n[DE 90]\r\nKurz=M\r\nName=Moll\r\nDatei=Moll.ini\r\n"
                      "Name.en=Minor\r\nDatei.en=Moll.ini\r\n");
        // Going by the expected names, Moll 1, 2 and 3 are the natural, harmonic and melodic
        // forms. Lesson 3 has Tonart '?' and lesson 5 a form word instead of a number.
        writeFile(folder + "/Moll.ini",
                  "[Lesen 1]\r\nName=E minor\r\nTonart=7\r\nMoll=2\r\n"
                  "[Lesen 2]\r\nName=G major\r\nTonart=7\r\n"
                  "[Lesen 3]\r\nName=Minor on the circle\r\nTonart=?\r\nMoll=3\r\n"
                  "[Lesen 4]\r\nName=Natural A minor\r\nTonart=0\r\nMoll=1\r\n"
                  "[Lesen 5]\r\nName=A form nobody knows\r\nTonart=0\r\nMoll=harmonic\r\n");
        // DatenPfad is switched last, after archive has saved the old path for TearDown.
        DatenPfad = folder + "/";
    }
    void TearDown() override {
        DatenPfad = archive;
        // The temporary folder is removed before the base teardown runs.
        std::filesystem::remove_all(folder);
        ResultCode::TearDown();
    }
    std::string folder, archive;
};

// The code carries the signature's major key; the code page reads the lesson's minor form
// from the book and names the minor key, from a server line and a hand code alike.
TEST_F(MinorBook, TheCodePageNamesTheMinorKeyOfAMinorLesson) {
    struct Case {
        int lesson, key;
        std::string german, english;
    };
    // The key comes from the code: lesson 3 says '?' in its file, yet key 9 names F sharp minor.
    // An unknown form, or a lesson past the letters, falls back to the major name.
    const Case cases[] = {
        {1, 7, "'e-Moll (harmonisch)'", "'E minor (harmonic)'"},
        {2, 7, "'G-Dur'", "'G-Major'"},
        {3, 9, "'fis-Moll (melodisch)'", "'F sharp minor (melodic)'"},  // moved on the circle
        {4, 0, "'a-Moll (natürlich)'", "'A minor (natural)'"},
        {5, 0, "'C-Dur'", "'C-Major'"},
        {30, 7, "'G-Dur'", "'G-Major'"},  // a lesson number beyond the letters: not known
    };
    for (const Case& c : cases) {
        const std::string line = Geheim::serverLine("Anna", "M", c.lesson, 60, 100, 0, c.key, 4);
        EXPECT_EQ(analysedIn(1, line)["Tonart"], c.german) << "lesson " << c.lesson;
        // After this call English is current, so the hand code below is read under 'Scale'.
        EXPECT_EQ(analysedIn(0, line)["Scale"], c.english) << "lesson " << c.lesson;
        EXPECT_NE(line.find("|" + std::to_string(c.key) + "|4|"), std::string::npos)
            << "the key field stays the major key: " << line;
        const std::string hand = Geheim::handCode("Anna", "M", c.lesson, 60, 100, 0, c.key, 4);
        // Position 4 of the hand code is 'A' plus the major key.
        EXPECT_EQ(hand[4], 'A' + c.key);
        EXPECT_EQ(fieldsOf(Geheim::AnalyseHandCode(hand))["Scale"], c.english)
            << "lesson " << c.lesson;
    }
    EXPECT_EQ(Geheim::lessonMinorForm("M", "1"), 2);
    EXPECT_EQ(Geheim::lessonMinorForm("M", "2"), 0);
    EXPECT_EQ(Geheim::lessonMinorForm("Q", "1"), 0) << "no book Q";
}

// scaleText gives the major name for form 0 and otherwise the relative minor of the signature with
// its form. A key with no minor name, an unknown form or a key past 11 falls back to
// NameDerTonArt.
TEST_F(ResultCode, MinorKeysAreNamedByTheirSignaturesRelativeMajor) {
    for (int tonart = 0; tonart < 12; ++tonart)
        EXPECT_EQ(Geheim::scaleText(tonart, 0), ChromaTyp::NameDerTonArt(tonart)) << tonart;
    EXPECT_EQ(Geheim::scaleText(0, 1), "a-Moll (natürlich)");
    EXPECT_EQ(Geheim::scaleText(2, 2), "h-Moll (harmonisch)");
    EXPECT_EQ(Geheim::scaleText(10, 3), "g-Moll (melodisch)");
    EXPECT_EQ(Geheim::scaleText(6, 2), ChromaTyp::NameDerTonArt(6)) << "no minor key there";
    EXPECT_EQ(Geheim::scaleText(7, 4), ChromaTyp::NameDerTonArt(7)) << "no such form";
    EXPECT_EQ(Geheim::scaleText(14, 2), ChromaTyp::NameDerTonArt(14));
    // The result page names them as the lesson pages do.
    EXPECT_EQ(Geheim::keyName(1, 0), "Des-Dur");
    EXPECT_EQ(Geheim::keyName(11, 0), "H-Dur");
    EXPECT_EQ(Geheim::keyName(7, 2), "e-Moll (harmonisch)");
    EXPECT_EQ(Geheim::keyName(6, 0), ChromaTyp::NameDerTonArt(6)) << "no name in the lists";
    AktSprache = 0;
    SetCurrentLanguage(Language[0]);
    EXPECT_EQ(Geheim::keyName(10, 0), "B flat major");
    EXPECT_EQ(Geheim::keyName(4, 1), "C sharp minor (natural)");
}

}  // namespace
