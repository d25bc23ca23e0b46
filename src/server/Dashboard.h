#pragma once
// The teacher's dashboard: the stored results filtered, sorted and counted by SQL, a
// page of them decoded with the program's own analysis as HTML, all of them as CSV
// read a chunk at a time; and the mouse times per learner.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/ResultStore.h"

// One examination result, decoded.
struct DecodedResult {
    int64_t id = 0;
    int64_t received = 0;
    std::string learner, book, bookName, lessonName, scale, staff, date, isoDate;
    int lesson = 0, key = 0, staffNumber = 0, seconds = 0, rating = 0, mistakes = 0, teacher = 0;
    bool passed = false;
    std::string analysis;  // the program's analysis text (HTML, values escaped)
};

// The mouse tests of one learner.
struct LearnerMouseTimes {
    std::string name;  // as the latest test gave it
    int latest = 0, best = 0, tests = 0;
    int64_t last = 0;  // when the latest was received
};

// What the teacher asked to see, from the page's query string.
struct DashboardQuery {
    std::optional<int> teacher;
    std::string learner;   // part of the name, without regard to letter case
    std::string from, to;  // "YYYY-MM-DD", both ends included; empty for open
    std::string sort = "received";
    bool descending = true;
    std::string language = "de";
    int page = 1;  // of the HTML page's rows, from 1

    static DashboardQuery FromParameters(const std::multimap<std::string, std::string>& params);
    // The query string that asks for the same view (for links and the CSV), without the
    // page: a new order or the CSV starts from the first row.
    std::string QueryString(const std::string& sortOverride = "",
                            std::optional<bool> descendingOverride = std::nullopt) const;
};

class Dashboard;

// The CSV of one query: the ids of its rows in order are taken at the start, the rows
// are read and decoded a chunk at a time as the reply is sent.
class CsvExport {
  public:
    CsvExport(Dashboard& dashboard, std::string language, std::vector<int64_t> ids)
        : dashboard_(dashboard), language_(std::move(language)), ids_(std::move(ids)) {}
    // The next piece of the file; nothing when reading failed.
    std::optional<std::string> Next();
    bool finished() const { return headerSent_ && next_ >= ids_.size(); }

  private:
    Dashboard& dashboard_;
    std::string language_;
    std::vector<int64_t> ids_;
    size_t next_ = 0;
    bool headerSent_ = false;
};

class Dashboard {
  public:
    // The rows of one HTML page.
    static constexpr size_t kRowsPerPage = 1000;
    // The rows of one piece of the CSV.
    static constexpr size_t kCsvChunkRows = 500;

    explicit Dashboard(const ResultStore& store) : store_(store) {}

    // Makes the program's analysis usable: the embedded archive, both languages, the
    // note names. Call once before the first page.
    static void PrepareDecoding();
    // With a dashboard key the page offers a log-out button.
    void OfferLogOut(bool offer) { logOut_ = offer; }

    // The page; nothing when the store could not be read.
    std::optional<std::string> Page(const DashboardQuery& query);
    // The CSV of every result the query matches; nullptr when the store could not be read.
    std::shared_ptr<CsvExport> StartCsv(const DashboardQuery& query);
    // The page that asks for the dashboard key.
    static std::string KeyPage(const std::string& language, bool wrongKey);

  private:
    friend class CsvExport;
    struct Summary {
        int64_t shown = 0, passed = 0, learners = 0, ratingSum = 0, total = 0;
    };

    std::optional<Summary> summary(const DashboardQuery& query);
    std::optional<std::vector<DecodedResult>> pageRows(const DashboardQuery& query, int page);
    std::optional<std::vector<LearnerMouseTimes>> mouseTimes(const DashboardQuery& query);
    std::optional<std::string> csvRows(const std::vector<int64_t>& ids, size_t from,
                                       const std::string& language);
    std::string orderBy(const DashboardQuery& query);
    void useLanguage(const std::string& language);

    const ResultStore& store_;
    std::mutex mutex_;  // the analysis keeps class-wide state: one decoder at a time
    std::map<std::string, std::string> bookOrder_;  // per language: books by name, in SQL
    bool logOut_ = false;
};
