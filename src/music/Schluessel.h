#pragma once
// Clefs as data. A clef says at which staff step the C of its lowest octave block lies and
// which MIDI number that C has; every other spelled pitch follows from the spelling table.
// The octave clefs are the treble and bass clefs read an octave lower. A chroma value
// carries its clef in its hundreds: 0 treble, 100 bass, 200 alto, 300 tenor, 400 treble
// 8vb, 500 bass 8vb. The lesson's `System` numbers the clefs differently (3 is the grand
// staff), so both numberings are here.

#include <array>
#include <string>

struct Schluessel {
    int Nummer = 0;          // clef number: the hundreds of its chroma values
    int System = 1;          // the lesson's staff value of a one-staff lesson in this clef
    const char* Token = "";  // the clef's name as a language key
    int MidiBasis = 48;      // MIDI number of the C of block 0
    int YBasis = 0;          // staff step of the C of block 0 (lines at 9, 11, 13, 15, 17)
    int Unten = 0;           // 0 upper staff of a staff window, 1 lower staff
    // Staff steps of the key signature's sharps (F C G D A E) and flats (B E A D G C).
    std::array<int, 6> KreuzY{};
    std::array<int, 6> BeY{};

    // The letter (0 C ... 6 B) written at staff step y.
    int BuchstabeBei(int y) const;
    // The octave number of block 0 as the note names count it (0 for MIDI 24 to 35).
    int OktaveBasis() const { return (MidiBasis - 24) / 12; }
};

namespace clef {
constexpr int kTreble = 0, kBass = 1, kAlto = 2, kTenor = 3, kTreble8vb = 4, kBass8vb = 5;
constexpr int kCount = 6;
}  // namespace clef

// The clef of number 0 to 5; the treble clef for any other number.
const Schluessel& SchluesselNr(int nummer);
// The clef of a chroma value (its hundreds); the treble clef when it names none.
const Schluessel& SchluesselVon(int chroma);
// Whether a lesson's `System` value is known: 1, 2, 3 (grand staff) and 4 to 7.
bool IstBekanntesSystem(int system);
// The clef of a one-staff `System` value (1, 2, 4 to 7); the treble clef for 3 and for
// values that name none.
const Schluessel& SchluesselFuerSystem(int system);
// The chroma value of c (0 to 90 within a clef) written in clef `nummer`.
int ChromaImSchluessel(int c, int nummer);
// The language key of a lesson's staff: "{{Treble clef}}", "{{Bass clef}}", "{{Grand staff}}",
// the clef's own for 4 to 7; empty for a value that names none.
std::string SystemNameKey(int system);
// c of a chroma value (its value within its clef), -1 when it is no pitch.
int ChromaOhneSchluessel(int chroma);
