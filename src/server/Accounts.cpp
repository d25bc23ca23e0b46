/*
 * Teacher accounts built on libsodium and the result store. Passwords are hashed with Argon2id,
 * with at most two hashes running at once. Session and invitation tokens are random 64-hex-digit
 * strings, and only their generic hash is written to the store. TryLogIn counts recent failures in
 * the store by client and by name before any password is checked, records each wrong try, and
 * opens a session row on success; SessionOf later finds that row by hashing the presented token.
 * Invite, InvitationOpen and Join share the invitations table, and Prepare must succeed before any
 * other call uses libsodium.
 */
#include "server/Accounts.h"

#include <sodium.h>

#include <iostream>
#include <semaphore>

namespace accounts {

namespace {

// Each hash takes 64 MB for a moment: two at a time at most.
std::counting_semaphore<2> hashing(2);

// sodium_bin2hex writes two digits per byte plus a terminating NUL, so the buffer is sized for
// that NUL, which is popped afterwards; 32 bytes give 64 digits.
std::string hexOf(const unsigned char* bytes, size_t size) {
    std::string hex(size * 2 + 1, '\0');
    sodium_bin2hex(hex.data(), hex.size(), bytes, size);
    hex.pop_back();
    return hex;
}

// Refuses any byte below 0x20 or equal to 0x7F, then walks the text sequence by sequence, checking
// each lead byte and the continuation bytes it announces.
bool isValidUtf8WithoutControls(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c == 0x7F) return false;
    // libsodium has no UTF-8 check; the bytes of a lead and its followers are counted.
    for (size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        // The length follows from the lead byte's high bits: 110xxxxx gives 2, 1110xxxx gives 3,
        // 11110xxx gives 4, and a stray continuation byte gives 0. For example 0xC3 >> 5 is 6, so
        // the bytes C3 A9 are read as one two-byte sequence.
        size_t length = lead < 0x80         ? 1
                        : (lead >> 5) == 6  ? 2
                        : (lead >> 4) == 14 ? 3
                        : (lead >> 3) == 30 ? 4
                                            : 0;
        // A sequence cut short by the end of the text fails here, before its followers would be
        // read past the end.
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

}  // namespace

// sodium_init gives 0 on first success and 1 when it has already run, both accepted; a negative
// result means libsodium cannot be used.
bool Prepare() {
    return sodium_init() >= 0;
}

std::string NewToken() {
    unsigned char bytes[32];
    randombytes_buf(bytes, sizeof bytes);
    return hexOf(bytes, sizeof bytes);
}

// Unkeyed crypto_generichash at its default length gives 64 hex digits. Equal tokens always give
// equal hashes, which is what lets SessionOf, LogOut and Join find rows by the hash alone.
std::string TokenHash(const std::string& token) {
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(token.data()),
                       token.size(), nullptr, 0);
    return hexOf(hash, sizeof hash);
}

// The semaphore keeps at most two Argon2id runs in memory at once. A failed hash, such as one out
// of memory, gives "", which addTeacher and ChangePassword report.
std::string HashPassword(const std::string& password) {
    char hash[crypto_pwhash_STRBYTES];
    hashing.acquire();
    int result = crypto_pwhash_str_alg(
        hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
        crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_ALG_ARGON2ID13);
    hashing.release();
    return result == 0 ? std::string(hash) : "";
}

// Verifying costs as much memory as hashing, so it waits on the same semaphore; a stored string
// that is not a valid hash verifies as false.
bool VerifyPassword(const std::string& hash, const std::string& password) {
    hashing.acquire();
    bool right = crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
    hashing.release();
    return right;
}

// Sizes are counted in bytes, so ten bytes of multi-byte characters pass the lower limit.
std::string PasswordProblem(const std::string& password) {
    if (password.size() < 10) return "The password needs at least 10 characters.";
    if (password.size() > 1000) return "The password may have at most 1000 characters.";
    return "";
}

std::string NameProblem(const std::string& name) {
    if (name.empty() || name.size() > 60) return "The name needs 1 to 60 characters.";
    if (!isValidUtf8WithoutControls(name)) return "The name holds a character it may not hold.";
    return "";
}

// The teacher of exactly that name together with the stored password hash. It is empty when no row
// matches or when the read fails.
std::optional<std::pair<Teacher, std::string>> Accounts::teacherNamed(const std::string& name) {
    std::optional<std::pair<Teacher, std::string>> found;
    store_.Read(
        "SELECT id, name, admin, password FROM teachers WHERE name = ?", {name},
        [&](const StoreRow& row) {
            found = std::make_pair(Teacher{row.Int(0), row.Text(1), row.Int(2) != 0}, row.Text(3));
        });
    return found;
}

// Checks run cheapest first: the name and password rules, then the lookup, and only then the
// costly hash. RETURNING id makes the callback run only for a row really inserted, so `made` tells
// a stored teacher from a refused insert.
std::string Accounts::addTeacher(const std::string& name, const std::string& password, bool admin,
                                 int64_t now) {
    if (std::string why = NameProblem(name); !why.empty()) return why;
    if (std::string why = PasswordProblem(password); !why.empty()) return why;
    if (teacherNamed(name)) return "A teacher of that name exists already.";
    std::string hash = HashPassword(password);
    if (hash.empty()) return "The password could not be hashed (out of memory).";
    bool made = false;
    store_.Change(
        "INSERT INTO teachers(name, password, admin, created) VALUES(?, ?, ?, ?) RETURNING id",
        {name, hash, int64_t{admin ? 1 : 0}, now}, [&](const StoreRow&) { made = true; });
    return made ? "" : "The teacher could not be stored (the name may be taken).";
}

std::string Accounts::AddAdmin(const std::string& name, const std::string& password, int64_t now) {
    return addTeacher(name, password, true, now);
}

Accounts::LogIn Accounts::TryLogIn(const std::string& client, const std::string& name,
                                   const std::string& password, int64_t now, std::string& token) {
    int64_t byClient = 0, byName = 0;
    // Only failures strictly after now minus the window count: with now = 10000 and a 900-second
    // window, a failure at 9100 no longer counts but one at 9101 does.
    int64_t since = now - kFailureWindow;
    bool fine = store_.Read(
        "SELECT (SELECT count(*) FROM login_failures WHERE client = ? AND at > ?), "
        "(SELECT count(*) FROM login_failures WHERE name = ? AND at > ?)",
        {client, since, name, since}, [&](const StoreRow& row) {
            byClient = row.Int(0);
            byName = row.Int(1);
        });
    if (!fine) return LogIn::Failed;
    // Blocked clients or names are answered before any hashing, so a flood of tries costs no
    // Argon2id time.
    if (byClient >= kFailuresPerClient || byName >= kFailuresPerName) return LogIn::Wait;
    auto teacher = teacherNamed(name);
    // An unknown name costs the same time as a wrong password: names are not given away.
    static const std::string kNobody = HashPassword("no teacher has this password");
    // VerifyPassword runs for every name, against the dummy hash when the name is unknown. `&&
    // teacher` then makes an unknown name wrong whatever the verification gave.
    bool right = VerifyPassword(teacher ? teacher->second : kNobody, password) && teacher;
    if (!right) {
        // Old failures are pruned on each wrong try, and the typed name is cut to 60 bytes before
        // it is kept.
        store_.Change("DELETE FROM login_failures WHERE at < ?", {since});
        store_.Change("INSERT INTO login_failures(client, name, at) VALUES(?, ?, ?)",
                      {client, name.substr(0, 60), now});
        return LogIn::Wrong;
    }
    token = NewToken();
    // Only the hash of the session token is stored, and the caller alone gets the token; a fresh
    // CSRF token is drawn for each session.
    if (!store_.Change("INSERT INTO sessions(token, teacher, csrf, expires) VALUES(?, ?, ?, ?)",
                       {TokenHash(token), teacher->first.id, NewToken(), now + kSessionSeconds}))
        return LogIn::Failed;
    // Expired sessions are swept on each successful log-in rather than by a timer.
    store_.Change("DELETE FROM sessions WHERE expires < ?", {now});
    return LogIn::Opened;
}

std::optional<Session> Accounts::SessionOf(const std::string& token, int64_t now) {
    // Tokens from NewToken are always 64 digits, so any other length is refused without hashing or
    // reading the store.
    if (token.size() != 64) return std::nullopt;
    std::optional<Session> session;
    store_.Read(
        "SELECT t.id, t.name, t.admin, s.csrf FROM sessions AS s JOIN teachers AS t "
        "ON t.id = s.teacher WHERE s.token = ? AND s.expires > ?",
        {TokenHash(token), now}, [&](const StoreRow& row) {
            session = Session{{row.Int(0), row.Text(1), row.Int(2) != 0}, row.Text(3)};
        });
    return session;
}

void Accounts::LogOut(const std::string& token) {
    store_.Change("DELETE FROM sessions WHERE token = ?", {TokenHash(token)});
}

std::string Accounts::ChangePassword(const Teacher& teacher, const std::string& token,
                                     const std::string& old, const std::string& fresh) {
    auto stored = teacherNamed(teacher.name);
    // The old password is checked against the hash stored now, not against anything carried in the
    // Teacher argument.
    if (!stored || !VerifyPassword(stored->second, old)) return "The present password is wrong.";
    if (std::string why = PasswordProblem(fresh); !why.empty()) return why;
    std::string hash = HashPassword(fresh);
    if (hash.empty() ||
        !store_.Change("UPDATE teachers SET password = ? WHERE id = ?", {hash, teacher.id}))
        return "The password could not be stored.";
    // Every other session of the teacher ends; the one holding `token` stays logged in.
    store_.Change("DELETE FROM sessions WHERE teacher = ? AND token <> ?",
                  {teacher.id, TokenHash(token)});
    return "";
}

std::string Accounts::Invite(const Teacher& admin, int64_t now) {
    // A non-admin gets the same "" as a failed store.
    if (!admin.admin) return "";
    std::string token = NewToken();
    bool stored = store_.Change("INSERT INTO invitations(token, made_by, expires) VALUES(?, ?, ?)",
                                {TokenHash(token), admin.id, now + kInvitationSeconds});
    return stored ? token : "";
}

bool Accounts::InvitationOpen(const std::string& token, int64_t now) {
    bool open = false;
    store_.Read("SELECT 1 FROM invitations WHERE token = ? AND used = 0 AND expires > ?",
                {TokenHash(token), now}, [&](const StoreRow&) { open = true; });
    return open;
}

// The invitation is used up first, so that two sends of one link make one teacher; a
// teacher that cannot be made gives it back.
std::string Accounts::Join(const std::string& token, const std::string& name,
                           const std::string& password, int64_t now) {
    if (std::string why = NameProblem(name); !why.empty()) return why;
    if (std::string why = PasswordProblem(password); !why.empty()) return why;
    // `taken` is set only when the UPDATE really changed an unused, unexpired invitation, so of
    // two concurrent sends of one link only one gets past this point.
    bool taken = false;
    store_.Change(
        "UPDATE invitations SET used = 1 WHERE token = ? AND used = 0 AND expires > ? "
        "RETURNING made_by",
        {TokenHash(token), now}, [&](const StoreRow&) { taken = true; });
    if (!taken) return "The invitation is used or has expired; ask for a new one.";
    std::string why = addTeacher(name, password, false, now);
    // When the teacher cannot be made, the invitation is marked unused again so the link still
    // works.
    if (!why.empty())
        store_.Change("UPDATE invitations SET used = 0 WHERE token = ?", {TokenHash(token)});
    else
        std::cout << "accounts: teacher \"" << name << "\" joined" << std::endl;
    return why;
}

}  // namespace accounts
