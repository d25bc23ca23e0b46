// A minor lesson in the whole program: chosen in the browser, moved on the circle of
// fifths, named as a minor key on the home panel, its raised seventh written with an
// accidental against the new signature.

#include <gtest/gtest.h>

#include <string>

#include "app/HomePanel.h"
#include "dialogs/LektionenBrowser.h"
#include "exercise/ExerciseFixture.h"
#include "i18n/Sprache.h"
#include "lessons/LektionsBuch.h"
#include "music/ChromaTyp.h"
#include "music/Tonart.h"

namespace {

using B = LektionenBrowser;

class MinorLessonBrowser : public ExerciseTest {
  protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        MDI::SwitchSprache(0);  // English
        // A harmonic minor, A4 to A5, written in C with the key left to the circle, in the
        // learner's own book (whose lessons carry every key the wizard writes).
        writeFile(LektionsBuch::EigenesBuch().Quelle(),
                  "[Lesen 1]\r\nName=A harmonic minor\r\nNoten=37|40|43|46|49|52|56|58\r\n"
                  "Tonart=?\r\nTranspose=T\r\nMoll=2\r\nOktave=0\r\nSystem=1\r\n"
                  "Intervall=99\r\nMaxRichtig=10\r\nMaxFalsch=3\r\nSpielZeit=60\r\nLevel=4\r\n"
                  "ZweiHand=0\r\nBeschreibung=Minor\r\n-=*****\r\n");
    }
    void run() { Programm::EventLoop(); }
    void choose(int nummer) {
        for (int i = 0; i < gui.itemCount(B::ListBox); ++i)
            if (gui.itemData(B::ListBox, i) == std::to_string(nummer)) {
                ASSERT_TRUE(gui.choose(B::ListBox, i));
                run();
                return;
            }
        FAIL() << "item " << nummer << " is not listed";
    }
    void ok() {
        ASSERT_TRUE(gui.click(B::Button[B::BUT_OK]));
        run();
    }
    // The browser is opened and the lesson confirmed: the circle stands open.
    void openTheCircle() {
        menu(MDI::MENU_OPEN);
        run();
        ASSERT_TRUE(gui.isShown(B::Window));
        choose(1);
        ok();
        ASSERT_TRUE(gui.isShown(B::QuintenWindow));
    }
    void pressCircle(int x, int y) {
        ASSERT_TRUE(gui.pressPanel(B::QuintenPanel, x, y));
        run();
        ASSERT_FALSE(gui.isShown(B::QuintenWindow));
        ASSERT_FALSE(gui.isShown(B::Window));
    }
    static std::string keyLine() { return HomePanel::lessonLines().at(2); }
    // The printed accidental of the first staff note written as `chroma`'s spelling.
    static int printedAccidental(int spelling) {
        for (const auto& note : SpielFenster::Haupt->Liste)
            if (note->EchtMidi != 0 && ChromaTyp::spelling(note->ChromaEcht) == spelling)
                return note->VorZeichen;
        return -1;
    }
};

TEST_F(MinorLessonBrowser, IsMovedOnTheCircleAndNamedAsItsMinorKey) {
    menu(MDI::MENU_FLOATING);
    menu(MDI::MENU_CHANGE);
    run();
    choose(kEigenesBuch);
    ok();
    choose(1);
    ok();
    ASSERT_TRUE(gui.isShown(B::QuintenWindow)) << "the key is left to the circle";
    EXPECT_EQ(gui.shown(B::QuintenWindow), "Select Scale... minor (harmonic)");

    pressCircle(295, 98);  // e on the inner ring
    ASSERT_TRUE(Lektion::AktLektion);
    EXPECT_EQ(Lektion::AktLektion->Tonart, 7) << "the signature of G major";
    EXPECT_EQ(Lektion::AktLektion->Moll, kMollHarmonisch);
    EXPECT_NE(keyLine().find("E minor (harmonic)"), std::string::npos) << keyLine();
    tick();
    EXPECT_TRUE(shows(keyLine())) << "the home panel draws the line";

    // Learn and see writes every note: the raised seventh D#, which the signature of one
    // sharp (F#) lacks, carries its sharp.
    menu(MDI::MENU_LEARN);
    tick();
    ASSERT_TRUE(SpielFenster::Haupt);
    EXPECT_EQ(SpielFenster::Haupt->Tonart, 7);
    EXPECT_EQ(printedAccidental(5), 1) << "D# carries its sharp";
    menu(MDI::MENU_PAUSE);
    run();

    // Moved on to the E major box: C# minor, whose raised seventh is B#.
    openTheCircle();
    pressCircle(393, 273);
    EXPECT_EQ(Lektion::AktLektion->Tonart, 4);
    EXPECT_NE(keyLine().find("C sharp minor (harmonic)"), std::string::npos) << keyLine();
    bool bSharp = false;
    for (int i = 0; i < Lektion::AktLektion->Anzahl; ++i)
        bSharp |= ChromaTyp::spelling(Lektion::AktLektion->Chroma[i]) == 20;
    EXPECT_TRUE(bSharp) << "the raised seventh of C# minor is written B#";

    MDI::SwitchSprache(1);
    EXPECT_NE(keyLine().find("cis-Moll (harmonisch)"), std::string::npos) << keyLine();
}

}  // namespace
