#pragma once
// The teacher's pages as HTML: no script, every value escaped, one column on a phone.
// Each form that changes something carries the session's CSRF token. Every page speaks the
// language of its Locale and offers the others in a row of links.

#include <string>
#include <utility>
#include <vector>

#include "server/Accounts.h"
#include "server/Classes.h"

namespace teacherpages {

using Books = std::vector<std::pair<std::string, std::string>>;  // letter, name

// The page's language and the address it is shown at (where a language link comes back to).
struct Locale {
    std::string language = "en";
    std::string here = "/teacher";
};

std::string LogIn(const Locale& at, const std::string& formToken, const std::string& problem);
std::string Join(const Locale& at, const std::string& formToken, const std::string& invitation,
                 const std::string& problem);
std::string ClassList(const Locale& at, const accounts::Session& session,
                      const std::vector<classes::Class>& list, const std::string& invitationLink,
                      const std::string& problem);
std::string ClassPage(const Locale& at, const accounts::Session& session, const classes::Class& c,
                      const std::vector<classes::Assignment>& assignments,
                      const std::vector<classes::LearnerRow>& learners, const Books& books,
                      const std::string& problem);
std::string LearnerPage(const Locale& at, const accounts::Session& session, const classes::Class& c,
                        const classes::LearnerDetail& learner);
std::string Password(const Locale& at, const accounts::Session& session, const std::string& problem,
                     bool changed);
// A short page with a sentence and a link back.
std::string Message(const Locale& at, const std::string& title, const std::string& sentence);

}  // namespace teacherpages
