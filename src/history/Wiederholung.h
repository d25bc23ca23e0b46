#pragma once
// "Today's review": the notes whose recall is lowest today, with the key they were missed
// in, as a practice lesson; and the learner's memory read off the event loop's thread,
// so that neither the first frame nor an opened dialog waits for the history file.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "history/Verlauf.h"

struct WiederholungsPlan {
    bool Verfuegbar = false;                // false: the history cannot be used, there is no review
    std::vector<GedaechtnisZustand> Noten;  // the due notes, lowest recall first
    int Tonart = 0;           // the key most of them were missed in (0 when none was missed)
    int System = 0;           // the lesson's staff value for their clefs
    int Fragen = 0;           // questions the review asks, about
    int Minuten = 0;          // and the minutes they take, about
    std::string LetztesBuch;  // the book and lesson of the last answer, offered when
    int LetzteLektion = 0;    // nothing is due; 0 without answers
};

struct Wiederholung {
    static constexpr size_t kHoechstens = 12;  // notes in one review
    static constexpr int kFragenJeNote = 5;    // each due note comes about this often
    static constexpr int kMindestFragen = 20;
    static constexpr int kSekundenJeFrage = 4;  // a reading answer with its feedback
    // The lesson number of the review in the history and in the browser's list: no
    // book lesson has it (they run from 1 to 99).
    static constexpr int kLektionsNummer = 100;

    // The review for `jetzt`: the due notes of one staff set (the clef of the lowest recall,
    // with the other of treble and bass when that is one of them), at most kHoechstens.
    static WiederholungsPlan Plane(const Rueckblick& rueckblick, int64_t jetzt);

    // Starts reading the learner's memory on a thread of its own.
    static void LadeImHintergrund(const std::string& user);
    // The learner's memory as it is now: the background read when it is for this learner
    // and no answer came since (waiting for it if it runs), else read afresh.
    static Rueckblick Stand(const std::string& user);
    // Without waiting: the last background read for this learner once it is done, or
    // nothing. When answers came since, a new read is started and the last one given
    // meanwhile.
    static std::optional<Rueckblick> Bereit(const std::string& user);
    static void SetzeStartwerte();
};
