#pragma once
// Stacks in the exercise: the feed writes the lesson's intervals and chords onto the staff
// as one question each, and every answer to a stack is judged whole. Played: all notes of
// the stack (MIDI within the chord window, piano clicks or letters until the stack is
// complete or a wrong one comes). Named: the interval's name, or the chord's root (a
// note-name button or letter) and its quality from the naming panel. Right or wrong, the
// stack counts once.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "music/Akkord.h"
#include "notation/NotenFenster.h"

namespace StapelSpiel {

// How stacks are answered: 1 played, 2 named. The lesson decides, else the setting
// "StapelAntwort" of section "Allgemein", else the method (single notes name, scrolling
// notes play).
int Antwortart();
// The chord window in ms: the setting "AkkordFenster" of section "Allgemein", 60 when
// unset or not a positive number.
int FensterMs();

// Whether the current lesson asks stacks (and the method feeds them).
bool LektionFragtStapel();
// The feed: the next stack of the lesson onto the staff. False when none can be drawn.
bool AddNeuenStapel(NotenFenster& haupt);
// The stack asked now: the question of the staff's first active note, none when it is a
// single note.
std::optional<StapelFrage> Gefragt();

// Answers while a stack is asked (the caller has checked Gefragt()).
void EmpfangeNote(int midi, int quelle);
void EmpfangeChroma(int chroma, int quelle);
// A name from the naming panel: an INT_ index for an interval lesson, a CHO_ index for a
// chord lesson (the root is named first, with a note-name button or a letter).
void EmpfangeName(int art, int quelle);
// The root named so far for a chord, -1 none.
int GenannterGrundton();

// Learn and see: the keys played together are written as a stack and named.
void LerneNote(int midi);
// Learn and see at its start: the lesson's stacks written one after another (the first at
// once, the next with a tick after the one before has faded), each sounding with all its
// notes together and named while it sounds. A key played stops the showing.
void ZeigeLektion(NotenFenster& haupt);

// Every tick: closes a chord whose window ran out.
void Tick(int64_t jetzt);
// A new exercise: no question, nothing collected.
void Reset();

}  // namespace StapelSpiel
