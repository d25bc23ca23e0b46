/*
 * Checks the bar rhythm library: reading tokens, bar and beat lengths in ticks (a whole note is
 * 192, a quarter 48), converting ticks to time, writing hand-made bars, drawing random bars,
 * listing attacks and recomputing beams. Helpers turn "|"-separated token strings into values and
 * "n/d" text into signatures. `written` renders a finished bar back into one compact string, so a
 * whole bar can be compared in a single check. The random tests run FuelleTakt over every
 * supported signature, many value sets and many seeds, and check each result against the rules in
 * `expectReadable`; scripted dice pin exact choices.
 */
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "music/Rhythmus.h"

namespace {

using Rhythmus::RhythmusTakt;
using Rhythmus::Taktart;
using Rhythmus::Wert;

// Reads each "|"-separated token. An unreadable token fails the current test and is dropped, so
// "4|q|8" still yields two values alongside one failure.
std::vector<Wert> values(const std::string& tokens) {
    std::vector<Wert> out;
    std::istringstream in(tokens);
    std::string token;
    while (std::getline(in, token, '|')) {
        auto wert = Rhythmus::WertAusToken(token);
        EXPECT_TRUE(wert) << token;
        if (wert) out.push_back(*wert);
    }
    return out;
}

// Splits at the first slash, so "6/8" gives numerator 6 and denominator 8; std::stoi throws if
// either half is not a number.
Taktart signature(const std::string& text) {
    return {std::stoi(text.substr(0, text.find('/'))), std::stoi(text.substr(text.find('/') + 1))};
}

// A bar as a reader sees it: each symbol as its token, "~" when tied on, "b<n>" for its beam
// group, "t" in front of a triplet member.
std::string written(const RhythmusTakt& takt) {
    std::string out;
    for (const auto& e : takt.Ereignisse) {
        if (!out.empty()) out += ' ';
        // The rest mark comes first, then the triplet mark, the base and the dot, so a dotted half
        // rest reads "p2." and a triplet eighth "t8", matching the tokens. Tie and beam marks
        // follow, as in "8~b0".
        out += std::string(e.Pause ? "p" : "") + (e.Triole >= 0 ? "t" : "") +
               std::to_string(e.Basis) + (e.Punktiert ? "." : "");
        if (e.BindungZurNaechsten) out += '~';
        if (e.Balken >= 0) out += "b" + std::to_string(e.Balken);
    }
    return out;
}

// Simple time beats in quarters (48 ticks) and compound time in dotted quarters (72), so 6/8 is
// 144 ticks in two beats and 3/8 is a single 72-tick beat. The unsupported rows, including a zero
// numerator or denominator, report length and beat 0.
TEST(RhythmSignatures, LengthsAndBeats) {
    struct Case {
        Taktart art;
        bool supported;
        int length, beat;
    };
    const Case cases[] = {
        {{2, 4}, true, 96, 48},  {{3, 4}, true, 144, 48}, {{4, 4}, true, 192, 48},
        {{6, 8}, true, 144, 72}, {{3, 8}, true, 72, 72},  {{5, 4}, false, 0, 0},
        {{2, 2}, false, 0, 0},   {{9, 8}, false, 0, 0},   {{0, 4}, false, 0, 0},
        {{4, 0}, false, 0, 0},
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.art.Zaehler) + "/" + std::to_string(c.art.Nenner);
        EXPECT_EQ(Rhythmus::Unterstuetzt(c.art), c.supported) << name;
        EXPECT_EQ(Rhythmus::TaktLaenge(c.art), c.length) << name;
        EXPECT_EQ(Rhythmus::SchlagLaenge(c.art), c.beat) << name;
    }
}

// The rows fit ticks × 60,000,000 / (48 × bpm), rounded to the nearest microsecond. For example,
// 32 ticks at 60 bpm is 666,666.7, giving 666,667, and 72 ticks at 90 bpm is one and a half
// quarters of 666,667 us, one second. A tempo of 0 or below yields 0, and negative ticks give a
// negative time.
TEST(RhythmSignatures, TicksLastByTheQuarterNoteTempo) {
    struct Case {
        int ticks, bpm;
        int64_t us;
    };
    const Case cases[] = {
        {48, 60, 1'000'000},   {48, 120, 500'000},  {192, 120, 2'000'000}, {16, 60, 333'333},
        {32, 60, 666'667},     {72, 90, 1'000'000}, {12, 200, 75'000},     {0, 60, 0},
        {-48, 60, -1'000'000}, {48, 0, 0},          {48, -10, 0},          {144, 240, 750'000},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rhythmus::TicksInUs(c.ticks, c.bpm), c.us) << c.ticks << " at " << c.bpm;
}

// Each row pins three things: the parsed value, its length and the round trip back to the same
// token. A dot adds half, so "2." is 96 × 3 / 2 = 144, and a triplet eighth is two thirds of 24,
// so 16. The last check shows that surrounding spaces are ignored.
TEST(RhythmTokens, ReadTheirValueAndRoundTrip) {
    struct Case {
        const char* token;
        Wert wert;
        int ticks;
    };
    const Case cases[] = {
        {"1", {1, false, false, false}, 192},  {"2", {2, false, false, false}, 96},
        {"2.", {2, true, false, false}, 144},  {"4", {4, false, false, false}, 48},
        {"4.", {4, true, false, false}, 72},   {"8", {8, false, false, false}, 24},
        {"8.", {8, true, false, false}, 36},   {"16", {16, false, false, false}, 12},
        {"p1", {1, false, true, false}, 192},  {"p2.", {2, true, true, false}, 144},
        {"p4", {4, false, true, false}, 48},   {"p8", {8, false, true, false}, 24},
        {"p16", {16, false, true, false}, 12}, {"t8", {8, false, false, true}, 16},
    };
    for (const Case& c : cases) {
        const auto wert = Rhythmus::WertAusToken(c.token);
        ASSERT_TRUE(wert) << c.token;
        EXPECT_EQ(*wert, c.wert) << c.token;
        EXPECT_EQ(Rhythmus::Dauer(*wert), c.ticks) << c.token;
        EXPECT_EQ(Rhythmus::TokenAusWert(*wert), c.token);
    }
    EXPECT_EQ(Rhythmus::WertAusToken(" 4. "), (Wert{4, true, false, false}));
}

// Only whole to sixteenth values parse, and a triplet exists only as "t8". Rests take "p" alone. A
// dot is refused on whole and sixteenth values and cannot be doubled. Inner spaces, leading zeros
// and marks after the number are refused.
TEST(RhythmTokens, RefuseWhatIsNoValue) {
    for (const char* token : {"",    " ",   "3",   "32", "0",  "-4", "p",   "t", ".",   "4..", "t4",
                              "pt8", "t8.", "16.", "1.", "x4", "8p", "4 4", "q", "p 4", "04"})
        EXPECT_FALSE(Rhythmus::WertAusToken(token)) << '"' << token << '"';
}

// Hand-written bars as a music teacher writes them: the middle of 4/4 and every beat a value
// would hide are shown by ties, rests split and never tied, beams by the beat.
struct WrittenCase {
    const char* signature;
    const char* values;
    const char* expected;
};

// Lets GoogleTest print a failing parameter as its signature and values rather than raw bytes.
void PrintTo(const WrittenCase& c, std::ostream* out) {
    *out << c.signature << " " << c.values;
}

class WrittenBars : public ::testing::TestWithParam<WrittenCase> {};

// SchreibeTakt returns no bar when the values cannot be written; the assertion stops before the
// empty result is dereferenced.
TEST_P(WrittenBars, ReadAsATeacherWritesThem) {
    const auto takt =
        Rhythmus::SchreibeTakt(signature(GetParam().signature), values(GetParam().values));
    ASSERT_TRUE(takt) << GetParam().values;
    EXPECT_EQ(written(*takt), GetParam().expected)
        << GetParam().signature << ": " << GetParam().values;
}

// Traced example in 4/4: "8|4|8|4|4" puts a quarter at tick 24, which would cross beat 2 at 48. It
// is written as 8~ 8, tied across the beat, and the second eighth joins the next one in beam 1.
// "4|2|4" puts a half from 48 to 144 across the middle at 96, so it becomes two tied quarters. In
// 6/8, "2|4" puts a half from 0 to 96 across the beat at 72, so it becomes 4.~ 8.
const WrittenCase kWrittenCases[] = {
    // 4/4
    {"4/4", "4|4|4|4", "4 4 4 4"},
    {"4/4", "1", "1"},
    {"4/4", "8|4|8|4|4", "8b0 8~b0 8b1 8b1 4 4"},  // the syncopation shows beat 2
    {"4/4", "8|4|4|4|8", "8b0 8~b0 8b1 8~b1 8b2 8~b2 8b3 8b3"},
    {"4/4", "4|2|4", "4 4~ 4 4"},  // a half on beat 2 hides the middle
    {"4/4", "4.|8|2", "4. 8 2"},   // a dotted quarter on beat 1 is fine
    {"4/4", "4|4.|8|4", "4 4~ 8b0 8b0 4"},
    {"4/4", "2|4.|8", "2 4. 8"},
    {"4/4", "2.|4", "2. 4"},
    {"4/4", "4|2.", "4 4~ 2"},
    {"4/4", "p4|p4|2", "p2 2"},
    {"4/4", "4|p4|p4|4", "4 p4 p4 4"},  // no half rest on beat 2
    {"4/4", "2|p4|p4", "2 p2"},
    {"4/4", "p4.|8|2", "p4 p8 8 2"},  // rests are split, not dotted, in simple time
    {"4/4", "p8|8|4|2", "p8 8 4 2"},
    {"4/4", "p1", "p1"},
    {"4/4", "p4|p4|p4|p4", "p1"},  // an empty bar is a whole rest
    {"4/4", "16|16|8|8|8|4|4", "16b0 16b0 8b0 8b1 8b1 4 4"},
    {"4/4", "16|8.|4|2", "16b0 8.b0 4 2"},
    {"4/4", "16|8|16|4|2", "16b0 8b0 16b0 4 2"},
    {"4/4", "8.|16|8.|16|2", "8.b0 16b0 8.b1 16b1 2"},
    {"4/4", "16|p16|8|4|2", "16 p16 8 4 2"},  // a rest breaks the beam
    {"4/4", "t8|4|4|4", "t8b0 t8b0 t8b0 4 4 4"},
    {"4/4", "4|t8|8|8|4", "4 t8b0 t8b0 t8b0 8b1 8b1 4"},
    {"4/4", "8|2|4|8", "8b0 8~b0 4~ 8b1 8~b1 8b2 8b2"},
    // 3/4
    {"3/4", "4|2", "4 2"},  // a half on beat 2 of 3/4 is fine
    {"3/4", "2|4", "2 4"},
    {"3/4", "2.", "2."},
    {"3/4", "4|p2", "4 p4 p4"},
    {"3/4", "p2.", "p1"},
    {"3/4", "8|4|4|8", "8b0 8~b0 8b1 8~b1 8b2 8b2"},
    {"3/4", "4|4.|8", "4 4. 8"},
    {"3/4", "8|8|8|8|8|8", "8b0 8b0 8b1 8b1 8b2 8b2"},
    // 2/4
    {"2/4", "8|4|8", "8b0 8~b0 8b1 8b1"},
    {"2/4", "4.|8", "4. 8"},
    {"2/4", "p2", "p1"},
    {"2/4", "2", "2"},
    {"2/4", "t8|t8", "t8b0 t8b0 t8b0 t8b1 t8b1 t8b1"},
    // 6/8: the two dotted-quarter beats stay visible
    {"6/8", "4|8|4|8", "4 8 4 8"},
    {"6/8", "8|4|8|4", "8 4 8 4"},
    {"6/8", "8|8|8|8|8|8", "8b0 8b0 8b0 8b1 8b1 8b1"},
    {"6/8", "4.|4.", "4. 4."},
    {"6/8", "2.", "2."},
    {"6/8", "2|4", "4.~ 8 4"},
    {"6/8", "4|2", "4 8~ 4."},
    {"6/8", "4|4|4", "4 8~ 8 4"},
    {"6/8", "8.|16|8|4.", "8.b0 16b0 8b0 4."},
    {"6/8", "p4.|4.", "p4. 4."},
    {"6/8", "p8|p8|8|4.", "p4 8 4."},
    {"6/8", "8|p8|p8|4.", "8 p8 p8 4."},
    {"6/8", "p2.", "p1"},
    // 3/8
    {"3/8", "8|8|8", "8b0 8b0 8b0"},
    {"3/8", "4|8", "4 8"},
    {"3/8", "4.", "4."},
    {"3/8", "16|16|8|8", "16b0 16b0 8b0 8b0"},
    {"3/8", "p4.", "p1"},
};

INSTANTIATE_TEST_SUITE_P(Table, WrittenBars, ::testing::ValuesIn(kWrittenCases));

// These are refused: totals short or over (three quarters make 144 of 192, two halves make 192 of
// 144), no values at all, an unsupported signature, triplets in compound time, and a triplet group
// starting at tick 24 instead of on a beat.
TEST(WrittenBars, RefuseWhatDoesNotFill) {
    EXPECT_FALSE(Rhythmus::SchreibeTakt({4, 4}, values("4|4|4")));
    EXPECT_FALSE(Rhythmus::SchreibeTakt({3, 4}, values("2|2")));
    EXPECT_FALSE(Rhythmus::SchreibeTakt({4, 4}, {}));
    EXPECT_FALSE(Rhythmus::SchreibeTakt({5, 4}, values("1|4")));
    EXPECT_FALSE(Rhythmus::SchreibeTakt({6, 8}, values("t8|t8|t8")));    // no triplets in 6/8
    EXPECT_FALSE(Rhythmus::SchreibeTakt({4, 4}, values("8|t8|8|4|4")));  // off the beat
}

// Einsaetze lists one attack per struck note. The final rest and the eighth tied from index 1 are
// skipped, so the attacks are indices 0, 1 and 3 at ticks 0, 48 and 96 + 24 = 120. Each attack
// carries its event's Chroma.
TEST(RhythmAttacks, LeaveOutRestsAndTiedEnds) {
    auto takt = Rhythmus::SchreibeTakt({4, 4}, values("4|4.|8|p4"));
    ASSERT_TRUE(takt);
    ASSERT_EQ(written(*takt), "4 4~ 8b0 8b0 p4");
    takt->Ereignisse[3].Chroma = 33;
    const auto einsaetze = Rhythmus::Einsaetze(*takt);
    ASSERT_EQ(einsaetze.size(), 3u);
    EXPECT_EQ(einsaetze[0].Tick, 0);
    EXPECT_EQ(einsaetze[0].Index, 0);
    EXPECT_EQ(einsaetze[1].Tick, 48);
    EXPECT_EQ(einsaetze[1].Index, 1);
    EXPECT_EQ(einsaetze[2].Tick, 120);
    EXPECT_EQ(einsaetze[2].Index, 3);
    EXPECT_EQ(einsaetze[2].Chroma, 33);
}

// KannFuellen says whether the values can be written into a full bar. Halves alone (96) cannot
// make 144, and dotted quarters alone (72) cannot make 192, but a dotted quarter with an eighth
// makes 96 and can. Three quarters fill 6/8. Triplets never fill 6/8, and neither an unsupported
// signature nor an empty list fills anything.
TEST(RhythmFill, KnowsWhichValuesCanFillABar) {
    struct Case {
        const char* signature;
        const char* values;
        bool fills;
    };
    const Case cases[] = {
        {"3/4", "2", false},    {"3/4", "2|4", true},  {"3/4", "2.", true},  {"3/4", "1", false},
        {"3/8", "4", false},    {"3/8", "4.", true},   {"3/8", "8", true},   {"3/8", "2", false},
        {"6/8", "t8", false},   {"6/8", "4", true},    {"6/8", "4.", true},  {"4/4", "t8", true},
        {"4/4", "4.", false},   {"4/4", "4.|8", true}, {"2/4", "2.", false}, {"2/4", "8.", false},
        {"2/4", "8.|16", true}, {"4/4", "1", true},    {"4/4", "p4", true},  {"5/4", "4", false},
        {"2/4", "16", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Rhythmus::KannFuellen(signature(c.signature), values(c.values)), c.fills)
            << c.signature << ": " << c.values;
    EXPECT_FALSE(Rhythmus::KannFuellen({4, 4}, {}));
}

// What every written bar must be, whatever was drawn: symbols that follow each other and fill
// the bar, shapes that match their length, ties only between notes, rests never tied, no
// symbol hiding the middle of 4/4 or a beat it starts off, beams inside one beat.
void expectReadable(const RhythmusTakt& takt, const std::string& context) {
    const int length = Rhythmus::TaktLaenge(takt.Art);
    const int beat = Rhythmus::SchlagLaenge(takt.Art);
    const bool fourFour = takt.Art.Zaehler == 4 && takt.Art.Nenner == 4;
    int position = 0;
    const auto& e = takt.Ereignisse;
    for (size_t i = 0; i < e.size(); ++i) {
        const std::string at = context + " symbol " + std::to_string(i) + " of " + written(takt);
        // Each symbol must start where the previous one ended. ASSERT ends the walk at the first
        // gap, because every later position would be off as well.
        ASSERT_EQ(e[i].Start, position) << at;
        position += e[i].Dauer;
        if (e[i].Triole >= 0) {
            EXPECT_EQ(e[i].Dauer, 16) << at;
            EXPECT_EQ(e[i].Basis, 8) << at;
        } else if (e[i].Pause && e[i].Dauer == length && e.size() == 1) {
            EXPECT_EQ(e[i].Basis, 1) << at;  // a whole-bar rest
        } else {
            // Every other symbol's length follows its shape: 192 divided by the base, times 3/2
            // when dotted, so a dotted eighth is 24 × 3 / 2 = 36.
            const int plain = 192 / e[i].Basis;
            EXPECT_EQ(e[i].Dauer, e[i].Punktiert ? plain * 3 / 2 : plain) << at;
        }
        if (e[i].Pause) {
            EXPECT_FALSE(e[i].BindungZurNaechsten) << at;
            EXPECT_FALSE(e[i].IstFortsetzung) << at;
            // Rests are never dotted where the beat is a quarter; compound time keeps the one-beat
            // dotted-quarter rest.
            EXPECT_FALSE(beat == 48 && e[i].Punktiert) << at;
        }
        if (e[i].BindungZurNaechsten && i + 1 < e.size()) {
            EXPECT_TRUE(e[i + 1].IstFortsetzung) << at;
            EXPECT_FALSE(e[i + 1].Pause) << at;
        }
        if (e[i].IstFortsetzung) {
            ASSERT_GT(i, 0u) << at;
            EXPECT_TRUE(e[i - 1].BindungZurNaechsten) << at;
        }
        const int end = e[i].Start + e[i].Dauer;
        // In 4/4, a symbol starting after tick 0 must not cross the middle at 96. A half at tick
        // 48 would cross it; a whole at tick 0 may.
        EXPECT_FALSE(fourFour && e[i].Start != 0 && e[i].Start < 96 && end > 96) << at;
        // A symbol starting off the beat must end by the next beat: one starting at tick 24 in 4/4
        // may last to (24 / 48 + 1) × 48 = 48, no further.
        EXPECT_TRUE(e[i].Start % beat == 0 || end <= (e[i].Start / beat + 1) * beat) << at;
        // With a 72-tick beat, a symbol starting inside the first beat, other than at 0, must not
        // run past tick 72.
        EXPECT_FALSE(beat == 72 && e[i].Start != 0 && e[i].Start < 72 && end > 72) << at;
        if (e[i].Balken >= 0) {
            EXPECT_FALSE(e[i].Pause) << at;
            EXPECT_GE(e[i].Basis, 8) << at;
            const bool sameBeamBefore = i > 0 && e[i - 1].Balken == e[i].Balken;
            const bool sameBeamAfter = i + 1 < e.size() && e[i + 1].Balken == e[i].Balken;
            // A beam needs a neighbour with the same number, and neighbours sharing a beam must
            // lie in the same beat.
            EXPECT_TRUE(sameBeamBefore || sameBeamAfter) << at;  // a beam joins two or more
            EXPECT_TRUE(!sameBeamBefore || e[i - 1].Start / beat == e[i].Start / beat) << at;
        } else if (!e[i].Pause && e[i].Basis >= 8 && i + 1 < e.size() && !e[i + 1].Pause &&
                   e[i + 1].Basis >= 8) {
            // Two adjacent unbeamed notes of an eighth or shorter must sit in different beats,
            // since in one beat they would have been beamed together.
            EXPECT_NE(e[i].Start / beat, e[i + 1].Start / beat) << at;  // would share a beam
        }
    }
    // The symbols together must last exactly one bar.
    EXPECT_EQ(position, length) << context << ": " << written(takt);
}

TEST(RhythmFill, EveryDrawnBarFillsItsSignatureAndReadsPlainly) {
    const char* signatures[] = {"2/4", "3/4", "4/4", "6/8", "3/8"};
    const char* valueSets[] = {
        "4",        "4|8",         "2|4|8|8",      "1|2|2.|4|4.|8", "4|8|16|16",
        "8.|16|4",  "t8|4|8",      "p4|4|4|8",     "p8|8|4.|4",     "2.|4|p2|p4|8",
        "16|p16|8", "4.|8|8|8",    "p4.|4.|8|4",   "2|p2|1|p1",     "t8|t8|2|p4",
        "16|8.|8",  "p8|p16|16|8", "4|4|4|4|8|p8", "2.|p4.|4.|8",   "8|8|8|16|16|4",
    };
    // Reseeding per draw makes any failing bar reproducible from the seed in its context; there
    // are 5 × 20 × 150 = 15,000 draws in all.
    MersenneRandom random;
    for (const char* sig : signatures) {
        const Taktart art = signature(sig);
        for (const char* set : valueSets) {
            const auto allowed = values(set);
            const bool fills = Rhythmus::KannFuellen(art, allowed);
            for (uint32_t seed = 0; seed < 150; ++seed) {
                random.seed(seed);
                const auto takt = Rhythmus::FuelleTakt(art, allowed, random);
                const std::string context =
                    std::string(sig) + " " + set + " seed " + std::to_string(seed);
                // FuelleTakt must produce a bar exactly when KannFuellen says the set can fill,
                // never more and never less.
                ASSERT_EQ(takt.has_value(), fills) << context;
                if (takt) expectReadable(*takt, context);
            }
        }
    }
}

TEST(RhythmFill, DrawsValuesAsOftenAsTheirTokensOccur) {
    // Quarters three times as often as eighths: three of four beats begin with a quarter.
    MersenneRandom random;
    random.seed(7);
    // Repeated tokens act as weights: three "4" to one "8" should put a quarter on about three of
    // four beat starts. That every one of the 4,000 beats begins a symbol is checked as well.
    const auto allowed = values("4|4|4|8");
    int quarterBeats = 0, beats = 0;
    for (int bar = 0; bar < 1000; ++bar) {
        const auto takt = Rhythmus::FuelleTakt({4, 4}, allowed, random);
        ASSERT_TRUE(takt);
        for (const auto& e : takt->Ereignisse) {
            if (e.Start % 48 != 0) continue;
            ++beats;
            quarterBeats += e.Basis == 4;
        }
    }
    EXPECT_EQ(beats, 4000);
    // The fixed seed makes the count repeatable; the 0.03 margin allows for sampling spread over
    // 4,000 beats.
    EXPECT_NEAR(quarterBeats / 4000.0, 0.75, 0.03);
}

TEST(RhythmFill, ScriptedDiceChooseAmongWhatStillFits) {
    // Always the first value on offer. A dotted half on beat 1 of 4/4 would leave a quarter
    // that only halves can follow: it is not on offer, so two halves fill the bar.
    ScriptedRandom first([](int low, int) { return low; });
    const auto halves = Rhythmus::FuelleTakt({4, 4}, values("2.|2"), first);
    ASSERT_TRUE(halves);
    EXPECT_EQ(written(*halves), "2 2");
    // A dotted quarter stands on the beat only, so the eighth after it completes the beat.
    const auto dotted = Rhythmus::FuelleTakt({4, 4}, values("4.|8"), first);
    ASSERT_TRUE(dotted);
    // With only 4. and 8, a dotted quarter is drawn at ticks 0 and 96, and an eighth completes
    // each half: 72 + 24 + 72 + 24 = 192.
    EXPECT_EQ(written(*dotted), "4. 8 4. 8");
    // Always the last value on offer: the eighths of "4|8" come in pairs.
    ScriptedRandom last([](int, int high) { return high; });
    const auto eighths = Rhythmus::FuelleTakt({3, 4}, values("4|8"), last);
    ASSERT_TRUE(eighths);
    // Taking eighths every time in 3/4 gives six, beamed in pairs per beat as beams 0 to 2.
    EXPECT_EQ(written(*eighths), "8b0 8b0 8b1 8b1 8b2 8b2");
}

TEST(RhythmFill, TiesIntoTheNextBarWhenAsked) {
    ScriptedRandom first([](int low, int) { return low; });
    // The fourth argument asks for the bar's last note to be tied into the next bar.
    const auto tied = Rhythmus::FuelleTakt({3, 4}, values("4"), first, true);
    ASSERT_TRUE(tied);
    EXPECT_TRUE(tied->Ereignisse.back().BindungZurNaechsten);
    EXPECT_FALSE(Rhythmus::FuelleTakt({3, 4}, values("4"), first, false)
                     ->Ereignisse.back()
                     .BindungZurNaechsten);

    // The fifth argument makes the bar open with the continuation of a tie from the previous bar.
    // That continuation is a note but not an attack, so with rests filling the other beats
    // Einsaetze is empty.
    const auto next = Rhythmus::FuelleTakt({3, 4}, values("p4|4"), first, false, true);
    ASSERT_TRUE(next);
    EXPECT_EQ(written(*next), "4 p4 p4");  // the continuation is a note even if a rest comes first
    EXPECT_TRUE(next->Ereignisse.front().IstFortsetzung);
    EXPECT_TRUE(Rhythmus::Einsaetze(*next).empty());

    // A rest is never tied: a bar of rests stays untied when a tie is asked for.
    const auto rests = Rhythmus::FuelleTakt({3, 4}, values("p4"), first, true);
    ASSERT_TRUE(rests);
    EXPECT_EQ(written(*rests), "p1");
    // When a continuation is asked for, offering only a quarter rest and a triplet eighth yields
    // no bar.
    EXPECT_FALSE(Rhythmus::FuelleTakt({3, 4}, values("p4|t8"), first, false, true));
}

// SetzeBalken rebuilds beams from the current symbols. Once the second eighth is a rest, the first
// eighth stands alone in its beat and loses its beam, and numbering restarts, so the second beat's
// pair becomes beam 0.
TEST(RhythmBeams, AreRecomputedAfterAnEdit) {
    auto takt = Rhythmus::SchreibeTakt({2, 4}, values("8|8|8|8"));
    ASSERT_TRUE(takt);
    ASSERT_EQ(written(*takt), "8b0 8b0 8b1 8b1");
    takt->Ereignisse[1].Pause = true;
    Rhythmus::SetzeBalken(*takt);
    EXPECT_EQ(written(*takt), "8 p8 8b0 8b0");
}

}  // namespace
