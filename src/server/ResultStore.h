#pragma once
// Where the server keeps what it is sent: one interface, two backends. SQLite (SqliteStore)
// is the default, a file beside the server; PostgreSQL (PostgresStore) lets several server
// processes share one database. Both acknowledge a line only once its transaction has
// committed, and both bring their schema up to date when they open.
//
// Queries are written once, in the SQL both understand, with "?" for each parameter.
// PostgreSQL gets the few SQLite names the dashboard uses (instr(), COLLATE NOCASE) from
// its own migration.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// One row of a query's answer, read by column number from 0.
class StoreRow {
  public:
    virtual ~StoreRow() = default;
    virtual int64_t Int(int column) const = 0;
    virtual std::string Text(int column) const = 0;
};

class ResultStore {
  public:
    using Value = std::variant<int64_t, std::string>;
    using RowHandler = std::function<void(const StoreRow&)>;

    // Opens the store `where` names: "sqlite:PATH", "postgresql://..." (or "postgres://..."),
    // or a bare path, which means an SQLite file. error() of the result says why it
    // cannot be used; never nullptr.
    static std::unique_ptr<ResultStore> Open(const std::string& where);
    // `where` as a log may show it: a password in a URI is left out.
    static std::string Shown(const std::string& where);

    virtual ~ResultStore() = default;
    ResultStore(const ResultStore&) = delete;
    ResultStore& operator=(const ResultStore&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // "SQLite" or "PostgreSQL", for the log.
    virtual const char* kind() const = 0;

    // Stores the line and returns its id once the commit is durable; 0 when it failed.
    // A line the teacher typed as a hand code is marked so; a report from a learner who
    // joined a class carries the class's join code.
    virtual int64_t Store(const std::string& line, bool typed = false,
                          const std::string& classCode = "") = 0;
    // Runs a query and hands over each row; false when the read failed part way (then
    // onRow may have seen some rows).
    virtual bool Read(const std::string& sql, const std::vector<Value>& parameters,
                      const RowHandler& onRow) const = 0;
    // Runs one statement that changes something (INSERT, UPDATE, DELETE, with RETURNING
    // when it hands rows back) in a transaction of its own; true once it has committed.
    virtual bool Change(const std::string& sql, const std::vector<Value>& parameters,
                        const RowHandler& onRow = {}) = 0;
    // Stops taking lines; the ones waiting are committed first.
    virtual void Close() = 0;

    // The newest lines, at most count, in the order received; nothing when reading failed.
    std::optional<std::vector<std::string>> Newest(int64_t count) const;

  protected:
    ResultStore() = default;
    std::string error_;
};
