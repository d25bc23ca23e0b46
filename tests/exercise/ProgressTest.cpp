// Two weeks of scripted practice under the program's clock, then the progress page: the
// notes coloured by their accuracy, the weekly points, the page in both languages, and
// clearing after the question.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "dialogs/Fortschritt.h"
#include "dialogs/InfoFenster.h"
#include "exercise/ExerciseFixture.h"
#include "history/Verlauf.h"
#include "music/ChromaTyp.h"
#include "platform/Image.h"
#include "text/Text.h"

namespace {

// The chroma numbers of the two notes in the lesson "37|40". EmpfangeChroma takes the same numbers
// as an answer, so a note is answered right by sending back its own ChromaPos.
constexpr int A4 = 37, B4 = 40;
constexpr int64_t kDay = 24LL * 3600 * 1000;
constexpr int64_t kEpoch = 1790000000000LL;  // the wall time the manual clock starts at

// Takes its own copy, so sorting leaves the caller's list alone. An empty list gives 0, and an
// even count averages the two middle values with integer division: {1000, 1500} gives 1250.
int medianOf(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    if (v.empty()) return 0;
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// What the weekly chart is expected to count. A miss and its correction are two answers in asked
// and one in right, and times holds one entry per question, the time to the right answer.
struct Week {
    int asked = 0, right = 0;
    std::vector<int> times;
};

// Shared by the tests below: the history's clock and the learner, with her practice recorded by
// practiseTwoWeeks.
class ProgressPage : public ExerciseTest {
  protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        // The history's "now" follows the manual clock, so each clock.advance moves the recorded
        // answer times and the weeks they fall into.
        Verlauf::Jetzt = [this] { return kEpoch + clock.now; };
        IniClass::Schreiben("", "Allgemein", "User", "Mia");
    }

    // A4 is always right after a second. B4 is first missed, then found half a second
    // later, in the first week; in the second week it is right after two seconds.
    void practiseTwoWeeks() {
        useLesson({"37|40"});
        // The clock is advanced before each day's practice, so day 0 lies one kDay after kEpoch.
        // Days 0 to 6 fill weeks[0] and days 7 to 13 fill weeks[1].
        for (int day = 0; day < 14; ++day) {
            clock.advance(kDay);
            Week& week = weeks[day < 7 ? 0 : 1];
            menu(MDI::MENU_PRACTICE);
            menu(MDI::MENU_SINGLE);
            for (int question = 0; question < 8; ++question) {
                Note* note = waitForNote();
                ASSERT_TRUE(note);
                const int asked = note->ChromaPos;
                (asked == A4 ? a4 : b4).asked += 1;
                // A week-one B4 adds 2 asked and 1 right to both the week and b4. The wrong A4 at
                // 1000 ms and the right B4 500 ms later give one time of 1500 ms.
                if (asked == B4 && day < 7) {
                    clock.advance(1000);
                    SpielFenster::EmpfangeChroma(A4, 3);
                    clock.advance(500);
                    SpielFenster::EmpfangeChroma(B4, 3);
                    week.asked += 2;
                    week.right += 1;
                    week.times.push_back(1500);
                    b4.asked += 1;
                    b4.right += 1;
                } else {
                    // Every other question is answered right at once: A4 after 1000 ms, B4 (second
                    // week only) after 2000 ms.
                    const int ms = asked == A4 ? 1000 : 2000;
                    clock.advance(ms);
                    SpielFenster::EmpfangeChroma(asked, 3);
                    week.asked += 1;
                    week.right += 1;
                    week.times.push_back(ms);
                    (asked == A4 ? a4 : b4).right += 1;
                }
                // Lets the program take the answer and put up the next note before waitForNote
                // looks for it.
                tick();
            }
        }
        // Stores the answers taken during the practice, so that Verlauf::Antworten and the
        // progress page can read them.
        Verlauf::Schreibe();
    }

    std::string page() { return gui.record(InfoFenster::HtmlView)->pageText; }

    // weeks[0] holds days 0 to 6 and weeks[1] days 7 to 13. a4 and b4 are the per-note counts the
    // page's NotenStand must match.
    Week weeks[2];
    struct {
        int asked = 0, right = 0;
    } a4, b4;
};

TEST_F(ProgressPage, TwoWeeksOfPracticeGiveTheirColoursAndWeeklyPoints) {
    practiseTwoWeeks();
    // The questions are drawn from the lesson's notes at random, and the B4 checks below need it
    // asked at least once.
    ASSERT_GT(b4.asked, 0) << "the random pool asked both notes";
    const FortschrittsDaten d =
        WerteVerlaufAus(Verlauf::Antworten("Mia"), Verlauf::Pruefungen("Mia"), Verlauf::Jetzt());

    // A note missing from d.Noten yields a default NotenStand, so the checks fail on its counts
    // instead of dereferencing end().
    auto stand = [&](int chroma) {
        auto it = std::find_if(d.Noten.begin(), d.Noten.end(),
                               [chroma](const NotenStand& n) { return n.Chroma == chroma; });
        return it == d.Noten.end() ? NotenStand{} : *it;
    };
    EXPECT_EQ(stand(A4).Gefragt, a4.asked);
    EXPECT_EQ(stand(A4).Richtig, a4.asked);
    // Every A4 answer took exactly 1000 ms, so any median of them is 1000.
    EXPECT_EQ(stand(A4).MedianMs, 1000);
    EXPECT_EQ(FarbeFuerTreffer(Treffer(stand(A4).Gefragt, stand(A4).Richtig)),
              FarbeFuerTreffer(100))
        << "always right is green";
    EXPECT_EQ(stand(B4).Gefragt, b4.asked);
    EXPECT_EQ(stand(B4).Richtig, b4.right);
    const int b4Percent = Treffer(b4.asked, b4.right);
    // Each week-one B4 adds one right of two asked, and each week-two B4 one of one. Three of each
    // give 6 right of 9 asked.
    EXPECT_LT(b4Percent, 90);
    EXPECT_NE(FarbeFuerTreffer(b4Percent), FarbeFuerTreffer(100)) << "missed notes are not green";

    // The two weeks are the last two of the chart; the weeks before hold nothing.
    const WochenStand& older = d.Wochen[kFortschrittWochen - 2];
    const WochenStand& newer = d.Wochen[kFortschrittWochen - 1];
    EXPECT_EQ(older.Gefragt, weeks[0].asked);
    EXPECT_EQ(older.Richtig, weeks[0].right);
    EXPECT_EQ(older.MedianMs, medianOf(weeks[0].times));
    EXPECT_EQ(newer.Gefragt, weeks[1].asked);
    EXPECT_EQ(newer.Richtig, weeks[1].right);
    EXPECT_EQ(newer.MedianMs, medianOf(weeks[1].times));
    EXPECT_EQ(newer.Richtig, newer.Gefragt) << "no mistakes in the second week";
    // The practice began one day after kEpoch, so no answers fall before the last two weeks.
    for (int w = 0; w < kFortschrittWochen - 2; ++w) EXPECT_EQ(d.Wochen[w].Gefragt, 0) << w;
}

// Pixels of the notes picture in the colour of an accuracy laid over the staff's paper.
int pixelsTintedFor(const Image& picture, int percent) {
    const Colour tint = FarbeFuerTreffer(percent), paper = {255, 245, 235};
    auto mix = [](int t, int p) { return 0.45 * t + 0.55 * p; };
    int count = 0;
    const auto& px = picture.rgba();
    // The data is RGBA, four bytes per pixel. The i + 3 bound skips a trailing partial pixel.
    for (size_t i = 0; i + 3 < px.size(); i += 4)
        if (std::abs(px[i] - mix(tint.r, paper.r)) < 8 &&
            std::abs(px[i + 1] - mix(tint.g, paper.g)) < 8 &&
            std::abs(px[i + 2] - mix(tint.b, paper.b)) < 8)
            ++count;
    return count;
}

TEST_F(ProgressPage, ThePictureShowsEachNoteInTheColourOfItsAccuracy) {
    practiseTwoWeeks();
    menu(MDI::MENU_FORTSCHRITT);
    auto picture = Image::fromPng(readFile(AppPfad + "FortschrittNoten.png"), "notes");
    ASSERT_TRUE(picture);
    const int b4Percent = Treffer(b4.asked, b4.right);
    // The two accuracies must tint differently; otherwise both counts below would find the same
    // pixels.
    ASSERT_NE(FarbeFuerTreffer(b4Percent), FarbeFuerTreffer(100));
    EXPECT_GT(pixelsTintedFor(*picture, 100), 500) << "A4's column is green";
    EXPECT_GT(pixelsTintedFor(*picture, b4Percent), 500) << "B4's column, " << b4Percent << "%";
    // B4 stays at 50% or above (one right of two in week one, one of one in week two) and A4 is at
    // 100%, so no note can carry the 20% colour.
    EXPECT_LT(pixelsTintedFor(*picture, 20), 50) << "no note below half is shown";
}

TEST_F(ProgressPage, OpensFromTheMenuInBothLanguagesWithItsPictures) {
    practiseTwoWeeks();
    // German (1) first, then English (0). Each pass opens the page afresh in that language.
    for (int sprache : {1, 0}) {
        MDI::SwitchSprache(sprache);
        menu(MDI::MENU_FORTSCHRITT);
        ASSERT_TRUE(gui.isShown(InfoFenster::Window));
        EXPECT_NE(gui.currentPage(InfoFenster::HtmlView).find("Fortschritt.html"),
                  std::string::npos);
        const std::string text = page();
        EXPECT_NE(text.find(sprache == 1 ? "Fortschritt: Mia" : "Progress: Mia"), std::string::npos)
            << text;
        EXPECT_NE(text.find(sprache == 1 ? "Übe diese Noten" : "Practise these notes"),
                  std::string::npos);
        // A name with an octave mark ("h'") stands escaped in the page's source.
        EXPECT_NE(text.find(text::htmlEscape(ChromaTyp::Name(B4)) + " ("), std::string::npos)
            << "B4 to practise";
        // A4 is never missed, so it is not among the notes to practise.
        EXPECT_EQ(text.find(text::htmlEscape(ChromaTyp::Name(A4)) + " ("), std::string::npos)
            << "A4 is read well";
        // Each picture must be linked from the page and written to disk with some content.
        for (const char* bild :
             {"FortschrittNoten.png", "FortschrittWochen.png", "FortschrittPruefungen.png"}) {
            EXPECT_NE(text.find(bild), std::string::npos);
            EXPECT_GT(std::filesystem::file_size(AppPfad + bild), 1000u) << bild;
        }
        EXPECT_NE(readFile(AppPfad + "Verlauf.csv").find("answer,"), std::string::npos);
        // Closing the window and running the event loop leaves no page open for the next
        // language's menu call.
        ASSERT_TRUE(gui.clickCloseBox(InfoFenster::Window));
        Programm::EventLoop();
    }
}

TEST_F(ProgressPage, TheLearnersNameIsEscapedLikeOnEveryPage) {
    // A quote, tags and braces. The braces come out as &#123; and &#125;, so the name cannot be
    // read as a placeholder.
    IniClass::Schreiben("", "Allgemein", "User", "O'Neil <b>{NAME}</b>");
    menu(MDI::MENU_FORTSCHRITT);
    ASSERT_TRUE(gui.isShown(InfoFenster::Window));
    EXPECT_NE(page().find(": O&#39;Neil &lt;b&gt;&#123;NAME&#125;&lt;/b&gt;</h2>"),
              std::string::npos)
        << page();
}

// Every text cell is quoted and an embedded quote is doubled. A cell starting with =, + or @ gets
// a leading apostrophe, while "-5" stays as it is.
TEST(ProgressCsv, EveryTextCellIsQuotedAndAFormulaIsGuarded) {
    const struct {
        std::string user, cell;
    } cases[] = {
        {"Mia", "\"Mia\""},
        {"Mia, Tom", "\"Mia, Tom\""},
        {"=HYPERLINK(\"x\")", "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+Mia", "\"'+Mia\""},
        {"@SUM(A1)", "\"'@SUM(A1)\""},
        {"-5", "\"-5\""},
    };
    for (const auto& c : cases) {
        AntwortEintrag answer;
        // The answer and the examination share this time. Both rows are expected to show it as
        // 2026-03-05T14:07:09Z.
        answer.Zeit = 1772719629000;
        answer.User = c.user;
        answer.Buch = c.user;
        answer.Antwort = c.user;
        PruefungsEintrag exam;
        exam.Zeit = answer.Zeit;
        exam.User = c.user;
        exam.Buch = c.user;
        const std::string csv = VerlaufAlsCsv({answer}, {exam});
        EXPECT_NE(csv.find("\r\nanswer,2026-03-05T14:07:09Z," + c.cell + "," + c.cell + ","),
                  std::string::npos)
            << csv;
        // The end of the answer row: an empty asked cell, the quoted answer, 0 for right, ms and
        // device, four empty examination columns, and "treble" as the clef of the default staff.
        EXPECT_NE(csv.find(",," + c.cell + ",0,0,0,,,,,treble\r\n"), std::string::npos) << csv;
        EXPECT_NE(csv.find("\r\nexamination,2026-03-05T14:07:09Z," + c.cell + "," + c.cell + ","),
                  std::string::npos)
            << csv;
    }
}

TEST_F(ProgressPage, AHistoryThatCannotBeReadSaysSoInBothLanguages) {
    // Not an SQLite file. The 4096 padding bytes make it more than a header's worth of garbage.
    writeFile(AppPfad + "Verlauf.sqlite", "not a database, " + std::string(4096, 'x'));
    for (int sprache : {1, 0}) {
        MDI::SwitchSprache(sprache);
        menu(MDI::MENU_FORTSCHRITT);
        ASSERT_TRUE(gui.isShown(InfoFenster::Window));
        const std::string text = page();
        EXPECT_NE(text.find(sprache == 1 ? "Der Verlauf kann nicht gelesen werden"
                                         : "The history cannot be read"),
                  std::string::npos)
            << text;
        // An unreadable history must not pass for an empty one.
        EXPECT_EQ(text.find(sprache == 1 ? "Noch keine Antworten" : "No answers yet"),
                  std::string::npos)
            << text;
        EXPECT_EQ(text.find("Verlauf.csv"), std::string::npos)
            << "no link to a CSV that would pass for the history: " << text;
        ASSERT_TRUE(gui.clickCloseBox(InfoFenster::Window));
        Programm::EventLoop();
    }
}

// The BUT_BACK button serves as the clear button on this page. The first click only asks, with the
// number of answers; the second click clears.
TEST_F(ProgressPage, TheHistoryIsClearedOnlyAfterTheQuestion) {
    practiseTwoWeeks();
    const size_t rows = Verlauf::Antworten("Mia").size();
    menu(MDI::MENU_FORTSCHRITT);
    Gadget* clear = InfoFenster::Button[InfoFenster::BUT_BACK];
    ASSERT_TRUE(gui.isShown(clear));
    ASSERT_TRUE(gui.click(clear));
    Programm::EventLoop();
    EXPECT_NE(page().find("noch einmal „Verlauf löschen“"), std::string::npos) << page();
    EXPECT_NE(page().find(std::to_string(rows) + " Antworten"), std::string::npos);
    EXPECT_EQ(Verlauf::Antworten("Mia").size(), rows) << "asking clears nothing";
    ASSERT_TRUE(gui.click(clear));
    Programm::EventLoop();
    EXPECT_TRUE(Verlauf::Antworten("Mia").empty());
    EXPECT_NE(page().find("Noch keine Antworten"), std::string::npos);
}

TEST_F(ProgressPage, AFinishedExaminationIsRemembered) {
    // A lesson of A4 alone, with 60 s, 3 questions and 3 lives in the field order of Rating's
    // lesson.
    useLesson({"37", 1, 0, 60, 3, 3});
    menu(MDI::MENU_SINGLE);
    menu(MDI::MENU_COMPETITION);
    ticksFor(6500);
    // Stops early once the examination has ended and SpielMode is back to KeinSpiel.
    for (int i = 0; i < 3 && Spiel::SpielMode != Spiel::KeinSpiel; ++i) {
        ASSERT_TRUE(waitForNote());
        SpielFenster::EmpfangeChroma(A4, 3);
        ticksFor(100);
    }
    // Gives the program time to finish the examination before the history is written.
    ticksFor(1200);
    Verlauf::Schreibe();
    auto exams = Verlauf::Pruefungen("Mia");
    ASSERT_EQ(exams.size(), 1u);
    EXPECT_EQ(exams[0].Lektion, 1);
    EXPECT_EQ(exams[0].Gespielt, 3);
    EXPECT_EQ(exams[0].Fehler, 0);
    EXPECT_EQ(exams[0].Methode, 1) << "single notes";
    EXPECT_GT(exams[0].Bewertung, 100) << "all right, quickly";
    auto answers = Verlauf::Antworten("Mia");
    ASSERT_EQ(answers.size(), 3u);
    // Answers given in an examination are recorded with Arbeitsschritt 3.
    EXPECT_EQ(answers[0].Arbeitsschritt, 3);
}

}  // namespace
