// Stack lessons: reading and checking their keys, the stacks a lesson's notes build, and
// the weighted pool the exercise draws stacks from.

#include "lessons/LektionStapel.h"

#include <algorithm>
#include <set>

#include "music/Schluessel.h"
#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "text/Text.h"

namespace {
constexpr int kInversions = 4;
constexpr int kStartLots = 3;  // as the single-note pool: every stack three times
constexpr int kLotsForAMiss = 2;
constexpr int kMostLots = 24;  // per stack, so a run of misses cannot crowd out the rest

// Strips spaces and tabs from both ends; a part that is only blanks becomes empty, and both
// readers below skip empty parts.
std::string trimmed(const std::string& text) {
    const size_t anfang = text.find_first_not_of(" \t");
    if (anfang == std::string::npos) return "";
    return text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);
}

// A number written as itself, or -1.
int exactNumber(const std::string& text) {
    // Only one to three plain digits count, so std::stoi cannot overflow; "+1", "-2" and "1.0"
    // give -1, while "007" gives 7.
    if (text.empty() || text.size() > 3) return -1;
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    return std::stoi(text);
}

// Any stack kind other than 1 or 2 has no kinds, so allowedKinds yields none and every named kind
// fails StapelFehler's range check.
int kindCount(int stapel) {
    return stapel == 1 ? intervall::kAnzahl : stapel == 2 ? akkord::kAnzahl : 0;
}

std::string kindName(int art, int stapel) {
    return stapel == 1 ? IntervallKuerzel(art) : AkkordKuerzel(art);
}

// The allowed kinds: those named, or every kind with a key.
std::vector<int> allowedKinds(const StapelWahl& wahl) {
    if (!wahl.arten.empty()) return wahl.arten;
    std::vector<int> alle;
    for (int art = 0; art < kindCount(wahl.stapel); ++art) alle.push_back(art);
    return alle;
}

// A span of 0 or below means the staff's limit, and a larger span is capped at kMaxStapelSpanne.
int spanOf(const StapelWahl& wahl) {
    return wahl.spanne > 0 ? std::min(wahl.spanne, kMaxStapelSpanne) : kMaxStapelSpanne;
}

// ---- building stacks from the lesson's notes ----

// The lesson's note that sounds as `chroma` and is spelled alike, preferring the same
// clef; -1 when the lesson has none.
int lessonNoteFor(const Lektion& lektion, int chroma) {
    const int midi = StapelMidi(chroma);
    // The MIDI test keeps the pitch exact, while the position modulo 21 compares the spelling
    // whatever octave block it lies in; 21 is the step chordsOf uses for an octave.
    const int spelling = ChromaOhneSchluessel(chroma) % 21;
    int gefunden = -1;
    for (int i = 0; i < lektion.Anzahl; ++i) {
        const int c = lektion.Chroma[i];
        if (StapelMidi(c) != midi || ChromaOhneSchluessel(c) % 21 != spelling) continue;
        // An exact match wins at once; otherwise the first note of the same pitch and spelling
        // found in the other clef is kept.
        if (c == chroma) return c;
        if (gefunden < 0) gefunden = c;
    }
    return gefunden;
}

void addStack(std::vector<StapelFrage>& stapel, std::set<std::vector<int>>& schon,
              StapelFrage frage) {
    // Stacks are told apart by their chroma list alone, so the first stack built for a list keeps
    // its place and later duplicates are dropped.
    if (schon.insert(frage.chroma).second) stapel.push_back(std::move(frage));
}

void intervalsOf(const Lektion& lektion, const StapelWahl& wahl, std::vector<StapelFrage>& stapel,
                 std::set<std::vector<int>>& schon) {
    const std::vector<int> arten = allowedKinds(wahl);
    for (int i = 0; i < lektion.Anzahl; ++i) {
        for (int j = 0; j < lektion.Anzahl; ++j) {
            const int unten = lektion.Chroma[i], oben = lektion.Chroma[j];
            const int art = IntervallArt(unten, oben);
            // Only pairs with the lower note first pass; two notes of equal pitch pass in both
            // orders, and addStack drops the second.
            if (StapelMidi(unten) > StapelMidi(oben) || i == j) continue;
            if (art < 0 || std::find(arten.begin(), arten.end(), art) == arten.end()) continue;
            // The same note twice (middle C on both staffs) is no interval to read.
            if (art == intervall::kP1) continue;
            const auto frage = ErkenneAkkord({unten, oben});
            // The pair must still be recognised and fit the span, or no stack is added.
            if (frage && StapelSpanneVon(frage->chroma) <= spanOf(wahl))
                addStack(stapel, schon, *frage);
        }
    }
}

void chordsOf(const Lektion& lektion, const StapelWahl& wahl, std::vector<StapelFrage>& stapel,
              std::set<std::vector<int>>& schon) {
    for (int art : allowedKinds(wahl)) {
        for (int umkehrung : wahl.umkehrungen) {
            // An inversion number at or above the chord's tone count has no meaning for that chord
            // and is skipped.
            if (umkehrung >= AkkordToene(art)) continue;
            for (int i = 0; i < lektion.Anzahl; ++i) {
                // An inverted chord's root may lie an octave above the lesson's note.
                for (int tiefer : {0, 21}) {
                    const int note = lektion.Chroma[i], root = note - tiefer;
                    // The root an octave lower is tried only for inverted chords, and only when
                    // both the note and that root stay at or above 0 within their clef.
                    if (tiefer > 0 && (umkehrung == 0 || ChromaOhneSchluessel(note) < tiefer ||
                                       ChromaOhneSchluessel(root) < 0))
                        continue;
                    std::vector<int> noten = BaueAkkord(root, art, umkehrung);
                    if (noten.empty() || StapelSpanneVon(noten) > spanOf(wahl)) continue;
                    // Each built note is replaced by the lesson's own note of that sound and
                    // spelling, possibly on the other staff; one missing note drops the whole
                    // chord.
                    for (int& n : noten) n = lessonNoteFor(lektion, n);
                    if (std::find(noten.begin(), noten.end(), -1) != noten.end()) continue;
                    const auto frage = ErkenneAkkord(noten, {art});
                    // Recognition must give back the same kind and inversion; otherwise the
                    // respelled notes read as a different chord and are not asked.
                    if (frage && frage->akkord == art && frage->umkehrung == umkehrung)
                        addStack(stapel, schon, *frage);
                }
            }
        }
    }
}

// ---- the pool ----

struct Pool {
    std::shared_ptr<Lektion> lektion;  // the lesson the pool was built for
    bool gebaut = false;
    std::vector<StapelFrage> stapel;
    // One lot count per stack, parallel to `stapel`.
    std::vector<int> lose;
    int letzter = -1;  // the stack drawn last
};

Pool& pool() {
    // A single pool serves every lesson and is rebuilt whenever currentPool sees a different
    // lesson.
    static Pool p;
    return p;
}

void buildPool() {
    Pool& p = pool();
    // The reset comes first, so each early return below leaves an empty pool marked as built for
    // this lesson: draws then return nothing, and the pool is not rebuilt on every call.
    p = Pool{};
    p.lektion = Lektion::AktLektion;
    p.gebaut = true;
    if (!p.lektion || p.lektion->Stapel == 0) return;
    std::vector<int> fehlend;
    std::vector<StapelFrage> stapel = StapelDerLektion(*p.lektion, fehlend);
    const StapelWahl wahl = StapelWahlVon(*p.lektion);
    const std::string fehler = StapelFehler(wahl);
    // The choice is checked only after the stacks are built, and an error empties the pool
    // whatever stacks exist.
    if (!fehler.empty()) {
        diagnostic() << "lessons: " << p.lektion->Name << ": " << fehler << "; it asks nothing";
        return;
    }
    for (int art : fehlend)
        diagnostic() << "lessons: " << p.lektion->Name << " asks "
                     << (wahl.stapel == 1 ? "the interval " : "the chord ")
                     << kindName(art, wahl.stapel) << ", which no notes of the lesson build";
    // One named kind that no stack builds empties the whole pool, not just that kind.
    if (!fehlend.empty()) {
        diagnostic() << "lessons: " << p.lektion->Name << " asks nothing until its notes build "
                     << "every kind it names";
        return;
    }
    if (stapel.empty()) {
        diagnostic() << "lessons: " << p.lektion->Name << " builds no stack from its notes";
        return;
    }
    p.stapel = std::move(stapel);
    p.lose.assign(p.stapel.size(), kStartLots);
}

Pool& currentPool() {
    // The lesson pointers are compared by identity: the same lesson object reuses the pool and its
    // lots, while a reloaded lesson rebuilds it.
    if (!pool().gebaut || pool().lektion != Lektion::AktLektion) buildPool();
    return pool();
}

// Returns -1 for a stack that is not in the current pool, for instance one drawn before the lesson
// changed.
int indexOf(const Pool& p, const StapelFrage& frage) {
    for (size_t i = 0; i < p.stapel.size(); ++i)
        if (p.stapel[i].chroma == frage.chroma) return static_cast<int>(i);
    return -1;
}

// A lot drawn over all stacks; the stack just asked is left out while there is another.
int drawIndex(const Pool& p) {
    // With lots {3, 5, 2} and stack 1 drawn last, the sum is 5: a draw of 0 to 2 gives stack 0 and
    // 3 to 4 gives stack 2. A single stack is always drawn again.
    int summe = 0;
    for (size_t i = 0; i < p.lose.size(); ++i)
        if (static_cast<int>(i) != p.letzter || p.lose.size() == 1) summe += p.lose[i];
    int los = Runtime::rand(0, summe - 1);
    for (size_t i = 0; i < p.lose.size(); ++i) {
        if (static_cast<int>(i) == p.letzter && p.lose.size() > 1) continue;
        if (los < p.lose[i]) return static_cast<int>(i);
        los -= p.lose[i];
    }
    return static_cast<int>(p.lose.size()) - 1;
}
}  // namespace

std::vector<int> StapelArtenAusText(const std::string& text, int stapel,
                                    std::vector<std::string>& unbekannt) {
    std::vector<int> arten;
    for (const std::string& teil : text::split(text, '|')) {
        const std::string name = trimmed(teil);
        if (name.empty()) continue;
        int art = stapel == 1 ? IntervallAusKuerzel(name) : AkkordAusKuerzel(name);
        // Short names are tried first; a plain number counts only inside the kind's range, so "7"
        // is unknown for a kind with seven entries.
        if (art < 0 && exactNumber(name) >= 0 && exactNumber(name) < kindCount(stapel))
            art = exactNumber(name);
        if (art < 0)
            unbekannt.push_back(name);
        else if (std::find(arten.begin(), arten.end(), art) == arten.end())
            arten.push_back(art);
    }
    return arten;
}

std::string StapelArtenText(const std::vector<int>& arten, int stapel) {
    std::string text;
    // Writes the short names back, which StapelArtenAusText reads again.
    for (int art : arten) text += (text.empty() ? "" : "|") + kindName(art, stapel);
    return text;
}

std::vector<int> UmkehrungenAusText(const std::string& text, std::vector<std::string>& unbekannt) {
    std::vector<int> umkehrungen;
    for (const std::string& teil : text::split(text, '|')) {
        const std::string wert = trimmed(teil);
        if (wert.empty()) continue;
        const int u = exactNumber(wert);
        if (u < 0 || u >= kInversions)
            unbekannt.push_back(wert);
        else if (std::find(umkehrungen.begin(), umkehrungen.end(), u) == umkehrungen.end())
            umkehrungen.push_back(u);
    }
    // Sorted, so "2|0|2" reads as {0, 2} and is written back as "0|2".
    std::sort(umkehrungen.begin(), umkehrungen.end());
    return umkehrungen;
}

std::string UmkehrungenText(const std::vector<int>& umkehrungen) {
    std::string text;
    for (int u : umkehrungen) text += (text.empty() ? "" : "|") + std::to_string(u);
    return text;
}

std::string StapelFehler(const StapelWahl& wahl) {
    // Single-note lessons need no check.
    if (wahl.stapel == 0) return "";
    if (wahl.stapel != 1 && wahl.stapel != 2)
        return "the stack kind " + std::to_string(wahl.stapel) + " is none (1 intervals, 2 chords)";
    // A negative span is refused with the same message as an overly wide one.
    if (wahl.spanne > kMaxStapelSpanne || wahl.spanne < 0)
        return "a span of " + std::to_string(wahl.spanne) + " semitones is wider than a staff " +
               "shows (at most " + std::to_string(kMaxStapelSpanne) + ")";
    for (int art : wahl.arten)
        if (art < 0 || art >= kindCount(wahl.stapel))
            return "the kind " + std::to_string(art) + " is none";
    const int spanne = spanOf(wahl);
    for (int art : allowedKinds(wahl)) {
        if (wahl.stapel == 1) {
            // Interval widths are checked only for named kinds; when every kind is allowed, the
            // intervals that are too wide simply build no stack.
            if (!wahl.arten.empty() && IntervallHalbtoene(art) > spanne)
                return "the interval " + kindName(art, 1) + " is wider than the span of " +
                       std::to_string(spanne) + " semitones";
            continue;
        }
        for (int u : wahl.umkehrungen)
            if (u < AkkordToene(art) && AkkordSpanne(art, u) > spanne && !wahl.arten.empty())
                return "the chord " + kindName(art, 2) + " in inversion " + std::to_string(u) +
                       " is wider than the span of " + std::to_string(spanne) + " semitones";
    }
    // Chords need at least one inversion; the default choice holds inversion 0.
    if (wahl.stapel == 2 && wahl.umkehrungen.empty()) return "no inversion is allowed";
    return "";
}

StapelWahl StapelWahlVon(const Lektion& lektion) {
    StapelWahl wahl;
    wahl.stapel = lektion.Stapel;
    wahl.arten = lektion.StapelArten;
    wahl.umkehrungen = lektion.StapelUmkehrungen;
    wahl.spanne = lektion.StapelSpanne;
    wahl.antwort = lektion.StapelAntwort;
    return wahl;
}

void SetzeStapelWahl(Lektion& lektion, const StapelWahl& wahl) {
    lektion.Stapel = wahl.stapel;
    lektion.StapelArten = wahl.arten;
    lektion.StapelUmkehrungen = wahl.umkehrungen;
    lektion.StapelSpanne = wahl.spanne;
    lektion.StapelAntwort = wahl.antwort;
}

std::vector<StapelFrage> StapelDerLektion(const Lektion& lektion, std::vector<int>& fehlend) {
    const StapelWahl wahl = StapelWahlVon(lektion);
    std::vector<StapelFrage> stapel;
    std::set<std::vector<int>> schon;
    if (wahl.stapel == 1) intervalsOf(lektion, wahl, stapel, schon);
    if (wahl.stapel == 2) chordsOf(lektion, wahl, stapel, schon);
    // With no kinds named, nothing can go to `fehlend`.
    for (int art : wahl.arten) {
        const bool gebaut = std::any_of(stapel.begin(), stapel.end(), [&](const StapelFrage& f) {
            return (wahl.stapel == 1 ? f.intervall : f.akkord) == art;
        });
        if (!gebaut) fehlend.push_back(art);
    }
    return stapel;
}

std::optional<StapelFrage> Lektion::GetZufallStapel() {
    Pool& p = currentPool();
    if (p.stapel.empty()) return std::nullopt;
    // Remembering the draw makes the next draw skip this stack while any other stack exists.
    p.letzter = drawIndex(p);
    return p.stapel[p.letzter];
}

void Lektion::StapelAnpassen(const StapelFrage& frage, int modus) {
    Pool& p = currentPool();
    const int i = indexOf(p, frage);
    if (i < 0) return;
    // A miss adds two lots up to 24: from 3 the count goes 5, 7 and onward to 23, then stops at
    // 24.
    if (modus == -1) p.lose[i] = std::min(kMostLots, p.lose[i] + kLotsForAMiss);
    // A right answer removes one lot but never the last one, so every stack stays drawable.
    if (modus == 1 && p.lose[i] > 1) --p.lose[i];
}

void Lektion::ResetStapelZufall() {
    // The pool is rebuilt even for the same lesson, so all lots return to three and the last drawn
    // stack is forgotten.
    buildPool();
}

std::vector<StapelFrage> Lektion::StapelKandidaten() {
    return currentPool().stapel;
}

int Lektion::StapelLose(const StapelFrage& frage) {
    const Pool& p = currentPool();
    const int i = indexOf(p, frage);
    // A stack that is not in the pool has 0 lots.
    return i < 0 ? 0 : p.lose[i];
}
