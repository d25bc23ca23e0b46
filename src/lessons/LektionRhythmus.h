#pragma once
// Rhythm lessons: the lesson keys that ask rhythm reading and what the loader does with bad
// values. Bars are filled from the lesson's values (music/Rhythmus.h) by the exercise.

#include <functional>
#include <string>
#include <vector>

#include "lessons/Lektion.h"
#include "music/Rhythmus.h"

constexpr int kLangsamstesTempo = 30;  // quarter notes per minute
constexpr int kSchnellstesTempo = 240;
constexpr int kStandardTempo = 60;  // a rhythm lesson that names no tempo
constexpr int kStandardPruefungsTakte = 8;
constexpr int kMeistePruefungsTakte = 64;

// Reads "Rhythmus", "Takt", "Werte", "TempoVon", "TempoBis" and "Takte" of a lesson whose
// "Noten" and "Tempo" are read already. A lesson without "Rhythmus" is left as it is. Bad
// input gets one line on standard output each: an unknown value token is left out; values
// that cannot fill the time signature, or a signature other than 2/4 3/4 4/4 6/8 3/8, leave
// the lesson asking nothing rhythmic; a tempo outside 30 to 240 is clamped, a range given
// the wrong way round swapped.
void LiesRhythmusSchluessel(Lektion& lektion, const std::function<std::string(const char*)>& lies,
                            const std::string& sektion);

// The values of a "Werte" text ("4|4|8|8|p4"), repeats kept; tokens that are none go to
// `unbekannt`.
std::vector<Rhythmus::Wert> WerteAusText(const std::string& text,
                                         std::vector<std::string>& unbekannt);
// The "Werte" text of values.
std::string WerteText(const std::vector<Rhythmus::Wert>& werte);

// Whether the lesson asks rhythm: "Rhythmus" 1 or 2 with values that fill its signature.
bool FragtRhythmus(const Lektion& lektion);
// The lesson's time signature as the rhythm model takes it.
Rhythmus::Taktart TaktartVon(const Lektion& lektion);
