// The note listener on real instruments: notes of the Fluid (R3) General MIDI sound font,
// rendered by fluidsynth at test time: all but at most one note of each instrument heard
// right at its attack, and at most one answer that no played note explains.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "audioin/NoteListener.h"
#include "audioin/Render.h"

namespace {
struct Instrument {
    std::string name;
    int program;  // General MIDI, from 0
    int lowest, highest, step;
};

// Every note a listener hears in `sound`, fed a tick's worth (735 samples) at a time.
std::vector<HeardNote> hearAll(const std::vector<float>& sound) {
    NoteListener listener(44100);
    std::vector<HeardNote> heard;
    const size_t piece = 735;
    for (size_t at = 0; at < sound.size(); at += piece) {
        const size_t count = std::min(piece, sound.size() - at);
        for (const HeardNote& note :
             listener.listen(sound.data() + at, count, int64_t((at + count) * 1000 / 44100)))
            heard.push_back(note);
    }
    return heard;
}

TEST(RenderedNotes, EachNoteOfEachInstrumentIsHeardOnceAtItsAttack) {
    if (!render::available()) GTEST_SKIP() << "fluidsynth or fluid-soundfont-gm is missing";
    const std::vector<Instrument> instruments = {
        {"piano", 0, 36, 96, 5},         {"flute", 73, 60, 93, 3},   {"clarinet", 71, 50, 89, 3},
        {"violin", 40, 55, 85, 3},       {"trumpet", 56, 55, 82, 3}, {"voice oohs", 53, 48, 74, 2},
        {"nylon guitar", 24, 40, 76, 3},
    };
    for (const Instrument& instrument : instruments) {
        SCOPED_TRACE(instrument.name);
        std::vector<render::Played> played;
        std::vector<int> expected;
        int start = 200;
        for (int midi = instrument.lowest; midi <= instrument.highest; midi += instrument.step) {
            played.push_back({midi, start, 500});
            expected.push_back(midi);
            start += 900;
        }
        const std::vector<float> sound = render::notes(instrument.program, played);
        ASSERT_FALSE(sound.empty());
        const std::vector<HeardNote> heard = hearAll(sound);
        // Each played note is matched with the heard note nearest its attack; a note
        // heard that matches none is an answer too many.
        int right = 0, extra = 0;
        std::vector<bool> used(played.size(), false);
        for (const HeardNote& note : heard) {
            bool matched = false;
            for (size_t i = 0; i < played.size() && !matched; ++i) {
                if (used[i] || std::abs(note.timeMs - played[i].startMs) > 40) continue;
                used[i] = matched = true;
                if (note.midi == played[i].midi) ++right;
            }
            if (!matched) ++extra;
        }
        std::string heardText;
        for (const HeardNote& note : heard)
            heardText += std::to_string(note.midi) + "@" + std::to_string(note.timeMs) + " ";
        SCOPED_TRACE("heard " + heardText);
        EXPECT_GE(right, int(played.size()) - 1) << "of " << played.size();
        EXPECT_LE(extra, 1);
    }
}

// The font's "Choir Aahs" below D3: its first formant lifts the fourth harmonic so far that
// the shorter windows hear two octaves up, and its odd harmonics are so weak that the
// spectrum hardly tells. Each note's first answer is its own pitch, whenever it comes (the
// choir swells), and no note answers twice.
TEST(RenderedNotes, AChoirsLowNotesAreHeardInTheirOctave) {
    if (!render::available()) GTEST_SKIP() << "fluidsynth or fluid-soundfont-gm is missing";
    std::vector<render::Played> played;
    for (int midi = 48; midi <= 50; ++midi) played.push_back({midi, 300 + (midi - 48) * 1000, 600});
    const std::vector<float> sound = render::notes(52, played);
    ASSERT_FALSE(sound.empty());
    const std::vector<HeardNote> heard = hearAll(sound);
    std::vector<int> firsts;
    for (const render::Played& note : played)
        for (const HeardNote& answer : heard)
            if (answer.timeMs >= note.startMs - 60 &&
                answer.timeMs < note.startMs + note.lengthMs) {
                firsts.push_back(answer.midi);
                break;
            }
    EXPECT_EQ(firsts, (std::vector<int>{48, 49, 50}));
    EXPECT_EQ(heard.size(), played.size());
}
}  // namespace
