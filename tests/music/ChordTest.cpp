#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "i18n/Sprache.h"
#include "music/Akkord.h"

namespace {

// Treble chroma values of block `block`: spelling index 0 Cb, 1 C, 2 C# ... 19 B, 20 B#.
int treble(int block, int spelling) {
    return block * 21 + spelling;
}
int bass(int block, int spelling) {
    return 100 + block * 21 + spelling;
}

// ---- intervals ------------------------------------------------------------------------

struct IntervalCase {
    int unten, oben;
    int expected;
    const char* why;
};

const IntervalCase kIntervals[] = {
    {22, 28, intervall::kM3, "C4-E4"},
    {28, 22, intervall::kM3, "E4-C4, given top first"},
    {22, 27, intervall::km3, "C4-Eb4"},
    {22, 24, intervall::km2, "C4-Db4"},
    {22, 23, intervall::kA1, "C4-C#4"},
    {22, 22, intervall::kP1, "C4-C4"},
    {19, 21, intervall::kd2, "B3-Cb4, the same sound spelled as a second"},
    {19, 31, intervall::kd5, "B3-F4"},
    {31, 40, intervall::kA4, "F4-B4"},
    {23, 39, intervall::kd7, "C#4-Bb4"},
    {22, 35, intervall::kA5, "C4-G#4"},
    {22, 34, intervall::kP5, "C4-G4"},
    {22, 36, intervall::km6, "C4-Ab4"},
    {22, 43, intervall::kP8, "C4-C5"},
    {23, 43, intervall::kd8, "C#4-C5"},
    {28, 39, intervall::kd5, "E4-Bb4 is a diminished fifth, not a fourth"},
    {bass(2, 16), 22, intervall::km3, "A3 in the bass clef to C4 in the treble"},
    {bass(2, 13), 28, intervall::kM6, "G3 (bass) to E4 (treble)"},
    {22, 46, -1, "C4-D5, a ninth, is wider than an octave"},
    {95, 22, -1, "a rest is no pitch"},
    {100, 122, -1, "100 is no pitch"},
};

TEST(IntervalKind, FromSpelling) {
    for (const IntervalCase& c : kIntervals)
        EXPECT_EQ(IntervallArt(c.unten, c.oben), c.expected) << c.why;
}

TEST(IntervalKind, ShortNamesRoundTripAndStayDistinct) {
    for (int i = 0; i < intervall::kAnzahl; ++i) {
        EXPECT_EQ(IntervallAusKuerzel(IntervallKuerzel(i)), i) << i;
    }
    for (int i = 0; i < akkord::kAnzahl; ++i) EXPECT_EQ(AkkordAusKuerzel(AkkordKuerzel(i)), i) << i;
    EXPECT_EQ(IntervallAusKuerzel("X9"), -1);
    EXPECT_EQ(AkkordAusKuerzel(""), -1);
    EXPECT_EQ(IntervallKuerzel(intervall::kAnzahl), "");
}

// ---- the diatonic chords of all 15 major keys --------------------------------------------

// A major key written as its tonic letter (0 C ... 6 B) and its signature (+ sharps, - flats).
struct MajorKey {
    const char* name;
    int letter;
    int signature;
};
const MajorKey kKeys[] = {{"Cb", 0, -7}, {"Gb", 4, -6}, {"Db", 1, -5}, {"Ab", 5, -4}, {"Eb", 2, -3},
                          {"Bb", 6, -2}, {"F", 3, -1},  {"C", 0, 0},   {"G", 4, 1},   {"D", 1, 2},
                          {"A", 5, 3},   {"E", 2, 4},   {"B", 6, 5},   {"F#", 3, 6},  {"C#", 0, 7}};

// The accidental (-1, 0, 1) the signature gives a letter.
int accidentalOf(int letter, int signature) {
    const int sharpOrder[] = {3, 0, 4, 1, 5, 2, 6};  // F C G D A E B
    const int flatOrder[] = {6, 2, 5, 1, 4, 0, 3};   // B E A D G C F
    for (int i = 0; i < (signature > 0 ? signature : -signature); ++i)
        if ((signature > 0 ? sharpOrder[i] : flatOrder[i]) == letter) return signature > 0 ? 1 : -1;
    return 0;
}

// Scale degree `d` (0 the tonic, 7 the tonic an octave up ...) of the key from treble block 0.
int degree(const MajorKey& key, int d) {
    const int letters = key.letter + d;
    const int letter = letters % 7;
    return treble(letters / 7, letter * 3 + 1 + accidentalOf(letter, key.signature));
}

// The triad and seventh chord types on degrees I to VII of a major key.
const int kTriads[] = {akkord::kDur, akkord::kMoll, akkord::kMoll,      akkord::kDur,
                       akkord::kDur, akkord::kMoll, akkord::kVermindert};
const int kSevenths[] = {akkord::kGrosseSept,    akkord::kMollSept,     akkord::kMollSept,
                         akkord::kGrosseSept,    akkord::kDominantSept, akkord::kMollSept,
                         akkord::kHalbvermindert};

// The stack of degrees d, d+2, d+4 (and d+6) in inversion `inversion`: the lowest tones
// move up an octave (21 chroma values in the same clef).
std::vector<int> diatonicStack(const MajorKey& key, int d, int tones, int inversion) {
    std::vector<int> stack;
    for (int i = 0; i < tones; ++i) stack.push_back(degree(key, d + 2 * i));
    for (int i = 0; i < inversion; ++i) stack[i] += 21;
    std::rotate(stack.begin(), stack.begin() + inversion, stack.end());
    return stack;
}

TEST(ChordSpelling, DiatonicTriadsAndSeventhsInAllFifteenKeysAndEveryInversion) {
    for (const MajorKey& key : kKeys) {
        for (int d = 0; d < 7; ++d) {
            for (int tones : {3, 4}) {
                const int type = tones == 3 ? kTriads[d] : kSevenths[d];
                for (int inversion = 0; inversion < tones; ++inversion) {
                    const std::vector<int> expected = diatonicStack(key, d, tones, inversion);
                    const std::string where = std::string(key.name) + " major, degree " +
                                              std::to_string(d + 1) + ", " + AkkordKuerzel(type) +
                                              "/" + std::to_string(inversion);
                    EXPECT_EQ(BaueAkkord(degree(key, d), type, inversion), expected) << where;
                    const auto read = ErkenneAkkord(expected);
                    ASSERT_TRUE(read.has_value()) << where;
                    EXPECT_EQ(read->akkord, type) << where;
                    // The root as the stack holds it: an octave up once it is no longer lowest.
                    EXPECT_EQ(read->grundton, degree(key, d) + (inversion > 0 ? 21 : 0)) << where;
                    EXPECT_EQ(read->umkehrung, inversion) << where;
                    EXPECT_EQ(read->Schluessel(),
                              AkkordKuerzel(type) + "/" + std::to_string(inversion));
                }
            }
        }
    }
}

// ---- every type, spelled by hand --------------------------------------------------------

struct HandSpelled {
    int type;
    std::vector<int> notes;  // root position, treble spelling indices in block 1 (+21 above)
};
// C=1 C#=2 Db=3 D=4 D#=5 Eb=6 E=7 E#=8 Fb=9 F=10 F#=11 Gb=12 G=13 G#=14 Ab=15 A=16 A#=17
// Bb=18 B=19 B#=20.
const HandSpelled kHand[] = {
    {akkord::kDur, {7, 14, 19}},                   // E G# B
    {akkord::kMoll, {11, 16, 23}},                 // F# A C#
    {akkord::kVermindert, {14, 19, 25}},           // G# B D
    {akkord::kUebermaessig, {15, 22, 28}},         // Ab C E
    {akkord::kUebermaessig, {16, 23, 29}},         // A C# E#
    {akkord::kSus2, {6, 10, 18}},                  // Eb F Bb
    {akkord::kSus4, {4, 13, 16}},                  // D G A
    {akkord::kSexte, {10, 16, 22, 25}},            // F A C D
    {akkord::kMollSexte, {13, 18, 25, 28}},        // G Bb D E
    {akkord::kDominantSept, {3, 10, 15, 21}},      // Db F Ab Cb
    {akkord::kGrosseSept, {12, 18, 24, 31}},       // Gb Bb Db F
    {akkord::kMollSept, {2, 7, 14, 19}},           // C# E G# B
    {akkord::kHalbvermindert, {20, 26, 32, 38}},   // B# D# F# A#
    {akkord::kVerminderteSept, {14, 19, 25, 31}},  // G# B D F
    {akkord::kVerminderteSept, {2, 7, 13, 18}},    // C# E G Bb
};

TEST(ChordSpelling, EveryTypeAsAnEngraverSpellsIt) {
    for (const HandSpelled& h : kHand) {
        std::vector<int> expected;
        for (int n : h.notes) expected.push_back(treble(1, n));
        const std::string what = AkkordKuerzel(h.type) + " on " + std::to_string(expected[0]);
        EXPECT_EQ(BaueAkkord(expected[0], h.type, 0), expected) << what;
        const auto read = ErkenneAkkord(expected, {h.type});
        ASSERT_TRUE(read) << what;
        EXPECT_EQ(read->akkord, h.type) << what;
        EXPECT_EQ(read->umkehrung, 0) << what;
    }
}

TEST(ChordSpelling, ChordsNeedingADoubleAccidentalOrLeavingTheClefAreNotBuilt) {
    EXPECT_TRUE(BaueAkkord(treble(1, 5), akkord::kUebermaessig, 0).empty());  // D# F## A##
    EXPECT_TRUE(BaueAkkord(treble(1, 0), akkord::kVermindert, 0).empty());    // Cb Ebb Gbb
    EXPECT_TRUE(BaueAkkord(treble(4, 1), akkord::kDur, 0).empty());           // above 90
    EXPECT_TRUE(BaueAkkord(treble(1, 1), akkord::kDur, 3).empty());  // a triad has no third
    EXPECT_TRUE(BaueAkkord(treble(1, 1), akkord::kAnzahl, 0).empty());
    EXPECT_TRUE(BaueAkkord(95, akkord::kDur, 0).empty());
}

TEST(ChordSpelling, BuiltInTheRootsClef) {
    EXPECT_EQ(BaueAkkord(bass(2, 13), akkord::kDominantSept, 1),
              (std::vector<int>{bass(2, 19), bass(3, 4), bass(3, 10), bass(3, 13)}));
}

// ---- reading stacks ------------------------------------------------------------------------

struct ReadCase {
    std::vector<int> chroma;
    const char* key;  // StapelFrage::Schluessel(), "" none
    int grundton;
    const char* why;
};

const ReadCase kRead[] = {
    {{28, 34, 43}, "maj/1", 43, "E G C: C major over its third"},
    {{34, 43, 49}, "maj/2", 43, "G C E: over its fifth"},
    {{43, 34, 28}, "maj/1", 43, "the same notes in any order"},
    {{31, 34, 40, 46}, "dom7/3", 34, "F G B D: G7 over its seventh"},
    {{22, 28, 34, 35}, "", -1, "C E G G#: no chord"},
    {{22, 28, 34, 37}, "m7/1", 37, "C E G A: Am7 over its third (the same notes as C6)"},
    {{16, 22, 28, 34}, "m7/0", 16, "A C E G with A lowest: Am7"},
    {{22, 28, 34, 43}, "maj/0", 22, "a doubled root"},
    {{bass(2, 1), 28, 34}, "maj/0", bass(2, 1), "a grand-staff chord: C3 in the bass, E4 G4"},
    {{22, 25, 34}, "sus2/0", 22, "C D G"},
    {{34, 43, 46}, "sus4/0", 34, "G C D"},
    {{22, 24, 28}, "", -1, "C Db E: a cluster"},
    {{22, 28}, "M3", -1, "two notes: the interval"},
    {{22, 28, 34, 40, 46}, "", -1, "five notes"},
    {{22}, "", -1, "one note"},
    {{22, 28, 95}, "", -1, "a rest in the stack"},
};

TEST(ChordReading, QualityRootAndInversion) {
    for (const ReadCase& c : kRead) {
        const auto read = ErkenneAkkord(c.chroma);
        EXPECT_EQ(read ? read->Schluessel() : "", c.key) << c.why;
        if (read && read->akkord >= 0) {
            EXPECT_EQ(read->grundton, c.grundton) << c.why;
            EXPECT_TRUE(std::is_sorted(read->chroma.begin(), read->chroma.end(), [](int a, int b) {
                return StapelMidi(a) < StapelMidi(b);
            })) << c.why;
        }
    }
}

TEST(ChordReading, EveryRootTypeAndInversionReadsBackAsBuilt) {
    int built = 0;
    for (int spelling = 0; spelling < 21; ++spelling) {
        for (int type = 0; type < akkord::kAnzahl; ++type) {
            for (int inversion = 0; inversion < AkkordToene(type); ++inversion) {
                const std::vector<int> stack = BaueAkkord(treble(1, spelling), type, inversion);
                if (stack.empty()) continue;
                ++built;
                const auto read = ErkenneAkkord(stack);
                ASSERT_TRUE(read);
                // A sixth chord spells a seventh chord (C6 = Am7) and reads as that; an inverted
                // suspended chord spells another in root position (D G C: Gsus4 = Csus2).
                if (read->akkord != type) {
                    EXPECT_TRUE(type == akkord::kSexte || type == akkord::kMollSexte ||
                                ((type == akkord::kSus2 || type == akkord::kSus4) && inversion > 0))
                        << AkkordKuerzel(type) << " on " << spelling << " read as "
                        << read->Schluessel();
                }
                // Preferred, the type reads back exactly.
                const auto preferred = ErkenneAkkord(stack, {type});
                ASSERT_TRUE(preferred);
                EXPECT_EQ(preferred->akkord, type);
                EXPECT_EQ(preferred->grundton, treble(inversion > 0 ? 2 : 1, spelling));
                EXPECT_EQ(preferred->umkehrung, inversion);
            }
        }
    }
    EXPECT_GT(built, 21 * 30);
}

TEST(StackSpan, SemitonesFromLowestToHighest) {
    EXPECT_EQ(StapelSpanneVon({22, 28, 34}), 7);
    EXPECT_EQ(StapelSpanneVon({bass(2, 1), 43}), 24);
    EXPECT_EQ(StapelSpanneVon({22}), 0);
    EXPECT_EQ(StapelMidi(22), 60);
    EXPECT_EQ(StapelMidi(bass(3, 1)), 60);
    EXPECT_EQ(StapelMidi(21), 59);  // Cb4
    EXPECT_EQ(StapelMidi(95), 0);
}

// ---- names ---------------------------------------------------------------------------------

TEST(StackName, IntervalAndChordInTheCurrentLanguage) {
    auto english = std::make_shared<LanguageTable>();
    english->set("INT_6", "Third");
    english->set("INT_17", "Diminished fifth");
    english->set("TON_1", "C");
    english->set("TON_15", "Ab");
    english->set("CHO_1", "Minor");
    english->set("CHO_8", "Dominant seventh");
    english->set("STA_INV_0", "root position");
    english->set("STA_INV_1", "first inversion");
    english->set("STA_INV_3", "third inversion");
    SetCurrentLanguage(english);
    EXPECT_EQ(StapelName(*ErkenneAkkord({22, 28})), "Major third");
    EXPECT_EQ(StapelName(*ErkenneAkkord({19, 31})), "Diminished fifth");
    EXPECT_EQ(StapelName(*ErkenneAkkord({27, 34, 43})), "C Minor, first inversion");
    EXPECT_EQ(StapelName(*ErkenneAkkord(BaueAkkord(treble(1, 15), akkord::kDominantSept, 3))),
              "Ab Dominant seventh, third inversion");
    EXPECT_EQ(StapelName(StapelFrage{}), "");
    SetCurrentLanguage(nullptr);
}

// A chord type's own pattern ("STA_NAME_<type>") comes first; a type without one takes the
// language's common order, and a language without either the English order.
TEST(StackName, EachChordTypeTakesItsOwnPatternBeforeTheCommonOrder) {
    auto table = std::make_shared<LanguageTable>();
    table->set("TON_1", "C");
    table->set("TON_19", "H");
    table->set("CHO_0", "Dur");
    table->set("CHO_1", "Moll");
    table->set("CHO_2", "Vermindert");
    table->set("STA_INV_0", "Grundstellung");
    table->set("STA_INV_1", "erste Umkehrung");
    const std::vector<int> cMoll = BaueAkkord(treble(1, 1), akkord::kMoll, 1);
    const std::vector<int> cDur = BaueAkkord(treble(1, 1), akkord::kDur, 0);
    const std::vector<int> hVermindert = BaueAkkord(treble(1, 19), akkord::kVermindert, 0);
    const struct {
        const char *common, *minor;  // STA_NAME and STA_NAME_1; nullptr: not in the language
        const char *cMinor, *cMajor;
    } cases[] = {
        {"%1 %2, %3", "%k1-Moll, %3", "c-Moll, erste Umkehrung", "C Dur, Grundstellung"},
        {"%2 auf %1 (%3)", "%k1-Moll, %3", "c-Moll, erste Umkehrung", "Dur auf C (Grundstellung)"},
        {"%2 auf %1 (%3)", nullptr, "Moll auf C (erste Umkehrung)", "Dur auf C (Grundstellung)"},
        {nullptr, "%k1-Moll, %3", "c-Moll, erste Umkehrung", "C Dur, Grundstellung"},
        {nullptr, nullptr, "C Moll, erste Umkehrung", "C Dur, Grundstellung"},
    };
    for (const auto& c : cases) {
        auto language = std::make_shared<LanguageTable>(*table);
        if (c.common) language->set("STA_NAME", c.common);
        if (c.minor) language->set("STA_NAME_1", c.minor);
        SetCurrentLanguage(language);
        const std::string patterns =
            std::string(c.common ? c.common : "-") + " / " + (c.minor ? c.minor : "-");
        EXPECT_EQ(StapelName(*ErkenneAkkord(cMoll)), c.cMinor) << patterns;
        EXPECT_EQ(StapelName(*ErkenneAkkord(cDur)), c.cMajor) << patterns;
    }
    // A type's pattern may leave the type word out and write its own.
    table->set("STA_NAME_2", "%1 vermindert, %3");
    SetCurrentLanguage(table);
    EXPECT_EQ(StapelName(*ErkenneAkkord(hVermindert)), "H vermindert, Grundstellung");
    SetCurrentLanguage(nullptr);
}

}  // namespace
