/*
 * Picks the current lesson's instrument, falling back to Instrument::Eigenes when no lesson is
 * loaded or its id finds nothing. It converts between written and sounding MIDI numbers through
 * that instrument. AusgabeProgramm prefers a non-empty MIDI setting.
 */
#include "lessons/LektionsInstrument.h"

#include "lessons/Lektion.h"
#include "settings/IniClass.h"

const Instrument& AktInstrument() {
    const Lektion* lektion = Lektion::AktLektion.get();
    const Instrument* eigenes = lektion ? Instrument::Finde(lektion->Instrument) : nullptr;
    return eigenes ? *eigenes : Instrument::Eigenes();
}

int KlingendeMidi(int geschrieben) {
    return AktInstrument().Klingend(geschrieben);
}

int GeschriebeneMidi(int klingend) {
    return AktInstrument().Geschrieben(klingend);
}

int AusgabeProgramm() {
    if (IniClass::Lesen("", "MIDI", "MidiInstrument").empty()) return AktInstrument().GmProgramm;
    return IniClass::Value("", "MIDI", "MidiInstrument");
}
