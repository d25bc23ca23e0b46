#pragma once
// The working lesson file "Lektionen.ini" in the user folder: one section "Lesen <n>"
// per lesson (1 to 99). Lessons are loaded from it and the wizard's lessons saved to it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lessons/Lektion.h"

// A new lesson as the lesson wizard made it, ready to be saved.
struct LektionsEntwurf {
    std::string Name;
    std::string Noten;  // chroma values separated by "|"
    int Tonart = 0;
    int Oktave = 0;
    int System = 1;
    int Intervall = 0;
    int MaxRichtig = 0;
    int MaxFalsch = 0;
    int SpielZeit = 0;
    int Level = 1;
    int ZweiHand = 0;
    std::string Beschreibung;
    int Moll = 0;            // the minor form; 0 (major) is not written
    std::string Instrument;  // the instrument id; empty is not written
    // A read-through lesson only (left out of the file when empty or 0): its notes in order,
    // "243:2|246:2|t:2|r:2" (chroma:eighths, a rest "r:", a tie continuation "t:"), its time
    // signature "3/4" and its tempo in quarter notes per minute.
    std::string Folge;
    std::string Takt;
    int Tempo = 0;
    // A stack lesson only (left out of the file when `Stapel` is 0): 1 intervals, 2 chords,
    // the kinds "m3|M3" or "maj|min", the inversions "0|1", the largest span in semitones
    // and the answer way (0 the settings decide, 1 play, 2 name).
    int Stapel = 0;
    std::string StapelArten;
    std::string Umkehrungen;
    int Spanne = 0;
    int StapelAntwort = 0;
};

// Loads lesson `nummer` and makes it current. `wahl`: 0 the lesson's own staff set,
// 1 treble, 2 bass, 3 both. A "?" for the key or the transposition takes the learner's
// choice `Transposer::Transpose`.
void LadeLektion(int nummer, int wahl);
// Writes a new lesson into section "Lesen <nummer>" of the working copy.
void SaveLektion(int nummer, const LektionsEntwurf& entwurf);
// The same into section "Lesen <nummer>" of another lesson file. Every key is set in
// memory and the file saved once.
void SaveLektionIn(const std::string& datei, int nummer, const LektionsEntwurf& entwurf);
// Saves the lesson under the first number from 1 to 99 whose section has no name in the
// file as it is on disk (other copies of the program may have saved lessons since), and
// returns it; 0 (nothing saved) when all 99 are taken. A lesson without a name is named
// nameFuer(number).
int SaveLektionInFreie(const std::string& datei, LektionsEntwurf& entwurf,
                       const std::function<std::string(int)>& nameFuer);
// Whether lesson `nummer` of the file has every key the wizard saves with a value (the
// description may be empty), up to its closing "-" line. A lesson of "My lessons" torn by
// an interrupted save has not, and is not listed; shipped books hold no "-" lines.
bool IstVollstaendigeLektion(const std::string& datei, int nummer);
// The first lesson number from 1 to 99 whose section has no name; 99 when all have one.
int FindeFreiINILektion();

// The minor form a lesson's "Moll" value names (0 major when empty, 1 natural, 2 harmonic,
// 3 melodic minor); -1 for a value that names none.
int minorFormOf(const std::string& wert);

// The entries of a "Folge" text; an entry that names no pitch or length is left out with a
// line on standard output.
std::vector<FolgeEintrag> folgeAusText(const std::string& text);
// A "Takt" text "3/4" as beats and beat type; false (and 4/4) for a value that names no bar
// of whole eighths up to two whole notes.
bool taktAusText(const std::string& text, int& zaehler, int& nenner);

// AppPfad + "Lektionen.ini".
std::string lessonFile();
// "Lesen <nummer>".
std::string lessonSection(int nummer);
// The lesson as LadeLektion reads it, without making it current.
std::shared_ptr<Lektion> readLesson(int nummer, int wahl);
