// The server's pages in the program's seven languages: every table complete, no English
// left on a translated page, the language chosen from Accept-Language, the cookie and the
// address, and English where nothing fits.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>

#include "server/Dashboard.h"
#include "server/DashboardPage.h"
#include "server/PageWords.h"
#include "server/ServerProcess.h"
#include "server/TeacherPages.h"
#include "server/TeacherSite.h"
#include "text/Text.h"

namespace {

// Collects the distinct {lowercase} tokens of a text. It returns a set, so order and repeats do
// not count: "{n} of {n}" and "{n}" compare equal.
std::set<std::string> placeholders(const std::string& text) {
    std::set<std::string> found;
    std::regex token("\\{[a-z]+\\}");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), token);
         it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

TEST(PageLanguages, EveryLanguageHasEveryTextWithTheSamePlaceholders) {
    const std::vector<std::string> english = pagewords::Names("en");
    // Guards against an empty table, where the loops below would check nothing and pass.
    ASSERT_GT(english.size(), 50u);
    // The order matters as well as the members: English comes first.
    ASSERT_EQ(pagewords::Languages(),
              (std::vector<std::string>{"en", "de", "fr", "it", "es", "nl", "pl"}));
    for (const std::string& language : pagewords::Languages()) {
        const std::vector<std::string> names = pagewords::Names(language);
        // The names are compared with English's, order included, so a missing, extra or moved name
        // fails.
        EXPECT_EQ(names, english) << language << ": the same names in the same order";
        // A set smaller than the vector means some name appears twice.
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
            << language << ": a name twice";
        for (const std::string& name : english) {
            const std::string& text = pagewords::Word(language, name);
            EXPECT_FALSE(text.empty()) << language << " " << name;
            // Every translation must carry the same placeholders as English, so that filling a
            // text works the same in every language.
            EXPECT_EQ(placeholders(text), placeholders(pagewords::Word("en", name)))
                << language << " " << name;
        }
    }
}

// The teacher's pages, every one of them, in a language.
std::vector<std::string> teacherPages(const std::string& language) {
    // The data cover both filled and empty states: a class with assignments and learners and one
    // without, and a learner with history next to a quiet one. This way, texts shown only when
    // something is empty get checked too.
    teacherpages::Locale at{language, "/teacher"};
    accounts::Session session{{1, "Ida", true}, "token"};
    classes::Class c{4, "Violin 2", "ABCDEF"};
    std::vector<classes::Assignment> assignments = {{1, "A", 3, "", "2026-12-20", 2},
                                                    {2, "", 0, "mine.ini", "2026-12-24", 0}};
    std::vector<classes::LearnerRow> learners = {{"Bo", 3, 2, 80, 90, 1, 45, "C4 (3)"}};
    classes::LearnerDetail learner{
        "Bo",
        {{"05 Mar 2026", "A", 3, 120, 1, 40, true}, {"06 Mar 2026", "A", 4, 60, 5, 80, false}},
        assignments,
        {{"2026-11-30", 20}, {"2026-12-07", 45}},
        {{"C4", 3}, {"F#5", 1}}};
    classes::LearnerDetail quiet{"Cy", {}, {}, {{"2026-12-07", 0}}, {}};
    // Nine pages, all made with the same Locale, so every one of them should be in that language.
    return {teacherpages::LogIn(at, "form", ""),
            teacherpages::Join(at, "form", "invite", ""),
            teacherpages::ClassList(at, session, {c}, "http://x/teacher/join?token=1", ""),
            teacherpages::ClassList(at, session, {}, "", ""),
            teacherpages::ClassPage(at, session, c, assignments, learners, {{"A", "Book A"}}, ""),
            teacherpages::ClassPage(at, session, c, {}, {}, {}, ""),
            teacherpages::LearnerPage(at, session, c, learner),
            teacherpages::LearnerPage(at, session, c, quiet),
            teacherpages::Password(at, session, "", true)};
}

// English texts of at least two words on the page (a text the language left as English too).
std::vector<std::string> englishLeft(const std::string& page, const std::string& language) {
    std::vector<std::string> left;
    // Only texts with a space and no placeholder left after filling are looked for; single words
    // and texts with open placeholders are skipped.
    for (const std::string& name : pagewords::Names("en")) {
        const std::string english = pagewords::Fill(pagewords::Word("en", name), {});
        if (english.find(' ') == std::string::npos || english.find('{') != std::string::npos)
            continue;
        // The escaped form is searched for because pages escape their texts, so "A & B" appears as
        // "A &amp; B".
        if (page.find(text::htmlEscape(english)) != std::string::npos) left.push_back(english);
    }
    return left;
}

TEST(PageLanguages, ATranslatedTeacherPageHasNoEnglishLeft) {
    // The check finds English where it is: the English pages hold their own texts.
    size_t englishFound = 0;
    // This is a control: the English pages must yield more than 20 finds. Otherwise a broken
    // search would let every language pass.
    for (const std::string& page : teacherPages("en"))
        englishFound += englishLeft(page, "de").size();
    EXPECT_GT(englishFound, 20u);
    for (const std::string& language : pagewords::Languages()) {
        if (language == "en") continue;
        for (const std::string& page : teacherPages(language)) {
            EXPECT_NE(page.find("<html lang=\"" + language + "\">"), std::string::npos);
            // Each English text found is reported as a separate failure.
            for (const std::string& english : englishLeft(page, language))
                ADD_FAILURE() << language << ": \"" << english << "\" left on a page";
        }
    }
}

TEST(PageLanguages, TheLanguageComesFromTheAddressTheCookieTheBrowserOrIsEnglish) {
    // The precedence is address parameter, then cookie, then Accept-Language, then English. An
    // unknown or malformed value at one level falls through to the next.
    const struct {
        std::string parameter, cookie, acceptLanguage, chosen;
    } cases[] = {
        {"", "", "", "en"},
        {"", "", "fr-CH, fr;q=0.9, en;q=0.8, de;q=0.7, *;q=0.5", "fr"},
        {"", "", "de;q=0.5, pl;q=0.9", "pl"},
        {"", "", "en;q=0.4, nl", "nl"},
        {"", "", "ja, zh-CN;q=0.9", "en"},
        {"", "", "it;q=0, es;q=0.1", "es"},
        {"", "", "ES-mx", "es"},
        {"", "", "pt-BR, it;q=0.3, de;q=0.3", "it"},
        {"", "", "de;q=abc, fr;q=0.2", "fr"},
        {"", "", "*", "en"},
        {"", "pl", "fr", "pl"},
        {"", "xx", "fr", "fr"},
        {"", "pl;", "", "en"},
        {"it", "pl", "fr", "it"},
        {"<b>", "", "de", "de"},
    };
    // From the table: "de;q=0.5, pl;q=0.9" gives pl, so the highest weight wins over the first
    // listed. "it;q=0" rules it out. "ES-mx" gives es, so case and region are dropped. In "pt-BR,
    // it;q=0.3, de;q=0.3" the tie goes to the earlier it. "de;q=abc" does not beat fr at 0.2. A
    // cookie of "pl;" and an empty header give en. A parameter of "<b>" falls through to de.
    for (const auto& c : cases)
        EXPECT_EQ(pagewords::Choose(c.parameter, c.cookie, c.acceptLanguage), c.chosen)
            << "'" << c.parameter << "' '" << c.cookie << "' '" << c.acceptLanguage << "'";
}

TEST(PageLanguages, TheLanguageRowLinksEveryOtherLanguageBackToTheSamePage) {
    // The back path holds ?, =, & and a quote. In the href these are expected as %3F, %3D, %26 and
    // %22, and the & between to and back is written as &amp;.
    const std::string row = pagewords::LanguageRow("fr", "/teacher/learner?class=4&name=B\"o");
    // The current language is shown in bold rather than as a link, so no link carries to=fr.
    EXPECT_NE(row.find("<strong lang=\"fr\">Français</strong>"), std::string::npos);
    EXPECT_EQ(row.find("to=fr"), std::string::npos);
    for (const char* language : {"en", "de", "it", "es", "nl", "pl"})
        EXPECT_NE(row.find(std::string("href=\"/language?to=") + language +
                           "&amp;back=/teacher/learner%3Fclass%3D4%26name%3DB%22o\""),
                  std::string::npos)
            << language << "\n"
            << row;
    EXPECT_EQ(row.find("<script"), std::string::npos);
    // Anything that is not a plain path on this site becomes "/": a protocol-relative "//", an
    // absolute URL, "/\", a relative "x" and the empty string.
    for (const char* unsafe : {"//evil.example/", "https://evil.example/", "/\\evil", "x", ""})
        EXPECT_EQ(pagewords::SafeBack(unsafe), "/") << unsafe;
    // A local path with a query passes through unchanged.
    EXPECT_EQ(pagewords::SafeBack("/teacher/class?id=3"), "/teacher/class?id=3");
}

TEST(PageLanguages, FromEnglishTranslatesTheAccountsSentences) {
    EXPECT_EQ(pagewords::FromEnglish("de", "The present password is wrong."),
              "Das bisherige Passwort ist falsch.");
    // A sentence that is in no table comes back unchanged.
    EXPECT_EQ(pagewords::FromEnglish("pl", "A sentence of no table."), "A sentence of no table.");
}

// The dashboard's words: every language's file loads (a missing word stops the load), and a
// translated page holds none of the English texts.
TEST(PageLanguages, EachDashboardPageHasNoEnglishLeft) {
    // An empty string means the words loaded; any other string stops the test here.
    ASSERT_EQ(Dashboard::PrepareDecoding(), "");
    std::map<std::string, std::string> english;
    // The English words are read straight from the source tree as "name = text" lines. Empty lines
    // have no " = ", so the && stops before line[0] is read; lines starting with # are skipped.
    std::ifstream file(std::string(LESMORA_SOURCE_DIR) + "/assets/dashboard/words.en");
    for (std::string line; std::getline(file, line);)
        if (size_t equals = line.find(" = "); equals != std::string::npos && line[0] != '#')
            english[line.substr(0, equals)] = line.substr(equals + 3);
    ASSERT_GT(english.size(), 50u);
    // The view is filled so that the optional parts render: several pages, two rows with one
    // passed, a mouse entry and the log-out link. Their texts then get checked too.
    DashboardView view;
    view.counts = {2500, 1200, 40, 250000, 2600, "x"};
    view.lastPage = 3;
    view.rowsPerPage = 1000;
    view.rows.resize(2);
    view.rows[0].passed = true;
    view.mouse.resize(1);
    view.logOut = true;
    for (const std::string& language : pagewords::Languages()) {
        view.query.language = language;
        const std::string page =
            dashboardpage::Render(view) + dashboardpage::KeyPage(language, true);
        EXPECT_NE(page.find("<html lang=\"" + language + "\">"), std::string::npos);
        size_t left = 0;
        for (const auto& [name, text] : english)
            if (text.find(' ') != std::string::npos && text.find('{') == std::string::npos &&
                page.find(text::htmlEscape(text)) != std::string::npos)
                ++left;
        // The English page is the control: more than 8 finds show that the check works.
        if (language == "en")
            EXPECT_GT(left, 8u) << "the check finds the English texts where they are";
        else
            EXPECT_EQ(left, 0u) << language;
    }
}

// The whole way through a served page: the browser's header, the language link's cookie
// overriding it, and English for a browser that asks for none of the seven.
TEST(PageLanguages, AServedPageFollowsTheBrowserUntilTheLanguageLinkSetsTheCookie) {
    teachersite::Site site;
    // Sends an HTTP/1.0 request with the case's extra header lines; each of those already ends in
    // CRLF, and the final CRLF closes the head.
    auto get = [&](const std::string& target, const std::string& headers) {
        return httpRaw(site.port(),
                       "GET " + target + " HTTP/1.0\r\nHost: x\r\n" + headers + "\r\n");
    };
    // Japanese is skipped in favour of pl, a cookie beats the browser's header, and Japanese alone
    // falls back to English.
    const struct {
        std::string headers, language, says;
    } cases[] = {
        {"", "en", ">Log in</button>"},
        {"Accept-Language: ja, pl;q=0.8, de;q=0.5\r\n", "pl", ">Zaloguj</button>"},
        {"Accept-Language: pl\r\nCookie: lesmora_lang=it\r\n", "it", ">Accedi</button>"},
        {"Accept-Language: ja\r\n", "en", ">Log in</button>"},
    };
    for (const auto& c : cases) {
        Reply page = get("/teacher/login", c.headers);
        ASSERT_EQ(page.status, 200) << c.headers;
        EXPECT_NE(page.body.find("<html lang=\"" + c.language + "\">"), std::string::npos)
            << c.headers;
        EXPECT_NE(page.body.find(c.says), std::string::npos) << c.headers;
    }
    // The language link answers with a 303 that sets the cookie and sends the browser back to the
    // decoded path.
    Reply chosen = get("/language?to=it&back=%2Fteacher%2Flogin", "Accept-Language: pl\r\n");
    EXPECT_EQ(chosen.status, 303);
    EXPECT_NE(chosen.headers.find("Set-Cookie: lesmora_lang=it; Path=/;"), std::string::npos)
        << chosen.headers;
    // The Location must end right there, at a CR or the end of the headers, so nothing has been
    // appended to the path.
    EXPECT_TRUE(std::regex_search(chosen.headers, std::regex("Location: /teacher/login(\r|$)")))
        << chosen.headers;
    // An unknown language sets no cookie, and an off-site back address is replaced by "/".
    Reply away = get("/language?to=xx&back=https%3A%2F%2Fevil.example%2F", "");
    EXPECT_EQ(away.status, 303);
    EXPECT_EQ(away.headers.find("Set-Cookie"), std::string::npos) << "no such language";
    EXPECT_TRUE(std::regex_search(away.headers, std::regex("Location: /(\r|$)")))
        << "never off the site: " << away.headers;
    Reply dashboard = get("/", "Accept-Language: fr-CH, fr;q=0.9\r\n");
    EXPECT_NE(dashboard.body.find("<html lang=\"fr\">"), std::string::npos);
    EXPECT_NE(dashboard.body.find("Résultats"), std::string::npos);
    // The address parameter wins over a cookie that names another language.
    EXPECT_NE(get("/?lang=nl", "Cookie: lesmora_lang=fr\r\n").body.find("<html lang=\"nl\">"),
              std::string::npos)
        << "a language in the address wins";
}

}  // namespace
