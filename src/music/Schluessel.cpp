#include "music/Schluessel.h"

namespace {
constexpr int kHighestWithinClef = 90;

// Sharps and flats of the signature, by staff step. The C clefs place them where their
// letters lie on the staff; the tenor clef writes its sharps low (F C G D A E up a fifth,
// down a fourth) so that none needs a ledger line, as printed music does.
constexpr std::array<int, 6> kTrebleSharps = {17, 14, 18, 15, 12, 16};
constexpr std::array<int, 6> kTrebleFlats = {13, 16, 12, 15, 11, 14};
constexpr std::array<int, 6> kBassSharps = {15, 12, 16, 13, 10, 14};
constexpr std::array<int, 6> kBassFlats = {11, 14, 10, 13, 9, 12};
constexpr std::array<int, 6> kAltoSharps = {16, 13, 17, 14, 11, 15};
constexpr std::array<int, 6> kAltoFlats = {12, 15, 11, 14, 10, 13};
constexpr std::array<int, 6> kTenorSharps = {11, 15, 12, 16, 13, 17};
constexpr std::array<int, 6> kTenorFlats = {14, 17, 13, 16, 12, 15};

const std::array<Schluessel, clef::kCount> kClefs = {{
    {clef::kTreble, 1, "{{Treble}}", 48, 0, 0, kTrebleSharps, kTrebleFlats},
    {clef::kBass, 2, "{{Bass}}", 24, -2, 1, kBassSharps, kBassFlats},
    {clef::kAlto, 4, "{{Alto clef}}", 36, -1, 0, kAltoSharps, kAltoFlats},
    {clef::kTenor, 5, "{{Tenor clef}}", 36, 1, 0, kTenorSharps, kTenorFlats},
    {clef::kTreble8vb, 6, "{{Treble clef 8vb}}", 36, 0, 0, kTrebleSharps, kTrebleFlats},
    {clef::kBass8vb, 7, "{{Bass clef 8vb}}", 12, -2, 1, kBassSharps, kBassFlats},
}};
}  // namespace

int Schluessel::BuchstabeBei(int y) const {
    const int letter = (y - YBasis) % 7;
    return letter < 0 ? letter + 7 : letter;
}

const Schluessel& SchluesselNr(int nummer) {
    return nummer >= 0 && nummer < clef::kCount ? kClefs[nummer] : kClefs[clef::kTreble];
}

const Schluessel& SchluesselVon(int chroma) {
    return SchluesselNr(chroma >= 0 ? chroma / 100 : -1);
}

bool IstBekanntesSystem(int system) {
    return system >= 1 && system <= 7;
}

const Schluessel& SchluesselFuerSystem(int system) {
    for (const Schluessel& s : kClefs)
        if (s.System == system) return s;
    return kClefs[clef::kTreble];
}

std::string SystemNameKey(int system) {
    switch (system) {
        case 1:
            return "{{Treble clef}}";
        case 2:
            return "{{Bass clef}}";
        case 3:
            return "{{Grand staff}}";
        default:
            return IstBekanntesSystem(system) ? SchluesselFuerSystem(system).Token : "";
    }
}

int ChromaImSchluessel(int c, int nummer) {
    return c + 100 * nummer;
}

int ChromaOhneSchluessel(int chroma) {
    if (chroma < 0) return -1;
    const int nummer = chroma / 100, c = chroma % 100;
    if (nummer >= clef::kCount || c > kHighestWithinClef) return -1;
    // Only the treble clef has a value 0 (its Cb of block 0): 100, 200 ... are no pitch.
    if (nummer > 0 && c == 0) return -1;
    return c;
}
