// Scores written by a real program: MuseScore 3's demo scores exported as MusicXML and cut
// to a few bars (scores/README.md). The expected notes were read from the XML by hand: each
// pitch's chroma is 21 per octave block above the clef's lowest C plus its spelling
// (C 1, Db 3, D 4, Eb 6, E 7, F 10, F# 11, G 13, A 16, Bb 18, B 19).

#include <gtest/gtest.h>

#include "Fixtures.h"

namespace {
using mxltest::importFile;
using mxltest::sequence;

struct StaffCase {
    const char* file;
    int part, staff;
    const char* notes;
};

class RealScore : public ::testing::TestWithParam<StaffCase> {};

TEST_P(RealScore, NotesInOrderAsTheScoreWritesThem) {
    const StaffCase& c = GetParam();
    const ImportPiece piece = importFile(c.file);
    ASSERT_EQ(piece.error, "");
    ASSERT_LT(c.part, static_cast<int>(piece.parts.size()));
    ASSERT_LT(c.staff, static_cast<int>(piece.parts[c.part].staves.size()));
    EXPECT_EQ(sequence(piece.parts[c.part].staves[c.staff]), c.notes);
}

INSTANTIATE_TEST_SUITE_P(
    MuseScoreDemos, RealScore,
    ::testing::Values(
        // Piano, right hand (treble, voice 1; voice 2 is left out): a pickup of a rest and
        // sixteenths C4 Db4 Eb4 Db4, then C4; A4 A4 A4 C5; C5 Bb4 F4 G4.
        StaffCase{"reunion.musicxml", 0, 0,
                  "r:1 22:1 24:1 27:1 24:1 22:1 | 37:2 37:2 37:2 43:2 | 43:2 39:2 31:2 34:2"},
        // Piano, left hand (bass clef, 100 + block from C1): F3 C4 C4 Eb3 Bb3 Bb3;
        // D3 Bb3 C4 Bb3 Db3 Bb3 Bb3.
        StaffCase{"reunion.musicxml", 0, 1,
                  "r:4 | 152:1 164:2 164:1 148:1 160:2 160:1 | "
                  "146:1 160:1 164:1 160:1 145:1 160:2 160:1"},
        // B-flat trumpet, written pitch: C5 tied over the bar; Eb5 D5 C5 Bb4 A4 G4; F4 F5.
        StaffCase{"brassed_up.musicxml", 0, 0,
                  "43:8 | t43:8 | 48:1 46:1 43:1 39:2 37:1 34:2 | 31:2 r:2 52:2 r:2"},
        // Tuba in the bass clef: Eb2 tied over the bar; Bb2 C3 Db3 D3; Eb3 Eb2.
        StaffCase{"brassed_up.musicxml", 3, 0,
                  "127:8 | t127:8 | 139:2 143:2 145:2 146:2 | 148:2 r:2 127:2 r:2"},
        // Viola in the alto clef (200 + block from C2): the grace note B3 is left out, F#4
        // held over four bars by ties.
        StaffCase{"dynamic_strings.musicxml", 2, 0,
                  "r:8 | 253:8 | t253:8 | t253:8 | t253:4 t253:4 | 253:4 r:4"},
        // The fugue's viola (alto clef) enters after eight bars' rest with sixteenths, each
        // kept as an eighth: A3 G3 A3 B3 C4 B3 C4 D4; E4 A3 C4 F4 E4 D4 C4 D4 G#3 B3 E4 D4
        // C4 B3.
        StaffCase{"fugue_1.musicxml", 2, 0,
                  "r:8 | r:8 | r:8 | r:8 | r:8 | r:8 | r:8 | r:8 | "
                  "r:4 237:1 234:1 237:1 240:1 243:1 240:1 243:1 246:1 | "
                  "249:1 237:1 243:1 252:1 249:1 246:1 243:1 246:1 235:1 240:1 249:1 246:1 "
                  "243:1 240:1"}));

TEST(RealScore, PartsKeepTheirClefKeyTimeAndInstrument) {
    const ImportPiece brass = importFile("brassed_up.musicxml");
    ASSERT_EQ(brass.parts.size(), 4u);
    EXPECT_EQ(brass.title, "Brassed Up");
    EXPECT_EQ(brass.composer, "James Thistlewood");
    const ImportPart& trumpet = brass.parts[0];
    EXPECT_EQ(trumpet.name, "B\u266d Trumpet");
    EXPECT_EQ(trumpet.transposeSemitones, -2);
    EXPECT_EQ(trumpet.instrument, "trumpet-bb");
    // Written a tone above the trombones' A-flat major: B-flat major.
    EXPECT_EQ(trumpet.staves[0].tonart, 10);
    EXPECT_EQ(brass.parts[1].staves[0].tonart, 8);
    EXPECT_EQ(brass.parts[1].instrument, "trombone");
    EXPECT_EQ(brass.parts[1].staves[0].system, 2);
    EXPECT_EQ(trumpet.staves[0].beats, 2);
    EXPECT_EQ(trumpet.staves[0].beatType, 2);

    const ImportPiece strings = importFile("dynamic_strings.musicxml");
    ASSERT_EQ(strings.parts.size(), 4u);
    EXPECT_EQ(strings.parts[2].name, "Viola");
    EXPECT_EQ(strings.parts[2].instrument, "viola");
    EXPECT_EQ(strings.parts[2].staves[0].system, 4);
    EXPECT_EQ(strings.parts[3].instrument, "cello");
    EXPECT_EQ(strings.parts[3].staves[0].system, 2);
    EXPECT_TRUE(mxltest::mentions(strings, "{{grace notes}} (7)"));

    const ImportPiece piano = importFile("reunion.musicxml");
    ASSERT_EQ(piano.parts.size(), 1u);
    ASSERT_EQ(piano.parts[0].staves.size(), 2u);
    EXPECT_EQ(piano.parts[0].instrument, "piano");
    EXPECT_EQ(piano.parts[0].staves[0].system, 1);
    EXPECT_EQ(piano.parts[0].staves[1].system, 2);
    EXPECT_EQ(piano.parts[0].staves[1].tonart, 5);
    EXPECT_TRUE(mxltest::mentions(piano, "{{notes of second voices}} (9)"));
    EXPECT_TRUE(mxltest::mentions(piano, "{{shorter notes}} (4)"));
}

TEST(RealScore, NotesKnowTheirBarAndPlaceInIt) {
    const ImportPiece brass = importFile("brassed_up.musicxml");
    ASSERT_EQ(brass.error, "");
    const auto& notes = brass.parts[0].staves[0].notes;
    std::vector<int> places;
    for (const ImportNote& note : notes)
        if (note.bar == 2) places.push_back(note.barPosition);
    EXPECT_EQ(places, (std::vector<int>{0, 1, 2, 3, 5, 6}));
}

TEST(RealScore, CompressedFileReadsAsItsScore) {
    // reunion.mxl is reunion.musicxml zipped with a META-INF/container.xml.
    const ImportPiece plain = importFile("reunion.musicxml");
    const ImportPiece zipped = importFile("reunion.mxl");
    ASSERT_EQ(zipped.error, "");
    ASSERT_EQ(zipped.parts.size(), 1u);
    ASSERT_EQ(zipped.parts[0].staves.size(), 2u);
    EXPECT_EQ(sequence(zipped.parts[0].staves[0]), sequence(plain.parts[0].staves[0]));
    EXPECT_EQ(sequence(zipped.parts[0].staves[1]), sequence(plain.parts[0].staves[1]));
    EXPECT_EQ(zipped.title, "Reunion");
}

}  // namespace
