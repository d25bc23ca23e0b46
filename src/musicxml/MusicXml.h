#pragma once
// A MusicXML score read into plain data: its parts, their staves and the written notes of
// each staff in order, in the spelled-pitch model (chroma values in the staff's clef). What
// the model cannot hold (grace notes, chords beyond their top note, tuplets other than
// triplets, ...) is left out and counted in `leftOut`. No GUI, no files: bytes in, data out.

#include <cstddef>
#include <string>
#include <vector>

namespace musicxml {
// Files (and unpacked scores) above this size are refused: no score needs more. A caller may
// check a file's size before it reads the file.
inline constexpr std::size_t kMaxScoreBytes = 20u * 1024 * 1024;
}  // namespace musicxml

struct ImportNote {       // one written note or rest of a staff, in order
    int chroma = -1;      // the chroma value in the staff's clef (music/Schluessel.h); -1 a rest
    int eighths = 2;      // its length in eighths, 1 to 8 (shorter or longer values are fitted)
    int bar = 0;          // the bar it stands in, from 0
    int barPosition = 0;  // in eighths from the bar's start
    bool tiedFromBefore = false;  // the continuation of a tied note: not asked again
};
struct ImportStaff {
    int system = 1;               // the lesson's System value of the staff's clef: 1, 2, 4..7
    int tonart = 0;               // the key of its signature (0..11 as Tonart), the first one
    int moll = 0;                 // 0 major; 1 when the file says mode minor (natural)
    int beats = 4, beatType = 4;  // the first time signature
    std::vector<ImportNote> notes;
};
struct ImportPart {
    std::string id, name;        // the part's id and its name as the score gives it
    int transposeSemitones = 0;  // written -> sounding (<transpose><chromatic> + 12*octave-change)
    // The id of music/Instrument.* that fits (guitar, clarinet-bb, ...) or "".
    std::string instrument;
    std::vector<ImportStaff> staves;  // one for most parts, two for a piano part
};
struct ImportPiece {
    std::string title, movement, composer;
    std::vector<ImportPart> parts;
    // What was left out, one entry a kind, its name a language token: "{{grace notes}} (3)".
    std::vector<std::string> leftOut;
    // Empty when the file was read; else one sentence for the learner, in language tokens
    // ("{{Bar}} 3 {{of the part}} ..."): whoever shows it localizes it.
    std::string error;
};
// The whole piece from a file's bytes; `fileName` decides .mxl (zip) or plain XML.
ImportPiece ImportiereMusicXml(const std::string& bytes, const std::string& fileName);
