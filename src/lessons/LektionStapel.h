#pragma once
// Stack lessons: the lesson keys that ask intervals or chords, their check, and the stacks a
// lesson's notes can build. The pool over stacks is part of Lektion (lessons/Lektion.h).

#include <string>
#include <vector>

#include "lessons/Lektion.h"
#include "music/Akkord.h"

// What a lesson's stack keys ask, as read from its file or made in the wizard.
struct StapelWahl {
    int stapel = 0;                   // 0 single notes, 1 intervals, 2 chords
    std::vector<int> arten;           // INT_ or CHO_ indices; empty: every kind
    std::vector<int> umkehrungen{0};  // inversions of a chord, 0 to 3
    int spanne = 0;                   // largest span in semitones; 0 the staff's limit
    int antwort = 0;                  // 0 the settings decide, 1 play, 2 name
};

// The kinds of a "StapelArten" text ("m3|M3|P5", "maj|min|dom7"; INT_ or CHO_ numbers also
// read). Names that are none of the stack kind's go to `unbekannt`.
std::vector<int> StapelArtenAusText(const std::string& text, int stapel,
                                    std::vector<std::string>& unbekannt);
// The text of kinds for a lesson file: their short names joined by "|".
std::string StapelArtenText(const std::vector<int>& arten, int stapel);
// The inversions of an "Umkehrungen" text ("0|1|2"); values outside 0 to 3 go to `unbekannt`.
std::vector<int> UmkehrungenAusText(const std::string& text, std::vector<std::string>& unbekannt);
std::string UmkehrungenText(const std::vector<int>& umkehrungen);

// Why a stack choice cannot be asked, in plain English for standard output and the lesson
// checker; empty when it can. Refused: a span wider than a staff shows (kMaxStapelSpanne),
// a chord kind or inversion whose narrowest stack is wider than the span, an unknown kind.
std::string StapelFehler(const StapelWahl& wahl);

// The lesson's stack keys as a choice, and back.
StapelWahl StapelWahlVon(const Lektion& lektion);
void SetzeStapelWahl(Lektion& lektion, const StapelWahl& wahl);

// Every stack the lesson's notes build within its choice, in a fixed order without
// repeats: two of its notes an allowed interval apart, or an allowed chord whose notes
// are all the lesson's (the same pitch spelled alike, on either staff of a grand staff).
// A kind the lesson names that no stack of its notes is goes to `fehlend`.
std::vector<StapelFrage> StapelDerLektion(const Lektion& lektion, std::vector<int>& fehlend);
