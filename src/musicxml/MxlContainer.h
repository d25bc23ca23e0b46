#pragma once
// The score inside a compressed MusicXML file (.mxl): a ZIP archive whose
// META-INF/container.xml names the score file.

#include <string>

#include "musicxml/MusicXml.h"

namespace musicxml {

// The score file's bytes; false with one sentence in `error` when the archive is damaged,
// would unpack to more than kMaxScoreBytes, or its container names no file it holds. The
// sentence is written in language tokens: whoever shows it localizes it.
bool unpackMxl(const std::string& bytes, std::string& score, std::string& error);

}  // namespace musicxml
