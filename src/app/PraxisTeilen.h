#pragma once
// "Share my practice with my teacher": while the learner allows it and is in a class, the
// practice of the last weeks (minutes a day, the notes missed most) goes to the class's
// server, at most one request a minute and only when it changed; taking the permission
// back sends one request that has the server forget what it kept.

#include <cstdint>
#include <string>
#include <vector>

#include "history/Verlauf.h"
#include "resultcode/Klasse.h"

// The least time between two uploads.
constexpr int64_t kPraxisAbstandMs = 60 * 1000;
// How many days back the upload reaches (the server takes at most 62).
constexpr int kPraxisTage = 28;
// A pause between two answers longer than this is no practice time.
constexpr int64_t kLaengstePauseMs = 2 * 60 * 1000;

// The practice days of these answers from the day `heute` (ms since 1970, UTC) back
// kPraxisTage days: minutes from the time between answers, a long pause left out; the
// notes asked and missed, most missed first, at most 8 a day.
std::vector<PraxisTag> PraxisAus(const std::vector<AntwortEintrag>& antworten, int64_t heute);

// On every tick: starts an upload in the background when one is due.
void PraxisTeilenWennFaellig(int64_t jetztMs);
// Waits for an upload under way.
void PraxisTeilenWarte();
// Waits, and forgets what was sent and when (a new start).
void PraxisTeilenZuruecksetzen();
