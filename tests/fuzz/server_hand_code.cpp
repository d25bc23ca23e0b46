// The dashboard's reading of a typed hand code: any text gives either a reason or a line
// the server takes as a report, never both; a code the program made from any result, in
// small letters and grouped, gives back the result's numbers.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "resultcode/Geheim.h"
#include "server/HandCode.h"
#include "server/ResultLine.h"
#include "text/Text.h"

namespace {

// Past the end it gives 0, so short or empty inputs still fill every parameter; bytes are read as
// 0 to 255.
int byteAt(const std::string& bytes, size_t i) {
    return i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0;
}

// Lowers only the ASCII letters A to Z; every other byte passes unchanged.
std::string smallLetters(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

void checkMadeCode(const std::string& bytes) {
    // Days 1 to 28 exist in every month; today is replaced so the made code carries this day.
    const CalendarDay made{1 + byteAt(bytes, 7) % 28, 1 + byteAt(bytes, 8) % 12, 2026};
    Geheim::today = [made] { return made; };
    // Each value is kept in range: lesson 0 to 25, seconds even from 0 to 510, rating in tens from
    // 0 to 250, mistakes 0 to 25, key 0 to 11, staff 1 to 3; byte 3 of 30 gives (30 % 26) * 10 =
    // 40.
    const int lesson = byteAt(bytes, 1) % 26, seconds = byteAt(bytes, 2) * 2;
    const int rating = (byteAt(bytes, 3) % 26) * 10, mistakes = byteAt(bytes, 4) % 26;
    const int key = byteAt(bytes, 5) % 12, staff = 1 + byteAt(bytes, 6) % 3;
    const std::string book(1, static_cast<char>('A' + byteAt(bytes, 0) % 26));
    const std::string code =
        Geheim::handCode("Ida", book, lesson, seconds, rating, mistakes, key, staff);
    // Grouped and lowered, the code must still be read; the 3 returns as the line's last field,
    // and the day passed is later than any day made can take.
    handcode::Decoded decoded =
        handcode::LineOf(smallLetters(Geheim::group(code)), 3, CalendarDay{31, 12, 2026});
    FUZZ_CHECK(decoded.line.has_value(), "a made code is refused");
    // The name comes back upper-case as IDA, the fields joined by "|" in the order handCode took
    // them.
    const std::string expected = "CODE|" + Geheim::dateText(made) + "|IDA|" + book + "|" +
                                 std::to_string(lesson) + "|" + std::to_string(seconds) + "|" +
                                 std::to_string(rating) + "|" + std::to_string(mistakes) + "|" +
                                 std::to_string(key) + "|" + std::to_string(staff) + "|3";
    FUZZ_CHECK(*decoded.line == expected, "a made code decodes to another result");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The static initializer silences diagnostics once per process, not once per input.
    static bool prepared = (quietDiagnostics(), true);
    (void)prepared;
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // The first byte is both part of the text and the number passed in; an empty input passes 0.
    handcode::Decoded decoded = handcode::LineOf(bytes, byteAt(bytes, 0), {5, 3, 2026});
    // Exactly one holds: a line and Problem::None, or no line and a reason.
    FUZZ_CHECK(decoded.line.has_value() == (decoded.problem == handcode::Problem::None),
               "a line and a reason at once, or neither");
    if (decoded.line) {
        FUZZ_CHECK(resultline::Refusal(*decoded.line).empty(), "a line the server would refuse");
        // A taken line must come from exactly 14 letters found in the raw text.
        FUZZ_CHECK(handcode::Letters(bytes).size() == 14, "a line from other than 14 letters");
    }
    // Runs on every input, taken or refused.
    checkMadeCode(bytes);
    return 0;
}
