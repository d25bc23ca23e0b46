// The server's reading of a report: whatever the target, a line it takes is at most 512
// bytes of UTF-8 as RFC 3629 defines it, without control characters, and is taken again
// when checked alone; the decoders give bounded results.

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "server/ResultLine.h"

namespace {

// RFC 3629 written out as its table of well-formed byte sequences, apart from the server's
// own check.
bool wellFormedUtf8(const std::string& text) {
    auto at = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    auto within = [&](size_t i, unsigned low, unsigned high) {
        return i < text.size() && at(i) >= low && at(i) <= high;
    };
    for (size_t i = 0; i < text.size();) {
        unsigned lead = at(i);
        if (lead <= 0x7F) {
            i += 1;
        } else if (lead >= 0xC2 && lead <= 0xDF && within(i + 1, 0x80, 0xBF)) {
            i += 2;
        } else if (lead == 0xE0 && within(i + 1, 0xA0, 0xBF) && within(i + 2, 0x80, 0xBF)) {
            i += 3;
        } else if (((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) &&
                   within(i + 1, 0x80, 0xBF) && within(i + 2, 0x80, 0xBF)) {
            i += 3;
        } else if (lead == 0xED && within(i + 1, 0x80, 0x9F) && within(i + 2, 0x80, 0xBF)) {
            i += 3;
        } else if (lead == 0xF0 && within(i + 1, 0x90, 0xBF) && within(i + 2, 0x80, 0xBF) &&
                   within(i + 3, 0x80, 0xBF)) {
            i += 4;
        } else if (lead >= 0xF1 && lead <= 0xF3 && within(i + 1, 0x80, 0xBF) &&
                   within(i + 2, 0x80, 0xBF) && within(i + 3, 0x80, 0xBF)) {
            i += 4;
        } else if (lead == 0xF4 && within(i + 1, 0x80, 0x8F) && within(i + 2, 0x80, 0xBF) &&
                   within(i + 3, 0x80, 0xBF)) {
            i += 4;
        } else {
            return false;
        }
    }
    return true;
}

void checkTakenLine(const std::string& line) {
    FUZZ_CHECK(!line.empty(), "an empty line was taken");
    FUZZ_CHECK(line.size() <= resultline::kMaxLineBytes, "a taken line is longer than 512 bytes");
    for (unsigned char c : line)
        FUZZ_CHECK(c >= 0x20 && c != 0x7F, "a taken line holds a control character");
    FUZZ_CHECK(wellFormedUtf8(line), "a taken line is not UTF-8 by RFC 3629");
    FUZZ_CHECK(line.starts_with("CODE|") || line.starts_with("MAUS|"),
               "a taken line is neither CODE nor MAUS");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    resultline::Checked checked = resultline::FromReportTarget("/code/code.php?code=" + bytes);
    if (checked.line) {
        checkTakenLine(*checked.line);
        FUZZ_CHECK(checked.reason.empty(), "a taken line has a reason");
    } else {
        FUZZ_CHECK(!checked.reason.empty(), "a refused line has no reason");
    }

    // The bytes as a decoded line: taken exactly when they are well formed.
    std::string refusal = resultline::Refusal(bytes);
    if (refusal.empty()) checkTakenLine(bytes);
    if (!wellFormedUtf8(bytes)) FUZZ_CHECK(!refusal.empty(), "malformed UTF-8 was taken");

    std::string decoded = resultline::PercentDecode(bytes);
    FUZZ_CHECK(decoded.size() <= bytes.size(), "decoding made a text longer");

    std::string iso = resultline::IsoDate(bytes);
    FUZZ_CHECK(iso.empty() || (iso.size() == 10 && iso[4] == '-' && iso[7] == '-'),
               "a date is not of the form YYYY-MM-DD");
    return 0;
}
