// The learner's road of "Import a piece": the Start menu, the file, the part, two lessons
// in "My lessons", and the read-through practised in scrolling notes.

#include <gtest/gtest.h>

#include <cstring>

#include "dialogs/ImportFenster.h"
#include "dialogs/LektionenBrowser.h"
#include "exercise/ExerciseFixture.h"
#include "i18n/Sprache.h"
#include "lessons/LektionsBuch.h"

namespace {

// A waltz for violin in G major, 3/4: G4 B4 D5 | C5 (half) rest |, with one grace note
// the program leaves out.
const char* const kWaltz = R"(<?xml version="1.0" encoding="UTF-8"?>
<score-partwise version="3.1">
  <work><work-title>Little Waltz</work-title></work>
  <identification><creator type="composer">Anna Example</creator></identification>
  <part-list><score-part id="P1"><part-name>Violin</part-name></score-part></part-list>
  <part id="P1">
    <measure number="1">
      <attributes><divisions>1</divisions><key><fifths>1</fifths></key>
        <time><beats>3</beats><beat-type>4</beat-type></time>
        <clef><sign>G</sign><line>2</line></clef></attributes>
      <note><pitch><step>G</step><octave>4</octave></pitch><duration>1</duration><type>quarter</type></note>
      <note><grace/><pitch><step>A</step><octave>4</octave></pitch><type>eighth</type></note>
      <note><pitch><step>B</step><octave>4</octave></pitch><duration>1</duration><type>quarter</type></note>
      <note><pitch><step>D</step><octave>5</octave></pitch><duration>1</duration><type>quarter</type></note>
    </measure>
    <measure number="2">
      <note><pitch><step>C</step><octave>5</octave></pitch><duration>2</duration><type>half</type></note>
      <note><rest/><duration>1</duration><type>quarter</type></note>
    </measure>
  </part>
</score-partwise>
)";

// A chorale for piano: C4 E4 on the treble staff over C3 on the bass staff.
const char* const kChorale = R"(<?xml version="1.0" encoding="UTF-8"?>
<score-partwise version="3.1">
  <work><work-title>Chorale</work-title></work>
  <part-list><score-part id="P1"><part-name>Piano</part-name></score-part></part-list>
  <part id="P1">
    <measure number="1">
      <attributes><divisions>1</divisions><key><fifths>0</fifths></key>
        <time><beats>4</beats><beat-type>4</beat-type></time><staves>2</staves>
        <clef number="1"><sign>G</sign><line>2</line></clef>
        <clef number="2"><sign>F</sign><line>4</line></clef></attributes>
      <note><pitch><step>C</step><octave>4</octave></pitch><duration>2</duration><type>half</type><staff>1</staff></note>
      <note><pitch><step>E</step><octave>4</octave></pitch><duration>2</duration><type>half</type><staff>1</staff></note>
      <backup><duration>4</duration></backup>
      <note><pitch><step>C</step><octave>3</octave></pitch><duration>4</duration><type>whole</type><staff>2</staff></note>
    </measure>
  </part>
</score-partwise>
)";

// Fixture for the import road. It reads back "My lessons", sets the file the headless dialog
// returns, and runs the event loop.
class ImportPiece_ : public ExerciseTest {
  protected:
    // The names of the lessons in "My lessons".
    std::vector<std::string> ownLessons() {
        std::vector<std::string> namen;
        // Sections "Lesen 1" to "Lesen 99" of the own book are read. Sections without a name are
        // skipped.
        for (int n = 1; n <= 99; ++n) {
            std::string name = IniClass::Lesen(ownBookFile(), "Lesen " + std::to_string(n), "Name");
            if (!name.empty()) namen.push_back(name);
        }
        return namen;
    }
    // The headless GUI answers the next file request with this path. The file is written first, so
    // the import finds it.
    void chooseFile(const std::string& name, const std::string& content) {
        gui.chosenFile = AppPfad + name;
        writeFile(gui.chosenFile, content);
    }
    // Handles the GUI actions queued by clicks and menus. Each check after a click waits until
    // run() returns.
    void run() { Programm::EventLoop(); }
};

TEST_F(ImportPiece_, TheStartMenuImportsAPieceAsTwoLessonsThatReadItInOrder) {
    writeFile(ownBookFile(), "");
    chooseFile("waltz.musicxml", kWaltz);
    menu(MDI::MENU_IMPORT);
    // One menu command asks for one file.
    ASSERT_EQ(gui.fileRequests.size(), 1u);
    ASSERT_TRUE(gui.isShown(ImportFenster::Window));
    EXPECT_EQ(gui.itemText(ImportFenster::PartBox, 0), "Violin");
    EXPECT_FALSE(gui.isShown(ImportFenster::ObenBox)) << "one staff: no staves to choose";
    EXPECT_NE(gui.shown(ImportFenster::HinweisLabel).find(Lokalisiere("{{grace notes}} (1)")),
              std::string::npos)
        << "the learner sees what was left out before importing";

    // Importing writes two lessons: one whose name contains the title, and one named exactly the
    // title.
    ASSERT_TRUE(gui.click(ImportFenster::ImportKnopf));
    run();
    const std::vector<std::string> namen = ownLessons();
    ASSERT_EQ(namen.size(), 2u);
    EXPECT_NE(namen[0].find("Little Waltz"), std::string::npos);
    EXPECT_EQ(namen[1], "Little Waltz");
    EXPECT_FALSE(gui.isShown(ImportFenster::Window));
    EXPECT_TRUE(gui.isShown(LektionenBrowser::Window)) << "the browser shows the new lessons";
    // The current book is set to the own book.
    EXPECT_EQ(IniClass::Lesen("", "Allgemein", "Buch"), "DE " + std::to_string(kEigenesBuch));
    ASSERT_FALSE(gui.messages.empty());
    EXPECT_NE(gui.messages.back().second.find(Lokalisiere("{{grace notes}} (1)")),
              std::string::npos);

    // The read-through, practised in scrolling notes, asks the piece's notes in order.
    ASSERT_TRUE(gui.click(LektionenBrowser::Button[LektionenBrowser::BUT_OK]));
    run();
    menu(MDI::MENU_FLOATING);
    EXPECT_EQ(Lektion::AktLektion->Name, "Little Waltz");
    // The waltz is in 3/4, so TaktZaehler counts three beats per bar.
    EXPECT_EQ(SpielFenster::Haupt->TaktZaehler, 3);
    const int erwartet[] = {34, 40, 46, 43};  // G4 B4 D5 C5
    for (int chroma : erwartet) {
        Note* note = waitForNote();
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->ChromaEcht, chroma);
        // Answering each note right moves on to the next one. The grace note and the rest are
        // never asked.
        SpielFenster::EmpfangeNote(note->EchtMidi, 2);
    }
}

// Each bad file: its name, its content, and a word of the message the learner reads.
struct BadFile {
    // The file's name, its content and a word expected in the learner's message.
    std::string name, content, word;
};

// Runs ImportPiece_'s road once per BadFile.
class BadImport : public ImportPiece_, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadImport, LeavesMyLessonsAsItWasAndSaysWhy) {
    const std::string buch = "[Lesen 1]\r\nName=Mine\r\nNoten=22|25\r\n";
    // The own book holds one lesson beforehand, so the test can see whether it is changed.
    writeFile(ownBookFile(), buch);
    chooseFile(GetParam().name, GetParam().content);
    {
        // The import's diagnostics are kept out of the test output.
        DiagnosticsCapture quiet;
        menu(MDI::MENU_IMPORT);
        run();
    }
    EXPECT_FALSE(gui.isShown(ImportFenster::Window));
    ASSERT_EQ(gui.messages.size(), 1u);
    EXPECT_NE(gui.messages[0].second.find(GetParam().name), std::string::npos);
    EXPECT_NE(gui.messages[0].second.find(GetParam().word), std::string::npos)
        << gui.messages[0].second;
    // The own book is read back byte for byte as written.
    EXPECT_EQ(readFile(ownBookFile()), buch);
}

// A file cut off inside a tag, and the waltz padded with 21 MiB of spaces, which is over the 20 MB
// the message names.
INSTANTIATE_TEST_SUITE_P(
    Files, BadImport,
    ::testing::Values(BadFile{"broken.musicxml", "<score-partwise><part id=", ""},
                      BadFile{"huge.musicxml",
                              std::string(kWaltz) + std::string(21u * 1024 * 1024, ' '), "20 MB"}));

// The import writes its sentences in tokens; a German learner reads them in German.
TEST_F(ImportPiece_, AGermanLearnerReadsWhatWasLeftOutAndWhyAFileIsBrokenInGerman) {
    // Language 1 is German, as the German texts checked below show.
    MDI::SwitchSprache(1);
    writeFile(ownBookFile(), "");
    chooseFile("waltz.musicxml", kWaltz);
    menu(MDI::MENU_IMPORT);
    ASSERT_TRUE(gui.isShown(ImportFenster::Window));
    // The note on what was left out is given in German.
    EXPECT_EQ(gui.shown(ImportFenster::HinweisLabel), "Weggelassen: Vorschlagsnoten (1).");
    ASSERT_TRUE(gui.click(ImportFenster::AbbruchKnopf));
    run();

    // The waltz with a rest of no length in its second bar.
    std::string broken = kWaltz;
    // The last duration before the end of the part is the rest in bar 2. Setting it to 0 gives a
    // bar with an impossible length.
    broken.replace(
        broken.find("<duration>1</duration><type>quarter</type></note>\n    </measure>\n  </part>"),
        std::strlen("<duration>1</duration>"), "<duration>0</duration>");
    chooseFile("broken.musicxml", broken);
    {
        DiagnosticsCapture quiet;
        menu(MDI::MENU_IMPORT);
        run();
    }
    ASSERT_FALSE(gui.messages.empty());
    // The message names the file, the bar and the part in German.
    EXPECT_EQ(gui.messages.back().second,
              "broken.musicxml: Takt 2 der Stimme \"Violin\" enthält eine unmögliche Dauer.");
}

TEST_F(ImportPiece_, TheBrowsersButtonImportsToo) {
    writeFile(ownBookFile(), "");
    chooseFile("waltz.musicxml", kWaltz);
    // Opens the lessons browser, whose import button opens the same dialog as the Start menu.
    LektionenBrowser::ShowBooks();
    ASSERT_TRUE(gui.click(LektionenBrowser::Button[LektionenBrowser::BUT_IMPORT]));
    run();
    ASSERT_TRUE(gui.isShown(ImportFenster::Window));
    // The tempo slider is set to 100. Its number field follows it, and the second lesson stores it
    // as Tempo.
    ASSERT_TRUE(gui.slide(ImportFenster::TempoFeld, 100));
    run();
    EXPECT_EQ(gui.text(ImportFenster::TempoZahl), "100");
    ASSERT_TRUE(gui.click(ImportFenster::ImportKnopf));
    run();
    EXPECT_EQ(ownLessons().size(), 2u);
    EXPECT_EQ(IniClass::Lesen(ownBookFile(), "Lesen 2", "Tempo"), "100");
    EXPECT_TRUE(gui.isShown(LektionenBrowser::Window));
}

// A part with two staves shows a box for each. An import needs at least one of them ticked.
TEST_F(ImportPiece_, APianoPartOffersItsStavesAndNeedsOneOfThem) {
    writeFile(ownBookFile(), "");
    chooseFile("chorale.musicxml", kChorale);
    menu(MDI::MENU_IMPORT);
    ASSERT_TRUE(gui.isShown(ImportFenster::ObenBox));
    ASSERT_TRUE(gui.isShown(ImportFenster::UntenBox));
    // Both boxes start ticked, so these clicks untick them both.
    ASSERT_TRUE(gui.click(ImportFenster::ObenBox));
    ASSERT_TRUE(gui.click(ImportFenster::UntenBox));
    ASSERT_TRUE(gui.click(ImportFenster::ImportKnopf));
    run();
    EXPECT_TRUE(ownLessons().empty());
    EXPECT_TRUE(gui.isShown(ImportFenster::Window)) << "the learner may tick a staff again";
    // The window stays open with a note that the chosen staves hold no notes, and no lesson is
    // written.
    EXPECT_EQ(gui.shown(ImportFenster::HinweisLabel),
              Lokalisiere("{{The chosen staves hold no notes.}}"));

    // Ticking both again imports both staves.
    ASSERT_TRUE(gui.click(ImportFenster::ObenBox));
    ASSERT_TRUE(gui.click(ImportFenster::UntenBox));
    ASSERT_TRUE(gui.click(ImportFenster::ImportKnopf));
    run();
    ASSERT_EQ(ownLessons().size(), 2u);
    // System 3 is the grand staff that both staves need.
    EXPECT_EQ(IniClass::Lesen(ownBookFile(), "Lesen 1", "System"), "3") << "the grand staff";
    // The second lesson's Folge holds C4 and E4 of the upper staff, each with length 4.
    EXPECT_EQ(IniClass::Lesen(ownBookFile(), "Lesen 2", "Folge"), "22:4|28:4");
}

// No chosen file means no import window and no message.
TEST_F(ImportPiece_, ACancelledChoiceDoesNothing) {
    gui.chosenFile = "";
    menu(MDI::MENU_IMPORT);
    run();
    EXPECT_FALSE(gui.isShown(ImportFenster::Window));
    EXPECT_TRUE(gui.messages.empty());
}

}  // namespace
