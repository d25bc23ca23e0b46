#pragma once
// The daily goal and the streak: a day counts when the learner reached the goal that day
// (minutes of answering, or answers; a goal of 0 counts any day with an answer). The
// streak is the run of counted days up to today; today not yet counted does not break it
// until the day is over. Days are the learner's local days (Verlauf::Tag), so an answer at
// 23:59 and one at 00:01 fall on two days wherever the learner is.

#include <cstdint>
#include <vector>

#include "history/Verlauf.h"

struct Tagesziel {
    static constexpr int kMinuten = 0, kAntworten = 1;
    static constexpr int kStandardMinuten = 5;

    int Ziel = kStandardMinuten;
    int Art = kMinuten;

    // The goal of the settings ([Allgemein] TagesZiel, TagesZielArt); 5 minutes when unset.
    static Tagesziel AusEinstellungen();

    // How far a day got toward the goal, in the goal's unit (whole minutes or answers).
    int Stand(const TagesEintrag& tag) const;
    bool Erreicht(const TagesEintrag& tag) const;
    // The day `heute` (a local day number) in the list, or an empty one.
    static TagesEintrag Tag(const std::vector<TagesEintrag>& tage, int64_t heute);
    // Counted days in a row ending today, or yesterday while today is not yet counted.
    int Serie(const std::vector<TagesEintrag>& tage, int64_t heute) const;
};
