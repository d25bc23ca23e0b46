// The server on each backend: 64 clients reporting as the trainer does (HTTP/1.0, one
// request per connection) to one SQLite server, and to two server processes sharing one
// PostgreSQL database (each client sends to one of the two); then a teacher's class page
// of 30 learners with a year of results, practice and assignments, on both.
// PostgreSQL runs in a cluster of its own made by scripts/postgres-test-cluster.sh.
//
// bench_server_backends [clients] [reports per client]

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "server/Accounts.h"
#include "server/Classes.h"
#include "server/PostgresCluster.h"
#include "server/ResultStore.h"
#include "server/ServerProcess.h"
#include "server/TeacherSite.h"

namespace {

using Clock = std::chrono::steady_clock;

double percentile(std::vector<double>& sorted, double p) {
    if (sorted.empty()) return 0;
    size_t index = static_cast<size_t>(p / 100.0 * (sorted.size() - 1) + 0.5);
    return sorted[std::min(index, sorted.size() - 1)];
}

int64_t storedLines(const std::string& where) {
    auto store = ResultStore::Open(where);
    int64_t count = -1;
    store->Read("SELECT count(*) FROM lines", {}, [&](const StoreRow& row) { count = row.Int(0); });
    return count;
}

std::string lineOf(int client, int n) {
    return "CODE|11 Dec 2026|Learner " + std::to_string(client) + "|A|" +
           std::to_string(1 + n % 22) + "|47|97|1|2|3|" + std::to_string(n);
}

bool reports(const char* kind, const std::string& where, int servers, int clients, int perClient) {
    std::vector<std::unique_ptr<ServerProcess>> running;
    for (int s = 0; s < servers; ++s) {
        running.push_back(
            std::make_unique<ServerProcess>(where, std::vector<std::string>{"--report-rate", "0"}));
        if (!running.back()->running()) {
            std::printf("the server did not start:\n%s\n", running.back()->output().c_str());
            return false;
        }
    }
    std::vector<std::vector<double>> perThread(clients);
    std::atomic<long> ok{0}, failed{0};
    std::vector<std::thread> threads;
    auto start = Clock::now();
    for (int c = 0; c < clients; ++c)
        threads.emplace_back([&, c] {
            int port = running[static_cast<size_t>(c) % running.size()]->port();
            for (int n = 0; n < perClient; ++n) {
                auto sent = Clock::now();
                Reply reply = httpGet(port, reportTarget(lineOf(c, n)));
                perThread[c].push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
                (reply.status == 200 ? ok : failed)++;
            }
        });
    for (std::thread& t : threads) t.join();
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    for (auto& server : running) server->stop();
    std::vector<double> all;
    for (auto& l : perThread) all.insert(all.end(), l.begin(), l.end());
    std::sort(all.begin(), all.end());
    int64_t stored = storedLines(where);
    std::printf(
        "  %s, %d server%s: %.0f stored reports/s (%ld in %.2f s); latency ms p50 %.2f  "
        "p90 %.2f  p99 %.2f  max %.2f; %ld refused; in the database %lld: %s\n",
        kind, servers, servers > 1 ? "s" : "", ok / seconds, static_cast<long>(ok), seconds,
        percentile(all, 50), percentile(all, 90), percentile(all, 99), all.empty() ? 0 : all.back(),
        static_cast<long>(failed), static_cast<long long>(stored),
        stored == ok ? "no line lost" : "LINES DIFFER");
    return stored == ok;
}

// 30 learners, three examinations a day for a year, a practice day each, 20 assignments
// half of them done; the class's id.
int64_t fillClass(const std::string& where) {
    auto store = ResultStore::Open(where);
    accounts::Prepare();
    accounts::Accounts accounts(*store);
    int64_t now = std::time(nullptr);
    accounts.AddAdmin("Anke", "Kontrabass-Fis-7", now);
    classes::Classes classes(*store);
    auto c = classes.Make(1, "4b", now);
    static const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::vector<std::thread> threads;
    for (int learner = 0; learner < 30; ++learner)
        threads.emplace_back([&, learner] {
            std::string name = "Learner " + std::to_string(learner);
            for (int day = 0; day < 365; ++day) {
                char date[16];
                std::snprintf(date, sizeof date, "%02d %s 2026", 1 + day % 28,
                              kMonths[day / 31 % 12]);
                for (int k = 0; k < 3; ++k)
                    store->Store("CODE|" + std::string(date) + "|" + name + "|A|" +
                                     std::to_string(1 + (day + k) % 22) + "|60|" +
                                     std::to_string(60 + (day * 7 + k * 13) % 41) + "|2|0|1|0",
                                 false, c->code);
                store->Change(
                    "INSERT INTO practice(class_code, learner, day, minutes, missed) "
                    "VALUES(?, ?, ?, ?, ?)",
                    {c->code, name, classes::AddDays(classes::DayOf(now), -day),
                     int64_t{10 + day % 30}, std::string("C4:3,F#5:2,B3:1")});
            }
        });
    for (std::thread& t : threads) t.join();
    for (int a = 0; a < 20; ++a) {
        classes.Assign(c->id, "A", 1 + a, "Lesson", "", "2026-12-24", now);
        for (int learner = 0; learner < 30; learner += 2) {
            std::string why;
            classes.MarkDone(*c, "Learner " + std::to_string(learner), a + 1, now, why);
        }
    }
    // As the database's own maintenance would leave a year's data: statistics made, and on
    // PostgreSQL the rows marked visible, so that an index answers alone.
    if (where.starts_with("postgres")) store->Change("VACUUM", {});
    store->Change("ANALYZE", {});
    store->Close();
    return c->id;
}

void classPage(const char* kind, const std::string& where) {
    int64_t id = fillClass(where);
    ServerProcess server(where);
    teachersite::Browser teacher(server.port());
    if (teacher.logIn("Anke", "Kontrabass-Fis-7") != 303) {
        std::printf("  %s: cannot log in\n", kind);
        return;
    }
    std::vector<double> times;
    size_t bytes = 0;
    for (int i = 0; i < 40; ++i) {
        auto start = Clock::now();
        auto page = teacher.get("/teacher/class?id=" + std::to_string(id));
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        bytes = page ? page->body.size() : 0;
    }
    std::sort(times.begin(), times.end());
    std::printf(
        "  %s: class page of 30 learners, 32,850 results, 10,950 practice days: "
        "ms p50 %.1f  p90 %.1f  max %.1f (%zu bytes)\n",
        kind, percentile(times, 50), percentile(times, 90), times.back(), bytes);
}

}  // namespace

int main(int argc, char** argv) {
    int clients = argc > 1 ? std::atoi(argv[1]) : 64;
    int perClient = argc > 2 ? std::atoi(argv[2]) : 400;
    char pattern[] = "/tmp/lesmora-backends-XXXXXX";
    std::string folder = mkdtemp(pattern);
    pgcluster::Cluster& cluster = pgcluster::Shared();
    if (!cluster.ok()) {
        std::printf("no PostgreSQL cluster: %s\n", cluster.why().c_str());
        return 1;
    }
    std::printf("reports: %d clients x %d, HTTP/1.0, one request per connection\n", clients,
                perClient);
    bool fine = reports("SQLite", "sqlite:" + folder + "/load.sqlite", 1, clients, perClient);
    fine = reports("PostgreSQL", cluster.FreshDatabase(), 2, clients, perClient) && fine;
    std::printf("teacher's pages:\n");
    classPage("SQLite", "sqlite:" + folder + "/class.sqlite");
    classPage("PostgreSQL", cluster.FreshDatabase());
    std::filesystem::remove_all(folder);
    return fine ? 0 : 1;
}
