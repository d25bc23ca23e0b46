#include "server/HandCode.h"

#include <vector>

#include "server/ResultLine.h"
#include "settings/ApiClass.h"
#include "text/Text.h"

namespace handcode {
namespace {

constexpr size_t kLetters = 14;

int letterAt(const std::string& code, size_t position) {
    return code[position - 1] - 'A';
}

// The year of a day and month that has no year: this year, or the last one when the
// day lies after today.
int yearOf(int day, int month, const CalendarDay& today) {
    bool later = month > today.month || (month == today.month && day > today.day);
    return later ? today.year - 1 : today.year;
}

}  // namespace

std::string Letters(const std::string& typed) {
    std::string letters;
    for (char c : typed) {
        if (c == ' ' || c == '-' || c == '\t') continue;
        letters += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return letters;
}

Decoded LineOf(const std::string& typed, int teacher, const CalendarDay& today) {
    Decoded decoded;
    const std::string code = Letters(typed);
    decoded.letters = code.size();
    if (code.empty()) {
        decoded.problem = Problem::Empty;
        return decoded;
    }
    for (char c : code)
        if (c < 'A' || c > 'Z') {
            decoded.problem = Problem::NotLetters;
            return decoded;
        }
    if (code.size() != kLetters) {
        decoded.problem = Problem::Length;
        return decoded;
    }
    if (Geheim::PruefSummeCheck(code) != 1) {
        decoded.problem = Problem::CheckLetter;
        return decoded;
    }
    // The positions of the program's hand code, counted from 1.
    const std::vector<std::string> date = text::split(Geheim::CodeInDatum(code.substr(2, 2)), '.');
    const int day = LenientInt(date[0]), month = LenientInt(date.size() > 1 ? date[1] : "");
    if (day < 1 || day > 31 || month < 1 || month > 12) {
        decoded.problem = Problem::Date;  // letters that no code of the program makes
        return decoded;
    }
    const std::string fields[] = {
        "CODE",
        Geheim::dateText({day, month, yearOf(day, month, today)}),
        Geheim::CodeInName(code.substr(5, 3)),
        code.substr(11, 1),
        std::to_string(letterAt(code, 2)),
        Geheim::CodeInWert(code.substr(8, 2)),
        std::to_string(letterAt(code, 1) * 10),
        std::to_string(letterAt(code, 13)),
        std::to_string(letterAt(code, 5)),
        std::to_string(letterAt(code, 11)),
        std::to_string(teacher),
    };
    std::string line;
    for (const std::string& field : fields) line += (line.empty() ? "" : "|") + field;
    if (!resultline::Refusal(line).empty()) {
        decoded.problem = Problem::Date;  // the one field a sound code can still get wrong
        return decoded;
    }
    decoded.line = line;
    return decoded;
}

}  // namespace handcode
