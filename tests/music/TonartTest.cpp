/*
 * Tests the key tables. VorzeichenFeld returns a nine-value record for a key: one flag for each
 * letter from C to B, then a width and a kind, all zero for keys without a signature.
 * HatVorzeichenSetzen fills the global arrays HatVorzeichen and IstAktivBeiTonart from the key's
 * table rows, and SetzeStartwerteTonart clears them. Fixed cases pin chosen keys, while
 * consistency tests run over every shipped key: the width matches the number of altered letters,
 * and the scale rows agree with the signature.
 */
#include <gtest/gtest.h>

#include <climits>

#include "music/Tonart.h"
#include "support/DiagnosticsCapture.h"
#include "support/TestSupport.h"

namespace {

using Flags = std::array<int, 12>;
using Record = std::array<int, 9>;

struct SignatureCase {
    int key;
    // The kind is 0 exactly when no letter is altered and 1 or 2 otherwise, as the width test
    // below requires.
    Record record;  // C D E F G A B, width, kind
};

class Signatures : public ::testing::TestWithParam<SignatureCase> {};

TEST_P(Signatures, GiveLettersWidthAndKind) {
    EXPECT_EQ(VorzeichenFeld(GetParam().key), GetParam().record) << "key " << GetParam().key;
}

const SignatureCase kSignatureCases[] = {
    {0, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
    {1, {0, 1, 1, 0, 1, 1, 1, 100, 2}},
    {2, {1, 0, 0, 1, 0, 0, 0, 40, 1}},
    {3, {0, 0, 1, 0, 0, 1, 1, 60, 2}},
    {4, {1, 1, 0, 1, 1, 0, 0, 80, 1}},
    {5, {0, 0, 0, 0, 0, 0, 1, 20, 2}},
    {7, {0, 0, 0, 1, 0, 0, 0, 20, 1}},
    {8, {0, 1, 1, 0, 0, 1, 1, 80, 2}},
    {9, {1, 0, 0, 1, 1, 0, 0, 60, 1}},
    {10, {0, 0, 1, 0, 0, 0, 1, 40, 2}},
    {11, {1, 1, 0, 1, 1, 1, 0, 100, 1}},
    {6, {}},
    {12, {}},
    {-1, {}},
    {INT_MIN, {}},
    {INT_MAX, {}},
};
INSTANTIATE_TEST_SUITE_P(Cases, Signatures, ::testing::ValuesIn(kSignatureCases));

TEST(SignatureWidth, IsTwentyPixelsPerAccidental) {
    for (int key = 0; key < 12; ++key) {
        Record record = VorzeichenFeld(key);
        int altered = 0;
        for (int letter = 0; letter < 7; ++letter) altered += record[letter];
        // The width is 20 per altered letter: key 1 alters five letters, giving 100.
        EXPECT_EQ(record[7], 20 * altered) << "key " << key;
        EXPECT_EQ(record[8] == 0, altered == 0) << "key " << key;
    }
}

struct ScaleCase {
    int key;
    Flags altered;  // HatVorzeichen
    Flags inScale;  // IstAktivBeiTonart
};

class ScaleTables : public FreshProgramTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(ScaleTables, LoadTheRowsOfTheKey) {
    HatVorzeichenSetzen(GetParam().key);
    EXPECT_EQ(HatVorzeichen, GetParam().altered);
    EXPECT_EQ(IstAktivBeiTonart, GetParam().inScale);
}

const ScaleCase kScaleCases[] = {
    {0, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1}},
    {1, {0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1}, {1, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 0}},
    {2, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0}, {0, 1, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1}},
    {5, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}, {1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 0}},
    {11, {1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0}, {0, 1, 0, 1, 1, 0, 1, 0, 1, 0, 1, 1}},
};
INSTANTIATE_TEST_SUITE_P(Cases, ScaleTables, ::testing::ValuesIn(kScaleCases));

// Every shipped key: the scale has seven notes, and a natural is altered exactly when it
// is left out of the scale while the signature names its letter.
class KeyScales : public FreshProgramTest {};

TEST_F(KeyScales, RowsAgreeWithTheSignatures) {
    // Maps a pitch class to its letter index in the record, or to -1 for pitch classes that have
    // no natural: pitch class 5 is letter 3.
    const int letterOfNatural[12] = {0, -1, 1, -1, 2, 3, -1, 4, -1, 5, -1, 6};
    for (int key : {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11}) {
        HatVorzeichenSetzen(key);
        Record signature = VorzeichenFeld(key);
        int notes = 0;
        for (int pc = 0; pc < 12; ++pc) {
            notes += IstAktivBeiTonart[pc];
            int letter = letterOfNatural[pc];
            int expected = letter >= 0 ? signature[letter] : 0;
            // For key 2 the signature flags C and F, so HatVorzeichen must be 1 at pitch classes 0
            // and 5, and those naturals must be left out of the scale.
            EXPECT_EQ(HatVorzeichen[pc], expected) << "key " << key << " pitch class " << pc;
            if (HatVorzeichen[pc]) {
                EXPECT_EQ(IstAktivBeiTonart[pc], 0) << "key " << key << " pitch class " << pc;
            }
        }
        // Each shipped key must put exactly seven pitch classes in its scale.
        EXPECT_EQ(notes, 7) << "key " << key;
    }
}

TEST_F(KeyScales, KeysWithoutARowClearTheTables) {
    // Loads key 2 first so that the clearing is visible, because key 2 leaves non-zero rows.
    HatVorzeichenSetzen(2);
    DiagnosticsCapture capture;
    for (int key : {6, 12, -1, INT_MIN}) {
        HatVorzeichenSetzen(key);
        EXPECT_EQ(HatVorzeichen, Flags{}) << key;
        EXPECT_EQ(IstAktivBeiTonart, Flags{}) << key;
    }
    std::string diagnostics = capture.take();
    // A key without a row is reported with the same "has 0 of 12" form used for short rows.
    EXPECT_NE(diagnostics.find("HatVorzeichen row 6 has 0 of 12"), std::string::npos)
        << diagnostics;
}

TEST(ScaleTablesAtStart, AreEmpty) {
    // Both arrays are filled with 1 first so that the reset to zero can be observed.
    HatVorzeichen.fill(1);
    IstAktivBeiTonart.fill(1);
    SetzeStartwerteTonart();
    EXPECT_EQ(HatVorzeichen, Flags{});
    EXPECT_EQ(IstAktivBeiTonart, Flags{});
}

}  // namespace
