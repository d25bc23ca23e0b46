// The result line's UTF-8 check against the rules of RFC 3629: the shortest form only, no
// surrogates, nothing above U+10FFFF.

#include <gtest/gtest.h>

#include <string>

#include "server/ResultLine.h"

namespace {

// One case: a label for the failure message, the bytes placed in the name field of a line, and
// whether Refusal should accept them.
struct Bytes {
    const char* what;
    std::string bytes;
    bool taken;
};

// The accepted cases sit at the edge of each encoded length and on both sides of the surrogate
// range; each refused case is one step past such an edge or is broken or cut short, so an
// off-by-one in any range check fails a named case.
TEST(ResultLineUtf8, TakesWellFormedAndRefusesEveryOtherSequence) {
    const Bytes cases[] = {
        {"ASCII", "Anna", true},
        {"U+0080, the smallest two-byte form", "\xC2\x80", true},
        {"U+00FC u-umlaut", "J\xC3\xBCrgen", true},
        {"U+07FF", "\xDF\xBF", true},
        {"U+0800, the smallest three-byte form", "\xE0\xA0\x80", true},
        {"U+D7FF, just below the surrogates", "\xED\x9F\xBF", true},
        {"U+E000, just above the surrogates", "\xEE\x80\x80", true},
        {"U+FFFF", "\xEF\xBF\xBF", true},
        {"U+10000, the smallest four-byte form", "\xF0\x90\x80\x80", true},
        {"U+10FFFF, the largest code point", "\xF4\x8F\xBF\xBF", true},
        {"overlong NUL", "\xC0\x80", false},
        {"overlong '/'", "\xC1\xAF", false},
        {"overlong three-byte U+007F", "\xE0\x81\xBF", false},
        {"overlong three-byte U+07FF", "\xE0\x9F\xBF", false},
        {"overlong four-byte U+FFFF", "\xF0\x8F\xBF\xBF", false},
        {"high surrogate U+D800", "\xED\xA0\x80", false},
        {"low surrogate U+DFFF", "\xED\xBF\xBF", false},
        {"U+110000, above the largest", "\xF4\x90\x80\x80", false},
        {"F5 lead byte", "\xF5\x80\x80\x80", false},
        {"FF byte", "\xFF", false},
        {"lone continuation byte", "\x80", false},
        {"two-byte form cut short", "a\xC3", false},
        {"four-byte form cut short", "\xF0\x90\x80", false},
        {"lead byte followed by ASCII", "\xE2(\xA1", false},
    };
    for (const Bytes& c : cases) {
        // The bytes go into the name field of an otherwise valid MAUS line, so the UTF-8 check is
        // the only rule a case can trip; an empty string from Refusal means the line is accepted.
        std::string line = "MAUS||" + c.bytes + "|300";
        std::string refusal = resultline::Refusal(line);
        if (c.taken)
            EXPECT_EQ(refusal, "") << c.what;
        else
            EXPECT_EQ(refusal, "the line is not UTF-8") << c.what;
    }
}

// The overlong form arrives percent-encoded; the test expects the check to run on the decoded
// bytes, so escaping cannot carry it past, and a refused report leaves line empty with reason set.
TEST(ResultLineUtf8, AReportOfAnOverlongFormIsRefusedAfterDecoding) {
    resultline::Checked checked =
        resultline::FromReportTarget("/code/code.php?code=MAUS||%C0%80|1");
    EXPECT_FALSE(checked.line.has_value());
    EXPECT_EQ(checked.reason, "the line is not UTF-8");
}

}  // namespace
