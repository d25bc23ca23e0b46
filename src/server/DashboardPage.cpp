/*
 * Builds the dashboard's HTML from a DashboardView, and the key page from a language alone. Load
 * reads the style sheet and, for each language of pagewords::Languages(), a words file into
 * wordsByLanguage, escaping each word as it is stored. Render and KeyPage only read that state.
 * Render writes its sections into one stream in a fixed order: the head with language links and
 * log-out, the filter form, the summary, the hand-code form, the result table with its pager, and
 * the mouse table.
 */
#include "server/DashboardPage.h"

#include <ctime>
#include <map>
#include <sstream>
#include <utility>

#include "data/Files.h"
#include "resultcode/Geheim.h"
#include "server/PageWords.h"
#include "text/Text.h"

namespace dashboardpage {
namespace {

// The dashboard's own words; the decoded values come from the language files.
struct Words {
    // One field per word, filled by readWords through kWordNames. A new word needs a field, an
    // entry there and a line in every words file, or Load fails with that file's name.
    std::string title, teacher, learner, from, to, apply, clear, csv, shown, passedCount, learners,
        averageRating, received, book, lesson, key, staff, date, time, rating, mistakes, result,
        passed, notPassed, analysis, mouseTitle, mouseLatest, mouseBest, mouseTests, mouseLast,
        noResults, noMouse, keyPrompt, open, wrongKey, footer, moreRows, laterRows, previous, next,
        logOut, ratingNote, handCodeTitle, handCodeLabel, handCodeTeacher, handCodeSubmit,
        handCodeHelp, handCodeStored, handCodeEmpty, handCodeNotLetters, handCodeLength,
        handCodeCheck, handCodeDate, handCodeNotStored, typed;
};

// The name of each word in the files.
const std::pair<const char*, std::string Words::*> kWordNames[] = {
    {"title", &Words::title},
    {"teacher", &Words::teacher},
    {"learner", &Words::learner},
    {"from", &Words::from},
    {"to", &Words::to},
    {"apply", &Words::apply},
    {"clear", &Words::clear},
    {"csv", &Words::csv},
    {"shown", &Words::shown},
    {"passedCount", &Words::passedCount},
    {"learners", &Words::learners},
    {"averageRating", &Words::averageRating},
    {"received", &Words::received},
    {"book", &Words::book},
    {"lesson", &Words::lesson},
    {"key", &Words::key},
    {"staff", &Words::staff},
    {"date", &Words::date},
    {"time", &Words::time},
    {"rating", &Words::rating},
    {"mistakes", &Words::mistakes},
    {"result", &Words::result},
    {"passed", &Words::passed},
    {"notPassed", &Words::notPassed},
    {"analysis", &Words::analysis},
    {"mouseTitle", &Words::mouseTitle},
    {"mouseLatest", &Words::mouseLatest},
    {"mouseBest", &Words::mouseBest},
    {"mouseTests", &Words::mouseTests},
    {"mouseLast", &Words::mouseLast},
    {"noResults", &Words::noResults},
    {"noMouse", &Words::noMouse},
    {"keyPrompt", &Words::keyPrompt},
    {"open", &Words::open},
    {"wrongKey", &Words::wrongKey},
    {"footer", &Words::footer},
    {"moreRows", &Words::moreRows},
    {"laterRows", &Words::laterRows},
    {"previous", &Words::previous},
    {"next", &Words::next},
    {"logOut", &Words::logOut},
    {"ratingNote", &Words::ratingNote},
    {"handCodeTitle", &Words::handCodeTitle},
    {"handCodeLabel", &Words::handCodeLabel},
    {"handCodeTeacher", &Words::handCodeTeacher},
    {"handCodeSubmit", &Words::handCodeSubmit},
    {"handCodeHelp", &Words::handCodeHelp},
    {"handCodeStored", &Words::handCodeStored},
    {"handCodeEmpty", &Words::handCodeEmpty},
    {"handCodeNotLetters", &Words::handCodeNotLetters},
    {"handCodeLength", &Words::handCodeLength},
    {"handCodeCheck", &Words::handCodeCheck},
    {"handCodeDate", &Words::handCodeDate},
    {"handCodeNotStored", &Words::handCodeNotStored},
    {"typed", &Words::typed},
};

// Written once by Load, before the first page; read only after. Each language's words,
// kept HTML-escaped, so that a text goes into the page as text whatever it holds.
std::map<std::string, Words> wordsByLanguage;
// The style sheet exactly as read, written whole into each page's style element.
std::string style;

// An unknown language gets the English words. Before Load has filled the map, at("en") throws
// std::out_of_range.
const Words& wordsFor(const std::string& language) {
    auto found = wordsByLanguage.find(language);
    return found == wordsByLanguage.end() ? wordsByLanguage.at("en") : found->second;
}

std::string escape(const std::string& value) {
    return text::htmlEscape(value);
}

// One file of "name = text" lines; '#' starts a comment line.
std::string readWords(const std::string& path, Words& words) {
    // Reading stops with a message naming the file in four cases: the file cannot be read, a line
    // lacks " = ", a word is missing, or the file has a name no field takes. "" means every word
    // was found.
    std::optional<std::string> bytes = Files::readBytes(path);
    if (!bytes) return "the dashboard's words are missing: " + path;
    std::map<std::string, std::string> found;
    std::istringstream lines(*bytes);
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        // The name ends at the first " = ", so the text may itself hold " = ". A name given twice
        // keeps its last text.
        size_t equals = line.find(" = ");
        if (equals == std::string::npos) return path + ": no \" = \" in \"" + line + "\"";
        found[line.substr(0, equals)] = line.substr(equals + 3);
    }
    for (const auto& [name, member] : kWordNames) {
        auto it = found.find(name);
        if (it == found.end()) return path + " has no word " + name;
        // Erasing each found name leaves only unknown names in found for the check below.
        words.*member = text::htmlEscape(it->second);
        found.erase(it);
    }
    if (!found.empty()) return path + ": unknown word " + found.begin()->first;
    return "";
}

// The escaped text with each "{name}" (escaped as well) replaced by its value.
std::string fill(std::string text, const std::map<std::string, size_t>& values) {
    // Each name is replaced everywhere it occurs: with shown 1000 and total 2500, "{shown} of
    // {total}" becomes "1000 of 2500". The token is escaped so it is in the same form as the
    // stored word. The number put in has no braces, so the inner loop ends.
    for (const auto& [name, value] : values) {
        std::string token = text::htmlEscape("{" + name + "}");
        for (size_t at; (at = text.find(token)) != std::string::npos;)
            text.replace(at, token.size(), std::to_string(value));
    }
    return text;
}

// The day of a result as the teacher reads it: the line's own "05 Mar 2026" in English,
// "05/03/2026" in French, Italian and Spanish, "05-03-2026" in Dutch, "05.03.2026" else.
std::string shownDate(const DecodedResult& r, const std::string& language) {
    // Without an ISO date there is nothing to reorder, so the line's own text is shown.
    if (language == "en" || r.isoDate.empty()) return r.date;
    const std::string separator = language == "fr" || language == "it" || language == "es" ? "/"
                                  : language == "nl"                                       ? "-"
                                                                                           : ".";
    // Day, month and year are cut from "YYYY-MM-DD" at offsets 8, 5 and 0, so French shows
    // "DD/MM/YYYY".
    return r.isoDate.substr(8, 2) + separator + r.isoDate.substr(5, 2) + separator +
           r.isoDate.substr(0, 4);
}

std::string pageStart(const std::string& language, const std::string& title,
                      const std::string& headerEnd) {
    // The title and headerEnd are already HTML (escaped words and built links), so only the
    // language is escaped here.
    return "<!DOCTYPE html>\n<html lang=\"" + escape(language) +
           "\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
           "<title>Lesmora – " +
           title + "</title><style>\n" + style +
           "</style></head><body><header><img src=\"/logo.png\" alt=\"Lesmora\"><h1>" + title +
           "</h1>" + headerEnd + "</header><main>\n";
}

// Log-out is a POST: a link or an image elsewhere cannot end the session.
std::string logOutForm(const std::string& language, const Words& w) {
    // The page's language goes with the POST as a hidden field.
    return "<form class=\"logout\" method=\"post\" action=\"/logout\">"
           "<input type=\"hidden\" name=\"lang\" value=\"" +
           escape(language) + "\"><button type=\"submit\" id=\"logout\">" + w.logOut +
           "</button></form>";
}

// The links to the same view in the other languages (each sets the language cookie and
// comes back without a "lang", so that the cookie decides), and the log-out button.
std::string headerEnd(const DashboardView& view, const Words& w) {
    const std::string& language = view.query.language;
    std::string query = view.query.QueryString();
    query = query.substr(query.find('&') + 1);  // "lang=xx&" always leads
    // Switching language keeps the page; page 1 needs no parameter.
    std::string pagePart = view.page > 1 ? "&page=" + std::to_string(view.page) : "";
    std::string links = pagewords::LanguageRow(language, "/?" + query + pagePart);
    return view.logOut ? links + logOutForm(language, w) : links;
}

// The filters: a plain form, so the page works without any script.
void filters(std::ostream& out, const DashboardQuery& query, const Words& w) {
    // The hidden sort and dir keep the current order when filters change. The clear link keeps
    // only the language. The CSV link carries the full query without the page, so the export
    // covers every matching row, not just this page.
    out << "<form class=\"filters\" method=\"get\" action=\"/\">"
        << "<input type=\"hidden\" name=\"lang\" value=\"" << escape(query.language) << "\">"
        << "<input type=\"hidden\" name=\"sort\" value=\"" << escape(query.sort) << "\">"
        << "<input type=\"hidden\" name=\"dir\" value=\"" << (query.descending ? "desc" : "asc")
        << "\">"
        << "<label>" << w.teacher << "<input type=\"number\" min=\"0\" name=\"teacher\" value=\""
        << (query.teacher ? std::to_string(*query.teacher) : "") << "\"></label>"
        << "<label>" << w.learner << "<input type=\"search\" name=\"learner\" value=\""
        << escape(query.learner) << "\"></label>"
        << "<label>" << w.from << "<input type=\"date\" name=\"from\" value=\""
        << escape(query.from) << "\"></label>"
        << "<label>" << w.to << "<input type=\"date\" name=\"to\" value=\"" << escape(query.to)
        << "\"></label>"
        << "<button type=\"submit\" id=\"apply\">" << w.apply << "</button>"
        << "<a class=\"button\" href=\"/?lang=" << escape(query.language) << "\">" << w.clear
        << "</a><span class=\"spacer\"></span>"
        << "<a class=\"button csv\" id=\"csv\" href=\"/results.csv?" << escape(query.QueryString())
        << "\">" << w.csv << "</a></form>\n";
}

// The rating as the teacher reads it: the result page's verdict and the plain number
// (100: the allowed time used exactly), never a percentage.
std::string ratingShown(int rating, const std::string& verdict) {
    // The verdict is escaped here; the rating number is written as it is.
    return "<span class=\"verdict\">" + escape(verdict) + "</span> <b class=\"figure\">" +
           std::to_string(rating) + "</b>";
}

void summary(std::ostream& out, const DashboardCounts& c, const Words& w) {
    // The average uses the same integer division as the verdict in View. With no rows shown, a
    // dash is printed instead of dividing by zero. The total after the slash ignores the filters.
    out << "<section class=\"summary\"><div><b id=\"shown\">" << c.shown << "</b><span>" << w.shown
        << " / " << c.total << "</span></div><div><b>" << c.passed << "</b><span>" << w.passedCount
        << "</span></div><div><b>" << c.learners << "</b><span>" << w.learners
        << "</span></div><div><b id=\"average\">"
        << (c.shown == 0 ? std::string("–") : std::to_string(c.ratingSum / c.shown)) << "</b><span>"
        << w.averageRating << (c.averageVerdict.empty() ? "" : " · " + escape(c.averageVerdict))
        << "</span></div></section>\n"
        << "<p class=\"legend\" id=\"rating-note\">" << w.ratingNote << "</p>\n";
}

// The column heads link to the view sorted by them; a second click turns the order.
void resultsHead(std::ostream& out, const DashboardQuery& query, const Words& w) {
    // title refers into w, which outlives the loop; numeric adds the num class.
    struct Column {
        const char* name;
        const std::string& title;
        bool numeric = false;
    };
    const Column columns[] = {
        {"received", w.received},       {"learner", w.learner}, {"book", w.book},
        {"lesson", w.lesson},           {"key", w.key},         {"staff", w.staff},
        {"date", w.date, true},         {"time", w.time, true}, {"rating", w.rating, true},
        {"mistakes", w.mistakes, true}, {"passed", w.result},   {"teacher", w.teacher, true}};
    out << "<table id=\"results\"><thead><tr>";
    for (const Column& c : columns) {
        bool sorted = query.sort == c.name;
        // A column not yet sorted by starts descending, and the sorted one flips. Under rating
        // descending, for example, the rating head links to dir=asc.
        bool nextDescending = sorted ? !query.descending : true;
        std::string classes = std::string(sorted ? "sorted " : "") + (c.numeric ? "num" : "");
        out << "<th" << (classes.empty() ? "" : " class=\"" + classes + "\"") << "><a href=\"/?"
            << escape(query.QueryString(c.name, nextDescending)) << "\">" << c.title
            << (sorted ? (query.descending ? " ▼" : " ▲") : "") << "</a></th>";
    }
    out << "<th>" << w.analysis << "</th></tr></thead><tbody>\n";
}

void resultRow(std::ostream& out, const DecodedResult& r, const DashboardQuery& query,
               const Words& w) {
    const std::string& language = query.language;
    // The row whose id equals the query's typedId gets the just-typed class. The book name falls
    // back to its letter when it is unknown, and a lesson shows its number, with its name after a
    // dot when there is one.
    out << "<tr class=\"result" << (r.id == query.typedId ? " just-typed" : "") << "\" data-id=\""
        << r.id << "\">"
        << "<td class=\"small\">" << LocalTime(r.received)
        << (r.typed ? " <span class=\"badge typed\">" + w.typed + "</span>" : "") << "</td>"
        << "<td class=\"learner\">" << escape(r.learner) << "</td>"
        << "<td>" << escape(r.bookName.empty() ? r.book : r.bookName) << "</td>"
        << "<td>" << r.lesson << (r.lessonName.empty() ? "" : " · ") << escape(r.lessonName)
        << "</td>"
        << "<td class=\"nowrap\">" << escape(r.scale) << "</td>"
        << "<td class=\"nowrap\">" << escape(r.staff) << "</td>"
        << "<td class=\"num\">" << escape(shownDate(r, language)) << "</td>"
        << "<td class=\"num\">" << r.seconds << " s</td>"
        << "<td class=\"num rating\">" << ratingShown(r.rating, r.verdict) << "</td>"
        << "<td class=\"num\">" << r.mistakes << "</td>"
        << "<td><span class=\"badge " << (r.passed ? "pass\">" : "fail\">")
        << (r.passed ? w.passed : w.notPassed) << "</span></td>"
        << "<td class=\"num\">" << r.teacher << "</td>"
        << "<td><details><summary>" << w.analysis << "</summary><div>" << r.analysis
        << "</div></details></td></tr>\n";
}

// Which rows the page shows of how many, and the links to the pages beside it.
void pager(std::ostream& out, const DashboardView& view, const Words& w) {
    if (view.lastPage == 1) return;
    // Rows are counted from 0. Page 3, with 1000 per page and 2300 shown, starts at 2000, so the
    // note reads rows 2001 to 2300 of 2300.
    size_t first = (static_cast<size_t>(view.page) - 1) * view.rowsPerPage;
    size_t total = static_cast<size_t>(view.counts.shown);
    // Page 1 uses moreRows with the rows shown and the total; later pages use laterRows with their
    // first and last row.
    std::string note =
        view.page == 1
            ? fill(w.moreRows, {{"shown", view.rows.size()}, {"total", total}})
            : fill(w.laterRows,
                   {{"first", first + 1}, {"last", first + view.rows.size()}, {"total", total}});
    out << "<p class=\"empty\" id=\"more\">" << note;
    // The added page is joined with &amp; because it sits inside an href, matching the escaped
    // query before it.
    std::string here = escape(view.query.QueryString());
    if (view.page > 1)
        out << " <a id=\"previous\" href=\"/?" << here << "&amp;page=" << view.page - 1 << "\">"
            << w.previous << "</a>";
    if (view.page < view.lastPage)
        out << " <a id=\"next\" href=\"/?" << here << "&amp;page=" << view.page + 1 << "\">"
            << w.next << "</a>";
    out << "</p>\n";
}

void results(std::ostream& out, const DashboardView& view, const Words& w) {
    // The count, not the page's rows, decides the empty message, so a query matching nothing
    // writes no table and no pager.
    if (view.counts.shown == 0) {
        out << "<p class=\"empty\">" << w.noResults << "</p>\n";
        return;
    }
    resultsHead(out, view.query, w);
    for (const DecodedResult& r : view.rows) resultRow(out, r, view.query, w);
    out << "</tbody></table>\n";
    pager(out, view, w);
}

std::string handCodeProblem(const HandCodeForm& form, const Words& w) {
    using handcode::Problem;
    // A code that could not be stored is reported before any problem with its form.
    if (form.notStored) return w.handCodeNotStored;
    switch (form.problem) {
        case Problem::Empty:
            return w.handCodeEmpty;
        case Problem::NotLetters:
            return w.handCodeNotLetters;
        case Problem::Length:
            // For a Length problem, the number of letters given goes into {letters}.
            return fill(w.handCodeLength, {{"letters", form.letters}});
        case Problem::CheckLetter:
            return w.handCodeCheck;
        case Problem::Date:
            return w.handCodeDate;
        case Problem::None:
            break;
    }
    return "";
}

// The form to type a hand code: a plain POST to this server, behind the same key as the
// page (the session cookie is SameSite=Strict, so another site cannot send it).
void handCodeForm(std::ostream& out, const DashboardView& view, const Words& w) {
    const HandCodeForm& form = view.handCode;
    const std::string problem = handCodeProblem(form, w);
    // The typed code and the teacher number are written back escaped, so a rejected code can be
    // corrected in place. aria-invalid marks the field while there is a problem.
    out << "<section class=\"handcode\" id=\"handcode\"><h2>" << w.handCodeTitle << "</h2>"
        << "<form method=\"post\" action=\"/handcode\">"
        << "<input type=\"hidden\" name=\"lang\" value=\"" << escape(view.query.language) << "\">"
        << "<label>" << w.handCodeLabel
        << "<input type=\"text\" name=\"code\" id=\"code\" maxlength=\"64\" autocomplete=\"off\" "
           "spellcheck=\"false\" placeholder=\"ABC-DEFG-HI-JKLMN\" value=\""
        << escape(form.typed) << "\"" << (problem.empty() ? "" : " aria-invalid=\"true\"")
        << "></label>"
        << "<label>" << w.handCodeTeacher
        << "<input type=\"number\" min=\"0\" name=\"teacher\" id=\"code-teacher\" value=\""
        << escape(form.teacher) << "\"></label>"
        << "<button type=\"submit\" id=\"decode\">" << w.handCodeSubmit << "</button></form>";
    // A problem takes the place of the stored note, and the stored note also needs a typed id
    // above 0.
    if (!problem.empty())
        out << "<p class=\"error\" id=\"handcode-problem\" role=\"alert\">" << problem << "</p>";
    else if (view.query.typedId > 0)
        out << "<p class=\"stored\" id=\"handcode-stored\">" << w.handCodeStored << "</p>";
    out << "<p class=\"hint\">" << w.handCodeHelp << "</p></section>\n";
}

// Mouse times: the latest and the best of each learner's tests.
void mouseTable(std::ostream& out, const std::vector<LearnerMouseTimes>& mouse, const Words& w) {
    // The heading is written even when there are no mouse tests; the empty note follows it.
    out << "<h2>" << w.mouseTitle << "</h2>\n";
    if (mouse.empty()) {
        out << "<p class=\"empty\">" << w.noMouse << "</p>\n";
        return;
    }
    out << "<table id=\"mouse\"><thead><tr><th>" << w.learner << "</th><th class=\"num\">"
        << w.mouseLatest << "</th><th class=\"num\">" << w.mouseBest << "</th><th class=\"num\">"
        << w.mouseTests << "</th><th>" << w.mouseLast << "</th></tr></thead><tbody>\n";
    // Times are written in milliseconds as stored, and the last test's receive time goes through
    // LocalTime.
    for (const LearnerMouseTimes& p : mouse)
        out << "<tr class=\"mouse\"><td class=\"learner\">" << escape(p.name)
            << "</td><td class=\"num\">" << p.latest << " ms</td><td class=\"num\">" << p.best
            << " ms</td><td class=\"num\">" << p.tests << "</td><td class=\"small\">"
            << LocalTime(p.last) << "</td></tr>\n";
    out << "</tbody></table>\n";
}

}  // namespace

// The style sheet is read first, then each language's words. The first failure is returned as text
// and stops loading; "" means everything is in place.
std::string Load(const std::string& folder) {
    std::optional<std::string> css = Files::readBytes(folder + "style.css");
    if (!css) return "the dashboard's style sheet is missing: " + folder + "style.css";
    style = *css;
    for (const std::string& language : pagewords::Languages())
        if (std::string error = readWords(folder + "words." + language, wordsByLanguage[language]);
            !error.empty())
            return error;
    return "";
}

std::string Render(const DashboardView& view) {
    // The order of the calls below is the order of the sections on the page.
    const Words& w = wordsFor(view.query.language);
    std::ostringstream out;
    out << pageStart(view.query.language, w.title, headerEnd(view, w));
    filters(out, view.query, w);
    summary(out, view.counts, w);
    handCodeForm(out, view, w);
    results(out, view, w);
    mouseTable(out, view.mouse, w);
    out << "<footer>" << w.footer << "</footer></main></body></html>\n";
    return out.str();
}

// The key page's language links all go to "/". The form posts the key to /login with the language,
// and wrongKey adds an error beside the field.
std::string KeyPage(const std::string& language, bool wrongKey) {
    const Words& w = wordsFor(language);
    return pageStart(language, w.title, pagewords::LanguageRow(language, "/")) +
           "<form class=\"key\" method=\"post\" action=\"/login\">" +
           "<input type=\"hidden\" name=\"lang\" value=\"" + escape(language) +
           "\"><label for=\"key\">" + w.keyPrompt +
           "</label><input type=\"password\" id=\"key\" name=\"key\" autofocus>" +
           (wrongKey ? "<span class=\"error\">" + w.wrongKey + "</span>" : "") +
           "<button type=\"submit\">" + w.open + "</button></form></main></body></html>\n";
}

std::string LocalTime(int64_t seconds) {
    // A time of 0 or less is taken as unknown and shows as empty.
    if (seconds <= 0) return "";
    std::time_t t = seconds;
    std::tm local{};
    // localtime_r gives the server's local time zone. The 16 characters from year to minute fit
    // the 32-byte buffer.
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

}  // namespace dashboardpage
