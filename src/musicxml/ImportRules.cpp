#include "musicxml/ImportRules.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "music/Instrument.h"
#include "music/Schluessel.h"
#include "text/Text.h"

namespace musicxml {
namespace {
// Semitones of the natural letters above C.
constexpr std::array<int, 7> kLetterSemitones = {0, 2, 4, 5, 7, 9, 11};

// Semitones from a letter up to the next one (E-F and B-C are half steps).
int stepUp(int letter) {
    return letter == 2 || letter == 6 ? 1 : 2;
}
}  // namespace

std::optional<int> clefNumber(const std::string& sign, int line, int octaveChange) {
    if (sign == "G" && (line == 0 || line == 2)) {
        if (octaveChange == 0) return clef::kTreble;
        if (octaveChange == -1) return clef::kTreble8vb;
    }
    if (sign == "F" && (line == 0 || line == 4)) {
        if (octaveChange == 0) return clef::kBass;
        if (octaveChange == -1) return clef::kBass8vb;
    }
    if (sign == "C" && octaveChange == 0) {
        if (line == 0 || line == 3) return clef::kAlto;
        if (line == 4) return clef::kTenor;
    }
    return std::nullopt;
}

int tonartOfFifths(int fifths, bool& exact) {
    // Tonart counts semitones from C to the tonic: each fifth adds seven.
    exact = fifths >= -5 && fifths <= 5;
    if (fifths == 6 || fifths == -7) return 11;  // F sharp and C flat: B major
    if (fifths == 7 || fifths == -6) return 1;   // C sharp and G flat: D flat major
    if (!exact) return 0;
    return ((fifths * 7) % 12 + 12) % 12;
}

int SpelledPitch::midi() const {
    return 12 * (octave + 1) + kLetterSemitones[letter] + alter;
}

SpelledPitch fitSpelling(int letter, int alter, int octave, bool& fitted) {
    fitted = false;
    SpelledPitch pitch{letter, alter, octave};
    while (pitch.alter > 1) {
        pitch.alter -= stepUp(pitch.letter);
        if (++pitch.letter == 7) pitch.letter = 0, ++pitch.octave;
        fitted = true;
    }
    while (pitch.alter < -1) {
        if (--pitch.letter < 0) pitch.letter = 6, --pitch.octave;
        pitch.alter += stepUp(pitch.letter);
        fitted = true;
    }
    return pitch;
}

std::optional<int> chromaInClef(const SpelledPitch& pitch, int clefNr) {
    const Schluessel& clef = SchluesselNr(clefNr);
    // Block 0 begins at the clef's MidiBasis, a C; a spelling belongs to its letter's octave.
    const int block = pitch.octave + 1 - clef.MidiBasis / 12;
    const int spelling = 3 * pitch.letter + 1 + pitch.alter;
    if (block < 0 || block > 4) return std::nullopt;
    const int c = 21 * block + spelling;
    const int chroma = ChromaImSchluessel(c, clefNr);
    if (ChromaOhneSchluessel(chroma) != c) return std::nullopt;
    return chroma;
}

int fitEighths(double eighths) {
    static constexpr std::array<int, 6> kLengths = {1, 2, 3, 4, 6, 8};
    int best = kLengths[0];
    for (int length : kLengths)
        if (std::abs(length - eighths) < std::abs(best - eighths)) best = length;
    return best;
}

namespace {
struct NamedInstrument {
    const char* word;  // a word of the part's name, lower case
    const char* id;
};
// Longer names first: "bass guitar" before "guitar", "alto sax" before "alto"; the voices
// last, so that "bass clarinet" is a clarinet.
constexpr std::array<NamedInstrument, 33> kNames = {{
    {"bass guitar", "bass-guitar"},
    {"electric bass", "bass-guitar"},
    {"e-bass", "bass-guitar"},
    {"alto sax", "alto-sax"},
    {"altsax", "alto-sax"},
    {"tenor sax", "tenor-sax"},
    {"tenorsax", "tenor-sax"},
    {"double bass", "double-bass"},
    {"contrabass", "double-bass"},
    {"kontrabass", "double-bass"},
    {"violoncello", "cello"},
    {"cello", "cello"},
    {"viola", "viola"},
    {"bratsche", "viola"},
    {"violin", "violin"},
    {"violine", "violin"},
    {"clarinet", "clarinet-bb"},
    {"klarinette", "clarinet-bb"},
    {"trumpet", "trumpet-bb"},
    {"trompete", "trumpet-bb"},
    {"horn", "horn-f"},
    {"trombone", "trombone"},
    {"posaune", "trombone"},
    {"guitar", "guitar"},
    {"gitarre", "guitar"},
    {"recorder", "recorder"},
    {"flute", "flute"},
    {"piano", "piano"},
    {"klavier", "piano"},
    {"soprano", "voice-soprano"},
    {"alto", "voice-alto"},
    {"tenor", "voice-tenor"},
    {"bass", "voice-bass"},
}};

// Whether a part transposing by `semitones` can be played as `instrument`: the octave clefs
// read an octave low already, so a score may give their octave as a transposition too.
bool transpositionFits(const Instrument& instrument, int semitones) {
    if (instrument.Transposition == semitones) return true;
    const bool octaveClef = instrument.System == 6 || instrument.System == 7;
    return octaveClef && semitones == instrument.Transposition - 12;
}
}  // namespace

std::string instrumentFor(const std::string& partName, int transposeSemitones) {
    const std::string name = text::asciiLower(partName);
    for (const NamedInstrument& named : kNames) {
        if (name.find(named.word) == std::string::npos) continue;
        const Instrument* instrument = Instrument::Finde(named.id);
        if (instrument && transpositionFits(*instrument, transposeSemitones)) return named.id;
        return "";
    }
    // Without a name the transposition alone names an instrument when only one has it.
    const Instrument* only = nullptr;
    for (const Instrument& instrument : Instrument::Alle()) {
        if (instrument.Transposition != transposeSemitones || transposeSemitones == 0) continue;
        if (only) return "";
        only = &instrument;
    }
    return only ? only->Id : "";
}

}  // namespace musicxml
