// The progress page's memory view and daily goal: each note coloured by its recall today
// with the date of its next review, and the days in a row.

#include <gtest/gtest.h>

#include <filesystem>

#include "dialogs/Fortschritt.h"
#include "dialogs/InfoFenster.h"
#include "exercise/ExerciseFixture.h"
#include "history/Verlauf.h"
#include "i18n/Sprache.h"
#include "text/Text.h"

namespace {

constexpr int64_t kDay = 24LL * 3600 * 1000;
constexpr int64_t k2026 = 1'767'225'600'000;  // 1 January 2026, 00:00 UTC
constexpr int C4 = 22, E4 = 28, F4 = 31, G4 = 34, A4 = 37;

GedaechtnisZustand learned(int chroma, std::initializer_list<std::pair<double, bool>> answers) {
    GedaechtnisZustand z;
    z.Chroma = chroma;
    for (auto [day, right] : answers)
        z = Gedaechtnis::Lerne(z, right, 900, k2026 + static_cast<int64_t>(day * kDay), 0);
    return z;
}

TEST(MemoryView, ColoursEachNoteByItsRecallTodayWithItsNextReview) {
    Verlauf::Zeitzone = [](int64_t) { return 0; };
    const int64_t jetzt = k2026 + 10 * kDay;
    const auto gut = learned(C4, {{0, true}, {2, true}, {6, true}, {9.5, true}});
    const auto vergessen = learned(G4, {{-30, true}});
    const std::vector<NotenStand> noten = GedaechtnisNoten({vergessen, gut}, jetzt);
    ASSERT_EQ(noten.size(), 5u) << "C4 and G4 with the naturals between them";
    EXPECT_EQ(noten[0].Chroma, C4);
    EXPECT_EQ(noten[0].Gefragt, 100);
    EXPECT_EQ(noten[0].Richtig, static_cast<int>(Gedaechtnis::Abruf(gut, jetzt) * 100));
    EXPECT_GE(noten[0].Richtig, 90) << "green: not due";
    const int64_t faellig = Gedaechtnis::Faellig(gut);
    ASSERT_GT(faellig, jetzt);
    EXPECT_NE(noten[0].Unterschrift.find(text::utcTimestamp(faellig / 1000, "%d")),
              std::string::npos)
        << "the day of its next review: " << noten[0].Unterschrift;
    EXPECT_EQ(noten[2].Chroma, E4);
    EXPECT_EQ(noten[2].Gefragt, 0) << "a natural never asked";
    EXPECT_EQ(noten[3].Chroma, F4);
    EXPECT_EQ(noten[4].Chroma, G4);
    EXPECT_LT(noten[4].Richtig, 60) << "forgotten by half";
    EXPECT_EQ(noten[4].Unterschrift, Lokalisiere("{{due}}"));
    Verlauf::SetzeStartwerte();
}

class ProgressMemory : public ExerciseTest {
  protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        Verlauf::Jetzt = [this] { return k2026 + clock.now; };
        IniClass::Schreiben("", "Allgemein", "User", "Mia");
        IniClass::Schreiben("", "Allgemein", "TagesZiel", "10");
        IniClass::Schreiben("", "Allgemein", "TagesZielArt", "1");
    }
    int64_t wall = k2026;
};

TEST_F(ProgressMemory, ThePageShowsTheMemoryAndTheDaysInARow) {
    useLesson({"34|37"});
    for (int day = 0; day < 3; ++day) {
        clock.advance(kDay);
        menu(MDI::MENU_PRACTICE);
        menu(MDI::MENU_SINGLE);
        for (int question = 0; question < 12; ++question) {
            Note* note = waitForNote();
            ASSERT_TRUE(note);
            clock.advance(800);
            SpielFenster::EmpfangeChroma(note->ChromaPos, 3);
        }
    }
    menu(MDI::MENU_FORTSCHRITT);
    ASSERT_TRUE(gui.isShown(InfoFenster::Window));
    const std::string text = gui.record(InfoFenster::HtmlView)->pageText;
    EXPECT_NE(text.find("Gedächtnis"), std::string::npos) << text;
    EXPECT_NE(text.find("FortschrittGedaechtnis.png"), std::string::npos);
    EXPECT_GT(std::filesystem::file_size(AppPfad + "FortschrittGedaechtnis.png"), 1000u);
    EXPECT_NE(text.find("3 Tage in Folge"), std::string::npos) << text;
    EXPECT_NE(text.find("12 / 10 Antworten am Tag"), std::string::npos) << text;
    EXPECT_NE(text.find("Tagesziel erreicht"), std::string::npos);
}

}  // namespace

namespace {

// The note paper at start shows the days in a row quietly, once the history is read; the
// clock and the time zone are the test's: the practice at 23:30 in New York and the one
// the next evening are two days there, though the first one is the 2nd in UTC already.
TEST_F(ProgressMemory, TheNotePaperAtStartShowsTheDaysInARow) {
    IniClass::Schreiben("", "Allgemein", "TagesZiel", "0");
    auto keepClocks = [this] {
        Verlauf::Jetzt = [this] { return wall; };
        Verlauf::Zeitzone = [](int64_t) { return -300; };
    };
    keepClocks();
    useLesson({"34|37"});
    for (int64_t moment : {k2026 + kDay + 4 * 3'600'000 + 30 * 60'000,  // 1 Jan, 23:30 there
                           k2026 + 2 * kDay + 1 * 3'600'000}) {         // 2 Jan, 20:00 there
        wall = moment;
        menu(MDI::MENU_PRACTICE);
        menu(MDI::MENU_SINGLE);
        for (int question = 0; question < 3; ++question) {
            Note* note = waitForNote();
            ASSERT_TRUE(note);
            clock.advance(800);
            SpielFenster::EmpfangeChroma(note->ChromaPos, 3);
        }
    }
    Verlauf::Schliesse();
    wall = k2026 + 2 * kDay + 3 * 3'600'000;  // 22:00 on 2 January in New York
    diagnosticsOf([&] { Programm::StartUp(gui); });
    keepClocks();
    bool gezeigt = false;
    for (int i = 0; i < 200 && !gezeigt; ++i) {
        tick();
        gezeigt = shows("2 Tage in Folge  ·  heute 3 / 0 Antworten am Tag");
    }
    EXPECT_TRUE(gezeigt);
}

}  // namespace
