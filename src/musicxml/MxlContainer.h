#pragma once
// The score inside a compressed MusicXML file (.mxl): a ZIP archive whose
// META-INF/container.xml names the score file.

#include <cstddef>
#include <string>

namespace musicxml {

// Files (and unpacked scores) above this size are refused before they are read.
inline constexpr std::size_t kMaxScoreBytes = 20u * 1024 * 1024;

// The score file's bytes; false with one sentence in `error` when the archive is damaged,
// would unpack to more than kMaxScoreBytes, or its container names no file it holds.
bool unpackMxl(const std::string& bytes, std::string& score, std::string& error);

}  // namespace musicxml
