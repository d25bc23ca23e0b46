/*
 * Holds a fixed table of 19 instruments with the piano first, finds an entry by its id, and keeps
 * the learner's own instrument in the settings. Finde trims the id, lowers its letters and
 * compares it with each Id. Eigenes reads the stored id through Finde and falls back to the piano.
 * WaehleEigenes writes an entry's Id, which Finde then finds again.
 */
#include "music/Instrument.h"

#include <array>

#include "settings/IniClass.h"
#include "text/Text.h"

namespace {
// Written ranges are the usual ones of a good amateur. For the octave clefs (System 6
// and 7) the clef already reads the sounding octave, so those rows transpose by 0.
constexpr std::array<Instrument, 19> kInstrumente{{
    {"piano", "INS_0", 3, 21, 108, 0, 0},        {"violin", "INS_1", 1, 55, 100, 0, 40},
    {"viola", "INS_2", 4, 48, 88, 0, 41},        {"cello", "INS_3", 2, 36, 81, 0, 42},
    {"double-bass", "INS_4", 7, 28, 55, 0, 43},  {"flute", "INS_5", 1, 60, 96, 0, 73},
    {"recorder", "INS_6", 1, 60, 86, 12, 74},    {"clarinet-bb", "INS_7", 1, 52, 96, -2, 71},
    {"trumpet-bb", "INS_8", 1, 54, 84, -2, 56},  {"alto-sax", "INS_9", 1, 58, 89, -9, 65},
    {"tenor-sax", "INS_10", 1, 58, 89, -14, 66}, {"horn-f", "INS_11", 1, 42, 84, -7, 60},
    {"trombone", "INS_12", 2, 40, 77, 0, 57},    {"guitar", "INS_13", 6, 40, 83, 0, 24},
    {"bass-guitar", "INS_14", 7, 28, 60, 0, 33}, {"voice-soprano", "INS_15", 1, 60, 84, 0, 52},
    {"voice-alto", "INS_16", 1, 53, 77, 0, 52},  {"voice-tenor", "INS_17", 6, 48, 72, 0, 52},
    {"voice-bass", "INS_18", 2, 40, 64, 0, 52},
}};

// Trims only spaces and tabs, so an empty or all-blank text gives "" and "  violin\t" gives
// "violin".
std::string trimmed(const std::string& text) {
    const size_t anfang = text.find_first_not_of(" \t");
    if (anfang == std::string::npos) return "";
    return text.substr(anfang, text.find_last_not_of(" \t") - anfang + 1);
}
}  // namespace

std::span<const Instrument> Instrument::Alle() {
    return kInstrumente;
}

const Instrument& Instrument::Klavier() {
    return kInstrumente[0];
}

const Instrument* Instrument::Finde(const std::string& id) {
    // The table's ids are all lowercase, so "Violin " finds the violin; an empty id matches none
    // and gives no instrument.
    const std::string gesucht = text::asciiLower(trimmed(id));
    for (const Instrument& instrument : kInstrumente)
        if (gesucht == instrument.Id) return &instrument;
    return nullptr;
}

const Instrument& Instrument::Eigenes() {
    const Instrument* eigenes = Finde(IniClass::Lesen("", "Allgemein", "EigenesInstrument"));
    return eigenes ? *eigenes : Klavier();
}

void Instrument::WaehleEigenes(const Instrument& instrument) {
    IniClass::Schreiben("", "Allgemein", "EigenesInstrument", instrument.Id);
}
