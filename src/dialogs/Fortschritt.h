#pragma once
// The progress page of a learner: which notes of the last 30 days were read well and
// quickly, accuracy and median answer time week by week, the examination ratings per
// lesson, and the whole history as CSV. Pictures are drawn by the staff window's own code
// on a PixelCanvas into PNGs beside the page.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "history/Verlauf.h"
#include "platform/Canvas.h"

struct NotenStand {
    int Chroma = 0;  // with its clef in the hundreds
    int Gefragt = 0, Richtig = 0;
    int MedianMs = 0;          // of the right answers; 0 when there is none
    std::string Unterschrift;  // shown under the note in place of the median time, if set
};

struct WochenStand {
    int Gefragt = 0, Richtig = 0, MedianMs = 0;
};

struct FortschrittsDaten {
    // The notes of the learner's range, clef by clef in the order of their numbers (treble,
    // bass, alto, tenor, treble 8vb, bass 8vb), each low to high: every note answered in the
    // last 30 days and every natural between the lowest and highest of each clef.
    std::vector<NotenStand> Noten;
    // Index 0 is the oldest of the 26 weeks, 25 the seven days up to now.
    std::vector<WochenStand> Wochen;
    // Book and lesson ("Buch1 3") to its examinations, oldest first, of the 26 weeks.
    std::map<std::string, std::vector<PruefungsEintrag>> Pruefungen;
};

constexpr int kFortschrittTage = 30;
constexpr int kFortschrittWochen = 26;

FortschrittsDaten WerteVerlaufAus(const std::vector<AntwortEintrag>& antworten,
                                  const std::vector<PruefungsEintrag>& pruefungen, int64_t jetzt);

// One row of the notes picture: notes of one clef, at most as many as fit the width.
struct NotenZeile {
    int Systeme = 1;  // the staff value of the row's clef: 1 treble, 2 bass, 4 to 7 the others
    std::vector<NotenStand> Noten;
};

// The rows of the notes picture: one run of rows per clef, in the order of `Noten`.
std::vector<NotenZeile> NotenZeilen(const std::vector<NotenStand>& noten);
// Draws the rows one under the other and the colour legend under them, at twice the size
// of the page's picture; the canvas is as wide as NotenBildBreite and as high as
// NotenBildHoehe says.
void ZeichneNotenZeilen(Canvas& canvas, const std::vector<NotenZeile>& zeilen);
constexpr int NotenBildBreite = 1200;
int NotenBildHoehe(size_t zeilen);

// The colour of an accuracy in percent; grey (-1) for a note not asked.
Colour FarbeFuerTreffer(int prozent);
// Percent right, rounded down; -1 when nothing was asked.
int Treffer(int gefragt, int richtig);

// The answers to stacks of the last 30 days by kind: one row per interval ("M3") or chord
// type and inversion ("maj/1"), the least accurate first, the slower of two alike first.
struct StapelStand {
    std::string Schluessel;
    int Gefragt = 0, Richtig = 0;
    int MedianMs = 0;  // of the right answers; 0 when there is none
};
std::vector<StapelStand> StapelStaende(const std::vector<AntwortEintrag>& antworten, int64_t jetzt);
// The page's table of those rows (HTML, in the current language); empty without rows.
std::string StapelTabelle(const std::vector<StapelStand>& staende);

// Writes "Fortschritt.html" with its pictures and "Verlauf.csv" into the folder for the
// learner, in the current language. `loeschenFragen` shows the question whether the
// history is really to be cleared.
void SchreibeFortschritt(const std::string& ordner, const std::string& user, bool loeschenFragen);
// The learner's whole history as CSV (UTF-8, one header line, comma-separated).
std::string VerlaufAlsCsv(const std::vector<AntwortEintrag>& antworten,
                          const std::vector<PruefungsEintrag>& pruefungen);

// The notes of the range in `bekannt` (chroma to its figures), clef by clef and low to high,
// with every natural between the lowest and highest of each clef added as not asked.
std::vector<NotenStand> MitNaturals(const std::map<int, NotenStand>& bekannt);

// The memory view: each note the learner's memory holds, and the naturals between, with
// its recall today in percent (as Richtig of 100 asked; a natural never asked is not
// asked) and under it the date of its next review, or "due".
std::vector<NotenStand> GedaechtnisNoten(const std::vector<GedaechtnisZustand>& noten,
                                         int64_t jetzt);
