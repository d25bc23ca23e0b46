#pragma once
// The method "Rhythm": bars of the lesson's note and rest values, read and played in time
// against a metronome.
// - Learn and see: after a bar of clicks the bars sound with their rhythm, a cursor moving
//   through them.
// - Practice: a bar of clicks counts in, then the learner plays the bar; every attack is
//   judged by the time of the event, marked and counted, and the tempo steps after the bar
//   within the lesson's range. A new bar follows with its own count-in.
// - Examination: one count-in, then a fixed number of bars at a fixed tempo; every attack
//   played counts one question, a missed or extra note (or a wrong pitch) costs a life.
// Times are microseconds of the program clock. The tick only closes windows that ran out and
// moves the display on; judging uses the events' own times.
//
// Output latency: a click scheduled at T is heard at T + latency, and the learner plays to
// what is heard, so every due time given to the judge is the scheduled time plus the
// latency; events are judged by their own time, uncorrected.

#include <cstdint>
#include <vector>

#include "exercise/RhythmusRichter.h"
#include "music/Rhythmus.h"
#include "notation/NotenFenster.h"
#include "notation/RhythmusSatz.h"
#include "platform/Canvas.h"

namespace RhythmusSpiel {

// What the method reads of a rhythm lesson.
struct Vorgaben {
    int Art = 0;  // 0 no rhythm lesson, 1 rhythm only, 2 rhythm with pitch
    Rhythmus::Taktart Takt;
    std::vector<Rhythmus::Wert> Werte;
    int TempoVon = 60, TempoBis = 60;  // quarter notes per minute
    int Tempo = 0;                     // the lesson's own tempo, 0 none
    int PruefungsTakte = 8;
    std::vector<int> Toene;  // chroma values the bars may use (rhythm with pitch)
};
// The current lesson's, Art 0 when there is none or it is no rhythm lesson.
Vorgaben LektionsVorgaben();
// 0 no rhythm lesson, 1 rhythm only, 2 rhythm with pitch.
int LektionsArt();

// One judged attack or played event; `Takt` is the index of its bar among those shown.
struct Marke {
    int Takt = 0;
    RichterEintrag Eintrag;  // its Index counts the symbols of its bar
    int64_t ZeitUs = 0;      // when it was played (missed: when it was due)
    double Anteil = 0;       // where in its bar it was played, 0..1
};

// A new exercise of the current work step at `jetztUs`.
void Start(int64_t jetztUs);
// Every tick: closes windows that ran out, ends bars, plans the next.
void Tick(int64_t jetztUs);
// A played event: `midi` 0 for an unpitched hit (space bar, drum pad, clap).
void Schlag(int midi, int64_t zeitUs);
// Whether the exercise takes unpitched hits now (practice and examination running).
bool NimmtSchlaege();
// Stops the metronome and the playback; nothing runs.
void Stopp();

// What the frame shows and the tests read.
int Tempo();
const std::vector<Rhythmus::RhythmusTakt>& Takte();
// -1 none; else the bar index among those shown plus the fraction of it passed.
double Cursor(int64_t jetztUs);
const std::vector<Marke>& Marken();
// The due times of the attacks of the bar being played, latency included.
const std::vector<int64_t>& SollZeiten();
// When the bar being played (after its count-in) begins, as scheduled.
int64_t TaktBeginnUs();

// The examination's figures for its rating.
struct PruefungsStand {
    bool Gelaufen = false;  // the examination just run was one of this method
    int Einsaetze = 0;      // attacks written in all its bars
    int Puenktlich = 0, Frueh = 0, Spaet = 0, Verpasst = 0, Extra = 0, TonFalsch = 0;
    int Sekunden = 0;  // its length, count-in included
    int Leben = 0;     // lives at its start
};
const PruefungsStand& Pruefung();
// The rating of a rhythm examination in percent: an attack on time counts whole, one early or
// late half; 100 when every attack was on time.
int Bewertung(const PruefungsStand&);

// The bars shown now and their marks, as the staff draws them.
std::vector<Rhythmus::RhythmusTakt> GezeigteTakte(int64_t jetztUs);
std::vector<RhythmusMarke> GezeigteMarken(int64_t jetztUs);
// The bars, the cursor and the marks on the staff window's one-line (or pitched) staff.
void Zeichne(Canvas& canvas, NotenFenster& fenster, int64_t jetztUs);

void SetzeStartwerte();

}  // namespace RhythmusSpiel
