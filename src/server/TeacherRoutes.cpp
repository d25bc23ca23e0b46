/*
 * Serves the teacher's signed-in pages and a plain-text API for learners on an httplib server,
 * with every route registered in the constructor. Teacher routes go through signedIn, which reads
 * the session cookie, sends a GET without a session to the log-in page, and on routes that change
 * something compares the form's csrf field with the session's token. The log-in and join forms
 * come before any session, so they use a separate form cookie instead: each render sets a fresh
 * token that the matching POST must send back. Every page takes its language and return address
 * from localeOf. The /api routes find a learner by a class join code and a name, and answer with
 * plain text.
 */
#include "server/TeacherRoutes.h"

#include <ctime>
#include <iostream>

#include "server/Access.h"
#include "server/PageWords.h"
#include "server/TeacherPages.h"
#include "text/Percent.h"

namespace {

const char* kHtml = "text/html; charset=utf-8";
const char* kPlainText = "text/plain; charset=utf-8";
// cookie() writes both cookies with Path=/teacher, so the browser sends them only to teacher
// routes and never to /api or /language.
const char* kSessionCookie = "lesmora_teacher";
const char* kFormCookie = "lesmora_form";

int64_t now() {
    return static_cast<int64_t>(std::time(nullptr));
}

// Splits the header at ';', drops leading spaces, and returns the value of the first pair that
// starts with "name=". Example: "a=1; lesmora_teacher=xyz" gives "xyz". The '=' in the prefix
// keeps a cookie named "lesmora_teacherX" from matching. An absent cookie gives "", which callers
// treat as no cookie.
std::string cookieValue(const httplib::Request& request, const std::string& name) {
    std::string cookies = request.get_header_value("Cookie");
    for (size_t start = 0; start < cookies.size();) {
        size_t end = cookies.find(';', start);
        if (end == std::string::npos) end = cookies.size();
        std::string pair = cookies.substr(start, end - start);
        while (!pair.empty() && pair.front() == ' ') pair.erase(0, 1);
        if (pair.starts_with(name + "=")) return pair.substr(name.size() + 1);
        // Step past the ';' to the next pair.
        start = end + 1;
    }
    return "";
}

// Behind a proxy that speaks TLS to the browser the cookie is sent over TLS alone.
std::string cookie(const httplib::Request& request, const std::string& name,
                   const std::string& value, int64_t seconds) {
    bool overTls = request.get_header_value("X-Forwarded-Proto") == "https";
    // An empty value gives Max-Age=0, so calling this with "" deletes the cookie, as logOut does.
    return name + "=" + value +
           "; Path=/teacher; Max-Age=" + std::to_string(value.empty() ? 0 : seconds) +
           "; HttpOnly; SameSite=Strict" + (overTls ? "; Secure" : "");
}

// default-src 'none' allows no script, image or other source, and only inline styles are let
// through. Forms may post only to this origin, and no page can frame these pages. no-store keeps
// pages carrying tokens out of caches. signedIn sets these before any refusal, so refusals carry
// them too.
void securityHeaders(httplib::Response& response) {
    response.set_header("Content-Security-Policy",
                        "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; "
                        "frame-ancestors 'none'");
    response.set_header("X-Content-Type-Options", "nosniff");
    response.set_header("Referrer-Policy", "no-referrer");
    response.set_header("Cache-Control", "no-store");
}

// A field of a form, sent url-encoded or as multipart.
std::string field(const httplib::Request& request, const std::string& name) {
    // The assign form is multipart because of its file upload, so its csrf, class and other fields
    // arrive as files. Reading both kinds here lets one CSRF check serve both form encodings.
    if (request.has_file(name)) return request.get_file_value(name).content;
    return request.get_param_value(name);
}

// Only 1 to 12 ASCII digits pass. Twelve digits stay far below the int64 limit, so stoll can
// neither throw nor overflow. "007" gives 7, while "", "-5", "1e3" and " 7" give nullopt.
std::optional<int64_t> numberOf(const std::string& text) {
    if (text.empty() || text.size() > 12) return std::nullopt;
    for (char c : text)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stoll(text);
}

// The page a language link comes back to: the page itself, or for a form the page it was
// sent from.
std::string hereOf(const httplib::Request& request) {
    // Example: a POST to /teacher/assign with class field "12" comes back to
    // "/teacher/class?id=12". The invitation token on a join is percent-encoded so it survives
    // inside the query. Every other POST falls back to the class list.
    if (request.method != "POST") return pagewords::SafeBack(request.target);
    if (request.path == "/teacher/login" || request.path == "/teacher/password")
        return request.path;
    if (request.path == "/teacher/join")
        return "/teacher/join?token=" + text::percentEncode(request.get_param_value("token"));
    if (request.path == "/teacher/assign" && request.has_file("class"))
        return "/teacher/class?id=" + text::percentEncode(request.get_file_value("class").content);
    return "/teacher";
}

// The ?lang parameter, the language cookie and Accept-Language are all handed to
// pagewords::Choose. The Locale is rebuilt on every call, so handlers that call this several times
// repeat the lookup.
teacherpages::Locale localeOf(const httplib::Request& request) {
    return {
        pagewords::Choose(request.get_param_value("lang"), cookieValue(request, pagewords::kCookie),
                          request.get_header_value("Accept-Language")),
        hereOf(request)};
}

// A sentence of the page texts, by name, in the request's language.
std::string say(const httplib::Request& request, const char* name) {
    // A whole Locale is built, including hereOf, only to read its language.
    return pagewords::Word(localeOf(request).language, name);
}

// Both title and sentence are names of page texts, looked up in the request's language.
void refuse(const httplib::Request& request, httplib::Response& response, int status,
            const char* title, const char* sentence) {
    response.status = status;
    const teacherpages::Locale at = localeOf(request);
    response.set_content(teacherpages::Message(at, pagewords::Word(at.language, title),
                                               pagewords::Word(at.language, sentence)),
                         kHtml);
}

// A refusal whose title is a name (a class's, a learner's) rather than a page text.
void message(const teacherpages::Locale& at, httplib::Response& response, int status,
             const std::string& title, const char* sentence) {
    response.status = status;
    response.set_content(teacherpages::Message(at, title, pagewords::Word(at.language, sentence)),
                         kHtml);
}

// The language link: sets the cookie for a year and goes back. A GET that changes nothing
// but the language, so it needs no token.
void chooseLanguage(const httplib::Request& request, httplib::Response& response) {
    // An unknown language sets no cookie but still redirects. The back address always passes
    // through SafeBack. Path=/ lets every page read the choice, and 31536000 seconds is 365 days.
    const std::string language = request.get_param_value("to");
    if (pagewords::Known(language))
        response.set_header("Set-Cookie", std::string(pagewords::kCookie) + "=" + language +
                                              "; Path=/; Max-Age=31536000; SameSite=Lax");
    response.set_header("Cache-Control", "no-store");
    response.set_redirect(pagewords::SafeBack(request.get_param_value("back")), 303);
}

// A newline is appended to every answer.
void plain(httplib::Response& response, int status, const std::string& text) {
    response.status = status;
    response.set_content(text + "\n", kPlainText);
}

// A text as one field of a "|" line: no "|" and no line break.
std::string lineField(std::string text) {
    // Example: "A|B\nC" becomes "A B C", so a value can neither split its field nor start a new
    // line.
    for (char& c : text)
        if (c == '|' || c == '\n' || c == '\r') c = ' ';
    return text;
}

}  // namespace

// The false/true given to signedIn marks the routes that change something and therefore need the
// CSRF token. The open() routes get no session check. The log-in and join handlers set security
// headers themselves, while the /api handlers set none.
TeacherRoutes::TeacherRoutes(httplib::Server& server, ResultStore& store, Dashboard& dashboard,
                             const std::string& trustedProxy)
    : accounts_(store), classes_(store), dashboard_(dashboard), trustedProxy_(trustedProxy) {
    server.Get("/language", chooseLanguage);
    server.Get("/teacher/login", open(&TeacherRoutes::logInPage));
    server.Post("/teacher/login", open(&TeacherRoutes::logIn));
    server.Get("/teacher/join", open(&TeacherRoutes::joinPage));
    server.Post("/teacher/join", open(&TeacherRoutes::join));
    server.Post("/teacher/logout", signedIn(&TeacherRoutes::logOut, true));
    server.Get("/teacher", signedIn(&TeacherRoutes::classList, false));
    server.Post("/teacher/classes", signedIn(&TeacherRoutes::makeClass, true));
    server.Get("/teacher/class", signedIn(&TeacherRoutes::classPage, false));
    server.Post("/teacher/assign", signedIn(&TeacherRoutes::assign, true));
    server.Get("/teacher/learner", signedIn(&TeacherRoutes::learnerPage, false));
    server.Get("/teacher/password", signedIn(&TeacherRoutes::passwordPage, false));
    server.Post("/teacher/password", signedIn(&TeacherRoutes::changePassword, true));
    server.Post("/teacher/invite", signedIn(&TeacherRoutes::invite, true));
    server.Get("/api/assignments", open(&TeacherRoutes::apiAssignments));
    server.Get("/api/lesson", open(&TeacherRoutes::apiLesson));
    server.Post("/api/done", open(&TeacherRoutes::apiDone));
    server.Post("/api/practice", open(&TeacherRoutes::apiPractice));
}

// Behind the trusted proxy, the address the proxy put last; a client may add its own in
// front, never behind.
std::string TeacherRoutes::clientOf(const httplib::Request& request) const {
    std::string address = request.remote_addr;
    if (!trustedProxy_.empty() && address == trustedProxy_) {
        std::string forwarded = request.get_header_value("X-Forwarded-For");
        size_t comma = forwarded.rfind(',');
        std::string last = comma == std::string::npos ? forwarded : forwarded.substr(comma + 1);
        while (!last.empty() && last.front() == ' ') last.erase(0, 1);
        if (!last.empty() && last.size() <= 45) address = last;
    }
    return gate::ClientOf(address);
}

// The lambda captures this, so the object must outlive the server's use of these handlers.
httplib::Server::Handler TeacherRoutes::open(Open handler) {
    return [this, handler](const httplib::Request& request, httplib::Response& response) {
        (this->*handler)(request, response);
    };
}

// Checks run in a fixed order: headers, session, then token. A GET without a session is
// redirected, while a POST without one gets a 403. A form's csrf must equal the token kept in the
// session, compared through gate::SameSecret, and only then does the page run with that session.
httplib::Server::Handler TeacherRoutes::signedIn(Page page, bool changes) {
    return [this, page, changes](const httplib::Request& request, httplib::Response& response) {
        securityHeaders(response);
        std::optional<accounts::Session> session =
            accounts_.SessionOf(cookieValue(request, kSessionCookie), now());
        if (!session && !changes) return response.set_redirect("/teacher/login", 303);
        if (!session) return refuse(request, response, 403, "notLoggedIn", "logInAgain");
        if (changes && !gate::SameSecret(field(request, "csrf"), session->csrf))
            return refuse(request, response, 403, "refused", "formNoToken");
        (this->*page)(request, response, *session);
    };
}

// Each render makes a new token and replaces the form cookie for an hour. A form left open in an
// older tab then fails formTokenMatches.
std::string TeacherRoutes::formToken(const httplib::Request& request, httplib::Response& response) {
    std::string token = accounts::NewToken();
    response.set_header("Set-Cookie", cookie(request, kFormCookie, token, 3600));
    return token;
}

bool TeacherRoutes::formTokenMatches(const httplib::Request& request) {
    std::string expected = cookieValue(request, kFormCookie);
    // An empty cookie is refused first, so a missing cookie cannot match an empty or missing csrf
    // field.
    return !expected.empty() && gate::SameSecret(field(request, "csrf"), expected);
}

void TeacherRoutes::logInPage(const httplib::Request& request, httplib::Response& response) {
    securityHeaders(response);
    response.set_content(teacherpages::LogIn(localeOf(request), formToken(request, response), ""),
                         kHtml);
}

// TryLogIn fills token only when it answers Opened. Every other outcome re-renders the form with a
// status, a translated problem and a fresh form token, so the next attempt can post again.
void TeacherRoutes::logIn(const httplib::Request& request, httplib::Response& response) {
    securityHeaders(response);
    if (!formTokenMatches(request)) return refuse(request, response, 403, "refused", "reloadLogIn");
    std::string token;
    accounts::Accounts::LogIn result =
        accounts_.TryLogIn(clientOf(request), request.get_param_value("name"),
                           request.get_param_value("password"), now(), token);
    std::string problem;
    switch (result) {
        case accounts::Accounts::LogIn::Opened:
            response.set_header("Set-Cookie", cookie(request, kSessionCookie, token,
                                                     accounts::Accounts::kSessionSeconds));
            return response.set_redirect("/teacher", 303);
        case accounts::Accounts::LogIn::Wrong:
            response.status = 401;
            problem = say(request, "wrongLogIn");
            break;
        case accounts::Accounts::LogIn::Wait:
            response.status = 429;
            // Tells the client to wait the length of the failure window before trying again.
            response.set_header("Retry-After", std::to_string(accounts::Accounts::kFailureWindow));
            problem = say(request, "tooMany");
            break;
        case accounts::Accounts::LogIn::Failed:
            response.status = 503;
            problem = say(request, "cannotLogIn");
            break;
    }
    response.set_content(
        teacherpages::LogIn(localeOf(request), formToken(request, response), problem), kHtml);
}

void TeacherRoutes::joinPage(const httplib::Request& request, httplib::Response& response) {
    securityHeaders(response);
    std::string invitation = request.get_param_value("token");
    // Only an invitation still open at this moment gets a form; any other gets a 404.
    if (!accounts_.InvitationOpen(invitation, now()))
        return refuse(request, response, 404, "invitation", "invitationUsed");
    response.set_content(
        teacherpages::Join(localeOf(request), formToken(request, response), invitation, ""), kHtml);
}

void TeacherRoutes::join(const httplib::Request& request, httplib::Response& response) {
    securityHeaders(response);
    if (!formTokenMatches(request))
        return refuse(request, response, 403, "refused", "reloadInvitation");
    std::string invitation = request.get_param_value("token");
    // An empty answer means the account was made. Any other answer is an English sentence,
    // translated for the page below. A successful join does not sign in; it leads to the log-in
    // page.
    std::string why = accounts_.Join(invitation, request.get_param_value("name"),
                                     request.get_param_value("password"), now());
    if (why.empty()) return response.set_redirect("/teacher/login", 303);
    response.status = 422;
    response.set_content(
        teacherpages::Join(localeOf(request), formToken(request, response), invitation,
                           pagewords::FromEnglish(localeOf(request).language, why)),
        kHtml);
}

void TeacherRoutes::logOut(const httplib::Request& request, httplib::Response& response,
                           const accounts::Session&) {
    // The session is dropped on the server first, then the browser's cookie is deleted with an
    // empty value.
    accounts_.LogOut(cookieValue(request, kSessionCookie));
    response.set_header("Set-Cookie", cookie(request, kSessionCookie, "", 0));
    response.set_redirect("/teacher/login", 303);
}

void TeacherRoutes::classList(const httplib::Request& request, httplib::Response& response,
                              const accounts::Session& session) {
    // nullopt means the store could not be read, which answers 503; an empty list is a normal
    // page.
    auto list = classes_.Of(session.teacher.id);
    if (!list) return refuse(request, response, 503, "navClasses", "classesUnread");
    response.set_content(teacherpages::ClassList(localeOf(request), session, *list, "", ""), kHtml);
}

void TeacherRoutes::makeClass(const httplib::Request& request, httplib::Response& response,
                              const accounts::Session& session) {
    // The name is cut to 80 bytes before the check, so a longer name is shortened rather than
    // refused. Success redirects to the new class's page.
    std::string name = request.get_param_value("name").substr(0, 80);
    if (!accounts::NameProblem(name).empty())
        return refuse(request, response, 422, "newClass", "classNeedsName");
    auto made = classes_.Make(session.teacher.id, name, now());
    if (!made) return refuse(request, response, 503, "newClass", "classNotStored");
    response.set_redirect("/teacher/class?id=" + std::to_string(made->id), 303);
}

// Used by classPage and by a failed assign, which passes its problem so the form is shown again
// with it. If either read fails, the answer is 503 with the class name as its title.
void TeacherRoutes::showClass(const teacherpages::Locale& at, httplib::Response& response,
                              const accounts::Session& session, const classes::Class& c,
                              const std::string& problem) {
    auto assignments = classes_.AssignmentsOf(c.id);
    auto learners = classes_.Learners(c, now());
    if (!assignments || !learners) return message(at, response, 503, c.name, "classUnread");
    nameLessons(*assignments, at.language);
    response.set_content(teacherpages::ClassPage(at, session, c, *assignments, *learners,
                                                 dashboard_.Books(at.language), problem),
                         kHtml);
}

// A shipped lesson's name in the page's language; the name stored with the assignment (in
// the language it was assigned in) where the book has none.
void TeacherRoutes::nameLessons(std::vector<classes::Assignment>& assignments,
                                const std::string& language) {
    // Only assignments from a book are renamed; uploaded files keep the title stored with them.
    for (classes::Assignment& a : assignments)
        if (!a.book.empty())
            if (std::string name = dashboard_.LessonName(a.book, a.lesson, language); !name.empty())
                a.title = name;
}

// Another teacher's class and no class at all get the same answer.
void TeacherRoutes::classPage(const httplib::Request& request, httplib::Response& response,
                              const accounts::Session& session) {
    // A missing or non-numeric id skips the lookup and falls into the same 404.
    auto id = numberOf(request.get_param_value("id"));
    auto c = id ? classes_.Owned(session.teacher.id, *id) : std::nullopt;
    if (!c) return refuse(request, response, 404, "noSuchClass", "noClassOfNumber");
    showClass(localeOf(request), response, session, *c, "");
}

// An assignment is either a book lesson or an uploaded file, and a valid due day is checked first.
// A non-empty book wins, and any uploaded file is then dropped. A file must not exceed
// kMostLessonBytes, must contain the text "[Lesen", and must hold no NUL byte. Any problem
// re-renders the class page with 422; success redirects to it.
void TeacherRoutes::assign(const httplib::Request& request, httplib::Response& response,
                           const accounts::Session& session) {
    auto id = numberOf(field(request, "class"));
    auto c = id ? classes_.Owned(session.teacher.id, *id) : std::nullopt;
    if (!c) return refuse(request, response, 404, "noSuchClass", "noClassOfNumber");
    std::string due = field(request, "due");
    std::string book = field(request, "book");
    auto lesson = numberOf(field(request, "lesson"));
    std::string file =
        request.has_file("lessonfile") ? request.get_file_value("lessonfile").content : "";
    std::string title, problem;
    if (!classes::IsDay(due))
        problem = say(request, "dueMissing");
    else if (!book.empty()) {
        // Stored in English, as the program's list of assignments expects it; pages name it anew.
        title = lesson ? dashboard_.LessonName(book, *lesson, "en") : "";
        // A missing or non-numeric lesson number gives an empty title and so this problem.
        if (title.empty()) problem = say(request, "noLessonOfNumber");
        // A book assignment never stores file contents, even if a file was uploaded with it.
        file.clear();
    } else if (file.empty()) {
        problem = say(request, "chooseLesson");
    } else if (file.size() > kMostLessonBytes || file.find("[Lesen") == std::string::npos ||
               file.find('\0') != std::string::npos) {
        problem = say(request, "notLessonFile");
    } else {
        std::string name = request.get_file_value("lessonfile").filename;
        // The upload's file name is the title only if it passes the same check as account names;
        // otherwise the fixed title is used.
        title = accounts::NameProblem(name).empty() ? name : "lesson file";
        lesson = 0;
    }
    // A book with a bad lesson number never gets here, because the problem is already set; an
    // upload stores lesson 0.
    if (problem.empty() &&
        !classes_.Assign(c->id, book, lesson.value_or(0), title, file, due, now()))
        problem = say(request, "assignmentNotStored");
    if (!problem.empty()) {
        response.status = 422;
        return showClass(localeOf(request), response, session, *c, problem);
    }
    response.set_redirect("/teacher/class?id=" + std::to_string(c->id), 303);
}

void TeacherRoutes::learnerPage(const httplib::Request& request, httplib::Response& response,
                                const accounts::Session& session) {
    // The class must belong to the signed-in teacher before the learner is looked up. Any nullopt
    // from Learner answers 503, with the class name as the title.
    auto id = numberOf(request.get_param_value("class"));
    auto c = id ? classes_.Owned(session.teacher.id, *id) : std::nullopt;
    if (!c) return refuse(request, response, 404, "noSuchClass", "noClassOfNumber");
    auto learner = classes_.Learner(*c, request.get_param_value("name"), now());
    if (!learner) return message(localeOf(request), response, 503, c->name, "learnerUnread");
    nameLessons(learner->assignments, localeOf(request).language);
    response.set_content(teacherpages::LearnerPage(localeOf(request), session, *c, *learner),
                         kHtml);
}

void TeacherRoutes::passwordPage(const httplib::Request& request, httplib::Response& response,
                                 const accounts::Session& session) {
    response.set_content(teacherpages::Password(localeOf(request), session, "", false), kHtml);
}

void TeacherRoutes::changePassword(const httplib::Request& request, httplib::Response& response,
                                   const accounts::Session& session) {
    // The session cookie is passed along with the teacher. An empty answer means the password
    // changed and the page says so; otherwise the English reason is translated and the status is
    // 422.
    std::string why =
        accounts_.ChangePassword(session.teacher, cookieValue(request, kSessionCookie),
                                 request.get_param_value("old"), request.get_param_value("new"));
    if (!why.empty()) response.status = 422;
    response.set_content(teacherpages::Password(
                             localeOf(request), session,
                             pagewords::FromEnglish(localeOf(request).language, why), why.empty()),
                         kHtml);
}

void TeacherRoutes::invite(const httplib::Request& request, httplib::Response& response,
                           const accounts::Session& session) {
    // Only admin teachers may invite. An empty token or an unread class list answers 503.
    if (!session.teacher.admin) return refuse(request, response, 403, "invitation", "onlyAdmin");
    std::string token = accounts_.Invite(session.teacher, now());
    auto list = classes_.Of(session.teacher.id);
    if (token.empty() || !list)
        return refuse(request, response, 503, "invitation", "invitationNotStored");
    // The link takes its host from the Host header and its scheme from X-Forwarded-Proto. It is
    // shown on the class list page rather than redirected to.
    std::string host = request.get_header_value("Host");
    bool overTls = request.get_header_value("X-Forwarded-Proto") == "https";
    std::string link =
        std::string(overTls ? "https://" : "http://") + host + "/teacher/join?token=" + token;
    response.set_content(teacherpages::ClassList(localeOf(request), session, *list, link, ""),
                         kHtml);
}

// Shared by every /api route. On failure this writes the plain-text answer itself and returns
// nullopt, so callers only return. An empty result from NormalJoinCode counts as a bad code, and
// the learner's name must pass the account name check.
std::optional<std::pair<classes::Class, std::string>> TeacherRoutes::learnerOf(
    const httplib::Request& request, httplib::Response& response) {
    std::string code = classes::NormalJoinCode(request.get_param_value("class"));
    std::string learner = request.get_param_value("learner");
    if (code.empty() || !accounts::NameProblem(learner).empty()) {
        plain(response, 400, "refused: a join code of six letters and a learner's name are wanted");
        return std::nullopt;
    }
    auto c = classes_.ByCode(code);
    if (!c) {
        plain(response, 404, "no class has this join code");
        return std::nullopt;
    }
    return std::make_pair(*c, learner);
}

void TeacherRoutes::apiAssignments(const httplib::Request& request, httplib::Response& response) {
    auto who = learnerOf(request, response);
    if (!who) return;
    auto list = classes_.ForLearner(who->first, who->second);
    if (!list) return plain(response, 503, "not read");
    std::string text;
    // Each line reads ASSIGNMENT|id|due|done|book|lesson|title. Example: assignment 7, not done,
    // book "A", lesson 3, title "X|Y" gives ASSIGNMENT|7|<due>|0|A|3|X Y. Titles are not renamed
    // here, so book lessons show the English name stored by assign.
    for (const classes::Assignment& a : *list)
        text += "ASSIGNMENT|" + std::to_string(a.id) + "|" + a.due + "|" + (a.done ? "1" : "0") +
                "|" + lineField(a.book) + "|" + std::to_string(a.lesson) + "|" +
                lineField(a.title) + "\n";
    response.set_content(text, kPlainText);
}

void TeacherRoutes::apiLesson(const httplib::Request& request, httplib::Response& response) {
    auto who = learnerOf(request, response);
    if (!who) return;
    auto id = numberOf(request.get_param_value("assignment"));
    // The file is looked up only within the class of the join code; an invalid number or no stored
    // file answers 404.
    auto file = id ? classes_.LessonFile(who->first, *id) : std::nullopt;
    if (!file) return plain(response, 404, "no uploaded lesson of that number in this class");
    response.set_content(*file, kPlainText);
}

void TeacherRoutes::apiDone(const httplib::Request& request, httplib::Response& response) {
    auto who = learnerOf(request, response);
    if (!who) return;
    auto id = numberOf(request.get_param_value("assignment"));
    // MarkDone overwrites why when it fails. This default is sent only when the number is invalid.
    std::string why = "no assignment number";
    if (id && classes_.MarkDone(who->first, who->second, *id, now(), why))
        return plain(response, 200, "OK");
    // The reason "store" means the write failed and answers 503; any other reason answers 404 and
    // is sent as given.
    plain(response, why == "store" ? 503 : 404, why == "store" ? "not stored" : why);
}

// share must be exactly "0" or "1". days holds one "day|minutes|missed" per line, where a trailing
// \r is dropped and blank lines are skipped. A single bad line refuses the whole upload.
void TeacherRoutes::apiPractice(const httplib::Request& request, httplib::Response& response) {
    auto who = learnerOf(request, response);
    if (!who) return;
    std::string share = request.get_param_value("share");
    if (share != "0" && share != "1") return plain(response, 400, "refused: share is 0 or 1");
    std::vector<classes::PracticeDay> days;
    std::string text = request.get_param_value("days");
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        // With no bar, both finds give npos and minutes stays nullopt, so the line is refused.
        // With one bar, second is npos and the minutes run to the end of the line. Example:
        // "<day>|30" gives 30 minutes and no missed notes.
        size_t bar = line.find('|'),
               second = line.find('|', bar == std::string::npos ? 0 : bar + 1);
        std::string day = line.substr(0, bar);
        auto minutes = bar == std::string::npos ? std::nullopt
                                                : numberOf(line.substr(bar + 1, second - bar - 1));
        // 1440 is the number of minutes in a day.
        if (!classes::IsDay(day) || !minutes || *minutes > 1440)
            return plain(response, 400, "refused: a day is not YYYY-MM-DD|minutes|missed");
        std::string missed;
        if (second != std::string::npos)
            for (const auto& [note, count] : classes::MissedNotes(line.substr(second + 1)))
                missed += (missed.empty() ? "" : ",") + note + ":" + std::to_string(count);
        days.push_back({day, *minutes, missed.substr(0, 400)});
    }
    // The count is checked only after every line has been parsed.
    if (days.size() > kMostPracticeDays)
        return plain(response, 400, "refused: at most 62 days in one upload");
    // Forgotten still answers 200, but with the text "forgotten". TooSoon answers 429 with
    // Retry-After set to kSecondsBetweenUploads.
    switch (classes_.Practice(who->first, who->second, share == "1", days, now())) {
        case classes::Classes::Upload::Stored:
            return plain(response, 200, "OK");
        case classes::Classes::Upload::Forgotten:
            return plain(response, 200, "forgotten");
        case classes::Classes::Upload::TooSoon:
            response.set_header("Retry-After",
                                std::to_string(classes::Classes::kSecondsBetweenUploads));
            return plain(response, 429, "one upload a minute");
        case classes::Classes::Upload::Failed:
            return plain(response, 503, "not stored");
    }
}
