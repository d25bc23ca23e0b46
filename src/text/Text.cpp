/*
 * Stateless string helpers. Each works byte by byte, except decodeUtf8, which is the only one that
 * groups multibyte sequences.
 */
#include "text/Text.h"

#include <algorithm>
#include <ctime>

namespace text {

std::vector<std::string> split(const std::string& line, char separator) {
    std::vector<std::string> fields;
    size_t start = 0;
    // Each separator closes one field. For "a|b|", separators at 1 and 3 give "a" and "b", and the
    // final push adds the empty tail.
    for (size_t at; (at = line.find(separator, start)) != std::string::npos; start = at + 1)
        fields.push_back(line.substr(start, at - start));
    fields.push_back(line.substr(start));
    return fields;
}

std::string asciiLower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string asciiUpper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

bool isDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string htmlEscape(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&#39;";
                break;
            case '{':
                escaped += "&#123;";
                break;
            case '}':
                escaped += "&#125;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

namespace {
// A sign, digits and at most one decimal point between digits: what a spreadsheet
// reads as a number, not as a formula.
bool isSignedNumber(const std::string& text) {
    // Needs a sign and at least one more character, so "-" alone and an unsigned "5" both fail.
    if (text.size() < 2 || (text[0] != '-' && text[0] != '+')) return false;
    const size_t point = text.find('.');
    if (point == std::string::npos) return isDigits(text.substr(1));
    // Both sides of the point must be non-empty digits, so "-.5", "+5." and "-1.2.3" are not
    // numbers and get the apostrophe.
    return isDigits(text.substr(1, point - 1)) && isDigits(text.substr(point + 1));
}
}  // namespace

std::string csvCell(const std::string& text) {
    const bool formula =
        !text.empty() && std::string("=+-@\t\r").find(text[0]) != std::string::npos;
    // For example, "=SUM(A1)" becomes "'=SUM(A1)" inside quotes, while "-5" stays as it is within
    // its quotes.
    std::string quoted = formula && !isSignedNumber(text) ? "\"'" : "\"";
    for (char c : text) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string utcTimestamp(int64_t seconds, const char* format) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&t, &utc);
    char shown[64];
    // strftime returns 0 when the result would not fit in 64 bytes or is empty; the function then
    // gives "".
    return std::strftime(shown, sizeof shown, format, &utc) > 0 ? shown : "";
}

std::u32string decodeUtf8(const std::string& utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        auto byte = static_cast<unsigned char>(utf8[i]);
        // The lead byte decides how many continuation bytes follow. 0xE2 gives 2, and `0x3F >> 2`
        // keeps its low 4 bits.
        int extra = byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : 0;
        char32_t code = extra == 0 ? byte : byte & (0x3F >> extra);
        // Stray continuation bytes, 0xC0, 0xC1 and any lead byte above 0xF4 are rejected before
        // any continuation byte is read.
        bool valid = byte < 0x80 || (byte >= 0xC2 && byte <= 0xF4);
        for (int k = 1; valid && k <= extra; ++k) {
            if (i + k >= utf8.size()) {
                valid = false;
                break;
            }
            auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            code = (code << 6) | (next & 0x3F);
        }
        // A broken or truncated sequence emits only its lead byte and advances by one, so the
        // bytes after it are decoded afresh.
        if (!valid) {
            out.push_back(byte);
            ++i;
            continue;
        }
        out.push_back(code);
        i += extra + 1;
    }
    return out;
}

}  // namespace text
