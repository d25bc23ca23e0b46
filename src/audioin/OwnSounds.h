#pragma once
// The program's own tones, so that a microphone in the room never answers from the
// loudspeaker: every tone the program starts is noted with its length, and a note whose
// attack falls into a tone's time, moved by the measured round trip from the program
// to its own ears, is not an answer.

#include <cstdint>
#include <deque>
#include <utility>

struct OwnSounds {
    // Before a tone's start and after its end: the slack of the round trip measured.
    static constexpr int kBeforeMs = 40, kAfterMs = 150;

    // A tone starts sounding at `startMs` (program clock) for `lengthMs`.
    static void played(int64_t startMs, int lengthMs);
    // True when a sound heard at `ms` may be one of the program's tones that needed
    // `delayMs` to come back.
    static bool covers(int64_t ms, int delayMs);
    static void SetzeStartwerte();

    static std::deque<std::pair<int64_t, int64_t>> tones;  // start and end, oldest first
};
