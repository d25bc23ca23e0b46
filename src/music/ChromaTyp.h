#pragma once
// Spelled pitches. A chroma value packs clef, octave block and spelling into one int:
// the hundreds name the clef (0 treble, 1 bass, 2 alto, 3 tenor, 4 treble 8vb, 5 bass 8vb;
// see music/Schluessel.h), and for the rest c (0 to 90; 1 to 90 beyond the treble clef)
// the octave block is c / 21 and the spelling index c % 21 (0 Cb, 1 C, 2 C#, 3 Db ...
// 19 B, 20 B#). Treble 22, bass 164 and alto 243 are middle C. Everything else (negative
// values, the rests 91 to 100, 200, anything above 590) is not a pitch: MIDI 0, staff
// step 30, no accidental and an empty name.

#include <array>
#include <string>

class ChromaTyp {
  public:
    // Class-wide: one entry per spelling index, filled from "NotenScroll" rows 0 to 23;
    // slot 24 stays empty (all zero). Only slots 0 to 20 are addressed by spellings.
    static std::array<ChromaTyp, 25> Chroma;

    int _VorZeichen = 0;    // accidental: 0 none, 1 sharp, 2 flat
    int _Y = 0;             // letter step above C: 0 C ... 6 B
    int _Midi = 0;          // semitones above the octave block's C, -1 to 12
    std::string _Name;      // displayed name of the spelling in the current name set
    std::string _SatzName;  // the same name as a sentence writes it ("Do dièse")

    // Builds the table from "Listen.ini" and loads the names of the chosen set.
    static void StartUp();
    // Reloads the 21 names from the set chosen by the setting "NotenNamen".
    static void SwitchNotenNamen();
    static ChromaTyp NewOne(int y, int vorZeichen, int midi, const std::string& name);

    static int Midi(int chroma);        // MIDI note number; 0 when not a pitch
    static int Y(int chroma);           // staff step, lines at 9 11 13 15 17; 30 when not a pitch
    static int Vorzeichen(int chroma);  // accidental code; 0 when not a pitch
    // The name with the octave mark of the style `OktavName`; empty when not a pitch.
    static std::string Name(int chroma);
    // The name as a sentence writes it, with the octave mark: "Do dièse 3" where a button
    // says "Do♯3".
    static std::string SatzName(int chroma);
    // Whether the current set names C "Do": the number keys 1 to 7 answer Do to Si.
    static bool IstSolfege();
    // "<tonic>-<localized {{Major}}>" for the major key `key` semitones above C.
    static std::string NameDerTonArt(int key);

    // True for 0 to 90, 101 to 190 and so on for each clef up to 590.
    static bool isPitch(int chroma);
    // The spelling index 0 to 20 of a pitch, -1 when not a pitch.
    static int spelling(int chroma);

    static void SetzeStartwerte();
};

// The octave-naming style of note names: 0 "C, c, c'", 1 "C, c, c1", 2 "C3, C4, C5"
// (middle C 4), 3 "C2, C3, C4" (middle C 3, the French usage).
// 0 at start; the settings dialog sets it from the setting of the same name.
extern int OktavName;
