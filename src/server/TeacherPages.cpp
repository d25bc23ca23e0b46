#include "server/TeacherPages.h"

#include <algorithm>

#include "text/Text.h"

namespace teacherpages {

namespace {

std::string e(const std::string& text) {
    return text::htmlEscape(text);
}

std::string n(int64_t number) {
    return std::to_string(number);
}

// The name as a query value: every byte but letters and digits as %XX.
std::string queryValue(const std::string& text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string encoded;
    for (unsigned char c : text) {
        if (std::isalnum(c)) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 15];
        }
    }
    return encoded;
}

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
    ".bar{background:#48c;height:0.9em;display:inline-block;vertical-align:middle}"
    "@media (max-width:40em){th,td{padding:0.25em}table.learners td{white-space:nowrap}}";

std::string page(const std::string& title, const std::string& body) {
    return "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
           "<title>" +
           e(title) + " - Lesmora</title><style>" + kStyle + "</style></head><body>\n" + body +
           "\n</body></html>\n";
}

std::string csrfField(const std::string& token) {
    return "<input type=\"hidden\" name=\"csrf\" value=\"" + e(token) + "\">";
}

std::string header(const accounts::Session& session, const std::string& title) {
    return "<header><h1>" + e(title) + "</h1><div>" + e(session.teacher.name) +
           " &middot; <a href=\"/teacher\">Classes</a> &middot; <a "
           "href=\"/teacher/password\">Password</a> "
           "<form class=\"inline\" method=\"post\" action=\"/teacher/logout\">" +
           csrfField(session.csrf) + "<button>Log out</button></form></div></header>\n";
}

std::string problemLine(const std::string& problem) {
    return problem.empty() ? "" : "<p class=\"problem\">" + e(problem) + "</p>\n";
}

std::string lessonOf(const std::string& book, int64_t lesson, const std::string& title) {
    std::string where = book.empty() ? "uploaded lesson" : "book " + book + ", lesson " + n(lesson);
    return title.empty() ? e(where) : e(title) + " <small>(" + e(where) + ")</small>";
}

}  // namespace

std::string LogIn(const std::string& formToken, const std::string& problem) {
    return page("Log in",
                "<h1>Lesmora: log in</h1>\n" + problemLine(problem) +
                    "<form method=\"post\" action=\"/teacher/login\">" + csrfField(formToken) +
                    "<label>Name <input name=\"name\" autocomplete=\"username\" required></label>"
                    "<label>Password <input name=\"password\" type=\"password\" "
                    "autocomplete=\"current-password\" required></label>"
                    "<button>Log in</button></form>");
}

std::string Join(const std::string& formToken, const std::string& invitation,
                 const std::string& problem) {
    return page("Join",
                "<h1>Lesmora: make your teacher account</h1>\n" + problemLine(problem) +
                    "<form method=\"post\" action=\"/teacher/join\">" + csrfField(formToken) +
                    "<input type=\"hidden\" name=\"token\" value=\"" + e(invitation) +
                    "\">"
                    "<label>Name <input name=\"name\" autocomplete=\"username\" required></label>"
                    "<label>Password (at least 10 characters) <input name=\"password\" "
                    "type=\"password\" autocomplete=\"new-password\" required></label>"
                    "<button>Make the account</button></form>");
}

std::string ClassList(const accounts::Session& session, const std::vector<classes::Class>& list,
                      const std::string& invitationLink, const std::string& problem) {
    std::string body = header(session, "Your classes") + problemLine(problem);
    if (list.empty())
        body += "<p>No class yet.</p>\n";
    else {
        body += "<div class=\"scroll\"><table><tr><th>Class</th><th>Join code</th></tr>\n";
        for (const classes::Class& c : list)
            body += "<tr><td><a href=\"/teacher/class?id=" + n(c.id) + "\">" + e(c.name) +
                    "</a></td><td><span class=\"code\">" + e(c.code) + "</span></td></tr>\n";
        body += "</table></div>\n";
    }
    body += "<h2>New class</h2><form method=\"post\" action=\"/teacher/classes\">" +
            csrfField(session.csrf) +
            "<label>Name <input name=\"name\" maxlength=\"80\" required></label>"
            "<button>Make the class</button></form>\n";
    if (session.teacher.admin) {
        body += "<h2>Invite a teacher</h2>";
        if (!invitationLink.empty())
            body +=
                "<p>Send this link to the teacher; it works once, for seven days:</p>"
                "<p><code>" +
                e(invitationLink) + "</code></p>";
        body += "<form method=\"post\" action=\"/teacher/invite\">" + csrfField(session.csrf) +
                "<button>Make an invitation link</button></form>\n";
    }
    return page("Your classes", body);
}

std::string ClassPage(const accounts::Session& session, const classes::Class& c,
                      const std::vector<classes::Assignment>& assignments,
                      const std::vector<classes::LearnerRow>& learners, const Books& books,
                      const std::string& problem) {
    std::string body = header(session, c.name) + problemLine(problem) +
                       "<p>Join code: <span class=\"code\">" + e(c.code) +
                       "</span> (the learners type it in the program's settings)</p>\n";
    body += "<h2>Learners</h2>\n";
    if (learners.empty())
        body += "<p>No learner has reported with this class's code yet.</p>\n";
    else {
        // On a phone the learners' rows stay one line high; the table scrolls sideways.
        body +=
            "<div class=\"scroll\"><table class=\"learners\"><tr><th>Learner</th><th>Lessons "
            "passed</th>"
            "<th>Examinations</th><th>Average rating</th><th>Last rating</th>"
            "<th>Assignments done</th><th>Practice this week</th><th>Most missed</th></tr>\n";
        for (const classes::LearnerRow& l : learners)
            body += "<tr><td><a href=\"/teacher/learner?class=" + n(c.id) +
                    "&amp;name=" + queryValue(l.name) + "\">" + e(l.name) +
                    "</a></td><td class=\"n\">" + n(l.lessonsPassed) + "</td><td class=\"n\">" +
                    n(l.examinations) + "</td><td class=\"n\">" + n(l.averageRating) +
                    "%</td><td class=\"n\">" + n(l.lastRating) + "%</td><td class=\"n\">" +
                    n(l.assignmentsDone) + " of " + n(static_cast<int64_t>(assignments.size())) +
                    "</td><td class=\"n\">" + n(l.minutesThisWeek) + " min</td><td>" + e(l.missed) +
                    "</td></tr>\n";
        body += "</table></div>\n";
    }
    body += "<h2>Assignments</h2>\n";
    if (assignments.empty())
        body += "<p>Nothing assigned yet.</p>\n";
    else {
        body +=
            "<div class=\"scroll\"><table><tr><th>Lesson</th><th>Due</th><th>Done by</th></tr>\n";
        for (const classes::Assignment& a : assignments)
            body += "<tr><td>" + lessonOf(a.book, a.lesson, a.title) + "</td><td>" + e(a.due) +
                    "</td><td class=\"n\">" + n(a.done) + "</td></tr>\n";
        body += "</table></div>\n";
    }
    body +=
        "<h2>Assign a lesson</h2><form method=\"post\" action=\"/teacher/assign\" "
        "enctype=\"multipart/form-data\">" +
        csrfField(session.csrf) + "<input type=\"hidden\" name=\"class\" value=\"" + n(c.id) +
        "\"><label>Book <select name=\"book\"><option value=\"\">(an uploaded lesson "
        "file)</option>";
    for (const auto& [letter, name] : books)
        body += "<option value=\"" + e(letter) + "\">" + e(letter) + ": " + e(name) + "</option>";
    body +=
        "</select></label><label>Lesson number <input name=\"lesson\" type=\"number\" "
        "min=\"1\" max=\"999\"></label><label>or a lesson file <input name=\"lessonfile\" "
        "type=\"file\" accept=\".ini,.txt\"></label><label>Due <input name=\"due\" "
        "type=\"date\" required></label><button>Assign</button></form>\n";
    return page(c.name, body);
}

std::string LearnerPage(const accounts::Session& session, const classes::Class& c,
                        const classes::LearnerDetail& learner) {
    std::string body = header(session, learner.name) +
                       "<p>Class <a href=\"/teacher/class?id=" + n(c.id) + "\">" + e(c.name) +
                       "</a></p>\n<h2>Assignments</h2>\n";
    if (learner.assignments.empty())
        body += "<p>Nothing assigned.</p>\n";
    else {
        body += "<div class=\"scroll\"><table><tr><th>Lesson</th><th>Due</th><th>Done</th></tr>\n";
        for (const classes::Assignment& a : learner.assignments)
            body += "<tr><td>" + lessonOf(a.book, a.lesson, a.title) + "</td><td>" + e(a.due) +
                    "</td><td>" + (a.done ? "<span class=\"done\">done</span>" : "not yet") +
                    "</td></tr>\n";
        body += "</table></div>\n";
    }
    int64_t most = 1;
    for (const auto& week : learner.weeks) most = std::max(most, week.second);
    body +=
        "<h2>Practice minutes per week</h2>\n<div class=\"scroll\"><table><tr><th>Week "
        "of</th><th>Minutes</th></tr>\n";
    for (const auto& [monday, minutes] : learner.weeks)
        body += "<tr><td>" + e(monday) +
                "</td><td><span class=\"bar\" style=\"width:" + n(minutes * 12 / most) +
                "em\"></span> " + n(minutes) + "</td></tr>\n";
    body += "</table></div>\n<h2>Notes missed most (four weeks)</h2>\n";
    if (learner.missed.empty())
        body += "<p>None shared.</p>\n";
    else {
        body += "<div class=\"scroll\"><table><tr><th>Note</th><th>Missed</th></tr>\n";
        for (const auto& [note, count] : learner.missed)
            body += "<tr><td>" + e(note) + "</td><td class=\"n\">" + n(count) + "</td></tr>\n";
        body += "</table></div>\n";
    }
    body += "<h2>Examinations</h2>\n";
    if (learner.results.empty())
        body += "<p>None reported with this class's code.</p>\n";
    else {
        body +=
            "<div class=\"scroll\"><table><tr><th>Date</th><th>Lesson</th><th>Rating</th>"
            "<th>Mistakes</th><th>Seconds</th><th>Passed</th></tr>\n";
        for (const classes::ResultRow& r : learner.results)
            body += "<tr><td>" + e(r.date) + "</td><td>" + lessonOf(r.book, r.lesson, "") +
                    "</td><td class=\"n\">" + n(r.rating) + "%</td><td class=\"n\">" +
                    n(r.mistakes) + "</td><td class=\"n\">" + n(r.seconds) + "</td><td>" +
                    (r.passed ? "yes" : "no") + "</td></tr>\n";
        body += "</table></div>\n";
    }
    return page(learner.name, body);
}

std::string Password(const accounts::Session& session, const std::string& problem, bool changed) {
    return page("Password", header(session, "Change your password") + problemLine(problem) +
                                (changed ? "<p class=\"done\">The password is changed.</p>" : "") +
                                "<form method=\"post\" action=\"/teacher/password\">" +
                                csrfField(session.csrf) +
                                "<label>Present password <input name=\"old\" type=\"password\" "
                                "autocomplete=\"current-password\" required></label>"
                                "<label>New password (at least 10 characters) <input name=\"new\" "
                                "type=\"password\" autocomplete=\"new-password\" required></label>"
                                "<button>Change</button></form>");
}

std::string Message(const std::string& title, const std::string& sentence) {
    return page(title, "<h1>" + e(title) + "</h1><p>" + e(sentence) +
                           "</p><p><a href=\"/teacher\">Back</a></p>");
}

}  // namespace teacherpages
