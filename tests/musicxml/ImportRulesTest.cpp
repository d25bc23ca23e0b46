/*
 * Checks the mapping functions the MusicXML import relies on: clef sign, line and octave change to
 * the model's clef numbers, key-signature fifths to key numbers, double accidentals refitted to a
 * neighbouring letter, spelled pitches to a clef's chroma, lengths in eighths to the model's
 * values, and part names with transposition to instrument ids. Each test drives one function from
 * a table of inputs and expected outputs. No test needs program state or a fixture.
 */
#include <gtest/gtest.h>

#include "music/Schluessel.h"
#include "musicxml/ImportRules.h"

namespace {
using namespace musicxml;

TEST(ImportRules, ClefsMapToTheModelsClefs) {
    EXPECT_EQ(clefNumber("G", 2, 0), clef::kTreble);
    EXPECT_EQ(clefNumber("G", 0, 0), clef::kTreble);
    EXPECT_EQ(clefNumber("G", 2, -1), clef::kTreble8vb);
    EXPECT_EQ(clefNumber("F", 4, 0), clef::kBass);
    EXPECT_EQ(clefNumber("F", 4, -1), clef::kBass8vb);
    EXPECT_EQ(clefNumber("C", 3, 0), clef::kAlto);
    EXPECT_EQ(clefNumber("C", 4, 0), clef::kTenor);
    for (auto [sign, line, octave] : {std::tuple{"G", 2, 1},
                                      {"C", 1, 0},
                                      {"F", 3, 0},
                                      {"percussion", 0, 0},
                                      {"TAB", 5, 0},
                                      {"G", 1, 0}})
        EXPECT_EQ(clefNumber(sign, line, octave), std::nullopt) << sign << line << octave;
}

// The key number is fifths × 7 mod 12: 2 fifths give 14 mod 12 = 2, -3 give -21 mod 12 = 3. Six
// sharps or flats would land on 6, so they fall to 11 and 1; seven give 1 and 11, the same numbers
// as five but with another spelling, so they are not exact either.
TEST(ImportRules, FifthsGiveTheKeyOfTheSignature) {
    // fifths -7 ... 7; six and seven become the nearest key with a signature, not exact.
    const int keys[] = {11, 1, 1, 8, 3, 10, 5, 0, 7, 2, 9, 4, 11, 11, 1};
    for (int fifths = -7; fifths <= 7; ++fifths) {
        bool exact = false;
        EXPECT_EQ(tonartOfFifths(fifths, exact), keys[fifths + 7]) << fifths;
        EXPECT_EQ(exact, fifths >= -5 && fifths <= 5) << fifths;
    }
}

// Letters count from C as 0 to B as 6. Refitting may cross an octave boundary, as B##3 to C#4 and
// Cbb4 to Bb3 show, and the MIDI value never changes.
TEST(ImportRules, DoubleAccidentalsMoveToTheNeighbouringLetter) {
    struct Case {
        int letter, alter, octave;
        SpelledPitch expected;
    };
    const Case cases[] = {
        {3, 2, 4, {4, 0, 4}},    // F## -> G
        {2, 2, 4, {3, 1, 4}},    // E## -> F#
        {6, 2, 3, {0, 1, 4}},    // B##3 -> C#4
        {0, -2, 4, {6, -1, 3}},  // Cbb4 -> Bb3
        {3, -2, 4, {2, -1, 4}},  // Fbb -> Eb
        {1, -2, 4, {0, 0, 4}},   // Dbb -> C
    };
    for (const Case& c : cases) {
        bool fitted = false;
        const SpelledPitch pitch = fitSpelling(c.letter, c.alter, c.octave, fitted);
        EXPECT_TRUE(fitted);
        EXPECT_EQ(pitch.letter, c.expected.letter);
        EXPECT_EQ(pitch.alter, c.expected.alter);
        EXPECT_EQ(pitch.octave, c.expected.octave);
        EXPECT_EQ(pitch.midi(), (SpelledPitch{c.letter, c.alter, c.octave}.midi()));
    }
    bool fitted = true;
    // A single sharp needs no refit, so fitted comes back false.
    fitSpelling(4, 1, 4, fitted);
    EXPECT_FALSE(fitted);
}

// The hundreds digit names the clef: 0 treble, 1 bass, 2 alto, 3 tenor, 4 and 5 the octave clefs.
// Pitches outside a clef's range give no chroma rather than being clamped.
TEST(ImportRules, PitchesTakeTheirClefsChroma) {
    struct Case {
        SpelledPitch pitch;
        int clefNr;
        std::optional<int> chroma;
    };
    const Case cases[] = {
        {{0, 0, 4}, clef::kTreble, 22},   // middle C
        {{0, -1, 3}, clef::kTreble, 0},   // Cb3: the treble clef's lowest value
        {{2, -1, 7}, clef::kTreble, 90},  // Eb7: its highest
        {{2, 0, 7}, clef::kTreble, std::nullopt},
        {{6, 0, 2}, clef::kTreble, std::nullopt},
        {{0, 0, 1}, clef::kBass, 101},            // C1
        {{0, -1, 1}, clef::kBass, std::nullopt},  // 100 is no pitch
        {{0, 0, 4}, clef::kBass, 164},
        {{3, 1, 4}, clef::kAlto, 253},
        {{0, 0, 4}, clef::kTenor, 343},
        {{4, 0, 2}, clef::kTreble8vb, 413},  // a guitar's G2 as the octave clef reads it
        {{2, 0, 1}, clef::kBass8vb, 528},    // E1 of a bass guitar
    };
    for (const Case& c : cases)
        EXPECT_EQ(chromaInClef(c.pitch, c.clefNr), c.chroma)
            << c.pitch.letter << "/" << c.pitch.alter << "/" << c.pitch.octave << " clef "
            << c.clefNr;
}

// Only 1, 2, 3, 4, 6 and 8 come out here. Lengths between two of them fall to the lower one (5 to
// 4, 7 to 6), fractions round (2.9 to 3), nothing goes below 1 and anything from 8 up becomes 8.
TEST(ImportRules, LengthsFitTheModelsValues) {
    const std::pair<double, int> cases[] = {{0.25, 1}, {0.5, 1}, {1, 1},   {2, 2},   {3, 3},
                                            {4, 4},    {5, 4},   {6, 6},   {7, 6},   {8, 8},
                                            {12, 8},   {16, 8},  {2.9, 3}, {0.67, 1}};
    for (auto [eighths, fitted] : cases) EXPECT_EQ(fitEighths(eighths), fitted) << eighths;
}

// The semitones must match the table, as "Classical Guitar" at -12 shows against "Guitar" at 0. A
// generic name is resolved by the transposition alone only when one instrument has it; no match or
// a tie gives an empty id.
TEST(ImportRules, InstrumentsByNameAndTransposition) {
    struct Case {
        const char* name;
        int semitones;
        const char* id;
    };
    const Case cases[] = {
        {"B\u266d Trumpet", -2, "trumpet-bb"},
        {"Clarinet in B\u266d", -2, "clarinet-bb"},
        {"Clarinet in A", -3, ""},  // no A clarinet in the table
        {"Bass Clarinet", -14, ""},
        {"Alto Saxophone", -9, "alto-sax"},
        {"Tenor Saxophone", -14, "tenor-sax"},
        {"Horn in F", -7, "horn-f"},
        {"Guitar", 0, "guitar"},
        {"Classical Guitar", -12, "guitar"},
        {"Bass Guitar", -12, "bass-guitar"},
        {"Violoncello", 0, "cello"},
        {"Viola", 0, "viola"},
        {"Piano", 0, "piano"},
        {"Tenor", -12, "voice-tenor"},
        {"Tuba", 0, ""},
        {"Melody", -9, "alto-sax"},  // only one instrument sounds a major sixth lower
        {"Melody", -2, ""},          // two do a tone lower
        {"Melody", 0, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(instrumentFor(c.name, c.semitones), c.id) << c.name;
}

}  // namespace
