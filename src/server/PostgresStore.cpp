#include "server/PostgresStore.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <map>

#include "server/ResultColumns.h"
#include "server/TeacherSchema.h"

namespace {

// Taken by every process migrating the schema, so two starting together take turns.
constexpr int64_t kMigrationLock = 0x4c65736d6f7261;  // "Lesmora"
// The most lines one transaction takes, so a flood still gets answers in steps.
constexpr size_t kMaxBatch = 512;
// Connections for reading and changing, per process.
constexpr size_t kReaders = 12;
// The INSERT of a batch, prepared once per connection: each column comes as one array, so
// the statement is parsed and planned once however many lines a batch holds.
constexpr const char* kInsertName = "insert_lines";
constexpr int kColumns = 17;
constexpr const char* kInsertSql =
    "INSERT INTO lines(line, received, typed, class_code, kind, learner, book, lesson, "
    "key_number, staff_number, date, seconds, rating, mistakes, passed, teacher, milliseconds) "
    "SELECT * FROM unnest($1::text[], $2::bigint[], $3::int[], $4::text[], $5::text[], "
    "$6::text[], $7::text[], $8::int[], $9::int[], $10::int[], $11::text[], $12::int[], "
    "$13::int[], $14::int[], $15::int[], $16::int[], $17::int[]) "
    "RETURNING id, line, typed, class_code";

// Each version's steps, from the one before. The dashboard's queries are SQLite's: the
// function instr() and the collation NOCASE make them PostgreSQL's too.
std::vector<std::vector<std::string>> migrations() {
    return {
        {
            "CREATE COLLATION IF NOT EXISTS nocase "
            "(provider = icu, locale = 'und-u-ks-level2', deterministic = false)",
            "CREATE OR REPLACE FUNCTION instr(text, text) RETURNS integer LANGUAGE sql "
            "IMMUTABLE STRICT AS 'SELECT strpos($1, $2)'",
            "CREATE TABLE lines ("
            " id BIGSERIAL PRIMARY KEY,"
            " line TEXT NOT NULL,"
            " received BIGINT NOT NULL DEFAULT 0,"
            " typed INTEGER NOT NULL DEFAULT 0,"
            " kind TEXT NOT NULL DEFAULT '',"
            " learner TEXT NOT NULL DEFAULT '',"
            " book TEXT NOT NULL DEFAULT '',"
            " lesson INTEGER NOT NULL DEFAULT 0,"
            " key_number INTEGER NOT NULL DEFAULT 0,"
            " staff_number INTEGER NOT NULL DEFAULT 0,"
            " date TEXT NOT NULL DEFAULT '',"
            " seconds INTEGER NOT NULL DEFAULT 0,"
            " rating INTEGER NOT NULL DEFAULT 0,"
            " mistakes INTEGER NOT NULL DEFAULT 0,"
            " passed INTEGER NOT NULL DEFAULT 0,"
            " teacher INTEGER NOT NULL DEFAULT 0,"
            " milliseconds INTEGER NOT NULL DEFAULT 0)",
            "CREATE INDEX lines_by_kind ON lines(kind, id)",
            "CREATE INDEX lines_by_teacher ON lines(kind, teacher, id)",
            "CREATE INDEX lines_by_date ON lines(kind, date, id)",
            "CREATE INDEX lines_by_learner ON lines(kind, learner COLLATE nocase, id)",
        },
        // Teachers, classes and the class of a report.
        teacherschema::Statements("BIGSERIAL PRIMARY KEY"),
    };
}

std::string errorOf(const PGconn* db) {
    std::string message = db ? PQerrorMessage(db) : "out of memory";
    while (!message.empty() && (message.back() == '\n' || message.back() == ' '))
        message.pop_back();
    for (char& c : message)
        if (c == '\n') c = ' ';
    return message;
}

// One statement without parameters; false (and why) when it failed.
bool execute(PGconn* db, const std::string& sql, std::string& why) {
    PGresult* result = PQexec(db, sql.c_str());
    ExecStatusType status = PQresultStatus(result);
    bool fine = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
    if (!fine) why = sql.substr(0, 80) + ": " + errorOf(db);
    PQclear(result);
    return fine;
}

bool prepareInsert(PGconn* db, std::string& why) {
    PGresult* result = PQprepare(db, kInsertName, kInsertSql, kColumns, nullptr);
    bool fine = PQresultStatus(result) == PGRES_COMMAND_OK;
    if (!fine) why = "preparing the INSERT: " + errorOf(db);
    PQclear(result);
    return fine;
}

class PostgresRow : public StoreRow {
  public:
    PostgresRow(const PGresult* result, int row) : result_(result), row_(row) {}
    int64_t Int(int column) const override {
        return std::strtoll(PQgetvalue(result_, row_, column), nullptr, 10);
    }
    std::string Text(int column) const override { return PQgetvalue(result_, row_, column); }

  private:
    const PGresult* result_;
    int row_;
};

// The columns of a batch as array literals, "{" to "}".
class BatchColumns {
  public:
    BatchColumns() : arrays_(kColumns, "{") {}

    void Add(const std::string& line, bool typed, const std::string& classCode, int64_t now) {
        const ResultColumns c = ResultColumns::Of(line);
        column_ = 0;
        text(line), number(now), number(typed ? 1 : 0), text(classCode), text(c.kind);
        text(c.learner), text(c.book), number(c.lesson), number(c.key), number(c.staff);
        text(c.date), number(c.seconds), number(c.rating), number(c.mistakes);
        number(c.passed ? 1 : 0), number(c.teacher), number(c.milliseconds);
    }
    // The parameters of the INSERT; valid while the object lives.
    std::vector<const char*> Values() {
        std::vector<const char*> values;
        for (std::string& array : arrays_) {
            if (array.back() != '}') array += '}';
            values.push_back(array.c_str());
        }
        return values;
    }

  private:
    std::string& next() {
        std::string& array = arrays_[static_cast<size_t>(column_++)];
        if (array.size() > 1) array += ',';
        return array;
    }
    // In double quotes with '"' and '\' escaped, so that any text (commas, braces, "NULL")
    // stays itself; up to a zero byte, which a text cannot hold.
    void text(const std::string& value) {
        std::string& array = next();
        array += '"';
        for (char c : value) {
            if (c == '\0') break;
            if (c == '"' || c == '\\') array += '\\';
            array += c;
        }
        array += '"';
    }
    void number(int64_t value) { next() += std::to_string(value); }

    std::vector<std::string> arrays_;
    int column_ = 0;
};

// What tells the lines of a batch apart; equal lines may take each other's ids.
std::string keyOf(const std::string& line, bool typed, const std::string& classCode) {
    return line + '\n' + (typed ? "1" : "0") + '\n' + classCode;
}

}  // namespace

std::string PostgresStore::Numbered(const std::string& sql) {
    std::string numbered;
    bool quoted = false;
    int next = 1;
    for (char c : sql) {
        if (c == '\'') quoted = !quoted;
        if (c == '?' && !quoted)
            numbered += "$" + std::to_string(next++);
        else
            numbered += c;
    }
    return numbered;
}

PostgresStore::PostgresStore(const std::string& uri) : uri_(uri) {
    std::string why;
    writer_ = connect(why);
    if (!writer_) {
        error_ = "cannot connect to the PostgreSQL database: " + why;
        return;
    }
    if (!migrate(writer_)) return;
    if (!prepareInsert(writer_, why)) {
        error_ = "cannot use the PostgreSQL database: " + why;
        return;
    }
    writerThread_ = std::thread([this] { writeLoop(); });
}

PostgresStore::~PostgresStore() {
    Close();
    if (writer_) PQfinish(writer_);
    for (PGconn* db : idleReaders_) PQfinish(db);
}

PGconn* PostgresStore::connect(std::string& why) const {
    // The URI's own connect_timeout, if it has one, wins over this one.
    const char* keys[] = {"connect_timeout", "application_name", "dbname", nullptr};
    const char* values[] = {"2", "lesmora-server", uri_.c_str(), nullptr};
    PGconn* db = PQconnectdbParams(keys, values, 1);
    if (PQstatus(db) == CONNECTION_OK) return db;
    why = errorOf(db);
    PQfinish(db);
    return nullptr;
}

bool PostgresStore::migrate(PGconn* db) {
    std::string why;
    int version = -1;
    bool fine =
        execute(db, "BEGIN", why) &&
        execute(db, "SELECT pg_advisory_xact_lock(" + std::to_string(kMigrationLock) + ")", why) &&
        execute(db, "CREATE TABLE IF NOT EXISTS lesmora_schema (version INTEGER NOT NULL)", why);
    if (fine) {
        PGresult* result = PQexec(db, "SELECT coalesce(max(version), 0) FROM lesmora_schema");
        fine = PQresultStatus(result) == PGRES_TUPLES_OK && PQntuples(result) == 1;
        if (fine)
            version = std::atoi(PQgetvalue(result, 0, 0));
        else
            why = errorOf(db);
        PQclear(result);
    }
    if (fine && version > kSchemaVersion) {
        error_ = "the database has schema version " + std::to_string(version) +
                 ", newer than this server's " + std::to_string(kSchemaVersion);
        execute(db, "ROLLBACK", why);
        return false;
    }
    const std::vector<std::vector<std::string>> steps = migrations();
    for (int step = version; fine && step < kSchemaVersion; ++step)
        for (const std::string& sql : steps[static_cast<size_t>(step)])
            fine = fine && execute(db, sql, why);
    fine = fine && execute(db, "DELETE FROM lesmora_schema", why) &&
           execute(db, "INSERT INTO lesmora_schema VALUES(" + std::to_string(kSchemaVersion) + ")",
                   why) &&
           execute(db, "COMMIT", why);
    if (!fine) {
        error_ = "cannot bring the PostgreSQL schema up to date: " + why;
        std::string ignored;
        execute(db, "ROLLBACK", ignored);
        return false;
    }
    if (version < kSchemaVersion)
        std::cout << "store: PostgreSQL schema migrated from version " << version << " to "
                  << kSchemaVersion << std::endl;
    return true;
}

int64_t PostgresStore::Store(const std::string& line, bool typed, const std::string& classCode) {
    std::future<int64_t> stored;
    {
        std::lock_guard lock(queueMutex_);
        if (closing_ || !ok()) return 0;
        queue_.push_back({line, typed, classCode, {}});
        stored = queue_.back().stored.get_future();
    }
    queueChanged_.notify_one();
    return stored.get();
}

void PostgresStore::writeLoop() {
    for (;;) {
        std::vector<Pending> batch;
        {
            std::unique_lock lock(queueMutex_);
            queueChanged_.wait(lock, [this] { return closing_ || !queue_.empty(); });
            if (queue_.empty()) return;  // closing and nothing left
            while (!queue_.empty() && batch.size() < kMaxBatch) {
                batch.push_back(std::move(queue_.front()));
                queue_.pop_front();
            }
        }
        std::vector<int64_t> ids;
        bool fine = commitBatch(batch, ids);
        for (size_t i = 0; i < batch.size(); ++i) batch[i].stored.set_value(fine ? ids[i] : 0);
    }
}

// The batch as one message of statements, which PostgreSQL runs as one transaction: the
// answer to the last comes only after the commit.
bool PostgresStore::commitBatch(std::vector<Pending>& batch, std::vector<int64_t>& ids) {
    std::string why;
    if (!writer_ || PQstatus(writer_) != CONNECTION_OK) {
        if (writer_) PQfinish(writer_);
        writer_ = connect(why);
        if (writer_ && !prepareInsert(writer_, why)) {
            PQfinish(writer_);
            writer_ = nullptr;
        }
        if (!writer_) {
            reportCommits(false, why);
            return false;
        }
    }
    // One statement, one transaction. The rows come back in no promised order, so each
    // finds its line by content.
    BatchColumns columns;
    int64_t now = std::time(nullptr);
    for (const Pending& pending : batch)
        columns.Add(pending.line, pending.typed, pending.classCode, now);
    std::vector<const char*> values = columns.Values();
    PGresult* result =
        PQexecPrepared(writer_, kInsertName, kColumns, values.data(), nullptr, nullptr, 0);
    bool fine = PQresultStatus(result) == PGRES_TUPLES_OK &&
                PQntuples(result) == static_cast<int>(batch.size());
    std::multimap<std::string, int64_t> stored;
    for (int row = 0; fine && row < PQntuples(result); ++row)
        stored.emplace(
            keyOf(PQgetvalue(result, row, 1), std::string(PQgetvalue(result, row, 2)) == "1",
                  PQgetvalue(result, row, 3)),
            std::strtoll(PQgetvalue(result, row, 0), nullptr, 10));
    PQclear(result);
    for (size_t i = 0; fine && i < batch.size(); ++i) {
        auto found = stored.find(keyOf(batch[i].line, batch[i].typed, batch[i].classCode));
        fine = found != stored.end();
        if (fine) {
            ids.push_back(found->second);
            stored.erase(found);
        }
    }
    fine = fine && ids.size() == batch.size();
    if (!fine) why = errorOf(writer_);
    reportCommits(fine, why);
    return fine;
}

// One line when commits start to fail and one when they work again, not one per batch.
void PostgresStore::reportCommits(bool fine, const std::string& why) {
    if (!fine && !commitsFailing_)
        std::cout << "store: commits fail: " << why
                  << " (reports are answered 503 until commits work again)" << std::endl;
    if (fine && commitsFailing_) std::cout << "store: commits work again" << std::endl;
    commitsFailing_ = !fine;
}

// At most kReaders connections are open for reading and changing at once, so that several
// processes stay within the database's max_connections however many requests come; a
// request waits up to two seconds for one.
PGconn* PostgresStore::takeReader() const {
    {
        std::unique_lock lock(poolMutex_);
        bool free = readerFreed_.wait_for(lock, std::chrono::seconds(2), [this] {
            return !idleReaders_.empty() || openReaders_ < kReaders;
        });
        if (!free) return nullptr;
        if (!idleReaders_.empty()) {
            PGconn* db = idleReaders_.back();
            idleReaders_.pop_back();
            return db;
        }
        ++openReaders_;
    }
    std::string why;
    PGconn* db = connect(why);
    if (!db) {
        std::lock_guard lock(poolMutex_);
        --openReaders_;
        readerFreed_.notify_one();
        if (!readsFailing_)
            std::cout << "store: reading fails: " << why
                      << " (the list and the dashboard answer 500)" << std::endl;
        readsFailing_ = true;
    }
    return db;
}

void PostgresStore::giveBack(PGconn* db) const {
    {
        std::lock_guard lock(poolMutex_);
        if (PQstatus(db) == CONNECTION_OK) {
            idleReaders_.push_back(db);
        } else {
            PQfinish(db);
            --openReaders_;
        }
    }
    readerFreed_.notify_one();
}

bool PostgresStore::Read(const std::string& sql, const std::vector<Value>& parameters,
                         const RowHandler& onRow) const {
    return run(sql, parameters, onRow, false);
}

// A single statement commits on its own (autocommit).
bool PostgresStore::Change(const std::string& sql, const std::vector<Value>& parameters,
                           const RowHandler& onRow) {
    return run(sql, parameters, onRow, true);
}

bool PostgresStore::run(const std::string& sql, const std::vector<Value>& parameters,
                        const RowHandler& onRow, bool changes) const {
    std::vector<std::string> texts;
    for (const Value& value : parameters)
        texts.push_back(std::holds_alternative<int64_t>(value)
                            ? std::to_string(std::get<int64_t>(value))
                            : std::get<std::string>(value));
    std::vector<const char*> values;
    for (const std::string& text : texts) values.push_back(text.c_str());
    const std::string numbered = Numbered(sql);
    // A kept connection may have died with a restart of the database: then once more on
    // a new one.
    for (int attempt = 0; attempt < 2; ++attempt) {
        PGconn* db = takeReader();
        if (!db) return false;
        PGresult* result = PQexecParams(db, numbered.c_str(), static_cast<int>(values.size()),
                                        nullptr, values.data(), nullptr, nullptr, 0);
        ExecStatusType status = PQresultStatus(result);
        bool fine = status == PGRES_TUPLES_OK || (changes && status == PGRES_COMMAND_OK);
        if (fine && onRow)
            for (int row = 0; row < PQntuples(result); ++row) onRow(PostgresRow(result, row));
        std::string why = fine ? "" : errorOf(db);
        // A change is not made twice: it may have committed before the connection broke.
        bool lost = !fine && !changes && PQstatus(db) != CONNECTION_OK;
        PQclear(result);
        giveBack(db);
        if (lost && attempt == 0) continue;
        std::lock_guard lock(poolMutex_);
        if (!fine && !readsFailing_)
            std::cout << "store: reading fails: " << why
                      << " (the list and the dashboard answer 500)" << std::endl;
        if (fine && readsFailing_) std::cout << "store: reading works again" << std::endl;
        readsFailing_ = !fine;
        return fine;
    }
    return false;
}

void PostgresStore::Close() {
    {
        std::lock_guard lock(queueMutex_);
        closing_ = true;
    }
    queueChanged_.notify_one();
    if (writerThread_.joinable()) writerThread_.join();
}
