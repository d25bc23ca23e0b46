#pragma once
// Teacher accounts: passwords hashed with Argon2id (libsodium's crypto_pwhash), sessions
// and invitations kept in the store under the hashes of their tokens, and log-in attempts
// counted in the store, so that every server process on one database sees the same.

#include <cstdint>
#include <optional>
#include <string>

#include "server/ResultStore.h"

namespace accounts {

struct Teacher {
    int64_t id = 0;
    std::string name;
    bool admin = false;
};

struct Session {
    Teacher teacher;
    std::string csrf;  // the token every form of this session carries
};

// libsodium's start; false when it cannot work (then no account can be used).
bool Prepare();
// A new random token: 32 bytes as 64 hex digits.
std::string NewToken();
// The hash under which a token is kept (hex).
std::string TokenHash(const std::string& token);
// Argon2id in libsodium's string form; "" when it could not be made.
std::string HashPassword(const std::string& password);
bool VerifyPassword(const std::string& hash, const std::string& password);
// Why a password or a name cannot be taken; "" when it can.
std::string PasswordProblem(const std::string& password);
std::string NameProblem(const std::string& name);

class Accounts {
  public:
    static constexpr int64_t kSessionSeconds = 12 * 3600;
    static constexpr int64_t kInvitationSeconds = 7 * 24 * 3600;
    // Wrong passwords within the window: this many from one client, or for one name from
    // anywhere, and further tries are refused until the window has passed.
    static constexpr int kFailuresPerClient = 5;
    static constexpr int kFailuresPerName = 10;
    static constexpr int64_t kFailureWindow = 15 * 60;

    explicit Accounts(ResultStore& store) : store_(store) {}

    // Makes an administrator; "" when made, else why not.
    std::string AddAdmin(const std::string& name, const std::string& password, int64_t now);

    enum class LogIn { Opened, Wrong, Wait, Failed };
    // On Opened, token is the new session's.
    LogIn TryLogIn(const std::string& client, const std::string& name, const std::string& password,
                   int64_t now, std::string& token);
    std::optional<Session> SessionOf(const std::string& token, int64_t now);
    void LogOut(const std::string& token);
    // "" when changed, else why not. Other sessions of the teacher end.
    std::string ChangePassword(const Teacher& teacher, const std::string& token,
                               const std::string& old, const std::string& fresh);
    // A single-use invitation token, or "" when it could not be stored.
    std::string Invite(const Teacher& admin, int64_t now);
    bool InvitationOpen(const std::string& token, int64_t now);
    // Makes the invited teacher; "" when made, else why not.
    std::string Join(const std::string& token, const std::string& name, const std::string& password,
                     int64_t now);

  private:
    std::optional<std::pair<Teacher, std::string>> teacherNamed(const std::string& name);
    std::string addTeacher(const std::string& name, const std::string& password, bool admin,
                           int64_t now);
    ResultStore& store_;
};

}  // namespace accounts
