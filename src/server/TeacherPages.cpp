/*
 * Builds the teacher area's HTML pages as strings: log in, join by invitation, the class list, one
 * class, one learner, password change and a plain message. Each page goes through page(), which
 * adds the doctype, the language attribute, the shared style sheet, the language row and the
 * title. Pages for a signed-in teacher start with header(), which shows the teacher's name, the
 * navigation links and a logout form. Texts from the caller and from the word tables are escaped
 * with e() as they are put into the markup. Each form that posts carries a hidden csrf field.
 */
#include "server/TeacherPages.h"

#include <algorithm>

#include "server/PageWords.h"
#include "server/PracticeChart.h"
#include "text/Percent.h"
#include "text/Text.h"

namespace teacherpages {

namespace {

// Each text given by a caller goes through here before it enters the markup, whether it lands in
// element text or in a double-quoted attribute value.
std::string e(const std::string& text) {
    return text::htmlEscape(text);
}

// Numbers need no escaping: ids, counts and ratings go in as plain decimals.
std::string n(int64_t number) {
    return std::to_string(number);
}

// A page text of the page's language, escaped for the page.
std::string w(const Locale& at, const char* name) {
    return e(pagewords::Word(at.language, name));
}

// The values are filled into the word before the escape, so they are escaped together with it. For
// example, "bookLesson" with book "A" and lesson 3 is filled first and then escaped as a whole.
std::string w(const Locale& at, const char* name,
              const std::map<std::string, std::string>& values) {
    return e(pagewords::Fill(pagewords::Word(at.language, name), values));
}

// One style sheet, put inline in the head of every page. .scroll wraps tables so that wide ones
// scroll sideways. td.n right-aligns numbers, td.d keeps dates on one line and .code sets join
// codes apart. Below 40em the cells get less padding, and the learners' table stops wrapping.
const char* kStyle =
    "body{font-family:sans-serif;margin:0 auto;max-width:60em;padding:0.5em;line-height:1.4;"
    "color:#222}"
    "header{display:flex;flex-wrap:wrap;gap:0.5em;align-items:center;justify-content:space-between;"
    "border-bottom:1px solid #ccc;margin-bottom:1em}"
    "h1{font-size:1.4em;margin:0.3em 0}h2{font-size:1.15em;margin-top:1.5em}"
    ".scroll{overflow-x:auto}table{border-collapse:collapse;min-width:100%}"
    "th,td{border-bottom:1px solid #ddd;padding:0.3em 0.5em;text-align:left;vertical-align:top}"
    "th{background:#f3f3f3}td.n{text-align:right}"
    "form.inline{display:inline}label{display:block;margin:0.4em 0}"
    "input,select,button{font-size:1em;padding:0.3em;max-width:100%}"
    ".problem{color:#a00;font-weight:bold}.done{color:#070;font-weight:bold}"
    ".code{font-family:monospace;font-size:1.3em;letter-spacing:0.15em;background:#eef;"
    "padding:0 0.3em}"
    "nav.languages{font-size:0.9em;text-align:right;margin-bottom:0.3em}"
    "nav.languages a,nav.languages strong{display:inline-block;padding:0.2em 0.3em}"
    "svg.weeks{width:100%;max-width:30em;height:auto;display:block}td.d{white-space:nowrap}"
    ".legend{color:#555;font-size:0.9em;margin-top:0}"
    ".missed{display:flex;flex-wrap:wrap;gap:2px}"
    ".missed .note{min-width:3.2em;padding:0.5em 0.3em;text-align:center}"
    ".missed b{display:block;font-size:1.2em}.missed span{font-size:0.85em;color:#333}"
    "@media (max-width:40em){th,td{padding:0.25em}table.learners td{white-space:nowrap}}";

// The title is escaped here, so callers pass the raw word from pagewords::Word rather than w();
// passing w() would escape it twice. The body goes in as it is, so the callers must already have
// escaped everything in it.
std::string page(const Locale& at, const std::string& title, const std::string& body) {
    return "<!DOCTYPE html>\n<html lang=\"" + e(at.language) +
           "\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
           "<title>" +
           e(title) + " - Lesmora</title><style>" + kStyle + "</style></head><body>\n" +
           pagewords::LanguageRow(at.language, at.here) + "\n" + body + "\n</body></html>\n";
}

// The log-in and join pages pass a form token, because no session exists yet. Signed-in pages pass
// the session's own token.
std::string csrfField(const std::string& token) {
    return "<input type=\"hidden\" name=\"csrf\" value=\"" + e(token) + "\">";
}

// The title is escaped here, so it is passed raw. Logging out is a POST form with the csrf field
// rather than a plain link.
std::string header(const Locale& at, const accounts::Session& session, const std::string& title) {
    return "<header><h1>" + e(title) + "</h1><div>" + e(session.teacher.name) +
           " &middot; <a href=\"/teacher\">" + w(at, "navClasses") +
           "</a> &middot; <a href=\"/teacher/password\">" + w(at, "navPassword") +
           "</a> <form class=\"inline\" method=\"post\" action=\"/teacher/logout\">" +
           csrfField(session.csrf) + "<button>" + w(at, "logOut") +
           "</button></form></div></header>\n";
}

// An empty problem gives an empty string, so every page can append this line unconditionally.
std::string problemLine(const std::string& problem) {
    return problem.empty() ? "" : "<p class=\"problem\">" + e(problem) + "</p>\n";
}

// An empty book means the lesson came from an uploaded file and is shown with the "uploadedLesson"
// word. Otherwise "bookLesson" is filled with the book and the number. With a title, e.g. "Scales"
// in book B lesson 4, the title comes first and the place follows in small text. Result rows pass
// an empty title, so they show the place alone.
std::string lessonOf(const Locale& at, const std::string& book, int64_t lesson,
                     const std::string& title) {
    std::string where = book.empty() ? w(at, "uploadedLesson")
                                     : w(at, "bookLesson", {{"book", book}, {"lesson", n(lesson)}});
    return title.empty() ? where : e(title) + " <small>(" + where + ")</small>";
}

// `complete` goes into the autocomplete attribute without escaping, so callers pass literal
// values: "current-password" when logging in and "new-password" when joining.
std::string nameAndPassword(const Locale& at, const char* passwordLabel, const char* complete) {
    return "<label>" + w(at, "name") +
           " <input name=\"name\" autocomplete=\"username\" required></label><label>" +
           w(at, passwordLabel) + " <input name=\"password\" type=\"password\" autocomplete=\"" +
           complete + "\" required></label>";
}

}  // namespace

// The log-in form posts the name and password together with the form token to /teacher/login.
std::string LogIn(const Locale& at, const std::string& formToken, const std::string& problem) {
    return page(at, pagewords::Word(at.language, "logInTitle"),
                "<h1>" + w(at, "logInHeading") + "</h1>\n" + problemLine(problem) +
                    "<form method=\"post\" action=\"/teacher/login\">" + csrfField(formToken) +
                    nameAndPassword(at, "password", "current-password") + "<button>" +
                    w(at, "logInButton") + "</button></form>");
}

// The invitation token goes back in the hidden field "token", so the join post carries the
// invitation along with the new name and password.
std::string Join(const Locale& at, const std::string& formToken, const std::string& invitation,
                 const std::string& problem) {
    return page(at, pagewords::Word(at.language, "joinTitle"),
                "<h1>" + w(at, "joinHeading") + "</h1>\n" + problemLine(problem) +
                    "<form method=\"post\" action=\"/teacher/join\">" + csrfField(formToken) +
                    "<input type=\"hidden\" name=\"token\" value=\"" + e(invitation) + "\">" +
                    nameAndPassword(at, "newPasswordLabel", "new-password") + "<button>" +
                    w(at, "makeAccount") + "</button></form>");
}

// Lists the teacher's classes with their join codes, followed by a form for a new class.
// Administrators also get the invitation section.
std::string ClassList(const Locale& at, const accounts::Session& session,
                      const std::vector<classes::Class>& list, const std::string& invitationLink,
                      const std::string& problem) {
    const std::string title = pagewords::Word(at.language, "yourClasses");
    std::string body = header(at, session, title) + problemLine(problem);
    if (list.empty())
        body += "<p>" + w(at, "noClass") + "</p>\n";
    else {
        // Each class name links to its own page by numeric id.
        body += "<div class=\"scroll\"><table><tr><th>" + w(at, "class") + "</th><th>" +
                w(at, "joinCode") + "</th></tr>\n";
        for (const classes::Class& c : list)
            body += "<tr><td><a href=\"/teacher/class?id=" + n(c.id) + "\">" + e(c.name) +
                    "</a></td><td><span class=\"code\">" + e(c.code) + "</span></td></tr>\n";
        body += "</table></div>\n";
    }
    // The browser caps the new class name at 80 characters through maxlength; the form posts to
    // /teacher/classes.
    body += "<h2>" + w(at, "newClass") + "</h2><form method=\"post\" action=\"/teacher/classes\">" +
            csrfField(session.csrf) + "<label>" + w(at, "name") +
            " <input name=\"name\" maxlength=\"80\" required></label><button>" +
            w(at, "makeClass") + "</button></form>\n";
    // Only administrators see the invitation section. The link paragraph appears only when the
    // caller passes a non-empty link.
    if (session.teacher.admin) {
        body += "<h2>" + w(at, "inviteTeacher") + "</h2>";
        if (!invitationLink.empty())
            body += "<p>" + w(at, "inviteLinkNote") + "</p><p><code>" + e(invitationLink) +
                    "</code></p>";
        body += "<form method=\"post\" action=\"/teacher/invite\">" + csrfField(session.csrf) +
                "<button>" + w(at, "makeInvitation") + "</button></form>\n";
    }
    return page(at, title, body);
}

// Shows the join code, a table of learners, a table of assignments and the form to assign a
// lesson. An empty list shows a sentence instead of its table.
std::string ClassPage(const Locale& at, const accounts::Session& session, const classes::Class& c,
                      const std::vector<classes::Assignment>& assignments,
                      const std::vector<classes::LearnerRow>& learners, const Books& books,
                      const std::string& problem) {
    std::string body = header(at, session, c.name) + problemLine(problem) + "<p>" +
                       w(at, "joinCodeLabel") + " <span class=\"code\">" + e(c.code) + "</span> " +
                       w(at, "joinCodeNote") + "</p>\n";
    body += "<h2>" + w(at, "learners") + "</h2>\n";
    if (learners.empty())
        body += "<p>" + w(at, "noLearner") + "</p>\n";
    else {
        // On a phone the learners' rows stay one line high; the table scrolls sideways.
        body += "<div class=\"scroll\"><table class=\"learners\"><tr>";
        // The order of these headings must match the order of the cells in each row below.
        for (const char* head : {"learner", "lessonsPassed", "examinations", "averageRating",
                                 "lastRating", "assignmentsDone", "practiceThisWeek", "mostMissed"})
            body += "<th>" + w(at, head) + "</th>";
        body += "</tr>\n";
        // The learner's name is percent-encoded in the link's query, and "&amp;" is the escaped
        // ampersand between the two parameters. "Assignments done" reads as done of total, where
        // total is the number of this class's assignments, e.g. 2 of 5.
        for (const classes::LearnerRow& l : learners)
            body += "<tr><td><a href=\"/teacher/learner?class=" + n(c.id) +
                    "&amp;name=" + text::percentEncode(l.name) + "\">" + e(l.name) +
                    "</a></td><td class=\"n\">" + n(l.lessonsPassed) + "</td><td class=\"n\">" +
                    n(l.examinations) + "</td><td class=\"n\">" + n(l.averageRating) +
                    "</td><td class=\"n\">" + n(l.lastRating) + "</td><td class=\"n\">" +
                    w(at, "ofTotal",
                      {{"done", n(l.assignmentsDone)},
                       {"total", n(static_cast<int64_t>(assignments.size()))}}) +
                    "</td><td class=\"n\">" +
                    w(at, "minutesShort", {{"minutes", n(l.minutesThisWeek)}}) + "</td><td>" +
                    e(l.missed) + "</td></tr>\n";
        body += "</table></div>\n";
    }
    body += "<h2>" + w(at, "assignments") + "</h2>\n";
    if (assignments.empty())
        body += "<p>" + w(at, "nothingAssigned") + "</p>\n";
    else {
        body += "<div class=\"scroll\"><table><tr><th>" + w(at, "lesson") + "</th><th>" +
                w(at, "due") + "</th><th>" + w(at, "doneBy") + "</th></tr>\n";
        for (const classes::Assignment& a : assignments)
            body += "<tr><td>" + lessonOf(at, a.book, a.lesson, a.title) + "</td><td class=\"d\">" +
                    e(a.due) + "</td><td class=\"n\">" + n(a.done) + "</td></tr>\n";
        body += "</table></div>\n";
    }
    // The form is multipart because it may carry a lesson file. The empty book option stands for
    // an uploaded lesson; lesson numbers are limited to 1 through 999 in the browser.
    body += "<h2>" + w(at, "assignLesson") +
            "</h2><form method=\"post\" action=\"/teacher/assign\" "
            "enctype=\"multipart/form-data\">" +
            csrfField(session.csrf) + "<input type=\"hidden\" name=\"class\" value=\"" + n(c.id) +
            "\"><label>" + w(at, "book") + " <select name=\"book\"><option value=\"\">" +
            w(at, "uploadedOption") + "</option>";
    // Each entry of books pairs a letter, used as the option's value, with the book's name.
    for (const auto& [letter, name] : books)
        body += "<option value=\"" + e(letter) + "\">" + e(letter) + ": " + e(name) + "</option>";
    body += "</select></label><label>" + w(at, "lessonNumber") +
            " <input name=\"lesson\" type=\"number\" min=\"1\" max=\"999\"></label><label>" +
            w(at, "orLessonFile") +
            " <input name=\"lessonfile\" type=\"file\" accept=\".ini,.txt\"></label><label>" +
            w(at, "due") + " <input name=\"due\" type=\"date\" required></label><button>" +
            w(at, "assign") + "</button></form>\n";
    return page(at, c.name, body);
}

// Shows the learner's assignments, a practice chart, the most missed notes and the reported
// examinations, each with a fallback sentence when there is nothing to show.
std::string LearnerPage(const Locale& at, const accounts::Session& session, const classes::Class& c,
                        const classes::LearnerDetail& learner) {
    std::string body = header(at, session, learner.name) + "<p>" + w(at, "class") +
                       " <a href=\"/teacher/class?id=" + n(c.id) + "\">" + e(c.name) +
                       "</a></p>\n<h2>" + w(at, "assignments") + "</h2>\n";
    if (learner.assignments.empty())
        body += "<p>" + w(at, "nothingAssignedLearner") + "</p>\n";
    else {
        body += "<div class=\"scroll\"><table><tr><th>" + w(at, "lesson") + "</th><th>" +
                w(at, "due") + "</th><th>" + w(at, "done") + "</th></tr>\n";
        for (const classes::Assignment& a : learner.assignments)
            body += "<tr><td>" + lessonOf(at, a.book, a.lesson, a.title) + "</td><td class=\"d\">" +
                    e(a.due) + "</td><td>" +
                    (a.done ? "<span class=\"done\">" + w(at, "doneMark") + "</span>"
                            : w(at, "notYet")) +
                    "</td></tr>\n";
        body += "</table></div>\n";
    }
    body += "<h2>" + w(at, "practiceTitle") + "</h2>\n";
    // The chart is drawn only when some week has a positive value. With no weeks, or with all of
    // them at zero, the "practiceNone" sentence is shown instead.
    const bool practised = std::any_of(learner.weeks.begin(), learner.weeks.end(),
                                       [](const auto& week) { return week.second > 0; });
    body += practised ? practicechart::WeeksSvg(learner.weeks, at.language)
                      : "<p>" + w(at, "practiceNone") + "</p>\n";
    body += "<h2>" + w(at, "missedTitle") + "</h2>\n";
    body += learner.missed.empty() ? "<p>" + w(at, "noneShared") + "</p>\n"
                                   : practicechart::MissedColumns(learner.missed, at.language);
    body += "<h2>" + w(at, "examinationsTitle") + "</h2>\n";
    if (learner.results.empty())
        body += "<p>" + w(at, "noneReported") + "</p>\n";
    else {
        body += "<div class=\"scroll\"><table><tr>";
        // The order of these headings must match the order of the cells in each result row below.
        for (const char* head : {"date", "lesson", "rating", "mistakes", "seconds", "passed"})
            body += "<th>" + w(at, head) + "</th>";
        body += "</tr>\n";
        for (const classes::ResultRow& r : learner.results)
            body += "<tr><td class=\"d\">" + e(r.date) + "</td><td>" +
                    lessonOf(at, r.book, r.lesson, "") + "</td><td class=\"n\">" + n(r.rating) +
                    "</td><td class=\"n\">" + n(r.mistakes) + "</td><td class=\"n\">" +
                    n(r.seconds) + "</td><td>" + w(at, r.passed ? "yes" : "no") + "</td></tr>\n";
        body += "</table></div>\n";
    }
    return page(at, learner.name, body);
}

// The page title uses the navigation word, while the header shows "changePassword". When `changed`
// is set, a confirmation line appears above the form.
std::string Password(const Locale& at, const accounts::Session& session, const std::string& problem,
                     bool changed) {
    return page(at, pagewords::Word(at.language, "navPassword"),
                header(at, session, pagewords::Word(at.language, "changePassword")) +
                    problemLine(problem) +
                    (changed ? "<p class=\"done\">" + w(at, "passwordChanged") + "</p>" : "") +
                    "<form method=\"post\" action=\"/teacher/password\">" +
                    csrfField(session.csrf) + "<label>" + w(at, "presentPassword") +
                    " <input name=\"old\" type=\"password\" autocomplete=\"current-password\" "
                    "required></label><label>" +
                    w(at, "newPassword") +
                    " <input name=\"new\" type=\"password\" autocomplete=\"new-password\" "
                    "required></label><button>" +
                    w(at, "change") + "</button></form>");
}

// Both the title and the sentence are escaped; the only way onward is a link back to /teacher.
std::string Message(const Locale& at, const std::string& title, const std::string& sentence) {
    return page(at, title,
                "<h1>" + e(title) + "</h1><p>" + e(sentence) + "</p><p><a href=\"/teacher\">" +
                    w(at, "back") + "</a></p>");
}

}  // namespace teacherpages
