#pragma once
// "Import a piece": the learner chooses a MusicXML file, then in this dialog the part (and
// for a piano part its staves) and the tempo; the piece becomes two lessons in the book
// "My lessons", which the lesson browser then shows. A file that cannot be read, or a book
// without room, changes nothing and says why.

#include <string>

#include "musicxml/MusicXml.h"
#include "platform/Events.h"
#include "platform/Gadget.h"

struct ImportFenster {
    static Gadget* Window;
    static Gadget* TitelLabel;    // the piece's title and composer
    static Gadget* PartBox;       // the parts by name
    static Gadget* ObenBox;       // a two-staff part: its upper staff
    static Gadget* UntenBox;      // and its lower staff
    static Gadget* TempoFeld;     // quarter notes per minute
    static Gadget* TempoZahl;     // the figure beside the stepper
    static Gadget* HinweisLabel;  // what the program left out, or why it cannot import
    static Gadget* ImportKnopf;
    static Gadget* AbbruchKnopf;

    static ImportPiece Stueck;  // the piece read from the chosen file
    static std::string Datei;   // its path

    static void FormLoad();
    // Asks for a file and reads it; opens the dialog on the piece, or tells the learner why
    // the file cannot be imported.
    static void Start();
    // Opens the dialog on a piece read from `datei`; false (with a message) when the piece
    // has an error or no part.
    static bool ZeigeStueck(ImportPiece stueck, const std::string& datei);
    static void Event(const ::Event& event);
    static void SetzeStartwerte();
};

// The one line that lists what the import left out: "" when nothing was.
std::string WeggelassenZeile(const ImportPiece& stueck);
