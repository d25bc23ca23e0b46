#pragma once
// The SQLite backend of ResultStore: the result lines in an SQLite file (WAL). One writer thread
// commits whatever lines have come in since its last commit as one transaction, so many reports
// share one sync to disk; a caller hears back only after its line is durable. A second thread
// copies the log into the database file now and then and empties it when it can, so
// the log stays small however long the server runs.
//
// Beside each line the store keeps the fields the dashboard filters and sorts by in
// columns of their own (see ResultColumns), so the dashboard asks SQL for one page.
// A file that is damaged, cannot be written or stays locked is refused at start;
// a failing read or commit is logged when the state changes, not on every request.

#include <sqlite3.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "server/ResultStore.h"

class SqliteStore : public ResultStore {
  public:
    // The schema this server writes; older files are migrated when opened.
    static constexpr int kSchemaVersion = 5;
    // How long the start waits for a lock another process holds on the file.
    static constexpr int kLockWaitMs = 5000;

    // Opens or creates the file; error() says why it cannot be used.
    explicit SqliteStore(const std::string& path);
    ~SqliteStore() override;

    const char* kind() const override { return "SQLite"; }
    int64_t Store(const std::string& line, bool typed = false,
                  const std::string& classCode = "") override;
    bool Read(const std::string& sql, const std::vector<Value>& parameters,
              const RowHandler& onRow) const override;
    bool Change(const std::string& sql, const std::vector<Value>& parameters,
                const RowHandler& onRow = {}) override;
    void Close() override;

  private:
    struct Pending {
        std::string line;
        bool typed = false;
        std::string classCode;
        std::promise<int64_t> stored;
    };

    bool openAndMigrate(const std::string& path);
    bool openWriter(const std::string& path);
    bool checkFile(const std::string& path);
    bool migrate(const std::string& path, int version);
    bool fillColumns();
    bool openReaders(const std::string& path);
    bool execute(sqlite3* db, const char* sql);
    void refuse(const std::string& path, const std::string& what);
    void writeLoop();
    void checkpointLoop();
    void checkpointOnce(bool idle);
    void emptyLogFromWriter();
    void commitBatch(std::vector<Pending>& batch);
    bool insert(const Pending& pending, int64_t now);

    sqlite3* writer_ = nullptr;
    sqlite3* reader_ = nullptr;
    sqlite3* checkpointer_ = nullptr;
    sqlite3* changer_ = nullptr;  // the teachers' changes, beside the writer thread's reports
    std::mutex changeMutex_;
    sqlite3_stmt* insert_ = nullptr;
    mutable std::mutex readMutex_;
    mutable bool readsFailing_ = false;

    std::mutex commitMutex_;  // held by a commit; a truncating checkpoint waits for it
    std::atomic<uint64_t> commits_{0};
    std::atomic<int> logFrames_{0};  // the log's length after the last commit
    bool commitsFailing_ = false;
    bool checkpointsFailing_ = false;

    std::mutex queueMutex_;
    std::condition_variable queueChanged_;
    std::condition_variable wakeCheckpoint_;  // at closing and when the log is long
    std::deque<Pending> queue_;
    bool closing_ = false;
    std::thread writerThread_;
    std::thread checkpointThread_;
};
