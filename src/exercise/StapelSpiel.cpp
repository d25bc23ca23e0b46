#include "exercise/StapelSpiel.h"

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "exercise/SpielFenster.h"
#include "history/Verlauf.h"
#include "i18n/Sprache.h"
#include "input/AkkordFenster.h"
#include "input/TastenFeldTyp.h"
#include "lessons/Lektion.h"
#include "lessons/LektionsInstrument.h"
#include "music/ChromaTyp.h"
#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"
#include "sound/SoundTyp.h"
#include "state/AntwortEmpfaenger.h"
#include "state/ExerciseState.h"

namespace StapelSpiel {

namespace {
using S = Spiel;

// A stack on the staff and the question it asks.
struct Aufgabe {
    StapelFrage frage;
    std::vector<std::weak_ptr<Note>> noten;
    int64_t seit = 0;  // when it became the one to answer (updated when it comes first)
};

std::vector<Aufgabe> aufgaben;
const Note* gefragtErste = nullptr;  // the first note of the stack the keys are collected for
AkkordFenster tasten;                // played keys: MIDI numbers
AkkordFenster buchstaben;            // letters and buttons in turn: spellings
int tastenQuelle = 0;
int grundton = -1;  // the root named for a chord, a spelling index
int64_t letzteRichtige = 0;

// Learn and see: keys played together, and when the first came.
std::vector<int> lernTasten;
int64_t lernBeginn = 0;
// Learn and see: the lesson's stacks still to show, the next last, and when it comes.
std::vector<StapelFrage> zuZeigen;
int64_t naechstesZeigen = 0;
// A stack sounds like a chord struck on the piano; the next comes when it has faded.
constexpr int kZeigeAbstandMs = 1200, kZeigeKlangMs = 1000;

int64_t jetzt() {
    return Runtime::millisecs();
}

int spelling(int chroma) {
    const int s = ChromaTyp::spelling(chroma);
    return s >= 0 ? s : ((chroma % 21) + 21) % 21;
}

std::vector<std::shared_ptr<Note>> noten(const Aufgabe& a) {
    std::vector<std::shared_ptr<Note>> result;
    for (const auto& weak : a.noten)
        if (auto note = weak.lock()) result.push_back(note);
    return result;
}

// The question of the staff's first active note; stacks scrolled out are forgotten.
Aufgabe* aktuelle() {
    const auto& haupt = SpielFenster::Haupt;
    if (!haupt) return nullptr;
    const Note* erste = nullptr;
    for (const auto& note : haupt->Liste)
        if (note->Aktiv == 1) {
            erste = note.get();
            break;
        }
    std::erase_if(aufgaben, [](const Aufgabe& a) { return noten(a).empty(); });
    if (!erste || !erste->Stapel) return nullptr;
    for (Aufgabe& a : aufgaben)
        for (const auto& weak : a.noten)
            if (weak.lock().get() == erste) return &a;
    return nullptr;
}

// A new question, or a new kind of device, starts the collecting afresh.
void bereite(Aufgabe& a, int quelle) {
    const auto list = noten(a);
    const Note* erste = list.empty() ? nullptr : list.front().get();
    const bool neu = erste != gefragtErste;
    if (neu) {
        gefragtErste = erste;
        grundton = -1;
        a.seit = std::max(a.seit, letzteRichtige);
    }
    if (neu || quelle != tastenQuelle) {
        std::vector<int> midi, spellings;
        for (const auto& note : list) {
            midi.push_back(KlingendeMidi(note->EchtMidi));
            spellings.push_back(spelling(note->ChromaEcht));
        }
        const bool mitFenster =
            quelle == AntwortEmpfaenger::MidiTastatur || quelle > AntwortEmpfaenger::Tastatur;
        tasten.Frage(midi, mitFenster ? FensterMs() : 0);
        buchstaben.Frage(spellings, 0);
        tastenQuelle = quelle;
    }
}

std::string spelled(const std::vector<std::shared_ptr<Note>>& list) {
    std::string text;
    for (const auto& note : list)
        text += (text.empty() ? "" : " ") + Verlauf::Buchstabiert(note->ChromaEcht);
    return text;
}

void merke(const Aufgabe& a, const std::string& antwort, bool richtig, int quelle) {
    const auto list = noten(a);
    if (list.empty()) return;
    const int64_t t = jetzt();
    AntwortEintrag e;
    e.Zeit = Verlauf::Jetzt();
    e.User = IniClass::Lesen("", "Allgemein", "User");
    e.Buch = IniClass::Lesen("", "Allgemein", "Buch");
    e.Lektion = Lektion::AktLektionNr;
    if (auto lektion = Lektion::AktLektion) e.Tonart = lektion->Tonart, e.System = lektion->System;
    e.Methode = S::SpielMode;
    e.Arbeitsschritt = S::AktGrade;
    e.Chroma = list.front()->ChromaEcht;
    e.Gefragt = spelled(list);
    e.Antwort = antwort;
    e.Richtig = richtig ? 1 : 0;
    e.Millis = static_cast<int>(std::max<int64_t>(0, t - std::max(a.seit, letzteRichtige)));
    e.Geraet = quelle;
    e.Stapel = a.frage.Schluessel();
    Verlauf::Merke(e);
}

void richtig(Aufgabe& a, int quelle, const std::string& antwort, int zeitGutschrift) {
    merke(a, antwort, true, quelle);
    for (const auto& note : noten(a)) note->Aktiv = 0;
    SpielFenster::RichtigOderFalsch(1, 0);
    Lektion::StapelAnpassen(a.frage, 1);
    if (quelle == AntwortEmpfaenger::Maus) S::SpielerZeit += zeitGutschrift;
    TastenFeldTyp::SetError(-1, 0);
    letzteRichtige = jetzt();
    gefragtErste = nullptr;
    grundton = -1;
}

// One wrong answer to the stack, counted once however many of its notes were wrong; the
// notes given wrongly (or left out) are marked.
void falsch(Aufgabe& a, int quelle, const std::string& antwort,
            const std::vector<std::shared_ptr<Note>>& markiert) {
    merke(a, antwort, false, quelle);
    const auto list = noten(a);
    if (!list.empty()) SpielFenster::RichtigOderFalsch(0, list.front()->EchtMidi);
    Lektion::StapelAnpassen(a.frage, -1);
    for (const auto& note : markiert) note->ErrorCheck = 1;
    grundton = -1;
}

// The stack's note a wrong key was meant for: the nearest in pitch.
std::shared_ptr<Note> gemeint(const Aufgabe& a, int midi) {
    std::shared_ptr<Note> best;
    for (const auto& note : noten(a))
        if (!best || std::abs(KlingendeMidi(note->EchtMidi) - midi) <
                         std::abs(KlingendeMidi(best->EchtMidi) - midi))
            best = note;
    return best;
}

std::vector<std::shared_ptr<Note>> fehlende(const Aufgabe& a, const std::vector<int>& keys,
                                            bool spellings) {
    std::vector<std::shared_ptr<Note>> result;
    for (const auto& note : noten(a)) {
        const int key = spellings ? spelling(note->ChromaEcht) : KlingendeMidi(note->EchtMidi);
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) result.push_back(note);
    }
    return result;
}

void urteile(Aufgabe& a, const AkkordUrteil& urteil, int quelle, bool spellings,
             const std::string& antwort) {
    if (urteil.art == AkkordUrteil::Richtig) {
        richtig(a, quelle, antwort, spellings ? 300 : SpielFenster::MausZeit);
    } else if (urteil.art == AkkordUrteil::Falsch) {
        std::vector<std::shared_ptr<Note>> markiert = fehlende(a, urteil.fehlend, spellings);
        if (urteil.falsch >= 0 && !spellings)
            if (auto note = gemeint(a, urteil.falsch)) markiert.push_back(note);
        if (urteil.falsch >= 0 && spellings) {
            for (const auto& note : noten(a)) {
                const auto& schon = buchstaben.Gesammelt();
                if (std::find(schon.begin(), schon.end(), spelling(note->ChromaEcht)) ==
                    schon.end()) {
                    markiert.push_back(note);
                    break;
                }
            }
        }
        falsch(a, quelle, antwort, markiert);
    }
}

std::string keysText(const std::vector<int>& midi, int plus) {
    std::string text;
    for (int m : midi) text += (text.empty() ? "MIDI " : " ") + std::to_string(m);
    if (plus >= 0) text += (text.empty() ? "MIDI " : " ") + std::to_string(plus);
    return text;
}

// The next of the lesson's stacks written, sounding with all its notes at once, and named.
// Each is shown on its own: its accidentals are the ones it needs against the key, as the
// single notes of a lesson are shown.
void zeigeNaechsten(NotenFenster& haupt) {
    if (zuZeigen.empty()) return;
    const StapelFrage frage = zuZeigen.back();
    zuZeigen.pop_back();
    naechstesZeigen = jetzt() + kZeigeAbstandMs;
    haupt.ResetVersetzungen();
    NotenFenster::VorTaktpos = 2;
    TaktSumme = 2;
    const auto koepfe = haupt.AddChromaStapel(frage.chroma, 2, 1, 1);
    NotenFenster::VorTaktpos = 2;
    TaktSumme = 0;
    if (koepfe.empty()) return;
    for (const auto& kopf : koepfe)
        SoundTyp::AddSound(static_cast<int>(jetzt()), KlingendeMidi(kopf->EchtMidi), 1, 80,
                           kZeigeKlangMs, 0, 1.0f);
    NotenFenster::NameLine = StapelName(frage);
}
}  // namespace

int Antwortart() {
    if (auto lektion = Lektion::AktLektion; lektion && lektion->StapelAntwort > 0)
        return lektion->StapelAntwort;
    const int setting = IniClass::Value("", "Allgemein", "StapelAntwort");
    if (setting == 1 || setting == 2) return setting;
    return S::SpielMode == S::EinzelNoten ? 2 : 1;
}

int FensterMs() {
    const int ms = IniClass::Value("", "Allgemein", "AkkordFenster");
    return ms > 0 ? ms : AkkordFenster::kStandardMs;
}

bool LektionFragtStapel() {
    const auto& lektion = Lektion::AktLektion;
    return lektion && lektion->Stapel != 0 && lektion->Folge.empty() && lektion->AlsZweiHand != 1 &&
           (S::SpielMode == S::EinzelNoten || S::SpielMode == S::LaufendeNoten);
}

bool AddNeuenStapel(NotenFenster& haupt) {
    const std::optional<StapelFrage> frage = Lektion::GetZufallStapel();
    if (!frage || frage->chroma.empty()) return false;
    const int lang = ZufallNotenlang(frage->chroma.front());
    const auto list = haupt.AddChromaStapel(frage->chroma, lang, 1, 0);
    if (list.empty()) return false;
    Aufgabe a{*frage, {}, jetzt()};
    for (const auto& note : list) a.noten.push_back(note);
    aufgaben.push_back(std::move(a));
    return true;
}

std::optional<StapelFrage> Gefragt() {
    if (S::AktGrade != S::Ueben && S::AktGrade != S::Pruefung) return std::nullopt;
    if (Aufgabe* a = aktuelle()) return a->frage;
    return std::nullopt;
}

void EmpfangeNote(int midi, int quelle) {
    Aufgabe* a = aktuelle();
    if (!a) return;
    bereite(*a, quelle);
    const std::vector<int> vorher = tasten.Gesammelt();
    const AkkordUrteil urteil = tasten.Taste(midi, jetzt());
    urteile(*a, urteil, quelle, false, keysText(vorher, midi));
}

void EmpfangeChroma(int chroma, int quelle) {
    Aufgabe* a = aktuelle();
    if (!a) return;
    bereite(*a, quelle);
    if (Antwortart() == 2) {
        // Named: a chord's root; an interval is named on the panel alone.
        if (a->frage.akkord >= 0) grundton = spelling(chroma);
        return;
    }
    const AkkordUrteil urteil = buchstaben.Taste(spelling(chroma), jetzt());
    urteile(*a, urteil, quelle, true, Verlauf::Buchstabiert(chroma));
}

void EmpfangeName(int art, int quelle) {
    Aufgabe* a = aktuelle();
    if (!a) return;
    bereite(*a, quelle);
    const StapelFrage& frage = a->frage;
    std::string antwort;
    bool stimmt;
    if (frage.akkord >= 0) {
        if (grundton < 0) {
            diagnostic() << "exercise: a chord quality without its root is no answer yet";
            return;
        }
        antwort = ChromaTyp::Name(grundton) + " " + AkkordKuerzel(art);
        stimmt = art == frage.akkord && grundton == spelling(frage.grundton);
    } else {
        antwort = IntervallKuerzel(art);
        stimmt = art == frage.intervall;
    }
    if (stimmt)
        richtig(*a, quelle, antwort, 300);
    else
        falsch(*a, quelle, antwort, {});
}

int GenannterGrundton() {
    return grundton;
}

void LerneNote(int midi) {
    zuZeigen.clear();  // the learner takes over from the lesson's own stacks
    if (lernTasten.empty()) lernBeginn = jetzt();
    if (std::find(lernTasten.begin(), lernTasten.end(), midi) == lernTasten.end())
        lernTasten.push_back(midi);
}

void ZeigeLektion(NotenFenster& haupt) {
    zuZeigen = Lektion::StapelKandidaten();
    std::reverse(zuZeigen.begin(), zuZeigen.end());  // shown from the back
    NotenFenster::NameLine.clear();
    NotenFenster::NameText.clear();
    if (zuZeigen.empty()) diagnostic() << "exercise: the lesson builds no stack to show";
    zeigeNaechsten(haupt);
}

namespace {
// The keys played together in learn and see are written as one stack and named; a single
// key is written as a note.
void schreibeGelernte() {
    auto lektion = Lektion::AktLektion;
    auto& haupt = SpielFenster::Haupt;
    std::vector<int> midi = lernTasten;
    lernTasten.clear();
    if (!lektion || !haupt) return;
    std::sort(midi.begin(), midi.end());
    std::vector<int> chroma;
    for (int m : midi) {
        const int geschrieben = GeschriebeneMidi(m);
        if (lektion->IstInLektion(geschrieben, 0, 0))
            chroma.push_back(lektion->ChromaAusLektion(geschrieben));
    }
    NotenFenster::NameLine.clear();
    NotenFenster::NameText.clear();
    if (chroma.empty()) return;
    if (chroma.size() == 1) {
        haupt->AddChromaNote(chroma.front(), ZufallNotenlang(0), 1, 0);
        NotenFenster::NameLine = Lokalisiere("{{This note is named}}") + ": ";
        NotenFenster::NameText = haupt->Liste.back()->Name;
        return;
    }
    haupt->AddChromaStapel(chroma, ZufallNotenlang(0), 1, 0);
    if (auto frage = ErkenneAkkord(chroma)) NotenFenster::NameLine = StapelName(*frage);
}
}  // namespace

void Tick(int64_t t) {
    if (!zuZeigen.empty() && t >= naechstesZeigen && S::AktGrade == S::Lernen &&
        SpielFenster::Haupt)
        zeigeNaechsten(*SpielFenster::Haupt);
    if (!lernTasten.empty() && t - lernBeginn > FensterMs()) schreibeGelernte();
    if (!tasten.Sammelt()) return;
    Aufgabe* a = aktuelle();
    if (!a) {
        tasten.Leeren();
        return;
    }
    const std::vector<int> vorher = tasten.Gesammelt();
    urteile(*a, tasten.Zeit(t), tastenQuelle, false, keysText(vorher, -1));
}

void Reset() {
    aufgaben.clear();
    gefragtErste = nullptr;
    tasten.Frage({}, 0);
    buchstaben.Frage({}, 0);
    tastenQuelle = 0;
    grundton = -1;
    letzteRichtige = 0;
    lernTasten.clear();
    zuZeigen.clear();
}

}  // namespace StapelSpiel
