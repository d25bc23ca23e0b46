#include "exercise/RhythmusSpiel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "input/Mikrofon.h"
#include "lessons/Lektion.h"
#include "lessons/LektionRhythmus.h"
#include "lessons/LektionsInstrument.h"
#include "music/ChromaTyp.h"
#include "notation/RhythmusBild.h"
#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "sound/Metronom.h"
#include "state/ExerciseState.h"

namespace RhythmusSpiel {
namespace {
using S = Spiel;

// Time from the start of an exercise to its first click, so that no click is planned in the
// past of the tick that starts it.
constexpr int64_t kVorlaufUs = 200000;
// Learn and see shows this many bars at a time.
constexpr int kLernTakte = 2;
// The attacks of one bar are coded with their bar: bar * kProTakt + symbol.
constexpr int kProTakt = 1000;
// MIDI input is read every 10 ms: a window closes this long after it ran out, so that a
// message that arrived in time but waited for its poll is still judged. A microphone hands
// on a note or a clap only after it has heard enough of it.
constexpr int64_t kNachlaufUs = 20000;
int64_t nachlaufUs() {
    return std::max(kNachlaufUs, Mikrofon::NachlaufUs());
}

struct Lauf {
    Vorgaben vorgaben;
    int tempo = 60;
    int64_t taktBeginn = 0;                     // the first bar after the count-in, as scheduled
    std::vector<Rhythmus::RhythmusTakt> takte;  // learn: the bars shown; practice: the bar
                                                // before and the bar played; examination: all
    int erster = 0;  // index in `takte` of the first bar judged (practice: the last)
    std::vector<Marke> marken;
    std::vector<int64_t> soll;
    std::unique_ptr<RhythmusRichter> richter;
    int64_t ende = 0;  // when the judged bars' last window has closed
    int richtigImTakt = 0, fehlerImTakt = 0;
    bool laeuft = false;
};
Lauf lauf;
PruefungsStand pruefung;

int64_t taktUs(const Lauf& l) {
    return std::llround(60e6 / l.tempo / Rhythmus::kProViertel *
                        Rhythmus::TaktLaenge(l.vorgaben.Takt));
}
int64_t tickUs(const Lauf& l, int ticks) {
    return std::llround(60e6 / l.tempo / Rhythmus::kProViertel * ticks);
}

// A new bar of the lesson's values; the notes of a lesson with pitch get its notes at random,
// a tie's end the pitch it continues.
std::optional<Rhythmus::RhythmusTakt> neuerTakt(const Vorgaben& v) {
    auto takt = Rhythmus::FuelleTakt(v.Takt, v.Werte, *Runtime::random);
    if (!takt) return std::nullopt;
    int letzter = 0;
    for (auto& e : takt->Ereignisse) {
        if (e.Pause || v.Art != 2 || v.Toene.empty()) {
            e.Chroma = 0;
            continue;
        }
        if (!e.IstFortsetzung || letzter == 0)
            letzter = v.Toene[Runtime::rand(0, static_cast<int>(v.Toene.size()) - 1)];
        e.Chroma = letzter;
    }
    return takt;
}

bool fuelle(Lauf& l, int anzahl) {
    for (int i = 0; i < anzahl; ++i) {
        auto takt = neuerTakt(l.vorgaben);
        if (!takt) {
            diagnostic() << "rhythm: the lesson's values cannot fill a bar of "
                         << l.vorgaben.Takt.Zaehler << "/" << l.vorgaben.Takt.Nenner;
            return false;
        }
        l.takte.push_back(*takt);
    }
    return true;
}

// The judge for bars `von` to the end, the first of them beginning at `beginn`.
void richte(Lauf& l, int von, int64_t beginn) {
    const int64_t latenz = Metronom::AusgabeLatenzUs();
    std::vector<int> chroma, index;
    l.soll.clear();
    l.erster = von;
    for (int t = von; t < static_cast<int>(l.takte.size()); ++t)
        for (const Rhythmus::Einsatz& e : Rhythmus::Einsaetze(l.takte[t])) {
            l.soll.push_back(beginn + (t - von) * taktUs(l) + tickUs(l, e.Tick) + latenz);
            chroma.push_back(e.Chroma);
            index.push_back(t * kProTakt + e.Index);
        }
    l.richter = std::make_unique<RhythmusRichter>(
        l.soll, chroma, index, l.tempo, [](int c) { return KlingendeMidi(ChromaTyp::Midi(c)); });
    const int64_t letzteSoll = l.soll.empty() ? 0 : l.soll.back() + FangFensterUs(l.tempo);
    l.ende = std::max(beginn + (static_cast<int>(l.takte.size()) - von) * taktUs(l) + latenz,
                      letzteSoll);
}

int taktBei(const Lauf& l, int64_t zeitUs) {
    const int64_t t = taktUs(l);
    const int n = t > 0 ? static_cast<int>((zeitUs - l.taktBeginn) / t) : 0;
    return l.erster + std::clamp(n, 0, static_cast<int>(l.takte.size()) - 1 - l.erster);
}

// Counts one judgement: practice counts right and wrong, the examination counts questions
// down and loses a life for a missed or extra note or a wrong pitch.
void zaehle(const RichterEintrag& e) {
    const bool richtig = e.urteil == Urteil::Puenktlich && e.TonRichtig;
    if (richtig)
        ++lauf.richtigImTakt;
    else
        ++lauf.fehlerImTakt;
    if (S::AktGrade == S::Ueben) {
        (richtig ? S::SpielerRichtig : S::SpielerFalsch) += 1;
        return;
    }
    if (S::AktGrade != S::Pruefung) return;
    PruefungsStand& p = pruefung;
    const bool tonFalsch =
        e.urteil != Urteil::Verpasst && e.urteil != Urteil::Extra && !e.TonRichtig;
    if (tonFalsch)
        ++p.TonFalsch;  // a wrong pitch earns nothing for its time
    else if (e.urteil == Urteil::Puenktlich)
        ++p.Puenktlich;
    else if (e.urteil == Urteil::Frueh)
        ++p.Frueh;
    else if (e.urteil == Urteil::Spaet)
        ++p.Spaet;
    if (e.urteil == Urteil::Verpasst) ++p.Verpasst;
    if (e.urteil == Urteil::Extra) ++p.Extra;
    if (e.urteil != Urteil::Extra) S::SpielerRichtig -= 1;
    if (e.urteil == Urteil::Verpasst || e.urteil == Urteil::Extra || tonFalsch)
        S::SpielerFalsch -= 1;
}

void merke(RichterEintrag e, int64_t zeitUs) {
    Marke m;
    if (e.Index >= 0) {
        m.Takt = e.Index / kProTakt;
        e.Index %= kProTakt;
    } else {
        m.Takt = taktBei(lauf, zeitUs);
    }
    m.Eintrag = e;
    m.ZeitUs = zeitUs;
    const int64_t beginn = lauf.taktBeginn + (m.Takt - lauf.erster) * taktUs(lauf);
    m.Anteil = std::clamp(static_cast<double>(zeitUs - beginn) / std::max<int64_t>(1, taktUs(lauf)),
                          0.0, 0.999);
    lauf.marken.push_back(m);
    zaehle(e);
}

void schliesse(int64_t jetztUs) {
    if (!lauf.richter) return;
    for (const RichterEintrag& e : lauf.richter->Bis(jetztUs)) merke(e, jetztUs);
}

// Practice: a bar of clicks from `startUs`, then the bar to play; the bar played before stays
// shown with its marks.
void naechsterUebungsTakt(int64_t startUs) {
    if (lauf.takte.size() >= 2) {
        lauf.takte.erase(lauf.takte.begin());
        std::erase_if(lauf.marken, [](const Marke& m) { return m.Takt == 0; });
        for (Marke& m : lauf.marken) --m.Takt;
    }
    if (!fuelle(lauf, 1)) return Stopp();
    lauf.taktBeginn = startUs + taktUs(lauf);
    Metronom::Plane(startUs, lauf.tempo, lauf.vorgaben.Takt, 2);
    richte(lauf, static_cast<int>(lauf.takte.size()) - 1, lauf.taktBeginn);
    lauf.richtigImTakt = lauf.fehlerImTakt = 0;
}

// Learn and see: a bar of clicks, then the bars sounding in their rhythm with the clicks.
void zeigeLernTakte(int64_t startUs) {
    lauf.takte.clear();
    lauf.marken.clear();
    if (!fuelle(lauf, kLernTakte)) return Stopp();
    lauf.erster = 0;
    lauf.taktBeginn = startUs + taktUs(lauf);
    Metronom::Plane(startUs, lauf.tempo, lauf.vorgaben.Takt, kLernTakte + 1);
    for (int t = 0; t < kLernTakte; ++t)
        for (const Rhythmus::Einsatz& e : Rhythmus::Einsaetze(lauf.takte[t])) {
            const auto& symbol = lauf.takte[t].Ereignisse[e.Index];
            const int midi = e.Chroma != 0 ? KlingendeMidi(ChromaTyp::Midi(e.Chroma)) : 0;
            const int langMs = static_cast<int>(tickUs(lauf, symbol.Dauer) / 1000);
            Metronom::SpieleTon(lauf.taktBeginn + t * taktUs(lauf) + tickUs(lauf, e.Tick), midi,
                                langMs);
        }
    // The next bars come a beat after these have sounded.
    lauf.ende = lauf.taktBeginn + kLernTakte * taktUs(lauf) +
                tickUs(lauf, Rhythmus::SchlagLaenge(lauf.vorgaben.Takt));
}

void starteUebung(int64_t jetztUs) {
    lauf.tempo = lauf.vorgaben.TempoVon;
    naechsterUebungsTakt(jetztUs + kVorlaufUs);
}

void startePruefung(int64_t jetztUs) {
    const Vorgaben& v = lauf.vorgaben;
    lauf.tempo =
        v.Tempo > 0 ? std::clamp(v.Tempo, kLangsamstesTempo, kSchnellstesTempo) : v.TempoVon;
    pruefung = PruefungsStand{};
    pruefung.Gelaufen = true;
    if (!fuelle(lauf, std::max(1, v.PruefungsTakte))) return Stopp();
    const int64_t start = jetztUs + kVorlaufUs;
    lauf.taktBeginn = start + taktUs(lauf);
    Metronom::Plane(start, lauf.tempo, v.Takt, static_cast<int>(lauf.takte.size()) + 1);
    richte(lauf, 0, lauf.taktBeginn);
    pruefung.Einsaetze = static_cast<int>(lauf.soll.size());
    pruefung.Sekunden = static_cast<int>((lauf.ende - jetztUs + 999999) / 1000000);
    // Every attack is a question; the clock gives the bars their time and a second more.
    const int64_t jetztMs = jetztUs / 1000;
    S::SpielerRichtig = pruefung.Einsaetze;
    S::SpielerZeit = jetztMs + (pruefung.Sekunden + 1) * 1000LL;
    if (const auto& lektion = Lektion::AktLektion; lektion && lektion->MaxFalsch > 0)
        S::SpielerFalsch = lektion->MaxFalsch;
    else
        S::SpielerFalsch = 3;
    pruefung.Leben = S::SpielerFalsch;
}
}  // namespace

Vorgaben LektionsVorgaben() {
    Vorgaben v;
    const auto& lektion = Lektion::AktLektion;
    if (!lektion || lektion->Rhythmus == 0) return v;
    v.Art = lektion->Rhythmus;
    v.Takt = {lektion->TaktZaehler, lektion->TaktNenner};
    v.Werte = lektion->RhythmusWerte;
    v.TempoVon = lektion->TempoVon;
    v.TempoBis = std::max(lektion->TempoVon, lektion->TempoBis);
    v.Tempo = lektion->Tempo;
    v.PruefungsTakte = lektion->PruefungsTakte;
    for (int i = 0; i < lektion->Anzahl; ++i) v.Toene.push_back(lektion->Chroma[i]);
    return v;
}

int LektionsArt() {
    return LektionsVorgaben().Art;
}

void Start(int64_t jetztUs) {
    Stopp();
    lauf.vorgaben = LektionsVorgaben();
    if (lauf.vorgaben.Art == 0) return;
    if (!Rhythmus::Unterstuetzt(lauf.vorgaben.Takt)) {
        diagnostic() << "rhythm: the time signature " << lauf.vorgaben.Takt.Zaehler << "/"
                     << lauf.vorgaben.Takt.Nenner << " is not one of 2/4 3/4 4/4 6/8 3/8";
        return;
    }
    lauf.laeuft = true;
    if (S::AktGrade == S::Lernen) {
        lauf.tempo = lauf.vorgaben.TempoVon;
        zeigeLernTakte(jetztUs + kVorlaufUs);
    } else if (S::AktGrade == S::Ueben) {
        starteUebung(jetztUs);
    } else if (S::AktGrade == S::Pruefung) {
        startePruefung(jetztUs);
    }
}

void Tick(int64_t jetztUs) {
    if (!lauf.laeuft) return;
    if (S::AktGrade == S::Lernen) {
        if (jetztUs >= lauf.ende) zeigeLernTakte(jetztUs + kVorlaufUs);
        return;
    }
    schliesse(jetztUs - nachlaufUs());
    if (jetztUs < lauf.ende + nachlaufUs()) return;
    if (S::AktGrade == S::Ueben) {
        const int alt = lauf.tempo;
        lauf.tempo = NaechstesTempo(lauf.tempo, lauf.richtigImTakt, lauf.fehlerImTakt,
                                    lauf.vorgaben.TempoVon, lauf.vorgaben.TempoBis);
        if (lauf.tempo != alt) diagnostic() << "rhythm: tempo " << alt << " -> " << lauf.tempo;
        naechsterUebungsTakt(jetztUs + kVorlaufUs);
    } else {
        lauf.richter.reset();  // the examination's bars are over; its clock ends it
    }
}

void Schlag(int midi, int64_t zeitUs) {
    if (!NimmtSchlaege()) return;
    merke(lauf.richter->Schlag(zeitUs, midi), zeitUs);
}

bool NimmtSchlaege() {
    return lauf.laeuft && lauf.richter && (S::AktGrade == S::Ueben || S::AktGrade == S::Pruefung);
}

void Stopp() {
    if (lauf.laeuft) Metronom::Stopp();
    lauf = Lauf{};
}

int Tempo() {
    return lauf.tempo;
}

const std::vector<Rhythmus::RhythmusTakt>& Takte() {
    return lauf.takte;
}

double Cursor(int64_t jetztUs) {
    const int64_t t = taktUs(lauf);
    if (!lauf.laeuft || t <= 0 || jetztUs < lauf.taktBeginn) return -1;
    const double pos = lauf.erster + static_cast<double>(jetztUs - lauf.taktBeginn) / t;
    return pos < static_cast<double>(lauf.takte.size()) ? pos : -1;
}

const std::vector<Marke>& Marken() {
    return lauf.marken;
}

const std::vector<int64_t>& SollZeiten() {
    return lauf.soll;
}

int64_t TaktBeginnUs() {
    return lauf.taktBeginn;
}

const PruefungsStand& Pruefung() {
    return pruefung;
}

int Bewertung(const PruefungsStand& p) {
    if (p.Einsaetze <= 0) return 0;
    const int halbe = p.Frueh + p.Spaet;
    return (200 * p.Puenktlich + 100 * halbe) / (2 * p.Einsaetze);
}

namespace {
// The first bar shown: the examination shows the bar played and the one after it, the other
// steps all their bars (two at most).
int ersterGezeigt(int64_t jetztUs) {
    if (S::AktGrade != S::Pruefung || lauf.takte.empty()) return 0;
    return taktBei(lauf, jetztUs);
}

int markenArt(Urteil u) {
    switch (u) {
        case Urteil::Puenktlich:
            return 0;
        case Urteil::Frueh:
            return 1;
        case Urteil::Spaet:
            return 2;
        case Urteil::Verpasst:
            return 3;
        case Urteil::Extra:
            return 4;
    }
    return 4;
}
}  // namespace

std::vector<Rhythmus::RhythmusTakt> GezeigteTakte(int64_t jetztUs) {
    const int von = ersterGezeigt(jetztUs);
    const int bis = std::min<int>(von + 2, static_cast<int>(lauf.takte.size()));
    return {lauf.takte.begin() + von, lauf.takte.begin() + bis};
}

std::vector<RhythmusMarke> GezeigteMarken(int64_t jetztUs) {
    const int von = ersterGezeigt(jetztUs);
    const int bis = std::min<int>(von + 2, static_cast<int>(lauf.takte.size()));
    const double fang = static_cast<double>(std::max<int64_t>(1, FangFensterUs(lauf.tempo)));
    std::vector<RhythmusMarke> marken;
    for (const Marke& m : lauf.marken) {
        if (m.Takt < von || m.Takt >= bis) continue;
        int vorher = 0;  // symbols of the bars shown before the mark's bar
        for (int t = von; t < m.Takt; ++t)
            vorher += static_cast<int>(lauf.takte[t].Ereignisse.size());
        RhythmusMarke r;
        r.Art = markenArt(m.Eintrag.urteil);
        r.Versatz = static_cast<float>(std::clamp(m.Eintrag.AbweichungUs / fang, -1.0, 1.0));
        const auto& takt = lauf.takte[m.Takt];
        const int laenge = std::max(1, Rhythmus::TaktLaenge(takt.Art));
        if (m.Eintrag.Index >= 0 && !m.Eintrag.TonRichtig && m.Eintrag.urteil != Urteil::Verpasst) {
            // A wrong pitch is a fault whatever its time: a red tick over its note.
            r.Art = markenArt(Urteil::Extra);
            r.Index = vorher + m.Eintrag.Index;
            r.TaktPosition = static_cast<float>(takt.Ereignisse[m.Eintrag.Index].Start) / laenge;
        } else if (m.Eintrag.Index >= 0) {
            r.Index = vorher + m.Eintrag.Index;
        } else {
            // An extra event stands where in its bar it was played.
            r.Index = -1;
            r.TaktPosition = static_cast<float>(m.Takt - von + m.Anteil);
        }
        marken.push_back(r);
    }
    return marken;
}

void Zeichne(Canvas& canvas, NotenFenster& fenster, int64_t jetztUs) {
    static RhythmusBild bild;
    const int von = ersterGezeigt(jetztUs);
    bild.Setze(GezeigteTakte(jetztUs));
    bild.SetzeMarken(GezeigteMarken(jetztUs));
    const double cursor = Cursor(jetztUs);
    bild.SetzeCursor(cursor >= von ? cursor - von : -1);
    fenster.MitTaktart = true;
    fenster.TaktZaehler = lauf.vorgaben.Takt.Zaehler;
    fenster.TaktNenner = lauf.vorgaben.Takt.Nenner;
    fenster.EineLinie = bild.NurRhythmus();
    fenster.Draw(canvas);
    bild.Zeichne(canvas, fenster);
}

void SetzeStartwerte() {
    lauf = Lauf{};
    pruefung = PruefungsStand{};
}

}  // namespace RhythmusSpiel
