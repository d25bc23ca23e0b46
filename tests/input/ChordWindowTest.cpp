// The chord window: which played keys make one answer to a stack.
#include <gtest/gtest.h>

#include <vector>

#include "input/AkkordFenster.h"

namespace {

// One key press and its time in milliseconds.
struct Played {
    int key;
    int64_t at;  // ms
};

// One scenario: the notes asked, the window length, the keys played, a final time to advance to,
// and the expected verdicts with the wrong key and missing notes of the last one.
struct WindowCase {
    const char* what;
    std::vector<int> asked;
    int windowMs;
    std::vector<Played> keys;
    int64_t end;                              // the time passes on to here after the last key
    std::vector<AkkordUrteil::Art> verdicts;  // every verdict other than "open", in order
    int wrongKey;                             // of the last verdict
    std::vector<int> missing;                 // of the last verdict
};

// The "edge" and "incomplete" cases pin down the timing: with keys at 0 and 10 and a window of 60,
// time 60 is still open and 61 is wrong. So the window counts from the first key and closes only
// once more than windowMs has passed.
TEST(ChordWindow, KeysWithinTheWindowAreOneChord) {
    using A = AkkordUrteil;
    const std::vector<int> cMajor = {60, 64, 67};
    const std::vector<WindowCase> cases = {
        {"10 ms apart: one chord, right",
         cMajor,
         60,
         {{60, 0}, {64, 10}, {67, 20}},
         100,
         {A::Richtig},
         -1,
         {}},
        {"any order", cMajor, 60, {{67, 0}, {60, 10}, {64, 20}}, 100, {A::Richtig}, -1, {}},
        {"a key played twice counts once",
         cMajor,
         60,
         {{60, 0}, {60, 5}, {64, 10}, {67, 20}},
         100,
         {A::Richtig},
         -1,
         {}},
        {"200 ms apart: no chord, wrong when the window runs out",
         cMajor,
         60,
         {{60, 0}, {64, 200}, {67, 400}},
         500,
         {A::Falsch, A::Falsch, A::Falsch},
         -1,
         {60, 64}},
        {"a wrong key in between: wrong at once, marked",
         cMajor,
         60,
         {{60, 0}, {62, 10}},
         20,
         {A::Falsch},
         62,
         {}},
        {"a wrong key, then the rest of the chord: one wrong answer",
         cMajor,
         60,
         {{60, 0}, {65, 5}, {67, 10}},
         200,
         {A::Falsch},
         65,
         {}},
        {"a wrong key, then the chord again later: wrong, then right",
         cMajor,
         60,
         {{62, 0}, {60, 300}, {64, 305}, {67, 310}},
         400,
         {A::Falsch, A::Richtig},
         -1,
         {}},
        {"an incomplete chord: wrong once the window ran out",
         cMajor,
         60,
         {{60, 0}, {64, 10}},
         61,
         {A::Falsch},
         -1,
         {67}},
        {"still open at the window's edge", cMajor, 60, {{60, 0}, {64, 10}}, 60, {}, -1, {}},
        {"no window (piano clicks): seconds apart still collect",
         cMajor,
         0,
         {{60, 0}, {64, 3000}, {67, 9000}},
         20000,
         {A::Richtig},
         -1,
         {}},
        {"an interval", {62, 69}, 60, {{69, 0}, {62, 30}}, 100, {A::Richtig}, -1, {}},
    };
    // A new window for each case keeps what one case collected out of the next.
    for (const WindowCase& c : cases) {
        AkkordFenster fenster;
        // A window of 0 sets no time limit, so keys played seconds apart still gather into one
        // chord.
        fenster.Frage(c.asked, c.windowMs);
        std::vector<A::Art> verdicts;
        // Only the last verdict other than open is kept, because the wrong key and missing notes
        // are checked only for that one.
        A last;
        auto take = [&](const A& u) {
            // Open means the chord is still being collected, so it adds nothing to the list of
            // verdicts.
            if (u.art == A::Offen) return;
            verdicts.push_back(u.art);
            last = u;
        };
        for (const Played& p : c.keys) take(fenster.Taste(p.key, p.at));
        // The final time lets a window that is still open run out. In the 200 ms case this makes
        // the third verdict, whose missing notes are {60, 64} because only 67 was gathered.
        take(fenster.Zeit(c.end));
        EXPECT_EQ(verdicts, c.verdicts) << c.what;
        // With no verdict, last is still default-made, so its fields are not checked.
        if (c.verdicts.empty()) continue;
        EXPECT_EQ(last.falsch, c.wrongKey) << c.what;
        EXPECT_EQ(last.fehlend, c.missing) << c.what;
    }
}

}  // namespace
