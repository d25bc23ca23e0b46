#include "music/Rhythmus.h"

#include <algorithm>

namespace Rhythmus {

namespace {

constexpr int kAchtel = kProViertel / 2;
constexpr int kSechzehntel = kProViertel / 4;
constexpr int kGanze = 4 * kProViertel;

bool zusammengesetzt(const Taktart& art) {
    return art.Nenner == 8;
}

// A written symbol's shape from the ticks it lasts; only the lengths a bar is written in.
struct Form {
    int basis;
    bool punktiert;
};

Form formVon(int ticks) {
    for (int basis : {1, 2, 4, 8, 16}) {
        const int einfach = kGanze / basis;
        if (ticks == einfach) return {basis, false};
        if (ticks == einfach * 3 / 2) return {basis, true};
    }
    return {4, false};
}

// One drawn value placed in the bar: `laenge` ticks from `start`; a triplet group lasts a beat.
struct Platz {
    int start = 0;
    int laenge = 0;
    bool pause = false;
    bool triole = false;
};

int platzLaenge(const Wert& wert) {
    return wert.Triole ? kProViertel : Dauer(wert);
}

// Where a drawn value may begin, so that generated bars read plainly: eighths on the eighth,
// quarters and longer on the beat (a quarter may sit on any eighth of a 6/8 beat), dotted
// eighths and triplets on the beat; syncopations are written by hand, not drawn.
int raster(const Taktart& art, const Wert& wert) {
    const int schlag = SchlagLaenge(art);
    if (wert.Triole) return schlag;
    const int einfach = kGanze / wert.Basis;
    if (einfach >= kGanze) return kGanze;
    if (einfach <= kSechzehntel) return kSechzehntel;
    if (einfach == kAchtel) return wert.Punktiert ? schlag : kAchtel;
    if (einfach == kProViertel && zusammengesetzt(art) && !wert.Punktiert) return kAchtel;
    return schlag;
}

bool passt(const Taktart& art, const Wert& wert, int position) {
    if (wert.Triole && zusammengesetzt(art)) return false;
    const int laenge = platzLaenge(wert);
    return laenge > 0 && position % raster(art, wert) == 0 && position + laenge <= TaktLaenge(art);
}

// erreichbar[p]: the bar can be completed from tick p with the values.
std::vector<bool> erreichbar(const Taktart& art, const std::vector<Wert>& erlaubt) {
    const int laenge = TaktLaenge(art);
    std::vector<bool> ziel(laenge + 1, false);
    if (laenge == 0) return ziel;
    ziel[laenge] = true;
    for (int p = laenge - 1; p >= 0; --p)
        for (const Wert& wert : erlaubt)
            if (passt(art, wert, p) && ziel[p + platzLaenge(wert)]) {
                ziel[p] = true;
                break;
            }
    return ziel;
}

// A piece of a note or rest inside one beat: the offsets (from the beat) where each length
// may stand. Notes: simple time shows the half beat except the familiar 16-8-16 and 16-8.
// figures; compound time allows quarter-eighth and eighth-quarter. Rests always show the
// half beat (simple) or the eighth (compound), and simple time never dots a rest.
bool darfStehen(bool compound, bool pause, int versatz, int laenge) {
    if (!compound) {
        switch (laenge) {
            case 48:
                return versatz == 0;
            case 36:
                return !pause && (versatz == 0 || versatz == 12);
            case 24:
                return versatz == 0 || versatz == 24 || (!pause && versatz == 12);
            case 12:
                return true;
        }
        return false;
    }
    switch (laenge) {
        case 72:
            return versatz == 0;
        case 48:
            return versatz == 0 || (!pause && versatz == 24);
        case 36:
            return !pause && versatz == 0;
        case 24:
            return versatz % 24 == 0;
        case 12:
            return true;
    }
    return false;
}

// Ticks a symbol on the beat at `position` may last across whole beats, or 0: the span is
// written beat by beat. The middle of a 4/4 bar stays visible except for a value that begins
// the bar; a 6/8 bar keeps its two beats apart unless one value fills it.
int langeForm(const Taktart& art, bool pause, int position, int ende) {
    const int takt = TaktLaenge(art);
    const bool mitte44 = art.Zaehler == 4 && art.Nenner == 4;
    std::vector<int> formen;
    if (zusammengesetzt(art)) {
        formen = pause ? std::vector<int>{72} : std::vector<int>{144, 72};
    } else if (pause) {
        formen = {96, 48};
    } else {
        formen = {192, 144, 96, 72, 48};
    }
    for (int laenge : formen) {
        if (position + laenge > ende || position + laenge > takt) continue;
        if (laenge == 144 && zusammengesetzt(art) && position != 0) continue;
        if (mitte44 && position < 96 && position + laenge > 96 && position != 0) continue;
        if (mitte44 && laenge > 96 && position != 0) continue;
        if (pause && laenge == 96 && !(mitte44 && position % 96 == 0)) continue;
        return laenge;
    }
    return 0;
}

// The symbols (start, length) a note or rest spanning [start, ende) is written in.
std::vector<std::pair<int, int>> schreibe(const Taktart& art, bool pause, int start, int ende) {
    std::vector<std::pair<int, int>> stuecke;
    const int schlag = SchlagLaenge(art);
    const bool compound = zusammengesetzt(art);
    int position = start;
    while (position < ende) {
        int laenge = 0;
        if (position % schlag == 0) laenge = langeForm(art, pause, position, ende);
        if (laenge == 0) {
            const int versatz = position % schlag;
            const int rest = std::min(ende, position - versatz + schlag) - position;
            for (int kandidat : {72, 48, 36, 24, 12})
                if (kandidat <= rest && darfStehen(compound, pause, versatz, kandidat)) {
                    laenge = kandidat;
                    break;
                }
        }
        if (laenge == 0) laenge = std::min(ende - position, kSechzehntel);  // off the grid
        stuecke.push_back({position, laenge});
        position += laenge;
    }
    return stuecke;
}

RhythmusEreignis symbol(int start, int laenge, bool pause) {
    RhythmusEreignis e;
    e.Start = start;
    e.Dauer = laenge;
    const Form form = formVon(laenge);
    e.Basis = form.basis;
    e.Punktiert = form.punktiert;
    e.Pause = pause;
    return e;
}

// Writes the drawn values into symbols: neighbouring rests join (then split again by the
// beat), a bar of rest is one whole rest, notes split into tied symbols.
RhythmusTakt schreibeTakt(const Taktart& art, const std::vector<Platz>& plaetze) {
    RhythmusTakt takt;
    takt.Art = art;
    const int laenge = TaktLaenge(art);
    const bool nurPausen =
        std::all_of(plaetze.begin(), plaetze.end(), [](const Platz& p) { return p.pause; });
    if (nurPausen) {
        RhythmusEreignis ganze = symbol(0, laenge, true);
        ganze.Basis = 1;
        ganze.Punktiert = false;
        takt.Ereignisse.push_back(ganze);
        return takt;
    }
    int triolen = 0;
    for (size_t i = 0; i < plaetze.size(); ++i) {
        const Platz& p = plaetze[i];
        if (p.triole) {
            for (int k = 0; k < 3; ++k) {
                RhythmusEreignis e = symbol(p.start + k * 16, 16, false);
                e.Basis = 8;
                e.Punktiert = false;
                e.Triole = triolen;
                takt.Ereignisse.push_back(e);
            }
            ++triolen;
            continue;
        }
        int ende = p.start + p.laenge;
        if (p.pause)
            while (i + 1 < plaetze.size() && plaetze[i + 1].pause) ende += plaetze[++i].laenge;
        const auto stuecke = schreibe(art, p.pause, p.start, ende);
        for (size_t k = 0; k < stuecke.size(); ++k) {
            RhythmusEreignis e = symbol(stuecke[k].first, stuecke[k].second, p.pause);
            if (!p.pause) {
                e.IstFortsetzung = k > 0;
                e.BindungZurNaechsten = k + 1 < stuecke.size();
            }
            takt.Ereignisse.push_back(e);
        }
    }
    return takt;
}

std::string ohneRand(const std::string& text) {
    const auto anfang = text.find_first_not_of(" \t\r\n");
    if (anfang == std::string::npos) return {};
    return text.substr(anfang, text.find_last_not_of(" \t\r\n") - anfang + 1);
}

}  // namespace

bool Unterstuetzt(const Taktart& art) {
    if (art.Nenner == 4) return art.Zaehler >= 2 && art.Zaehler <= 4;
    if (art.Nenner == 8) return art.Zaehler == 6 || art.Zaehler == 3;
    return false;
}

int64_t TicksInUs(int ticks, int bpm) {
    if (bpm <= 0) return 0;
    const int64_t nenner = int64_t(bpm) * kProViertel;
    const int64_t zaehler = int64_t(ticks) * 60'000'000;
    return (zaehler + (zaehler >= 0 ? nenner / 2 : -nenner / 2)) / nenner;
}

int TaktLaenge(const Taktart& art) {
    if (!Unterstuetzt(art)) return 0;
    return art.Zaehler * kGanze / art.Nenner;
}

int SchlagLaenge(const Taktart& art) {
    if (!Unterstuetzt(art)) return 0;
    return zusammengesetzt(art) ? 3 * kAchtel : kProViertel;
}

bool operator==(const Wert& a, const Wert& b) {
    return a.Basis == b.Basis && a.Punktiert == b.Punktiert && a.Pause == b.Pause &&
           a.Triole == b.Triole;
}

std::optional<Wert> WertAusToken(const std::string& token) {
    std::string text = ohneRand(token);
    Wert wert;
    if (!text.empty() && text.front() == 'p') {
        wert.Pause = true;
        text.erase(0, 1);
    }
    if (!text.empty() && text.front() == 't') {
        wert.Triole = true;
        text.erase(0, 1);
    }
    if (!text.empty() && text.back() == '.') {
        wert.Punktiert = true;
        text.pop_back();
    }
    if (text == "1" || text == "2" || text == "4" || text == "8" || text == "16")
        wert.Basis = std::stoi(text);
    else
        return std::nullopt;
    // A triplet is a group of three eighth notes; a dotted whole outlasts every bar and a
    // dotted sixteenth would need a thirty-second to complete it.
    if (wert.Triole && (wert.Pause || wert.Punktiert || wert.Basis != 8)) return std::nullopt;
    if (wert.Punktiert && (wert.Basis == 1 || wert.Basis == 16)) return std::nullopt;
    return wert;
}

std::string TokenAusWert(const Wert& wert) {
    return std::string(wert.Pause ? "p" : "") + (wert.Triole ? "t" : "") +
           std::to_string(wert.Basis) + (wert.Punktiert ? "." : "");
}

int Dauer(const Wert& wert) {
    if (wert.Basis != 1 && wert.Basis != 2 && wert.Basis != 4 && wert.Basis != 8 &&
        wert.Basis != 16)
        return 0;
    const int einfach = kGanze / wert.Basis;
    if (wert.Triole) return einfach * 2 / 3;
    return wert.Punktiert ? einfach * 3 / 2 : einfach;
}

bool KannFuellen(const Taktart& art, const std::vector<Wert>& erlaubt) {
    return Unterstuetzt(art) && erreichbar(art, erlaubt)[0];
}

std::optional<RhythmusTakt> FuelleTakt(const Taktart& art, const std::vector<Wert>& erlaubt,
                                       RandomSource& zufall, bool bindeUeberTaktstrich,
                                       bool beginntMitFortsetzung) {
    if (!Unterstuetzt(art)) return std::nullopt;
    const auto ziel = erreichbar(art, erlaubt);
    if (!ziel[0]) return std::nullopt;
    const int laenge = TaktLaenge(art);
    std::vector<Platz> plaetze;
    int position = 0;
    while (position < laenge) {
        std::vector<const Wert*> wahl;
        for (const Wert& wert : erlaubt) {
            if (!passt(art, wert, position) || !ziel[position + platzLaenge(wert)]) continue;
            if (position == 0 && beginntMitFortsetzung && (wert.Pause || wert.Triole)) continue;
            wahl.push_back(&wert);
        }
        if (wahl.empty()) return std::nullopt;  // only a continuation that no note can begin
        const Wert& wert = *wahl[zufall.rand(0, static_cast<int>(wahl.size()) - 1)];
        plaetze.push_back({position, platzLaenge(wert), wert.Pause, wert.Triole});
        position += platzLaenge(wert);
    }
    RhythmusTakt takt = schreibeTakt(art, plaetze);
    if (beginntMitFortsetzung) takt.Ereignisse.front().IstFortsetzung = true;
    RhythmusEreignis& letztes = takt.Ereignisse.back();
    if (bindeUeberTaktstrich && !letztes.Pause && letztes.Triole < 0)
        letztes.BindungZurNaechsten = true;
    SetzeBalken(takt);
    return takt;
}

std::optional<RhythmusTakt> SchreibeTakt(const Taktart& art, const std::vector<Wert>& folge) {
    if (!Unterstuetzt(art) || folge.empty()) return std::nullopt;
    std::vector<Platz> plaetze;
    int position = 0;
    for (const Wert& wert : folge) {
        const int laenge = platzLaenge(wert);
        if (laenge <= 0) return std::nullopt;
        if (wert.Triole && (zusammengesetzt(art) || position % kProViertel != 0))
            return std::nullopt;
        plaetze.push_back({position, laenge, wert.Pause, wert.Triole});
        position += laenge;
    }
    if (position != TaktLaenge(art)) return std::nullopt;
    RhythmusTakt takt = schreibeTakt(art, plaetze);
    SetzeBalken(takt);
    return takt;
}

void SetzeBalken(RhythmusTakt& takt) {
    const int schlag = SchlagLaenge(takt.Art);
    int gruppe = 0;
    auto& ereignisse = takt.Ereignisse;
    size_t i = 0;
    auto balkenfaehig = [](const RhythmusEreignis& e) { return !e.Pause && e.Basis >= 8; };
    while (i < ereignisse.size()) {
        ereignisse[i].Balken = -1;
        if (!balkenfaehig(ereignisse[i]) || schlag == 0) {
            ++i;
            continue;
        }
        const int beat = ereignisse[i].Start / schlag;
        size_t j = i + 1;
        while (j < ereignisse.size() && balkenfaehig(ereignisse[j]) &&
               ereignisse[j].Start / schlag == beat)
            ereignisse[j++].Balken = -1;
        if (j - i >= 2) {
            for (size_t k = i; k < j; ++k) ereignisse[k].Balken = gruppe;
            ++gruppe;
        }
        i = j;
    }
}

std::vector<Einsatz> Einsaetze(const RhythmusTakt& takt) {
    std::vector<Einsatz> einsaetze;
    for (size_t i = 0; i < takt.Ereignisse.size(); ++i) {
        const RhythmusEreignis& e = takt.Ereignisse[i];
        if (e.Pause || e.IstFortsetzung) continue;
        einsaetze.push_back({e.Start, static_cast<int>(i), e.Chroma});
    }
    return einsaetze;
}

}  // namespace Rhythmus
