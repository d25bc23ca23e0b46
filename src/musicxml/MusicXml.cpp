#include "musicxml/MusicXml.h"

ImportPiece ImportiereMusicXml(const std::string& bytes, const std::string& fileName) {
    ImportPiece piece;
    piece.error = "This version cannot read MusicXML files yet.";
    return piece;
}
