#pragma once
// The PostgreSQL backend of ResultStore, through libpq. Several server processes may use
// one database: nothing a request needs is kept in the process.
//
// One writer thread sends whatever lines have come in since its last commit as one
// statement, prepared once per connection, which commits on its own; a caller hears back
// only after that commit succeeded. Reads take a connection from a small pool. A lost
// connection (the database restarting) fails the requests of the moment, which the routes
// answer 503, and is made again at the next request: the server needs no restart.

#include <libpq-fe.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/ResultStore.h"

class PostgresStore : public ResultStore {
  public:
    // The schema this server writes; older databases are migrated when opened.
    static constexpr int kSchemaVersion = 2;

    // Connects to the database the URI names and migrates it; error() says why it cannot
    // be used.
    explicit PostgresStore(const std::string& uri);
    ~PostgresStore() override;

    const char* kind() const override { return "PostgreSQL"; }
    int64_t Store(const std::string& line, bool typed = false,
                  const std::string& classCode = "") override;
    bool Read(const std::string& sql, const std::vector<Value>& parameters,
              const RowHandler& onRow) const override;
    bool Change(const std::string& sql, const std::vector<Value>& parameters,
                const RowHandler& onRow = {}) override;
    void Close() override;

    // The SQL with each "?" outside quotes replaced by $1, $2, ...
    static std::string Numbered(const std::string& sql);

  private:
    struct Pending {
        std::string line;
        bool typed = false;
        std::string classCode;
        std::promise<int64_t> stored;
    };

    PGconn* connect(std::string& why) const;
    bool migrate(PGconn* db);
    void writeLoop();
    bool commitBatch(std::vector<Pending>& batch, std::vector<int64_t>& ids);
    void reportCommits(bool fine, const std::string& why);
    bool run(const std::string& sql, const std::vector<Value>& parameters, const RowHandler& onRow,
             bool changes) const;
    PGconn* takeReader() const;
    void giveBack(PGconn* db) const;

    std::string uri_;
    PGconn* writer_ = nullptr;  // only the writer thread uses it after the start
    bool commitsFailing_ = false;

    mutable std::mutex poolMutex_;
    mutable std::condition_variable readerFreed_;
    mutable std::vector<PGconn*> idleReaders_;
    mutable size_t openReaders_ = 0;  // idle ones and ones in use
    mutable bool readsFailing_ = false;

    std::mutex queueMutex_;
    std::condition_variable queueChanged_;
    std::deque<Pending> queue_;
    bool closing_ = false;
    std::thread writerThread_;
};
