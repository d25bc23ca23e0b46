#pragma once
// The answer history of the user folder ("Verlauf.sqlite"): one row per judged answer and
// one per finished examination. The exercise hands over plain records; a writer thread
// stores them in batches (WAL mode), so queuing costs the tick only a lock and a move.
// A database that cannot be opened or written (damaged, locked, or of a newer layout) is
// said once on standard output, and the program goes on without history and review; the
// file is never removed. An older layout is brought up to date when the file is opened.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "history/Gedaechtnis.h"

// One judged answer.
struct AntwortEintrag {
    int64_t Zeit = 0;  // milliseconds since 1970 (UTC)
    std::string User, Buch;
    int Lektion = 0, Tonart = 0, System = 0;
    int Methode = 0;         // 1 single notes, 2 scrolling notes
    int Arbeitsschritt = 0;  // 2 practice, 3 examination
    int Chroma = 0;          // the note asked, as a chroma value (its clef in the hundreds)
    std::string Gefragt;     // the note asked, spelled: "F#4", "Bb2"
    std::string Antwort;     // the answer, spelled the same way
    int Richtig = 0;
    int Millis = 0;      // from the note becoming the one to answer to the answer
    int Geraet = 0;      // 1 mouse or screen, 2 MIDI, 3 computer keyboard
    std::string Stapel;  // an interval or chord asked as one question: its kind ("M3",
                         // "maj/1"); "" for a single note
};

// One finished examination.
struct PruefungsEintrag {
    int64_t Zeit = 0;
    std::string User, Buch;
    int Lektion = 0, Tonart = 0, System = 0, Methode = 0;
    int Sekunden = 0, Gespielt = 0, Fehler = 0, Bewertung = 0;
};

// A learner's whole history as read: Gelesen is false, and both lists empty, when the
// database could not be opened or a read failed part way (a damaged file).
struct VerlaufsStand {
    bool Gelesen = true;
    std::vector<AntwortEintrag> Antworten;
    std::vector<PruefungsEintrag> Pruefungen;
};

// One local day of practice: its number (days since 1 January 1970 in the learner's time
// zone at the moment of each answer), the answers given and their time.
struct TagesEintrag {
    int64_t Tag = 0;
    int Antworten = 0;
    int64_t Millis = 0;  // the answers' times, each at most 10 seconds
};

// What the review and the goal need, without the answers themselves: the memory of each
// note asked and the days practised. Gelesen is false when the file cannot be used.
struct Rueckblick {
    bool Gelesen = false;
    std::vector<GedaechtnisZustand> Noten;
    std::vector<TagesEintrag> Tage;  // oldest first
    std::string LetztesBuch;         // the book and lesson of the last answer; 0 none
    int LetzteLektion = 0;
};

struct Verlauf {
    // The wall clock of the rows; tests set their own.
    static std::function<int64_t()> Jetzt;

    // Minutes east of UTC of the learner's clock at a moment (ms since 1970); the system's
    // time zone unless a test sets its own.
    static std::function<int(int64_t)> Zeitzone;
    // The local day of a moment, as TagesEintrag counts it.
    static int64_t Tag(int64_t zeit);

    // The database file; empty: AppPfad + "Verlauf.sqlite" when the first record comes.
    static std::string Datei;

    // Answers queued since the start: a read before may lack them.
    static uint64_t Gemerkt();

    // Queue a record; the writer thread is started by the first one.
    static void Merke(const AntwortEintrag& eintrag);
    static void Merke(const PruefungsEintrag& eintrag);

    // Waits until every queued record is written (or dropped, without a database).
    static void Schreibe();
    // Writes what is queued and stops the writer; the next record starts it again.
    static void Schliesse();
    // False when the database could not be opened; true before it is tried.
    static bool Verfuegbar();

    // The learner's rows, oldest first (written ones: call Schreibe before); none when
    // they cannot be read.
    static std::vector<AntwortEintrag> Antworten(const std::string& user);
    static std::vector<PruefungsEintrag> Pruefungen(const std::string& user);
    // Both, and whether they could be read.
    static VerlaufsStand Lies(const std::string& user);
    // The memory of the learner's notes and the days practised (call Schreibe before to
    // include what is queued).
    static Rueckblick LiesRueckblick(const std::string& user);
    // The times of the last right answers to single notes in practice of one lesson,
    // newest first, at most `anzahl`, looked for among the lesson's last 4 * anzahl
    // answers. Empty when not readable.
    static std::vector<int> Antwortzeiten(const std::string& user, const std::string& buch,
                                          int lektion, int anzahl);
    // Removes every row of the learner; false when the database cannot be changed.
    static bool Loesche(const std::string& user);

    // The spelled name of a chroma value: letter, "#" or "b", octave (middle C is "C4").
    static std::string Buchstabiert(int chroma);

    static void SetzeStartwerte();
};
