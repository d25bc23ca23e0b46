// A class from the teacher's side and the program's: the join code, reports carrying the
// class, assignments listed and marked done, shared practice, and the pages that show it
// all; on both backends.

#include <gtest/gtest.h>

#include <ctime>
#include <regex>
#include <set>
#include <string>

#include "server/Classes.h"
#include "server/ServerProcess.h"
#include "server/TeacherSite.h"

namespace {

using teachersite::Browser;
using teachersite::Site;

TEST(JoinCode, IsSixUnambiguousLettersAndIsReadAsTyped) {
    std::set<char> seen;
    for (int i = 0; i < 300; ++i) {
        // 300 codes are enough for every allowed letter to show up, which the check after the loop
        // expects.
        std::string code = classes::NewJoinCode();
        ASSERT_EQ(code.size(), 6u);
        for (char c : code) {
            ASSERT_NE(std::string(classes::kJoinLetters).find(c), std::string::npos) << code;
            seen.insert(c);
        }
    }
    EXPECT_EQ(seen.size(), std::string(classes::kJoinLetters).size());
    // Letters and digits that are easily misread for one another are kept out of the alphabet.
    for (char ambiguous : std::string("BGILOQSZ0125"))
        EXPECT_EQ(std::string(classes::kJoinLetters).find(ambiguous), std::string::npos);
    // Case is folded, and spaces and hyphens are dropped. A result that is not six letters long,
    // or that holds a character outside the alphabet such as 0, O or an apostrophe, gives an empty
    // code.
    struct Case {
        const char *typed, *code;
    } cases[] = {
        {"HJANPK", "HJANPK"}, {"hja-npk", "HJANPK"}, {" hj an pk ", "HJANPK"}, {"HJANP", ""},
        {"HJANPKX", ""},      {"HJANP0", ""},        {"HJANPO", ""},           {"", ""},
        {"HJ'NPK", ""}};
    for (const Case& c : cases) EXPECT_EQ(classes::NormalJoinCode(c.typed), c.code) << c.typed;
}

TEST(PracticeWeeks, AWeekStartsOnMondayAndMissedNotesAreReadStrictly) {
    // A week is named by its Monday: a Sunday belongs to the Monday six days before it, a Monday
    // to itself, and a week may begin in the previous year.
    EXPECT_EQ(classes::WeekOf("2026-12-13"), "2026-12-07");
    EXPECT_EQ(classes::WeekOf("2026-12-07"), "2026-12-07");
    EXPECT_EQ(classes::WeekOf("2027-01-01"), "2026-12-28");
    // A day that does not exist gives an empty week instead of rolling into the next month.
    EXPECT_EQ(classes::WeekOf("2026-02-30"), "");
    // DayOf turns seconds since the epoch into a day, so zero is the epoch's own day.
    EXPECT_EQ(classes::DayOf(0), "1970-01-01");
    EXPECT_EQ(classes::AddDays("2026-12-31", 1), "2027-01-01");
    // Notes are comma-separated name:count pairs. A name with markup is dropped, and so is a count
    // that is not a number, which leaves three notes in their given order.
    auto notes = classes::MissedNotes("C4:3,F#5:12,<b>:1,D4:x,E4:2");
    ASSERT_EQ(notes.size(), 3u);
    EXPECT_EQ(notes[1], (std::pair<std::string, int64_t>{"F#5", 12}));
}

// Each class test runs once for each backend named by the parameter.
class ClassRoad : public ::testing::TestWithParam<std::string> {};

// Sends a report with the class's join code in a header; a report without the header is taken but
// stays off the class's page.
Reply reportWithClass(int port, const std::string& line, const std::string& code) {
    return httpRaw(port, "GET " + reportTarget(line) +
                             " HTTP/1.0\r\nHost: x\r\nX-Lesmora-Class: " + code + "\r\n\r\n");
}

Reply postForm(int port, const std::string& path, const std::string& body) {
    return httpRaw(port, "POST " + path +
                             " HTTP/1.0\r\nHost: x\r\nContent-Type: "
                             "application/x-www-form-urlencoded\r\nContent-Length: " +
                             std::to_string(body.size()) + "\r\n\r\n" + body);
}

TEST_P(ClassRoad, ReportsAssignmentsAndPracticeReachTheTeachersPages) {
    Site site(GetParam());
    site.addAdmin("Anke", "Kontrabass-Fis-7");
    Browser teacher(site.port());
    ASSERT_EQ(teacher.logIn("Anke", "Kontrabass-Fis-7"), 303);
    teacher.get("/teacher");
    // Creating the class answers with the new class's id, and the six-letter join code is then
    // read off the class page.
    int64_t id = teachersite::classIdOf(teacher.post("/teacher/classes", {{"name", "4b"}}));
    ASSERT_GT(id, 0);
    const std::string classPage = "/teacher/class?id=" + std::to_string(id);
    std::smatch found;
    std::string page = teacher.get(classPage)->body;
    ASSERT_TRUE(std::regex_search(page, found, std::regex("class=\"code\">([A-Z]{6})")));
    const std::string code = found[1];
    auto assigned = teacher.postMultipart("/teacher/assign", {{"class", std::to_string(id), "", ""},
                                                              {"book", "A", "", ""},
                                                              {"lesson", "3", "", ""},
                                                              {"due", "2026-12-20", "", ""}});
    ASSERT_EQ(assigned->status, 303) << assigned->body;
    // A second assignment, with an uploaded lesson file in place of a book lesson.
    assigned = teacher.postMultipart(
        "/teacher/assign", {{"class", std::to_string(id), "", ""},
                            {"book", "", "", ""},
                            {"lessonfile", "[Lesen 1]\r\nName=Own\r\n", "own.ini", "text/plain"},
                            {"due", "2026-12-22", "", ""}});
    ASSERT_EQ(assigned->status, 303) << assigned->body;
    // A lesson number the book does not hold is refused with 422.
    auto refused = teacher.postMultipart("/teacher/assign", {{"class", std::to_string(id), "", ""},
                                                             {"book", "A", "", ""},
                                                             {"lesson", "999", "", ""},
                                                             {"due", "2026-12-20", "", ""}});
    EXPECT_EQ(refused->status, 422);

    // The program: a report with the class, one without, the assignments, a mark.
    const int port = site.port();
    EXPECT_EQ(reportWithClass(port, "CODE|05 Mar 2026|Anna|A|3|60|100|0|0|1|0", code).status, 200);
    EXPECT_EQ(httpGet(port, reportTarget("CODE|05 Mar 2026|Carl|A|3|60|100|0|0|1|0")).status, 200);
    // Assignments come as pipe-separated lines: id, due day, done flag, book, lesson, and the
    // lesson's name or the uploaded file's name. An uploaded lesson has an empty book and lesson
    // 0.
    Reply list = httpGet(port, "/api/assignments?class=" + code + "&learner=Anna");
    ASSERT_EQ(list.status, 200);
    EXPECT_EQ(list.body,
              "ASSIGNMENT|1|2026-12-20|0|A|3|G and its neighbours: G to D\n"
              "ASSIGNMENT|2|2026-12-22|0||0|own.ini\n");
    // The uploaded lesson is served back byte for byte, CRLFs included.
    EXPECT_EQ(httpGet(port, "/api/lesson?class=" + code + "&learner=Anna&assignment=2").body,
              "[Lesen 1]\r\nName=Own\r\n");
    // Marking an assignment done may be repeated without error, and an unknown assignment id gives
    // 404.
    EXPECT_EQ(postForm(port, "/api/done", "class=" + code + "&learner=Anna&assignment=1").status,
              200);
    EXPECT_EQ(postForm(port, "/api/done", "class=" + code + "&learner=Anna&assignment=1").status,
              200)
        << "a second mark is no error";
    EXPECT_EQ(postForm(port, "/api/done", "class=" + code + "&learner=Anna&assignment=77").status,
              404);
    // The done flag, the fourth field, now reads 1.
    EXPECT_EQ(httpGet(port, "/api/assignments?class=" + code + "&learner=Anna").body.substr(0, 27),
              "ASSIGNMENT|1|2026-12-20|1|A");
    // An unknown class gives 404, and a request with no learner gives 400.
    EXPECT_EQ(httpGet(port, "/api/assignments?class=AAAAAA&learner=Anna").status, 404);
    EXPECT_EQ(httpGet(port, "/api/assignments?class=" + code).status, 400);

    // Practice: one upload a minute; a learner who stops sharing is forgotten.
    // Two days of this week: the learner page shows the last eight weeks.
    const std::string monday = classes::WeekOf(classes::DayOf(std::time(nullptr)));
    // Form-encoded lines of day|minutes|missed notes. This week gets 25 plus 15 minutes, F#5
    // missed 7 times and C4 missed 3 plus 2 times.
    const std::string days = "days=" + monday + "%7C25%7CC4%3A3%2CF%235%3A7%0A" +
                             classes::AddDays(monday, 1) + "%7C15%7CC4%3A2";
    EXPECT_EQ(
        postForm(port, "/api/practice", "class=" + code + "&learner=Anna&share=1&" + days).status,
        200);
    // A second upload within the minute is held with a 60-second Retry-After.
    Reply soon = postForm(port, "/api/practice", "class=" + code + "&learner=Anna&share=1&" + days);
    EXPECT_EQ(soon.status, 429);
    EXPECT_NE(soon.headers.find("Retry-After: 60"), std::string::npos);
    EXPECT_EQ(
        postForm(port, "/api/practice", "class=" + code + "&learner=Bea&share=1&" + days).status,
        200);
    // share=0 deletes the learner's practice and answers "forgotten".
    EXPECT_EQ(postForm(port, "/api/practice", "class=" + code + "&learner=Bea&share=0").body,
              "forgotten\n");
    // A month of 13 makes the whole upload invalid.
    EXPECT_EQ(postForm(port, "/api/practice",
                       "class=" + code + "&learner=Cem&share=1&days=2026-13-01%7C5")
                  .status,
              400);

    page = teacher.get(classPage)->body;
    EXPECT_NE(page.find(">Anna</a>"), std::string::npos);
    EXPECT_EQ(page.find("Carl"), std::string::npos) << "a report without the class stays out";
    EXPECT_EQ(page.find("Bea"), std::string::npos) << "a learner who stopped sharing is gone";
    // One of the two assignments has been marked done.
    EXPECT_NE(page.find("1 of 2"), std::string::npos);
    std::string learner =
        teacher.get("/teacher/learner?class=" + std::to_string(id) + "&name=Anna")->body;
    EXPECT_NE(learner.find("<span class=\"done\">done</span>"), std::string::npos);
    // Missed notes are summed over the days and listed most missed first.
    EXPECT_NE(learner.find("<b>F#5</b><span>7 times</span>"), std::string::npos);
    EXPECT_NE(learner.find("<b>C4</b><span>5 times</span>"), std::string::npos);
    EXPECT_LT(learner.find("<b>F#5</b>"), learner.find("<b>C4</b>")) << "the most missed first";
    // The 40 minutes are this week's total and the only bar, so it gets the full height of 160.
    // Its title writes the week as month/day.
    EXPECT_NE(learner.find("height=\"160\" fill=\"#4488cc\"><title>week of " + monday.substr(5, 2) +
                           "/" + monday.substr(8, 2) + ": 40 min</title>"),
              std::string::npos)
        << "40 minutes this week, the longest bar, as high as the scale";
}

INSTANTIATE_TEST_SUITE_P(Backends, ClassRoad, ::testing::Values("sqlite", "postgresql"),
                         [](const auto& info) { return info.param; });

}  // namespace
