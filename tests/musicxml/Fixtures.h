#pragma once
// Helpers of the MusicXML tests: the committed scores, small hand-written scores and a
// readable form of a staff's notes.

#include <fstream>
#include <sstream>
#include <string>

#include "musicxml/MusicXml.h"

namespace mxltest {

inline std::string readScoreFile(const std::string& name) {
    std::ifstream in(std::string(MUSICXML_SCORES) + "/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline ImportPiece importFile(const std::string& name) {
    return ImportiereMusicXml(readScoreFile(name), name);
}

// A partwise score of one part whose measures are `measures` (the <measure> elements).
inline std::string partwise(const std::string& measures, const std::string& partName = "Flute") {
    return "<?xml version=\"1.0\"?><score-partwise version=\"3.1\"><part-list>"
           "<score-part id=\"P1\"><part-name>" +
           partName + "</part-name></score-part></part-list><part id=\"P1\">" + measures +
           "</part></score-partwise>";
}

// A staff's notes as "chroma:eighths" (a rest "r", a tie's continuation with a leading
// "t"), bars apart by " | ".
inline std::string sequence(const ImportStaff& staff) {
    std::string text;
    int bar = staff.notes.empty() ? 0 : staff.notes.front().bar;
    for (const ImportNote& note : staff.notes) {
        if (!text.empty()) text += note.bar != bar ? " | " : " ";
        bar = note.bar;
        if (note.tiedFromBefore) text += "t";
        text += (note.chroma < 0 ? "r" : std::to_string(note.chroma)) + ":" +
                std::to_string(note.eighths);
    }
    return text;
}

inline bool mentions(const ImportPiece& piece, const std::string& entry) {
    for (const std::string& line : piece.leftOut)
        if (line == entry) return true;
    return false;
}

}  // namespace mxltest
