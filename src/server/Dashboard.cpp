/*
 * Turns request parameters into a checked DashboardQuery and answers it from the lines table of
 * the store. filterOf builds the one WHERE clause that counts, the page rows and the CSV ids
 * share, and orderBy builds the ORDER BY they share, so a page, its counts and its export agree.
 * Rows are read from the store first and decoded afterwards under mutex_, because useLanguage and
 * the analysis work through the program's global language state. View puts the counts, one page of
 * decoded rows and the mouse times together, and Page renders them. StartCsv hands a CsvExport the
 * sorted ids, which it then pulls through csvRows a chunk at a time.
 */
#include "server/Dashboard.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "data/Daten.h"
#include "i18n/Sprache.h"
#include "music/ChromaTyp.h"
#include "resultcode/Geheim.h"
#include "resultcode/Verdict.h"
#include "server/DashboardPage.h"
#include "server/PageWords.h"
#include "server/ResultColumns.h"
#include "server/ResultLine.h"
#include "settings/ApiClass.h"
#include "settings/IniClass.h"
#include "text/Percent.h"
#include "text/Text.h"

namespace {

// True for ten characters of digits with '-' at places 4 and 7. Month and day are not checked
// against the calendar, so "9999-99-99" passes.
bool isIsoDate(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return c == '-' || std::isdigit(static_cast<unsigned char>(c));
    });
}

// The sort names a request may give. FromParameters drops any other name, so kSortColumns.at and
// the "book" branch of orderBy only see these.
const char* kColumns[] = {"received", "learner", "book",   "lesson",   "key",    "staff",
                          "date",     "time",    "rating", "mistakes", "passed", "teacher"};

bool isColumn(const std::string& name) {
    return std::find(std::begin(kColumns), std::end(kColumns), name) != std::end(kColumns);
}

// The SQL of each sort column; ties fall back to the order received. "book" is the
// book's name in the page's language, added by Dashboard::orderBy.
const std::map<std::string, std::vector<std::string>> kSortColumns = {
    {"received", {}},
    {"learner", {"learner COLLATE NOCASE"}},
    {"lesson", {"book", "lesson"}},
    {"key", {"key_number"}},
    {"staff", {"staff_number"}},
    {"date", {"date"}},
    {"time", {"seconds"}},
    {"rating", {"rating"}},
    {"mistakes", {"mistakes"}},
    {"passed", {"passed"}},
    {"teacher", {"teacher"}},
};

// The WHERE clause of a query's filters and its parameters.
struct Filter {
    // Only result codes count here; mouse tests are another kind in the same table, read by
    // mouseTimes alone.
    std::string where = "kind='CODE'";
    std::vector<ResultStore::Value> parameters;
};

// Each filter adds one condition and one parameter in the same order, so the ? placeholders and
// the parameters line up and no value goes into the SQL text.
Filter filterOf(const DashboardQuery& query) {
    Filter filter;
    if (query.teacher) {
        filter.where += " AND teacher=?";
        filter.parameters.emplace_back(int64_t{*query.teacher});
    }
    // Part of a name is enough: the typed "Ann" becomes "ann" and also matches "Joanna".
    if (!query.learner.empty()) {
        // lower() of SQLite and lowerAscii agree: both change A-Z alone.
        filter.where += " AND instr(lower(learner), ?) > 0";
        filter.parameters.emplace_back(text::asciiLower(query.learner));
    }
    // Rows with no ISO date are left out as soon as either bound is set, because '' would sort
    // before every day. The column holds "YYYY-MM-DD", so comparing text orders by day.
    if (!query.from.empty()) {
        filter.where += " AND date <> '' AND date >= ?";
        filter.parameters.emplace_back(query.from);
    }
    if (!query.to.empty()) {
        filter.where += " AND date <> '' AND date <= ?";
        filter.parameters.emplace_back(query.to);
    }
    return filter;
}

// withAnalysis is false for the CSV, which has no analysis column; typed is passed through to the
// row for its badge.
DecodedResult decode(int64_t id, int64_t received, const std::string& line, bool withAnalysis,
                     bool typed = false) {
    // The numbers as the columns hold them; the names in the page's language.
    const ResultColumns c = ResultColumns::Of(line);
    // The raw fields are still needed for what ResultColumns does not give: the date as the line
    // writes it, and the book, lesson and staff fields the names are made from. The resize to 11
    // lets a short line read empty fields instead of reading past the end.
    std::vector<std::string> f = text::split(line, '|');
    f.resize(11);
    DecodedResult r;
    r.id = id;
    r.received = received;
    if (withAnalysis) r.analysis = Geheim::AnalyseAutoCode(line);
    r.date = f[1];
    r.isoDate = c.date;
    r.learner = c.learner;
    r.book = c.book;
    r.lesson = c.lesson;
    r.seconds = c.seconds;
    r.rating = c.rating;
    r.mistakes = c.mistakes;
    r.key = c.key;
    r.staffNumber = c.staff;
    r.teacher = c.teacher;
    // These calls read AktSprache, so callers set the language with useLanguage, under mutex_,
    // before decoding.
    r.bookName = Geheim::bookName(f[3], AktSprache);
    r.lessonName = Geheim::lessonName(f[3], f[4], AktSprache);
    r.scale = Geheim::scaleText(r.key, Geheim::lessonMinorForm(f[3], f[4]));
    r.staff = Lokalisiere(Geheim::staffText(f[9]));
    r.passed = c.passed;
    r.verdict = teacherVerdict(r.rating);
    r.typed = typed;
    return r;
}

}  // namespace

// A parameter that fails its check is ignored and the DashboardQuery default stays, so filterOf
// and orderBy only see checked values.
DashboardQuery DashboardQuery::FromParameters(
    const std::multimap<std::string, std::string>& params) {
    DashboardQuery query;
    auto value = [&](const char* name) {
        auto it = params.find(name);
        return it == params.end() ? std::string() : it->second;
    };
    std::string teacher = value("teacher");
    // At most 9 digits always fit an int (999999999 is below 2^31), so std::stoi cannot throw
    // here.
    if (!teacher.empty() && teacher.size() <= 9 &&
        std::all_of(teacher.begin(), teacher.end(),
                    [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        query.teacher = std::stoi(teacher);
    query.learner = value("learner");
    if (isIsoDate(value("from"))) query.from = value("from");
    if (isIsoDate(value("to"))) query.to = value("to");
    if (isColumn(value("sort"))) query.sort = value("sort");
    if (value("dir") == "asc") query.descending = false;
    if (pagewords::Known(value("lang"))) query.language = value("lang");
    // Up to 18 digits stay below the int64 limit of std::stoll.
    if (std::string typed = value("typed");
        !typed.empty() && typed.size() <= 18 && std::all_of(typed.begin(), typed.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        }))
        query.typedId = std::stoll(typed);
    std::string page = value("page");
    // Six digits bound the page number. "0" becomes page 1, and View lowers a page past the last
    // one.
    if (!page.empty() && page.size() <= 6 && std::all_of(page.begin(), page.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c));
        }))
        query.page = std::max(1, std::stoi(page));
    return query;
}

// Builds the address of the same view, with an optional other sort or direction. page and typed
// are left out, so a new sort starts on page 1; lang always comes first, which headerEnd relies
// on.
std::string DashboardQuery::QueryString(const std::string& sortOverride,
                                        std::optional<bool> descendingOverride) const {
    std::string text = "lang=" + language;
    if (teacher) text += "&teacher=" + std::to_string(*teacher);
    // Only the learner needs percent-encoding: the dates passed isIsoDate and the sort passed
    // isColumn.
    if (!learner.empty()) text += "&learner=" + text::percentEncode(learner);
    if (!from.empty()) text += "&from=" + from;
    if (!to.empty()) text += "&to=" + to;
    text += "&sort=" + (sortOverride.empty() ? sort : sortOverride);
    text += std::string("&dir=") + (descendingOverride.value_or(descending) ? "desc" : "asc");
    return text;
}

// Registers the archive, points DatenPfad into it, loads each language file by index and sets the
// start language before ChromaTyp::StartUp. It returns the error text of dashboardpage::Load.
std::string Dashboard::PrepareDecoding() {
    RegistriereDatenArchiv();
    DatenPfad = "ZIP::Incbin::DATEN.ZIP//";
    // The language files in the order of assets/Sprachen.ini, as pagewords::Languages().
    const char* files[] = {"english", "deutsch",    "francais", "italiano",
                           "espanol", "nederlands", "polski"};
    // The index i becomes the language number later selected through AktSprache, so this order
    // must match pagewords::Languages().
    for (int i = 0; i < static_cast<int>(std::size(files)); ++i) SprachLoader(i, files[i]);
    AktSprache = 1;
    SetCurrentLanguage(Language[1]);
    ChromaTyp::StartUp();
    return dashboardpage::Load();
}

void Dashboard::useLanguage(const std::string& language) {
    const auto& languages = pagewords::Languages();
    auto found = std::find(languages.begin(), languages.end(), language);
    // A language the list does not know falls back to index 0. The result is global state, so
    // every caller holds mutex_.
    AktSprache = found == languages.end() ? 0 : static_cast<int>(found - languages.begin());
    SetCurrentLanguage(Language[AktSprache]);
}

// The shipped books do not change while the server runs: read once per language.
std::vector<std::pair<std::string, std::string>> Dashboard::Books(const std::string& language) {
    // An empty list counts as not read yet, so a language for which no book was found reads
    // Buch.ini again on each call.
    std::lock_guard lock(mutex_);
    std::vector<std::pair<std::string, std::string>>& books = books_[language];
    if (!books.empty()) return books;
    useLanguage(language);
    // Sections "DE 1" to "DE 99" of Buch.ini are tried. A section without a "Kurz" entry is
    // skipped, so gaps in the numbering do not end the list.
    for (int n = 1; n <= 99; ++n) {
        std::string letter =
            IniClass::Lesen(DatenPfad + "Buch.ini", "DE " + std::to_string(n), "Kurz");
        if (!letter.empty()) books.emplace_back(letter, Geheim::bookName(letter, AktSprache));
    }
    return books;
}

std::string Dashboard::LessonName(const std::string& book, int64_t lesson,
                                  const std::string& language) {
    std::lock_guard lock(mutex_);
    useLanguage(language);
    // A book the data files do not know gives "" instead of a lesson name.
    if (Geheim::bookName(book, AktSprache).empty()) return "";
    return Geheim::lessonName(book, std::to_string(lesson), AktSprache);
}

// The books in the order of their names in the page's language, as a CASE expression;
// a book the data files do not know has no name and comes first.
std::string Dashboard::orderBy(const DashboardQuery& query) {
    std::vector<std::string> columns;
    if (query.sort == "book") {
        std::lock_guard lock(mutex_);
        // The CASE expression is built once per language and kept in bookOrder_.
        std::string& order = bookOrder_[query.language];
        if (order.empty()) {
            useLanguage(query.language);
            std::vector<std::pair<std::string, std::string>> books;  // name, letter
            for (int n = 1; n <= 99; ++n) {
                std::string letter =
                    IniClass::Lesen(DatenPfad + "Buch.ini", "DE " + std::to_string(n), "Kurz");
                // A letter that holds a quote is left out, because each letter is written between
                // quotes in the SQL.
                if (!letter.empty() && letter.find('\'') == std::string::npos)
                    books.emplace_back(Geheim::bookName(letter, AktSprache), letter);
            }
            // Sorting the (name, letter) pairs orders the books by name, with the letter breaking
            // ties.
            std::sort(books.begin(), books.end());
            order = "CASE book";
            for (size_t rank = 0; rank < books.size(); ++rank) {
                // Books of one name share a rank, so the order received decides between them.
                size_t first = rank;
                while (first > 0 && books[first - 1].first == books[rank].first) --first;
                order += " WHEN '" + books[rank].second + "' THEN " + std::to_string(first + 1);
            }
            // A book not in the list gets 0, so in ascending order it sorts before all named
            // books.
            order += " ELSE 0 END";
        }
        columns.push_back(order);
    } else {
        columns = kSortColumns.at(query.sort);
    }
    // id ends every order, so rows that tie keep one order across pages and between the page and
    // the CSV. It takes the same direction as the sort column.
    columns.push_back("id");
    std::string sql;
    for (const std::string& column : columns)
        sql += (sql.empty() ? "" : ", ") + column + (query.descending ? " DESC" : " ASC");
    return sql;
}

std::optional<DashboardCounts> Dashboard::counts(const DashboardQuery& query) {
    Filter filter = filterOf(query);
    DashboardCounts s;
    // One pass gives the shown count, the passed count, the distinct learners ignoring the case of
    // A-Z, and the rating sum. coalesce turns the NULL sum of no rows into 0.
    bool fine = store_.Read(
        "SELECT count(*), coalesce(sum(passed), 0), "
        "count(DISTINCT lower(learner)), coalesce(sum(rating), 0) FROM lines "
        "WHERE " +
            filter.where,
        filter.parameters, [&](const StoreRow& row) {
            s.shown = row.Int(0);
            s.passed = row.Int(1);
            s.learners = row.Int(2);
            s.ratingSum = row.Int(3);
        });
    // The total counts every result code with no filter, for the "shown / total" of the summary.
    // It is only read when the first query succeeded.
    fine = fine && store_.Read("SELECT count(*) FROM lines WHERE kind='CODE'", {},
                               [&](const StoreRow& row) { s.total = row.Int(0); });
    if (!fine) return std::nullopt;
    return s;
}

std::optional<std::vector<DecodedResult>> Dashboard::pageRows(const DashboardQuery& query,
                                                              int page) {
    Filter filter = filterOf(query);
    // The paging values are added after the filter's parameters because LIMIT and OFFSET come last
    // in the SQL.
    std::string sql = "SELECT id, received, line, typed FROM lines WHERE " + filter.where +
                      " ORDER BY " + orderBy(query) + " LIMIT ? OFFSET ?";
    filter.parameters.emplace_back(static_cast<int64_t>(kRowsPerPage));
    // Example: page 3 with 1000 rows per page skips 2000 rows. The product is computed in int64_t.
    filter.parameters.emplace_back(static_cast<int64_t>(page - 1) *
                                   static_cast<int64_t>(kRowsPerPage));
    struct Raw {
        int64_t id, received;
        std::string line;
        bool typed;
    };
    // The rows are copied out first, so the store is never being read while mutex_ is held.
    std::vector<Raw> raw;
    if (!store_.Read(sql, filter.parameters, [&](const StoreRow& row) {
            raw.push_back({row.Int(0), row.Int(1), row.Text(2), row.Int(3) != 0});
        }))
        return std::nullopt;
    std::vector<DecodedResult> rows;
    // One lock covers the whole page, and the page's language is set once for all its rows.
    std::lock_guard lock(mutex_);
    useLanguage(query.language);
    for (const Raw& r : raw) rows.push_back(decode(r.id, r.received, r.line, true, r.typed));
    return rows;
}

// The latest and the best of each learner's mouse tests; learners whose names differ
// only in the case of A-Z are one.
std::optional<std::vector<LearnerMouseTimes>> Dashboard::mouseTimes(const DashboardQuery& query) {
    // Only the learner filter narrows mouse tests; the teacher and date filters do not apply to
    // them.
    std::string where = "kind='MAUS'";
    std::vector<ResultStore::Value> parameters;
    if (!query.learner.empty()) {
        where += " AND instr(lower(learner), ?) > 0";
        parameters.emplace_back(text::asciiLower(query.learner));
    }
    std::vector<LearnerMouseTimes> learners;
    // The inner query groups each learner's tests, ignoring case, to give the newest id, the best
    // time and the count. The join then fetches that newest test's own time and receive time.
    bool fine = store_.Read(
        "SELECT m.learner, m.milliseconds, g.best, g.tests, m.received FROM (SELECT max(id) AS "
        "last, min(milliseconds) AS best, count(*) AS tests FROM lines WHERE " +
            where +
            " GROUP BY learner COLLATE NOCASE) AS g JOIN lines AS m ON m.id = g.last "
            "ORDER BY lower(m.learner)",
        parameters, [&](const StoreRow& row) {
            learners.push_back({row.Text(0), static_cast<int>(row.Int(1)),
                                static_cast<int>(row.Int(2)), static_cast<int>(row.Int(3)),
                                row.Int(4)});
        });
    if (!fine) return std::nullopt;
    return learners;
}

std::optional<DashboardView> Dashboard::View(const DashboardQuery& query) {
    DashboardView view;
    view.query = query;
    view.rowsPerPage = kRowsPerPage;
    view.logOut = logOut_;
    // The counts come first because the last page depends on them; a failed read ends the view.
    std::optional<DashboardCounts> counted = counts(query);
    if (!counted) return std::nullopt;
    view.counts = *counted;
    if (counted->shown > 0) {
        std::lock_guard lock(mutex_);
        useLanguage(query.language);
        // This is integer division: a rating sum of 530 over 6 results gives the verdict for 88.
        view.counts.averageVerdict =
            teacherVerdict(static_cast<int>(counted->ratingSum / counted->shown));
    }
    size_t shown = static_cast<size_t>(counted->shown);
    // Rounds up: 2500 shown rows make 3 pages, and 0 rows still make one page.
    view.lastPage =
        static_cast<int>(std::max<size_t>(1, (shown + kRowsPerPage - 1) / kRowsPerPage));
    // A page past the end, for example from an old link after the filters changed, shows the last
    // page instead of an empty one.
    view.page = std::min(query.page, view.lastPage);
    std::optional<std::vector<DecodedResult>> rows = pageRows(query, view.page);
    std::optional<std::vector<LearnerMouseTimes>> mouse = mouseTimes(query);
    if (!rows || !mouse) return std::nullopt;
    view.rows = std::move(*rows);
    view.mouse = std::move(*mouse);
    return view;
}

std::optional<std::string> Dashboard::Page(const DashboardQuery& query, const HandCodeForm& form) {
    std::optional<DashboardView> view = View(query);
    if (!view) return std::nullopt;
    // The form is set after View, which leaves it at its default.
    view->handCode = form;
    return dashboardpage::Render(*view);
}

// The ids are read in the view's order at the start, and each chunk later reads its rows by id.
// Rows added after this point do not join the export.
std::shared_ptr<CsvExport> Dashboard::StartCsv(const DashboardQuery& query) {
    Filter filter = filterOf(query);
    std::vector<int64_t> ids;
    if (!store_.Read("SELECT id FROM lines WHERE " + filter.where + " ORDER BY " + orderBy(query),
                     filter.parameters, [&](const StoreRow& row) { ids.push_back(row.Int(0)); }))
        return nullptr;
    return std::make_shared<CsvExport>(*this, query.language, std::move(ids));
}

std::optional<std::string> Dashboard::csvRows(const std::vector<int64_t>& ids, size_t from,
                                              const std::string& language) {
    // A chunk runs from 'from' up to kCsvChunkRows more ids. With 1200 ids, calls at 0, 500 and
    // 1000 read 500, 500 and 200 rows.
    size_t to = std::min(ids.size(), from + kCsvChunkRows);
    std::string sql = "SELECT id, received, line FROM lines WHERE id IN (";
    std::vector<ResultStore::Value> parameters;
    for (size_t i = from; i < to; ++i) {
        sql += i == from ? "?" : ",?";
        parameters.emplace_back(ids[i]);
    }
    // An IN list returns rows in no set order, so they are keyed by id here and written in the
    // order of ids.
    std::map<int64_t, std::pair<int64_t, std::string>> rows;
    if (!store_.Read(sql + ")", parameters, [&](const StoreRow& row) {
            rows[row.Int(0)] = {row.Int(1), row.Text(2)};
        }))
        return std::nullopt;
    std::string csv;
    std::lock_guard lock(mutex_);
    useLanguage(language);
    for (size_t i = from; i < to; ++i) {
        auto found = rows.find(ids[i]);
        // An id whose row has gone since StartCsv is skipped.
        if (found == rows.end()) continue;
        DecodedResult r = decode(ids[i], found->second.first, found->second.second, false);
        // The cells follow the header written by CsvExport::Next, one for one. The date is the ISO
        // date when the line has one, and otherwise the line's own text.
        const std::string cells[] = {dashboardpage::LocalTime(r.received),
                                     r.learner,
                                     r.book,
                                     r.bookName,
                                     std::to_string(r.lesson),
                                     r.lessonName,
                                     r.scale,
                                     r.staff,
                                     r.isoDate.empty() ? r.date : r.isoDate,
                                     std::to_string(r.seconds),
                                     std::to_string(r.rating),
                                     std::to_string(r.mistakes),
                                     r.passed ? "yes" : "no",
                                     std::to_string(r.teacher)};
        std::string line;
        for (const std::string& cell : cells)
            line += (line.empty() ? "" : ",") + text::csvCell(cell);
        // Each record ends with CRLF, as RFC 4180 CSV does.
        csv += line + "\r\n";
    }
    return csv;
}

std::optional<std::string> CsvExport::Next() {
    // The header goes out alone as the first piece, before any read. With no ids, finished() is
    // true right after it.
    if (!headerSent_) {
        headerSent_ = true;
        return std::string(
            "received,learner,book,book name,lesson,lesson name,key,staff,date,seconds,rating,"
            "mistakes,passed,teacher\r\n");
    }
    std::optional<std::string> rows = dashboard_.csvRows(ids_, next_, language_);
    // next_ only moves after a successful read, so a failed chunk leaves the position where it
    // was.
    if (rows) next_ = std::min(ids_.size(), next_ + Dashboard::kCsvChunkRows);
    return rows;
}
