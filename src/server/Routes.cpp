/*
 * Binds each URL of the server to a handler on one httplib::Server. open wraps a handler as it is;
 * guarded adds security headers to page routes and runs the handler only when admitted accepts a
 * session cookie or the bearer key. The session table and the login throttle are shared by
 * admitted, logIn and logOut. Reports are limited per client address before they are parsed and
 * stored.
 */
#include "server/Routes.h"

#include <chrono>
#include <iostream>
#include <memory>
#include <optional>
#include <vector>

#include "data/Files.h"
#include "server/Classes.h"
#include "server/DashboardPage.h"
#include "server/HandCode.h"
#include "server/PageWords.h"
#include "server/ResultLine.h"

namespace {

const char* kPlainText = "text/plain; charset=utf-8";
const char* kHtml = "text/html; charset=utf-8";
const char* kSessionCookie = "lesmora_session";
// The list gives at most this many lines, the newest.
constexpr int64_t kListLines = 10000;

// Scans the Cookie header's "name=value" pairs split at ';', dropping leading spaces: for "a=1;
// lesmora_session=xyz" the session name gives "xyz". The first match wins; no match gives an empty
// string.
std::string cookieValue(const httplib::Request& request, const std::string& name) {
    std::string cookies = request.get_header_value("Cookie");
    for (size_t start = 0; start < cookies.size();) {
        size_t end = cookies.find(';', start);
        if (end == std::string::npos) end = cookies.size();
        std::string pair = cookies.substr(start, end - start);
        while (!pair.empty() && pair.front() == ' ') pair.erase(0, 1);
        if (pair.starts_with(name + "=")) return pair.substr(name.size() + 1);
        start = end + 1;
    }
    return "";
}

// The session's cookie; an empty token ends it in the browser.
std::string sessionCookie(const std::string& token) {
    // An open session lives in the browser as long as the idle limit, in whole seconds; the empty
    // token sets Max-Age=0 so the browser drops the cookie at once.
    auto maxAge = std::chrono::duration_cast<std::chrono::seconds>(gate::Sessions::kIdleLimit);
    return std::string(kSessionCookie) + "=" + token +
           "; Path=/; Max-Age=" + std::to_string(token.empty() ? 0 : maxAge.count()) +
           "; HttpOnly; SameSite=Strict";
}

void tooManyRequests(httplib::Response& response, int64_t seconds) {
    response.status = 429;
    response.set_header("Retry-After", std::to_string(seconds));
}

void securityHeaders(httplib::Response& response) {
    // No scripts at all, inline styles only, images and form targets from this origin only, and no
    // framing; no-store keeps results out of caches.
    response.set_header("Content-Security-Policy",
                        "default-src 'none'; style-src 'unsafe-inline'; img-src 'self'; "
                        "form-action 'self'; frame-ancestors 'none'");
    response.set_header("X-Content-Type-Options", "nosniff");
    response.set_header("Cache-Control", "no-store");
}

// A "lang" of the address, else the language row's cookie, else the browser's choice.
std::string languageOf(const httplib::Request& request) {
    return pagewords::Choose(request.get_param_value("lang"),
                             cookieValue(request, pagewords::kCookie),
                             request.get_header_value("Accept-Language"));
}

// A form sent from a page of another site says so in its Origin header; browsers send it
// with every POST. No header (an older client, a script with the key) passes.
bool fromThisSite(const httplib::Request& request) {
    if (!request.has_header("Origin")) return true;
    const std::string origin = request.get_header_value("Origin");
    const std::string host = request.get_header_value("Host");
    return !host.empty() && (origin == "http://" + host || origin == "https://" + host);
}

// The teacher number of the form: digits only, else none (0).
int teacherOf(const std::string& text) {
    // Nine digits at most keep std::stoi within int; "" or "12a" gives 0.
    if (text.empty() || text.size() > 9) return 0;
    for (char c : text)
        if (c < '0' || c > '9') return 0;
    return std::stoi(text);
}

void cannotRead(httplib::Response& response) {
    response.status = 500;
    response.set_content("The results cannot be read now; the server's log says why.\n",
                         kPlainText);
}

// The CSV goes out as it is read: chunked to an HTTP/1.1 client, up to the closing of
// the connection to an HTTP/1.0 one.
void sendCsv(const httplib::Request& request, httplib::Response& response,
             std::shared_ptr<CsvExport> csv) {
    // Returning false ends the response on a failed read or a failed write. An empty piece writes
    // nothing but keeps the stream going, and done() follows the last piece. The offset is
    // ignored.
    auto provide = [csv](size_t, httplib::DataSink& sink) {
        std::optional<std::string> piece = csv->Next();
        if (!piece) return false;
        if (!piece->empty() && !sink.write(piece->data(), piece->size())) return false;
        if (csv->finished()) sink.done();
        return true;
    };
    if (request.version == "HTTP/1.0")
        response.set_content_provider("text/csv; charset=utf-8", provide);
    else
        response.set_chunked_content_provider("text/csv; charset=utf-8", provide);
}

}  // namespace

Routes::Routes(httplib::Server& server, ResultStore& store, Dashboard& dashboard,
               const ServerOptions& options)
    : store_(store),
      dashboard_(dashboard),
      key_(options.dashboardKey),
      reportLimit_(options.reportRate, options.reportBurst) {
    // The logo comes from the embedded archive; when it is missing, logo_ stays empty and
    // /logo.png answers with an empty body.
    if (auto bytes = Files::readBytes("ZIP::Incbin::DATEN.ZIP//logo.png")) logo_ = *bytes;
    dashboard_.OfferLogOut(!key_.empty());
    // The trainer's report route stays open. The list answers a program with plain text and a
    // Bearer challenge; the other guarded routes answer a person with the key page.
    server.Get("/code/code.php", open(&Routes::report));
    server.Get("/code/CodeDaten.txt", guarded(&Routes::list, Refusal::List));
    server.Get("/", guarded(&Routes::page, Refusal::Page));
    server.Get("/results.csv", guarded(&Routes::csv, Refusal::Page));
    server.Post("/login", open(&Routes::logIn));
    server.Post("/logout", guarded(&Routes::logOut, Refusal::Page));
    server.Get("/logo.png", open(&Routes::logo));
    server.Post("/handcode", guarded(&Routes::typeHandCode, Refusal::Page));
}

httplib::Server::Handler Routes::open(Handler handler) {
    return [this, handler](const httplib::Request& request, httplib::Response& response) {
        (this->*handler)(request, response);
    };
}

httplib::Server::Handler Routes::guarded(Handler handler, Refusal refusal) {
    return [this, handler, refusal](const httplib::Request& request, httplib::Response& response) {
        // Security headers go on before the check, so the 401 key page carries them too.
        if (refusal == Refusal::Page) securityHeaders(response);
        if (admitted(request, response, refusal)) (this->*handler)(request, response);
    };
}

bool Routes::admitted(const httplib::Request& request, httplib::Response& response,
                      Refusal refusal) {
    if (key_.empty()) return true;
    gate::Clock::time_point now = gate::Clock::now();
    if (sessions_.Use(cookieValue(request, kSessionCookie), now)) return true;
    std::string token = gate::BearerToken(request.get_header_value("Authorization"));
    std::string client = gate::ClientOf(request.remote_addr);
    // The throttle is asked only when a bearer token came, and before the token is compared, so a
    // waiting client learns nothing from its guess. A request with no cookie and no token goes to
    // 401 without counting a failure.
    if (int64_t wait = token.empty() ? 0 : loginThrottle_.SecondsToWait(client, now); wait > 0) {
        tooManyRequests(response, wait);
        return false;
    }
    if (!token.empty() && gate::SameSecret(token, key_)) return true;
    if (!token.empty()) loginThrottle_.Failed(client, now);
    response.status = 401;
    // A person gets the key page without a Bearer challenge; a program gets the challenge and a
    // short text.
    if (refusal == Refusal::Page) {
        response.set_content(dashboardpage::KeyPage(languageOf(request), false), kHtml);
        return false;
    }
    response.set_header("WWW-Authenticate", "Bearer");
    response.set_content("the list wants the dashboard key\n", kPlainText);
    return false;
}

void Routes::report(const httplib::Request& request, httplib::Response& response) {
    // The per-address limit comes before any parsing, so a flood is turned away before the line is
    // decoded.
    int64_t wait =
        reportLimit_.SecondsToWait(gate::ClientOf(request.remote_addr), gate::Clock::now());
    if (wait > 0) {
        tooManyRequests(response, wait);
        response.set_content("too many reports from this address\n", kPlainText);
        return;
    }
    resultline::Checked checked = resultline::FromReportTarget(request.target);
    if (!checked.line) {
        response.status = 400;
        response.set_content("refused: " + checked.reason + "\n", kPlainText);
        return;
    }
    // A learner who joined a class says so in a header: an older server passes it by.
    std::string classCode = classes::NormalJoinCode(request.get_header_value("X-Lesmora-Class"));
    // Store returns 0 on failure; "OK" goes out only after it has returned an id.
    if (store_.Store(*checked.line, false, classCode) == 0) {
        response.status = 503;
        response.set_content("not stored\n", kPlainText);
        return;
    }
    response.set_content("OK\n", kPlainText);
}

// The newest lines, oldest first: a reader takes the last line as the newest.
void Routes::list(const httplib::Request&, httplib::Response& response) {
    // At most kListLines lines, each followed by a newline, so an empty store gives an empty body.
    std::optional<std::vector<std::string>> lines = store_.Newest(kListLines);
    if (!lines) {
        response.status = 500;
        response.set_content("the results cannot be read\n", kPlainText);
        return;
    }
    std::string list;
    for (const std::string& line : *lines) list += line + "\n";
    response.set_content(list, kPlainText);
}

void Routes::page(const httplib::Request& request, httplib::Response& response) {
    DashboardQuery query = DashboardQuery::FromParameters(request.params);
    query.language = languageOf(request);
    std::optional<std::string> page = dashboard_.Page(query);
    if (!page) return cannotRead(response);
    response.set_content(*page, kHtml);
}

void Routes::csv(const httplib::Request& request, httplib::Response& response) {
    DashboardQuery query = DashboardQuery::FromParameters(request.params);
    query.language = languageOf(request);
    std::shared_ptr<CsvExport> csv = dashboard_.StartCsv(query);
    // A null export means the read could not start; the attachment header is set only once it has.
    if (!csv) return cannotRead(response);
    response.set_header("Content-Disposition", "attachment; filename=\"lesmora-results.csv\"");
    sendCsv(request, response, csv);
}

// A wrong key counts against the client's address; while it must wait, its tries are
// answered 429 without looking at the key.
void Routes::logIn(const httplib::Request& request, httplib::Response& response) {
    securityHeaders(response);
    std::string language = languageOf(request);
    // Without a key there is nothing to log in to, so the client goes straight back to the
    // dashboard.
    if (key_.empty()) return response.set_redirect("/?lang=" + language, 303);
    std::string client = gate::ClientOf(request.remote_addr);
    gate::Clock::time_point now = gate::Clock::now();
    // As in admitted, the throttle is checked before the key, so a waiting client gets 429 and the
    // key page whatever it typed.
    if (int64_t wait = loginThrottle_.SecondsToWait(client, now); wait > 0) {
        tooManyRequests(response, wait);
        response.set_content(dashboardpage::KeyPage(language, true), kHtml);
        return;
    }
    if (!gate::SameSecret(request.get_param_value("key"), key_)) {
        loginThrottle_.Failed(client, now);
        response.status = 401;
        response.set_content(dashboardpage::KeyPage(language, true), kHtml);
        return;
    }
    loginThrottle_.Succeeded(client);
    // A 303 after the cookie makes the browser fetch the dashboard with GET, so a reload does not
    // resend the key.
    response.set_header("Set-Cookie", sessionCookie(sessions_.Open(now)));
    response.set_redirect("/?lang=" + language, 303);
}

void Routes::logOut(const httplib::Request& request, httplib::Response& response) {
    // The session is closed in the table as well as expired in the browser.
    sessions_.Close(cookieValue(request, kSessionCookie));
    response.set_header("Set-Cookie", sessionCookie(""));
    response.set_redirect("/?lang=" + languageOf(request), 303);
}

void Routes::logo(const httplib::Request&, httplib::Response& response) {
    response.set_header("Cache-Control", "max-age=86400");
    response.set_content(logo_, "image/png");
}

// A hand code typed on the dashboard: decoded with the program's decoder and stored like a
// report, marked as typed; then the page shows its row. A code that cannot be decoded
// comes back in the form with the reason.
void Routes::typeHandCode(const httplib::Request& request, httplib::Response& response) {
    // The Origin check comes first, so a form posted from another site stores nothing.
    if (!fromThisSite(request)) {
        response.status = 403;
        response.set_content("the form was sent from another site\n", kPlainText);
        return;
    }
    const std::string language = languageOf(request);
    HandCodeForm form;
    // Input is cut to 64 and 9 characters before decoding; teacherOf turns a non-numeric teacher
    // into 0.
    form.typed = request.get_param_value("code").substr(0, 64);
    form.teacher = request.get_param_value("teacher").substr(0, 9);
    handcode::Decoded decoded =
        handcode::LineOf(form.typed, teacherOf(form.teacher), systemToday());
    if (decoded.line) {
        // Stored with typed = true and no class code; the redirect's typed=id lets the page find
        // the new row.
        if (int64_t id = store_.Store(*decoded.line, true); id > 0) {
            std::cout << "handcode: stored \"" << *decoded.line << "\" as " << id << std::endl;
            return response.set_redirect("/?lang=" + language + "&typed=" + std::to_string(id),
                                         303);
        }
        form.notStored = true;
    }
    form.problem = decoded.problem;
    form.letters = decoded.letters;
    // A fresh query with only the language, so the form is shown on the unfiltered dashboard.
    DashboardQuery query;
    query.language = language;
    std::optional<std::string> page = dashboard_.Page(query, form);
    if (!page) return cannotRead(response);
    // 503 when the code decoded but the store failed, 422 when it could not be decoded.
    response.status = form.notStored ? 503 : 422;
    response.set_content(*page, kHtml);
}
