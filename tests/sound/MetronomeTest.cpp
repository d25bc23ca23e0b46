// The metronome's plan: one click per beat, the first of each bar accented, for each
// signature; the look-ahead hands due clicks to the output with their times.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "audioin/NoteListener.h"
#include "audioin/OwnSounds.h"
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

// A driver off real time: each 441-frame buffer (10 ms of stream) is mixed 10 ms / pace of
// program time after the one before, so the mixer's anchor falls behind (or runs ahead) and
// is set afresh again and again while the plan plays. The clicks, and the notes planned with
// them, still start exactly their planned times apart in frames, counted from the first.
class MetronomePace : public Metronome, public ::testing::WithParamInterface<double> {};

TEST_P(MetronomePace, ADriverOffRealTimeMovesTheAnchorButNotTheSpacingOfAPlan) {
    constexpr int kRate = 44100, kBuffer = 441;
    const double pace = GetParam();
    auto mixer = std::make_shared<AudioMixer>(kRate);
    AudioPlatform::install(mixer);
    std::vector<uint64_t> starts;
    mixer->setStartListener([&](int, uint64_t frame) { starts.push_back(frame); });
    const int64_t startUs = 200'000;
    Metronom::Plane(startUs, 160, Rhythmus::Taktart{4, 4}, 4);  // 375 ms a beat
    for (int64_t zeitUs : {187'500, 1'312'500, 2'906'250, 5'437'500})
        Metronom::SpieleTon(startUs + zeitUs, 0, 60);  // wood blocks between the beats
    std::vector<int64_t> zeiten;
    for (const Metronom::Geplant& g : Metronom::Plan()) zeiten.push_back(g.ZeitUs);
    ASSERT_EQ(zeiten.size(), 20u);
    ASSERT_EQ(zeiten.front(), startUs);

    std::vector<float> out(2 * kBuffer);
    for (int n = 0; n < 900; ++n) {  // 9 s of stream
        const auto nowUs = int64_t(std::llround(n * kBuffer * 1e6 / kRate / pace));
        clock.now = nowUs / 1000;
        Metronom::Tick(nowUs);
        mixer->mix(out.data(), kBuffer, nowUs);
    }

    EXPECT_GT(mixer->reanchors(), 3);  // the mapping from time to frames did jump
    ASSERT_EQ(starts.size(), zeiten.size());
    for (size_t k = 1; k < zeiten.size(); ++k) {
        const auto geplant = std::llround(double(zeiten[k] - zeiten[0]) * kRate / 1e6);
        EXPECT_EQ(int64_t(starts[k] - starts[0]), geplant) << k;
    }
}

// Slower than real time, as SDL's disk driver under load, and faster.
INSTANTIATE_TEST_SUITE_P(Paces, MetronomePace, ::testing::Values(0.9, 1.1));

// A new plan takes the mapping as it stands when its first click is handed over, not the
// frame of the plan before it.
TEST_F(Metronome, ANewPlanStartsWhereTheMixerPlacesItsTimeAtTheHandover) {
    auto mixer = std::make_shared<AudioMixer>(44100);
    AudioPlatform::install(mixer);
    std::vector<uint64_t> starts;
    mixer->setStartListener([&](int, uint64_t frame) { starts.push_back(frame); });
    std::vector<float> out(2 * 441);
    int n = 0;
    int64_t erwartet = -1, zweiterStart = -1;
    auto mische = [&](int buffers) {  // again 0.9 of real time
        for (int end = n + buffers; n < end; ++n) {
            const auto nowUs = int64_t(std::llround(n * 441 * 1e6 / 44100 / 0.9));
            clock.now = nowUs / 1000;
            const auto plan = Metronom::Plan();
            if (!plan.empty() && plan.front().ZeitUs == zweiterStart)
                erwartet = mixer->frameAt(zweiterStart);  // the last one before the handover
            Metronom::Tick(nowUs);
            mixer->mix(out.data(), 441, nowUs);
        }
    };
    Metronom::Plane(100'000, 120, Rhythmus::Taktart{2, 4}, 1);
    mische(300);
    ASSERT_EQ(starts.size(), 2u);
    zweiterStart = int64_t(std::llround(n * 441 * 1e6 / 44100 / 0.9)) + 200'000;
    Metronom::Plane(zweiterStart, 120, Rhythmus::Taktart{2, 4}, 1);
    mische(150);
    ASSERT_EQ(starts.size(), 4u);
    EXPECT_EQ(int64_t(starts[2]), erwartet);
    EXPECT_EQ(int64_t(starts[3]), erwartet + 22050);
    EXPECT_GT(mixer->reanchors(), 1);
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

// The program's sounds as a microphone in the room hears them: repeated every quarter
// second, `gain` times as loud, with the room's echo.
std::vector<HeardNote> heardThroughTheRoom(const AudioSample& sound, float gain) {
    const int rate = sound.rate;
    const size_t beat = size_t(rate) / 4;
    std::vector<float> room(beat * 40, 0.0f);
    for (size_t start = 0; start + sound.frames.size() < room.size(); start += beat)
        for (size_t i = 0; i < sound.frames.size(); ++i) {
            const float value = gain * float(sound.frames[i]) / 32768.0f;
            room[start + i] += value;
            const size_t echo = start + i + size_t(rate) * 12 / 1000;
            if (echo < room.size()) room[echo] += 0.4f * value;
        }
    NoteListener listener(rate);
    std::vector<HeardNote> heard;
    for (size_t at = 0; at < room.size(); at += 256) {
        const size_t count = std::min<size_t>(256, room.size() - at);
        for (const HeardNote& note :
             listener.listen(room.data() + at, count, int64_t(at + count) * 1000 / rate))
            heard.push_back(note);
    }
    return heard;
}

// A learner without headphones hears the clicks back, loud and with the room's echo. They
// cannot be kept out by their time, since a learner in time plays on them; they are too
// short to be heard as notes, so the listener never takes the beat for an answer.
TEST(MetronomeThroughAMicrophone, TheClicksNeverAnswer) {
    for (bool accented : {true, false})
        for (float gain : {1.0f, 0.5f, 0.2f}) {
            const std::vector<HeardNote> heard =
                heardThroughTheRoom(*Metronom::Klick(accented), gain);
            EXPECT_TRUE(heard.empty())
                << heard.size() << " answers from the " << (accented ? "accented" : "plain")
                << " click at gain " << gain << ", the first " << heard.front().midi;
        }
}

// The notes of the rhythm played to the learner do sound like notes (the wood block as a
// G#5), so they are noted as the program's own tones, which the microphone does not take.
TEST_F(Metronome, TheNotesOfAPlayedRhythmAreTheProgramsOwnTones) {
    EXPECT_FALSE(heardThroughTheRoom(*Metronom::Holzblock(), 0.2f).empty());
    OwnSounds::SetzeStartwerte();
    Metronom::Plane(1'000'000, 60, Rhythmus::Taktart{4, 4}, 1);
    Metronom::SpieleTon(1'500'000, 0, 250);
    Metronom::Tick(1'500'000);
    EXPECT_TRUE(OwnSounds::covers(1'520, 0));
    EXPECT_FALSE(OwnSounds::covers(1'000, 0)) << "a click must not hide a note played on it";
    OwnSounds::SetzeStartwerte();
}

}  // namespace
