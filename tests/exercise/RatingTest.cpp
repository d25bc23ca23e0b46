// The rating of a finished examination and the filling of the result templates.

#include <gtest/gtest.h>

#include <set>

#include "data/Files.h"
#include "exercise/Bewertung.h"
#include "exercise/ExerciseFixture.h"
#include "i18n/Sprache.h"
#include "resultcode/Geheim.h"
#include "sound/SoundTyp.h"
#include "text/Text.h"

namespace {

// One finished examination and everything its rating page must show. punkte is the time left in
// tenths of a second, so 123 means 12.3 s left and 47.7 s used.
struct RatingCase {
    const char* what;
    int questionsLeft, livesLeft, punkte;  // a lesson of 60 s, 10 questions, 3 lives
    const char* zeit;
    int bewertung;
    const char* verdict;
    const char* passLine;
    const char* picture;
    bool showsCode;
    bool risingChord;
};

// The rating is 6000 divided by the whole seconds used, with at least 1 s counted. 30 s gives 200,
// 47 s gives 127, 61 s gives 98 and 60 s gives 100. Losing every life gives 10 whatever the time,
// and 100 or more passes.
const RatingCase kCases[] = {
    {"all answered with 30.0 s left: twice the speed", 0, 3, 300, "30.0", 200,
     "{{First class performance}}", "{{Phrase48}}", "SmilyLacht", true, true},
    {"12.3 s left: 47.7 s used, counted as 47 whole seconds", 0, 3, 123, "47.7", 127,
     "{{Very good}}", "{{Phrase48}}", "SmilyLacht", true, true},
    {"time ran out: 61 s used, nearly passed, failed: no laughing face", 4, 3, -10, "61.0", 98,
     "{{NearlyGood}}", "{{Phrase55}}", "SmilyTraurig", false, true},
    {"all lives lost: 10 whatever the time", 5, 0, 300, "30.0", 10, "{{Very poor/fail}}",
     "{{Phrase49}}", "SmilyTraurig", false, false},
    {"no second used (time credits paid for it all): counts as one second", 0, 3, 600, "0.0", 6000,
     "{{First class performance}}", "{{Phrase48}}", "SmilyLacht", true, true},
    {"minus 3 seconds used: counts as one second, shows no time below zero", 0, 3, 630, "0.0", 6000,
     "{{First class performance}}", "{{Phrase48}}", "SmilyLacht", true, true},
    {"one mistake short of all lives: rated by its time", 0, 1, 0, "60.0", 100, "{{Good}}",
     "{{Phrase48}}", "SmilyLacht", true, true},
};

class Rating : public ExerciseTest, public ::testing::WithParamInterface<RatingCase> {
  protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        // Notes 22, 25 and 28 in a lesson of 60 s, 10 questions and 3 lives, the figures the cases
        // are worked against.
        useLesson({"22|25|28", 1, 0, 60, 10, 3});
        IniClass::Schreiben("", "Allgemein", "User", "Anna");
        // Each test starts with a report that reaches the server, unless it sets another outcome.
        reportSent(true);
    }
    // How the report of a result goes: 1 sent, 2 kept for later, 0 neither.
    static void reportGoes(int delivery) {
        static int answer;
        answer = delivery;
        Geheim::Senden = [](const std::string&, const std::string&, const std::string&) {
            return answer;
        };
    }
    // Whether the report of a result reaches the teacher's server.
    static void reportSent(bool sent) {
        Geheim::Senden =
            sent ? [](const std::string&, const std::string&, const std::string&) { return 1; }
                 : [](const std::string&, const std::string&, const std::string&) { return 0; };
    }
    // The case's questions left go into SpielerRichtig and its lives left into SpielerFalsch. The
    // rating reads these fields and Punkte.
    void finishWith(int questionsLeft, int livesLeft, int punkte) {
        Spiel::SpielerRichtig = questionsLeft;
        Spiel::SpielerFalsch = livesLeft;
        Spiel::Punkte = punkte;
    }
    // Only sounds with a volume above zero count as played, so a silent entry in the list does not
    // change the chord.
    std::set<int> scheduledNotes() {
        std::set<int> notes;
        for (const auto& sound : SoundTyp::SoundListe)
            if (sound.Volume > 0) notes.insert(sound.Ton);
        return notes;
    }
};

TEST_P(Rating, GivesTheRatingVerdictPassLinePictureCodeAndChord) {
    const RatingCase& c = GetParam();
    SCOPED_TRACE(c.what);
    finishWith(c.questionsLeft, c.livesLeft, c.punkte);
    // With the report unsent, a pass must show the hand code on the page.
    reportSent(false);
    // Empties the sound list, so scheduledNotes sees only this rating's chord.
    SoundTyp::SoundListe.clear();
    HtmlAusBewertung();
    EXPECT_EQ(Bewertung, c.bewertung);
    EXPECT_EQ(ParseBewertungsZeile("{ZEIT}"), c.zeit);
    EXPECT_EQ(ParseBewertungsZeile("{KOMM}"), Lokalisiere(c.verdict));
    EXPECT_EQ(ParseBewertungsZeile("{BEST}"), Lokalisiere(c.passLine));
    EXPECT_EQ(ParseBewertungsZeile("{BILD}"), c.picture);
    std::string code = ParseBewertungsZeile("{CODE}");
    // The code line starts with the prefix exactly for the cases that show a code.
    EXPECT_EQ(code.rfind("Geheimcode für Lehrer: ", 0) == 0, c.showsCode) << code;
    if (!c.showsCode) EXPECT_EQ(code, "") << "not sent, not kept, not passed: nothing to say";
    auto page = Files::readText(AppPfad + "Bewertung.html");
    ASSERT_TRUE(page);
    EXPECT_NE(page->find(Lokalisiere(c.verdict)), std::string::npos);
    EXPECT_NE(page->find(std::string(c.picture) + ".png"), std::string::npos);
    EXPECT_EQ(page->find("Geheimcode") != std::string::npos, c.showsCode);
    const std::set<int> rising{48, 60, 64, 67, 72};
    const std::set<int> falling{48, 60, 47, 46, 45, 32, 44, 43, 42, 41};
    EXPECT_EQ(scheduledNotes(), c.risingChord ? rising : falling);
}

INSTANTIATE_TEST_SUITE_P(Cases, Rating, ::testing::ValuesIn(kCases));

// Where the report went, said on the page in the page's language; the hand code only for
// a pass that did not reach the server.
TEST_F(Rating, ThePageSaysWhereTheReportWentInItsLanguage) {
    struct Case {
        int language, delivery, punkte;  // punkte -10: time ran out, failed
        const char* code;                // "<code>": the hand code stands there
    };
    // delivery follows reportGoes: 1 sent, 2 kept, 0 neither. punkte 300 passes with 200; -10
    // fails with 98.
    const Case cases[] = {
        {1, 1, 300, "(wurde bereits an deinen Lehrer gesendet)"},
        {1, 1, -10, "(wurde bereits an deinen Lehrer gesendet)"},
        {1, 2, 300,
         "Geheimcode für Lehrer: <code> (dein Ergebnis wird gesendet, sobald der Server "
         "erreichbar ist)"},
        {1, 2, -10, "(dein Ergebnis wird gesendet, sobald der Server erreichbar ist)"},
        {1, 0, 300, "Geheimcode für Lehrer: <code>"},
        {1, 0, -10, ""},
        {0, 1, 300, "(already sent to your teacher)"},
        {0, 2, 300,
         "Secret Code for teacher: <code> (your result will be sent when the server is reachable)"},
        {0, 2, -10, "(your result will be sent when the server is reachable)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + " " + std::to_string(c.delivery) + " " +
                     std::to_string(c.punkte));
        // The language index and the table of texts are switched together, since the page is
        // filled from both.
        AktSprache = c.language;
        SetCurrentLanguage(SprachTabelle(c.language));
        reportGoes(c.delivery);
        // A pass answers every question with time left. A failure leaves 4 questions open when
        // time runs out.
        finishWith(c.punkte > 0 ? 0 : 4, 3, c.punkte);
        std::string shown = ParseBewertungsZeile("{ERGB}{CODE}");
        // The hand code differs each time, so the text between ": " and the next space (or the
        // end) becomes "<code>" before comparing.
        if (std::string(c.code).find("<code>") != std::string::npos) {
            const size_t at = shown.find(": ") + 2;
            const size_t end = shown.find(' ', at);
            shown.replace(at, end == std::string::npos ? std::string::npos : end - at, "<code>");
        }
        EXPECT_EQ(shown, c.code);
        HtmlAusBewertung();
        auto page = Files::readText(AppPfad + "Bewertung.html");
        ASSERT_TRUE(page);
        // Only a German page of a delivered report holds the German notice.
        EXPECT_EQ(page->find("wurde bereits") != std::string::npos,
                  c.language == 1 && c.delivery == 1)
            << "the German notice only on a German page";
    }
}

// The face of every ending: laughing only for a pass, on the result page and on the code
// page of a typed code or a server line.
TEST_F(Rating, NoFailedExaminationLaughs) {
    struct Case {
        const char* what;
        int questionsLeft, livesLeft, punkte;
        const char* face;
    };
    const Case endings[] = {
        {"passed in time", 0, 3, 300, "SmilyLacht"},
        {"passed on the last second", 0, 3, 0, "SmilyLacht"},
        {"time ran out", 4, 3, -10, "SmilyTraurig"},
        {"time ran out long ago", 4, 3, -300, "SmilyTraurig"},
        {"every life lost", 5, 0, 300, "SmilyTraurig"},
    };
    for (const Case& c : endings) {
        SCOPED_TRACE(c.what);
        finishWith(c.questionsLeft, c.livesLeft, c.punkte);
        // {ERGB} rates first, so {BILD} shows the face of this ending.
        EXPECT_EQ(ParseBewertungsZeile("{ERGB}{BILD}"), c.face);
        // Laughing exactly when the rating reaches 100. Punkte 0 uses all 60 s and gives exactly
        // 100.
        EXPECT_EQ(ParseBewertungsZeile("{BILD}") == "SmilyLacht", Bewertung >= 100);
    }
    struct Analysed {
        std::string line;
        const char* face;
    };
    // The seconds and rating of these lines match the cases above: 47 s rated 127 passes, while 61
    // s rated 98 and a rating of 10 do not.
    const Analysed lines[] = {
        {"CODE|05 Mar 2026|Anna|A|3|47|127|1|2|1|0", "SmilyLacht"},
        {"CODE|05 Mar 2026|Anna|A|3|61|98|1|2|1|0", "SmilyTraurig"},
        {"CODE|05 Mar 2026|Anna|A|3|30|10|3|2|1|0", "SmilyTraurig"},
    };
    for (const Analysed& a : lines) {
        Geheim::AnalyseAutoCode(a.line);
        EXPECT_EQ(ParseBewertungsZeile("{BIAY}"), a.face) << a.line;
    }
    const std::string failedByHand = Geheim::handCode("Anna", "A", 3, 61, 98, 1, 2, 1);
    Geheim::AnalyseHandCode(failedByHand);
    EXPECT_EQ(ParseBewertungsZeile("{BIAY}"), "SmilyTraurig");
    Geheim::AnalyseHandCode(Geheim::handCode("Anna", "A", 3, 47, 127, 1, 2, 1));
    EXPECT_EQ(ParseBewertungsZeile("{BIAY}"), "SmilyLacht");
    // A changed last character makes the code unreadable, and an unreadable code shows the angry
    // face.
    std::string broken = failedByHand;
    broken.back() = broken.back() == 'A' ? 'B' : 'A';
    Geheim::AnalyseHandCode(broken);
    EXPECT_EQ(ParseBewertungsZeile("{BIAY}"), "SmilyWut");
}

struct ThresholdCase {
    int bewertung;
    const char* verdict;
    const char* passLine;
};

// Each pair of rows straddles a boundary. The verdict changes below 151, 126, 100, 88, 76, 68, 51,
// 38 and 26, and the pass line changes below 100, 93, 86 and 79.
TEST(RatingTables, EachVerdictAndPassLineStartsAtItsThreshold) {
    const ThresholdCase cases[] = {
        {151, "{{First class performance}}", "{{Phrase48}}"},
        {150, "{{Very good}}", "{{Phrase48}}"},
        {126, "{{Very good}}", "{{Phrase48}}"},
        {125, "{{Good}}", "{{Phrase48}}"},
        {100, "{{Good}}", "{{Phrase48}}"},
        {99, "{{NearlyGood}}", "{{Phrase55}}"},
        {93, "{{NearlyGood}}", "{{Phrase55}}"},
        {92, "{{NearlyGood}}", "{{Phrase56}}"},
        {88, "{{NearlyGood}}", "{{Phrase56}}"},
        {87, "{{Respectable}}", "{{Phrase56}}"},
        {86, "{{Respectable}}", "{{Phrase56}}"},
        {85, "{{Respectable}}", "{{Phrase57}}"},
        {79, "{{Respectable}}", "{{Phrase57}}"},
        {78, "{{Respectable}}", "{{Phrase49}}"},
        {76, "{{Respectable}}", "{{Phrase49}}"},
        {75, "{{NearlyRespectable}}", "{{Phrase49}}"},
        {68, "{{NearlyRespectable}}", "{{Phrase49}}"},
        {67, "{{Satisfactory}}", "{{Phrase49}}"},
        {51, "{{Satisfactory}}", "{{Phrase49}}"},
        {50, "{{NearlySatisfactory}}", "{{Phrase49}}"},
        {38, "{{NearlySatisfactory}}", "{{Phrase49}}"},
        {37, "{{Unsatisfactory}}", "{{Phrase49}}"},
        {26, "{{Unsatisfactory}}", "{{Phrase49}}"},
        {25, "{{Very poor/fail}}", "{{Phrase49}}"},
        {0, "{{Very poor/fail}}", "{{Phrase49}}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UrteilFuer(c.bewertung), c.verdict) << c.bewertung;
        EXPECT_EQ(BestandenFuer(c.bewertung), c.passLine) << c.bewertung;
    }
}

// Reuses Rating's setup, with its lesson, learner and delivered report, without its parameters.
class ResultTemplate : public Rating {};

TEST_F(ResultTemplate, FillsTwoPlaceholdersOnOneLine) {
    // 123 tenths left of 60 s gives 47.7 s used. No questions left of 10 and all 3 lives kept give
    // 10 right and 0 wrong.
    finishWith(0, 3, 123);
    EXPECT_EQ(ParseBewertungsZeile("<td>{ZEIT} von {MAXZ} Sekunden</td>"),
              "<td>47.7 von 60 Sekunden</td>");
    EXPECT_EQ(ParseBewertungsZeile("{ANZA} / {MAXI}, {FALS}"), "10 / 10, 0");
}

TEST_F(ResultTemplate, AnUnknownPlaceholderShowsAsAParserError) {
    // The name between the braces is shown inside the error mark. An unclosed brace at the end of
    // a line is reported the same way.
    EXPECT_EQ(ParseBewertungsZeile("a {XY12} b"), "a !PARSER-ERROR!XY12! b");
    EXPECT_EQ(ParseBewertungsZeile("no placeholder"), "no placeholder");
    EXPECT_EQ(ParseBewertungsZeile("cut {NA"), "cut !PARSER-ERROR!NA!");
}

TEST_F(ResultTemplate, AnInsertedTextIsNeverFilledAgainAndIsEscapedForThePage) {
    struct Case {
        const char* name;
        const char* line;
        const char* filled;
    };
    const Case cases[] = {
        {"Lesson of {MAXZ} s", "{NAME}", "Lesson of &#123;MAXZ&#125; s"},
        {"{NAME}", "<p>{NAME}</p>", "<p>&#123;NAME&#125;</p>"},
        {"{NAME}{NAME}{NAME}", "{NAME}|{NAME}",
         "&#123;NAME&#125;&#123;NAME&#125;&#123;NAME&#125;|"
         "&#123;NAME&#125;&#123;NAME&#125;&#123;NAME&#125;"},
        {"<script>alert('x')</script> & \"more\"", "<p class=\"lektion\">{NAME}</p>",
         "<p class=\"lektion\">&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; "
         "&quot;more&quot;</p>"},
        {"Plain", "{NAME}{MAXZ}", "Plain60"},
    };
    // The lesson name reaches the page only through {NAME}. Its braces are escaped, so a
    // placeholder in the name is never filled, while a real {MAXZ} beside it still becomes 60.
    for (const Case& c : cases) {
        Lektion::AktLektion->Name = c.name;
        EXPECT_EQ(ParseBewertungsZeile(c.line), c.filled) << c.name;
    }
}

TEST_F(ResultTemplate, ALessonNamedLikeAPlaceholderReportsTheExaminationOnce) {
    // Static because the captureless lambda counts the reports through it.
    static int reports;
    reports = 0;
    Geheim::Senden = [](const std::string&, const std::string&, const std::string&) {
        ++reports;
        return 1;
    };
    Lektion::AktLektion->Name = "{CODE}{CODE} {NAME} <b>bold</b>";
    finishWith(0, 3, 300);
    HtmlAusBewertung();
    // The {CODE} in the name is not filled, so the examination is reported only by the template's
    // own placeholder.
    EXPECT_EQ(reports, 1);
    auto page = Files::readText(AppPfad + "Bewertung.html");
    ASSERT_TRUE(page);
    EXPECT_NE(page->find("&#123;CODE&#125;&#123;CODE&#125; &#123;NAME&#125; &lt;b&gt;bold"),
              std::string::npos);
    EXPECT_EQ(page->find("<b>bold"), std::string::npos);
    // A name expanded over and over would make the page grow well past this size.
    EXPECT_LT(page->size(), 4000u);
}

TEST_F(ResultTemplate, TheTemplateWithoutLanguageShowsItsPunkPlaceholderAsAnError) {
    // The placeholder {PUNK} is unknown there and shows as an error, while {ERGB} still rates 300
    // tenths left as 200.
    AktSprache = 9;  // beyond the list of languages
    finishWith(0, 3, 300);
    HtmlAusBewertung();
    auto page = Files::readText(AppPfad + "Bewertung.html");
    ASSERT_TRUE(page);
    EXPECT_NE(page->find("!PARSER-ERROR!PUNK!"), std::string::npos);
    EXPECT_EQ(Bewertung, 200) << "its {ERGB} still rates";
}

TEST_F(ResultTemplate, EachLanguageHasItsOwnTemplateWithLinesEndingInCrLf) {
    finishWith(0, 3, 300);
    AktSprache = 0;
    SetCurrentLanguage(SprachTabelle(0));
    HtmlAusBewertung();
    // Read as bytes, so the CR LF line ends can be checked as they stand in the file.
    auto english = Files::readBytes(AppPfad + "Bewertung.html");
    ASSERT_TRUE(english);
    EXPECT_NE(english->find("Notes right"), std::string::npos);
    EXPECT_NE(english->find("You passed the test!"), std::string::npos);
    EXPECT_NE(english->find("</html>\r\n"), std::string::npos);
    EXPECT_EQ(english->find("{"), std::string::npos) << "every placeholder is filled";
    AktSprache = 1;
    SetCurrentLanguage(SprachTabelle(1));
    HtmlAusBewertung();
    auto german = Files::readText(AppPfad + "Bewertung.html");
    EXPECT_NE(german->find("Richtige Noten"), std::string::npos);
    EXPECT_NE(german->find("Den Test hast Du bestanden!"), std::string::npos);
}

TEST_F(ResultTemplate, TheCodeIsAskedForEveryRatingWithTheResultsFigures) {
    static std::vector<std::string> calls;
    calls.clear();
    Geheim::Senden = [](const std::string&, const std::string&, const std::string& line) {
        calls.push_back(line);
        return 1;
    };
    IniClass::Schreiben("", "Allgemein", "Buch", "DE 1");
    std::string kurz = IniClass::Lesen(DatenPfad + "Buch.ini", "DE 1", "Kurz");
    // Five questions left and time out: the page shows no code, but the result still goes to the
    // server.
    finishWith(5, 2, -10);  // failed: no code on the page, but the result is reported
    EXPECT_EQ(ParseBewertungsZeile("{ERGB}{CODE}"), "(wurde bereits an deinen Lehrer gesendet)");
    ASSERT_EQ(calls.size(), 1u);
    // The line carries 61 s used and a rating of 98, as in the time-out case, with the book's
    // short name from Buch.ini.
    EXPECT_EQ(calls[0], Geheim::serverLine("Anna", kurz, 1, 61, 98, 1, 0, 1));
}

TEST_F(ResultTemplate, AnUnsentReportShowsTheHandCodeAndNoAnalysisAnAngryFace) {
    reportSent(false);
    finishWith(0, 3, 300);
    const std::string line = ParseBewertungsZeile("{ERGB}{CODE}");
    const std::string prefix = "Geheimcode für Lehrer: ";
    ASSERT_EQ(line.substr(0, prefix.size()), prefix);
    std::string letters;
    // The hand code is shown with dashes between its groups; without them it must be 14 letters
    // and pass the checksum.
    for (char c : line.substr(prefix.size()))
        if (c != '-') letters += c;
    EXPECT_EQ(letters.size(), 14u) << line;
    EXPECT_EQ(Geheim::PruefSummeCheck(letters), 1) << line;
    // With Geheim's state reset, nothing has been analysed, and the analysis shows the angry face.
    Geheim::SetzeStartwerte();
    EXPECT_EQ(ParseBewertungsZeile("{RTCO}{ANLY}{BIAY}"), "SmilyWut");
    Geheim::ReturnCode = "<ABC>";
    EXPECT_EQ(ParseBewertungsZeile("{RTCO}"), "&lt;ABC&gt;") << "the typed code is escaped";
}

// The page has the lesson at hand: it names its key, a minor key as such, and its staff,
// while the code reports the signature's major key and the staff number as always.
TEST_F(ResultTemplate, ThePageNamesTheLessonsKeyAndStaffAndTheCodeKeepsItsFields) {
    struct Case {
        const char* lesson;  // the keys of the lesson's section beyond its notes
        int key, staff;
        const char *german[2], *english[2];
    };
    const Case cases[] = {
        {"System=4\r\nTonart=7\r\nMoll=2\r\n",
         7,
         4,
         {"e-Moll (harmonisch)", "Altschlüssel"},
         {"E minor (harmonic)", "Alto clef"}},
        {"System=6\r\nTonart=2\r\n",
         2,
         6,
         {"D-Dur", "Oktavierter Violinschlüssel"},
         {"D major", "Treble clef 8vb"}},
        {"System=1\r\nTonart=0\r\nMoll=1\r\n",
         0,
         1,
         {"a-Moll (natürlich)", "Violinschlüssel"},
         {"A minor (natural)", "Treble clef"}},
        {"System=3\r\nTonart=5\r\n",
         5,
         3,
         {"F-Dur", "Großes Notensystem"},
         {"F major", "Grand staff"}},
    };
    // Collects each report's line through a static, since the lambda captures nothing. It is
    // cleared before each rating.
    static std::vector<std::string> reported;
    Geheim::Senden = [](const std::string&, const std::string&, const std::string& line) {
        reported.push_back(line);
        return 1;
    };
    for (const Case& c : cases) {
        // The lesson's notes stay the same; only its System, Tonart and Moll keys change.
        writeFile(AppPfad + "Lektionen.ini",
                  std::string("[Lesen 1]\r\nName=Test\r\nNoten=243|246|249|22|164\r\n") + c.lesson +
                      "SpielZeit=60\r\nMaxRichtig=10\r\nMaxFalsch=3\r\n");
        // IniClass rereads the rewritten file, so WechsleLektion loads the new section.
        IniClass::UpdateIniFile(AppPfad + "Lektionen.ini");
        WechsleLektion(1, 0);
        ASSERT_EQ(Lektion::AktLektion->System, c.staff) << c.lesson;
        finishWith(0, 3, 300);
        for (int sprache : {1, 0}) {
            AktSprache = sprache;
            SetCurrentLanguage(SprachTabelle(sprache));
            reported.clear();
            HtmlAusBewertung();
            // A missing page becomes an empty text, so the find below fails instead of
            // dereferencing nothing.
            const std::string page = Files::readText(AppPfad + "Bewertung.html").value_or("");
            const char* const* shown = sprache == 1 ? c.german : c.english;
            const std::string cell = "<td class=\"wert\">" + text::htmlEscape(shown[0]) + ", " +
                                     text::htmlEscape(shown[1]) + "</td>";
            EXPECT_NE(page.find(cell), std::string::npos) << cell << "\n" << page;
            ASSERT_EQ(reported.size(), 1u);
            // The report must hold the key number and the staff number side by side, as in the
            // case table, whatever the page shows for a minor key.
            EXPECT_NE(
                reported[0].find("|" + std::to_string(c.key) + "|" + std::to_string(c.staff) + "|"),
                std::string::npos)
                << reported[0];
        }
    }
}

}  // namespace
