#pragma once
// The two lessons a learner's imported piece becomes: a note pool lesson that drills the
// piece's pitches at random in its clefs and key, and a read-through lesson whose scrolling
// notes follow the piece in order, bar by bar in its time.

#include <string>
#include <vector>

#include "lessons/LektionsDatei.h"
#include "musicxml/MusicXml.h"

struct ImportLessons {
    LektionsEntwurf pool, readThrough;
};

// What the learner chose in the import dialog.
struct ImportWahl {
    int part = 0;             // index into the piece's parts
    std::vector<int> staves;  // indices of the part's staves; empty: all of them
    int tempo = 80;           // quarter notes per minute of the read-through
    std::string fileName;     // the file's name, for the description
};

// The lesson drafts of one part and its chosen staves. The note pool lesson holds the
// distinct pitches of the chosen staves (a piano part's treble and bass staves together on
// the grand staff); the read-through follows the first chosen staff. `fehler` is set (and
// the drafts are empty) when the choice names no part or staff, or the staves hold no note.
ImportLessons LektionenAusStueck(const ImportPiece& stueck, const ImportWahl& wahl,
                                 std::string& fehler);

// The largest step in semitones between two consecutive notes of a staff; rests and tie
// continuations are passed over.
int GroessterSchritt(const ImportStaff& staff);
// The "Folge" text of a staff: its notes in order, each bar filled out by rests so that the
// bar lines fall where the time signature says (a pickup bar is filled at its front).
std::string FolgeAusStaff(const ImportStaff& staff, int taktAchtel);
