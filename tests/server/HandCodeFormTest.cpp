// The teacher's side of results that did not reach the server: the dashboard's form takes
// a hand code, decodes it with the program's decoder and stores it like a report; and the
// rating reads as the result page's verdict with its plain number.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "resultcode/Geheim.h"
#include "server/HandCode.h"
#include "server/ServerProcess.h"

namespace {

// The dashboard key the server is started with, and that logIn posts to get a cookie.
const std::string kKey = "Fis-Dur 7";

// Percent-encodes every byte except ASCII letters and digits, with upper-case hex digits: for
// example a blank becomes %20 and a dash %2D.
std::string formEncoded(const std::string& text) {
    std::string encoded;
    const char* hex = "0123456789ABCDEF";
    for (unsigned char c : text) {
        if (std::isalnum(c)) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += hex[c >> 4];
            encoded += hex[c & 15];
        }
    }
    return encoded;
}

// Each test starts a server with its own database and dashboard key and logs in first. The Cookie
// header line it gets back goes with every form post and page request.
class HandCodeForm : public ::testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/lesmora-handcode-test-XXXXXX";
        folder = mkdtemp(pattern);
        server = std::make_unique<ServerProcess>(folder + "/results.sqlite",
                                                 std::vector<std::string>{"--dashboard-key", kKey});
        ASSERT_TRUE(server->running()) << server->output();
        cookie = logIn();
        ASSERT_FALSE(cookie.empty());
    }
    void TearDown() override {
        // The server is destroyed before the folder holding its database is removed.
        server.reset();
        std::filesystem::remove_all(folder);
    }
    // Builds a raw HTTP/1.0 form post. Each header passed in must end with \r\n, because it is
    // spliced in directly before Content-Length.
    Reply post(const std::string& target, const std::string& body, const std::string& headers) {
        return httpRaw(server->port(), "POST " + target +
                                           " HTTP/1.0\r\nHost: 127.0.0.1\r\nContent-Type: "
                                           "application/x-www-form-urlencoded\r\n" +
                                           headers + "Content-Length: " +
                                           std::to_string(body.size()) + "\r\n\r\n" + body);
    }
    // A login must answer 303 with Set-Cookie. The value up to the first ';' is taken (12 is the
    // length of "Set-Cookie: ") and returned as a complete header line. Any other reply gives an
    // empty string, which SetUp rejects.
    std::string logIn() {
        Reply reply = post("/login", "lang=en&key=" + formEncoded(kKey), "");
        size_t at = reply.headers.find("Set-Cookie: ");
        if (reply.status != 303 || at == std::string::npos) return "";
        std::string value = reply.headers.substr(at + 12);
        return "Cookie: " + value.substr(0, value.find(';')) + "\r\n";
    }
    Reply typeCode(const std::string& code, const std::string& language = "en",
                   const std::string& teacher = "") {
        return post("/handcode",
                    "lang=" + language + "&code=" + formEncoded(code) + "&teacher=" + teacher,
                    cookie);
    }
    std::vector<std::string> stored() { return listedLines(server->port(), kKey); }
    std::string page(const std::string& target) {
        return httpGet(server->port(), target, cookie).body;
    }

    std::string folder, cookie;
    std::unique_ptr<ServerProcess> server;
};

// A code as the result page shows it today, and the line the server should make of it.
std::string todaysCode(int rating = 120) {
    // Makes a code for today's date and groups it as the result page shows it. The matching line
    // stores the learner as "GRE".
    return Geheim::group(Geheim::handCode("Greta", "A", 3, 47, rating, 1, 2, 1));
}
std::string todaysLine(int teacher, int rating = 120) {
    return "CODE|" + Geheim::dateText(systemToday()) + "|GRE|A|3|47|" + std::to_string(rating) +
           "|1|2|1|" + std::to_string(teacher);
}

TEST_F(HandCodeForm, AValidCodeIsStoredLikeAReportAndItsRowIsMarkedTyped) {
    Reply reply = typeCode(todaysCode(), "en", "17");
    ASSERT_EQ(reply.status, 303) << reply.body;
    const size_t at = reply.headers.find("Location: ");
    ASSERT_NE(at, std::string::npos);
    // 10 is the length of "Location: ". The location runs to the \r ending that header.
    const std::string location =
        reply.headers.substr(at + 10, reply.headers.find('\r', at) - at - 10);
    // rfind with position 0 checks only the start of the location, so the typed row's id after
    // "typed=" can be anything.
    EXPECT_EQ(location.rfind("/?lang=en&typed=", 0), 0u) << location;
    // The teacher field "17" ends the stored line.
    EXPECT_EQ(stored(), std::vector<std::string>{todaysLine(17)});

    std::string shown = page(location);
    EXPECT_NE(shown.find("id=\"handcode-stored\""), std::string::npos) << shown;
    EXPECT_NE(shown.find("<tr class=\"result just-typed\""), std::string::npos);
    EXPECT_NE(shown.find("<span class=\"badge typed\">typed</span>"), std::string::npos);
    EXPECT_NE(shown.find("<td class=\"learner\">GRE</td>"), std::string::npos);
    EXPECT_NE(shown.find("<span class=\"verdict\">Good</span> <b class=\"figure\">120</b>"),
              std::string::npos);
    EXPECT_TRUE(server->waitForOutput("handcode: stored")) << server->output();

    // In small letters with blanks, and the same code again: a second row, as a second
    // report of the same result would be.
    std::string lower = todaysCode(60);
    // Lowercase letters with blanks around the code must still decode. The same result typed again
    // is stored as a second row, with teacher 0 since none was given.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(typeCode(" " + lower + " ").status, 303);
    EXPECT_EQ(stored(), (std::vector<std::string>{todaysLine(17), todaysLine(0, 60)}));
}

TEST_F(HandCodeForm, ACodeThatCannotBeDecodedComesBackWithTheReasonAndNothingIsStored) {
    std::string wrongCheck = Geheim::handCode("Greta", "A", 3, 47, 120, 1, 2, 1);
    // Swaps the last letter for a different one (A becomes B, anything else becomes A), so only
    // the check letter is wrong.
    wrongCheck.back() = wrongCheck.back() == 'A' ? 'B' : 'A';
    struct Case {
        const char* what;
        std::string typed, language, message;
    };
    // Blanks and dashes do not count as letters, so "ABC-DE" has 5 and the grouped code plus "A"
    // has 15.
    const Case cases[] = {
        {"nothing typed", "", "en", "Type the code first."},
        {"too short", "ABC-DE", "en", "A hand code has 14 letters; this one has 5."},
        {"too long", todaysCode() + "A", "en", "A hand code has 14 letters; this one has 15."},
        {"a digit", "MD1-NOLYZ-HRBAB", "en", "A hand code has only the letters A to Z"},
        {"a mistyped letter", wrongCheck, "en", "The check letter does not fit"},
        {"a mistyped letter, German", wrongCheck, "de", "Der Prüfbuchstabe passt nicht"},
        {"a markup attempt", "<b>x</b>", "en", "A hand code has only the letters A to Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reply reply = typeCode(c.typed, c.language);
        // Each rejected code gets status 422, with the reason in the alert element and the form
        // again. The escaping check covers every case, not only the markup one.
        EXPECT_EQ(reply.status, 422);
        EXPECT_NE(reply.body.find("id=\"handcode-problem\" role=\"alert\">" + c.message),
                  std::string::npos)
            << reply.body;
        EXPECT_EQ(reply.body.find("<b>x</b>"), std::string::npos) << "the typed text is escaped";
        EXPECT_NE(reply.body.find("name=\"code\""), std::string::npos) << "the form again";
    }
    EXPECT_TRUE(stored().empty());
}

// Without the cookie the form answers 401. With the cookie but a foreign Origin it answers 403 and
// stores nothing. Only the server's own origin gets 303 and a row.
TEST_F(HandCodeForm, TheFormStandsBehindTheKeyAndTakesNoPostFromAnotherSite) {
    Reply withoutKey = post("/handcode", "lang=en&code=" + formEncoded(todaysCode()), "");
    EXPECT_EQ(withoutKey.status, 401);
    Reply otherSite = post("/handcode", "lang=en&code=" + formEncoded(todaysCode()),
                           cookie + "Origin: http://evil.example\r\n");
    EXPECT_EQ(otherSite.status, 403);
    EXPECT_TRUE(stored().empty());
    Reply sameSite = post("/handcode", "lang=en&code=" + formEncoded(todaysCode()),
                          cookie + "Origin: http://127.0.0.1\r\n");
    EXPECT_EQ(sameSite.status, 303);
    EXPECT_EQ(stored().size(), 1u);
}

// Geheim::today is swapped so the code carries the made day, and LineOf picks the year against the
// given today. For example, 6 Mar made and typed on 5 Mar 2026 would lie in the future in 2026, so
// the year is 2025.
TEST(HandCodeYear, TheYearIsTheLatestThatPutsTheDayOnOrBeforeToday) {
    struct Case {
        CalendarDay made, today;
        const char* date;
    };
    const Case cases[] = {
        {{5, 3, 2026}, {5, 3, 2026}, "05 Mar 2026"},
        {{6, 3, 2026},
         {5, 3, 2026},
         "06 Mar 2025"},  // typed before the day it was made: a year ago
        {{31, 12, 2025}, {2, 1, 2026}, "31 Dec 2025"},
        {{1, 1, 2026}, {31, 12, 2026}, "01 Jan 2026"},
    };
    const auto systemDay = Geheim::today;
    for (const Case& c : cases) {
        Geheim::today = [&] { return c.made; };
        const std::string code = Geheim::handCode("Ida", "B", 7, 90, 150, 0, 5, 2);
        handcode::Decoded decoded = handcode::LineOf(code, 4, c.today);
        ASSERT_TRUE(decoded.line) << c.date;
        // The teacher argument 4 passed to LineOf becomes the last field of the line.
        EXPECT_EQ(*decoded.line, std::string("CODE|") + c.date + "|IDA|B|7|90|150|0|5|2|4");
    }
    Geheim::today = systemDay;
}

// Codes with the right check letter can still be no code the program makes: a date pair
// that is no day of the year.
TEST(HandCodeLetters, EachKindOfWrongCodeGetsItsOwnReason) {
    using handcode::Problem;
    const CalendarDay today{5, 3, 2026};
    // Adds the proper check letter to thirteen letters, so only the date pair inside can make the
    // code wrong.
    auto withCheck = [](const std::string& thirteen) {
        return thirteen + Geheim::PruefSumme(thirteen);
    };
    const std::string made = Geheim::handCode("Ida", "B", 7, 90, 150, 0, 5, 2);
    std::string wrongCheck = made;
    wrongCheck.back() = wrongCheck.back() == 'A' ? 'B' : 'A';
    struct Case {
        const char* what;
        std::string typed;
        Problem problem;
        size_t letters;
    };
    const Case cases[] = {
        {"blanks and dashes only", " - -", Problem::Empty, 0},
        {"an umlaut", made.substr(0, 13) + "Ä", Problem::NotLetters, 15},
        {"thirteen letters", made.substr(0, 13), Problem::Length, 13},
        {"a wrong check letter", wrongCheck, Problem::CheckLetter, 14},
        {"day 0 of month 0", withCheck("MHAAAOPKDQBBA"), Problem::Date, 14},
        {"day 5 of month 13", withCheck("MHVAAOPKDQBBA"), Problem::Date, 14},
        {"a made code, grouped", Geheim::group(made), Problem::None, 14},
    };
    for (const Case& c : cases) {
        handcode::Decoded decoded = handcode::LineOf(c.typed, 0, today);
        EXPECT_EQ(decoded.problem, c.problem) << c.what;
        EXPECT_EQ(decoded.letters, c.letters) << c.what;
        // A line comes only with Problem::None. Every other problem leaves it empty.
        EXPECT_EQ(decoded.line.has_value(), c.problem == Problem::None) << c.what;
    }
}

TEST_F(HandCodeForm, TheRatingReadsAsTheVerdictWithItsNumberAndThePageSaysWhat100Means) {
    struct Case {
        int rating;
        const char* english;
        const char* german;
    };
    const Case cases[] = {
        {400, "First class performance", "Spitzenleistung"},
        {127, "Very good", "Sehr Gut"},
        {100, "Good", "Gut"},
        {98, "Nearly good", "Ziemlich Gut"},
        {60, "Satisfactory", "Ausreichend"},
        {10, "Very poor/fail", "Ungenügend"},
    };
    // Six results, one for each verdict, are reported directly so that the page lists them all.
    for (const Case& c : cases)
        ASSERT_EQ(httpGet(server->port(), reportTarget("CODE|05 Mar 2026|Anna|A|3|47|" +
                                                       std::to_string(c.rating) + "|1|2|1|0"))
                      .status,
                  200);
    const std::string english = page("/?lang=en"), german = page("/?lang=de");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rating);
        // The plain number must follow the verdict's span directly, with no percent sign.
        const std::string figure =
            "</span> <b class=\"figure\">" + std::to_string(c.rating) + "</b>";
        EXPECT_NE(english.find("<span class=\"verdict\">" + std::string(c.english) + figure),
                  std::string::npos);
        EXPECT_NE(german.find("<span class=\"verdict\">" + std::string(c.german) + figure),
                  std::string::npos);
    }
    EXPECT_EQ(english.find(" %<"), std::string::npos) << "no rating reads as a percentage";
    EXPECT_EQ(english.find("400 %"), std::string::npos);
    EXPECT_NE(english.find("id=\"rating-note\">Rating: 100 means"), std::string::npos);
    EXPECT_NE(german.find("id=\"rating-note\">Bewertung: 100 heißt"), std::string::npos);
    // (400 + 127 + 100 + 98 + 60 + 10) / 6 = 132: "Very good" on average.
    EXPECT_NE(english.find("<b id=\"average\">132</b><span>average rating · Very good</span>"),
              std::string::npos);
}

}  // namespace
