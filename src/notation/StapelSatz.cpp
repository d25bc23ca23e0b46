#include "notation/StapelSatz.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace {

constexpr int kMittellinie = 13;
constexpr int kUntersteLinie = 9, kObersteLinie = 17;

// How far each accidental's glyph reaches above and below its head's centre, in pixels at
// scale 1 (one step is 10): the sharp is tall, the flat's stem rises high and its bowl
// ends just below the head.
struct Ausmass {
    int oben, unten;
};
Ausmass ausmass(int vorzeichen) {
    switch (vorzeichen) {
        case 1:
            return {30, 30};
        case 2:
            return {37, 9};
        default:
            return {27, 27};
    }
}

// Indices of the heads from the lowest step up.
std::vector<int> vonUnten(const std::vector<StapelKopf>& koepfe) {
    std::vector<int> order(koepfe.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return koepfe[a].Y < koepfe[b].Y; });
    return order;
}

// From the stem's end inward, a head a second (or a unison) from the head before it that
// stands on the normal side goes to the other side; clusters alternate.
std::vector<int> seiten(const std::vector<StapelKopf>& koepfe, const std::vector<int>& order,
                        int hals) {
    std::vector<int> seite(koepfe.size(), 0);
    // Up-stem: from the bottom up (the lowest head is on the normal side); down-stem: from
    // the top down.
    std::vector<int> weg = order;
    if (hals == 1) std::reverse(weg.begin(), weg.end());
    for (size_t i = 1; i < weg.size(); ++i) {
        const int vorher = weg[i - 1], jetzt = weg[i];
        const bool sekunde = std::abs(koepfe[jetzt].Y - koepfe[vorher].Y) <= 1;
        seite[jetzt] = sekunde && seite[vorher] == 0 ? 1 : 0;
    }
    return seite;
}

// The engraver's order: the highest accidental first, then the lowest, the second highest,
// the second lowest, and so on inward; each takes the column nearest the heads where it
// touches no accidental already there.
std::vector<int> spalten(const std::vector<StapelKopf>& koepfe, const std::vector<int>& order,
                         int& anzahl) {
    std::vector<int> mit;
    for (int i : order)
        if (koepfe[i].VorZeichen > 0) mit.push_back(i);
    std::vector<int> zickzack;
    for (size_t lo = 0, hi = mit.size(); lo < hi;) {
        zickzack.push_back(mit[--hi]);
        if (lo < hi) zickzack.push_back(mit[lo++]);
    }
    std::vector<int> spalte(koepfe.size(), -1);
    std::vector<std::vector<int>> belegt;
    for (int i : zickzack) {
        size_t s = 0;
        for (; s < belegt.size(); ++s) {
            const bool frei = std::all_of(belegt[s].begin(), belegt[s].end(), [&](int j) {
                const StapelKopf &a = koepfe[i], &b = koepfe[j];
                return a.Y >= b.Y
                           ? VorzeichenPassenUntereinander(a.VorZeichen, b.VorZeichen, a.Y - b.Y)
                           : VorzeichenPassenUntereinander(b.VorZeichen, a.VorZeichen, b.Y - a.Y);
            });
            if (frei) break;
        }
        if (s == belegt.size()) belegt.emplace_back();
        belegt[s].push_back(i);
        spalte[i] = static_cast<int>(s);
    }
    anzahl = static_cast<int>(belegt.size());
    return spalte;
}

// Ledger lines from the staff outward to the outermost head on each side; a line reaches
// under the other side's heads when one of them lies on or beyond it.
std::vector<StapelLinie> linien(const std::vector<StapelKopf>& koepfe,
                                const std::vector<int>& seite) {
    std::vector<StapelLinie> result;
    int hoch = kObersteLinie, tief = kUntersteLinie;
    for (const StapelKopf& k : koepfe) hoch = std::max(hoch, k.Y), tief = std::min(tief, k.Y);
    auto breit = [&](int linie, bool oben) {
        for (size_t i = 0; i < koepfe.size(); ++i)
            if (seite[i] == 1 && (oben ? koepfe[i].Y >= linie : koepfe[i].Y <= linie)) return true;
        return false;
    };
    for (int l = kObersteLinie + 2; l <= hoch; l += 2) result.push_back({l, breit(l, true)});
    for (int l = kUntersteLinie - 2; l >= tief; l -= 2) result.push_back({l, breit(l, false)});
    return result;
}

}  // namespace

// End to end is enough: where two glyphs meet, their strokes stand at different places
// across (the sharp's left stroke reaches lowest, its right stroke highest).
bool VorzeichenPassenUntereinander(int oben, int unten, int abstand) {
    return 10 * abstand >= ausmass(oben).unten + ausmass(unten).oben;
}

int StapelHals(const std::vector<StapelKopf>& koepfe) {
    if (koepfe.empty()) return 0;
    int hoch = koepfe.front().Y, tief = koepfe.front().Y;
    for (const StapelKopf& k : koepfe) hoch = std::max(hoch, k.Y), tief = std::min(tief, k.Y);
    return hoch - kMittellinie >= kMittellinie - tief ? 1 : 0;
}

StapelBild SetzeStapel(const std::vector<StapelKopf>& koepfe, int hals, bool mitHals) {
    StapelBild bild;
    if (koepfe.empty()) return bild;
    const std::vector<int> order = vonUnten(koepfe);
    bild.Hals = hals == 0 || hals == 1 ? hals : StapelHals(koepfe);
    // Without a stem the seconds still part as they would round an up-stem.
    bild.Seite = seiten(koepfe, order, mitHals ? bild.Hals : 0);
    bild.Spalte = spalten(koepfe, order, bild.Spalten);
    bild.Fuehrer = bild.Hals == 0 ? order.back() : order.front();
    bild.Fern = bild.Hals == 0 ? order.front() : order.back();
    bild.LinksVersetzt =
        mitHals && bild.Hals == 1 &&
        std::any_of(bild.Seite.begin(), bild.Seite.end(), [](int seite) { return seite == 1; });
    bild.Linien = linien(koepfe, bild.Seite);
    return bild;
}
