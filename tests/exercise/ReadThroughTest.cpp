#include <gtest/gtest.h>

#include "exercise/ExerciseFixture.h"

namespace {

// A read-through lesson: its notes come in the piece's order, bar by bar in its time.
class ReadThrough : public ExerciseTest {
  protected:
    std::vector<std::shared_ptr<Note>> fill(const std::string& folge, const std::string& takt,
                                            size_t notes) {
        writeFile(AppPfad + "Lektionen.ini",
                  "[Lesen 1]\r\nName=Piece\r\nNoten=22|25|28|29\r\nSystem=1\r\nTonart=0\r\n"
                  "Intervall=99\r\nSpielZeit=60\r\nMaxRichtig=10\r\nMaxFalsch=3\r\nLevel=1\r\n"
                  "Folge=" +
                      folge + "\r\nTakt=" + takt + "\r\nTempo=80\r\n");
        IniClass::UpdateIniFile(AppPfad + "Lektionen.ini");
        WechsleLektion(1, 0);
        menu(MDI::MENU_FLOATING);
        for (int i = 0; i < 200 && SpielFenster::Haupt->Liste.size() < notes; ++i)
            SpielFenster::AddNeueZufallNoten();
        return {SpielFenster::Haupt->Liste.begin(), SpielFenster::Haupt->Liste.end()};
    }
};

TEST_F(ReadThrough, AsksItsNotesInOrderAndStartsAgainAtTheEnd) {
    auto notes = fill("22:2|25:2|28:2|29:2", "4/4", 8);
    ASSERT_EQ(notes.size(), 8u);
    const int order[] = {22, 25, 28, 29, 22, 25, 28, 29};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(notes[i]->ChromaEcht, order[i]) << i;
        EXPECT_EQ(notes[i]->Aktiv, 1) << i;
        EXPECT_EQ(notes[i]->Lang, 2) << i;
    }
    EXPECT_EQ(Lektion::AktLektion->Tempo, 80);
}

// Rests and the continuation of a tied note are shown in their place but not asked; a
// dotted length is written as a note tied to the rest of its length.
TEST_F(ReadThrough, RestsAndTiesAreShownButNotAsked) {
    auto notes = fill("22:4|t:2|r:2|25:3|28:1", "4/4", 6);
    ASSERT_GE(notes.size(), 6u);
    struct Expected {
        int chroma, lang, aktiv, taktPos;
    } expected[] = {{22, 4, 1, 0}, {22, 2, 0, 4}, {95, 2, 0, 6},
                    {25, 2, 1, 0}, {25, 1, 0, 2}, {28, 1, 1, 3}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(notes[i]->ChromaEcht, expected[i].chroma) << i;
        EXPECT_EQ(notes[i]->Lang, expected[i].lang) << i;
        EXPECT_EQ(notes[i]->Aktiv, expected[i].aktiv) << i;
        EXPECT_EQ(notes[i]->TaktPos, expected[i].taktPos) << i;
    }
}

// Bar lines (a note at bar position 0) fall where the time signature says; a note that
// crosses one goes on tied in the next bar.
struct BarCase {
    std::string folge, takt;
    std::vector<int> barStarts;  // indexes of the notes that open a bar
};

class ReadThroughBars : public ReadThrough, public ::testing::WithParamInterface<BarCase> {};

TEST_P(ReadThroughBars, FallWhereTheTimeSaysAndTheStaffDrawsIt) {
    const BarCase& c = GetParam();
    auto notes = fill(c.folge, c.takt, 9);
    ASSERT_GE(notes.size(), 9u);
    std::vector<int> starts;
    for (size_t i = 0; i < 9; ++i)
        if (notes[i]->TaktPos == 0) starts.push_back(static_cast<int>(i));
    EXPECT_EQ(starts, c.barStarts);
    const std::string zaehler = c.takt.substr(0, c.takt.find('/'));
    EXPECT_EQ(SpielFenster::Haupt->TaktZaehler, std::stoi(zaehler));
    EXPECT_EQ(SpielFenster::Haupt->TaktNenner, std::stoi(c.takt.substr(c.takt.find('/') + 1)));
}

INSTANTIATE_TEST_SUITE_P(Times, ReadThroughBars,
                         ::testing::Values(BarCase{"22:2|25:2|28:2", "3/4", {0, 3, 6}},
                                           BarCase{"22:2|25:2|28:2|29:2", "2/4", {0, 2, 4, 6, 8}},
                                           BarCase{"22:1|25:1|28:1", "3/8", {0, 3, 6}},
                                           // a half note crosses the 3/4 bar line after a half: a
                                           // quarter, then one tied over
                                           BarCase{"22:4|25:4|28:4", "3/4", {0, 2, 4, 6, 8}}));

TEST_F(ReadThrough, AThreeFourLessonDrawsThreeFour) {
    fill("22:2|25:2|28:2", "3/4", 3);
    tick();
    auto* canvas = static_cast<RecordingCanvas*>(Ui::mainCanvas());
    int threes = 0, fours = 0;
    for (const DrawCall& call : canvas->calls) {
        if (call.kind != DrawCall::Text) continue;
        threes += call.imageName == "3";
        fours += call.imageName == "4";
    }
    EXPECT_EQ(threes, 1);
    EXPECT_EQ(fours, 1);
}

TEST_F(ReadThrough, ALessonWithoutFolgeKeepsFourFourAndRandomNotes) {
    useLesson({"22|25|28|29"});
    menu(MDI::MENU_FLOATING);
    for (int i = 0; i < 12; ++i) SpielFenster::AddNeueZufallNoten();
    EXPECT_TRUE(Lektion::AktLektion->Folge.empty());
    EXPECT_EQ(SpielFenster::Haupt->TaktZaehler, 4);
    EXPECT_EQ(SpielFenster::Haupt->TaktNenner, 4);
    for (const auto& note : SpielFenster::Haupt->Liste) EXPECT_EQ(note->Aktiv, 1);
}

}  // namespace
