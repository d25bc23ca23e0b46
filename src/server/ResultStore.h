#pragma once
// The result lines in an SQLite file (WAL). One writer thread commits whatever lines
// have come in since its last commit as one transaction, so many reports share one
// sync to disk; a caller hears back only after its line is durable. A second thread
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

class ResultStore {
  public:
    // The schema this server writes; older files are migrated when opened.
    static constexpr int kSchemaVersion = 4;
    // How long the start waits for a lock another process holds on the file.
    static constexpr int kLockWaitMs = 5000;

    using Value = std::variant<int64_t, std::string>;

    // Opens or creates the file; error() says why it cannot be used.
    explicit ResultStore(const std::string& path);
    ~ResultStore();
    ResultStore(const ResultStore&) = delete;
    ResultStore& operator=(const ResultStore&) = delete;

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

    // Stores the line and returns its id once the commit is on disk; 0 when it failed.
    // A line the teacher typed as a hand code is marked so.
    int64_t Store(const std::string& line, bool typed = false);
    // Runs a query of the "lines" table and hands over each row; false when the read
    // failed part way (then onRow may have seen some rows).
    bool Read(const std::string& sql, const std::vector<Value>& parameters,
              const std::function<void(sqlite3_stmt*)>& onRow) const;
    // The newest lines, at most count, in the order received; nothing when reading failed.
    std::optional<std::vector<std::string>> Newest(int64_t count) const;
    // Stops taking lines; the ones waiting are committed first.
    void Close();

  private:
    struct Pending {
        std::string line;
        bool typed = false;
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
    void commitBatch(std::vector<Pending>& batch);
    bool insert(const Pending& pending, int64_t now);

    std::string error_;
    sqlite3* writer_ = nullptr;
    sqlite3* reader_ = nullptr;
    sqlite3* checkpointer_ = nullptr;
    sqlite3_stmt* insert_ = nullptr;
    mutable std::mutex readMutex_;
    mutable bool readsFailing_ = false;

    std::mutex commitMutex_;  // held by a commit; a truncating checkpoint waits for it
    std::atomic<uint64_t> commits_{0};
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
