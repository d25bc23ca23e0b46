// Every road that changes the lesson leaves the piano, the note-name buttons and the staff
// fitted to the new lesson: its range, its greyed keys, its octaves, its staff and key.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "dialogs/LektionenAssistent.h"
#include "dialogs/LektionenBrowser.h"
#include "exercise/ExerciseFixture.h"
#include "input/KlavierTyp.h"
#include "input/TastenFeldTyp.h"
#include "lessons/LektionsBuch.h"

namespace {

using B = LektionenBrowser;

class LessonRefit : public ExerciseTest {
  protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        IniClass::Schreiben("", "Allgemein", "KurzesKlavier", "1");  // the keyboard's shape too
        useLesson({"43|46|49"});   // C5 D5 E5: high on the treble staff
        menu(MDI::MENU_FLOATING);  // scrolling notes: the piano is shown
        tick();
        ASSERT_TRUE(KlavierTyp::FirstLeft);
        ASSERT_EQ(KlavierTyp::FirstLeft->Midi, 72);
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
    void click(int knopf) {
        ASSERT_TRUE(gui.click(B::Button[knopf])) << "button " << knopf;
        run();
    }
    void chooseInBrowser(int buch, int lektion) {
        menu(MDI::MENU_CHANGE);
        run();
        choose(buch);
        click(B::BUT_OK);
        choose(lektion);
        click(B::BUT_OK);
    }

    // The piano, the buttons and the staff as the lesson asks, after the frame drew them.
    void expectFitted(const Lektion& lektion) {
        tick();
        const int lo = lektion.MinimumMidi, hi = lektion.MaximumMidi;
        ASSERT_FALSE(KlavierTyp::Liste.empty());
        EXPECT_LE(KlavierTyp::Liste.front().Midi, lo - 5) << "the keyboard starts below";
        EXPECT_GE(KlavierTyp::Liste.back().Midi, hi + 5) << "and ends above the lesson";
        ASSERT_TRUE(KlavierTyp::FirstLeft && KlavierTyp::FirstRight);
        EXPECT_LE(KlavierTyp::FirstLeft->Midi, lo);
        EXPECT_GT(KlavierTyp::FirstLeft->Midi, lo - 12) << "the veil ends below the lowest note";
        EXPECT_GE(KlavierTyp::FirstRight->Midi, hi);
        EXPECT_LT(KlavierTyp::FirstRight->Midi, hi + 12) << "and starts above the highest";
        for (const KlavierTyp* grau : KlavierTyp::VerbotenListe)
            EXPECT_EQ(lektion.IstInLektion(grau->Midi, 0, 0), 0) << "greyed " << grau->Midi;
        for (int k = 0; k < 8; ++k) {
            const int tiefste = k <= 3 ? 24 + 12 * k : 12 * k;
            const bool imSystem = lektion.System == 3 || (lektion.System == 1) == (k >= 4);
            const bool imUmfang = lo <= tiefste + 11 && hi >= tiefste;
            EXPECT_EQ(TastenFeldTyp::Okt[k], imSystem && imUmfang ? 1 : 0) << "octave " << k;
        }
        ASSERT_TRUE(SpielFenster::Haupt);
        EXPECT_EQ(SpielFenster::Haupt->Systeme, lektion.System);
        EXPECT_EQ(SpielFenster::Haupt->Tonart, lektion.Tonart);
    }
};

// The lesson a wizard makes: C3 D3 E3 on the bass staff, saved into "My lessons".
void saveWizardLesson() {
    using A = LektionenAssistent;
    A::AssiName = "Low notes";
    A::AssiNotenString = "122|125|128|";
    A::AssiSystem = 2;
    A::AssiTonart = 0;
    A::AssiIntervall = 99;
    A::AssiRichtig = 30;
    A::AssiFalsch = 10;
    A::AssiZeit = 60;
    A::AssiLevel = 1;
    A::Speichern();
}

struct Road {
    const char* what;
    std::function<void()> go;
};

TEST_F(LessonRefit, EveryRoadToAnotherLessonRefitsPianoButtonsAndStaff) {
    const Road roads[] = {
        {"a lesson of another book in the browser", [this] { chooseInBrowser(2, 3); }},
        {"a lesson whose key is chosen on the circle of fifths",
         [this] {
             chooseInBrowser(3, 15);
             ASSERT_TRUE(gui.pressPanel(B::QuintenPanel, 69, 185));  // E flat major
             run();
         }},
        {"the wizard's lesson, chosen in My lessons",
         [this] {
             saveWizardLesson();
             chooseInBrowser(kEigenesBuch, 1);
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.what);
        useLesson({"43|46|49"});
        menu(MDI::MENU_FLOATING);
        tick();
        ASSERT_EQ(KlavierTyp::FirstLeft->Midi, 72);
        const std::shared_ptr<Lektion> vorher = Lektion::AktLektion;
        road.go();
        ASSERT_NE(Lektion::AktLektion, vorher) << "the road loaded a lesson";
        EXPECT_FALSE(gui.isShown(B::Window));
        menu(MDI::MENU_PRACTICE);  // from the home panel, which shows the chosen lesson
        expectFitted(*Lektion::AktLektion);
    }
}

}  // namespace
