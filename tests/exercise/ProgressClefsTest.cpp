// The progress page of a learner who read the alto, tenor and octave clefs: each clef gets
// its own rows with its own notes at their places on its staff, the page names the clef of
// each weak note, and the CSV carries the clef of every row.

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "dialogs/Fortschritt.h"
#include "dialogs/InfoFenster.h"
#include "exercise/ExerciseFixture.h"
#include "history/Verlauf.h"
#include "music/ChromaTyp.h"
#include "music/Schluessel.h"
#include "notation/Note.h"
#include "notation/NotenFenster.h"
#include "platform/Image.h"
#include "text/Text.h"

namespace {

constexpr int64_t kNow = 1790000000000LL;
constexpr int64_t kDay = 24LL * 3600 * 1000;

// Alto C4, F#4, B4; tenor A3, C4; guitar (treble 8vb) E2, E3; bass guitar (bass 8vb) E1, D2.
struct Asked {
    int chroma, system, right;
};
const std::vector<Asked> kAsked = {{243, 4, 1}, {253, 4, 0}, {261, 4, 1}, {337, 5, 1}, {343, 5, 0},
                                   {407, 6, 0}, {428, 6, 1}, {528, 7, 1}, {546, 7, 1}};

std::vector<AntwortEintrag> answers(const std::string& user) {
    std::vector<AntwortEintrag> list;
    int64_t zeit = kNow - 3 * kDay;
    for (const Asked& a : kAsked) {
        AntwortEintrag e;
        e.Zeit = zeit += 4000;
        e.User = user;
        e.Buch = "DE 5";
        e.Lektion = a.system;
        e.System = a.system;
        e.Methode = 1;
        e.Arbeitsschritt = 2;
        e.Chroma = a.chroma;
        e.Gefragt = Verlauf::Buchstabiert(a.chroma);
        e.Antwort = a.right ? e.Gefragt : "?";
        e.Richtig = a.right;
        e.Millis = 1500;
        e.Geraet = 2;
        list.push_back(e);
    }
    return list;
}

std::vector<int> chromasOf(const std::vector<NotenStand>& noten) {
    std::vector<int> list;
    for (const NotenStand& n : noten) list.push_back(n.Chroma);
    return list;
}

class ProgressClefs : public ExerciseTest {};

// The answered notes of each clef and every natural between its lowest and highest, clef
// by clef; no treble or bass row where nothing was read in them.
TEST_F(ProgressClefs, EachClefGetsOneRunOfRowsWithItsOwnNotes) {
    const FortschrittsDaten d = WerteVerlaufAus(answers("Jonas"), {}, kNow);
    const std::vector<NotenZeile> zeilen = NotenZeilen(d.Noten);
    const std::map<int, std::vector<int>> expected = {
        {4, {243, 246, 249, 252, 253, 255, 258, 261}},  // alto C4 D4 E4 F4 F#4 G4 A4 B4
        {5, {337, 340, 343}},                           // tenor A3 B3 C4
        {6, {407, 410, 413, 416, 419, 422, 425, 428}},  // treble 8vb E2 ... E3
        {7, {528, 531, 534, 537, 540, 543, 546}},       // bass 8vb E1 ... D2
    };
    ASSERT_EQ(zeilen.size(), expected.size());
    auto row = zeilen.begin();
    for (const auto& [systeme, chromas] : expected) {
        EXPECT_EQ(row->Systeme, systeme);
        EXPECT_EQ(chromasOf(row->Noten), chromas) << "staff " << systeme;
        ++row;
    }
    // The counts stay with their notes.
    for (const NotenZeile& z : zeilen)
        for (const NotenStand& n : z.Noten) {
            int asked = 0, right = 0;
            for (const Asked& a : kAsked)
                if (a.chroma == n.Chroma) ++asked, right += a.right;
            EXPECT_EQ(n.Gefragt, asked) << n.Chroma;
            EXPECT_EQ(n.Richtig, right) << n.Chroma;
        }
}

TEST_F(ProgressClefs, AnswersOfAllSixClefsTakeTheOrderOfTheClefNumbers) {
    auto list = answers("Jonas");
    for (int chroma : {22, 164}) {  // middle C in the treble and in the bass
        AntwortEintrag e = list.front();
        e.Chroma = chroma;
        list.push_back(e);
    }
    const FortschrittsDaten d = WerteVerlaufAus(list, {}, kNow);
    std::vector<int> systeme;
    for (const NotenZeile& z : NotenZeilen(d.Noten)) systeme.push_back(z.Systeme);
    EXPECT_EQ(systeme, (std::vector<int>{1, 2, 4, 5, 6, 7}));
}

// Where a note glyph of the recorded picture stands: its row (by the staff origin) and
// its staff step (the glyph's cell top is 171 - 10 * step below its staff's top line
// origin; a lower staff lies SystemDistanz further down).
struct DrawnNote {
    float row;
    int step;
};

TEST_F(ProgressClefs, ThePictureDrawsEachRowInItsClefWithTheNotesOnTheirSteps) {
    const FortschrittsDaten d = WerteVerlaufAus(answers("Jonas"), {}, kNow);
    const std::vector<NotenZeile> zeilen = NotenZeilen(d.Noten);
    RecordingCanvas canvas(NotenBildBreite, NotenBildHoehe(zeilen.size()));
    ZeichneNotenZeilen(canvas, zeilen);

    std::vector<int> clefCells;
    std::vector<float> rowOrigins;
    for (const DrawCall& call : canvas.calls) {
        if (call.kind != DrawCall::Image) continue;
        if (call.imageName == "Schluessel.png") {
            clefCells.push_back(call.cell);
            rowOrigins.push_back(call.state.originY);
        }
        if (call.imageName == "Noten.png") {
            EXPECT_TRUE(call.cell != Note::kViolinSchluessel && call.cell != Note::kBassSchluessel)
                << "no treble or bass clef in these rows";
        }
    }
    EXPECT_EQ(clefCells, (std::vector<int>{0, 1, 2, 3})) << "alto, tenor, treble 8vb, bass 8vb";
    ASSERT_EQ(rowOrigins.size(), zeilen.size());

    for (size_t r = 0; r < zeilen.size(); ++r) {
        const bool lower = SchluesselFuerSystem(zeilen[r].Systeme).Unten == 1;
        std::vector<int> steps, sharps;
        for (const DrawCall& call : canvas.calls) {
            if (call.kind != DrawCall::Image || call.imageName != "Noten.png" ||
                call.state.originY != rowOrigins[r])
                continue;
            const int top = static_cast<int>(call.y) - (lower ? 200 : 0);
            if (call.cell == Note::kViertelHoch || call.cell == Note::kViertelHoch + 1)
                steps.push_back((171 - top) / 10);
            if (call.cell == Note::kKreuz) sharps.push_back((171 - top) / 10);
        }
        std::vector<int> expected, expectedSharps;
        for (const NotenStand& n : zeilen[r].Noten) {
            expected.push_back(ChromaTyp::Y(n.Chroma));
            if (ChromaTyp::Vorzeichen(n.Chroma) == 1)
                expectedSharps.push_back(ChromaTyp::Y(n.Chroma));
        }
        EXPECT_EQ(steps, expected) << "staff " << zeilen[r].Systeme;
        EXPECT_EQ(sharps, expectedSharps) << "staff " << zeilen[r].Systeme;
    }
    // Alto middle C on the middle line, the guitar's low E under three ledger lines.
    EXPECT_EQ(ChromaTyp::Y(243), 13);
    EXPECT_EQ(ChromaTyp::Y(407), 2);
}

// The CSV line that holds the text, without its line end; empty when none does.
std::string lineWith(const std::string& csv, const std::string& text) {
    const size_t at = csv.find(text);
    if (at == std::string::npos) return "";
    const size_t start = csv.rfind("\r\n", at) + 2, end = csv.find("\r\n", at);
    return csv.substr(start, end - start);
}

class ProgressClefsPage : public ExerciseTest {
  protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        Verlauf::Jetzt = [] { return kNow; };
        IniClass::Schreiben("", "Allgemein", "User", "Jonas");
        for (const AntwortEintrag& a : answers("Jonas")) Verlauf::Merke(a);
        PruefungsEintrag e;
        e.Zeit = kNow - kDay;
        e.User = "Jonas";
        e.Buch = "DE 5";
        e.Lektion = 3;
        e.System = 4;
        e.Bewertung = 104;
        Verlauf::Merke(e);
        Verlauf::Schreibe();
    }
    std::string page() { return gui.record(InfoFenster::HtmlView)->pageText; }
};

// The same pitch name means another place in each clef: the weak notes stand under their
// clef's name, in the clefs' order.
TEST_F(ProgressClefsPage, TheWeakNotesAreNamedWithTheirClefInBothLanguages) {
    const struct {
        int sprache;
        const char *alto, *tenor, *guitar;
    } cases[] = {
        {0, "Alto clef", "Tenor clef", "Treble clef 8vb"},
        {1, "Altschlüssel", "Tenorschlüssel", "Oktavierter Violinschlüssel"},
    };
    for (const auto& c : cases) {
        MDI::SwitchSprache(c.sprache);
        menu(MDI::MENU_FORTSCHRITT);
        ASSERT_TRUE(gui.isShown(InfoFenster::Window));
        const std::string weak = std::string(c.alto) + ": " + ChromaTyp::Name(253) + " (0%); " +
                                 c.tenor + ": " + ChromaTyp::Name(343) + " (0%); " + c.guitar +
                                 ": " + ChromaTyp::Name(407) + " (0%)";
        EXPECT_NE(page().find(text::htmlEscape(weak) + "</p>"), std::string::npos) << page();
        ASSERT_TRUE(gui.clickCloseBox(InfoFenster::Window));
        Programm::EventLoop();
    }
}

TEST_F(ProgressClefsPage, ThePictureHasOneRowPerClefAndTheCsvNamesEachRowsClef) {
    menu(MDI::MENU_FORTSCHRITT);
    auto picture = Image::fromPng(readFile(AppPfad + "FortschrittNoten.png"), "notes");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), NotenBildBreite / 2);
    EXPECT_EQ(picture->height(), NotenBildHoehe(4) / 2) << "alto, tenor, treble 8vb, bass 8vb";

    const std::string csv = readFile(AppPfad + "Verlauf.csv");
    EXPECT_EQ(csv.substr(0, csv.find("\r\n")),
              "kind,time,user,book,lesson,key,staff,method,step,asked,answer,right,ms,device,"
              "seconds,played,mistakes,rating,clef");
    const struct {
        std::string staff, asked, clef;
    } rows[] = {
        {"4", "C4", "alto"},       {"4", "F#4", "alto"},      {"5", "C4", "tenor"},
        {"6", "E2", "treble 8vb"}, {"6", "E3", "treble 8vb"}, {"7", "E1", "bass 8vb"},
        {"7", "D2", "bass 8vb"},
    };
    for (const auto& r : rows) {
        const std::string line =
            lineWith(csv, ",\"DE 5\"," + r.staff + ",0," + r.staff + ",1,2," + r.asked + ",");
        ASSERT_FALSE(line.empty()) << r.asked << " in staff " << r.staff << "\n" << csv;
        EXPECT_EQ(line.substr(line.rfind(',') + 1), r.clef) << line;
    }
    std::set<std::string> clefs;
    for (size_t at = csv.find("\r\nanswer,"); at != std::string::npos;
         at = csv.find("\r\nanswer,", at + 1)) {
        const size_t end = csv.find("\r\n", at + 2);
        const std::string line = csv.substr(at + 2, end - at - 2);
        clefs.insert(line.substr(line.rfind(',') + 1));
    }
    EXPECT_EQ(clefs, (std::set<std::string>{"alto", "tenor", "treble 8vb", "bass 8vb"}));
    EXPECT_NE(csv.find(",104,alto\r\n"), std::string::npos) << "the examination's staff";
}

}  // namespace
