#include "lessons/Lektion.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "music/ChromaTyp.h"
#include "music/Schluessel.h"
#include "music/Transposer.h"
#include "notation/Note.h"
#include "notation/NotenFenster.h"
#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "settings/ApiClass.h"
#include "text/Text.h"

std::shared_ptr<Lektion> Lektion::AktLektion;
int Lektion::AktLektionNr = 0;
std::list<std::shared_ptr<Lektion>> Lektion::Liste;
std::function<void()> Lektion::fitToLesson;
int TaktSumme = 0;

namespace {
constexpr int kSpellings = 21;
constexpr int kMaxKandidaten = 6;  // spellings of one pitch or letter that are considered

// The German letter names by spelling index, for the word exercise.
const char* const kBuchstaben[kSpellings] = {"ces", "c",   "cis", "des", "d",   "dis", "es",
                                             "e",   "eis", "fes", "f",   "fis", "ges", "g",
                                             "gis", "as",  "a",   "ais", "b",   "h",   "his"};

int positiveModulo(int value, int divisor) {
    return (value % divisor + divisor) % divisor;
}

// The spelling index of a lesson note in any clef.
int spellingOf(int chroma) {
    const int s = ChromaTyp::spelling(chroma);
    return s >= 0 ? s : positiveModulo(chroma, kSpellings);
}

bool isBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

// The elements of a "Noten" text that are pitches; empty elements are skipped, and one
// that is no chroma value of a pitch (not a number, 0, a rest, out of range) is left
// out and said, so that the exercise never asks what cannot be drawn or answered.
std::vector<int> readElements(const std::string& noten) {
    std::vector<int> werte;
    for (const std::string& element : text::split(noten, '|')) {
        if (isBlank(element)) continue;
        int wert = LenientInt(element);
        if (wert == 0 || !ChromaTyp::isPitch(wert)) {
            diagnostic() << "lessons: note '" << element << "' is no pitch; it is left out";
            continue;
        }
        werte.push_back(wert);
    }
    return werte;
}

bool isTreble(int v) {
    return SchluesselVon(v).Nummer == clef::kTreble;
}

bool isBass(int v) {
    return SchluesselVon(v).Nummer == clef::kBass;
}

// A treble note to the same place in the bass clef and back; notes of the other clefs
// keep their clef.
int inOtherClef(int v) {
    if (isTreble(v)) return v + 100;
    if (isBass(v)) return v - 100;
    return v;
}

// Moves the notes into the staff set the learner chose: 1 all treble, 2 all bass, 3 each
// note in both clefs (the given notes first, then their copies), 0 as written. Only
// treble and bass notes move between those two clefs.
std::vector<int> withStaffChoice(std::vector<int> werte, int wahl) {
    switch (wahl) {
        case 1:
            for (int& v : werte)
                if (isBass(v)) v -= 100;
            break;
        case 2:
            for (int& v : werte)
                if (isTreble(v)) v += 100;
            break;
        case 3: {
            size_t gegeben = werte.size();
            for (size_t i = 0; i < gegeben; ++i) werte.push_back(inOtherClef(werte[i]));
            break;
        }
        default:
            break;
    }
    return werte;
}

struct ClefRange {
    int tiefste = 999;
    int hoechste = 0;
    void take(int v) {
        tiefste = std::min(tiefste, v);
        hoechste = std::max(hoechste, v);
    }
};

// The range of the lesson's notes in each clef.
struct Ranges {
    std::array<ClefRange, clef::kCount> perClef;
    ClefRange& of(int v) { return perClef[SchluesselVon(v).Nummer]; }
    const ClefRange& of(int v) const { return perClef[SchluesselVon(v).Nummer]; }
};

Ranges rangesOf(const std::vector<int>& werte) {
    Ranges ranges;
    for (int v : werte) ranges.of(v).take(v);
    return ranges;
}

// A transposed note that left the range its clef had goes back by whole octave blocks:
// from above to the first block above the lowest note, from below to the first block
// below the highest note.
int keptInRange(int t, const Ranges& ranges) {
    const ClefRange& range = ranges.of(t);
    if (range.tiefste > range.hoechste) return t;
    if (t > range.hoechste) {
        t = positiveModulo(t, kSpellings) + kSpellings;
        if (t <= range.tiefste) t += ((range.tiefste - t) / kSpellings + 1) * kSpellings;
    } else if (t < range.tiefste) {
        t += 105 - kSpellings;
        if (t >= range.hoechste) t -= ((t - range.hoechste) / kSpellings + 1) * kSpellings;
    }
    return t;
}

// One of the candidates at random; a candidate 0 is taken only when there is no other.
int drawOne(std::vector<int> kandidaten, const char* what, int wert) {
    std::vector<int> ohneNull;
    std::copy_if(kandidaten.begin(), kandidaten.end(), std::back_inserter(ohneNull),
                 [](int c) { return c != 0; });
    if (!ohneNull.empty()) kandidaten = ohneNull;
    if (kandidaten.empty()) {
        diagnostic() << "lessons: the lesson has no note for " << what << " " << wert;
        return -1;
    }
    return kandidaten[Runtime::rand(0, static_cast<int>(kandidaten.size()) - 1)];
}

}  // namespace

void Lektion::NotenFeldAusString(const std::string& noten, int wahl) {
    Anzahl = 0;
    Chroma.fill(0);
    Midi.fill(0);
    std::vector<int> werte = withStaffChoice(readElements(noten), wahl);
    if (werte.size() > static_cast<size_t>(kMaxNoten)) {
        diagnostic() << "lessons: lesson '" << Name << "' has " << werte.size()
                     << " notes; the first " << kMaxNoten << " are kept";
        werte.resize(kMaxNoten);
    }
    Ranges ranges = rangesOf(werte);
    for (int v : werte) {
        int t = keptInRange(Transposer::Umrechnen(v, Transpose), ranges);
        if (t == 0 || !ChromaTyp::isPitch(t)) {
            diagnostic() << "lessons: note " << v << " moved by " << Transpose << " is " << t
                         << ", no pitch; it is left out";
            continue;
        }
        Chroma[Anzahl] = t;
        Midi[Anzahl] = ChromaTyp::Midi(t);
        ++Anzahl;
    }
    Chroma[Anzahl] = 0;
}

int Lektion::IstInLektion(int midi, int chroma, int modulo) const {
    for (int i = 0; i < Anzahl; ++i) {
        if (midi != 0) {
            if (Midi[i] == midi) return 1;
        } else if (Chroma[i] == chroma || (modulo == 1 && spellingOf(Chroma[i]) == chroma)) {
            return 1;
        }
    }
    return 0;
}

int Lektion::ChromaAusLektion(int midi) const {
    std::vector<int> kandidaten;
    for (int i = 0; i < Anzahl && kandidaten.size() < kMaxKandidaten; ++i)
        if (Midi[i] == midi) kandidaten.push_back(Chroma[i]);
    return drawOne(kandidaten, "MIDI note", midi);
}

int Lektion::ChromaAusModulo(int x) const {
    int r = positiveModulo(x, kSpellings);
    std::vector<int> kandidaten;
    for (int i = 0; i < Anzahl && kandidaten.size() < kMaxKandidaten; ++i)
        if (spellingOf(Chroma[i]) == r) kandidaten.push_back(Chroma[i]);
    return drawOne(kandidaten, "spelling", r);
}

void Lektion::FindExtrema() {
    MinimumMidi = 999;
    MaximumMidi = 0;
    for (int i = 0; i < Anzahl; ++i) {
        if (Midi[i] == 0) continue;  // no pitch: it has no place on a keyboard
        MinimumMidi = std::min(MinimumMidi, Midi[i]);
        MaximumMidi = std::max(MaximumMidi, Midi[i]);
    }
}

int Lektion::EnthaeltVorZeichen() const {
    for (int i = 0; i < Anzahl; ++i) {
        int s = ChromaTyp::spelling(Chroma[i]);
        if (s >= 0 && s % 3 != 1) return 1;
    }
    return 0;
}

std::string Lektion::AlleBuchstaben() const {
    std::string buchstaben;
    for (int i = 0; i < Anzahl; ++i) {
        int s = ChromaTyp::spelling(Chroma[i]);
        if (s < 0) continue;
        std::string name = text::asciiUpper(kBuchstaben[s]);
        if (buchstaben.find(name) == std::string::npos) buchstaben += name + "|";
    }
    if (!buchstaben.empty()) buchstaben.pop_back();
    return buchstaben;
}

void Lektion::SendeAlle(NotenFenster* haupt) const {
    if (!haupt) diagnostic() << "lessons: no main staff to show the lesson's notes";
    for (int i = 0; haupt && i < Anzahl; ++i) {
        // Each note is shown on its own, as the lesson preview shows it: its accidental is
        // the one it needs against the key, not against the notes before it.
        haupt->ResetVersetzungen();
        NotenFenster::VorTaktpos = 2;
        TaktSumme = 2;
        haupt->AddChromaNote(Chroma[i], 2, 1, 1);
    }
    NotenFenster::VorTaktpos = 2;
    TaktSumme = 0;
    AktWort.clear();
    WordDone = 0;
}

void Lektion::SetAktLektion(std::shared_ptr<Lektion> lektion) {
    AktLektion = lektion ? std::move(lektion) : std::make_shared<Lektion>();
    AktLektion->FindExtrema();
    ResetLektionsZufall();
    Note::ZweiHandLektion = [] { return AktLektion && AktLektion->AlsZweiHand == 1; };
    if (fitToLesson) fitToLesson();
}

int Lektion::TaktAchtel() const {
    return std::max(1, TaktZaehler * 8 / std::max(1, TaktNenner));
}

void Lektion::SetzeStartwerte() {
    AktLektion.reset();
    AktLektionNr = 0;
    Liste.clear();
    fitToLesson = nullptr;
    ZufallChroma.fill(0);
    ZufallAnzahl = 0;
    History.fill(0);
    NichtErlaubtZahler = 0;
    VorherigeWarAchtel = 0;
    VorherigeWarSystem = 0;
    Katastrophe = 0;
    TaktSumme = 0;
    AktWort.clear();
    WordDone = 0;
}
