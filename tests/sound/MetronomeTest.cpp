// The metronome's plan: one click per beat, the first of each bar accented, for each
// signature; the look-ahead hands due clicks to the output with their times.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/AudioMixer.h"
#include "platform/Clock.h"
#include "sound/Metronom.h"

namespace {

// An output that records what was started and when.
class Zeitbuch : public AudioMixer {
  public:
    void resumeAt(int channel, int64_t programUs) override {
        starts.push_back({channel, programUs});
        AudioMixer::resumeAt(channel, programUs);
    }
    std::vector<std::pair<int, int64_t>> starts;
};

class Metronome : public ::testing::Test {
  protected:
    void SetUp() override {
        vorher = Runtime::clock;
        Runtime::clock = &clock;
        AudioPlatform::install(buch);
        Metronom::Stopp();
    }
    void TearDown() override {
        Metronom::Stopp();
        AudioPlatform::install(nullptr);
        Runtime::clock = vorher;
    }
    ManualClock clock;
    Clock* vorher = nullptr;
    std::shared_ptr<Zeitbuch> buch = std::make_shared<Zeitbuch>();
};

struct PlanCase {
    int zaehler, nenner, bpm;
    double schlagUs;            // between clicks
    std::vector<int> betonung;  // per click of two bars: 1 accented
};

class MetronomePlan : public Metronome, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(MetronomePlan, ClicksFallOnEveryBeatWithTheFirstOfEachBarAccented) {
    const PlanCase c = GetParam();
    Metronom::Plane(2'000'000, c.bpm, Rhythmus::Taktart{c.zaehler, c.nenner}, 2);
    const std::vector<Metronom::Geplant> plan = Metronom::Plan();
    ASSERT_EQ(plan.size(), c.betonung.size());
    for (size_t k = 0; k < plan.size(); ++k) {
        EXPECT_EQ(plan[k].ZeitUs, 2'000'000 + std::llround(double(k) * c.schlagUs)) << k;
        EXPECT_EQ(plan[k].Art, c.betonung[k]) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Signatures, MetronomePlan,
                         ::testing::Values(PlanCase{4, 4, 60, 1'000'000, {1, 0, 0, 0, 1, 0, 0, 0}},
                                           PlanCase{3, 4, 120, 500'000, {1, 0, 0, 1, 0, 0}},
                                           PlanCase{2, 4, 90, 2e6 / 3, {1, 0, 1, 0}},
                                           // the dotted quarter: 1.5 quarters at 60 a minute
                                           PlanCase{6, 8, 60, 1'500'000, {1, 0, 1, 0}},
                                           PlanCase{3, 8, 80, 1'125'000, {1, 1}}));

TEST_F(Metronome, ATempoThatDoesNotDivideEvenlyRoundsEachClickFromTheStart) {
    Metronom::Plane(0, 70, Rhythmus::Taktart{4, 4}, 4);
    const auto plan = Metronom::Plan();
    ASSERT_EQ(plan.size(), 16u);
    for (size_t k = 0; k < plan.size(); ++k)
        EXPECT_EQ(plan[k].ZeitUs, int64_t(std::llround(k * 60e6 / 70))) << k;
}

TEST_F(Metronome, NothingIsPlannedForAnUnsupportedSignatureOrNoTempo) {
    Metronom::Plane(0, 60, Rhythmus::Taktart{5, 4}, 2);
    EXPECT_TRUE(Metronom::Plan().empty());
    Metronom::Plane(0, 0, Rhythmus::Taktart{4, 4}, 2);
    EXPECT_TRUE(Metronom::Plan().empty());
}

TEST_F(Metronome, ATickHandsOverWhatIsDueWithinTheLookAheadWithItsOwnTime) {
    Metronom::Plane(1'000'000, 120, Rhythmus::Taktart{4, 4}, 1);  // 1.0 1.5 2.0 2.5 s
    Metronom::SpieleTon(1'250'000, 0, 100);
    Metronom::Tick(900'000);
    ASSERT_EQ(buch->starts.size(), 1u);
    EXPECT_EQ(buch->starts[0].second, 1'000'000);
    Metronom::Tick(1'200'000);
    ASSERT_EQ(buch->starts.size(), 2u);
    EXPECT_EQ(buch->starts[1].second, 1'250'000);
    Metronom::Tick(1'450'000);
    ASSERT_EQ(buch->starts.size(), 3u);
    EXPECT_EQ(buch->starts[2].second, 1'500'000);
    EXPECT_EQ(Metronom::Plan().size(), 2u);
    // After a stall longer than the look-ahead a stale click is dropped, not played late.
    Metronom::Tick(2'550'000);  // 2.0 s is 550 ms late, 2.5 s only 50 ms
    EXPECT_EQ(buch->starts.size(), 4u);
    EXPECT_EQ(buch->starts[3].second, 2'500'000);
    EXPECT_TRUE(Metronom::Plan().empty());
}

TEST_F(Metronome, PlanningAgainReplacesTheClicksButKeepsTheNotes) {
    Metronom::Plane(1'000'000, 60, Rhythmus::Taktart{4, 4}, 2);
    Metronom::SpieleTon(1'200'000, 0, 100);
    Metronom::Plane(5'000'000, 60, Rhythmus::Taktart{3, 4}, 1);
    const auto plan = Metronom::Plan();
    ASSERT_EQ(plan.size(), 4u);
    EXPECT_EQ(plan[0].Art, 2);
    EXPECT_EQ(plan[1].ZeitUs, 5'000'000);
    Metronom::Stopp();
    EXPECT_TRUE(Metronom::Plan().empty());
}

TEST_F(Metronome, TheAccentIsADistinctHigherClickAndBothEndInSilence) {
    auto akzent = Metronom::Klick(true), normal = Metronom::Klick(false);
    ASSERT_TRUE(akzent && normal);
    EXPECT_NE(akzent->frames, normal->frames);
    auto kreuzungen = [](const AudioSample& s) {
        int n = 0;
        for (size_t i = 1; i < s.frames.size(); ++i)
            n += (s.frames[i - 1] < 0) != (s.frames[i] < 0);
        return double(n) / s.seconds();
    };
    EXPECT_GT(kreuzungen(*akzent), kreuzungen(*normal));
    for (const auto& s : {akzent, normal, Metronom::Holzblock()}) {
        EXPECT_NE(s->frames.front(), 0);  // the placed frame is audible
        EXPECT_LT(std::abs(s->frames.back()), 50);
        EXPECT_LT(std::abs(s->frames.front()), 500);
    }
}

}  // namespace
