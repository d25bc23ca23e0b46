#pragma once
// The instruments a lesson can be written for. Each reads its own clef and range, and
// many sound at another pitch than they are written: a B-flat clarinet's written D sounds
// C. A chroma value's MIDI number is the pitch its clef reads (the octave clefs an octave
// below treble and bass); the transposition is the step from there to the sounding pitch.
// Answers played on a keyboard are heard pitches and compare with the sounding pitch;
// answers by name compare with the written spelling.

#include <span>
#include <string>

struct Instrument {
    const char* Id;       // the lesson files' name for it ("clarinet-bb"), plain ASCII
    const char* NameKey;  // its localized name: the language key "INS_" + Id
    int System;           // its usual staff set: the lesson key `System` (1 treble ... 7 bass 8vb)
    int TiefsteMidi;      // written range, as the clef reads it (see above)
    int HoechsteMidi;
    int Transposition;  // semitones from the written to the sounding pitch
    int GmProgramm;     // General MIDI program (0-based) that plays it

    // The sounding pitch of a written MIDI number, and the written pitch of a sounding one.
    // MIDI 0 stands for no pitch everywhere and stays 0.
    int Klingend(int geschrieben) const {
        return geschrieben == 0 ? 0 : geschrieben + Transposition;
    }
    int Geschrieben(int klingend) const { return klingend == 0 ? 0 : klingend - Transposition; }
    bool ImUmfang(int geschrieben) const {
        return geschrieben >= TiefsteMidi && geschrieben <= HoechsteMidi;
    }

    // Every instrument, the piano first.
    static std::span<const Instrument> Alle();
    static const Instrument& Klavier();
    // The instrument with this id (letter case ignored, blanks around it too); none when
    // the id is unknown.
    static const Instrument* Finde(const std::string& id);

    // The learner's own instrument: the setting "EigenesInstrument" of section
    // "Allgemein", the piano when it is missing or unknown. It plays every lesson that
    // names none.
    static const Instrument& Eigenes();
    static void WaehleEigenes(const Instrument& instrument);
};
