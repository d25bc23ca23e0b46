// The MusicXML import: any bytes, read as a plain score and as a compressed one, give
// either one sentence and no parts, or parts whose every note the model can hold.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "music/Schluessel.h"
#include "musicxml/MusicXml.h"

namespace {

// Accepts only the six counts 1, 2, 3, 4, 6 and 8; a note of 5 or 7 eighths, or of any count above
// 8, fails the check.
bool knownLength(int eighths) {
    return eighths == 1 || eighths == 2 || eighths == 3 || eighths == 4 || eighths == 6 ||
           eighths == 8;
}

void checkStaff(const ImportStaff& staff) {
    // A system known to IstBekanntesSystem is still refused when it is 3, and key 6 is refused
    // although it lies between 0 and 11.
    FUZZ_CHECK(IstBekanntesSystem(staff.system) && staff.system != 3, "a staff of no clef");
    FUZZ_CHECK(staff.tonart >= 0 && staff.tonart <= 11 && staff.tonart != 6, "a key beyond 0..11");
    FUZZ_CHECK(staff.moll == 0 || staff.moll == 1, "a minor form beyond natural");
    FUZZ_CHECK(staff.beats > 0 && staff.beatType > 0, "a time signature of nothing");
    const int clefNr = SchluesselFuerSystem(staff.system).Nummer;
    // Starts at 0 and follows each note, so bars may repeat but not fall: notes in bars 2, 2, 3
    // pass, while bar 1 after bar 2 fails.
    int bar = 0;
    for (const ImportNote& note : staff.notes) {
        FUZZ_CHECK(knownLength(note.eighths), "a length the model has not");
        FUZZ_CHECK(note.bar >= bar && note.barPosition >= 0, "a note out of order");
        bar = note.bar;
        // A negative chroma marks a rest; it must be exactly -1 and skips the pitch and clef
        // checks.
        if (note.chroma < 0) {
            FUZZ_CHECK(note.chroma == -1, "a rest of another value");
            continue;
        }
        FUZZ_CHECK(ChromaOhneSchluessel(note.chroma) >= 0, "a chroma value that is no pitch");
        // The hundreds of a chroma must equal the staff's clef number: with clef number 1, chroma
        // 131 gives 131 / 100 = 1 and passes.
        FUZZ_CHECK(note.chroma / 100 == clefNr, "a note in another clef than its staff");
    }
}

void check(const ImportPiece& piece) {
    // An error rules out every part and must open with "{{" and hold a "}}" somewhere after.
    if (!piece.error.empty()) {
        FUZZ_CHECK(piece.parts.empty(), "an error beside parts");
        FUZZ_CHECK(piece.error.starts_with("{{") && piece.error.find("}}") != std::string::npos,
                   "an error that is no sentence in language tokens");
        return;
    }
    FUZZ_CHECK(!piece.parts.empty(), "a piece read without parts");
    for (const ImportPart& part : piece.parts) {
        // A part needs from 1 to 16 staves.
        FUZZ_CHECK(!part.staves.empty() && part.staves.size() <= 16, "a part of no staves");
        for (const ImportStaff& staff : part.staves) checkStaff(staff);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // Only the name's ending differs between the two calls, so any difference in reading comes
    // from the name passed.
    check(ImportiereMusicXml(bytes, "fuzz.musicxml"));
    check(ImportiereMusicXml(bytes, "fuzz.mxl"));
    return 0;
}
