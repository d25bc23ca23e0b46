// The server on each backend: 64 clients reporting as the trainer does (HTTP/1.0, one
// request per connection) to one SQLite server, and to two server processes sharing one
// PostgreSQL database (the reports alternate between the two); then a teacher's class page
// of 30 learners with a year of results, practice and assignments, on both.
// PostgreSQL runs in a cluster of its own made by scripts/postgres-test-cluster.sh.
//
// Each backend is measured twice: closed loop (every client sends again as soon as it is
// answered, so the servers run flat out and the latency is mostly the queue of 64 clients on
// the machine's cores) and open loop (the same reports offered at a fixed rate, by default
// 5,000/s, each sent when due by a free client). Latency is always from sending a report to
// receiving its acknowledgement.
//
// bench_server_backends [clients] [reports per client] [offered reports/s] [part]
// part: "closed", "open" or "pages" runs only that part; all three by default.
//
// Before the runs, the machine's own stalls are measured: a real-time thread that wakes
// every half millisecond on an otherwise quiet machine. On a virtual machine whose host
// takes its processors away for tens of milliseconds, that lateness is a floor under every
// latency below: no server answers while the processor it runs on is gone.

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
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

// CPU seconds a process used so far; with `ended`, also its children that have ended.
double cpuSeconds(int pid, bool ended = false) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    size_t name = text.rfind(')');
    if (name == std::string::npos) return 0;
    std::istringstream fields(text.substr(name + 2));
    std::string field;
    double ticks = 0;
    // After the name: state is field 3; utime, stime, cutime, cstime are fields 14 to 17.
    for (int number = 3; number <= 17 && fields >> field; ++number)
        if (number == 14 || number == 15 || (ended && number >= 16)) ticks += std::stod(field);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// CPU seconds of the PostgreSQL cluster: the postmaster, its running processes and the
// connections that have ended.
double clusterCpuSeconds() {
    std::ifstream pidFile(pgcluster::Shared().folder() + "/data/postmaster.pid");
    int postmaster = 0;
    if (!(pidFile >> postmaster)) return 0;
    double seconds = cpuSeconds(postmaster, true);
    std::ifstream children("/proc/" + std::to_string(postmaster) + "/task/" +
                           std::to_string(postmaster) + "/children");
    for (int child; children >> child;) seconds += cpuSeconds(child);
    return seconds;
}

double ownCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Where the CPU time of a run went: the servers, the database, the clients.
struct CpuUse {
    double servers = 0, database = 0, clients = 0;
};

struct Servers {
    std::vector<std::unique_ptr<ServerProcess>> running;
    bool start(const std::string& where, int count) {
        for (int s = 0; s < count; ++s) {
            running.push_back(std::make_unique<ServerProcess>(
                where, std::vector<std::string>{"--report-rate", "0"}));
            if (!running.back()->running()) {
                std::printf("the server did not start:\n%s\n", running.back()->output().c_str());
                return false;
            }
        }
        return true;
    }
    int port(int client) const {
        return running[static_cast<size_t>(client) % running.size()]->port();
    }
    CpuUse cpu(bool postgres) const {
        CpuUse use;
        for (auto& server : running) use.servers += cpuSeconds(server->pid());
        use.database = postgres ? clusterCpuSeconds() : 0;
        use.clients = ownCpuSeconds();
        return use;
    }
};

// Sends one report and keeps the time from its sending to its acknowledgement.
bool sendTimed(int port, const std::string& line, std::vector<double>& latencies) {
    auto sent = Clock::now();
    Reply reply = httpGet(port, reportTarget(line));
    latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
    return reply.status == 200;
}

struct Run {
    std::vector<std::vector<double>> latencies;  // per client
    std::atomic<long> ok{0}, failed{0};
    double seconds = 0;
};

// Closed loop: each client sends its next report as soon as the last one is answered, so
// the servers are saturated and the latency is the queue of 64 clients.
void closedLoop(const Servers& servers, int clients, int perClient, Run& run) {
    std::vector<std::thread> threads;
    auto start = Clock::now();
    for (int c = 0; c < clients; ++c)
        threads.emplace_back([&, c] {
            for (int n = 0; n < perClient; ++n)
                (sendTimed(servers.port(c), lineOf(c, n), run.latencies[c]) ? run.ok
                                                                            : run.failed)++;
        });
    for (std::thread& t : threads) t.join();
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
}

// Open loop: report i is due at start + i / rate whatever became of the ones before; a free
// client sends it then. `late` gets how far behind its due time each report was sent.
void openLoop(const Servers& servers, int clients, int total, double rate, Run& run,
              std::vector<double>& late) {
    std::atomic<int> next{0};
    std::vector<std::vector<double>> lateness(clients);
    std::vector<std::thread> threads;
    auto start = Clock::now();
    for (int c = 0; c < clients; ++c)
        threads.emplace_back([&, c] {
            for (int i; (i = next++) < total;) {
                auto due = start + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(i / rate));
                std::this_thread::sleep_until(due);
                lateness[c].push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - due).count());
                (sendTimed(servers.port(i), lineOf(c, i), run.latencies[c]) ? run.ok
                                                                            : run.failed)++;
            }
        });
    for (std::thread& t : threads) t.join();
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    for (auto& l : lateness) late.insert(late.end(), l.begin(), l.end());
    std::sort(late.begin(), late.end());
}

// The reports of one run to fresh servers on `where`; false when the database lost one.
bool reports(const char* kind, const std::string& where, int servers, int clients, int perClient,
             double rate) {
    Servers running;
    if (!running.start(where, servers)) return false;
    Run run;
    run.latencies.resize(static_cast<size_t>(clients));
    std::vector<double> late;
    const bool postgres = where.starts_with("postgres");
    CpuUse before = running.cpu(postgres);
    if (rate > 0)
        openLoop(running, clients, clients * perClient, rate, run, late);
    else
        closedLoop(running, clients, perClient, run);
    CpuUse after = running.cpu(postgres);
    for (auto& server : running.running) server->stop();
    std::vector<double> all;
    for (auto& l : run.latencies) all.insert(all.end(), l.begin(), l.end());
    std::sort(all.begin(), all.end());
    int64_t stored = storedLines(where);
    long ok = run.ok;
    std::printf(
        "  %s, %d server%s: %.0f stored reports/s (%ld in %.2f s); latency ms p50 %.2f  "
        "p90 %.2f  p99 %.2f  max %.2f; %ld refused; in the database %lld: %s\n",
        kind, servers, servers > 1 ? "s" : "", ok / run.seconds, ok, run.seconds,
        percentile(all, 50), percentile(all, 90), percentile(all, 99), all.empty() ? 0 : all.back(),
        static_cast<long>(run.failed), static_cast<long long>(stored),
        stored == ok ? "no line lost" : "LINES DIFFER");
    auto perReport = [&](double from, double to) { return (to - from) / (ok + run.failed) * 1e6; };
    std::printf(
        "    CPU per report us: servers %.0f, database %.0f, clients %.0f; all %.0f of the %.0f "
        "the machine's %u cores had per report\n",
        perReport(before.servers, after.servers), perReport(before.database, after.database),
        perReport(before.clients, after.clients),
        perReport(before.servers + before.database + before.clients,
                  after.servers + after.database + after.clients),
        run.seconds / (ok + run.failed) * 1e6 * std::thread::hardware_concurrency(),
        std::thread::hardware_concurrency());
    if (rate > 0)
        std::printf("    sent behind their due time: ms p50 %.2f  p99 %.2f  max %.2f\n",
                    percentile(late, 50), percentile(late, 99), late.empty() ? 0 : late.back());
    return stored == ok;
}

// A thread at real-time priority (when the process may have it) asks to wake every half
// millisecond for `length`; how late it wakes is the time the machine gave it nothing.
void machineStalls(std::chrono::seconds length) {
    std::vector<double> late;
    double waitsOver20 = 0;
    bool realTime = false;
    std::thread probe([&] {
        sched_param priority{};
        priority.sched_priority = 10;
        realTime = pthread_setschedparam(pthread_self(), SCHED_FIFO, &priority) == 0;
        const auto step = std::chrono::microseconds(500);
        const auto end = Clock::now() + length;
        for (auto due = Clock::now() + step; due < end; due += step) {
            std::this_thread::sleep_until(due);
            const auto woke = Clock::now();
            late.push_back(std::chrono::duration<double, std::milli>(woke - due).count());
            // A request arriving during a stall of L ms waits more than 20 ms for its first
            // L - 20 ms.
            if (late.back() > 20) waitsOver20 += late.back() - 20;
            if (woke > due + step) due = woke;  // no catching up after a stall
        }
    });
    probe.join();
    std::sort(late.begin(), late.end());
    const double total = std::chrono::duration<double, std::milli>(length).count();
    std::printf(
        "the machine's own stalls (a %s thread waking every 0.5 ms, nothing else of this "
        "bench running): late ms p50 %.2f  p99 %.2f  max %.2f; a request arriving at a random "
        "moment "
        "would wait over 20 ms for the processor in %.1f %% of cases\n",
        realTime ? "real-time" : "normal", percentile(late, 50), percentile(late, 99),
        late.empty() ? 0 : late.back(), 100 * waitsOver20 / total);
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
    double rate = argc > 3 ? std::atof(argv[3]) : 5000;
    char pattern[] = "/tmp/lesmora-backends-XXXXXX";
    std::string folder = mkdtemp(pattern);
    pgcluster::Cluster& cluster = pgcluster::Shared();
    if (!cluster.ok()) {
        std::printf("no PostgreSQL cluster: %s\n", cluster.why().c_str());
        return 1;
    }
    std::printf(
        "reports: %d clients x %d, HTTP/1.0, one request per connection; latency from sending a "
        "report to its acknowledgement\n",
        clients, perClient);
    const std::string part = argc > 4 ? argv[4] : "";
    machineStalls(std::chrono::seconds(5));
    bool fine = true;
    if (part.empty() || part == "closed") {
        std::printf("closed loop (each client sends again once answered; saturated):\n");
        fine = reports("SQLite", "sqlite:" + folder + "/load.sqlite", 1, clients, perClient, 0);
        fine = reports("PostgreSQL", cluster.FreshDatabase(), 2, clients, perClient, 0) && fine;
    }
    if (part.empty() || part == "open") {
        std::printf("open loop (the same number of reports offered at %.0f/s, %d clients):\n", rate,
                    clients);
        fine =
            reports("SQLite", "sqlite:" + folder + "/open.sqlite", 1, clients, perClient, rate) &&
            fine;
        fine = reports("PostgreSQL", cluster.FreshDatabase(), 2, clients, perClient, rate) && fine;
    }
    if (part.empty() || part == "pages") {
        std::printf("teacher's pages:\n");
        classPage("SQLite", "sqlite:" + folder + "/class.sqlite");
        classPage("PostgreSQL", cluster.FreshDatabase());
    }
    std::filesystem::remove_all(folder);
    return fine ? 0 : 1;
}
