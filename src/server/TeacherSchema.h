#pragma once
// The tables of teachers, their sessions and invitations, classes, assignments and shared
// practice: the same in both backends but for the type of a generated id.

#include <string>
#include <vector>

namespace teacherschema {

// The statements that add them to a store of the schema before; `id` is the backend's
// column type of a generated key ("INTEGER PRIMARY KEY AUTOINCREMENT" in SQLite).
inline std::vector<std::string> Statements(const std::string& id) {
    return {
        // The join code of the class a report came from; "" for reports without one.
        "ALTER TABLE lines ADD COLUMN class_code TEXT NOT NULL DEFAULT ''",
        // Covers the class page's counts, so they need not visit the rows.
        "CREATE INDEX lines_by_class ON lines(class_code, kind, learner, passed, book, lesson, "
        "rating, id)",
        "CREATE TABLE teachers (id " + id +
            ", name TEXT NOT NULL UNIQUE, password TEXT NOT NULL,"
            " admin INTEGER NOT NULL DEFAULT 0, created BIGINT NOT NULL DEFAULT 0)",
        // Tokens are kept as their hashes: a copy of the database opens no session.
        "CREATE TABLE sessions (token TEXT PRIMARY KEY, teacher BIGINT NOT NULL,"
        " csrf TEXT NOT NULL, expires BIGINT NOT NULL)",
        "CREATE TABLE invitations (token TEXT PRIMARY KEY, made_by BIGINT NOT NULL,"
        " expires BIGINT NOT NULL, used INTEGER NOT NULL DEFAULT 0)",
        "CREATE TABLE login_failures (client TEXT NOT NULL, name TEXT NOT NULL,"
        " at BIGINT NOT NULL)",
        "CREATE INDEX login_failures_by_client ON login_failures(client, at)",
        "CREATE INDEX login_failures_by_name ON login_failures(name, at)",
        "CREATE TABLE classes (id " + id +
            ", teacher BIGINT NOT NULL, name TEXT NOT NULL,"
            " join_code TEXT NOT NULL UNIQUE, created BIGINT NOT NULL DEFAULT 0)",
        "CREATE INDEX classes_by_teacher ON classes(teacher, id)",
        // A shipped lesson by book letter and number, or an uploaded lesson file.
        "CREATE TABLE assignments (id " + id +
            ", class BIGINT NOT NULL, book TEXT NOT NULL DEFAULT '',"
            " lesson INTEGER NOT NULL DEFAULT 0, title TEXT NOT NULL DEFAULT '',"
            " lesson_file TEXT NOT NULL DEFAULT '', due TEXT NOT NULL DEFAULT '',"
            " created BIGINT NOT NULL DEFAULT 0)",
        "CREATE INDEX assignments_by_class ON assignments(class, due)",
        "CREATE TABLE assignments_done (assignment BIGINT NOT NULL, learner TEXT NOT NULL,"
        " at BIGINT NOT NULL, PRIMARY KEY (assignment, learner))",
        // A learner's practice of one day as the program last sent it.
        "CREATE TABLE practice (class_code TEXT NOT NULL, learner TEXT NOT NULL,"
        " day TEXT NOT NULL, minutes INTEGER NOT NULL, missed TEXT NOT NULL DEFAULT '',"
        " PRIMARY KEY (class_code, learner, day))",
        "CREATE TABLE practice_uploads (class_code TEXT NOT NULL, learner TEXT NOT NULL,"
        " at BIGINT NOT NULL, PRIMARY KEY (class_code, learner))",
    };
}

}  // namespace teacherschema
