// "Today's review" in the whole program: the notes missed in a practice come back at the
// top of the lesson browser after a restart days later, in the key they were missed in;
// with nothing due the entry says so and offers the last lesson; a history that cannot be
// used leaves the browser as it was.

#include <gtest/gtest.h>

#include <string>

#include "data/TextEncoding.h"
#include "dialogs/LektionenBrowser.h"
#include "exercise/ExerciseFixture.h"
#include "history/Verlauf.h"
#include "history/Wiederholung.h"
#include "lessons/LektionsBuch.h"
#include "music/ChromaTyp.h"
#include "support/DiagnosticsCapture.h"
#include "text/Text.h"

namespace {

using B = LektionenBrowser;

constexpr int64_t kTag = 86'400'000;
constexpr int E4 = 28, Fis4 = 32, G4 = 34;

class ReviewBrowser : public ExerciseTest {
  protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        IniClass::Schreiben("", "Allgemein", "User", "Anna");
        keepClocks();
    }
    void keepClocks() {
        Verlauf::Jetzt = [this] { return wall; };
        Verlauf::Zeitzone = [](int64_t) { return 60; };
    }
    void run() { Programm::EventLoop(); }
    void open(int tag) {
        menu(tag);
        run();
    }
    int position(int nummer) {
        for (int i = 0; i < gui.itemCount(B::ListBox); ++i)
            if (gui.itemData(B::ListBox, i) == std::to_string(nummer)) return i;
        return -1;
    }
    void choose(int nummer) {
        ASSERT_TRUE(gui.choose(B::ListBox, position(nummer))) << "item " << nummer;
        run();
    }
    void click(int knopf) {
        ASSERT_TRUE(gui.click(B::Button[knopf])) << "button " << knopf;
        run();
    }
    std::string page() { return readFile(AppPfad + "Lektion.html"); }
    // E4, F#4 and G4 in D major as lesson 1 of the learner's own book, practised in single
    // notes: F#4 missed (G4 played) each time it is asked, the others right.
    void practiseMissingFis() {
        writeFile(AppPfad + "EigeneLektionen.ini",
                  "[Lesen 1]\r\nName=Drei\r\nNoten=28|32|34\r\nSystem=1\r\nTonart=2\r\n"
                  "Transpose=0\r\nIntervall=99\r\nSpielZeit=60\r\nMaxRichtig=10\r\nMaxFalsch=3"
                  "\r\nLevel=1\r\nOktave=0\r\nZweiHand=0\r\nBeschreibung=\r\n-\r\n");
        ASSERT_TRUE(B::WechsleBuch(kEigenesBuch));
        WechsleLektion(1, 0);
        menu(MDI::MENU_SINGLE);
        menu(MDI::MENU_PRACTICE);
        for (int i = 0; i < 12; ++i) {
            Note* note = waitForNote();
            ASSERT_TRUE(note);
            clock.advance(900);
            const int chroma = note->ChromaPos;
            SpielFenster::EmpfangeChroma(chroma == Fis4 ? G4 : chroma, 3);
            if (chroma == Fis4) SpielFenster::EmpfangeChroma(Fis4, 3);
        }
        menu(MDI::MENU_PAUSE);
    }
    void restartAfter(int64_t ms) {
        Verlauf::Schliesse();
        wall += ms;
        diagnosticsOf([&] { Programm::StartUp(gui); });
        keepClocks();   // a start sets the module's own
        ticksFor(200);  // the first frames; the memory is read beside them
    }
    int64_t wall = 1'767'258'000'000;  // 1 January 2026, 09:00 UTC
};

TEST_F(ReviewBrowser, AfterARestartTodaysReviewOffersTheMissedNotes) {
    practiseMissingFis();
    restartAfter(3 * kTag);
    open(MDI::MENU_OPEN);
    ASSERT_TRUE(gui.isShown(B::Window));
    ASSERT_GT(gui.itemCount(B::ListBox), 0);
    EXPECT_EQ(gui.itemData(B::ListBox, 0), std::to_string(Wiederholung::kLektionsNummer))
        << "the first entry";
    EXPECT_EQ(gui.itemText(B::ListBox, 0), "★ Heutige Wiederholung");
    choose(Wiederholung::kLektionsNummer);
    const std::string fis = encodeWindows1252Html(text::htmlEscape(ChromaTyp::Name(Fis4)));
    EXPECT_NE(page().find("(" + fis + ")"), std::string::npos) << "the one note due: " << page();
    EXPECT_NE(page().find("Heute f\xE4llige Noten: "), std::string::npos) << "how many";
    EXPECT_NE(page().find("Minuten"), std::string::npos) << "about how long";
    EXPECT_NE(page().find("LektionNoten.png"), std::string::npos);
    EXPECT_TRUE(gui.isReachable(B::Button[B::BUT_OK]));
    click(B::BUT_OK);

    EXPECT_FALSE(gui.isShown(B::Window));
    ASSERT_TRUE(Lektion::AktLektion);
    EXPECT_EQ(Lektion::AktLektionNr, Wiederholung::kLektionsNummer);
    EXPECT_EQ(Lektion::AktLektion->Chroma[0], Fis4) << "the most forgotten note first";
    EXPECT_EQ(Lektion::AktLektion->Tonart, 2) << "in D major, where it was missed";
    EXPECT_EQ(Lektion::AktLektion->System, 1);
    menu(MDI::MENU_PRACTICE);
    Note* note = waitForNote();
    ASSERT_TRUE(note);
    EXPECT_TRUE(Lektion::AktLektion->IstInLektion(0, note->ChromaEcht, 0));
}

TEST_F(ReviewBrowser, WithNothingDueItSaysSoAndOffersTheLastLesson) {
    practiseMissingFis();
    restartAfter(60'000);  // a minute later: everything is fresh in mind
    WechsleLektion(1, 0);
    open(MDI::MENU_OPEN);
    ASSERT_EQ(position(Wiederholung::kLektionsNummer), 0);
    choose(Wiederholung::kLektionsNummer);
    EXPECT_NE(page().find("Heute ist nichts f\xE4llig."), std::string::npos) << page();
    EXPECT_NE(page().find("Drei"), std::string::npos) << "names the last lesson";
    click(B::BUT_OK);
    EXPECT_FALSE(gui.isShown(B::Window));
    EXPECT_EQ(Lektion::AktLektionNr, 1) << "the last lesson is loaded";
}

TEST_F(ReviewBrowser, ADamagedHistoryLeavesTheBrowserWithoutReview) {
    ASSERT_TRUE(B::WechsleBuch(1));
    Verlauf::Datei = AppPfad + "Verlauf.sqlite";
    writeFile(Verlauf::Datei, std::string(4096, 'x'));
    DiagnosticsCapture capture;
    ticksFor(200);
    open(MDI::MENU_OPEN);
    ASSERT_TRUE(gui.isShown(B::Window));
    EXPECT_EQ(position(Wiederholung::kLektionsNummer), -1);
    EXPECT_NE(position(1), -1) << "the lessons are listed as ever";
    const std::string out = capture.take();
    const size_t first = out.find("without history and review");
    EXPECT_NE(first, std::string::npos) << out;
    EXPECT_EQ(out.find("without history and review", first + 1), std::string::npos) << out;
}

}  // namespace
