#pragma once
// A PostgreSQL cluster of the test's own, made by scripts/postgres-test-cluster.sh in a
// temporary folder on a Unix socket there, started at first use and removed when the test
// process ends. Each test takes a fresh database of it. Without PostgreSQL's binaries the
// cluster cannot start and the tests that want one fail, saying why.

#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <memory>
#include <string>

namespace pgcluster {

inline std::string run(const std::string& command, int& status) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        status = -1;
        return output;
    }
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) output += buffer;
    status = pclose(pipe);
    return output;
}

class Cluster {
  public:
    Cluster() {
        char folder[] = "/tmp/lesmora-pg-XXXXXX";
        if (!mkdtemp(folder)) return;
        chmod(folder, 0755);  // the cluster's owner is "nobody" when the test runs as root
        folder_ = std::string(folder) + "/cluster";
        int status = 0;
        std::string uri = run(script() + " start " + folder_ + " 2>&1", status);
        while (!uri.empty() && uri.back() == '\n') uri.pop_back();
        if (status == 0)
            uri_ = uri;
        else
            why_ = uri;
    }
    ~Cluster() {
        if (folder_.empty()) return;
        int status = 0;
        run(script() + " stop " + folder_ + " 2>&1", status);
        run("rmdir " + folder_.substr(0, folder_.size() - 8), status);
    }

    bool ok() const { return !uri_.empty(); }
    // What went wrong at the start.
    const std::string& why() const { return why_; }
    const std::string& folder() const { return folder_; }

    // A new, empty database; its URI, or "" when it could not be made.
    std::string FreshDatabase() {
        std::string name = "test" + std::to_string(++databases_);
        int status = 0;
        run(psql("postgres") + " -c 'CREATE DATABASE " + name + "' 2>&1", status);
        return status == 0 ? "postgresql:///" + name + "?host=" + folder_ + "&user=lesmora" : "";
    }
    // Runs SQL in the database named; true when it worked.
    bool Sql(const std::string& database, const std::string& sql) {
        int status = 0;
        run(psql(database) + " -c \"" + sql + "\" 2>&1", status);
        return status == 0;
    }
    // Stops the database server and starts it again; the data stay.
    bool Restart() {
        int status = 0;
        run(script() + " restart " + folder_ + " 2>&1", status);
        return status == 0;
    }

  private:
    static std::string script() {
        return std::string(LESMORA_SOURCE_DIR) + "/scripts/postgres-test-cluster.sh";
    }
    std::string psql(const std::string& database) const {
        return "psql -q -X -v ON_ERROR_STOP=1 -h " + folder_ + " -U lesmora -d " + database;
    }

    std::string folder_, uri_, why_;
    int databases_ = 0;
};

// The process's one cluster, started at the first call.
inline Cluster& Shared() {
    static Cluster cluster;
    return cluster;
}

}  // namespace pgcluster
