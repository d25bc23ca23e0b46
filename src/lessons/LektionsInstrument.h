#pragma once
// The instrument the current lesson is played on, and the one step between the pitch a
// note is written at and the pitch it sounds at. Everything that compares a played pitch
// with a written note, or sounds a written note, goes through these.

#include "music/Instrument.h"

// The current lesson's own instrument; the learner's own for an open lesson or while no
// lesson is loaded.
const Instrument& AktInstrument();
// The MIDI number a note written at `geschrieben` sounds at on the current instrument.
int KlingendeMidi(int geschrieben);
// The written MIDI number of a sounding one (a played key) on the current instrument.
int GeschriebeneMidi(int klingend);
// The General MIDI program the MIDI output plays: the learner's choice ("MidiInstrument"
// of section "MIDI") once made, else the current instrument's own.
int AusgabeProgramm();
