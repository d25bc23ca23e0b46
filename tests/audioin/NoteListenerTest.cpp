// The note listener on generated signals: which notes it hears, once each, at their attack.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audioin/NoteListener.h"
#include "audioin/OwnSounds.h"
#include "audioin/PitchDetector.h"
#include "audioin/Signals.h"

namespace {
using namespace signals;

// Feeds the signal in tick-sized pieces (735 samples, 16.7 ms) stamped with the time of
// their last sample, from 0 ms on, and returns every note heard.
std::vector<HeardNote> hear(const std::vector<float>& signal,
                            NoteListener::Settings settings = {}) {
    NoteListener listener(kRate);
    listener.setSettings(settings);
    std::vector<HeardNote> heard;
    const size_t piece = 735;
    for (size_t at = 0; at < signal.size(); at += piece) {
        const size_t count = std::min(piece, signal.size() - at);
        const int64_t endMs = int64_t((at + count) * 1000 / kRate);
        for (const HeardNote& note : listener.listen(signal.data() + at, count, endMs))
            heard.push_back(note);
    }
    return heard;
}

std::vector<int> midis(const std::vector<HeardNote>& heard) {
    std::vector<int> out;
    for (const HeardNote& note : heard) out.push_back(note.midi);
    return out;
}

struct Case {
    std::string name;
    std::vector<float> signal;
    std::vector<int> expected;
};

// Each signal of the table is heard as its notes, in order.
void expectHeard(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(midis(hear(c.signal)), c.expected);
    }
}

std::vector<float> join(std::initializer_list<std::vector<float>> parts) {
    std::vector<float> out;
    for (const auto& part : parts) append(out, part);
    return out;
}

// A held note whose level sinks by `dipDb` for 100 ms in its middle, in a little noise:
// a bow's change or a breath, not a new attack.
std::vector<float> wobblingNote(double midi, double dipDb) {
    std::vector<float> note = tone(midi, 1200);
    const size_t from = frames(550), to = frames(650);
    const double low = std::pow(10.0, -dipDb / 20.0);
    for (size_t i = from; i < to; ++i) {
        const double along = double(i - from) / double(to - from);
        note[i] *= float(1.0 - (1.0 - low) * std::sin(M_PI * along));
    }
    std::vector<float> out = join({silence(200), note, silence(300)});
    const std::vector<float> hiss = noise(1700, 0.01);
    for (size_t i = 0; i < out.size(); ++i) out[i] += hiss[i];
    return out;
}

TEST(NoteListener, HearsEachNoteOfGeneratedSignalsOnce) {
    const std::vector<double> sine = {1.0};
    const std::vector<double> noFundamental = {0.0, 1.0, 0.8, 0.6, 0.4};
    const std::vector<Case> cases = {
        {"sine A4", join({silence(200), tone(69, 500, 0.3, sine), silence(300)}), {69}},
        {"a tone from the very first sample", join({tone(69, 500), silence(300)}), {69}},
        {"sine E2", join({silence(200), tone(40, 600, 0.3, sine), silence(300)}), {40}},
        {"sine C7", join({silence(200), tone(96, 400, 0.3, sine), silence(300)}), {96}},
        {"harmonic C4", join({silence(200), tone(60, 500), silence(300)}), {60}},
        {"missing fundamental G3",
         join({silence(200), tone(55, 600, 0.2, noFundamental), silence(300)}),
         {55}},
        {"vibrato 30 cents on D5",
         join({silence(200), tone(74, 1500, 0.3, {1.0, 0.4}, 1.0, 30), silence(300)}),
         {74}},
        {"a tone and its long decay",
         join({silence(200), tone(64, 3000, 0.5, {1.0, 0.6, 0.3}, 0.001), silence(300)}),
         {64}},
        {"two attacks of one pitch",
         join({silence(200), tone(67, 400), silence(150), tone(67, 400), silence(300)}),
         {67, 67}},
        {"two attacks without a gap",
         join({silence(200), tone(67, 400, 0.3, {1.0, 0.5}, 0.2),
               tone(67, 400, 0.3, {1.0, 0.5}, 0.2), silence(300)}),
         {67, 67}},
        {"a melody",
         join({silence(200), tone(60, 300), tone(62, 300), tone(64, 300), tone(65, 300),
               silence(300)}),
         {60, 62, 64, 65}},
        {"speech-like syllables gliding up and down",
         join({silence(200), glide(57, 60, 200), silence(80), glide(62, 58, 250), silence(80),
               glide(54, 58, 180), silence(300)}),
         {}},
        {"speech-like syllables drifting slowly below C4",
         join({silence(200), glide(50, 51, 200), silence(80), glide(53, 52, 250), silence(80),
               glide(47, 48, 180), silence(300)}),
         {}},
        {"a held note with a level wobble", wobblingNote(67, 9), {67}},
        {"silence", silence(2000), {}},
        {"soft room noise", noise(2000, 0.003), {}},
    };
    expectHeard(cases);
}

// Speech is voiced, and a vowel may hold its pitch; what gives it away is its formants,
// which move, and that it does not hold long. A note keeps its spectrum through vibrato,
// decay and a slow drift across the middle between two semitones.
TEST(NoteListener, SpeechDoesNotAnswerButNotesStillDo) {
    const Formants a{700, 1200, 2600}, i{300, 2200, 3000}, o{450, 800, 2600};
    const std::vector<Case> cases = {
        // Formants move as fast as in a spoken syllable (a bench of real speech moves them
        // further still).
        {"a diphthong on a held pitch",
         join({silence(200), spokenVowel(46, 46, 110, a, i), silence(300)}),
         {}},
        {"a diphthong falling in pitch",
         join({silence(200), spokenVowel(47, 46.5, 120, i, o), silence(300)}),
         {}},
        {"spoken syllables",
         join({silence(200), spokenVowel(45, 45.3, 100, a, i), noise(60, 0.05),
               spokenVowel(46, 45.5, 130, i, o), silence(100), spokenVowel(44, 44.3, 110, o, i),
               silence(300)}),
         {}},
        {"a sung vowel that holds",
         join({silence(200), spokenVowel(46, 46, 800, a, a), silence(300)}),
         {46}},
        {"vibrato 30 cents on A2",
         join({silence(200), tone(45, 1500, 0.3, {1.0, 0.5, 0.3}, 1.0, 30), silence(300)}),
         {45}},
        {"a low tone, its decay and a new attack of it",
         join({silence(200), tone(43, 1500, 0.5, {1.0, 0.6, 0.3}, 0.01),
               tone(43, 800, 0.5, {1.0, 0.6, 0.3}, 0.1), silence(300)}),
         {43, 43}},
        {"a tone, its decay and a new attack of it",
         join({silence(200), tone(64, 1500, 0.5, {1.0, 0.6, 0.3}, 0.01),
               tone(64, 800, 0.5, {1.0, 0.6, 0.3}, 0.1), silence(300)}),
         {64, 64}},
    };
    expectHeard(cases);
    // Near the middle between two semitones the vibrato crosses it: either neighbour may be
    // heard, but once.
    const auto between =
        join({silence(200), tone(61.45, 2000, 0.3, {1.0, 0.5, 0.3}, 1.0, 30), silence(300)});
    EXPECT_EQ(hear(between).size(), 1u);
}

// A sung line without a break: the pitch moves straight between the points (ms, MIDI),
// with one 10 ms attack and release.
std::vector<float> sungLine(const std::vector<std::pair<double, double>>& points) {
    std::vector<float> out(frames(points.back().first));
    double phase = 0;
    size_t segment = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double ms = double(i) * 1000.0 / kRate;
        while (segment + 2 < points.size() && ms >= points[segment + 1].first) ++segment;
        const auto [fromMs, fromMidi] = points[segment];
        const auto [toMs, toMidi] = points[segment + 1];
        const double along = std::clamp((ms - fromMs) / (toMs - fromMs), 0.0, 1.0);
        phase += 2 * M_PI * hz(fromMidi + (toMidi - fromMidi) * along) / kRate;
        const double edge = std::min({1.0, ms / 10.0, (points.back().first - ms) / 10.0});
        out[i] = float(0.3 * edge *
                       (std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.3 * std::sin(3 * phase)));
    }
    return out;
}

// A legato step is measured from where the note settled: a voice that attacks 30 cents
// sharp and settles on its note, then moves up a semitone, sings two notes.
TEST(NoteListener, ALegatoStepCountsFromWhereTheNoteSettled) {
    const std::vector<Case> cases = {
        {"A4 attacked 30 cents sharp, settling, then a semitone up",
         join(
             {silence(200),
              sungLine({{0, 69.3}, {50, 69.3}, {90, 69.0}, {500, 69.0}, {530, 70.0}, {1000, 70.0}}),
              silence(300)}),
         {69, 70}},
        {"A4 held, its pitch wandering 30 cents",
         join({silence(200),
               sungLine(
                   {{0, 69.0}, {300, 69.0}, {400, 69.3}, {700, 69.3}, {800, 68.9}, {1100, 68.9}}),
               silence(300)}),
         {69}},
    };
    expectHeard(cases);
}

// A tone whose upper partials grow over its first `swellMs`, as a clarinet's or a bowed
// string's do while it swells: its envelope moves after the attack, its pitch holds.
std::vector<float> swellingTone(double midi, double ms, double swellMs) {
    std::vector<float> out(frames(ms));
    double phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
        const double t = double(i) / kRate, along = std::min(1.0, t * 1000.0 / swellMs);
        phase += 2 * M_PI * hz(midi) / kRate;
        double value = 0;
        for (int k = 1; k <= 8; ++k)
            value += (k == 1 ? 1.0 : along * along / k) * std::sin(double(k) * phase);
        out[i] = float(0.15 * std::min(1.0, t / 0.005) * (0.3 + 0.7 * along) * value);
    }
    return out;
}

// A woman speaks between D3 and D4, where the notes of a voice, a clarinet or a trumpet
// lie too: her vowels' formants move, while a note's spectrum holds once its attack is over.
TEST(NoteListener, AWomansSpeechDoesNotAnswerButNotesInHerRangeDo) {
    const Formants a{700, 1200, 2600}, i{300, 2200, 3000}, o{450, 800, 2600};
    const std::vector<Case> cases = {
        {"a diphthong on a held pitch",
         join({silence(200), spokenVowel(56, 56, 120, a, i), silence(300)}),
         {}},
        {"a syllable gliding up into a diphthong",
         join(
             {silence(200), glide(58, 59.5, 50), spokenVowel(59.5, 59.2, 120, o, i), silence(300)}),
         {}},
        {"a rising vowel, then a diphthong",
         join({silence(200), spokenVowel(57, 58.5, 60, a, a), spokenVowel(58.5, 58.2, 110, o, i),
               silence(300)}),
         {}},
        // A vowel may hold its formants and come back to its pitch, but it trails off
        // within a syllable, into a softer sound at the same pitch.
        {"a syllable trailing off at F3",
         join({silence(200), trailingSyllable(53, 0.6, 160, a), silence(300)}),
         {}},
        {"a syllable trailing off at A3",
         join({silence(200), trailingSyllable(57, 0.4, 200, o), silence(300)}),
         {}},
        {"a sung vowel at G3 that begins accented and holds 10 dB softer",
         join({silence(200), trailingSyllable(55, 0, 800, a), silence(300)}),
         {55}},
        // A spoken vowel slides into its pitch and may hold it as long as a short note
        // before it slides on; a sung note that scoops into its pitch holds on.
        {"a syllable sliding up into F3 that holds 85 ms and slides on",
         join({silence(200), contour({{0, 50.8}, {25, 50.9}, {60, 53.1}, {145, 53.2}, {185, 53.9}}),
               silence(300)}),
         {}},
        {"a sung F3 that scoops up into its pitch",
         join({silence(200), contour({{0, 50.8}, {25, 50.9}, {60, 53.0}, {700, 53.0}}),
               silence(300)}),
         {53}},
        // Up to D4 the pitch must not drift either: a falling syllable at C4 answered.
        {"a syllable at C4 falling 0.7 semitone in 90 ms",
         join({silence(200), contour({{0, 60.0}, {90, 59.3}, {130, 59.1}}), silence(300)}),
         {}},
        {"a sung C#4 with a 30-cent vibrato",
         join({silence(200), tone(61, 1500, 0.3, {1.0, 0.4}, 1.0, 30), silence(300)}),
         {61}},
        {"a sung vowel that holds at G3",
         join({silence(200), spokenVowel(55, 55, 800, a, a), silence(300)}),
         {55}},
        {"a sung vowel that holds at C4",
         join({silence(200), spokenVowel(60, 60, 800, o, o), silence(300)}),
         {60}},
        {"a tone that brightens as it swells",
         join({silence(200), swellingTone(52, 700, 120), silence(300)}),
         {52}},
        {"a tone at A3 from the very first sample", join({tone(57, 500), silence(300)}), {57}},
        {"a plucked tone at A3",
         join({silence(200), tone(57, 800, 0.4, {1.0, 0.7, 0.5, 0.3}, 0.05), silence(300)}),
         {57}},
    };
    expectHeard(cases);
}

// A tone that swells out of room noise over `swellMs`, as a bowed string or a choir does:
// its level leaves the noise long after it began, its harmonics stand out of it sooner.
std::vector<float> swellingOutOfNoise(double midi, double swellMs, double noiseLevel) {
    std::vector<float> note = tone(midi, 800, 0.1, {1.0, 0.5, 0.3});
    for (size_t i = 0; i < note.size(); ++i)
        note[i] *= float(std::min(1.0, double(i) / double(frames(swellMs))));
    std::vector<float> out = join({silence(500), note, silence(300)});
    const std::vector<float> hiss = noise(1600, noiseLevel, 11);
    for (size_t i = 0; i < out.size(); ++i) out[i] += hiss[i];
    return out;
}

TEST(NoteListener, TimesANoteAtItsAttack) {
    struct TimedCase {
        std::string name;
        std::vector<float> signal;
        double tolerance;  // ms either side of the attack at 500 ms
    };
    const std::vector<TimedCase> cases = {
        {"a sudden A4", join({silence(500), tone(69, 500), silence(200)}), 25},
        {"an E6 swelling over 300 ms out of noise", swellingOutOfNoise(88, 300, 0.02), 60},
        {"an A4 swelling over 250 ms out of noise", swellingOutOfNoise(69, 250, 0.02), 60},
    };
    for (const TimedCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<HeardNote> heard = hear(c.signal);
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_NEAR(double(heard[0].timeMs), 500.0, c.tolerance);
        EXPECT_NEAR(heard[0].cents, 0.0, 10.0);
    }
}

// How much of a note's sound the listener needs before it answers: the signal is fed hop
// by hop (256 samples), and the count is the sound from the tone's start to the end of
// the hop that answered. -1 where nothing was heard.
double msOfSoundToAnswer(const std::vector<float>& signal, double toneStartMs) {
    NoteListener listener(kRate);
    const size_t piece = 256;
    for (size_t at = 0; at < signal.size(); at += piece) {
        const size_t count = std::min(piece, signal.size() - at);
        const int64_t endMs = int64_t((at + count) * 1000 / kRate);
        if (!listener.listen(signal.data() + at, count, endMs).empty())
            return double(at + count) * 1000.0 / kRate - toneStartMs;
    }
    return -1;
}

struct SoonCase {
    std::string name;
    std::vector<float> signal;
    double mostMs;  // the sound it may take
};

// A note the detector is sure of from its first hops is confirmed in fewer of them: a
// clear, steady tone needs no long hold to tell it from noise, speech or a glide.
TEST(NoteListener, AClearSteadyNoteIsHeardSoonAfterItsAttack) {
    const std::vector<SoonCase> cases = {
        {"a harmonic A4", join({silence(300), tone(69, 400), silence(200)}), 28},
        {"a harmonic E5 in soft noise",
         [] {
             std::vector<float> out = join({silence(300), tone(76, 400, 0.2), silence(200)});
             const std::vector<float> hiss = noise(900, 0.002);
             for (size_t i = 0; i < out.size(); ++i) out[i] += hiss[i];
             return out;
         }(),
         28},
        {"a sine D6", join({silence(300), tone(86, 400, 0.3, {1.0}), silence(200)}), 28},
    };
    for (const SoonCase& c : cases) {
        SCOPED_TRACE(c.name);
        const double ms = msOfSoundToAnswer(c.signal, 300);
        EXPECT_GT(ms, 0.0);
        EXPECT_LE(ms, c.mostMs);
    }
}

// A quiet high note near the sensitivity (-45 dB), its level beating by 6 dB either way
// at 16 Hz as a piano's detuned unison strings do, in a quiet room: its peaks reach over
// the sensitivity, its troughs dip under it for several hops at a time.
std::vector<float> beatingNearTheThreshold(double midi) {
    std::vector<float> note = tone(midi, 500, 0.007, {1.0, 0.3});
    for (size_t i = 0; i < note.size(); ++i) {
        const double dB = 6.0 * std::sin(2 * M_PI * 16.0 * double(i) / kRate);
        note[i] *= float(std::pow(10.0, dB / 20.0));
    }
    std::vector<float> out = join({silence(300), note, silence(300)});
    const std::vector<float> hiss = noise(1100, 0.0005);
    for (size_t i = 0; i < out.size(); ++i) out[i] += hiss[i];
    return out;
}

// The sensitivity decides where a note may begin; once it sounds, hops that dip a little
// under it (up to 6 dB) do not end it, so it is not heard again at its next peak.
TEST(NoteListener, AQuietNoteThatDipsUnderTheSensitivityIsStillHeard) {
    const std::vector<Case> cases = {
        {"B6 beating around -47 dB", beatingNearTheThreshold(95), {95}},
        {"A6 beating around -47 dB", beatingNearTheThreshold(93), {93}},
        {"the same 8 dB quieter",
         [] {
             std::vector<float> out = beatingNearTheThreshold(95);
             for (float& value : out) value *= 0.4f;
             return out;
         }(),
         {}},
    };
    expectHeard(cases);
}

// A detector that follows a script: for each hop the pitch it hears, 0 for none; it never
// hears an attack, as aubio's onset detector now and then misses a plucked low string's.
class ScriptedDetector : public PitchDetector {
  public:
    explicit ScriptedDetector(std::vector<float> pitches) : pitches_(std::move(pitches)) {}
    int hop() const override { return 256; }
    PitchEstimate analyse(const float*) override {
        PitchEstimate estimate;
        const float pitch = next_ < pitches_.size() ? pitches_[next_] : 0.0f;
        ++next_;
        if (pitch > 0) {
            estimate.midi = pitch;
            estimate.confidence = 0.95f;
        }
        return estimate;
    }

  private:
    std::vector<float> pitches_;
    size_t next_ = 0;
};

// A stretch of hops the scripted detector hears: their samples' value (0.1 is -20 dBFS,
// 0.01 is -40 dBFS, 0.003 is -50 dBFS) and the pitch it reports, 0 for none.
struct Stretch {
    int hops;
    float level;
    float pitch;
};

std::vector<int> heardFromScript(const std::vector<Stretch>& script) {
    std::vector<float> pitches, samples;
    for (const Stretch& stretch : script)
        for (int hop = 0; hop < stretch.hops; ++hop) {
            pitches.push_back(stretch.pitch);
            samples.insert(samples.end(), 256, stretch.level);
        }
    NoteListener listener(kRate, std::make_unique<ScriptedDetector>(pitches));
    std::vector<int> heard;
    for (size_t at = 0; at < samples.size(); at += 256)
        for (const HeardNote& note :
             listener.listen(samples.data() + at, 256, int64_t((at + 256) * 1000 / kRate)))
            heard.push_back(note.midi);
    return heard;
}

// The note logic on pitches as a detector reports them, with no attack ever detected: a note
// that starts without one must rise out of the quiet before it.
TEST(NoteListener, NotesWithoutADetectedAttack) {
    struct ScriptCase {
        std::string name;
        std::vector<Stretch> script;
        std::vector<int> expected;
    };
    // The long window of a low sung note in noise falls onto a multiple of its period now and
    // then: C3 heard in stretches of four hops, between them its lower octave or twelfth.
    std::vector<Stretch> c3WithSubharmonics = {{10, 0.0f, 0}};
    for (int i = 0; i < 6; ++i)
        for (const Stretch& stretch :
             std::vector<Stretch>{{4, 0.1f, 48}, {2, 0.1f, i % 2 ? 36.0f : 29.0f}, {4, 0.1f, 48}})
            c3WithSubharmonics.push_back(stretch);
    const std::vector<ScriptCase> cases = {
        // A note ends after a few hops without a pitch; where the next note's attack already
        // lies among them, the quiet before it is still the quiet between the two.
        {"an attack among the hops that end the note before",
         {
             {10, 0.0f, 0},
             {40, 0.1f, 72},  // silence, then a C5
             {3, 0.003f, 0},  // it dies away
             {3, 0.1f, 0},    // the next note's attack, its pitch not yet sure
             {40, 0.1f, 64},  // an E4
         },
         {72, 64}},
        // A swelling note begins in the dip of the note before, which still rings at its
        // pitch; the next note's pitch is unsure for all the hops that end the note before,
        // but it rose out of the dip.
        {"a note swelling out of the dip of the note before",
         {
             {10, 0.0f, 0},
             {40, 0.1f, 72},  // a C5
             {5, 0.01f, 72},  // its tail, 20 dB down, still at its pitch
             {6, 0.1f, 0},    // the next note swells, its pitch not yet sure
             {40, 0.1f, 64},  // an E4
         },
         {72, 64}},
        {"a low note whose pitch falls to its lower octave or twelfth now and then",
         c3WithSubharmonics,
         {48}},
        // A run at the octave or twelfth below holds no note of its own.
        {"a C3 against a C2 an octave below it",
         {{10, 0.0f, 0}, {30, 0.1f, 48}, {6, 0.0f, 0}, {30, 0.1f, 36}},
         {48, 36}},
    };
    for (const ScriptCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(heardFromScript(c.script), c.expected);
    }
}

TEST(NoteListener, NotesOfItsOwnTonesAreKeptBack) {
    OwnSounds::SetzeStartwerte();
    // The program played a tone at 300 ms for 400 ms; it comes back 120 ms later.
    OwnSounds::played(300, 400);
    NoteListener::Settings settings;
    settings.delayMs = 120;
    const auto signal =
        join({silence(420), tone(60, 400), silence(600), tone(62, 300), silence(200)});
    EXPECT_EQ(midis(hear(signal, settings)), std::vector<int>{62});
    OwnSounds::SetzeStartwerte();
}

TEST(NoteListener, BadSamplesAnswerNothing) {
    std::vector<float> nans(frames(1000), std::nanf(""));
    std::vector<float> infinities(frames(500), INFINITY);
    std::vector<float> fullScaleNoise = noise(2000, 1.0, 3);
    EXPECT_TRUE(hear(join({nans, infinities})).empty());
    EXPECT_TRUE(hear(fullScaleNoise).empty());
}
}  // namespace
