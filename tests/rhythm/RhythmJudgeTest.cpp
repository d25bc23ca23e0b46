/*
 * Checks RhythmusRichter, which judges played events against a bar's due attack times. Each
 * Schlag(time, key) judges one event at once as on time, early, late or extra. Bis(time) reports
 * attacks whose window has closed unanswered, once each, as missed, and Fertig becomes true when
 * every attack is settled. Window widths follow the tempo, and NaechstesTempo steps the practice
 * tempo after a bar. The fixture bar is four quarters from kStart with symbol indices 0, 2, 3 and
 * 5, so results can be traced back to their attacks.
 */
#include <gtest/gtest.h>

#include "exercise/RhythmusRichter.h"

namespace {

constexpr int64_t kStart = 5'000'000;  // the bar's first attack, program microseconds

// A quarter lasts 1,000,000 us at 60 bpm and 300,000 us at 200 bpm.
int64_t quarterUs(int bpm) {
    return 60'000'000 / bpm;
}

// Four quarter attacks at `bpm`; rhythm only unless pitches are given (a pitch here is its
// own MIDI key).
RhythmusRichter judge(int bpm, std::vector<int> chroma = {0, 0, 0, 0}) {
    std::vector<int64_t> due;
    for (int i = 0; i < 4; ++i) due.push_back(kStart + i * quarterUs(bpm));
    return RhythmusRichter(due, chroma, {0, 2, 3, 5}, bpm, [](int c) { return c; });
}

// The rows fit an on-time window of a quarter / 25, held to 25,000..80,000 us, and a reach of a
// quarter / 4, held to 62,500..500,000 us. At 60 bpm that gives 40,000 and 250,000; at 200 bpm the
// 12,000 us window is raised to 25,000. A tempo of 0 gets the widest windows.
TEST(RhythmWindows, FollowTheTempo) {
    struct Case {
        int bpm;
        int64_t onTime, reach;
    };
    const Case cases[] = {
        {60, 40'000, 250'000}, {120, 25'000, 125'000}, {200, 25'000, 75'000},
        {30, 80'000, 500'000}, {96, 25'000, 156'250},  {240, 25'000, 62'500},
        {10, 80'000, 500'000}, {400, 25'000, 62'500},  {0, 80'000, 500'000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PuenktlichFensterUs(c.bpm), c.onTime) << c.bpm << " bpm";
        EXPECT_EQ(FangFensterUs(c.bpm), c.reach) << c.bpm << " bpm";
    }
}

// One event played near the second attack (symbol 2): how far off, and what it becomes.
struct OffsetCase {
    int bpm;
    int64_t offsetUs;
    Urteil expected;
};

void PrintTo(const OffsetCase& c, std::ostream* out) {
    *out << c.bpm << " bpm, " << c.offsetUs << " us";
}

class PlayedAgainstWritten : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(PlayedAgainstWritten, IsJudgedByItsDistance) {
    const OffsetCase& c = GetParam();
    RhythmusRichter richter = judge(c.bpm);
    // The event aims at the second attack, symbol 2. AbweichungUs keeps the sign, so late offsets
    // are positive, and the fixture's pitch 0 makes key 60 right.
    const RichterEintrag eintrag = richter.Schlag(kStart + quarterUs(c.bpm) + c.offsetUs, 60);
    EXPECT_EQ(eintrag.urteil, c.expected);
    EXPECT_EQ(eintrag.Midi, 60);
    EXPECT_TRUE(eintrag.TonRichtig);
    if (c.expected == Urteil::Extra) {
        EXPECT_EQ(eintrag.Index, -1);
    } else {
        EXPECT_EQ(eintrag.Index, 2);
        EXPECT_EQ(eintrag.AbweichungUs, c.offsetUs);
    }
}

// Both window edges count as inside. At 60 bpm, ±40,000 is on time, 40,001 is late, 250,000 is
// still late and 260,000 is extra. At 200 bpm, −75,000 is exactly the reach and so is early.
const OffsetCase kOffsetCases[] = {
    {60, 0, Urteil::Puenktlich},       {60, 40'000, Urteil::Puenktlich},
    {60, -40'000, Urteil::Puenktlich}, {60, 40'001, Urteil::Spaet},
    {60, -41'000, Urteil::Frueh},      {60, 80'000, Urteil::Spaet},
    {60, 250'000, Urteil::Spaet},      {60, -250'000, Urteil::Frueh},
    {60, 260'000, Urteil::Extra},      {60, -400'000, Urteil::Extra},
    {120, 25'000, Urteil::Puenktlich}, {120, -25'000, Urteil::Puenktlich},
    {120, 26'000, Urteil::Spaet},      {120, -30'000, Urteil::Frueh},
    {120, 80'000, Urteil::Spaet},      {120, 125'000, Urteil::Spaet},
    {120, 126'000, Urteil::Extra},     {120, -126'000, Urteil::Extra},
    {200, 24'000, Urteil::Puenktlich}, {200, -26'000, Urteil::Frueh},
    {200, 74'000, Urteil::Spaet},      {200, 76'000, Urteil::Extra},
    {200, -75'000, Urteil::Frueh},     {200, 0, Urteil::Puenktlich},
};

INSTANTIATE_TEST_SUITE_P(Table, PlayedAgainstWritten, ::testing::ValuesIn(kOffsetCases));

// A whole bar played: events as (attack, offset in us, key), then the window of the last
// attack closes. What each attack became, by symbol index, and how many events were Extra.
struct Played {
    int attack;
    int64_t offsetUs;
    int midi;
};
struct PerformanceCase {
    const char* name;
    int bpm;
    std::vector<int> chroma;
    std::vector<Played> events;
    std::vector<Urteil> expected;  // per attack, symbols 0 2 3 5
    std::vector<bool> rightKey;    // per attack
    int extras;
};

void PrintTo(const PerformanceCase& c, std::ostream* out) {
    *out << c.name << " " << c.bpm;
}

class Performances : public ::testing::TestWithParam<PerformanceCase> {};

TEST_P(Performances, JudgeEveryAttackOnce) {
    const PerformanceCase& c = GetParam();
    RhythmusRichter richter = judge(c.bpm, c.chroma);
    std::vector<RichterEintrag> results;
    int extras = 0;
    for (const Played& p : c.events) {
        // Missed attacks are collected from Bis right after each event, at that event's time.
        const RichterEintrag e =
            richter.Schlag(kStart + p.attack * quarterUs(c.bpm) + p.offsetUs, p.midi);
        if (e.urteil == Urteil::Extra) {
            EXPECT_EQ(e.Index, -1);
            ++extras;
        } else {
            results.push_back(e);
        }
        for (const RichterEintrag& missed :
             richter.Bis(kStart + p.attack * quarterUs(c.bpm) + p.offsetUs))
            results.push_back(missed);
    }
    // If the judge already says it is done, all four attacks must already be among the results.
    EXPECT_FALSE(richter.Fertig() && results.size() < 4);
    // Asking just past the last attack's reach closes its window. Every attack must then appear
    // exactly once, whether answered by Schlag or reported by Bis.
    for (const RichterEintrag& missed :
         richter.Bis(kStart + 3 * quarterUs(c.bpm) + FangFensterUs(c.bpm) + 1))
        results.push_back(missed);
    EXPECT_TRUE(richter.Fertig());
    EXPECT_EQ(extras, c.extras);
    ASSERT_EQ(results.size(), 4u);
    const int symbols[] = {0, 2, 3, 5};
    for (int attack = 0; attack < 4; ++attack) {
        const auto it = std::find_if(results.begin(), results.end(), [&](const RichterEintrag& e) {
            return e.Index == symbols[attack];
        });
        ASSERT_NE(it, results.end()) << "attack " << attack;
        EXPECT_EQ(it->urteil, c.expected[attack]) << "attack " << attack;
        EXPECT_EQ(it->TonRichtig, c.rightKey[attack]) << "attack " << attack;
        EXPECT_EQ(
            std::count_if(results.begin(), results.end(),
                          [&](const RichterEintrag& e) { return e.Index == symbols[attack]; }),
            1)
            << "attack " << attack;
    }
}

using U = Urteil;
const std::vector<int> kRhythmOnly = {0, 0, 0, 0};
const std::vector<int> kPitched = {60, 62, 64, 65};
// In the "one missed, one extra" rows, the second event lies beyond attack 1's reach (500,000 us
// late at 60 bpm against a 250,000 reach), so it is extra and attack 1 is missed with its key
// counted wrong. In "double hits", the first event near an attack decides it: at 60 bpm, a hit
// 50,000 us early is early even though a hit 5,000 us late follows.
const PerformanceCase kPerformances[] = {
    {"in time",
     60,
     kRhythmOnly,
     {{0, 0, 60}, {1, 10'000, 61}, {2, -20'000, 0}, {3, 30'000, 72}},
     {U::Puenktlich, U::Puenktlich, U::Puenktlich, U::Puenktlich},
     {true, true, true, true},
     0},
    {"dragging 80 ms",
     60,
     kRhythmOnly,
     {{0, 80'000, 0}, {1, 80'000, 0}, {2, 80'000, 0}, {3, 80'000, 0}},
     {U::Spaet, U::Spaet, U::Spaet, U::Spaet},
     {true, true, true, true},
     0},
    {"dragging 80 ms",
     120,
     kRhythmOnly,
     {{0, 80'000, 0}, {1, 80'000, 0}, {2, 80'000, 0}, {3, 80'000, 0}},
     {U::Spaet, U::Spaet, U::Spaet, U::Spaet},
     {true, true, true, true},
     0},
    {"rushing",
     200,
     kRhythmOnly,
     {{0, -40'000, 0}, {1, -40'000, 0}, {2, -40'000, 0}, {3, -40'000, 0}},
     {U::Frueh, U::Frueh, U::Frueh, U::Frueh},
     {true, true, true, true},
     0},
    {"one missed, one extra",
     60,
     kRhythmOnly,
     {{0, 0, 0}, {1, 500'000, 0}, {2, 0, 0}, {3, 0, 0}},
     {U::Puenktlich, U::Verpasst, U::Puenktlich, U::Puenktlich},
     {true, false, true, true},
     1},
    {"one missed, one extra",
     120,
     kRhythmOnly,
     {{0, 0, 0}, {1, -250'000, 0}, {2, 0, 0}, {3, 0, 0}},
     {U::Puenktlich, U::Verpasst, U::Puenktlich, U::Puenktlich},
     {true, false, true, true},
     1},
    {"one missed, one extra",
     200,
     kRhythmOnly,
     {{0, 0, 0}, {1, 150'000, 0}, {2, 0, 0}, {3, 0, 0}},
     {U::Puenktlich, U::Verpasst, U::Puenktlich, U::Puenktlich},
     {true, false, true, true},
     1},
    {"double hits",
     60,
     kRhythmOnly,
     {{0, 0, 0}, {0, 30'000, 0}, {1, -50'000, 0}, {1, 5'000, 0}, {2, 0, 0}, {3, 0, 0}},
     {U::Puenktlich, U::Frueh, U::Puenktlich, U::Puenktlich},
     {true, true, true, true},
     2},
    {"double hits",
     120,
     kRhythmOnly,
     {{0, 0, 0}, {0, 100'000, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {3, 0, 0}},
     {U::Puenktlich, U::Puenktlich, U::Puenktlich, U::Puenktlich},
     {true, true, true, true},
     2},
    {"double hits",
     200,
     kRhythmOnly,
     {{0, 0, 0}, {1, 0, 0}, {1, 60'000, 0}, {2, 0, 0}, {3, 70'000, 0}, {3, 71'000, 0}},
     {U::Puenktlich, U::Puenktlich, U::Puenktlich, U::Spaet},
     {true, true, true, true},
     2},
    {"wrong pitch",
     60,
     kPitched,
     {{0, 0, 60}, {1, 0, 63}, {2, 60'000, 64}, {3, 0, 0}},
     {U::Puenktlich, U::Puenktlich, U::Spaet, U::Puenktlich},
     {true, false, true, false},
     0},
    {"wrong pitch",
     120,
     kPitched,
     {{0, 0, 72}, {1, 0, 62}, {2, 0, 64}, {3, -60'000, 65}},
     {U::Puenktlich, U::Puenktlich, U::Puenktlich, U::Frueh},
     {false, true, true, true},
     0},
    {"wrong pitch",
     200,
     kPitched,
     {{0, 0, 60}, {1, 0, 62}, {3, 0, 66}},
     {U::Puenktlich, U::Puenktlich, U::Verpasst, U::Puenktlich},
     {true, true, false, false},
     0},
    {"nothing played",
     120,
     kRhythmOnly,
     {},
     {U::Verpasst, U::Verpasst, U::Verpasst, U::Verpasst},
     {false, false, false, false},
     0},
};

INSTANTIATE_TEST_SUITE_P(Table, Performances, ::testing::ValuesIn(kPerformances));

TEST(RhythmJudge, ReportsAMissedAttackOnceAndOnlyWhenItsWindowClosed) {
    RhythmusRichter richter = judge(120);
    const int64_t reach = FangFensterUs(120);
    // At exactly kStart + reach the first window is still open; one microsecond later attack 0 is
    // reported missed, and asking again reports nothing new.
    EXPECT_TRUE(richter.Bis(kStart + reach).empty());
    EXPECT_FALSE(richter.Fertig());
    const auto missed = richter.Bis(kStart + reach + 1);
    ASSERT_EQ(missed.size(), 1u);
    EXPECT_EQ(missed[0].urteil, Urteil::Verpasst);
    EXPECT_EQ(missed[0].Index, 0);
    EXPECT_TRUE(richter.Bis(kStart + reach + 2).empty());
    // Too late for the first attack and too early for the second: an extra event.
    EXPECT_EQ(richter.Schlag(kStart + reach + 3, 0).urteil, Urteil::Extra);
}

TEST(RhythmJudge, ADoubleHitDoesNotAnswerTheNextAttack) {
    // Sixteenths, whose windows overlap: the second hit is nearer the answered attack than
    // the next one, so it is a double hit, and the next attack is still open.
    for (int bpm : {60, 120, 200}) {
        const int64_t sixteenth = quarterUs(bpm) / 4;
        // The four-argument constructor is given no pitch-to-key map; with pitch 0 every key
        // counts.
        RhythmusRichter richter({kStart, kStart + sixteenth}, {0, 0}, {0, 1}, bpm);
        EXPECT_EQ(richter.Schlag(kStart, 0).urteil, Urteil::Puenktlich) << bpm;
        // At 60 bpm this hit falls 100,000 us after attack 0 and 150,000 us before attack 1,
        // within the 250,000 reach of both.
        const RichterEintrag again = richter.Schlag(kStart + sixteenth * 2 / 5, 0);
        EXPECT_EQ(again.urteil, Urteil::Extra) << bpm;
        EXPECT_EQ(again.Index, -1) << bpm;
        const RichterEintrag next = richter.Schlag(kStart + sixteenth, 0);
        EXPECT_EQ(next.urteil, Urteil::Puenktlich) << bpm;
        EXPECT_EQ(next.Index, 1) << bpm;
    }
}

TEST(RhythmJudge, AnEmptyBarIsDoneAndTakesEveryEventAsExtra) {
    // With no attacks the judge starts done, takes any event as extra and has nothing to report.
    RhythmusRichter richter({}, {}, {}, 100);
    EXPECT_TRUE(richter.Fertig());
    EXPECT_EQ(richter.Schlag(kStart, 60).urteil, Urteil::Extra);
    EXPECT_TRUE(richter.Bis(kStart * 2).empty());
}

TEST(RhythmJudge, MissingPitchesAndIndicesCountAsRhythmOnlyInOrder) {
    // Empty pitch and index lists make every attack rhythm only and number attacks by position, so
    // the second attack is index 1 and any key is right.
    RhythmusRichter richter({kStart, kStart + 500'000}, {}, {}, 120);
    const RichterEintrag second = richter.Schlag(kStart + 500'000, 0);
    EXPECT_EQ(second.urteil, Urteil::Puenktlich);
    EXPECT_EQ(second.Index, 1);
    EXPECT_TRUE(second.TonRichtig);
}

// The rows show a step of 4 up after a clean bar with right answers, and 4 down at two faults in
// four or at all faults. There is no change at one fault in four or when nothing was judged. The
// result is clamped to the lesson range, which is swapped if reversed, taken as 30..240 when both
// bounds are 0, and itself held within 30..240.
TEST(RhythmTempo, StepsByFourWithinTheLessonsRange) {
    struct Case {
        int bpm, right, faults, from, to, expected;
    };
    const Case cases[] = {
        {100, 8, 0, 60, 120, 104},  // clean: up a step
        {118, 8, 0, 60, 120, 120},  // not beyond the top
        {120, 8, 0, 60, 120, 120},  // at the top it stays
        {100, 2, 2, 60, 120, 96},   // poor: down a step
        {62, 0, 4, 60, 120, 60},    // not below the bottom
        {60, 0, 4, 60, 120, 60},    // at the bottom it stays
        {100, 3, 1, 60, 120, 100},  // one fault in four: neither
        {100, 0, 0, 60, 120, 100},  // nothing judged: unchanged
        {100, 8, 0, 120, 60, 104},  // a reversed range is read the right way round
        {200, 0, 0, 60, 120, 120},  // a tempo outside the range is brought into it
        {40, 5, 0, 60, 120, 60},
        {240, 5, 0, 0, 0, 240},  // no range: the program's 30 to 240
        {30, 0, 3, 0, 0, 30},
        {100, 8, 0, 10, 500, 104},  // a range beyond 30..240 is held to it
        {238, 8, 0, 10, 500, 240},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NaechstesTempo(c.bpm, c.right, c.faults, c.from, c.to), c.expected)
            << c.bpm << " bpm, " << c.right << " right, " << c.faults << " faults, range " << c.from
            << ".." << c.to;
}

}  // namespace
