#include "music/Akkord.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <utility>

#include "i18n/Sprache.h"
#include "music/Schluessel.h"

namespace {
constexpr int kHighestWithinClef = 90;
constexpr int kSpellings = 21;  // spellings per octave block: 7 letters, flat natural sharp
constexpr std::array<int, 7> kNaturalSemitones = {0, 2, 4, 5, 7, 9, 11};

// A spelled pitch taken apart: its clef, its diatonic step counted from the clef's C of
// block 0 and the clef's MIDI base, and its sounding MIDI number.
struct Spelled {
    int clef = 0;
    int step = 0;  // letters above the C of MIDI 0 (so steps compare across clefs)
    int midi = 0;
};

std::optional<Spelled> spelled(int chroma) {
    const int c = ChromaOhneSchluessel(chroma);
    if (c < 0) return std::nullopt;
    const Schluessel& clefOf = SchluesselVon(chroma);
    const int block = c / kSpellings, spelling = c % kSpellings;
    const int letter = spelling / 3, accidental = spelling % 3 - 1;
    Spelled s;
    s.clef = clefOf.Nummer;
    s.step = (clefOf.MidiBasis / 12 + block) * 7 + letter;
    s.midi = clefOf.MidiBasis + block * 12 + kNaturalSemitones[letter] + accidental;
    return s;
}

// The chroma value in `clefNr` of a note `step` letters above MIDI 0's C sounding `midi`;
// -1 when that needs a double accidental or lies outside the clef.
int chromaOf(int clefNr, int step, int midi) {
    const Schluessel& clefOf = SchluesselNr(clefNr);
    const int octave = step / 7, letter = step % 7;
    const int accidental = midi - (octave * 12 + kNaturalSemitones[letter]);
    if (accidental < -1 || accidental > 1) return -1;
    const int block = octave - clefOf.MidiBasis / 12;
    const int c = block * kSpellings + letter * 3 + accidental + 1;
    if (block < 0 || c > kHighestWithinClef) return -1;
    return ChromaOhneSchluessel(clefNr * 100 + c) == c ? clefNr * 100 + c : -1;
}

// An interval kind as letters and semitones above the lower note.
struct Abstand {
    int letters;
    int semitones;
};

// Indexed by the INT_ key.
constexpr std::array<Abstand, intervall::kAnzahl> kIntervals = {{
    {0, 0}, {0, 1}, {1, 1},  {1, 2}, {1, 3},  {2, 3},  {2, 4},  {3, 5},  {3, 6},
    {4, 7}, {4, 8}, {5, 8},  {5, 9}, {6, 10}, {6, 11}, {7, 11}, {7, 12}, {4, 6},
    {6, 9}, {3, 4}, {5, 10}, {2, 2}, {2, 5},  {5, 7},  {6, 12}, {1, 0},
}};
constexpr std::array<const char*, intervall::kAnzahl> kIntervalShort = {
    "P1", "A1", "m2", "M2", "A2", "m3", "M3", "P4", "A4", "P5", "A5", "m6", "M6",
    "m7", "M7", "d8", "P8", "d5", "d7", "d4", "A6", "d3", "A3", "d6", "A7", "d2"};

// A chord type: its notes above the root in root position, the root first.
struct AkkordTyp {
    const char* kurz;
    int toene;
    std::array<Abstand, 4> noten;
};
constexpr std::array<AkkordTyp, akkord::kAnzahl> kChords = {{
    {"maj", 3, {{{0, 0}, {2, 4}, {4, 7}, {0, 0}}}},
    {"min", 3, {{{0, 0}, {2, 3}, {4, 7}, {0, 0}}}},
    {"dim", 3, {{{0, 0}, {2, 3}, {4, 6}, {0, 0}}}},
    {"aug", 3, {{{0, 0}, {2, 4}, {4, 8}, {0, 0}}}},
    {"sus2", 3, {{{0, 0}, {1, 2}, {4, 7}, {0, 0}}}},
    {"sus4", 3, {{{0, 0}, {3, 5}, {4, 7}, {0, 0}}}},
    {"6", 4, {{{0, 0}, {2, 4}, {4, 7}, {5, 9}}}},
    {"m6", 4, {{{0, 0}, {2, 3}, {4, 7}, {5, 9}}}},
    {"dom7", 4, {{{0, 0}, {2, 4}, {4, 7}, {6, 10}}}},
    {"maj7", 4, {{{0, 0}, {2, 4}, {4, 7}, {6, 11}}}},
    {"m7", 4, {{{0, 0}, {2, 3}, {4, 7}, {6, 10}}}},
    {"hdim7", 4, {{{0, 0}, {2, 3}, {4, 6}, {6, 10}}}},
    {"dim7", 4, {{{0, 0}, {2, 3}, {4, 6}, {6, 9}}}},
}};

// One set of notes may spell two chords: C E G A is Am7 and C6, C D G is Csus2 and Gsus4.
// Triads and seventh chords are read first, whichever note is their root; the sixth and
// suspended chords after them, their root lowest first.
constexpr std::array<int, 9> kPlainChords = {
    akkord::kDur,          akkord::kMoll,           akkord::kVermindert,
    akkord::kUebermaessig, akkord::kDominantSept,   akkord::kGrosseSept,
    akkord::kMollSept,     akkord::kHalbvermindert, akkord::kVerminderteSept};
constexpr std::array<int, 4> kColouredChords = {akkord::kSexte, akkord::kMollSexte, akkord::kSus2,
                                                akkord::kSus4};

bool lowerFirst(const Spelled& a, const Spelled& b) {
    return std::pair(a.step, a.midi) < std::pair(b.step, b.midi);
}

int mod(int a, int m) {
    return ((a % m) + m) % m;
}

// The chord tone (0 root, 1 third ...) of `note` over `root` in chord type `typ`; -1 none.
int toneOf(const AkkordTyp& typ, const Spelled& root, const Spelled& note) {
    const int letters = mod(note.step - root.step, 7), semitones = mod(note.midi - root.midi, 12);
    for (int i = 0; i < typ.toene; ++i)
        if (typ.noten[i].letters == letters && typ.noten[i].semitones == semitones) return i;
    return -1;
}

// Whether the notes are exactly the tones of `typ` over `root` (each tone at least once).
bool spellsChord(const AkkordTyp& typ, const Spelled& root, const std::vector<Spelled>& notes) {
    std::set<int> tones;
    for (const Spelled& note : notes) {
        const int tone = toneOf(typ, root, note);
        if (tone < 0) return false;
        tones.insert(tone);
    }
    return static_cast<int>(tones.size()) == typ.toene;
}

const char* const kInversionKeys[] = {"{{STA_INV_0}}", "{{STA_INV_1}}", "{{STA_INV_2}}",
                                      "{{STA_INV_3}}"};
}  // namespace

std::string StapelFrage::Schluessel() const {
    if (chroma.size() == 2 && intervall >= 0) return IntervallKuerzel(intervall);
    if (akkord >= 0 && !AkkordKuerzel(akkord).empty())
        return AkkordKuerzel(akkord) + "/" + std::to_string(umkehrung);
    return "";
}

int IntervallArt(int chromaUnten, int chromaOben) {
    auto unten = spelled(chromaUnten), oben = spelled(chromaOben);
    if (!unten || !oben) return -1;
    if (lowerFirst(*oben, *unten)) std::swap(unten, oben);
    const Abstand abstand{oben->step - unten->step, oben->midi - unten->midi};
    for (int i = 0; i < intervall::kAnzahl; ++i)
        if (kIntervals[i].letters == abstand.letters &&
            kIntervals[i].semitones == abstand.semitones)
            return i;
    return -1;
}

std::optional<StapelFrage> ErkenneAkkord(std::vector<int> chroma,
                                         const std::vector<int>& bevorzugt) {
    std::vector<std::pair<Spelled, int>> noten;
    for (int c : chroma) {
        auto s = spelled(c);
        if (!s) return std::nullopt;
        noten.emplace_back(*s, c);
    }
    std::stable_sort(noten.begin(), noten.end(),
                     [](const auto& a, const auto& b) { return lowerFirst(a.first, b.first); });
    StapelFrage frage;
    std::vector<Spelled> tones;
    for (const auto& [s, c] : noten) {
        frage.chroma.push_back(c);
        tones.push_back(s);
    }
    if (noten.size() == 2) {
        frage.intervall = IntervallArt(frage.chroma[0], frage.chroma[1]);
        if (frage.intervall < 0) return std::nullopt;
        return frage;
    }
    if (noten.size() != 3 && noten.size() != 4) return std::nullopt;
    // A chord type the caller prefers, then the plain types over any root, then the rest.
    auto readAs = [&](int typNr, const std::pair<Spelled, int>& root) {
        const AkkordTyp& typ = kChords[typNr];
        if (typNr < 0 || typNr >= akkord::kAnzahl || !spellsChord(typ, root.first, tones))
            return false;
        frage.akkord = typNr;
        frage.grundton = root.second;
        frage.umkehrung = toneOf(typ, root.first, tones.front());
        return true;
    };
    for (int typNr : bevorzugt)
        for (const auto& root : noten)
            if (readAs(typNr, root)) return frage;
    for (int typNr : kPlainChords)
        for (const auto& root : noten)
            if (readAs(typNr, root)) return frage;
    for (const auto& root : noten)
        for (int typNr : kColouredChords)
            if (readAs(typNr, root)) return frage;
    return std::nullopt;
}

std::vector<int> BaueAkkord(int grundtonChroma, int akkordNr, int umkehrung) {
    if (akkordNr < 0 || akkordNr >= akkord::kAnzahl) return {};
    const AkkordTyp& typ = kChords[akkordNr];
    const auto root = spelled(grundtonChroma);
    if (!root || umkehrung < 0 || umkehrung >= typ.toene) return {};
    std::vector<int> stapel;
    for (int i = 0; i < typ.toene; ++i) {
        // The tones below the bass of the inversion sound an octave higher.
        const int octave = i < umkehrung ? 1 : 0;
        const int c = chromaOf(root->clef, root->step + typ.noten[i].letters + 7 * octave,
                               root->midi + typ.noten[i].semitones + 12 * octave);
        if (c < 0) return {};
        stapel.push_back(c);
    }
    std::rotate(stapel.begin(), stapel.begin() + umkehrung, stapel.end());
    return stapel;
}

std::string IntervallName(int intervall) {
    // The wizard's maximum-interval step reads INT_3 and INT_6 as sizes ("a second", "a
    // third"); a stack's name says major where minor ones stand beside them.
    if (intervall == intervall::kM2) return Lokalisiere("{{Major second}}");
    if (intervall == intervall::kM3) return Lokalisiere("{{Major third}}");
    return Lokalisiere("{{INT_" + std::to_string(intervall) + "}}");
}

namespace {
// Whether a pattern names the root, as "%1" or "%k1": a key the language lacks shows as
// itself and names no part.
bool namesTheRoot(const std::string& muster) {
    return muster.find("%1") != std::string::npos || muster.find("%k1") != std::string::npos;
}

// The pattern of a chord type's name: the type's own ("STA_NAME_1" "%k1-Moll, %3", as a
// language writes a minor chord with a small root), else the language's common order.
std::string chordPattern(int akkordNr) {
    const std::string eigenes = Lokalisiere("{{STA_NAME_" + std::to_string(akkordNr) + "}}");
    return namesTheRoot(eigenes) ? eigenes : Lokalisiere("{{STA_NAME}}");
}
}  // namespace

std::string StapelName(const StapelFrage& frage) {
    if (frage.chroma.size() == 2 && frage.intervall >= 0) return IntervallName(frage.intervall);
    const int c = ChromaOhneSchluessel(frage.grundton);
    if (frage.akkord < 0 || frage.akkord >= akkord::kAnzahl || c < 0) return "";
    if (frage.umkehrung < 0 || frage.umkehrung > 3) return "";
    return FuelleAkkordMuster(chordPattern(frage.akkord),
                              Lokalisiere("{{TON_" + std::to_string(c % kSpellings) + "}}"),
                              Lokalisiere("{{CHO_" + std::to_string(frage.akkord) + "}}"),
                              Lokalisiere(kInversionKeys[frage.umkehrung]));
}

std::string FuelleAkkordMuster(const std::string& muster, const std::string& grundton,
                               const std::string& art, const std::string& umkehrung) {
    // A language without the key (or a pattern that names no part) speaks the English order.
    const std::string form = namesTheRoot(muster) ? muster : std::string("%1 %2, %3");
    std::string name;
    for (size_t i = 0; i < form.size(); ++i) {
        const bool klein = form.compare(i, 2, "%k") == 0 && i + 2 < form.size();
        const size_t ziffer = klein ? i + 2 : i + 1;
        if (form[i] != '%' || ziffer >= form.size() || form[ziffer] < '1' || form[ziffer] > '3') {
            name += form[i];
            continue;
        }
        std::string teil = form[ziffer] == '1' ? grundton : form[ziffer] == '2' ? art : umkehrung;
        if (klein && !teil.empty())
            teil[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(teil[0])));
        name += teil;
        i = ziffer;
    }
    return name;
}

std::string StapelArtName(const std::string& schluessel) {
    const int intervallNr = IntervallAusKuerzel(schluessel);
    if (intervallNr >= 0) return IntervallName(intervallNr);
    const size_t strich = schluessel.find('/');
    if (strich == std::string::npos) return schluessel;
    const int akkordNr = AkkordAusKuerzel(schluessel.substr(0, strich));
    const std::string stellung = schluessel.substr(strich + 1);
    if (akkordNr < 0 || stellung.size() != 1 || stellung[0] < '0' ||
        stellung[0] - '0' >= AkkordToene(akkordNr))
        return schluessel;
    return Lokalisiere("{{CHO_" + std::to_string(akkordNr) + "}}, " +
                       kInversionKeys[stellung[0] - '0']);
}

std::string IntervallKuerzel(int nr) {
    return nr >= 0 && nr < intervall::kAnzahl ? kIntervalShort[nr] : "";
}

std::string AkkordKuerzel(int nr) {
    return nr >= 0 && nr < akkord::kAnzahl ? kChords[nr].kurz : "";
}

int IntervallAusKuerzel(const std::string& kuerzel) {
    for (int i = 0; i < intervall::kAnzahl; ++i)
        if (kuerzel == kIntervalShort[i]) return i;
    return -1;
}

int AkkordAusKuerzel(const std::string& kuerzel) {
    for (int i = 0; i < akkord::kAnzahl; ++i)
        if (kuerzel == kChords[i].kurz) return i;
    return -1;
}

int IntervallHalbtoene(int nr) {
    return nr >= 0 && nr < intervall::kAnzahl ? kIntervals[nr].semitones : -1;
}

int AkkordSpanne(int nr, int umkehrung) {
    if (nr < 0 || nr >= akkord::kAnzahl || umkehrung < 0 || umkehrung >= kChords[nr].toene)
        return -1;
    const auto& noten = kChords[nr].noten;
    if (umkehrung == 0) return noten[kChords[nr].toene - 1].semitones;
    return noten[umkehrung - 1].semitones + 12 - noten[umkehrung].semitones;
}

int AkkordToene(int nr) {
    return nr >= 0 && nr < akkord::kAnzahl ? kChords[nr].toene : 0;
}

int StapelMidi(int chroma) {
    const auto s = spelled(chroma);
    return s ? s->midi : 0;
}

int StapelSpanneVon(const std::vector<int>& chroma) {
    int tiefste = 0, hoechste = 0;
    bool eine = false;
    for (int c : chroma) {
        const int midi = StapelMidi(c);
        if (midi == 0) continue;
        tiefste = eine ? std::min(tiefste, midi) : midi;
        hoechste = eine ? std::max(hoechste, midi) : midi;
        eine = true;
    }
    return hoechste - tiefste;
}
