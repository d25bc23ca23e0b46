/*
 * Table-driven checks of the text helpers: splitting on one separator, ASCII-only case folding,
 * digit tests, HTML and CSV escaping, UTC time formatting and a UTF-8 decoder that keeps malformed
 * bytes.
 */
#include "text/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Fields = std::vector<std::string>;

TEST(Text, SplitKeepsEveryFieldBetweenSeparators) {
    const struct {
        std::string line;
        char separator;
        Fields fields;
    } cases[] = {
        {"", '|', {""}},
        {"a", '|', {"a"}},
        {"4|2", '|', {"4", "2"}},
        {"a||b", '|', {"a", "", "b"}},
        {"|a|", '|', {"", "a", ""}},
        {"CODE|Anna|B", '|', {"CODE", "Anna", "B"}},
        {"x;y|z", ';', {"x", "y|z"}},
    };
    // A line with n separators gives n+1 fields, empty ones included, so "" gives one empty field
    // and "|a|" gives three. Only the given separator splits.
    for (const auto& c : cases)
        EXPECT_EQ(text::split(c.line, c.separator), c.fields) << "'" << c.line << "'";
}

TEST(Text, CaseFoldingTouchesAsciiLettersOnly) {
    const struct {
        std::string text, lower, upper;
    } cases[] = {
        {"", "", ""},
        {"Lektionen.INI.de", "lektionen.ini.de", "LEKTIONEN.INI.DE"},
        {"ces|Cis", "ces|cis", "CES|CIS"},
        {"@[`{09", "@[`{09", "@[`{09"},  // the neighbours of A-Z and a-z
        {"\xC3\x84\xC3\xA4", "\xC3\x84\xC3\xA4", "\xC3\x84\xC3\xA4"},  // Ä ä stay
    };
    // The bytes just outside A-Z and a-z, and the UTF-8 bytes of Ä and ä, must come back unchanged
    // in both directions.
    for (const auto& c : cases) {
        EXPECT_EQ(text::asciiLower(c.text), c.lower) << c.text;
        EXPECT_EQ(text::asciiUpper(c.text), c.upper) << c.text;
    }
}

TEST(Text, DigitsAreOneOrMoreOfZeroToNine) {
    const struct {
        std::string text;
        bool digits;
    } cases[] = {
        {"0", true},    {"8080", true}, {"", false},  {"-5", false}, {"5 ", false},
        {"1.5", false}, {"12a", false}, {"/", false}, {":", false},  {"\xD9\xA3", false},
    };
    // Only a non-empty run of the ASCII bytes '0' to '9' counts. '/' and ':' sit either side of
    // that range, and a multi-byte sequence is rejected.
    for (const auto& c : cases) EXPECT_EQ(text::isDigits(c.text), c.digits) << "'" << c.text << "'";
}

TEST(Text, HtmlEscapeCoversMarkupQuotesAndBraces) {
    const struct {
        std::string text, escaped;
    } cases[] = {
        {"", ""},
        {"plain text", "plain text"},
        {"Tom & Jerry", "Tom &amp; Jerry"},
        {"<b>", "&lt;b&gt;"},
        {"say \"hi\"", "say &quot;hi&quot;"},
        {"Bach's", "Bach&#39;s"},
        {"{{Student}}", "&#123;&#123;Student&#125;&#125;"},
        {"{001}", "&#123;001&#125;"},
        {"&amp;", "&amp;amp;"},  // escaped once more, never taken as already escaped
        {"\xC3\xBC", "\xC3\xBC"},
    };
    // Ampersand, angle brackets, both quote marks and both curly braces become entities. Existing
    // entities are escaped again, and UTF-8 bytes pass unchanged.
    for (const auto& c : cases) EXPECT_EQ(text::htmlEscape(c.text), c.escaped) << c.text;
}

TEST(Text, CsvCellQuotesAndGuardsFormulas) {
    const struct {
        std::string text, cell;
    } cases[] = {
        {"", "\"\""},
        {"Anna", "\"Anna\""},
        {"a,b", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"line\nbreak", "\"line\nbreak\""},
        {"=SUM(A1)", "\"'=SUM(A1)\""},
        {"=5", "\"'=5\""},
        {"+cmd", "\"'+cmd\""},
        {"-2+3", "\"'-2+3\""},
        {"@A1", "\"'@A1\""},
        {"\tx", "\"'\tx\""},
        {"\rx", "\"'\rx\""},
        {"-", "\"'-\""},
        {"-5", "\"-5\""},
        {"+7", "\"+7\""},
        {"-2.5", "\"-2.5\""},
        {"-2.", "\"'-2.\""},
        {"5", "\"5\""},
        {"a=b", "\"a=b\""},
    };
    // Every cell is quoted, with inner quotes doubled. Text starting with =, +, -, @, tab or
    // carriage return gets a leading apostrophe, unless it is a plain signed number: "-5" and
    // "-2.5" stay as they are, while "-", "-2." and "-2+3" are guarded.
    for (const auto& c : cases) EXPECT_EQ(text::csvCell(c.text), c.cell) << c.text;
}

TEST(Text, UtcTimestampFormatsInUtc) {
    const struct {
        int64_t seconds;
        const char* format;
        std::string shown;
    } cases[] = {
        {0, text::kIsoUtc, "1970-01-01T00:00:00Z"},
        {1772719629, text::kIsoUtc, "2026-03-05T14:07:09Z"},
        {1772719629, "%m/%d", "03/05"},
        {1772719629, "%d.%m.", "05.03."},
        {951782400, "%Y-%m-%d", "2000-02-29"},
    };
    // Seconds count from the Unix epoch. 951782400 falls on 29 February 2000, which checks the
    // leap day.
    for (const auto& c : cases)
        EXPECT_EQ(text::utcTimestamp(c.seconds, c.format), c.shown) << c.seconds;
}

TEST(Text, DecodeUtf8TakesGoodSequencesAndKeepsBrokenBytes) {
    const struct {
        std::string utf8;
        std::u32string codes;
    } cases[] = {
        {"", U""},
        {"abc", U"abc"},
        {"\xC3\xBC", U"\u00FC"},              // ü
        {"\xE2\x82\xAC", U"\u20AC"},          // €
        {"\xF0\x9D\x84\x9E", U"\U0001D11E"},  // the treble clef sign
        {"a\xFC"
         "b",
         U"a\u00FCb"},                                      // a Latin-1 byte stands for itself
        {"\xC3", U"\u00C3"},                                // cut short at the end
        {"\xE2\x82", U"\u00E2\u0082"},                      // cut short: each byte alone
        {"\xC3(", U"\u00C3("},                              // no continuation byte
        {"\x80", U"\u0080"},                                // a lone continuation byte
        {"\xC0\xAF", U"\u00C0\u00AF"},                      // C0 and C1 never lead
        {"\xF5\x80\x80\x80", U"\u00F5\u0080\u0080\u0080"},  // above F4
    };
    // Valid sequences of two to four bytes become one code point. Any other byte becomes the code
    // point of its own value and decoding resumes at the next byte, so "\xE2\x82" gives two code
    // points.
    for (const auto& c : cases) EXPECT_EQ(text::decodeUtf8(c.utf8), c.codes);
}

}  // namespace
