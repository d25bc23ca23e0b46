/*
 * Table-driven checks of text::percentEncode and percentDecode. Encoding keeps ASCII letters,
 * digits, "-._~" and the bytes named in the keep argument, and writes every other byte as % plus
 * two upper-case hex digits. Decoding reverses it.
 */
#include "text/Percent.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Percent, EncodesEveryByteButTheUnreservedOnes) {
    const struct {
        std::string plain, keep, encoded;
    } cases[] = {
        {"", "", ""},
        {"Anna-Lena_2.~", "", "Anna-Lena_2.~"},
        {"a b", "", "a%20b"},
        {"a+b", "", "a%2Bb"},
        {":/?#[]@", "", "%3A%2F%3F%23%5B%5D%40"},
        {"!$&'()*,;=", "", "%21%24%26%27%28%29%2A%2C%3B%3D"},
        {"%|\"<>", "", "%25%7C%22%3C%3E"},
        {std::string("a\0b", 3), "", "a%00b"},
        {"\t\r\n\x7f", "", "%09%0D%0A%7F"},
        {"Jürgen", "", "J%C3%BCrgen"},
        {"\xc5\x81\xc3\xb3"
         "d\xc5\xba",
         "", "%C5%81%C3%B3d%C5%BA"},
        {"\xff", "", "%FF"},
        {"/home/zoë/a b", "/", "/home/zo%C3%AB/a%20b"},
        {"a/b:c", "/", "a/b%3Ac"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text::percentEncode(c.plain, c.keep.c_str()), c.encoded) << c.plain;
}

TEST(Percent, DecodesWhatItEncodesAndLeavesBrokenEscapesAlone) {
    const struct {
        std::string encoded, plain;
    } cases[] = {
        {"", ""},
        {"a%20b", "a b"},
        {"a+b", "a+b"},
        {"a%2Bb", "a+b"},
        {"J%C3%BCrgen", "Jürgen"},
        {"j%c3%bcrgen", "jürgen"},
        {"a%00b", std::string("a\0b", 3)},
        {"100%", "100%"},
        {"%4", "%4"},
        {"%4g%41", "%4gA"},
        {"%%41", "%A"},
        {"%2541", "%41"},
    };
    // Hex digits may be either case. A broken escape stays literal and scanning goes on at the
    // next byte, so "%%41" keeps the first "%" and turns "%41" into "A", and "%2541" is decoded
    // only once, to "%41".
    for (const auto& c : cases) EXPECT_EQ(text::percentDecode(c.encoded), c.plain) << c.encoded;
    // With its default keep set, encoding must be undone exactly by decoding, even for '+', '%'
    // and non-ASCII bytes.
    for (const std::string plain : {"x y+z", "<b id=\"i\">Zoë</b>|7|", "100% & ~.-_"})
        EXPECT_EQ(text::percentDecode(text::percentEncode(plain)), plain);
}

}  // namespace
