// The choice of backend, apart from ResultStore.cpp so that what reads the store links
// neither client library.

#include "server/PostgresStore.h"
#include "server/ResultStore.h"
#include "server/SqliteStore.h"

// The backend is chosen by the prefix of `where`. Both PostgreSQL URL schemes pass the whole
// string to PostgresStore. A "sqlite:" prefix (7 characters) is cut off and the rest is a SQLite
// path. Any other text is used as a SQLite path as it stands.
std::unique_ptr<ResultStore> ResultStore::Open(const std::string& where) {
    if (where.starts_with("postgresql://") || where.starts_with("postgres://"))
        return std::make_unique<PostgresStore>(where);
    if (where.starts_with("sqlite:")) return std::make_unique<SqliteStore>(where.substr(7));
    return std::make_unique<SqliteStore>(where);
}

std::string ResultStore::Shown(const std::string& where) {
    size_t scheme = where.find("://");
    // Without "://", as with a SQLite path, nothing is masked.
    if (scheme == std::string::npos) return where;
    std::string shown = where;
    size_t at = shown.find('@', scheme);
    size_t colon = shown.find(':', scheme + 3);
    if (at != std::string::npos && colon != std::string::npos && colon < at)
        shown.replace(colon + 1, at - colon - 1, "***");
    // Each "password=" value is masked up to the next "&" or to the end.
    for (size_t key = shown.find("password="); key != std::string::npos;
         key = shown.find("password=", key + 1)) {
        size_t end = shown.find('&', key);
        shown.replace(key + 9, (end == std::string::npos ? shown.size() : end) - key - 9, "***");
    }
    return shown;
}
