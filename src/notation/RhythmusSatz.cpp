#include "notation/RhythmusSatz.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "music/ChromaTyp.h"

namespace {

constexpr int kMittellinie = 13;
constexpr float kKopfBreit = 24;
constexpr float kHalsLang = 68;       // head centre to stem end, as in the note sheet
constexpr float kHalsKurz = 52;       // the shortest stem a beam may leave
constexpr float kBalkenDicke = 7;     // a beam's thickness
constexpr float kBalkenAbstand = 11;  // primary to secondary beam
constexpr float kStummel = 13;        // a partial secondary beam
constexpr float kMaxNeigung = 15;     // a beam rises or falls this much at most
constexpr float kVorzeichenRaum = 22;
constexpr float kVorzeichenLuft = 10;  // an accidental clears the symbol before it by this
constexpr float kPunktRaum = 12;
constexpr float kFahnenRaum = 18;
constexpr float kErsterRand = 34;  // after the time signature
constexpr float kRandVorne = 22;   // after a bar line
constexpr float kRandHinten = 14;  // before a bar line
constexpr float kMinEinheit = 30;  // pixels a sixteenth takes at least

float stepY(int schritt) {
    return 240.0f - 10.0f * static_cast<float>(schritt);
}

// Room a value takes in units of a sixteenth's: it grows with the square root of the length,
// as engravers space (a quarter twice a sixteenth's room, a whole four times).
float weight(const Rhythmus::RhythmusEreignis& e) {
    return std::max(1.0f, std::sqrt(static_cast<float>(e.Dauer) / 12.0f));
}

bool beamable(const Rhythmus::RhythmusEreignis& e) {
    return !e.Pause && e.Basis >= 8;
}

int flagsOf(int basis) {
    return basis >= 16 ? 2 : basis == 8 ? 1 : 0;
}

struct Builder {
    RhythmusSatzBild satz;
    const GrundVorzeichen& grund;

    int keyAccidental(int schritt) const { return grund ? grund(schritt) : 0; }

    void placeHead(SatzZeichen& z, const Rhythmus::RhythmusEreignis& e,
                   std::map<int, int>& imTakt) {
        if (z.Pause) {
            z.Schritt = kMittellinie;
            return;
        }
        if (satz.EineLinie || !ChromaTyp::isPitch(e.Chroma)) {
            z.Schritt = kMittellinie;
        } else {
            z.Schritt = ChromaTyp::Y(e.Chroma);
            const int own = ChromaTyp::Vorzeichen(e.Chroma);
            auto it = imTakt.find(z.Schritt);
            const int valid = it != imTakt.end() ? it->second : keyAccidental(z.Schritt);
            // The end of a tie carries its accidental over without printing it again.
            if (valid != own && !e.IstFortsetzung) z.Vorzeichen = own == 0 ? 3 : own;
            imTakt[z.Schritt] = own;
        }
        if (!satz.EineLinie) {
            for (int s = 7; s >= z.Schritt; s -= 2) z.Hilfslinien.push_back(s);
            for (int s = 19; s <= z.Schritt; s += 2) z.Hilfslinien.push_back(s);
        }
        if (e.Basis >= 2) z.Hals = satz.EineLinie ? 0 : (z.Schritt >= kMittellinie ? 1 : 0);
    }

    void setStem(SatzZeichen& z) {
        if (z.Hals < 0) return;
        z.HalsX = z.Hals == 0 ? z.X + kKopfBreit - 3 : z.X;
        const float extra = z.Basis >= 16 ? 8.0f : 0.0f;  // room for the second flag
        z.HalsEnde = z.KopfY() + (z.Hals == 0 ? -(kHalsLang + extra) : kHalsLang + extra);
        // A note far outside the staff reaches the middle line with its stem.
        if (!satz.EineLinie) {
            const float mitte = stepY(kMittellinie);
            z.HalsEnde = z.Hals == 0 ? std::min(z.HalsEnde, mitte) : std::max(z.HalsEnde, mitte);
        }
    }

    // A dot right of the head, moved up into the space when the head sits on a line.
    void setDot(SatzZeichen& z) {
        if (!z.Punktiert) return;
        const int schritt = z.Pause ? 14 : z.Schritt;
        const bool onLine = schritt % 2 != 0;
        z.PunktX = z.X + (z.Pause ? 26.0f : kKopfBreit + 7.0f);
        z.PunktY = stepY(onLine ? schritt + 1 : schritt);
        if (!z.Pause && z.Hals == 0 && z.Faehnchen > 0) z.PunktX += 12;  // clear of the flag
    }

    void setTop(SatzZeichen& z) {
        float top = z.Pause ? 80.0f : z.KopfY() - 10.0f;
        if (z.Hals >= 0) top = std::min(top, z.HalsEnde);
        if (z.Vorzeichen > 0) top = std::min(top, z.KopfY() - 30.0f);
        if (!satz.EineLinie) top = std::min(top, 70.0f);
        z.Oben = top;
    }
};

// The stem direction of a beamed group: the head farthest from the middle line decides.
int groupStem(const std::vector<SatzZeichen*>& gruppe, bool eineLinie) {
    if (eineLinie) return 0;
    int far = 0;
    for (const SatzZeichen* z : gruppe)
        if (std::abs(z->Schritt - kMittellinie) > std::abs(far)) far = z->Schritt - kMittellinie;
    return far >= 0 ? 1 : 0;
}

void beamGroup(RhythmusSatzBild& satz, std::vector<SatzZeichen*>& gruppe, int takt, int nummer) {
    const int hals = groupStem(gruppe, satz.EineLinie);
    const bool has16 = std::any_of(gruppe.begin(), gruppe.end(),
                                   [](const SatzZeichen* z) { return z->Basis >= 16; });
    const float lang = kHalsLang + (has16 ? 6.0f : 0.0f);
    const float sign = hals == 0 ? -1.0f : 1.0f;
    for (SatzZeichen* z : gruppe) {
        z->Hals = hals;
        z->Faehnchen = 0;
        z->HalsX = hals == 0 ? z->X + kKopfBreit - 3 : z->X;
    }
    SatzZeichen& first = *gruppe.front();
    SatzZeichen& last = *gruppe.back();
    const float x1 = first.HalsX, x2 = last.HalsX + 3;
    const float ideal1 = first.KopfY() + sign * lang, ideal2 = last.KopfY() + sign * lang;
    const float slope =
        x2 > x1 ? std::clamp(ideal2 - ideal1, -kMaxNeigung, kMaxNeigung) / (x2 - x1) : 0.0f;
    auto beamAt = [&](float x, float shift) { return ideal1 + slope * (x - x1) + shift; };
    // Move the beam away from the heads until every stem is long enough.
    float shift = 0;
    for (const SatzZeichen* z : gruppe) {
        const float y = beamAt(z->HalsX, 0);
        const float needed = z->KopfY() + sign * (z->Basis >= 16 ? lang : kHalsKurz + 6);
        if (hals == 0)
            shift = std::min(shift, needed - y);
        else
            shift = std::max(shift, needed - y);
    }
    for (SatzZeichen* z : gruppe) z->HalsEnde = beamAt(z->HalsX + (hals == 0 ? 3 : 0), shift);
    const bool oben = hals == 0;
    satz.Balken.push_back({x1, beamAt(x1, shift), x2, beamAt(x2, shift), 0, oben, takt, nummer});
    // Secondary beams: whole between neighbouring sixteenths, a stub at a lone one pointing
    // to the note it shares its eighth with (right for the first of a group, else left).
    const float inner = oben ? kBalkenAbstand : -kBalkenAbstand;
    auto secondary = [&](float a, float b) {
        satz.Balken.push_back(
            {a, beamAt(a, shift) + inner, b, beamAt(b, shift) + inner, 1, oben, takt, nummer});
    };
    const size_t n = gruppe.size();
    for (size_t i = 0; i < n; ++i) {
        if (gruppe[i]->Basis < 16) continue;
        const bool prev = i > 0 && gruppe[i - 1]->Basis >= 16;
        const bool next = i + 1 < n && gruppe[i + 1]->Basis >= 16;
        const float sx = gruppe[i]->HalsX;
        if (next) secondary(sx, gruppe[i + 1]->HalsX + 3);
        if (prev || next) continue;
        const bool right = i == 0 || (i + 1 < n && gruppe[i]->Start % 24 == 0);
        if (right)
            secondary(sx, sx + 3 + kStummel);
        else
            secondary(sx - kStummel, sx + 3);
    }
}

// Which symbols of a bar carry a flag: eighths and shorter not beamed to another note.
std::vector<bool> flaggedIn(const Rhythmus::RhythmusTakt& takt) {
    std::map<int, int> size;
    for (const auto& e : takt.Ereignisse)
        if (beamable(e) && e.Balken >= 0) ++size[e.Balken];
    std::vector<bool> flagged;
    for (const auto& e : takt.Ereignisse)
        flagged.push_back(beamable(e) && (e.Balken < 0 || size[e.Balken] < 2));
    return flagged;
}

// Room past the duration's: for a dot, and for a flag the next symbol must clear.
float fixedRoom(const Rhythmus::RhythmusEreignis& e, bool flagged) {
    const bool shortRest = e.Pause && e.Basis >= 16;  // its two hooks lean out to the left
    return (e.Punktiert ? kPunktRaum : 0.0f) + (flagged ? kFahnenRaum : 0.0f) +
           (shortRest ? 8.0f : 0.0f);
}

}  // namespace

bool NurRhythmus(const std::vector<Rhythmus::RhythmusTakt>& takte) {
    for (const auto& takt : takte)
        for (const auto& e : takt.Ereignisse)
            if (!e.Pause && e.Chroma != 0) return false;
    return true;
}

RhythmusSatzBild SetzeRhythmus(const std::vector<Rhythmus::RhythmusTakt>& takte, float breite,
                               const GrundVorzeichen& grund) {
    Builder b{{}, grund};
    RhythmusSatzBild& satz = b.satz;
    satz.EineLinie = NurRhythmus(takte);
    // Fixed room (margins, accidentals, dots) and flexible room (by duration).
    float fest = 0, flex = 0;
    for (size_t t = 0; t < takte.size(); ++t) {
        fest += (t == 0 ? kErsterRand : kRandVorne) + kRandHinten;
        const std::vector<bool> flagged = flaggedIn(takte[t]);
        for (size_t i = 0; i < takte[t].Ereignisse.size(); ++i) {
            const auto& e = takte[t].Ereignisse[i];
            fest += fixedRoom(e, flagged[i]) +
                    (!satz.EineLinie && e.Chroma != 0 ? kVorzeichenRaum / 2 : 0);
            flex += weight(e);
        }
    }
    const float einheit = flex > 0 ? std::max(kMinEinheit, (breite - fest) / flex) : kMinEinheit;
    float x = 0;
    int index = 0;
    for (size_t t = 0; t < takte.size(); ++t) {
        x += t == 0 ? kErsterRand : kRandVorne;
        satz.TaktAnfang.push_back(x - (t == 0 ? kErsterRand : kRandVorne));
        std::map<int, int> imTakt;
        const auto& ereignisse = takte[t].Ereignisse;
        int ticks = 0;
        const size_t first = satz.Zeichen.size();
        const std::vector<bool> flagged = flaggedIn(takte[t]);
        float previousEnd = 0;  // right of the ink of the symbol before
        for (size_t i = 0; i < ereignisse.size(); ++i) {
            const auto& e = ereignisse[i];
            SatzZeichen z;
            z.Index = index++;
            z.Takt = static_cast<int>(t);
            z.Start = e.Start;
            z.Dauer = e.Dauer;
            z.Basis = e.Basis;
            z.Punktiert = e.Punktiert;
            z.Pause = e.Pause;
            b.placeHead(z, e, imTakt);
            if (z.Vorzeichen > 0) {
                // Tight spacing (sixteenths beamed with stems up) would let the sign touch the
                // stem, flag or dot before it.
                x += kVorzeichenRaum;
                if (i > 0)
                    x = std::max(x, previousEnd + kVorzeichenLuft + (z.X - z.VorzeichenLinks()));
            }
            z.X = x;
            z.Faehnchen = e.Pause ? 0 : flagsOf(e.Basis);
            b.setStem(z);
            x += weight(e) * einheit + fixedRoom(e, flagged[i]);
            previousEnd = z.X + kKopfBreit + fixedRoom(e, flagged[i]);  // an up-stem ends there too
            ticks = std::max(ticks, e.Start + e.Dauer);
            satz.Zeichen.push_back(z);
        }
        x += kRandHinten;
        // A rest filling the bar stands in the bar's middle.
        if (ereignisse.size() == 1 && ereignisse.front().Pause)
            satz.Zeichen.back().X = (satz.TaktAnfang.back() + x) / 2 - 12;  // ink 24 wide
        x = std::max(x, satz.TaktAnfang.back() + 60);
        satz.Taktstrich.push_back(x);
        satz.TaktTicks.push_back(ticks);
        // Beams, as the model groups them.
        std::map<int, std::vector<SatzZeichen*>> gruppen;
        for (size_t i = 0; i < ereignisse.size(); ++i)
            if (ereignisse[i].Balken >= 0 && beamable(ereignisse[i]))
                gruppen[ereignisse[i].Balken].push_back(&satz.Zeichen[first + i]);
        for (auto& [nummer, gruppe] : gruppen)
            if (gruppe.size() >= 2) beamGroup(satz, gruppe, static_cast<int>(t), nummer);
    }
    satz.Breite = x;
    for (SatzZeichen& z : satz.Zeichen) {
        b.setDot(z);
        b.setTop(z);
    }
    // Ties, from a head to the next symbol's head, also over the bar line.
    size_t flat = 0;
    for (const auto& takt : takte) {
        for (const auto& e : takt.Ereignisse) {
            if (e.BindungZurNaechsten && flat + 1 < satz.Zeichen.size()) {
                const SatzZeichen& von = satz.Zeichen[flat];
                const SatzZeichen& bis = satz.Zeichen[flat + 1];
                const bool unten = von.Hals != 1;
                const float y = von.KopfY() + (unten ? 12.0f : -12.0f);
                // From the right of the head (under or over the dot) to the left of the next one;
                // from the centres, as a whole note's head is wider.
                const float x1 = von.Mitte() + 10;
                satz.Boegen.push_back({von.Index, bis.Index, x1, bis.Mitte() - 10, y, unten});
            }
            ++flat;
        }
    }
    // Triplets: a "3" over the beam of a beamed group, else over a bracket.
    flat = 0;
    for (size_t t = 0; t < takte.size(); ++t) {
        std::map<int, std::vector<const SatzZeichen*>> triolen;
        std::map<int, std::vector<int>> balken;
        const auto& ereignisse = takte[t].Ereignisse;
        for (size_t i = 0; i < ereignisse.size(); ++i) {
            if (ereignisse[i].Triole < 0) continue;
            triolen[ereignisse[i].Triole].push_back(&satz.Zeichen[flat + i]);
            balken[ereignisse[i].Triole].push_back(ereignisse[i].Pause ? -1 : ereignisse[i].Balken);
        }
        flat += ereignisse.size();
        for (const auto& [nummer, gruppe] : triolen) {
            const std::vector<int>& b2 = balken[nummer];
            const bool shared = b2.front() >= 0 && std::all_of(b2.begin(), b2.end(), [&](int v) {
                                    return v == b2.front();
                                });
            float top = gruppe.front()->Oben;
            for (const SatzZeichen* z : gruppe) top = std::min(top, z->Oben);
            SatzTriole tr;
            // A beamed group below its heads takes its figure under the beam.
            float bottom = 0;
            for (const SatzZeichen* z : gruppe) bottom = std::max(bottom, z->HalsEnde);
            tr.Unten = shared && gruppe.front()->Hals == 1;
            tr.Von = gruppe.front()->Index;
            tr.Bis = gruppe.back()->Index;
            tr.X1 = gruppe.front()->X - 2;
            tr.X2 = gruppe.back()->X + kKopfBreit + 2;
            tr.Y = tr.Unten ? bottom + 22 : top - 12;
            tr.Klammer = !shared;
            tr.ZifferX = (tr.X1 + tr.X2) / 2;
            satz.Triolen.push_back(tr);
        }
    }
    // The figures stand above the notes; marks go above those.
    for (const SatzTriole& tr : satz.Triolen)
        if (!tr.Unten)
            for (int i = tr.Von; i <= tr.Bis; ++i) satz.Zeichen[i].Oben = tr.Y - 20;
    return satz;
}

float CursorX(const RhythmusSatzBild& satz, double taktPosition) {
    if (taktPosition < 0) return -1;
    const int takt = static_cast<int>(taktPosition);
    if (takt >= static_cast<int>(satz.Taktstrich.size())) return -1;
    const double tick = (taktPosition - takt) * satz.TaktTicks[takt];
    // Anchors: each symbol's start at its head's centre, the bar's end at its bar line.
    std::vector<std::pair<double, float>> punkte;
    for (const SatzZeichen& z : satz.Zeichen)
        if (z.Takt == takt) punkte.push_back({z.Start, z.Mitte()});
    punkte.push_back({satz.TaktTicks[takt], satz.Taktstrich[takt]});
    if (tick <= punkte.front().first) {
        const float anfang = satz.TaktAnfang[takt] + 8;
        const double f = punkte.front().first > 0 ? tick / punkte.front().first : 1.0;
        return anfang + static_cast<float>(f) * (punkte.front().second - anfang);
    }
    for (size_t i = 1; i < punkte.size(); ++i) {
        if (tick > punkte[i].first) continue;
        const double span = punkte[i].first - punkte[i - 1].first;
        const double f = span > 0 ? (tick - punkte[i - 1].first) / span : 0.0;
        return punkte[i - 1].second +
               static_cast<float>(f) * (punkte[i].second - punkte[i - 1].second);
    }
    return punkte.back().second;
}
