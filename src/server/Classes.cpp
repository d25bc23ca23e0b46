/*
 * Classes, assignments and learners' practice over the result store, with dates kept as
 * "YYYY-MM-DD" text. Days are converted to a count since 1970-01-01 and back by civil-calendar
 * arithmetic, and weeks are named by their Monday. Learners and Learner build the teacher's tables
 * from several reads, each run only while the previous ones succeeded; any failure gives nullopt.
 * On the learner side, a class is found by ByCode, and then ForLearner, MarkDone, LessonFile and
 * Practice act on it. Practice lets an upload through only when the practice_uploads row admits
 * it.
 */
#include "server/Classes.h"

#include <sodium.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>

namespace classes {

using Value = ResultStore::Value;

namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, so January and February belong to the previous year and the
    // leap day falls at the year's end. Traced for 1970-01-01: y becomes 1969, era 4, yoe 369, doy
    // (153*10+2)/5 = 306, doe 135080, and 4*146097 + 135080 - 719468 = 0.
    y -= m <= 2;
    // Floor division for negative years, since C++ division truncates toward zero.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of daysFromCivil: day 0 gives "1970-01-01", and months and days are zero-padded to
// two digits.
std::string civilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp + (mp < 10 ? 3 : -9);
    const int64_t y = yoe + era * 400 + (m <= 2);
    char text[16];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld", static_cast<long long>(y),
                  static_cast<long long>(m), static_cast<long long>(d));
    return text;
}

// Only the exact form DDDD-DD-DD is accepted, so std::stoi never meets a non-digit.
std::optional<int64_t> daysOf(const std::string& day) {
    if (day.size() != 10 || day[4] != '-' || day[7] != '-') return std::nullopt;
    for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!std::isdigit(static_cast<unsigned char>(day[i]))) return std::nullopt;
    int y = std::stoi(day.substr(0, 4)), m = std::stoi(day.substr(5, 2)),
        d = std::stoi(day.substr(8, 2));
    if (m < 1 || m > 12 || d < 1 || d > 31) return std::nullopt;
    int64_t days = daysFromCivil(y, m, d);
    // An impossible date such as day 30 of February turns into a day of March, which prints
    // differently and is refused.
    if (civilFromDays(days) != day) return std::nullopt;  // 31 April and the like
    return days;
}

std::string mondayOf(int64_t days) {
    // 1970-01-01 was a Thursday.
    int64_t weekday = ((days % 7) + 7 + 3) % 7;  // 0 Monday
    return civilFromDays(days - weekday);
}

// One to six characters, each a letter, digit, '#' or '-'.
bool isNoteName(const std::string& note) {
    if (note.empty() || note.size() > 6) return false;
    return std::all_of(note.begin(), note.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '#' || c == '-';
    });
}

// The notes most often missed, most first, at most `most`.
std::vector<std::pair<std::string, int64_t>> mostMissed(
    const std::map<std::string, int64_t>& counts, size_t most) {
    std::vector<std::pair<std::string, int64_t>> sorted(counts.begin(), counts.end());
    // The stable sort keeps notes with equal counts in the map's alphabetical order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    if (sorted.size() > most) sorted.resize(most);
    return sorted;
}

}  // namespace

std::string NewJoinCode() {
    const size_t letters = std::strlen(kJoinLetters);
    std::string code;
    for (size_t i = 0; i < kJoinCodeLength; ++i)
        code += kJoinLetters[randombytes_uniform(static_cast<uint32_t>(letters))];
    return code;
}

// Spaces and hyphens are dropped and letters upper-cased. Any other character outside the
// alphabet, or a result of the wrong length, gives "".
std::string NormalJoinCode(const std::string& typed) {
    std::string code;
    for (char c : typed) {
        if (c == ' ' || c == '-') continue;
        char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // strchr would find the alphabet's terminating NUL for a NUL byte in the typed text, so
        // that byte is refused separately.
        if (!std::strchr(kJoinLetters, upper) || upper == '\0') return "";
        code += upper;
    }
    return code.size() == kJoinCodeLength ? code : "";
}

bool IsDay(const std::string& text) {
    return daysOf(text).has_value();
}

std::string WeekOf(const std::string& day) {
    auto days = daysOf(day);
    return days ? mondayOf(*days) : "";
}

std::string DayOf(int64_t seconds) {
    // Floor division for times before 1970: -1 second gives (-1 - 86399) / 86400 = -1, the day
    // before day 0.
    return civilFromDays(seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400);
}

std::string AddDays(const std::string& day, int64_t n) {
    auto days = daysOf(day);
    return days ? civilFromDays(*days + n) : "";
}

// Reads "NOTE:COUNT" pairs separated by commas, such as "C4:3,D#5:2"; a part with a bad note name
// or count is skipped. Counts of at most six digits keep std::stoll from overflowing, and a
// trailing comma just ends the loop.
std::vector<std::pair<std::string, int64_t>> MissedNotes(const std::string& text) {
    std::vector<std::pair<std::string, int64_t>> notes;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        std::string part = text.substr(start, end - start);
        size_t colon = part.find(':');
        if (colon != std::string::npos && isNoteName(part.substr(0, colon))) {
            std::string count = part.substr(colon + 1);
            if (!count.empty() && count.size() <= 6 &&
                std::all_of(count.begin(), count.end(),
                            [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
                notes.emplace_back(part.substr(0, colon), std::stoll(count));
        }
        start = end + 1;
    }
    return notes;
}

// Newest class first. nullopt means the read failed, while an empty list means the teacher has no
// class.
std::optional<std::vector<Class>> Classes::Of(int64_t teacher) {
    std::vector<Class> list;
    if (!store_.Read("SELECT id, name, join_code FROM classes WHERE teacher = ? ORDER BY id DESC",
                     {teacher}, [&](const StoreRow& row) {
                         list.push_back({row.Int(0), row.Text(1), row.Text(2)});
                     }))
        return std::nullopt;
    return list;
}

// The class only when this teacher owns it; a failed read also gives empty.
std::optional<Class> Classes::Owned(int64_t teacher, int64_t id) {
    std::optional<Class> found;
    store_.Read("SELECT id, name, join_code FROM classes WHERE id = ? AND teacher = ?",
                {id, teacher}, [&](const StoreRow& row) {
                    found = Class{row.Int(0), row.Text(1), row.Text(2)};
                });
    return found;
}

// The NOT EXISTS guard and RETURNING id make `made` set only when the drawn code was free and the
// row inserted. After five taken or failed draws, nullopt is returned.
std::optional<Class> Classes::Make(int64_t teacher, const std::string& name, int64_t now) {
    // A code taken already fails the unique column: another is drawn.
    for (int attempt = 0; attempt < 5; ++attempt) {
        std::optional<Class> made;
        std::string code = NewJoinCode();
        store_.Change(
            "INSERT INTO classes(teacher, name, join_code, created) SELECT ?, ?, ?, ? "
            "WHERE NOT EXISTS (SELECT 1 FROM classes WHERE join_code = ?) RETURNING id",
            {teacher, name, code, now, code}, [&](const StoreRow& row) {
                made = Class{row.Int(0), name, code};
            });
        if (made) return made;
    }
    return std::nullopt;
}

bool Classes::Assign(int64_t classId, const std::string& book, int64_t lesson,
                     const std::string& title, const std::string& lessonFile,
                     const std::string& due, int64_t now) {
    return store_.Change(
        "INSERT INTO assignments(class, book, lesson, title, lesson_file, due, created) "
        "VALUES(?, ?, ?, ?, ?, ?, ?)",
        {classId, book, lesson, title, lessonFile, due, now});
}

// Ordered by due text, which as YYYY-MM-DD sorts by date. The last column counts the learners who
// marked the assignment done.
std::optional<std::vector<Assignment>> Classes::AssignmentsOf(int64_t classId) {
    std::vector<Assignment> list;
    if (!store_.Read("SELECT a.id, a.book, a.lesson, a.title, a.due, "
                     "(SELECT count(*) FROM assignments_done AS d WHERE d.assignment = a.id) "
                     "FROM assignments AS a WHERE a.class = ? ORDER BY a.due, a.id",
                     {classId}, [&](const StoreRow& row) {
                         list.push_back({row.Int(0), row.Text(1), row.Int(2), row.Text(3),
                                         row.Text(4), row.Int(5)});
                     }))
        return std::nullopt;
    return list;
}

std::optional<std::vector<LearnerRow>> Classes::Learners(const Class& c, int64_t now) {
    std::map<std::string, LearnerRow> rows;
    // Creates a learner's row on first mention, so a learner seen only in practice or in done
    // assignments still appears, with zero counts.
    auto row = [&](const std::string& name) -> LearnerRow& {
        LearnerRow& r = rows[name];
        r.name = name;
        return r;
    };
    // One pass over the class's results for the counts and the newest of each learner,
    // then the passed lessons alone, then the newest results by their ids.
    std::vector<Value> newest;
    std::string newestIds;
    bool fine = store_.Read(
        "SELECT learner, count(*), sum(rating) / count(*), max(id) FROM lines "
        "WHERE class_code = ? AND kind = 'CODE' GROUP BY learner",
        {c.code}, [&](const StoreRow& r) {
            LearnerRow& l = row(r.Text(0));
            l.examinations = r.Int(1);
            // The average is whatever the store's sum / count yields, read as an integer.
            l.averageRating = r.Int(2);
            newest.emplace_back(r.Int(3));
            // One placeholder per learner, in the same order as the ids pushed into `newest`, so
            // "?,?,?" matches three values.
            newestIds += newestIds.empty() ? "?" : ",?";
        });
    fine =
        fine && store_.Read(
                    "SELECT learner, count(DISTINCT book || '/' || lesson) FROM lines "
                    "WHERE class_code = ? AND kind = 'CODE' AND passed = 1 GROUP BY learner",
                    {c.code}, [&](const StoreRow& r) { row(r.Text(0)).lessonsPassed = r.Int(1); });
    // When no learner has a result there are no ids to look up, and the query is skipped.
    if (fine && !newest.empty())
        fine =
            store_.Read("SELECT learner, rating FROM lines WHERE id IN (" + newestIds + ")", newest,
                        [&](const StoreRow& r) { row(r.Text(0)).lastRating = r.Int(1); });
    fine =
        fine && store_.Read(
                    "SELECT d.learner, count(*) FROM assignments_done AS d JOIN assignments "
                    "AS a ON a.id = d.assignment WHERE a.class = ? GROUP BY d.learner",
                    {c.id}, [&](const StoreRow& r) { row(r.Text(0)).assignmentsDone = r.Int(1); });
    const std::string thisWeek = WeekOf(DayOf(now));
    // Four weeks means this week plus the three before it, starting 21 days before this Monday.
    const std::string fourWeeksAgo = civilFromDays(*daysOf(thisWeek) - 21);
    std::map<std::string, std::map<std::string, int64_t>> missed;
    fine = fine && store_.Read(
                       "SELECT learner, day, minutes, missed FROM practice WHERE class_code = ? "
                       "AND day >= ?",
                       {c.code, fourWeeksAgo}, [&](const StoreRow& r) {
                           LearnerRow& l = row(r.Text(0));
                           // Days are compared as text, which works because YYYY-MM-DD sorts like
                           // dates.
                           if (r.Text(1) >= thisWeek) l.minutesThisWeek += r.Int(2);
                           for (const auto& [note, count] : MissedNotes(r.Text(3)))
                               missed[l.name][note] += count;
                       });
    if (!fine) return std::nullopt;
    std::vector<LearnerRow> list;
    for (auto& [name, l] : rows) {
        // Each learner's three most-missed notes of the last four weeks, as "C4 (3), D5 (2)".
        for (const auto& [note, count] : mostMissed(missed[name], 3))
            l.missed += (l.missed.empty() ? "" : ", ") + note + " (" + std::to_string(count) + ")";
        list.push_back(l);
    }
    return list;
}

std::optional<LearnerDetail> Classes::Learner(const Class& c, const std::string& name,
                                              int64_t now) {
    LearnerDetail detail;
    detail.name = name;
    // At most the 500 newest results, newest first.
    bool fine = store_.Read(
        "SELECT date, book, lesson, rating, mistakes, seconds, passed FROM lines "
        "WHERE class_code = ? AND learner = ? AND kind = 'CODE' ORDER BY id DESC LIMIT 500",
        {c.code, name}, [&](const StoreRow& r) {
            detail.results.push_back(
                {r.Text(0), r.Text(1), r.Int(2), r.Int(3), r.Int(4), r.Int(5), r.Int(6) != 0});
        });
    fine = fine && store_.Read(
                       "SELECT a.id, a.book, a.lesson, a.title, a.due, (SELECT count(*) FROM "
                       "assignments_done AS d WHERE d.assignment = a.id AND d.learner = ?) "
                       "FROM assignments AS a WHERE a.class = ? ORDER BY a.due, a.id",
                       {name, c.id}, [&](const StoreRow& r) {
                           detail.assignments.push_back(
                               {r.Int(0), r.Text(1), r.Int(2), r.Text(3), r.Text(4), r.Int(5)});
                       });
    // The last kWeeksShown Mondays, oldest first and ending with this week, each starting at 0
    // minutes.
    const int64_t thisMonday = *daysOf(WeekOf(DayOf(now)));
    for (int w = kWeeksShown - 1; w >= 0; --w)
        detail.weeks.emplace_back(civilFromDays(thisMonday - 7 * w), 0);
    std::map<std::string, int64_t> missed;
    fine = fine && store_.Read(
                       "SELECT day, minutes, missed FROM practice WHERE class_code = ? AND "
                       "learner = ? AND day >= ?",
                       {c.code, name, detail.weeks.front().first}, [&](const StoreRow& r) {
                           std::string week = WeekOf(r.Text(0));
                           for (auto& [monday, minutes] : detail.weeks)
                               if (monday == week) minutes += r.Int(1);
                           if (r.Text(0) >= civilFromDays(thisMonday - 21))
                               for (const auto& [note, count] : MissedNotes(r.Text(2)))
                                   missed[note] += count;
                       });
    if (!fine) return std::nullopt;
    detail.missed = mostMissed(missed, 10);
    return detail;
}

// The class with exactly this code; empty when there is none or the read fails.
std::optional<Class> Classes::ByCode(const std::string& code) {
    std::optional<Class> found;
    store_.Read("SELECT id, name, join_code FROM classes WHERE join_code = ?", {code},
                [&](const StoreRow& row) {
                    found = Class{row.Int(0), row.Text(1), row.Text(2)};
                });
    return found;
}

std::optional<std::vector<Assignment>> Classes::ForLearner(const Class& c,
                                                           const std::string& learner) {
    std::optional<LearnerDetail> detail;
    std::vector<Assignment> list;
    // The count column is this learner's marks for the assignment.
    if (!store_.Read(
            "SELECT a.id, a.book, a.lesson, a.title, a.due, (SELECT count(*) FROM "
            "assignments_done AS d WHERE d.assignment = a.id AND d.learner = ?) "
            "FROM assignments AS a WHERE a.class = ? ORDER BY a.due, a.id",
            {learner, c.id}, [&](const StoreRow& r) {
                list.push_back({r.Int(0), r.Text(1), r.Int(2), r.Text(3), r.Text(4), r.Int(5)});
            }))
        return std::nullopt;
    return list;
}

bool Classes::MarkDone(const Class& c, const std::string& learner, int64_t assignment, int64_t now,
                       std::string& why) {
    bool exists = false;
    // The assignment must belong to this class, so a learner cannot mark another class's work.
    // `why` tells a store failure from a wrong id.
    if (!store_.Read("SELECT 1 FROM assignments WHERE id = ? AND class = ?", {assignment, c.id},
                     [&](const StoreRow&) { exists = true; })) {
        why = "store";
        return false;
    }
    if (!exists) {
        why = "no such assignment in this class";
        return false;
    }
    // Marked once: a second mark keeps the first time.
    if (!store_.Change("INSERT INTO assignments_done(assignment, learner, at) VALUES(?, ?, ?) "
                       "ON CONFLICT (assignment, learner) DO NOTHING",
                       {assignment, learner, now})) {
        why = "store";
        return false;
    }
    return true;
}

std::optional<std::string> Classes::LessonFile(const Class& c, int64_t assignment) {
    std::optional<std::string> file;
    // Only an assignment of this class with a non-empty lesson file gives a result.
    store_.Read(
        "SELECT lesson_file FROM assignments WHERE id = ? AND class = ? AND lesson_file <> ''",
        {assignment, c.id}, [&](const StoreRow& row) { file = row.Text(0); });
    return file;
}

Classes::Upload Classes::Practice(const Class& c, const std::string& learner, bool share,
                                  const std::vector<PracticeDay>& days, int64_t now) {
    // Not sharing deletes all of the learner's practice rows in the class and leaves the upload
    // time as it was.
    if (!share) {
        bool fine = store_.Change("DELETE FROM practice WHERE class_code = ? AND learner = ?",
                                  {c.code, learner});
        return fine ? Upload::Forgotten : Upload::Failed;
    }
    // One upload a minute: the time of the last is moved on only when a minute has passed.
    bool admitted = false;
    // The upsert inserts a first upload, or moves the time on only when the last was at least the
    // interval ago; RETURNING runs only in those cases. With an interval of 60, a last upload at
    // 1000 and now = 1050, the condition 1000 <= 990 fails and the answer is TooSoon; at 1060 the
    // upload is admitted.
    if (!store_.Change("INSERT INTO practice_uploads(class_code, learner, at) VALUES(?, ?, ?) "
                       "ON CONFLICT (class_code, learner) DO UPDATE SET at = excluded.at "
                       "WHERE practice_uploads.at <= ? RETURNING at",
                       {c.code, learner, now, now - kSecondsBetweenUploads},
                       [&](const StoreRow&) { admitted = true; }))
        return Upload::Failed;
    if (!admitted) return Upload::TooSoon;
    // Each day replaces the stored minutes and missed notes of the same day. A failure part way
    // leaves the earlier days stored and gives Failed.
    for (const PracticeDay& day : days)
        if (!store_.Change("INSERT INTO practice(class_code, learner, day, minutes, missed) "
                           "VALUES(?, ?, ?, ?, ?) ON CONFLICT (class_code, learner, day) "
                           "DO UPDATE SET minutes = excluded.minutes, missed = excluded.missed",
                           {c.code, learner, day.day, day.minutes, day.missed}))
            return Upload::Failed;
    return Upload::Stored;
}

}  // namespace classes
