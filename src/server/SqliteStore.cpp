#include "server/SqliteStore.h"

#include <chrono>
#include <ctime>
#include <iostream>

#include "server/ResultColumns.h"
#include "server/TeacherSchema.h"

namespace {

// Version 1 kept only the lines; version 2 adds the time each was received; version 3
// the fields the dashboard filters and sorts by, and indexes for its usual questions;
// version 4 marks the lines a teacher typed as hand codes (1) apart from reports (0);
// version 5 adds the teachers, their classes and the class of a report.
const char* kCreateVersion2 =
    "CREATE TABLE IF NOT EXISTS lines ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " line TEXT NOT NULL,"
    " received INTEGER NOT NULL DEFAULT 0)";
const char* kMigrate1To2 = "ALTER TABLE lines ADD COLUMN received INTEGER NOT NULL DEFAULT 0";
const char* kMigrate2To3[] = {
    "ALTER TABLE lines ADD COLUMN kind TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE lines ADD COLUMN learner TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE lines ADD COLUMN book TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE lines ADD COLUMN lesson INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE lines ADD COLUMN key_number INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE lines ADD COLUMN staff_number INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE lines ADD COLUMN date TEXT NOT NULL DEFAULT ''",
    "ALTER TABLE lines ADD COLUMN seconds INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE lines ADD COLUMN rating INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE lines ADD COLUMN mistakes INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE lines ADD COLUMN passed INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE lines ADD COLUMN teacher INTEGER NOT NULL DEFAULT 0",
    "ALTER TABLE lines ADD COLUMN milliseconds INTEGER NOT NULL DEFAULT 0",
};
const char* kMigrate3To4 = "ALTER TABLE lines ADD COLUMN typed INTEGER NOT NULL DEFAULT 0";
const char* kIndexes[] = {
    "CREATE INDEX IF NOT EXISTS lines_by_kind ON lines(kind, id)",
    "CREATE INDEX IF NOT EXISTS lines_by_teacher ON lines(kind, teacher, id)",
    "CREATE INDEX IF NOT EXISTS lines_by_date ON lines(kind, date, id)",
    "CREATE INDEX IF NOT EXISTS lines_by_learner ON lines(kind, learner COLLATE NOCASE, id)",
};
const char* kColumnList =
    "kind, learner, book, lesson, key_number, staff_number, date, seconds, rating, mistakes, "
    "passed, teacher, milliseconds";

// The most lines one transaction takes, so a flood still gets answers in steps.
constexpr size_t kMaxBatch = 1024;
// How often the log is copied into the database file.
constexpr auto kCheckpointInterval = std::chrono::milliseconds(250);
// A log this long (4 KB pages, 2 MB) is emptied even under load: commits pause for the rest
// of the copy, which the passive checkpoint before has mostly done.
constexpr int kTruncateFrames = 500;
// A log twice that long means the checkpoint thread did not get its turn (a machine busy
// with other work): the writer empties it itself before the next commit.
constexpr int kWriterTruncateFrames = 2 * kTruncateFrames;

int userVersion(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    int version = -1;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        version = sqlite3_column_int(statement, 0);
    sqlite3_finalize(statement);
    return version;
}

bool hasTable(sqlite3* db, const char* name) {
    sqlite3_stmt* statement = nullptr;
    bool found = false;
    if (sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?", -1,
                           &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, name, -1, SQLITE_STATIC);
        found = sqlite3_step(statement) == SQLITE_ROW;
    }
    sqlite3_finalize(statement);
    return found;
}

// Binds the columns of a line from parameter `first` on, in the order of kColumnList.
void bindColumns(sqlite3_stmt* statement, int first, const ResultColumns& c) {
    const std::string* texts[] = {&c.kind, &c.learner, &c.book};
    int at = first;
    for (const std::string* text : texts)
        sqlite3_bind_text(statement, at++, text->data(), static_cast<int>(text->size()),
                          SQLITE_TRANSIENT);
    sqlite3_bind_int(statement, at++, c.lesson);
    sqlite3_bind_int(statement, at++, c.key);
    sqlite3_bind_int(statement, at++, c.staff);
    sqlite3_bind_text(statement, at++, c.date.data(), static_cast<int>(c.date.size()),
                      SQLITE_TRANSIENT);
    for (int number :
         {c.seconds, c.rating, c.mistakes, c.passed ? 1 : 0, c.teacher, c.milliseconds})
        sqlite3_bind_int(statement, at++, number);
}

class SqliteRow : public StoreRow {
  public:
    explicit SqliteRow(sqlite3_stmt* statement) : statement_(statement) {}
    int64_t Int(int column) const override { return sqlite3_column_int64(statement_, column); }
    std::string Text(int column) const override {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        return text ? text : "";
    }

  private:
    sqlite3_stmt* statement_;
};

}  // namespace

SqliteStore::SqliteStore(const std::string& path) {
    if (!openAndMigrate(path)) return;
    writerThread_ = std::thread([this] { writeLoop(); });
    checkpointThread_ = std::thread([this] { checkpointLoop(); });
}

SqliteStore::~SqliteStore() {
    Close();
    sqlite3_finalize(insert_);
    sqlite3_close(changer_);
    sqlite3_close(checkpointer_);
    sqlite3_close(reader_);
    sqlite3_close(writer_);
}

bool SqliteStore::execute(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error_ = std::string(sql) + ": " + (message ? message : sqlite3_errmsg(db));
    sqlite3_free(message);
    return false;
}

// Turns what went wrong on the writing connection into the reason the server gives
// for not starting.
void SqliteStore::refuse(const std::string& path, const std::string& what) {
    int code = writer_ ? sqlite3_errcode(writer_) & 0xff : SQLITE_CANTOPEN;
    std::string detail = writer_ ? sqlite3_errmsg(writer_) : "cannot open";
    if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
        error_ = path + " is locked by another process (waited " +
                 std::to_string(kLockWaitMs / 1000) + " s); stop that process and start again";
    else if (code == SQLITE_READONLY || code == SQLITE_CANTOPEN || code == SQLITE_PERM ||
             code == SQLITE_IOERR)
        error_ = "cannot write " + path + " (" + detail +
                 "): the server needs to write the file and create files beside it in its "
                 "folder";
    else if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
        error_ = path + " is damaged or not a results database (" + detail +
                 "); restore it from a backup or move it away";
    else
        error_ = path + ": " + what + ": " + detail;
}

bool SqliteStore::openAndMigrate(const std::string& path) {
    if (!openWriter(path) || !checkFile(path)) return false;
    int version = userVersion(writer_);
    if (version < 0) {
        refuse(path, "reading the schema version");
        return false;
    }
    if (version > kSchemaVersion) {
        error_ = path + " has schema version " + std::to_string(version) +
                 ", newer than this server's " + std::to_string(kSchemaVersion);
        return false;
    }
    if (!migrate(path, version)) return false;
    // A flood fills the log faster than the checkpoint's turns come round: a long log
    // wakes the checkpoint at once.
    sqlite3_wal_hook(
        writer_,
        [](void* store, sqlite3*, const char*, int frames) {
            auto* self = static_cast<SqliteStore*>(store);
            self->logFrames_ = frames;
            if (frames >= kTruncateFrames) self->wakeCheckpoint_.notify_one();
            return SQLITE_OK;
        },
        this);
    std::string insert = std::string("INSERT INTO lines(line, received, typed, class_code, ") +
                         kColumnList +
                         ") VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    if (sqlite3_prepare_v2(writer_, insert.c_str(), -1, &insert_, nullptr) != SQLITE_OK) {
        error_ = std::string("cannot prepare the insert: ") + sqlite3_errmsg(writer_);
        return false;
    }
    return openReaders(path);
}

bool SqliteStore::openWriter(const std::string& path) {
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &writer_, flags, nullptr) != SQLITE_OK) {
        error_ = "cannot open " + path + ": " + sqlite3_errmsg(writer_);
        return false;
    }
    // SQLite opens a file it may not write for reading alone, without a word.
    if (sqlite3_db_readonly(writer_, "main") == 1) {
        error_ = "cannot write " + path + ": the file is read-only for this server";
        return false;
    }
    sqlite3_busy_timeout(writer_, kLockWaitMs);
    // FULL: the WAL is synced at every commit, so an acknowledged line survives a crash
    // of the machine as well as of the server.
    if (!execute(writer_, "PRAGMA journal_mode=WAL") ||
        !execute(writer_, "PRAGMA synchronous=FULL") ||
        !execute(writer_, "PRAGMA wal_autocheckpoint=0")) {
        refuse(path, "setting up the journal");
        return false;
    }
    return true;
}

// A damaged file would be read up to its first bad page and the rest silently left out.
bool SqliteStore::checkFile(const std::string& path) {
    sqlite3_stmt* statement = nullptr;
    std::string findings;
    int step = SQLITE_ERROR;
    if (sqlite3_prepare_v2(writer_, "PRAGMA quick_check(5)", -1, &statement, nullptr) ==
        SQLITE_OK) {
        while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            findings += findings.empty() ? "" : "; ";
            findings += text ? text : "";
        }
    }
    sqlite3_finalize(statement);
    if (step != SQLITE_DONE) {
        refuse(path, "checking the file");
        return false;
    }
    if (findings != "ok") {
        error_ = path + " is damaged (" + findings + "); restore it from a backup or move it away";
        return false;
    }
    return true;
}

bool SqliteStore::migrate(const std::string& path, int version) {
    // Also the start's proof that the file can be written: the version is written in
    // every case, so a folder or a disk that takes no write is found now.
    if (sqlite3_exec(writer_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        refuse(path, "writing");
        return false;
    }
    bool fine = true;
    if (version < 2)
        // A "lines" table without the received column is a version 1 file.
        fine = hasTable(writer_, "lines") ? execute(writer_, kMigrate1To2)
                                          : execute(writer_, kCreateVersion2);
    if (version < 3) {
        for (const char* step : kMigrate2To3) fine = fine && execute(writer_, step);
        fine = fine && fillColumns();
        for (const char* index : kIndexes) fine = fine && execute(writer_, index);
    }
    if (version < 4) fine = fine && execute(writer_, kMigrate3To4);
    if (version < 5)
        for (const std::string& step :
             teacherschema::Statements("INTEGER PRIMARY KEY AUTOINCREMENT"))
            fine = fine && execute(writer_, step.c_str());
    std::string setVersion = "PRAGMA user_version=" + std::to_string(kSchemaVersion);
    fine = fine && execute(writer_, setVersion.c_str()) && execute(writer_, "COMMIT");
    if (!fine) {
        refuse(path, error_);  // before the rollback, which clears the connection's error
        sqlite3_exec(writer_, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    if (version >= 1 && version < kSchemaVersion)
        std::cout << "store: migrated " << path << " from version " << version << " to "
                  << kSchemaVersion << std::endl;
    return true;
}

// Fills the new columns of every line, a few thousand lines at a time.
bool SqliteStore::fillColumns() {
    sqlite3_stmt* select = nullptr;
    sqlite3_stmt* update = nullptr;
    std::string set =
        "UPDATE lines SET kind=?, learner=?, book=?, lesson=?, key_number=?, "
        "staff_number=?, date=?, seconds=?, rating=?, mistakes=?, passed=?, "
        "teacher=?, milliseconds=? WHERE id=?";
    bool fine = sqlite3_prepare_v2(writer_,
                                   "SELECT id, line FROM lines WHERE id > ? ORDER BY id LIMIT 4096",
                                   -1, &select, nullptr) == SQLITE_OK &&
                sqlite3_prepare_v2(writer_, set.c_str(), -1, &update, nullptr) == SQLITE_OK;
    for (int64_t after = 0; fine;) {
        std::vector<std::pair<int64_t, std::string>> lines;
        sqlite3_bind_int64(select, 1, after);
        int step;
        while ((step = sqlite3_step(select)) == SQLITE_ROW) {
            auto text = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
            lines.emplace_back(sqlite3_column_int64(select, 0), text ? text : "");
        }
        sqlite3_reset(select);
        fine = step == SQLITE_DONE;
        if (lines.empty()) break;
        for (const auto& [id, line] : lines) {
            bindColumns(update, 1, ResultColumns::Of(line));
            sqlite3_bind_int64(update, 14, id);
            fine = fine && sqlite3_step(update) == SQLITE_DONE;
            sqlite3_reset(update);
        }
        after = lines.back().first;
    }
    if (!fine) error_ = std::string("filling the columns: ") + sqlite3_errmsg(writer_);
    sqlite3_finalize(select);
    sqlite3_finalize(update);
    return fine;
}

bool SqliteStore::openReaders(const std::string& path) {
    for (sqlite3** db : {&reader_, &checkpointer_, &changer_}) {
        int flags = db == &reader_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
        if (sqlite3_open_v2(path.c_str(), db, flags | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
            error_ = "cannot open " + path + " a second time: " + sqlite3_errmsg(*db);
            return false;
        }
    }
    sqlite3_busy_timeout(reader_, 5000);
    sqlite3_busy_timeout(changer_, kLockWaitMs);
    if (!execute(changer_, "PRAGMA synchronous=FULL")) return false;
    // A checkpoint waits this long for a reader to let go of the log before it tries
    // again at the next turn; commits may be waiting meanwhile.
    sqlite3_busy_timeout(checkpointer_, 100);
    // A connection that has never read the file does not know it is in WAL mode, and
    // its checkpoints do nothing at all.
    if (!execute(checkpointer_, "SELECT count(*) FROM sqlite_master")) return false;
    return true;
}

int64_t SqliteStore::Store(const std::string& line, bool typed, const std::string& classCode) {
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

void SqliteStore::writeLoop() {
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
        commitBatch(batch);
    }
}

bool SqliteStore::insert(const Pending& pending, int64_t now) {
    const std::string& line = pending.line;
    sqlite3_bind_text(insert_, 1, line.data(), static_cast<int>(line.size()), SQLITE_STATIC);
    sqlite3_bind_int64(insert_, 2, now);
    sqlite3_bind_int(insert_, 3, pending.typed ? 1 : 0);
    sqlite3_bind_text(insert_, 4, pending.classCode.data(),
                      static_cast<int>(pending.classCode.size()), SQLITE_STATIC);
    bindColumns(insert_, 5, ResultColumns::Of(line));
    bool fine = sqlite3_step(insert_) == SQLITE_DONE;
    sqlite3_reset(insert_);
    return fine;
}

void SqliteStore::commitBatch(std::vector<Pending>& batch) {
    std::vector<int64_t> ids;
    std::lock_guard commitLock(commitMutex_);
    bool fine = sqlite3_exec(writer_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    int64_t now = std::time(nullptr);
    for (size_t i = 0; fine && i < batch.size(); ++i) {
        fine = insert(batch[i], now);
        ids.push_back(sqlite3_last_insert_rowid(writer_));
    }
    fine = fine && sqlite3_exec(writer_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    // A full disk fails every commit: one line when it starts and one when it ends.
    if (!fine && !commitsFailing_)
        std::cout << "store: commits fail: " << sqlite3_errmsg(writer_)
                  << " (reports are answered 503 until commits work again)" << std::endl;
    if (fine && commitsFailing_) std::cout << "store: commits work again" << std::endl;
    commitsFailing_ = !fine;
    if (!fine) sqlite3_exec(writer_, "ROLLBACK", nullptr, nullptr, nullptr);
    ++commits_;
    for (size_t i = 0; i < batch.size(); ++i) batch[i].stored.set_value(fine ? ids[i] : 0);
    if (logFrames_ >= kWriterTruncateFrames) emptyLogFromWriter();
}

// Runs with the commits held, after the batch was answered: the next batch waits for the
// copy instead of the log growing without bound.
void SqliteStore::emptyLogFromWriter() {
    int frames = 0, copied = 0;
    // Reports wait while it runs: a reader that keeps the log is not waited for long.
    sqlite3_busy_timeout(writer_, 100);
    int result =
        sqlite3_wal_checkpoint_v2(writer_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, &frames, &copied);
    sqlite3_busy_timeout(writer_, kLockWaitMs);
    if (result == SQLITE_OK) logFrames_ = 0;
    // BUSY: a reader still uses the log, or the checkpoint thread is copying it.
    else if (result != SQLITE_BUSY)
        std::cout << "store: the writer could not empty the log: " << sqlite3_errmsg(writer_)
                  << std::endl;
}

// The teachers' changes are few and small: one connection, one at a time, each its own
// transaction (SQLite's default), synced like the reports.
bool SqliteStore::Change(const std::string& sql, const std::vector<Value>& parameters,
                         const RowHandler& onRow) {
    std::lock_guard lock(changeMutex_);
    if (!changer_) return false;
    sqlite3_stmt* statement = nullptr;
    int step = sqlite3_prepare_v2(changer_, sql.c_str(), -1, &statement, nullptr);
    for (size_t i = 0; step == SQLITE_OK && i < parameters.size(); ++i) {
        int at = static_cast<int>(i + 1);
        if (auto number = std::get_if<int64_t>(&parameters[i]))
            sqlite3_bind_int64(statement, at, *number);
        else
            sqlite3_bind_text(statement, at, std::get<std::string>(parameters[i]).c_str(), -1,
                              SQLITE_TRANSIENT);
    }
    if (step == SQLITE_OK)
        while ((step = sqlite3_step(statement)) == SQLITE_ROW)
            if (onRow) onRow(SqliteRow(statement));
    bool fine = step == SQLITE_DONE;
    if (!fine) std::cout << "store: a change failed: " << sqlite3_errmsg(changer_) << std::endl;
    sqlite3_finalize(statement);
    return fine;
}

bool SqliteStore::Read(const std::string& sql, const std::vector<Value>& parameters,
                       const RowHandler& onRow) const {
    std::lock_guard lock(readMutex_);
    if (!reader_) return false;
    sqlite3_stmt* statement = nullptr;
    int step = sqlite3_prepare_v2(reader_, sql.c_str(), -1, &statement, nullptr);
    for (size_t i = 0; step == SQLITE_OK && i < parameters.size(); ++i) {
        int at = static_cast<int>(i + 1);
        if (auto number = std::get_if<int64_t>(&parameters[i]))
            sqlite3_bind_int64(statement, at, *number);
        else
            sqlite3_bind_text(statement, at, std::get<std::string>(parameters[i]).c_str(), -1,
                              SQLITE_TRANSIENT);
    }
    if (step == SQLITE_OK)
        while ((step = sqlite3_step(statement)) == SQLITE_ROW) onRow(SqliteRow(statement));
    bool fine = step == SQLITE_DONE;
    // A damaged page fails every read that meets it: one line when it starts.
    if (!fine && !readsFailing_)
        std::cout << "store: reading fails: " << sqlite3_errmsg(reader_)
                  << " (the list and the dashboard answer 500)" << std::endl;
    if (fine && readsFailing_) std::cout << "store: reading works again" << std::endl;
    readsFailing_ = !fine;
    sqlite3_finalize(statement);
    return fine;
}

void SqliteStore::checkpointLoop() {
    std::unique_lock lock(queueMutex_);
    uint64_t commitsBefore = commits_;
    while (!closing_) {
        wakeCheckpoint_.wait_for(lock, kCheckpointInterval);
        if (closing_) break;
        lock.unlock();
        uint64_t commitsNow = commits_;
        checkpointOnce(commitsNow == commitsBefore);
        commitsBefore = commitsNow;
        lock.lock();
    }
}

void SqliteStore::checkpointOnce(bool idle) {
    int frames = 0, copied = 0;
    // PASSIVE: copies what it can without making a commit wait.
    int result = sqlite3_wal_checkpoint_v2(checkpointer_, nullptr, SQLITE_CHECKPOINT_PASSIVE,
                                           &frames, &copied);
    // The log only starts again from its beginning when all of it was copied between two
    // commits, which a steady flow of reports may never leave time for: a long log is
    // emptied with the commits held, an idle one whenever it has been copied.
    if (result == SQLITE_OK && frames > 0 &&
        (frames >= kTruncateFrames || (idle && copied == frames))) {
        std::lock_guard noCommits(commitMutex_);
        result = sqlite3_wal_checkpoint_v2(checkpointer_, nullptr, SQLITE_CHECKPOINT_TRUNCATE,
                                           &frames, &copied);
    }
    // BUSY: a reader still uses the log; the next turn tries again.
    bool fine = result == SQLITE_OK || result == SQLITE_BUSY;
    std::string reason = fine ? "" : sqlite3_errmsg(checkpointer_);
    if (result == SQLITE_OK && frames < 0) {
        fine = false;
        reason = "the connection sees no log";
    }
    if (!fine && !checkpointsFailing_)
        std::cout << "store: checkpoints fail: " << reason << std::endl;
    if (fine && checkpointsFailing_) std::cout << "store: checkpoints work again" << std::endl;
    checkpointsFailing_ = !fine;
}

void SqliteStore::Close() {
    {
        std::lock_guard lock(queueMutex_);
        closing_ = true;
    }
    queueChanged_.notify_one();
    wakeCheckpoint_.notify_one();
    if (writerThread_.joinable()) writerThread_.join();
    if (checkpointThread_.joinable()) checkpointThread_.join();
}
