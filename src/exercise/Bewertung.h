#pragma once
// The rating of a finished examination and its result page: an HTML template whose
// placeholders ("{NAME}", four capitals in braces) are filled line by line, the verdict
// and pass line that go with the rating, the lesson's key and staff, the teacher's code,
// and the closing chord.

#include <string>

#include "resultcode/Verdict.h"  // the verdict and pass line of a rating

// The rating in percent: 100 for using exactly the allowed time; 10 when every life was
// lost. Set when "{ERGB}" is filled.
extern int Bewertung;

// Fills every placeholder of one template line in one pass: filling goes on after the
// inserted text, which is escaped for the page (the code page's analysis is page text
// already). The teacher's code, the typed code and its analysis come from `Geheim`. An unknown name
// shows as "!PARSER-ERROR!" with its four characters and "!".
std::string ParseBewertungsZeile(const std::string& line);

// Writes AppPfad + "Bewertung.html" from the template of the current language and
// schedules the closing chord: rising for a rating above 30, else two falling chords.
void HtmlAusBewertung();

// The face a rating shows: laughing only for a passed examination (100 or more).
std::string FaceFor(int bewertung);

// Seconds the examination took, at least one, so that the rating never divides by zero
// when time credits paid for the whole examination.
int BenutzteSekunden();

// The rating and the kept staff system and key go back to 0.
void SetzeStartwerteBewertung();
