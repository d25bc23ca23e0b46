#pragma once
// A teacher's classes, what they are assigned, and what the learners of a class did: the
// results they reported with the class's join code, the assignments they finished, and
// the practice they chose to share. Every question a teacher's page asks names the
// teacher, so that no page reaches another teacher's class.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "server/ResultStore.h"

namespace classes {

// The letters of a join code: none that reads like another letter or a digit.
inline constexpr const char* kJoinLetters = "ACDEFHJKMNPRTUVWXY";
constexpr size_t kJoinCodeLength = 6;

std::string NewJoinCode();
// The code as a learner may type it (small letters, blanks, "-") in its one form; "" when
// it cannot be a join code.
std::string NormalJoinCode(const std::string& typed);
// "YYYY-MM-DD" of a real day.
bool IsDay(const std::string& text);
// The Monday of the day's week, "YYYY-MM-DD"; the day of seconds since 1970 (UTC).
std::string WeekOf(const std::string& day);
std::string DayOf(int64_t seconds);
// The day n days after the day ("" when it is none).
std::string AddDays(const std::string& day, int64_t n);
// "C4:5,D#4:3" as notes and counts; what is not of that form is left out.
std::vector<std::pair<std::string, int64_t>> MissedNotes(const std::string& text);

struct Class {
    int64_t id = 0;
    std::string name, code;
};

struct Assignment {
    int64_t id = 0;
    std::string book;  // a shipped book's letter; "" for an uploaded lesson
    int64_t lesson = 0;
    std::string title, due;
    int64_t done = 0;  // learners who finished it (for one learner: 1 or 0)
};

struct LearnerRow {
    std::string name;
    int64_t examinations = 0, lessonsPassed = 0, averageRating = 0, lastRating = 0;
    int64_t assignmentsDone = 0, minutesThisWeek = 0;
    std::string missed;  // the most missed notes of the last four weeks
};

struct ResultRow {
    std::string date, book;
    int64_t lesson = 0, rating = 0, mistakes = 0, seconds = 0;
    bool passed = false;
};

struct LearnerDetail {
    std::string name;
    std::vector<ResultRow> results;                       // newest first
    std::vector<Assignment> assignments;                  // done: 1 or 0
    std::vector<std::pair<std::string, int64_t>> weeks;   // Monday, minutes
    std::vector<std::pair<std::string, int64_t>> missed;  // note, count
};

// One line of a learner's practice as the program sends it.
struct PracticeDay {
    std::string day;
    int64_t minutes = 0;
    std::string missed;
};

class Classes {
  public:
    static constexpr int64_t kSecondsBetweenUploads = 60;
    static constexpr int kWeeksShown = 8;

    explicit Classes(ResultStore& store) : store_(store) {}

    // The teacher's classes, newest first; nothing when the store cannot be read.
    std::optional<std::vector<Class>> Of(int64_t teacher);
    // The class when it is the teacher's; nothing when it is not, or not there.
    std::optional<Class> Owned(int64_t teacher, int64_t id);
    std::optional<Class> Make(int64_t teacher, const std::string& name, int64_t now);
    bool Assign(int64_t classId, const std::string& book, int64_t lesson, const std::string& title,
                const std::string& lessonFile, const std::string& due, int64_t now);
    std::optional<std::vector<Assignment>> AssignmentsOf(int64_t classId);
    std::optional<std::vector<LearnerRow>> Learners(const Class& c, int64_t now);
    std::optional<LearnerDetail> Learner(const Class& c, const std::string& name, int64_t now);

    // What the program asks, by join code and the learner's name.
    std::optional<Class> ByCode(const std::string& code);
    std::optional<std::vector<Assignment>> ForLearner(const Class& c, const std::string& learner);
    // false when the class has no such assignment or the store failed (why says which).
    bool MarkDone(const Class& c, const std::string& learner, int64_t assignment, int64_t now,
                  std::string& why);
    std::optional<std::string> LessonFile(const Class& c, int64_t assignment);
    enum class Upload { Stored, TooSoon, Forgotten, Failed };
    // With share false the learner's practice is forgotten.
    Upload Practice(const Class& c, const std::string& learner, bool share,
                    const std::vector<PracticeDay>& days, int64_t now);

  private:
    ResultStore& store_;
};

}  // namespace classes
