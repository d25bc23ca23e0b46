// The two lessons an imported piece becomes, from a hand-made piece.

#include <gtest/gtest.h>

#include "lessons/LektionAusStueck.h"
#include "lessons/LessonFixture.h"

namespace {

ImportNote note(int chroma, int eighths, int bar, int position, bool tied = false) {
    return {chroma, eighths, bar, position, tied};
}

// A waltz for violin in G major: a one-quarter pickup, then two bars with a tie and a rest.
ImportPiece waltz() {
    ImportStaff staff;
    staff.system = 1;
    // Tonart 7 with 3 over 4 is what the expectations read back as the G major signature and the
    // Takt text "3/4".
    staff.tonart = 7;
    staff.beats = 3;
    staff.beatType = 4;
    // Each bar of 3/4 holds 6 eighths: bar 1 is 4 + 2, and bar 2 is 2 + 2 + 2. The pickup in bar 0
    // is only 2 of them, which is why the read-through starts with a rest of 4.
    staff.notes = {note(34, 2, 0, 0),                                               // G4 pickup
                   note(43, 4, 1, 0),       note(40, 2, 1, 4),                      // C5 half, B4
                   note(40, 2, 2, 0, true), note(-1, 2, 2, 2), note(22, 2, 2, 4)};  // tie, rest, C4
    ImportPart part;
    part.id = "P1";
    part.name = "Violin";
    part.instrument = "violin";
    part.staves = {staff};
    ImportPiece piece;
    piece.title = "Little Waltz";
    piece.movement = "Trio";
    piece.composer = "A. Composer";
    piece.parts = {part};
    return piece;
}

// A piano part: treble and bass staff.
ImportPiece piano() {
    ImportStaff rechts, links;
    // System 1 is the treble staff and 2 the bass; choosing both staves later yields System 3.
    rechts.system = 1;
    links.system = 2;
    rechts.notes = {note(22, 4, 0, 0), note(28, 4, 0, 4)};
    links.notes = {note(122, 8, 0, 0)};
    ImportPart part;
    part.name = "Piano";
    part.staves = {rechts, links};
    ImportPiece piece;
    piece.title = "Chorale";
    piece.parts = {part};
    return piece;
}

class PieceLessons : public LessonTest {};

TEST_F(PieceLessons, TheNotePoolHoldsThePitchesKeyAndLargestStep) {
    std::string fehler;
    // The choice lists part index, staves, tempo and source path. The description must name the
    // file but leave out the directories in front of it.
    ImportLessons l = LektionenAusStueck(waltz(), {0, {}, 90, "/home/anna/waltz.musicxml"}, fehler);
    EXPECT_EQ(fehler, "");
    // The tied B4 and the rest do not add entries, so each pitch is listed once. In the piano case
    // the pool reads 122 before 22, so the entries are ordered as text, not as numbers.
    EXPECT_EQ(l.pool.Noten, "22|34|40|43");
    EXPECT_EQ(l.pool.System, 1);
    EXPECT_EQ(l.pool.Tonart, 7);
    EXPECT_EQ(l.pool.Instrument, "violin");
    // The steps between sounding notes are G4 to C5 (5), C5 to B4 (1) and B4 to C4 (11), so the
    // largest is 11.
    EXPECT_EQ(l.pool.Intervall, 11) << "B4 down to C4 after the tie and the rest";
    EXPECT_NE(l.pool.Name.find("Little Waltz - Trio"), std::string::npos);
    EXPECT_NE(l.pool.Beschreibung.find("A. Composer"), std::string::npos);
    EXPECT_NE(l.pool.Beschreibung.find("waltz.musicxml"), std::string::npos);
    EXPECT_EQ(l.pool.Beschreibung.find("/home/anna"), std::string::npos);
    EXPECT_GT(l.pool.MaxRichtig, 0);
    EXPECT_GT(l.pool.SpielZeit, 0);
}

TEST_F(PieceLessons, TheReadThroughFollowsThePieceInItsTime) {
    std::string fehler;
    ImportLessons l = LektionenAusStueck(waltz(), {0, {}, 90, "waltz.musicxml"}, fehler);
    EXPECT_EQ(l.readThrough.Name, "Little Waltz - Trio");
    EXPECT_EQ(l.readThrough.Takt, "3/4");
    EXPECT_EQ(l.readThrough.Tempo, 90);
    EXPECT_EQ(l.readThrough.Noten, "22|34|40|43");
    // Entries are spelling:eighths, with r for a rest and t for the tied continuation. The leading
    // r:4 fills the pickup bar up to its 6 eighths.
    EXPECT_EQ(l.readThrough.Folge, "r:4|34:2|43:4|40:2|t:2|r:2|22:2");
    EXPECT_EQ(l.readThrough.MaxRichtig, 4) << "the tie continuation is not asked";
    // The time allowed must be at least three for each asked note.
    EXPECT_GE(l.readThrough.SpielZeit, 3 * l.readThrough.MaxRichtig);
    EXPECT_EQ(l.readThrough.System, 1);
    EXPECT_EQ(l.readThrough.Tonart, 7);
}

TEST_F(PieceLessons, APianoPartsTwoStavesMakeAGrandStaffPool) {
    std::string fehler;
    // With both staves the pool mixes treble and bass notes, but the read-through follows only the
    // treble staff.
    ImportLessons both = LektionenAusStueck(piano(), {0, {0, 1}, 80, "c.mxl"}, fehler);
    EXPECT_EQ(both.pool.System, 3);
    EXPECT_EQ(both.pool.Noten, "122|22|28");
    EXPECT_EQ(both.readThrough.Folge, "22:4|28:4");
    // The bass alone gives System 2, and its whole note becomes one entry of 8 eighths.
    ImportLessons bass = LektionenAusStueck(piano(), {0, {1}, 80, "c.mxl"}, fehler);
    EXPECT_EQ(bass.pool.System, 2);
    EXPECT_EQ(bass.readThrough.Folge, "122:8");
    EXPECT_EQ(fehler, "");
}

// Empty bars, a second voice and a note too long for its bar keep the bar lines in place.
TEST_F(PieceLessons, TheFolgeKeepsBarsWhole) {
    ImportStaff staff;
    // The bar length is 8 eighths here. In bar 0 the second note at position 0 is dropped and its
    // place becomes r:2. The 8-eighth note at position 4 is cut to the 4 eighths left in the bar.
    // Empty bar 1 becomes r:8. In bar 2 the note at position 2 is padded with r:2 before it and
    // r:4 after it.
    staff.notes = {note(22, 2, 0, 0), note(25, 2, 0, 0), note(28, 8, 0, 4), note(29, 2, 2, 2)};
    EXPECT_EQ(FolgeAusStaff(staff, 8), "22:2|r:2|28:4|r:8|r:2|29:2|r:4");
}

TEST_F(PieceLessons, AChoiceOfNothingSaysSoAndMakesNoLesson) {
    for (const ImportWahl& wahl :
         {ImportWahl{3, {}, 80, "x"}, ImportWahl{-1, {}, 80, "x"}, ImportWahl{0, {5}, 80, "x"}}) {
        std::string fehler;
        ImportLessons l = LektionenAusStueck(waltz(), wahl, fehler);
        EXPECT_NE(fehler, "") << wahl.part;
        EXPECT_EQ(l.pool.Noten, "");
        EXPECT_EQ(l.readThrough.Folge, "");
    }
}

// Saved and loaded again, the read-through lesson carries its order, time and tempo.
TEST_F(PieceLessons, SavedReadThroughLoadsWithItsOrder) {
    std::string fehler;
    ImportLessons l = LektionenAusStueck(waltz(), {0, {}, 90, "waltz.musicxml"}, fehler);
    // A fresh empty file is written and its cache reread. The save must then land in section 1,
    // which `readLesson` loads back.
    const std::string datei = AppPfad + "Lektionen.ini";
    writeFile(datei, "");
    IniClass::UpdateIniFile(datei);
    const int nummer = SaveLektionInFreie(datei, l.readThrough, [](int) { return ""; });
    ASSERT_EQ(nummer, 1);
    auto lektion = readLesson(1, 0);
    // The seven entries match the seven tokens of the Folge text. Index 1 is the G4 pickup and
    // index 4 the tie.
    ASSERT_EQ(lektion->Folge.size(), 7u);
    EXPECT_EQ(lektion->Folge[1].chroma, 34);
    EXPECT_EQ(lektion->Folge[4].art, FolgeEintrag::Bindung);
    EXPECT_EQ(lektion->TaktZaehler, 3);
    EXPECT_EQ(lektion->TaktNenner, 4);
    EXPECT_EQ(lektion->Tempo, 90);
    EXPECT_EQ(lektion->Tonart, 7);
    EXPECT_EQ(lektion->Instrument, "violin");
    EXPECT_TRUE(IstVollstaendigeLektion(datei, 1));
}

}  // namespace
