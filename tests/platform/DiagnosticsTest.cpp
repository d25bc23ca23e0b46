// The program's diagnostic lines: built from pieces, whole across threads, and caught by
// the sink of the capture that is alive.

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <thread>
#include <vector>

#include "platform/Diagnostics.h"
#include "support/DiagnosticsCapture.h"

namespace {

// The capture exists before the statement, so it is the live sink when the streamed line
// completes. The seven pieces of mixed types, including an int, a double and a char, become one
// line, which lines() reports as a single entry; take() then returns every line with its ending
// and leaves the capture empty.
TEST(Diagnostics, ALineIsBuiltFromPiecesAndSaidAtTheEndOfItsStatement) {
    DiagnosticsCapture capture;
    diagnostic() << "midi: channel " << 17 << " is not " << 1 << " to " << 16 << ", " << 2.5 << 'x';
    EXPECT_EQ(capture.lines(), std::vector<std::string>{"midi: channel 17 is not 1 to 16, 2.5x"});
    Diagnose("shutdown");
    EXPECT_EQ(capture.take(), "midi: channel 17 is not 1 to 16, 2.5x\nshutdown\n");
    EXPECT_EQ(capture.take(), "") << "taken lines are gone";
}

// Lines go only to the innermost live capture. "two" never reaches outer, and once inner is
// destroyed outer receives again, so outer holds exactly "one" and "three". diagnosticsOf wraps a
// callable in the same way, so "four" also skips outer.
TEST(Diagnostics, TheInnermostCaptureTakesTheLinesAndGivesTheSinkBack) {
    DiagnosticsCapture outer;
    Diagnose("one");
    {
        DiagnosticsCapture inner;
        Diagnose("two");
        EXPECT_EQ(inner.take(), "two\n");
    }
    Diagnose("three");
    EXPECT_EQ(outer.take(), "one\nthree\n");
    EXPECT_EQ(diagnosticsOf([] { Diagnose("four"); }), "four\n");
    EXPECT_EQ(outer.take(), "");
}

// Four threads each write 300 lines at the same time. Interleaved pieces would break the regex or
// change the count of 1200. Because every thread and index pair is unique, the set size equal to
// the line count shows that no line was lost or doubled.
TEST(Diagnostics, LinesOfSeveralThreadsStayWhole) {
    DiagnosticsCapture capture;
    constexpr int kThreads = 4, kLines = 300;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i)
                diagnostic() << "thread " << t << " says line " << i << " whole";
        });
    for (auto& thread : threads) thread.join();
    const std::vector<std::string> lines = capture.lines();
    ASSERT_EQ(lines.size(), size_t(kThreads * kLines));
    const std::regex whole("thread [0-3] says line [0-9]+ whole");
    std::set<std::string> distinct;
    for (const std::string& line : lines) {
        EXPECT_TRUE(std::regex_match(line, whole)) << line;
        distinct.insert(line);
    }
    EXPECT_EQ(distinct.size(), lines.size());
}

}  // namespace
