#pragma once
// What the server answers: one handler per route, and the one key guard in front of
// everything that shows results (the dashboard, the CSV, the list, the log-out). The
// routes work on any httplib::Server, so tests serve them in-process on 127.0.0.1.
//
// To add a route: declare its handler below, register it in Routes::Routes (behind
// `guarded` when it shows results), and add its rows to the table of RoutesTest.

#include <httplib.h>

#include <string>

#include "server/Access.h"
#include "server/Dashboard.h"
#include "server/ResultStore.h"
#include "server/ServerOptions.h"

class Routes {
  public:
    // The store, the dashboard and the server must outlive the routes' serving.
    Routes(httplib::Server& server, ResultStore& store, Dashboard& dashboard,
           const ServerOptions& options);

  private:
    using Handler = void (Routes::*)(const httplib::Request&, httplib::Response&);
    // How a request without the key is answered: the list to a program, a page to a person.
    enum class Refusal { List, Page };

    // With a dashboard key: a live session (cookie) or the key as a bearer token opens
    // the route. A wrong bearer key counts as a log-in guess; while the client must wait
    // after guesses, bearer keys are answered 429 without being looked at.
    bool admitted(const httplib::Request& request, httplib::Response& response, Refusal refusal);
    httplib::Server::Handler guarded(Handler handler, Refusal refusal);
    httplib::Server::Handler open(Handler handler);

    void report(const httplib::Request& request, httplib::Response& response);
    void list(const httplib::Request& request, httplib::Response& response);
    void page(const httplib::Request& request, httplib::Response& response);
    void csv(const httplib::Request& request, httplib::Response& response);
    void logIn(const httplib::Request& request, httplib::Response& response);
    void logOut(const httplib::Request& request, httplib::Response& response);
    void logo(const httplib::Request& request, httplib::Response& response);
    void typeHandCode(const httplib::Request& request, httplib::Response& response);

    ResultStore& store_;
    Dashboard& dashboard_;
    const std::string key_;
    std::string logo_;
    gate::ReportLimit reportLimit_;
    gate::LoginThrottle loginThrottle_;
    gate::Sessions sessions_;
};
