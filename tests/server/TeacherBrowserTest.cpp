// The teacher's pages as headless Chromium shows them, with markup and SQL in every value a
// teacher or a learner can send: the pages the server gave a logged-in teacher are saved
// and opened from the file, so the escaping alone (no Content-Security-Policy) must keep
// them inert. The screenshots land in the build folder (teacher-pages/) to be looked at.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "server/Classes.h"
#include "server/HeadlessChromium.h"
#include "server/ServerProcess.h"
#include "server/TeacherSite.h"

namespace {

using teachersite::Browser;
using teachersite::Site;

// 60 bytes, as long as a name may be.
const std::string kHostile = "<b id=\"inj\">x</b><script>document.title='owned'</script>';--";
const std::string kHostileFile = "<img src=x onerror=\"document.title='owned'\">.ini";

std::string saved(const std::string& folder, const std::string& name, const std::string& html) {
    std::string path = folder + "/" + name + ".html";
    std::ofstream(path, std::ios::binary) << html;
    return path;
}

TEST(TeacherPagesInChromium, MarkupAndSqlInEveryValueAreShownAsText) {
    std::string chromium = chromiumPath();
    if (chromium.empty())
        GTEST_FAIL() << "chromium is not installed (scripts/install-deps.sh installs it)";
    Site site;
    const std::string profile = site.folder() + "/profile";
    std::string probe = runHeadlessChromium(chromium, profile, "--dump-dom", "about:blank");
    if (probe.find("<body") == std::string::npos)
        GTEST_SKIP() << "chromium is installed but cannot run headless here: " << probe;

    site.addAdmin(kHostile, "Kontrabass-Fis-7");
    Browser teacher(site.port());
    const std::string loginPage = teacher.get("/teacher/login")->body;
    ASSERT_EQ(
        teacher.post("/teacher/login", {{"name", kHostile}, {"password", "Kontrabass-Fis-7"}})
            ->status,
        303);
    teacher.get("/teacher");
    int64_t id = teachersite::classIdOf(teacher.post("/teacher/classes", {{"name", kHostile}}));
    ASSERT_GT(id, 0);
    std::smatch found;
    std::string page = teacher.get("/teacher/class?id=" + std::to_string(id))->body;
    ASSERT_TRUE(std::regex_search(page, found, std::regex("class=\"code\">([A-Z]{6})")));
    const std::string code = found[1];
    ASSERT_EQ(teacher
                  .postMultipart("/teacher/assign",
                                 {{"class", std::to_string(id), "", ""},
                                  {"book", "", "", ""},
                                  {"lessonfile", "[Lesen 1]\r\n", kHostileFile, "text/plain"},
                                  {"due", "2026-12-22", "", ""}})
                  ->status,
              303);
    // A learner whose name is markup, with a missed "note" that is markup too.
    const std::string learner = "<b id=\"inj\">Bo</b>' OR 1=1; --";
    Reply report = httpRaw(
        site.port(), "GET " + reportTarget("CODE|05 Mar 2026|" + learner + "|A|3|60|100|0|0|1|0") +
                         " HTTP/1.0\r\nHost: x\r\nX-Lesmora-Class: " + code + "\r\n\r\n");
    ASSERT_EQ(report.status, 200) << report.body;
    std::string practice = "class=" + code +
                           "&learner=%3Cb%20id%3D%22inj%22%3EBo%3C%2Fb%3E%27%20OR%201%3D1%3B%20--"
                           "&share=1&days=" +
                           classes::DayOf(std::time(nullptr)) + "%7C30%7CC4%3A3%2C%3Cb%3E%3A9";
    ASSERT_EQ(httpRaw(site.port(),
                      "POST /api/practice HTTP/1.0\r\nHost: x\r\nContent-Type: "
                      "application/x-www-form-urlencoded\r\nContent-Length: " +
                          std::to_string(practice.size()) + "\r\n\r\n" + practice)
                  .status,
              200);

    const std::string shots = std::filesystem::current_path().string() + "/teacher-pages";
    std::filesystem::create_directories(shots);
    struct Shown {
        std::string name, html, mustShow;
    };
    const std::vector<Shown> pages = {
        {"login", loginPage, "Log in"},
        {"classes", teacher.get("/teacher")->body, "<b id=\"inj\">x</b><script>"},
        {"class", teacher.get("/teacher/class?id=" + std::to_string(id))->body, "<b id=\"inj\">Bo"},
        {"learner",
         teacher
             .get("/teacher/learner?class=" + std::to_string(id) +
                  "&name=%3Cb%20id%3D%22inj%22%3EBo%3C%2Fb%3E%27%20OR%201%3D1%3B%20--")
             ->body,
         "Practice minutes per week"},
    };
    for (const Shown& shown : pages) {
        std::string file = saved(site.folder(), shown.name, shown.html);
        std::string dom = runHeadlessChromium(
            chromium, profile, "--window-size=1000,800 --dump-dom", "file://" + file);
        ASSERT_NE(dom.find("</body>"), std::string::npos) << shown.name;
        EXPECT_EQ(dom.find("<b id=\"inj\""), std::string::npos)
            << shown.name << ": markup became an element";
        EXPECT_EQ(dom.find("<script"), std::string::npos) << shown.name;
        EXPECT_EQ(dom.find("<img"), std::string::npos) << shown.name;
        EXPECT_EQ(dom.find("<title>owned"), std::string::npos) << shown.name << ": a script ran";
        // The text is there, as text.
        std::string text = shown.mustShow;
        for (auto [from, to] : {std::pair<std::string, std::string>{"<", "&lt;"}, {">", "&gt;"}}) {
            for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
                text.replace(at, from.size(), to);
        }
        EXPECT_NE(dom.find(text), std::string::npos) << shown.name << " lacks " << text;
        // A phone's width and a desktop's, to be looked at.
        for (auto [size, suffix] :
             {std::pair<std::string, std::string>{"1000,800", ""}, {"390,844", "-phone"}}) {
            std::string png = shots + "/" + shown.name + suffix + ".png";
            std::filesystem::remove(png);
            runHeadlessChromium(chromium, profile,
                                "--window-size=" + size + " --hide-scrollbars --screenshot=" + png,
                                "file://" + file);
            EXPECT_GT(std::filesystem::exists(png) ? std::filesystem::file_size(png) : 0, 2000u)
                << png;
        }
    }
}

}  // namespace
