#include <gtest/gtest.h>

#include "music/ChromaTyp.h"
#include "music/Tonart.h"
#include "music/Transposer.h"
#include "support/DiagnosticsCapture.h"
#include "support/TestSupport.h"

namespace {

class MinorSpelling : public FreshProgramTest {
  protected:
    void SetUp() override {
        FreshProgramTest::SetUp();
        ChromaTyp::StartUp();
        Transposer::LoadDefinitions();
    }
};

// A minor's raised sixth and seventh (F#4 and G#4) moved to the minor key of each
// signature: the moved note is spelled as that key's raised degree.
struct RaisedCase {
    int tonart;          // the signature, the relative major
    const char* name;    // the minor key
    int sixth, seventh;  // spelling indices of its raised sixth and seventh
};

const RaisedCase kRaised[] = {
    {0, "A minor", 11, 14},        // F#, G#
    {1, "B flat minor", 13, 16},   // G, A
    {2, "B minor", 14, 17},        // G#, A#
    {3, "C minor", 16, 19},        // A, B
    {4, "C sharp minor", 17, 20},  // A#, B#
    {5, "D minor", 19, 2},         // B, C#
    {7, "E minor", 2, 5},          // C#, D#
    {8, "F minor", 4, 7},          // D, E
    {9, "F sharp minor", 5, 8},    // D#, E#
    {10, "G minor", 7, 11},        // E, F#
    {11, "G sharp minor", 8, 13},  // E#, and G for the F## no spelling can write
};

class RaisedDegrees : public MinorSpelling, public ::testing::WithParamInterface<RaisedCase> {};

TEST_P(RaisedDegrees, MoveWithTheKeyAndKeepTheirLetter) {
    const RaisedCase& c = GetParam();
    const int fSharp = 21 + 11, gSharp = 21 + 14;  // treble block 1
    for (int clef : {0, 100}) {
        DiagnosticsCapture quiet;
        const int sixth = Transposer::spellAsRaisedDegree(
            Transposer::Umrechnen(fSharp + clef, c.tonart), c.tonart);
        const int seventh = Transposer::spellAsRaisedDegree(
            Transposer::Umrechnen(gSharp + clef, c.tonart), c.tonart);
        EXPECT_EQ(ChromaTyp::spelling(sixth), c.sixth) << c.name << ", clef " << clef;
        EXPECT_EQ(ChromaTyp::spelling(seventh), c.seventh) << c.name << ", clef " << clef;
        // The spelling changes, never the pitch the table chose.
        EXPECT_EQ(ChromaTyp::Midi(sixth),
                  ChromaTyp::Midi(Transposer::Umrechnen(fSharp + clef, c.tonart)))
            << c.name;
        EXPECT_EQ(ChromaTyp::Midi(seventh),
                  ChromaTyp::Midi(Transposer::Umrechnen(gSharp + clef, c.tonart)))
            << c.name;
        EXPECT_EQ(sixth >= 100, clef == 100) << c.name;
    }
}
INSTANTIATE_TEST_SUITE_P(EveryKey, RaisedDegrees, ::testing::ValuesIn(kRaised),
                         [](const auto& info) {
                             return "key" + std::to_string(info.param.tonart);
                         });

// The natural notes of A minor keep the spelling the major rows give the relative major.
TEST_F(MinorSpelling, TheOtherDegreesKeepTheSpellingOfTheRelativeMajor) {
    const int aMinor[] = {37, 40, 43, 46, 49, 52, 55};  // A4 to G5
    for (int tonart : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11}) {
        for (int note : aMinor) {
            const int moved = Transposer::Umrechnen(note, tonart);
            EXPECT_EQ(Transposer::spellAsRaisedDegree(moved, tonart), moved)
                << note << " in key " << tonart;
        }
    }
}

TEST_F(MinorSpelling, BSharpTakesTheBlockBelowItsC) {
    EXPECT_EQ(Transposer::spellAsRaisedDegree(43, 4), 41);    // C5 in C# minor: B#4
    EXPECT_EQ(Transposer::spellAsRaisedDegree(143, 4), 141);  // the same in the bass clef
    EXPECT_EQ(ChromaTyp::Midi(41), ChromaTyp::Midi(43));
    // C of block 0 has no block below it: it stays C.
    EXPECT_EQ(Transposer::spellAsRaisedDegree(1, 4), 1);
    EXPECT_EQ(Transposer::spellAsRaisedDegree(101, 4), 101);
}

TEST_F(MinorSpelling, KeysWithoutASignatureAndNoPitchesStayAlone) {
    for (int tonart : {6, -1, 12, 99})
        EXPECT_EQ(Transposer::spellAsRaisedDegree(27, tonart), 27) << "key " << tonart;
    for (int chroma : {-1, 0, 91, 100, 191})
        EXPECT_EQ(Transposer::spellAsRaisedDegree(chroma, 7), chroma) << chroma;
    // Eb in E minor is the raised seventh: written D#.
    EXPECT_EQ(ChromaTyp::spelling(Transposer::spellAsRaisedDegree(27, 7)), 5);
}

}  // namespace
