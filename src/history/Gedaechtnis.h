#pragma once
// The memory of each note across days: for a learner, a clef and a spelled note, how long
// it stays in memory (stability) and how hard it is (difficulty), after the FSRS-4.5 model
// of spaced-repetition scheduling (J. Ye et al., open-spaced-repetition: "The Algorithm",
// FSRS-4.5, with its published default weights; J. Ye, J. Su, Y. Cao, "A Stochastic
// Shortest Path Algorithm for Optimizing Spaced Repetition Scheduling", KDD 2022).
//
// Every answer is one review: a wrong answer is "again", a right one slower than
// kLangsamMs "hard", any other right one "good". The time since the last answer counts in
// days with their fraction, so answers minutes apart in one practice change little and an
// answer after a day's gap, when recall has sunk, gains most.

#include <cstdint>
#include <string>
#include <vector>

struct GedaechtnisZustand {
    int Chroma = 0;            // the note with its clef (the clef in the hundreds)
    double Stabilitaet = 0;    // days after the last answer until recall falls to 90 %
    double Schwierigkeit = 0;  // 1 (easy) to 10 (hard)
    int64_t Zuletzt = 0;       // the last answer, ms since 1970 (UTC)
    int Antworten = 0, Fehler = 0;
    int FehlerTonarten = 0;  // bit k: missed in the key k (0 to 11)
};

struct Gedaechtnis {
    // The grades of a review.
    enum { Nochmal = 1, Schwer = 2, Gut = 3 };
    // A right answer slower than this is "hard".
    static constexpr int kLangsamMs = 2500;
    // The recall at which a note is due again (the model's usual aim).
    static constexpr double kZielAbruf = 0.9;
    static constexpr int64_t kTagMs = 86'400'000;

    static int Note(bool richtig, int millis);
    // The state after one answer at `zeit` in the key `tonart`; a state without answers
    // starts from the first grade.
    static GedaechtnisZustand Lerne(GedaechtnisZustand zustand, bool richtig, int millis,
                                    int64_t zeit, int tonart);
    // The recall predicted at `jetzt`: 1 just after an answer, 0.9 after Stabilitaet days.
    static double Abruf(const GedaechtnisZustand& zustand, int64_t jetzt);
    // When recall falls to kZielAbruf.
    static int64_t Faellig(const GedaechtnisZustand& zustand);
    // The notes whose recall today is below kZielAbruf, lowest first (ties: more misses
    // first, then the lower chroma), at most `hoechstens`.
    static std::vector<GedaechtnisZustand> FaelligeListe(std::vector<GedaechtnisZustand> noten,
                                                         int64_t jetzt, size_t hoechstens);
    // The key in which the most of these notes were missed; 0 when none was.
    static int HaeufigsteFehlerTonart(const std::vector<GedaechtnisZustand>& noten);
};
