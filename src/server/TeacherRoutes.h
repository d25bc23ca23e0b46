#pragma once
// The teacher's pages under /teacher and the program's requests under /api (described in
// docs/server.md). A page wants a live session; a form that changes something wants the
// session's CSRF token besides, and the forms before a session (log-in, joining) a token
// that the page set as a cookie.

#include <httplib.h>

#include <optional>
#include <string>

#include "server/Accounts.h"
#include "server/Classes.h"
#include "server/Dashboard.h"
#include "server/ResultStore.h"
#include "server/TeacherPages.h"

class TeacherRoutes {
  public:
    // The uploaded lesson file's largest size.
    static constexpr size_t kMostLessonBytes = 64 * 1024;
    // The practice upload's most days.
    static constexpr size_t kMostPracticeDays = 62;

    // trustedProxy: the address of a proxy whose X-Forwarded-For is believed ("" none).
    TeacherRoutes(httplib::Server& server, ResultStore& store, Dashboard& dashboard,
                  const std::string& trustedProxy = "");

  private:
    using Page = void (TeacherRoutes::*)(const httplib::Request&, httplib::Response&,
                                         const accounts::Session&);
    using Open = void (TeacherRoutes::*)(const httplib::Request&, httplib::Response&);
    httplib::Server::Handler signedIn(Page page, bool changes);
    httplib::Server::Handler open(Open handler);

    void logInPage(const httplib::Request& request, httplib::Response& response);
    void logIn(const httplib::Request& request, httplib::Response& response);
    void joinPage(const httplib::Request& request, httplib::Response& response);
    void join(const httplib::Request& request, httplib::Response& response);
    void logOut(const httplib::Request&, httplib::Response&, const accounts::Session&);
    void classList(const httplib::Request&, httplib::Response&, const accounts::Session&);
    void makeClass(const httplib::Request&, httplib::Response&, const accounts::Session&);
    void classPage(const httplib::Request&, httplib::Response&, const accounts::Session&);
    void assign(const httplib::Request&, httplib::Response&, const accounts::Session&);
    void learnerPage(const httplib::Request&, httplib::Response&, const accounts::Session&);
    void passwordPage(const httplib::Request&, httplib::Response&, const accounts::Session&);
    void changePassword(const httplib::Request&, httplib::Response&, const accounts::Session&);
    void invite(const httplib::Request&, httplib::Response&, const accounts::Session&);

    void apiAssignments(const httplib::Request& request, httplib::Response& response);
    void apiLesson(const httplib::Request& request, httplib::Response& response);
    void apiDone(const httplib::Request& request, httplib::Response& response);
    void apiPractice(const httplib::Request& request, httplib::Response& response);
    // The class and learner of a program's request; nothing after an answer of 400 or 404.
    std::optional<std::pair<classes::Class, std::string>> learnerOf(const httplib::Request& request,
                                                                    httplib::Response& response);

    void showClass(const teacherpages::Locale& at, httplib::Response& response,
                   const accounts::Session& session, const classes::Class& c,
                   const std::string& problem);
    void nameLessons(std::vector<classes::Assignment>& assignments, const std::string& language);
    std::string formToken(const httplib::Request& request, httplib::Response& response);
    bool formTokenMatches(const httplib::Request& request);
    std::string clientOf(const httplib::Request& request) const;

    accounts::Accounts accounts_;
    classes::Classes classes_;
    Dashboard& dashboard_;
    const std::string trustedProxy_;
};
