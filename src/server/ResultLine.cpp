/*
 * Checks and converts the result lines the trainer reports. FromReportTarget takes the text after
 * "?code=", bounds its length and percent-decodes it. Refusal then tests size, control characters
 * and UTF-8 before splitting at '|' and checking the fields of a CODE or MAUS line; an empty
 * reason means the line is taken. IsoDate turns dates like "05 Mar 2026" into "2026-03-05".
 */
#include "server/ResultLine.h"

#include <array>
#include <cstdio>
#include <vector>

#include "text/Percent.h"

namespace resultline {

namespace {

// Index m is month m + 1 in IsoDate; names are matched case-sensitively, so "mar" is refused.
const std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Keeps empty fields: "MAUS||x|250" gives four parts, the second empty. An empty line gives one
// empty part, so the result is never empty.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t bar; (bar = line.find('|', start)) != std::string::npos; start = bar + 1)
        parts.push_back(line.substr(start, bar - start));
    parts.push_back(line.substr(start));
    return parts;
}

// A decimal int as the program writes it: an optional "-" and one to nine digits.
bool isNumber(const std::string& text) {
    // A lone "-" leaves zero digits and fails; nine digits at most keep the value below 2^31, so
    // it fits a 32-bit int.
    size_t digits = text.size() - (text.starts_with('-') ? 1 : 0);
    if (digits < 1 || digits > 9) return false;
    for (size_t i = text.size() - digits; i < text.size(); ++i)
        if (!isDigit(text[i])) return false;
    return true;
}

// UTF-8 as RFC 3629 defines it: the shortest form of each code point, no surrogates
// (U+D800..U+DFFF), nothing above U+10FFFF. The lead byte bounds the first continuation
// byte; every later continuation byte is 80..BF.
bool isValidUtf8(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 1;
        unsigned char low = 0x80, high = 0xBF;
        if (lead < 0x80)
            length = 1;
        else if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4;
        else
            return false;
        // These narrow the first continuation byte: E0 80 80 would be an overlong U+0000 and fails
        // low = A0; ED A0 80 would be a surrogate and fails high = 9F.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
        if (i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k) {
            auto byte = static_cast<unsigned char>(text[i + k]);
            if (byte < (k == 1 ? low : 0x80) || byte > (k == 1 ? high : 0xBF)) return false;
        }
        i += length;
    }
    return true;
}

// The field count is checked first, so every later index is in range; the table is indexed by
// field position, and its first four entries are unused.
std::string codeRefusal(const std::vector<std::string>& parts) {
    if (parts.size() != 11)
        return "a CODE line has 11 fields, this one " + std::to_string(parts.size());
    if (IsoDate(parts[1]).empty()) return "the date is not of the form '05 Mar 2026'";
    static const char* kNumberFields[] = {"",       "",         "",    "",      "lesson", "seconds",
                                          "rating", "mistakes", "key", "staff", "teacher"};
    for (size_t k = 4; k < parts.size(); ++k)
        if (!isNumber(parts[k])) return std::string("the ") + kNumberFields[k] + " is not a number";
    return "";
}

std::string mouseRefusal(const std::vector<std::string>& parts) {
    if (parts.size() != 4)
        return "a MAUS line has 4 fields, this one " + std::to_string(parts.size());
    if (!parts[1].empty()) return "the second field of a MAUS line must be empty";
    if (!isNumber(parts[3])) return "the mouse time is not a number";
    return "";
}

}  // namespace

std::string PercentDecode(const std::string& text) {
    return text::percentDecode(text);
}

std::string IsoDate(const std::string& date) {
    // Only the exact form "DD Mon YYYY" with a day of 1..31 passes: "05 Mar 2026" finds Mar at m =
    // 2 and prints "2026-03-05"; anything else gives an empty string.
    if (date.size() != 11 || date[2] != ' ' || date[6] != ' ') return "";
    if (!isDigit(date[0]) || !isDigit(date[1])) return "";
    for (size_t i = 7; i < 11; ++i)
        if (!isDigit(date[i])) return "";
    int day = (date[0] - '0') * 10 + (date[1] - '0');
    if (day < 1 || day > 31) return "";
    for (size_t m = 0; m < kMonths.size(); ++m) {
        if (date.compare(3, 3, kMonths[m]) != 0) continue;
        char iso[16];
        std::snprintf(iso, sizeof iso, "%s-%02zu-%02d", date.substr(7).c_str(), m + 1, day);
        return iso;
    }
    return "";
}

std::string Refusal(const std::string& line) {
    if (line.empty()) return "the line is empty";
    if (line.size() > kMaxLineBytes) return "the line is longer than 512 bytes";
    // The cast keeps bytes 0x80 and above, negative where char is signed, from counting as control
    // characters; they are left to the UTF-8 check.
    for (char c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return "the line holds a control character";
    if (!isValidUtf8(line)) return "the line is not UTF-8";
    std::vector<std::string> parts = fields(line);
    if (parts[0] == "CODE") return codeRefusal(parts);
    if (parts[0] == "MAUS") return mouseRefusal(parts);
    return "the line is neither a CODE nor a MAUS line";
}

Checked FromReportTarget(const std::string& rawTarget) {
    size_t query = rawTarget.find('?');
    // "code=" must follow the '?' directly, so "?x=1&code=..." is refused. Everything after it is
    // taken, so a following "&name=value" becomes part of the line.
    if (query == std::string::npos || rawTarget.compare(query + 1, 5, "code=") != 0)
        return {std::nullopt, "the report has no code= parameter"};
    std::string raw = rawTarget.substr(query + 6);
    // Three bytes per encoded byte at most: a longer target cannot decode to a taken line.
    if (raw.size() > 3 * kMaxLineBytes) return {std::nullopt, "the line is longer than 512 bytes"};
    std::string line = PercentDecode(raw);
    std::string reason = Refusal(line);
    if (!reason.empty()) return {std::nullopt, reason};
    return {line, ""};
}

}  // namespace resultline
