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

#include "server/DashboardView.h"
#include "server/ResultStore.h"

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

    // Makes the program's analysis usable (the embedded archive, both languages, the
    // note names) and loads the page's words and style. Call once before the first page;
    // an empty text, or why the dashboard cannot work.
    static std::string PrepareDecoding();
    // With a dashboard key the page offers a log-out button.
    void OfferLogOut(bool offer) { logOut_ = offer; }

    // What the page shows; nothing when the store could not be read.
    std::optional<DashboardView> View(const DashboardQuery& query);
    // The view rendered as HTML, with the hand-code form as the teacher left it.
    std::optional<std::string> Page(const DashboardQuery& query, const HandCodeForm& form = {});
    // The CSV of every result the query matches; nullptr when the store could not be read.
    std::shared_ptr<CsvExport> StartCsv(const DashboardQuery& query);

    // The shipped books (letter, name) and a lesson's name, in the language ("de", "en");
    // the name is "" when the book has no such lesson.
    std::vector<std::pair<std::string, std::string>> Books(const std::string& language);
    std::string LessonName(const std::string& book, int64_t lesson, const std::string& language);

  private:
    friend class CsvExport;
    std::optional<DashboardCounts> counts(const DashboardQuery& query);
    std::optional<std::vector<DecodedResult>> pageRows(const DashboardQuery& query, int page);
    std::optional<std::vector<LearnerMouseTimes>> mouseTimes(const DashboardQuery& query);
    std::optional<std::string> csvRows(const std::vector<int64_t>& ids, size_t from,
                                       const std::string& language);
    std::string orderBy(const DashboardQuery& query);
    void useLanguage(const std::string& language);

    const ResultStore& store_;
    std::mutex mutex_;  // the analysis keeps class-wide state: one decoder at a time
    std::map<std::string, std::string> bookOrder_;
    std::map<std::string, std::vector<std::pair<std::string, std::string>>>
        books_;  // per language  // per language: books by name, in SQL
    bool logOut_ = false;
};
