#pragma once
// The class's assignments as this program knows them: fetched once after start-up on a
// thread of their own (the tick never waits for the server), marked done when the
// learner passes an examination of an assigned lesson. What the server said last is kept
// for the lesson browser, in words the learner reads.

#include <cstdint>
#include <string>
#include <vector>

#include "resultcode/Klasse.h"

// The marks "done" the server has not taken yet, in the user folder.
inline constexpr const char* kWartendeErledigt = "Klasse-erledigt.txt";

struct LehrerAuftraege {
    // Fetches the class's assignments in the background; nothing without a class code.
    static void Abrufen();
    // Waits until every request started here has ended (each is bounded by kRequestBudget).
    static void Warte();
    // The assignments of the last fetch that reached the server, in the server's order.
    static std::vector<Auftrag> Liste();
    // What went wrong with the last request, as a language key; "" when it went well.
    static std::string Meldung();
    // Whether a fetch has ended since the start.
    static bool Geholt();
    // An examination of lesson `lektion` of the book with letter `buch` was passed: every
    // assignment of that lesson not done yet is marked done, here at once and on the
    // server in the background. An uploaded lesson counts as assignment `Geoeffnet`. A mark
    // the server could not take now waits and goes again after the next fetch.
    static void PruefungBestanden(const std::string& buch, int lektion);
    // The uploaded assignment the learner opened last, and the place it was saved to.
    static int64_t Geoeffnet;
    static std::string GeoeffnetBuch;
    static int GeoeffnetLektion;
    static void SetzeStartwerte();
};
