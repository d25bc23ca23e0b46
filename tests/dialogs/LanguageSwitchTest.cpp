// One language at a time, in the whole program: the language chosen in the settings
// dialog brings the lesson books, the current lesson's name and the note names along.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Files.h"
#include "dialogs/LektionenBrowser.h"
#include "dialogs/Parameter.h"
#include "dialogs/SettingsChoices.h"
#include "exercise/ExerciseFixture.h"
#include "i18n/Sprache.h"
#include "music/ChromaTyp.h"
#include "notation/NotenFenster.h"

namespace {

using B = LektionenBrowser;
using P = Parameter;
using SettingsChoices::kNamesByHand;
using SettingsChoices::offeredLanguages;

// Drives the settings dialog and the lesson browser through the headless gui, the way a learner
// would. Each helper pumps the event loop after every gui action, so the dialog's handlers have
// run before the next assertion reads program state.
class LanguageSwitch : public ExerciseTest {
  protected:
    void run() { Programm::EventLoop(); }
    void openSettings() {
        menu(MDI::MENU_PARA);
        run();
    }
    void closeSettings() {
        // A fatal assertion inside a void helper leaves only this helper; the calling test goes
        // on, with the dialog possibly still open.
        ASSERT_TRUE(gui.click(P::Button[P::BUT_OK]));
        run();
    }
    // The learner picks a language in the settings dialog, as she would.
    void chooseLanguage(int sprache) {
        openSettings();
        // The combo's row index is the language number itself: in these tests 0 brings English
        // texts and 1 German ones.
        ASSERT_TRUE(gui.choose(P::ComboBox[P::COMB_SPRACHE], sprache));
        run();
        closeSettings();
    }
    // The button is named by its index into P::Button, e.g. P::BUT_NAME_I, and is confirmed with
    // OK like the language choice.
    void chooseNames(int button) {
        openSettings();
        ASSERT_TRUE(gui.click(P::Button[button]));
        run();
        closeSettings();
    }
    // Collects every row of the browser list in order, so a test can compare the whole list at
    // once; the result is empty when the list has no rows.
    std::vector<std::string> listed() {
        std::vector<std::string> items;
        for (int i = 0; i < gui.itemCount(B::ListBox); ++i)
            items.push_back(gui.itemText(B::ListBox, i));
        return items;
    }
    // Book numbers count from 1 and list rows from 0, so book 2 is row 1. After OK the browser
    // stays open, now listing that book's lessons.
    void chooseBook(int nummer) {
        menu(MDI::MENU_CHANGE);
        run();
        ASSERT_TRUE(gui.choose(B::ListBox, nummer - 1));
        run();
        ASSERT_TRUE(gui.click(B::Button[B::BUT_OK]));
        run();
    }
    // The close box leaves the browser without choosing anything, unlike OK.
    void closeBrowser() {
        ASSERT_TRUE(gui.clickCloseBox(B::Window));
        run();
    }
    // The browser writes its preview into Lektion.html in the program folder, so reading that file
    // checks the preview's text without drawing it.
    std::string page() { return readFile(AppPfad + "Lektion.html"); }
    // Reads a key of the [Allgemein] section of the main settings file (empty file name). The
    // dialog stores its choices there as strings, so a value such as "0" is compared as text.
    std::string general(const std::string& key) { return IniClass::Lesen("", "Allgemein", key); }
    // The name learn and see gives the B flat above middle C.
    std::string learnAndSeeNameOfBFlat() {
        // Loads a one-note lesson, switches to learn and see, and hands MIDI note 70 to the play
        // window, so NameText holds the name written for it under the current naming settings.
        useLesson({"22|39"});
        menu(MDI::MENU_LEARN);
        SpielFenster::EmpfangeNote(70, 2);
        return NotenFenster::NameText;
    }
};

TEST_F(LanguageSwitch, TheBooksFollowTheLanguageChosenInTheSettings) {
    // Every expectation below assumes a real change from German (1) to English (0), so a different
    // starting language stops the test here.
    ASSERT_EQ(AktSprache, 1);
    chooseLanguage(0);
    ASSERT_EQ(AktSprache, 0);
    EXPECT_EQ(general("Sprache"), "0");

    menu(MDI::MENU_CHANGE);
    run();
    // Eleven books, each row with a bullet prefix; the learner's own book is last.
    EXPECT_EQ(listed(),
              (std::vector<std::string>{"• Treble clef", "• Bass clef", "• Keys", "• Basic course",
                                        "• Clefs: alto and tenor", "• Clefs: an octave lower",
                                        "• Minor keys", "• Instruments", "• Intervals and chords",
                                        "• Rhythm", "• My lessons"}));
    // The first row's preview is written as soon as the browser opens, before anything is chosen.
    EXPECT_NE(page().find("Reading the treble clef for the right hand"), std::string::npos);
    closeBrowser();

    chooseBook(2);
    ASSERT_TRUE(gui.isShown(B::Window)) << "the lessons of the bass clef book";
    EXPECT_EQ(gui.text(B::UberGadget), "Bass clef");
    // Guards the read of row 2 below.
    ASSERT_GE(gui.itemCount(B::ListBox), 3);
    EXPECT_EQ(gui.itemText(B::ListBox, 2), "• Left hand in C position: C to G");
    // Choosing a row only rewrites the preview; the lesson becomes current only with the OK after
    // it.
    ASSERT_TRUE(gui.choose(B::ListBox, 2));
    run();
    EXPECT_NE(page().find("Only steps from one note to the next."), std::string::npos);
    EXPECT_NE(page().find(">Description<"), std::string::npos) << "the preview's heading";
    ASSERT_TRUE(gui.click(B::Button[B::BUT_OK]));
    run();
    ASSERT_TRUE(Lektion::AktLektion);
    EXPECT_EQ(Lektion::AktLektion->Name, "Left hand in C position: C to G");

    // Back to German: the same book and lesson, in German, without choosing them again.
    const std::vector<int> noten(Lektion::AktLektion->Chroma.begin(),
                                 Lektion::AktLektion->Chroma.begin() + Lektion::AktLektion->Anzahl);
    // The notes were copied before the switch, counting only the first Anzahl entries of Chroma.
    // An equal copy afterwards shows that the same lesson was re-read under its German name, not
    // replaced by another lesson.
    chooseLanguage(1);
    EXPECT_EQ(Lektion::AktLektion->Name, "Linke Hand in C-Lage: C bis G");
    EXPECT_EQ(std::vector<int>(Lektion::AktLektion->Chroma.begin(),
                               Lektion::AktLektion->Chroma.begin() + Lektion::AktLektion->Anzahl),
              noten);
    // The browser opens on the current book, not on the book list, so its title and rows show the
    // bass clef book in German.
    menu(MDI::MENU_OPEN);
    run();
    EXPECT_EQ(gui.text(B::UberGadget), "Bassschlüssel");
    EXPECT_EQ(gui.itemText(B::ListBox, 2), "• Linke Hand in C-Lage: C bis G");
    EXPECT_NE(page().find(">Beschreibung<"), std::string::npos);
}

TEST_F(LanguageSwitch, WithoutABookTheStartCourseFollowsTheLanguage) {
    ASSERT_EQ(general("Buch"), "");
    // Read before the switch, so the check at 129 proves the file was rewritten and did not
    // already hold the English name.
    const std::string first = IniClass::Lesen(lessonFile(), "Lesen 1", "Name");
    chooseLanguage(0);
    EXPECT_EQ(IniClass::Lesen(lessonFile(), "Lesen 1", "Name"), "Right hand: middle C to G");
    EXPECT_NE(first, "Right hand: middle C to G");
    EXPECT_EQ(Lektion::AktLektion->Name, "Right hand: middle C to G");
}

TEST_F(LanguageSwitch, NoteNamesFollowTheLanguageUntilChosenByHand) {
    // Names carry the octave marks of the settings: b' is the B flat above middle C.
    EXPECT_EQ(learnAndSeeNameOfBFlat(), "b'") << "German names in German";
    chooseLanguage(0);
    EXPECT_EQ(general("NotenNamen"), "0");
    EXPECT_EQ(learnAndSeeNameOfBFlat(), "bb'") << "English names after the switch";
    chooseLanguage(1);
    EXPECT_EQ(learnAndSeeNameOfBFlat(), "b'");

    chooseNames(P::BUT_NAME_I);  // Do Re Mi, by hand
    EXPECT_EQ(general(kNamesByHand), "1");
    chooseLanguage(0);
    // The hand choice survives the switch: NotenNamen keeps 2 instead of taking the new language's
    // own names.
    EXPECT_EQ(general("NotenNamen"), "2") << "a hand choice stays";
    EXPECT_EQ(learnAndSeeNameOfBFlat(), "sib'");
}

// Each language's own names and octave marks, as learn and see writes them in a sentence.
TEST_F(LanguageSwitch, EachLanguageBringsItsNamesAndOctaveMarks) {
    // Each row holds a language code, the stored NotenNamen and OktavName values expected after
    // switching to it, and the name learn and see writes.
    struct Case {
        const char* code;
        const char* names;
        const char* octaves;
        const char* bFlat;
    };
    const Case cases[] = {
        {"fr", "4", "3", "Si b\u00e9mol 3"},
        {"it", "2", "3", "Sib3"},
        {"es", "2", "3", "Sib3"},
        {"nl", "5", "1", "bes1"},
        {"pl", "1", "1", "b1"},
        {"en", "0", "0", "bb'"},
        {"de", "1", "0", "b'"},
    };
    // All rows run one after another in the same program, so each switch starts from the previous
    // row's language; the last row returns to German, the fixture's start.
    for (const Case& c : cases) {
        chooseLanguage(SprachNummer(c.code));
        EXPECT_EQ(general("NotenNamen"), c.names) << c.code;
        EXPECT_EQ(general("OktavName"), c.octaves) << c.code;
        EXPECT_EQ(learnAndSeeNameOfBFlat(), c.bFlat) << c.code;
    }
}

TEST_F(LanguageSwitch, OctaveMarksChosenByHandStay) {
    openSettings();
    // Octave marks picked by hand before the switch; French's own marks would otherwise replace
    // them.
    ASSERT_TRUE(gui.click(P::Button[P::BUT_OKT_2]));
    run();
    closeSettings();
    chooseLanguage(SprachNummer("fr"));
    EXPECT_EQ(general("OktavName"), "2");
    EXPECT_EQ(learnAndSeeNameOfBFlat(), "Si b\u00e9mol 4");
}

// A settings file from before the hand choice was remembered.
TEST_F(LanguageSwitch, AnOlderSettingsFileKeepsNamesThatWereNotTheLanguagesOwn) {
    struct Case {
        const char* what;
        const char* namen;
        const char* after;
    };
    // Each row holds a NotenNamen value from a file that has no hand-choice mark, and the value
    // expected after switching from German to English. Only a value that differs from German's own
    // names, and is not empty, counts as a hand choice.
    const Case cases[] = {
        {"German names in German follow the switch", "1", "0"},
        {"English names in German were chosen by hand", "0", "0"},
        {"solfege names were chosen by hand", "2", "2"},
        {"no names at all follow the switch", "", "0"},
    };
    for (const Case& c : cases) {
        // Each row starts in German so that the switch at 201 is a real change. The keys are
        // written after that switch, so the dialog's own writes cannot overwrite them.
        chooseLanguage(1);
        IniClass::Schreiben("", "Allgemein", kNamesByHand, "");
        IniClass::Schreiben("", "Allgemein", "NotenNamen", c.namen);
        chooseLanguage(0);
        EXPECT_EQ(general("NotenNamen"), c.after) << c.what;
    }
}

TEST_F(LanguageSwitch, EveryLanguageOfTheListIsOfferedInItsOwnName) {
    const std::vector<std::string> list = {
        "English", "Deutsch", "Fran\u00e7ais", "Italiano", "Espa\u00f1ol", "Nederlands", "Polski"};
    openSettings();
    std::vector<std::string> offered;
    for (int i = 0; i < gui.itemCount(P::ComboBox[P::COMB_SPRACHE]); ++i)
        offered.push_back(gui.itemText(P::ComboBox[P::COMB_SPRACHE], i));
    EXPECT_EQ(offered, list);
    closeSettings();

    // A language file of the learner's own rewords its language; the list stays.
    Files::writeBytes(AppPfad + "deutsch.ini",
                      "[LanguageDefinition]\nLanguageId=Mein Deutsch\nOK=Passt\n");
    SprachLoader(1, "deutsch");
    EXPECT_EQ(Language[1]->Name, "Mein Deutsch");
    EXPECT_EQ(offeredLanguages(), list);
}

}  // namespace
