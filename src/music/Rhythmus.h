#pragma once
// The pure rhythm model: time signatures, written values, bars filled at random and written
// as a reader expects them (ties, triplets, beams by the beat), and the attacks of a bar.
//
// Time inside a bar is counted in ticks, 48 to a quarter note: whole 192, half 96, quarter 48,
// eighth 24, sixteenth 12, triplet eighth 16; a dot adds half the value.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"

namespace Rhythmus {

constexpr int kProViertel = 48;

struct Taktart {
    int Zaehler = 4, Nenner = 4;
};

// One of 2/4, 3/4, 4/4, 6/8 and 3/8.
bool Unterstuetzt(const Taktart&);
// Microseconds `ticks` last at `bpm` quarter notes per minute (in every signature, 6/8 and
// 3/8 included), rounded to the nearest; 0 for a tempo of 0 or less.
int64_t TicksInUs(int ticks, int bpm);
// Ticks of a bar; 0 for a signature that is not supported.
int TaktLaenge(const Taktart&);
// The beat: a quarter, or a dotted quarter in 6/8 and 3/8; 0 when not supported.
int SchlagLaenge(const Taktart&);

// One written value a lesson may use. Token grammar: `1` `2` `4` `8` `16` (whole to
// sixteenth), a trailing `.` dots it, a leading `p` makes it a rest, `t8` is an eighth
// triplet (always a group of three filling one quarter). Example: `4|4|8|8|p4|2.`.
struct Wert {
    int Basis = 4;
    bool Punktiert = false;
    bool Pause = false;
    bool Triole = false;
};
bool operator==(const Wert&, const Wert&);

// None: not a value token.
std::optional<Wert> WertAusToken(const std::string& token);
std::string TokenAusWert(const Wert&);
// Ticks of one written value (a triplet eighth 16).
int Dauer(const Wert&);

// One written symbol of a bar, in order.
struct RhythmusEreignis {
    int Start = 0;  // ticks from the start of the bar
    int Dauer = 0;  // ticks it lasts as written
    int Basis = 4;  // 1 whole, 2 half, 4 quarter, 8 eighth, 16 sixteenth
    bool Punktiert = false;
    bool Pause = false;
    int Triole = -1;                   // index of its eighth-triplet group in the bar, -1 none
    bool BindungZurNaechsten = false;  // tied to the next symbol (which may be in the next bar)
    bool IstFortsetzung = false;       // the end of a tie: sounds on, no new attack
    int Balken = -1;  // index of its beam group in the bar, -1 none (flag or no beam)
    int Chroma = 0;   // the written pitch (rhythm with pitch); 0 rhythm only
};

struct RhythmusTakt {
    Taktart Art;
    std::vector<RhythmusEreignis> Ereignisse;
};

// A random bar that fills the signature exactly from the allowed values (weighted by how
// often a token occurs), written as a reader expects: values split and tied at the middle of
// a 4/4 bar and where they hide a beat, beams grouped by the beat. `bindeUeberTaktstrich`: the
// last note may tie into the next bar (the caller writes the continuation). None when the
// values cannot fill it. Drawn values start where a plain reading puts them: eighths on the
// eighth, sixteenths on the sixteenth, quarters and longer on the beat (in 6/8 and 3/8 a
// quarter also on the second eighth of a beat), dotted eighths and triplets on the beat.
// `beginntMitFortsetzung`: the bar begins with a note that continues the previous bar's tie
// (marked IstFortsetzung; none when only rests or triplets could begin it). Pitches stay 0:
// the caller writes Chroma, the same on both ends of a tie.
std::optional<RhythmusTakt> FuelleTakt(const Taktart&, const std::vector<Wert>& erlaubt,
                                       RandomSource&, bool bindeUeberTaktstrich = false,
                                       bool beginntMitFortsetzung = false);

// Writes the given values in order as one bar, by the same rules as FuelleTakt but wherever
// they fall (a syncopation is tied over the beat it would hide). None when they do not fill
// the signature exactly or a triplet group does not begin on a beat of 2/4, 3/4 or 4/4.
std::optional<RhythmusTakt> SchreibeTakt(const Taktart&, const std::vector<Wert>& folge);

// Whether some combination of the values fills the signature exactly.
bool KannFuellen(const Taktart&, const std::vector<Wert>& erlaubt);

// Recomputes the beam groups of a bar (eighths and shorter within one beat share a beam).
void SetzeBalken(RhythmusTakt&);

// The attacks of a bar (ties' ends and rests left out): start tick and index of the symbol.
struct Einsatz {
    int Tick = 0;
    int Index = 0;
    int Chroma = 0;
};
std::vector<Einsatz> Einsaetze(const RhythmusTakt&);

}  // namespace Rhythmus
