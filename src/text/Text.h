#pragma once
// Small text helpers every layer shares: splitting, ASCII case, digits, HTML and CSV
// escaping, UTC time and UTF-8 decoding. Plain C++ with nothing but the standard
// library, so that the lowest layer can use it.

#include <cstdint>
#include <string>
#include <vector>

namespace text {

// The fields between the separators; "" gives one empty field, "a|" two.
std::vector<std::string> split(const std::string& line, char separator);

// Changes A-Z (a-z) only; every other byte, UTF-8 included, stays as it is.
std::string asciiLower(std::string text);
std::string asciiUpper(std::string text);

// True for a text of one or more of 0-9 and nothing else.
bool isDigits(const std::string& text);

// Escapes a text for an HTML page: & < > " ' and the braces, so that a value written
// into a page can neither end an attribute nor start a placeholder or a language token.
std::string htmlEscape(const std::string& text);

// One quoted CSV cell. A text a spreadsheet would take for a formula (it starts with
// = + - @ TAB or CR) gets a leading "'", unless it is a plain number such as -5 or +2.5.
std::string csvCell(const std::string& text);

// strftime's format of an ISO 8601 UTC time: "2026-03-05T14:07:09Z".
inline constexpr const char* kIsoUtc = "%Y-%m-%dT%H:%M:%SZ";

// Seconds since 1970 as UTC in a strftime format.
std::string utcTimestamp(int64_t seconds, const char* format = kIsoUtc);

// Splits UTF-8 text into code points; a broken byte stands for itself (Latin-1).
std::u32string decodeUtf8(const std::string& utf8);

}  // namespace text
