#pragma once
// The small rules that map MusicXML's notation onto the spelled-pitch model: clefs, key
// signatures, written pitches, note lengths and instruments. Each is a pure function.

#include <optional>
#include <string>

namespace musicxml {

// The clef number (music/Schluessel.h) of a <clef>: sign, line (0 when not given) and
// clef-octave-change. None for a clef the model has no staff for (percussion, TAB, G 8va).
std::optional<int> clefNumber(const std::string& sign, int line, int octaveChange);

// The key (Tonart 0..11) of a signature with `fifths` sharps (negative: flats). Six and seven
// give the nearest key with a signature; `exact` says whether the key was kept as written.
int tonartOfFifths(int fifths, bool& exact);

// A written pitch fitted into the model: a letter (0 C ... 6 B) with at most one sharp or
// flat. Double sharps and flats move to the neighbouring letter of the same pitch.
struct SpelledPitch {
    int letter = 0;  // 0 C ... 6 B
    int alter = 0;   // -1, 0 or +1
    int octave = 4;  // the octave of the letter, as MusicXML counts it (middle C in 4)
    int midi() const;
};
// `alter` in whole semitones (quarter tones already rounded); `fitted` says whether the
// spelling had to change.
SpelledPitch fitSpelling(int letter, int alter, int octave, bool& fitted);

// The chroma value of a pitch in clef `clefNr`, none when the clef's five blocks do not hold it.
std::optional<int> chromaInClef(const SpelledPitch& pitch, int clefNr);

// A note's length in eighths as the model keeps it: 1, 2, 3, 4, 6 or 8, the nearest to
// `eighths` (the written length; shorter values give 1, longer 8).
int fitEighths(double eighths);

// The id of the instrument of music/Instrument.h that fits a part's name and its
// transposition (written to sounding, in semitones), or "" when none fits.
std::string instrumentFor(const std::string& partName, int transposeSemitones);

}  // namespace musicxml
