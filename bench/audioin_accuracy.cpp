// The note listener on real instruments and on what must never answer. Notes of seven
// General MIDI instruments (Fluid R3 sound font through fluidsynth), each over its usual
// range one semitone apart, with room noise mixed in at 20 and 10 dB SNR: the share heard
// right (pitch class and octave, at the note's attack), the answers too many, and the
// latency from the attack to the answer (fed hop by hop, so the tick's own wait of up to
// 16.7 ms comes on top). Then a minute each of silence, room noise, speech (espeak-ng, in
// fifteen voices) and a metronome click, counting every answer; and the listener's CPU
// time per second of sound.
//
// usage: bench_audioin_accuracy [only]   (only: one instrument's name, or "noise" for the
// minute of each thing that must not answer; AUDIOIN_DUMP=1 lists every answer)

#include <time.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "audioin/NoteListener.h"
#include "audioin/Render.h"

namespace {
constexpr int kRate = 44100;

struct Instrument {
    const char* name;
    int program;
    int lowest, highest;
};

// Room noise: a hum of low rumble and hiss, pinkish, RMS 1.
std::vector<float> roomNoise(size_t frames, uint32_t seed) {
    std::mt19937 random(seed);
    std::normal_distribution<float> gauss(0.0f, 1.0f);
    std::vector<float> out(frames);
    float low = 0, mid = 0;
    double energy = 0;
    for (float& value : out) {
        const float white = gauss(random);
        low = 0.995f * low + 0.05f * white;
        mid = 0.9f * mid + 0.2f * white;
        value = low + mid + 0.3f * white;
        energy += double(value) * value;
    }
    const float rms = float(std::sqrt(energy / double(frames)));
    for (float& value : out) value /= rms;
    return out;
}

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

struct Answer {
    HeardNote note;
    double answeredMs;  // the end of the hop in which it was heard
};

double analysedSeconds = 0, analysisCpu = 0;

// Feeds hop by hop, stamping each piece with the time of its last sample.
std::vector<Answer> listen(const std::vector<float>& sound) {
    NoteListener listener(kRate);
    std::vector<Answer> answers;
    const size_t piece = 256;
    const double cpu = cpuSeconds();
    for (size_t at = 0; at < sound.size(); at += piece) {
        const size_t count = std::min(piece, sound.size() - at);
        const double endMs = double(at + count) * 1000.0 / kRate;
        for (const HeardNote& note : listener.listen(sound.data() + at, count, int64_t(endMs)))
            answers.push_back({note, endMs});
    }
    analysisCpu += cpuSeconds() - cpu;
    analysedSeconds += double(sound.size()) / kRate;
    return answers;
}

double median(std::vector<double> values) {
    if (values.empty()) return NAN;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Tally {
    int played = 0, right = 0, extra = 0;
    int rightPitch = 0;  // played notes answered with their pitch at any time while they sound
    int firstRight = 0;  // played notes whose first answer while they sound is their pitch
    int twice = 0;       // answers beyond the first while one note sounds
    // As a learner meets it: notes answered exactly once while they sound, with their
    // pitch, wherever the heard attack lies; and answers while no note sounds.
    int onceRight = 0, stray = 0;
    // As `firstRight`, but judged against the pitch the font really plays for the note
    // (some of its samples sit 30 to 40 cents off), heard on the clean rendering.
    int firstRightOwnTuning = 0;
    std::vector<double> latencyFromC4, latencyFromE2;
    // From where the note's sound rose to a tenth of its loudest (-20 dB), not its note-on:
    // the font's flute, clarinet, violin and voices swell for tens of milliseconds.
    std::vector<double> soundLatencyFromC4;
};

// Where each note's clean sound first reaches a tenth of its loudest amplitude, measured
// as the RMS over 5 ms steps, in ms.
std::vector<double> soundStarts(const std::vector<float>& clean,
                                const std::vector<render::Played>& played) {
    const size_t step = kRate / 200;
    std::vector<double> out;
    for (const render::Played& note : played) {
        const size_t from = size_t(note.startMs) * kRate / 1000;
        const size_t to = std::min(clean.size(), from + size_t(note.lengthMs) * kRate / 1000);
        std::vector<double> rms;
        for (size_t at = from; at + step <= to; at += step) {
            double energy = 0;
            for (size_t i = at; i < at + step; ++i) energy += double(clean[i]) * clean[i];
            rms.push_back(std::sqrt(energy / double(step)));
        }
        const double loudest = rms.empty() ? 0 : *std::max_element(rms.begin(), rms.end());
        size_t first = 0;
        while (first < rms.size() && rms[first] < 0.1 * loudest) ++first;
        out.push_back(note.startMs + double(first) * 5.0);
    }
    return out;
}

// The pitch each note really sounds with in `clean`: the median of the sure pitches heard
// from 250 to 550 ms into it, 0 where none.
std::vector<float> ownTuning(const std::vector<float>& clean,
                             const std::vector<render::Played>& played) {
    std::unique_ptr<PitchDetector> detector = makeAubioDetector(kRate, "yin", 4096);
    std::vector<std::vector<float>> heard(played.size());
    const int hop = detector->hop();
    for (size_t at = 0; at + size_t(hop) <= clean.size(); at += size_t(hop)) {
        const PitchEstimate estimate = detector->analyse(clean.data() + at);
        const double ms = double(at + size_t(hop)) * 1000.0 / kRate;
        for (size_t i = 0; i < played.size(); ++i)
            if (ms > played[i].startMs + 250 && ms < played[i].startMs + 550 &&
                estimate.confidence > 0.8f)
                heard[i].push_back(estimate.midi);
    }
    std::vector<float> out(played.size(), 0.0f);
    for (size_t i = 0; i < played.size(); ++i) {
        if (heard[i].empty()) continue;
        std::sort(heard[i].begin(), heard[i].end());
        out[i] = heard[i][heard[i].size() / 2];
    }
    return out;
}

void measure(const Instrument& instrument, const std::vector<float>& clean,
             const std::vector<render::Played>& played, double snrDb, Tally& tally) {
    const std::vector<float> tuning = ownTuning(clean, played);
    const std::vector<double> sounding = soundStarts(clean, played);
    // The signal's level while its notes sound.
    double energy = 0;
    size_t counted = 0;
    for (const render::Played& note : played)
        for (size_t i = size_t(note.startMs) * kRate / 1000;
             i < size_t(note.startMs + note.lengthMs) * kRate / 1000 && i < clean.size(); ++i) {
            energy += double(clean[i]) * clean[i];
            ++counted;
        }
    const double signalRms = std::sqrt(energy / double(std::max<size_t>(counted, 1)));
    const double noiseRms = signalRms / std::pow(10.0, snrDb / 20.0);
    std::vector<float> noisy = clean;
    const std::vector<float> noise = roomNoise(noisy.size(), uint32_t(instrument.program + 7));
    for (size_t i = 0; i < noisy.size(); ++i) noisy[i] += float(noiseRms) * noise[i];

    const std::vector<Answer> answers = listen(noisy);
    if (std::getenv("AUDIOIN_DUMP"))
        for (const Answer& a : answers)
            std::printf("  %d at %ld answered %.0f, %+.0f cents\n", a.note.midi,
                        long(a.note.timeMs), a.answeredMs, double(a.note.cents));
    std::vector<bool> used(played.size(), false);
    for (const Answer& answer : answers) {
        bool matched = false;
        for (size_t i = 0; i < played.size() && !matched; ++i) {
            if (used[i] || std::abs(double(answer.note.timeMs) - played[i].startMs) > 60) continue;
            used[i] = matched = true;
            if (answer.note.midi != played[i].midi) continue;
            ++tally.right;
            const double latency = answer.answeredMs - played[i].startMs;
            if (played[i].midi >= 60) {
                tally.latencyFromC4.push_back(latency);
                tally.soundLatencyFromC4.push_back(answer.answeredMs - sounding[i]);
            }
            if (played[i].midi >= 40) tally.latencyFromE2.push_back(latency);
        }
        if (!matched) ++tally.extra;
    }
    for (const render::Played& note : played) {
        std::string during;
        int count = 0;
        for (const Answer& answer : answers)
            if (answer.note.timeMs >= note.startMs - 60 &&
                answer.note.timeMs < note.startMs + note.lengthMs + 100) {
                during += " " + std::to_string(answer.note.midi) + " at +" +
                          std::to_string(answer.note.timeMs - note.startMs) + " ms";
                ++count;
            }
        tally.twice += std::max(0, count - 1);
        if (count == 1)
            for (const Answer& answer : answers)
                if (answer.note.timeMs >= note.startMs - 60 &&
                    answer.note.timeMs < note.startMs + note.lengthMs + 100)
                    tally.onceRight += answer.note.midi == note.midi ? 1 : 0;
        if (count > 1)
            std::printf("  %s at %.0f dB SNR: %d answered%s\n", instrument.name, snrDb, note.midi,
                        during.c_str());
    }
    for (size_t n = 0; n < played.size(); ++n) {
        const render::Played& note = played[n];
        const Answer* first = nullptr;
        for (const Answer& answer : answers)
            if (answer.note.timeMs >= note.startMs - 60 &&
                answer.note.timeMs < note.startMs + note.lengthMs) {
                first = &answer;
                break;
            }
        tally.firstRight += first && first->note.midi == note.midi ? 1 : 0;
        // Against the note's own tuning: the heard pitch moved by the font's offset.
        const float offset = tuning[n] > 0 && std::fabs(tuning[n] - float(note.midi)) < 0.5f
                                 ? tuning[n] - float(note.midi)
                                 : 0.0f;
        if (first &&
            std::lround(float(first->note.midi) + first->note.cents / 100.0f - offset) == note.midi)
            ++tally.firstRightOwnTuning;
        if (std::getenv("AUDIOIN_DUMP") && !(first && first->note.midi == note.midi))
            std::printf("  %s at %.0f dB SNR: %d (sounding %.2f) missed, first %s\n",
                        instrument.name, snrDb, note.midi, double(tuning[n]),
                        first ? (std::to_string(first->note.midi) + " at +" +
                                 std::to_string(first->note.timeMs - note.startMs) + " ms, " +
                                 std::to_string(int(first->note.cents)) + " cents")
                                    .c_str()
                              : "none");
    }
    for (const Answer& answer : answers)
        tally.stray += std::none_of(played.begin(), played.end(), [&](const render::Played& note) {
            return answer.note.timeMs >= note.startMs - 60 &&
                   answer.note.timeMs < note.startMs + note.lengthMs + 100;
        });
    for (const render::Played& note : played)
        for (const Answer& answer : answers)
            if (answer.note.midi == note.midi && answer.note.timeMs >= note.startMs - 60 &&
                answer.note.timeMs <= note.startMs + note.lengthMs) {
                ++tally.rightPitch;
                break;
            }
    tally.played += int(played.size());
}

void add(Tally& into, const Tally& from) {
    into.played += from.played, into.right += from.right, into.extra += from.extra;
    into.rightPitch += from.rightPitch, into.firstRight += from.firstRight;
    into.firstRightOwnTuning += from.firstRightOwnTuning, into.twice += from.twice;
    into.onceRight += from.onceRight, into.stray += from.stray;
    into.latencyFromC4.insert(into.latencyFromC4.end(), from.latencyFromC4.begin(),
                              from.latencyFromC4.end());
    into.latencyFromE2.insert(into.latencyFromE2.end(), from.latencyFromE2.begin(),
                              from.latencyFromE2.end());
    into.soundLatencyFromC4.insert(into.soundLatencyFromC4.end(), from.soundLatencyFromC4.begin(),
                                   from.soundLatencyFromC4.end());
}

std::string learnerRows;

void print(const char* name, const Tally& at20, const Tally& at10) {
    char row[160];
    std::snprintf(row, sizeof row, "%-13s %5d | %6.1f %%  %5d | %6.1f %%  %5d\n", name, at20.played,
                  100.0 * at20.onceRight / at20.played, at20.stray,
                  100.0 * at10.onceRight / at10.played, at10.stray);
    learnerRows += row;
    std::printf("%-13s %5d", name, at20.played);
    for (const Tally* at : {&at20, &at10})
        std::printf(
            " | %6.1f %%  %5d  %5d  %5.1f %%  %5.1f %%  (%5.1f %%)", 100.0 * at->right / at->played,
            at->extra, at->twice, 100.0 * at->firstRight / at->played,
            100.0 * at->firstRightOwnTuning / at->played, 100.0 * at->rightPitch / at->played);
    std::printf(" | %5.1f %5.1f %5.1f ms\n", median(at20.latencyFromE2), median(at20.latencyFromC4),
                median(at20.soundLatencyFromC4));
}

int answersIn(const std::vector<float>& sound) {
    const std::vector<Answer> answers = listen(sound);
    if (std::getenv("AUDIOIN_DUMP"))
        for (const Answer& a : answers)
            std::printf("  %d at %ld\n", a.note.midi, long(a.note.timeMs));
    return int(answers.size());
}

// Upsamples 22.05 kHz speech to 44.1 kHz by linear steps. `voice`: espeak-ng's voice,
// empty for its default (a man's, 100 to 150 Hz).
std::vector<float> speech(double seconds, const std::string& voice = "") {
    const std::string text =
        "The quick brown fox jumps over the lazy dog. Reading music at sight takes practice: "
        "every day a few minutes, note by note, until the staff speaks as clearly as a page of "
        "words. Sing the note you see, then play it, and listen whether both agree. ";
    std::vector<float> out;
    while (double(out.size()) < seconds * kRate) {
        const std::string wav = "/tmp/lesmora-bench-speech.wav";
        const std::string command = "espeak-ng " + (voice.empty() ? "" : "-v " + voice + " ") +
                                    "-w " + wav + " \"" + text + "\" >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) return {};
        const std::vector<float> half = render::detail::readWav(wav);
        std::remove(wav.c_str());
        if (half.empty()) return {};
        for (size_t i = 0; i + 1 < half.size(); ++i) {
            out.push_back(half[i]);
            out.push_back(0.5f * (half[i] + half[i + 1]));
        }
    }
    out.resize(size_t(seconds * kRate));
    // As loud as a voice near the microphone: peaks near -6 dBFS.
    float peak = 0;
    for (float value : out) peak = std::max(peak, std::fabs(value));
    if (peak > 0)
        for (float& value : out) value *= 0.5f / peak;
    return out;
}

// A metronome at 120 a minute: a 2 kHz click of 8 ms with a burst of noise, peak 0.6.
std::vector<float> metronome(double seconds) {
    std::vector<float> out(size_t(seconds * kRate), 0.0f);
    std::mt19937 random(5);
    std::uniform_real_distribution<float> noise(-1.0f, 1.0f);
    for (size_t beat = 0; beat < out.size(); beat += kRate / 2)
        for (size_t i = 0; i < size_t(0.008 * kRate) && beat + i < out.size(); ++i) {
            const double t = double(i) / kRate;
            out[beat + i] = float(0.6 * std::exp(-t / 0.002) *
                                  (0.7 * std::sin(2 * M_PI * 2000 * t) + 0.3 * noise(random)));
        }
    return out;
}
}  // namespace

int main(int argc, char** argv) {
    const std::string only = argc > 1 ? argv[1] : "";
    if (!render::available()) {
        std::printf("fluidsynth or fluid-soundfont-gm is missing\n");
        return 1;
    }
    const std::vector<Instrument> instruments = {
        {"piano", 0, 36, 96},      {"flute", 73, 60, 96},        {"clarinet", 71, 50, 89},
        {"violin", 40, 55, 100},   {"trumpet", 56, 54, 82},      {"voice aah", 52, 48, 74},
        {"voice ooh", 53, 48, 74}, {"nylon guitar", 24, 40, 76},
    };
    std::printf("%-13s %5s | %-47s | %-47s | %s\n", "instrument", "notes",
                "20 dB SNR: right  extra  twice  first  own",
                "10 dB SNR: right  extra  twice  first  own",
                "latency at 20 dB: E2 up, C4 up, C4 up from the sound");
    Tally all20, all10, solo20, solo10;
    for (const Instrument& instrument : instruments) {
        if (!only.empty() && only != instrument.name) continue;
        std::vector<render::Played> played;
        int start = 300;
        for (int midi = instrument.lowest; midi <= instrument.highest; ++midi) {
            played.push_back({midi, start, 600, 90});
            start += 1000;
        }
        const std::vector<float> clean = render::notes(instrument.program, played);
        // A note the font renders as silence (its violin has no sample for A#6; only the
        // tail of the note before sounds there) is no note to hear: it is left out and named.
        auto levelOf = [&](const render::Played& note) {
            double energy = 0;
            const size_t from = size_t(note.startMs) * kRate / 1000;
            const size_t to =
                std::min(clean.size(), size_t(note.startMs + note.lengthMs) * kRate / 1000);
            for (size_t i = from; i < to; ++i) energy += double(clean[i]) * clean[i];
            return energy / double(std::max<size_t>(1, to - from));
        };
        std::vector<double> levels;
        for (const render::Played& note : played) levels.push_back(levelOf(note));
        std::sort(levels.begin(), levels.end());
        const double typical = levels.empty() ? 0 : levels[levels.size() / 2];
        std::erase_if(played, [&](const render::Played& note) {
            const bool silent = levelOf(note) < typical * 1e-3;  // 30 dB below
            if (silent)
                std::printf("  %s: the font plays nothing for %d, left out\n", instrument.name,
                            note.midi);
            return silent;
        });
        Tally at20, at10;
        measure(instrument, clean, played, 20, at20);
        measure(instrument, clean, played, 10, at10);
        print(instrument.name, at20, at10);
        add(all20, at20), add(all10, at10);
        // The font's "Choir Aahs" is an ensemble whose key zones sit 30 to 40 cents flat
        // with a chorus wobbling across the middle between two semitones; one voice sings
        // as the "Voice Oohs" does.
        if (std::string(instrument.name) != "voice aah") add(solo20, at20), add(solo10, at10);
    }
    print("all", all20, all10);
    print("all, no choir", solo20, solo10);
    std::printf("one note answered more than once: %d times at 20 dB SNR, %d at 10 dB\n",
                all20.twice, all10.twice);
    std::printf(
        "right: the pitch at the attack (within 60 ms); first: the note's first answer while "
        "it sounds is its pitch, whenever it comes (a sung or bowed note swells, so its heard "
        "attack may lie later than 60 ms); own: as first, judged against the pitch the font "
        "really plays for the note (its choir sits up to 40 cents flat); in brackets: the pitch "
        "heard at any time while the "
        "note sounds\n");
    std::printf(
        "\nas a learner meets it (not the figure above: the heard attack may lie anywhere in "
        "the note)\n%-13s %5s | %-16s | %-16s\n%s",
        "instrument", "notes", "20 dB: once stray", "10 dB: once stray", learnerRows.c_str());
    std::printf(
        "once: the note answered exactly once while it sounds (from 60 ms before its start to "
        "100 ms after its end), with its pitch; stray: answers while no note sounds\n");
    std::printf(
        "latency: attack to answer at 20 dB SNR, median: %.1f ms from C4 up, %.1f ms from E2 up; "
        "without the choir %.1f ms and %.1f ms (the tick adds up to 16.7 ms)\n"
        "from where the sound rose to a tenth of its loudest, not the note-on: %.1f ms from C4 "
        "up, %.1f ms without the choir\n",
        median(all20.latencyFromC4), median(all20.latencyFromE2), median(solo20.latencyFromC4),
        median(solo20.latencyFromE2), median(all20.soundLatencyFromC4),
        median(solo20.soundLatencyFromC4));

    if (!only.empty() && only != "noise") return 0;
    std::vector<float> quiet(size_t(60.0 * kRate), 0.0f);
    std::vector<float> room = roomNoise(quiet.size(), 99);
    for (float& value : room) value *= 0.02f;  // -34 dBFS RMS: a noisy room, near the mic
    const std::vector<float> talk = speech(60);
    std::printf("answers in 60 s: silence %d, room noise %d, speech %s, metronome %d\n",
                answersIn(quiet), answersIn(room),
                talk.empty() ? "(espeak-ng missing)" : std::to_string(answersIn(talk)).c_str(),
                answersIn(metronome(60)));
    // A woman's voice (about 200 Hz) speaks where notes from G3 to C4 sound.
    const std::vector<float> higher = speech(60, "en+f3");
    if (!higher.empty())
        std::printf("answers in 60 s of a woman's speech: %d\n", answersIn(higher));
    // espeak-ng's other women's voices, each its own pitch and manner; then the same
    // English text in other languages' voices, which speak it with their own melody.
    const auto listenTo = [](const std::vector<const char*>& voices) {
        std::string counts;
        for (const char* voice : voices) {
            const std::vector<float> talk = speech(60, voice);
            if (!talk.empty())
                counts += std::string(counts.empty() ? "" : ", ") + voice + " " +
                          std::to_string(answersIn(talk));
        }
        return counts;
    };
    const std::string women = listenTo({"en+f1", "en+f2", "en+f4", "en+f5"});
    if (!women.empty()) std::printf("answers in 60 s of other women's voices: %s\n", women.c_str());
    const std::string others =
        listenTo({"de+f1", "de+f2", "fr+f3", "es+f4", "it+f5", "nl+f2", "pl+f1", "en+m3", "en+m7"});
    if (!others.empty())
        std::printf("answers in 60 s of other languages' and men's voices: %s\n", others.c_str());
    std::printf("listener CPU: %.2f %% of one core (%.1f s of sound in %.2f s)\n",
                100.0 * analysisCpu / analysedSeconds, analysedSeconds, analysisCpu);
    return 0;
}
