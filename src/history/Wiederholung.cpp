/*
 * Builds today's review plan from a memory snapshot and keeps one background read of that snapshot
 * in a process-wide record guarded by a mutex. LadeImHintergrund starts the read on its own
 * thread. It records the learner and the answer count (Verlauf::Gemerkt) at the start. Stand and
 * Bereit reuse that read only for the same learner. Stand reuses it only while the count is
 * unchanged, since a newer answer would be missing from it. SetzeStartwerte clears the record and
 * waits for a running read.
 */
#include "history/Wiederholung.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <mutex>

#include "music/Schluessel.h"

namespace {
// Treble and bass share one review; any other clef stands alone.
bool obenOderUnten(int klef) {
    return klef == clef::kTreble || klef == clef::kBass;
}

// The staff value of a set of clefs: one clef's own, or 3 for treble and bass together.
int systemFuer(bool violine, bool bass, int klef) {
    if (violine && bass) return 3;
    // With only one of treble and bass taken, that clef's own value is used; with neither, the
    // value of `klef`, the first due note's clef.
    return SchluesselNr(violine ? clef::kTreble : bass ? clef::kBass : klef).System;
}

// The single background read: the learner and answer count it was started for, and its result as a
// shared_future so several callers can get it; every field is touched only under `mutex`.
struct Hintergrund {
    std::mutex mutex;
    std::string user;
    uint64_t antwortenBeimLesen = 0;
    std::shared_future<Rueckblick> lesen;
};

Hintergrund& hintergrund() {
    static Hintergrund h;
    return h;
}
}  // namespace

WiederholungsPlan Wiederholung::Plane(const Rueckblick& r, int64_t jetzt) {
    WiederholungsPlan plan;
    plan.Verfuegbar = r.Gelesen;
    plan.LetztesBuch = r.LetztesBuch;
    plan.LetzteLektion = r.LetzteLektion;
    // The list's own length is passed as the limit, so the cut to kHoechstens happens below, after
    // the staff filter.
    std::vector<GedaechtnisZustand> faellig =
        Gedaechtnis::FaelligeListe(r.Noten, jetzt, r.Noten.size());
    if (faellig.empty()) return plan;
    const int erster = SchluesselVon(faellig.front().Chroma).Nummer;
    bool violine = false, bass = false;
    for (const GedaechtnisZustand& z : faellig) {
        const int klef = SchluesselVon(z.Chroma).Nummer;
        // Example: a treble first note lets bass notes in but no other clef; an other-clef first
        // note takes only notes of that same clef.
        const bool passt = obenOderUnten(erster) ? obenOderUnten(klef) : klef == erster;
        // Past kHoechstens the loop skips the rest, keeping the earlier, lower-recall notes.
        if (!passt || plan.Noten.size() >= kHoechstens) continue;
        plan.Noten.push_back(z);
        violine = violine || klef == clef::kTreble;
        bass = bass || klef == clef::kBass;
    }
    // A treble first note with one bass note taken gives 3.
    plan.System = systemFuer(violine, bass, erster);
    plan.Tonart = Gedaechtnis::HaeufigsteFehlerTonart(plan.Noten);
    // Example: 3 notes give 5 * 3 = 15, raised to 20 questions; 20 * 4 = 80 s, (80 + 59) / 60 = 2
    // minutes. 12 notes give 60 questions and 4 minutes.
    plan.Fragen =
        std::max<int>(kMindestFragen, kFragenJeNote * static_cast<int>(plan.Noten.size()));
    plan.Minuten = std::clamp((plan.Fragen * kSekundenJeFrage + 59) / 60, 1, 60);
    return plan;
}

void Wiederholung::LadeImHintergrund(const std::string& user) {
    Hintergrund& h = hintergrund();
    std::lock_guard lock(h.mutex);
    h.user = user;
    // The count at the start tells later callers whether an answer came after this read began.
    h.antwortenBeimLesen = Verlauf::Gemerkt();
    // Replacing an unfinished read waits for it here, under the lock, because dropping the last
    // reference to a std::async result blocks until its task ends.
    h.lesen = std::async(std::launch::async, [user] {
                  Verlauf::Schreibe();
                  return Verlauf::LiesRueckblick(user);
              }).share();
}

Rueckblick Wiederholung::Stand(const std::string& user) {
    std::shared_future<Rueckblick> lesen;
    {
        Hintergrund& h = hintergrund();
        std::lock_guard lock(h.mutex);
        // Only a copy is taken under the lock; get() below may wait, and doing that outside keeps
        // other callers from blocking on the mutex.
        if (h.user == user && h.antwortenBeimLesen == Verlauf::Gemerkt()) lesen = h.lesen;
    }
    if (lesen.valid()) return lesen.get();
    // No usable read: read on the calling thread.
    Verlauf::Schreibe();
    return Verlauf::LiesRueckblick(user);
}

std::optional<Rueckblick> Wiederholung::Bereit(const std::string& user) {
    std::shared_future<Rueckblick> lesen;
    bool veraltet = false;
    {
        Hintergrund& h = hintergrund();
        std::lock_guard lock(h.mutex);
        // wait_for with zero seconds only polls, so this call never blocks on the read.
        if (h.user != user || !h.lesen.valid()) return std::nullopt;
        if (h.lesen.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return std::nullopt;
        lesen = h.lesen;
        veraltet = h.antwortenBeimLesen != Verlauf::Gemerkt();
    }
    Rueckblick r = lesen.get();
    // Restarted after the lock is released, since LadeImHintergrund locks the same non-recursive
    // mutex.
    if (veraltet) LadeImHintergrund(user);
    return r;
}

void Wiederholung::SetzeStartwerte() {
    Hintergrund& h = hintergrund();
    std::shared_future<Rueckblick> lesen;
    {
        std::lock_guard lock(h.mutex);
        lesen = h.lesen;
        h.lesen = {};
        h.user.clear();
        h.antwortenBeimLesen = 0;
    }
    // Cleared first so new callers find no read; the old one is waited for outside the lock.
    if (lesen.valid()) lesen.wait();
}
