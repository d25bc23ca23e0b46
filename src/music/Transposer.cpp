#include "music/Transposer.h"

#include <algorithm>
#include <string>
#include <vector>

#include "music/ChromaTyp.h"
#include "music/Listen.h"
#include "music/Schluessel.h"
#include "platform/Diagnostics.h"
#include "settings/ApiClass.h"

using ListenIni::readTable;
using ListenIni::splitBars;

std::array<std::unique_ptr<Transposer>, 12> Transposer::Tonart;
int Transposer::Transpose = 0;

namespace {
constexpr int kSpellings = 21;

// The smallest number not below `from` whose spelling index is `spelling`.
int firstAtOrAbove(int from, int spelling) {
    int offset = ((spelling - from) % kSpellings + kSpellings) % kSpellings;
    return from + offset;
}
// The letter (0 C ... 6 B) of the tonic of the minor key whose relative major is the key
// `tonart` semitones above C; -1 for 6, which is no key.
int minorTonicLetter(int tonart) {
    //                              a  bb b  c  c# d  -   e  f  f# g  g#
    static constexpr int kLetter[] = {5, 6, 6, 0, 0, 1, -1, 2, 3, 3, 4, 4};
    return kLetter[tonart];
}

// The spelling index of `letter` with the accidental that makes it sound `pitchClass`;
// -1 when that needs a double accidental.
int spellingOf(int letter, int pitchClass) {
    static constexpr int kNatural[7] = {0, 2, 4, 5, 7, 9, 11};
    const int shift = ((pitchClass - kNatural[letter]) % 12 + 12) % 12;
    if (shift == 11) return 3 * letter;  // flat
    if (shift == 0) return 3 * letter + 1;
    if (shift == 1) return 3 * letter + 2;  // sharp
    return -1;
}
}  // namespace

bool Transposer::isEmpty() const {
    return std::all_of(werte.begin(), werte.end(), [](int w) { return w == 0; });
}

void Transposer::SetzeStartwerte() {
    for (auto& table : Tonart) table.reset();
    Transpose = 0;
}

void Transposer::LoadDefinitions() {
    for (int amount = 1; amount <= 11; ++amount) {
        Tonart[amount] = std::make_unique<Transposer>();
        std::string row = readTable("Transposer", "Einfach" + std::to_string(amount));
        if (row.empty()) {
            // Amount 6 has no row (it is no key); its table stays at zeros and is never used.
            if (amount != 6)
                diagnostic() << "music: transposition row Einfach" << amount << " is missing";
            continue;
        }
        std::vector<std::string> fields = splitBars(row);
        if (fields.size() < kSpellings)
            diagnostic() << "music: transposition row Einfach" << amount << " has " << fields.size()
                         << " of " << kSpellings << " values";
        size_t count = std::min<size_t>(fields.size(), kSpellings);
        for (size_t i = 0; i < count; ++i) {
            // The rows hold chroma values; only their spelling index counts. A negative
            // number in a broken row would give a negative index, so it is folded back.
            int value = LenientInt(fields[i]) % kSpellings;
            Tonart[amount]->werte[i] = value < 0 ? value + kSpellings : value;
        }
    }
}

int Transposer::Umrechnen(int chroma, int amount) {
    if (amount == 0) return chroma;
    // A hand-edited lesson may ask for an amount that has no table (6 is no key), and a
    // lesson may hold a value that is no pitch: such notes stay as they are.
    bool hasTable = amount >= 1 && amount <= 11 && Tonart[amount] && !Tonart[amount]->isEmpty();
    if (!hasTable || !ChromaTyp::isPitch(chroma)) {
        diagnostic() << "music: chroma " << chroma << " is not moved by " << amount;
        return chroma;
    }
    int clefBase = chroma - ChromaOhneSchluessel(chroma);  // the clef stays
    int c = chroma - clefBase;
    int target = Tonart[amount]->werte[c % kSpellings];
    int r;
    if (amount <= 8) {
        r = firstAtOrAbove(c, target);  // up by 1 to 8 semitones
    } else {
        // Down by 3, 2 or 1 semitones; block 0 is the floor, where the note goes up instead.
        r = firstAtOrAbove(std::max(c - kSpellings, target), target);
    }
    // At the top of block 4 the target can lie beyond the clef's last value, where it
    // would read as a rest or, for the treble, as a low bass note: it takes the same
    // spelling an octave lower instead.
    if (r > 90) {
        diagnostic() << "music: chroma " << chroma << " moved by " << amount
                     << " leaves the clef; it goes an octave lower";
        r -= kSpellings;
    }
    return clefBase + r;
}

int Transposer::spellAsRaisedDegree(int chroma, int tonart) {
    if (tonart < 0 || tonart > 11 || minorTonicLetter(tonart) < 0 || !ChromaTyp::isPitch(chroma))
        return chroma;
    const int clef = chroma - chroma % 100, c = chroma % 100;
    const int spelling = c % kSpellings, block = c / kSpellings;
    const int sounding = 12 * block + ChromaTyp::Chroma[spelling]._Midi;
    const int tonic = (tonart + 9) % 12, tonicLetter = minorTonicLetter(tonart);
    int target = -1;
    if ((sounding - tonic + 120) % 12 == 9) target = spellingOf((tonicLetter + 5) % 7, tonic + 9);
    if ((sounding - tonic + 120) % 12 == 11) target = spellingOf((tonicLetter + 6) % 7, tonic + 11);
    if (target < 0 || target == spelling) return chroma;
    // The same pitch in the new spelling: B# lies in the block below its C.
    const int semitones = sounding - ChromaTyp::Chroma[target]._Midi;
    if (semitones % 12 != 0) return chroma;
    const int respelled = clef + kSpellings * (semitones / 12) + target;
    return ChromaTyp::isPitch(respelled) && respelled != 0 ? respelled : chroma;
}
