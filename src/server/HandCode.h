#pragma once
// A hand code the teacher types on the dashboard, turned into the result line the
// program would have reported, so it is stored and shown like a report. The code holds
// day and month but no year (the year is the latest one that puts the day on or before
// today), the first three letters of the name, and no teacher number (the form's).

#include <optional>
#include <string>

#include "resultcode/Geheim.h"

namespace handcode {

// Why a typed code is no hand code; None when it is one.
enum class Problem { None, Empty, NotLetters, Length, CheckLetter, Date };

struct Decoded {
    std::optional<std::string> line;  // "CODE|05 Mar 2026|GRE|A|3|47|120|1|2|1|17"
    Problem problem = Problem::None;
    size_t letters = 0;  // how many letters the code had, for the message
};

// The letters of a typed code: capitals, blanks and "-" left out.
std::string Letters(const std::string& typed);

// Decodes with the program's decoder; `teacher` is the number the line carries.
Decoded LineOf(const std::string& typed, int teacher, const CalendarDay& today);

}  // namespace handcode
