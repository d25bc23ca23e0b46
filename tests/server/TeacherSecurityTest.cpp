// What keeps one teacher's classes from another and from other sites: sessions, CSRF
// tokens, limited log-in attempts, single-use invitations, and passwords that are stored
// and logged only as their hashes.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "server/ServerProcess.h"
#include "server/TeacherSite.h"

namespace {

using teachersite::Browser;
using teachersite::Site;

// The administrator's password in every test here; it is also the string that must never show up
// in logs or stored files.
const std::string kAdminPassword = "Kontrabass-Fis-7";
// The invited teacher's password, and the new password in the test that changes one; neither may
// appear in clear in output or files.
const std::string kSecondPassword = "Tuba in Es, 42!";

// The administrator's browser, logged in; and a second teacher, invited and logged in.
struct TwoTeachers {
    // The steps run in a fixed order because each post needs the CSRF token of the page loaded
    // just before it: the administrator logs in, loads /teacher, asks for an invitation and reads
    // its hex token from the reply; the second browser loads the join page with that token, joins
    // as Bert, then logs in and loads /teacher so its own token is fresh.
    explicit TwoTeachers(Site& site) : admin(site.port()), other(site.port()) {
        site.addAdmin("Anke", kAdminPassword);
        EXPECT_EQ(admin.logIn("Anke", kAdminPassword), 303);
        admin.get("/teacher");
        auto invited = admin.post("/teacher/invite", {});
        std::smatch link;
        EXPECT_TRUE(invited && std::regex_search(invited->body, link,
                                                 std::regex("/teacher/join\\?token=([0-9a-f]+)")));
        token = link[1];
        other.get("/teacher/join?token=" + token);
        auto joined = other.post(
            "/teacher/join", {{"token", token}, {"name", "Bert"}, {"password", kSecondPassword}});
        EXPECT_EQ(joined ? joined->status : 0, 303);
        EXPECT_EQ(other.logIn("Bert", kSecondPassword), 303);
        other.get("/teacher");
    }
    // Two separate browsers, each with its own cookie jar and CSRF token, so neither can use the
    // other's session by accident.
    Browser admin, other;
    // Kept so a test can try the invitation again after it has been used.
    std::string token;
};

// Bert asks for Anke's class by its real id, by its learner page, by the id with a 0 appended (7
// becomes 70) and by -1; each answer must be a 404 that names neither the class nor its join code.
TEST(TeacherSecurity, AnotherTeachersClassIsRefusedWhateverIdIsTyped) {
    Site site;
    TwoTeachers teachers(site);
    teachers.admin.get("/teacher");
    int64_t id =
        teachersite::classIdOf(teachers.admin.post("/teacher/classes", {{"name", "Anke's 4b"}}));
    ASSERT_GT(id, 0);
    auto page = teachers.admin.get("/teacher/class?id=" + std::to_string(id));
    ASSERT_TRUE(page && page->status == 200);
    std::smatch code;
    ASSERT_TRUE(std::regex_search(page->body, code, std::regex("class=\"code\">([A-Z]{6})")));
    const std::string sid = std::to_string(id);
    for (const std::string& path :
         {"/teacher/class?id=" + sid, "/teacher/learner?class=" + sid + "&name=Anna",
          "/teacher/class?id=" + sid + "0", std::string("/teacher/class?id=-1")}) {
        auto reply = teachers.other.get(path);
        ASSERT_TRUE(reply) << path;
        EXPECT_EQ(reply->status, 404) << path;
        EXPECT_EQ(reply->body.find("Anke's 4b"), std::string::npos) << path;
        EXPECT_EQ(reply->body.find(code[1].str()), std::string::npos) << path;
    }
    auto list = teachers.other.get("/teacher");
    // By its join code and its link: a bare "4b" can stand in any hexadecimal form token.
    EXPECT_EQ(list->body.find(code[1].str()), std::string::npos) << "only one's own classes";
    EXPECT_EQ(list->body.find("class?id=" + sid + "\""), std::string::npos) << list->body;
    // Reloading the list gives Bert a current CSRF token, so the assignment below is refused for
    // the class, not for the token.
    teachers.other.get("/teacher");
    auto assigned =
        teachers.other.postMultipart("/teacher/assign", {{"class", sid, "", ""},
                                                         {"book", "A", "", ""},
                                                         {"lesson", "1", "", ""},
                                                         {"due", "2026-12-24", "", ""}});
    // Refused as not found, and no assignment row was written.
    EXPECT_EQ(assigned->status, 404);
    EXPECT_EQ(site.count("SELECT count(*) FROM assignments"), 0);
}

// Every form that changes something, sent without its token and with another session's.
TEST(TeacherSecurity, AFormWithoutItsCsrfTokenIsRefusedAndChangesNothing) {
    Site site;
    TwoTeachers teachers(site);
    teachers.admin.get("/teacher");
    int64_t id = teachersite::classIdOf(teachers.admin.post("/teacher/classes", {{"name", "4b"}}));
    ASSERT_GT(id, 0);
    const std::string sid = std::to_string(id);
    struct Case {
        std::string path;
        httplib::Params params;
    };
    const std::vector<Case> cases = {
        {"/teacher/classes", {{"name", "forged"}}},
        {"/teacher/assign",
         {{"class", sid}, {"book", "A"}, {"lesson", "1"}, {"due", "2026-12-24"}}},
        {"/teacher/password", {{"old", kAdminPassword}, {"new", "taken over by a forgery"}}},
        {"/teacher/invite", {}},
        {"/teacher/logout", {}},
    };
    for (const Case& c : cases) {
        // Each form is sent twice, once with no token and once with Bert's valid token from his
        // own session; both must get a 403.
        for (const std::string& token : {std::string(), teachers.other.csrf}) {
            httplib::Params params = c.params;
            if (!token.empty()) params.emplace("csrf", token);
            // withToken is false so the browser does not add Anke's own token on top of the one
            // chosen here.
            auto reply = teachers.admin.post(c.path, params, false);
            ASSERT_TRUE(reply) << c.path;
            EXPECT_EQ(reply->status, 403)
                << c.path << (token.empty() ? " without" : " with another's") << " token";
        }
    }
    // Only the class made before the loop exists, and only the invitation made by TwoTeachers; the
    // forged class and invitation were never stored.
    EXPECT_EQ(site.count("SELECT count(*) FROM classes"), 1);
    EXPECT_EQ(site.count("SELECT count(*) FROM assignments"), 0);
    EXPECT_EQ(site.count("SELECT count(*) FROM invitations"), 1);
    // The refused logout left the session open.
    EXPECT_EQ(teachers.admin.get("/teacher")->status, 200) << "the session is still open";
    Browser fresh(site.port());
    EXPECT_EQ(fresh.logIn("Anke", kAdminPassword), 303) << "the password is unchanged";
    // Log-in and joining carry the token of the page that showed the form.
    Browser noPage(site.port());
    auto logIn =
        noPage.post("/teacher/login", {{"name", "Anke"}, {"password", kAdminPassword}}, false);
    EXPECT_EQ(logIn->status, 403);
}

// kFailuresPerClient wrong passwords each get a 401; after that the client gets 429 even with the
// right password and even for a name that has no account, so the count is kept per client, not per
// account.
TEST(TeacherSecurity, LogInAttemptsAreLimited) {
    Site site;
    site.addAdmin("Anke", kAdminPassword);
    Browser guesser(site.port());
    for (int i = 0; i < accounts::Accounts::kFailuresPerClient; ++i)
        EXPECT_EQ(guesser.logIn("Anke", "guess " + std::to_string(i)), 401) << i;
    EXPECT_EQ(guesser.logIn("Anke", kAdminPassword), 429) << "the right password waits too";
    EXPECT_EQ(guesser.logIn("Nobody", "whatever it is"), 429);
    // No session cookie was ever set for the guesser.
    EXPECT_EQ(guesser.cookies.count("lesmora_teacher"), 0u);
}

// Behind a proxy every request comes from the proxy: the client it names is counted, the
// last one in X-Forwarded-For, so a client cannot shift the blame by adding addresses.
TEST(TeacherSecurity, BehindATrustedProxyLogInAttemptsAreCountedPerForwardedClient) {
    Site site("sqlite", "127.0.0.1");
    site.addAdmin("Anke", kAdminPassword);
    Browser guesser(site.port()), teacher(site.port());
    // Each failure names two addresses; only the last is charged, so the first one adds nothing.
    for (int i = 0; i < accounts::Accounts::kFailuresPerClient; ++i)
        EXPECT_EQ(guesser.logIn("Anke", "guess " + std::to_string(i),
                                {{"X-Forwarded-For", "198.51.100.7, 203.0.113.9"}}),
                  401);
    // The last address from the failures is now blocked even with the right password.
    EXPECT_EQ(guesser.logIn("Anke", kAdminPassword, {{"X-Forwarded-For", "203.0.113.9"}}), 429);
    // The first address, never charged, still logs in.
    EXPECT_EQ(teacher.logIn("Anke", kAdminPassword, {{"X-Forwarded-For", "198.51.100.7"}}), 303);
}

TEST(TeacherSecurity, TheSessionCookieIsHttpOnlyStrictAndSecureBehindTls) {
    Site site;
    site.addAdmin("Anke", kAdminPassword);
    Browser plain(site.port());
    ASSERT_EQ(plain.logIn("Anke", kAdminPassword), 303);
    EXPECT_NE(plain.lastSetCookie.find("HttpOnly"), std::string::npos) << plain.lastSetCookie;
    EXPECT_NE(plain.lastSetCookie.find("SameSite=Strict"), std::string::npos);
    // Over plain HTTP the cookie has no Secure flag, since a browser would not send it back over
    // http.
    EXPECT_EQ(plain.lastSetCookie.find("Secure"), std::string::npos);
    Browser tls(site.port());
    // The X-Forwarded-Proto header marks both the log-in page and the post as served over TLS, and
    // the cookie then carries Secure.
    tls.get("/teacher/login", {{"X-Forwarded-Proto", "https"}});
    auto reply = tls.post("/teacher/login", {{"name", "Anke"}, {"password", kAdminPassword}}, true,
                          {{"X-Forwarded-Proto", "https"}});
    EXPECT_EQ(reply->status, 303);
    EXPECT_NE(tls.lastSetCookie.find("; Secure"), std::string::npos) << tls.lastSetCookie;
    // Logging out ends the session in the store, not only in the browser.
    std::map<std::string, std::string> kept = plain.cookies;
    plain.get("/teacher");
    EXPECT_EQ(plain.post("/teacher/logout", {})->status, 303);
    plain.cookies = kept;
    // A 303 sends the old cookie back to the log-in page.
    EXPECT_EQ(plain.get("/teacher")->status, 303) << "the old cookie opens nothing";
}

TEST(TeacherSecurity, AnInvitationMakesOneTeacherAndExpires) {
    Site site;
    TwoTeachers teachers(site);
    Browser again(site.port());
    // The used token no longer opens the join page.
    auto page = again.get("/teacher/join?token=" + teachers.token);
    EXPECT_EQ(page->status, 404);
    // The log-in page gives this new browser a CSRF token, so the join below fails on the used
    // token, not on a missing one.
    again.get("/teacher/login");
    auto second =
        again.post("/teacher/join",
                   {{"token", teachers.token}, {"name", "Cora"}, {"password", "another long one"}});
    EXPECT_EQ(second->status, 422);
    // Still only Anke and Bert.
    EXPECT_EQ(site.count("SELECT count(*) FROM teachers"), 2);
    // An invitation past its time.
    teachers.admin.get("/teacher");
    std::smatch link;
    auto invited = teachers.admin.post("/teacher/invite", {});
    ASSERT_TRUE(std::regex_search(invited->body, link, std::regex("token=([0-9a-f]+)")));
    // Only the new invitation is still unused, so setting its expiry to 1 puts it in the past.
    ASSERT_TRUE(site.store().Change("UPDATE invitations SET expires = 1 WHERE used = 0", {}));
    EXPECT_EQ(again.get("/teacher/join?token=" + link[1].str())->status, 404);
    // Only an administrator invites.
    EXPECT_EQ(teachers.other.post("/teacher/invite", {})->status, 403);
}

TEST(TeacherSecurity, APasswordChangeWantsThePresentOneAndEndsOtherSessions) {
    Site site;
    site.addAdmin("Anke", kAdminPassword);
    Browser phone(site.port()), laptop(site.port());
    ASSERT_EQ(phone.logIn("Anke", kAdminPassword), 303);
    ASSERT_EQ(laptop.logIn("Anke", kAdminPassword), 303);
    laptop.get("/teacher/password");
    // A wrong present password is refused with 422.
    EXPECT_EQ(
        laptop.post("/teacher/password", {{"old", "not it at all"}, {"new", "a new long one"}})
            ->status,
        422);
    // A five-letter new password is refused with 422 even when the present one is right.
    EXPECT_EQ(laptop.post("/teacher/password", {{"old", kAdminPassword}, {"new", "short"}})->status,
              422);
    EXPECT_EQ(
        laptop.post("/teacher/password", {{"old", kAdminPassword}, {"new", "a new long one"}})
            ->status,
        200);
    // The session that changed the password stays open, while the phone's session is redirected to
    // log in.
    EXPECT_EQ(laptop.get("/teacher")->status, 200);
    EXPECT_EQ(phone.get("/teacher")->status, 303);
    Browser fresh(site.port());
    // Only the new password logs in afterwards.
    EXPECT_EQ(fresh.logIn("Anke", kAdminPassword), 401);
    EXPECT_EQ(fresh.logIn("Anke", "a new long one"), 303);
}

// A command's output, its standard input from a file made for it and removed after.
std::string runCommandWithInput(const std::string& command, const std::string& input) {
    // mkstemp replaces the six X's with a unique name and opens the file, so the shell can read it
    // through a < redirect.
    char pattern[] = "/tmp/lesmora-input-XXXXXX";
    int fd = mkstemp(pattern);
    // When the file cannot be made, or the write is short, the command is not run and the result
    // is an empty string.
    if (fd < 0) return "";
    bool written = write(fd, input.data(), input.size()) == static_cast<ssize_t>(input.size());
    close(fd);
    int status = 0;
    std::string output = written ? pgcluster::run(command + " < " + pattern, status) : "";
    // The input file is removed whether or not the command ran.
    unlink(pattern);
    return output;
}

// Reads every byte of the file, including binary database pages, so a search can reach text stored
// anywhere in it.
std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The real server: --add-admin from standard input, a log-in, a wrong one and a change;
// neither its output nor its files hold a password, and the store holds Argon2id hashes.
TEST(TeacherSecurity, PasswordsAreNeverStoredOrLoggedInClear) {
    // mkdtemp gives a folder of its own, so every file the server leaves there can be searched.
    char pattern[] = "/tmp/lesmora-passwords-XXXXXX";
    const std::string folder = mkdtemp(pattern);
    const std::string db = folder + "/results.sqlite";
    // The server executable named by the build makes the administrator from the password on
    // standard input; 2>&1 also brings its error stream into the output.
    std::string made = runCommandWithInput(
        std::string(LESMORA_SERVER) + " --db sqlite:" + db + " --add-admin Anke 2>&1",
        kAdminPassword + "\n");
    EXPECT_NE(made.find("made the administrator Anke"), std::string::npos) << made;
    EXPECT_EQ(made.find(kAdminPassword), std::string::npos);
    {
        ServerProcess server(db);
        ASSERT_TRUE(server.running()) << server.output();
        Browser browser(server.port());
        EXPECT_EQ(browser.logIn("Anke", "Wrong-" + kAdminPassword), 401);
        EXPECT_EQ(browser.logIn("Anke", kAdminPassword), 303);
        browser.get("/teacher/password");
        EXPECT_EQ(
            browser.post("/teacher/password", {{"old", kAdminPassword}, {"new", kSecondPassword}})
                ->status,
            200);
        // The search waits until the password change is logged, so all three requests have been
        // written before the output is read.
        ASSERT_TRUE(server.waitForOutput("POST /teacher/password"));
        // "Fis-7" is the end of the first password, so a partly logged password is caught too.
        for (const std::string& password : {kAdminPassword, kSecondPassword, std::string("Fis-7")})
            EXPECT_EQ(server.output().find(password), std::string::npos) << password;
        EXPECT_EQ(server.stop(), 0);
    }
    // Every file in the folder, the database and anything next to it, is joined into one string
    // and searched.
    std::string stored;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        stored += fileBytes(entry.path());
    for (const std::string& password : {kAdminPassword, kSecondPassword})
        EXPECT_EQ(stored.find(password), std::string::npos) << password;
    // The stored password is in the encoded Argon2id form, which begins with $argon2id$.
    EXPECT_NE(stored.find("$argon2id$"), std::string::npos);
    std::filesystem::remove_all(folder);
}

}  // namespace
