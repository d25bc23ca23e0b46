/*
 * Judges played event times against the due times of a bar's attacks. The constructor pads the
 * pitch and index lists to the number of attacks and works out both windows from the tempo. Schlag
 * gives each event to the nearest attack in reach, and Bis marks attacks whose window has passed
 * as missed. Both set `erledigt_`, so each attack is reported only once.
 */
#include "exercise/RhythmusRichter.h"

#include <algorithm>
#include <cstdlib>

#include "music/ChromaTyp.h"

namespace {

constexpr int kTempoMin = 30, kTempoMax = 240, kTempoSchritt = 4;

int64_t viertelUs(int bpm) {
    // The clamp keeps the divisor between 30 and 240. For example, 120 bpm gives 500000 us.
    return 60'000'000 / std::clamp(bpm, kTempoMin, kTempoMax);
}

}  // namespace

int64_t PuenktlichFensterUs(int bpm) {
    // At 60 bpm this is 1000000*4/100 = 40000 us. At 120 bpm it is 20000, which the floor raises
    // to 25000.
    return std::max<int64_t>(25'000, viertelUs(bpm) * 4 / 100);
}

int64_t FangFensterUs(int bpm) {
    // At 120 bpm this is max(125000, 50000) = 125000 us.
    return std::max(viertelUs(bpm) / 4, 2 * PuenktlichFensterUs(bpm));
}

RhythmusRichter::RhythmusRichter(std::vector<int64_t> sollUs, std::vector<int> chroma,
                                 std::vector<int> index, int bpm, std::function<int(int)> klang)
    : soll_(std::move(sollUs)),
      chroma_(std::move(chroma)),
      index_(std::move(index)),
      klang_(std::move(klang)),
      puenktlich_(PuenktlichFensterUs(bpm)),
      fang_(FangFensterUs(bpm)) {
    erledigt_.assign(soll_.size(), false);
    chroma_.resize(soll_.size(), 0);
    // An attack without an index entry takes its own position as its index.
    for (size_t i = index_.size(); i < soll_.size(); ++i) index_.push_back(static_cast<int>(i));
    if (!klang_) klang_ = [](int c) { return ChromaTyp::Midi(c); };
}

bool RhythmusRichter::tonPasst(size_t attacke, int midi) const {
    // Pitch 0 accepts any key. Otherwise an unpitched hit (midi 0) never counts as the right key.
    return chroma_[attacke] == 0 || (midi > 0 && klang_(chroma_[attacke]) == midi);
}

RichterEintrag RhythmusRichter::Schlag(int64_t zeitUs, int midi) {
    RichterEintrag eintrag;
    eintrag.Midi = midi;
    size_t naechste = soll_.size();
    for (size_t i = 0; i < soll_.size(); ++i) {
        const int64_t abstand = std::llabs(zeitUs - soll_[i]);
        if (abstand > fang_) continue;
        // The nearer attack wins; on a tie the one still open.
        if (naechste == soll_.size() || abstand < std::llabs(zeitUs - soll_[naechste]) ||
            (abstand == std::llabs(zeitUs - soll_[naechste]) && erledigt_[naechste] &&
             !erledigt_[i]))
            naechste = i;
    }
    // The returned entry keeps Index -1 and the default verdict Extra, and no attack changes.
    if (naechste == soll_.size() || erledigt_[naechste]) return eintrag;  // Extra
    erledigt_[naechste] = true;
    eintrag.Index = index_[naechste];
    eintrag.AbweichungUs = zeitUs - soll_[naechste];
    eintrag.TonRichtig = tonPasst(naechste, midi);
    if (std::llabs(eintrag.AbweichungUs) <= puenktlich_)
        eintrag.urteil = Urteil::Puenktlich;
    else
        eintrag.urteil = eintrag.AbweichungUs < 0 ? Urteil::Frueh : Urteil::Spaet;
    return eintrag;
}

std::vector<RichterEintrag> RhythmusRichter::Bis(int64_t jetztUs) {
    std::vector<RichterEintrag> verpasst;
    for (size_t i = 0; i < soll_.size(); ++i) {
        // Uses a strict comparison, so an event exactly at the window's edge can still claim the
        // attack.
        if (erledigt_[i] || jetztUs <= soll_[i] + fang_) continue;
        erledigt_[i] = true;
        RichterEintrag eintrag;
        eintrag.urteil = Urteil::Verpasst;
        eintrag.Index = index_[i];
        eintrag.TonRichtig = false;
        verpasst.push_back(eintrag);
    }
    return verpasst;
}

bool RhythmusRichter::Fertig() const {
    return std::all_of(erledigt_.begin(), erledigt_.end(), [](bool b) { return b; });
}

int NaechstesTempo(int bpm, int richtig, int fehler, int von, int bis) {
    int unten = von > 0 ? std::clamp(von, kTempoMin, kTempoMax) : kTempoMin;
    int oben = bis > 0 ? std::clamp(bis, kTempoMin, kTempoMax) : kTempoMax;
    if (unten > oben) std::swap(unten, oben);
    int naechstes = bpm;
    const int beurteilt = std::max(0, richtig) + std::max(0, fehler);
    // With richtig 6 and fehler 2, beurteilt is 8 and 4*2 is not above 8, so the tempo stays. With
    // fehler 3 it drops by 4.
    if (fehler <= 0 && richtig > 0)
        naechstes += kTempoSchritt;
    else if (fehler > 0 && 4 * fehler > beurteilt)
        naechstes -= kTempoSchritt;
    return std::clamp(naechstes, unten, oben);
}
