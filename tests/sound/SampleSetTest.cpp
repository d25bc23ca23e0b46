// The sampled instruments: the archive's table, every set's files over its whole range,
// and what a chosen set plays for notes inside and outside its range.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "SoundTestSupport.h"
#include "data/Daten.h"
#include "data/Files.h"
#include "settings/IniClass.h"
#include "sound/SampleSets.h"
#include "sound/SoundTyp.h"
#include "support/DiagnosticsCapture.h"
#include "support/ZipWriter.h"

namespace {

// Tests the sample-set table, the files each set names, and which file sounds for a note once a
// set is chosen. played() schedules one 300 ms note on channel 1 at velocity 80, runs the
// scheduler for 20 ms and returns the sample of the single cue. fileSample() decodes the archive
// file the bank should have given. sameSound() compares the two by rate and decoded frames rather
// than by pointer. named() finds a set in SampleSets::all() by its name.
class SampleSetTest : public SoundTest {
  protected:
    // The archive file of a note, decoded: what the bank must give for that note.
    static std::shared_ptr<const AudioSample> fileSample(const std::string& prefix, int note) {
        std::optional<std::string> bytes =
            Files::readBytes(DatenPfad + prefix + std::to_string(note) + ".ogg");
        // A missing file gives nullptr, so sameSound then fails. A case that names an absent note
        // therefore cannot pass by accident.
        return bytes ? AudioSample::fromOggVorbis(*bytes) : nullptr;
    }
    // The sample a 300 ms note starts through the scheduler; none when it stays silent.
    std::shared_ptr<const AudioSample> played(int note) {
        audio->calls.clear();
        SoundTyp::AddSound(int(clock.now), note, 1, 80, 300);
        runUntil(clock.now + 20);
        std::vector<AudioCall> cues = audio->ofKind(AudioCall::Cue);
        // Zero cues and more than one cue both count as silence here.
        return cues.size() == 1 ? cues.front().sample : nullptr;
    }
    static SampleSet named(const std::string& name) {
        for (const SampleSet& set : SampleSets::all())
            if (set.name == name) return set;
        ADD_FAILURE() << name << " is not in the table";
        // The failure is recorded, but the test goes on with an empty set, and its fields are
        // compared in place of the real ones.
        return {};
    }
};

bool sameSound(const std::shared_ptr<const AudioSample>& a,
               const std::shared_ptr<const AudioSample>& b) {
    // Both samples must be non-null. Two separate decodings of one file count as equal here even
    // though their pointers differ.
    return a && b && a->rate == b->rate && a->frames == b->frames;
}

TEST_F(SampleSetTest, TheTableListsThePianoFirstAndTheSevenInstruments) {
    std::vector<std::string> names;
    for (const SampleSet& set : SampleSets::all()) names.push_back(set.name);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.front(), "Piano");
    for (const char* name :
         {"{{AudioFlute}}", "{{AudioViolin}}", "{{AudioCello}}", "{{AudioClarinet}}",
          "{{AudioTrumpet}}", "{{AudioNylonGuitar}}", "{{AudioChoir}}"})
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    const SampleSet piano = named("Piano");
    EXPECT_EQ(piano.prefix, SampleSets::piano().prefix);
    // 24 to 89 is 66 notes, which is the range the scheduler tests find in the piano bank at
    // offset 24.
    EXPECT_EQ(piano.lowest, 24);
    EXPECT_EQ(piano.highest, 89);
}

TEST_F(SampleSetTest, EverySetDecodesOverItsWholeRangeAsMonoTonesOfAboutTheSameLength) {
    for (const SampleSet& set : SampleSets::all()) {
        SCOPED_TRACE(set.name);
        EXPECT_GE(set.highest - set.lowest, 24) << "an instrument plays two octaves at least";
        for (int note = set.lowest; note <= set.highest; ++note) {
            std::string error;
            std::optional<std::string> bytes =
                Files::readBytes(DatenPfad + set.prefix + std::to_string(note) + ".ogg");
            ASSERT_TRUE(bytes) << "note " << note << " is not in the archive";
            std::shared_ptr<const AudioSample> sample = AudioSample::fromOggVorbis(*bytes, &error);
            ASSERT_TRUE(sample) << "note " << note << ": " << error;
            EXPECT_EQ(sample->rate, 44100) << note;
            // At 44100 frames per second this limits each file to between about 61740 and 114660
            // frames.
            EXPECT_GE(sample->seconds(), 1.4) << note;
            EXPECT_LE(sample->seconds(), 2.6) << note;
        }
        // No file beyond the range: the table says where the set ends.
        EXPECT_FALSE(
            Files::readBytes(DatenPfad + set.prefix + std::to_string(set.highest + 1) + ".ogg"));
    }
}

TEST_F(SampleSetTest, AChosenSetPlaysItsRangeAndThePianoPlaysTheOtherNotes) {
    const std::string piano = SampleSets::piano().prefix;
    struct Case {
        const char* name;
        int note;
        const char* from;  // the set whose file sounds; "" for silence
    };
    const SampleSet flute = named("{{AudioFlute}}"), cello = named("{{AudioCello}}");
    // The flute cases cover both ends of its range, a note below it that falls back to the piano,
    // the piano's lowest note 24, and a note above the flute that no set holds. The cello cases
    // show that the fallback above a set's range reaches the piano's 89 and stops at 90.
    const std::vector<Case> cases = {
        {"{{AudioFlute}}", flute.lowest, "flute"},
        {"{{AudioFlute}}", 72, "flute"},
        {"{{AudioFlute}}", flute.highest, "flute"},  // above the piano's last note
        {"{{AudioFlute}}", flute.lowest - 1, "piano"},
        {"{{AudioFlute}}", 24, "piano"},
        {"{{AudioFlute}}", flute.highest + 1, ""},  // no set has it
        {"{{AudioCello}}", cello.lowest, "cello"},
        {"{{AudioCello}}", cello.highest, "cello"},
        {"{{AudioCello}}", cello.highest + 1, "piano"},
        {"{{AudioCello}}", 89, "piano"},
        {"{{AudioCello}}", 90, ""},
        {"Piano", 60, "piano"},
        {"Piano", 90, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " note " + std::to_string(c.note));
        SoundTyp::LoadAudioInstrument(c.name);
        const std::string from = c.from;
        std::shared_ptr<const AudioSample> sound = played(c.note);
        if (from.empty()) {
            EXPECT_FALSE(sound);
            continue;
        }
        // The label picks the archive prefix the cue must match; any other label means the piano.
        const std::string prefix = from == "flute"   ? flute.prefix
                                   : from == "cello" ? cello.prefix
                                                     : piano;
        ASSERT_TRUE(sound);
        EXPECT_TRUE(sameSound(sound, fileSample(prefix, c.note)));
    }
}

TEST_F(SampleSetTest, AnUnknownNameLoadsThePianoAndSaysSoOnceAnEmptyOneSilently) {
    struct Case {
        const char* name;
        bool said;
    };
    // The lowercase "flute" differs from the table's "{{AudioFlute}}" and is handled as an unknown
    // name.
    for (Case c : {Case{"Harp", true}, Case{"flute", true}, Case{"", false}}) {
        SCOPED_TRACE(std::string("name '") + c.name + "'");
        // A non-piano set is loaded first, so a piano afterwards can only come from the name under
        // test.
        SoundTyp::LoadAudioInstrument("{{AudioViolin}}");
        DiagnosticsCapture capture;
        SoundTyp::LoadAudioInstrument(c.name);
        const std::string said = capture.take();
        // Diagnostics are counted in lines: one line quoting an unknown name, and none for the
        // empty name.
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), c.said ? 1 : 0) << said;
        if (c.said) {
            EXPECT_NE(said.find(std::string("'") + c.name + "'"), std::string::npos);
        }
        // These are the piano bank's values: offset 24 and last slot 65 (89 - 24).
        EXPECT_EQ(SoundTyp::SoundNrOffset, 24);
        EXPECT_EQ(SoundTyp::AnzahlSounds, 65);
        EXPECT_TRUE(sameSound(played(72), fileSample(SampleSets::piano().prefix, 72)));
    }
}

TEST_F(SampleSetTest, BadRowsOfTheTableAreLeftOutAndNoTableMeansThePianoAlone) {
    // Set2 has no prefix and Set3 has Lowest above Highest, so both are dropped with one message
    // each naming their section. Set6 follows the missing Set5 and is left out without any
    // message.
    registerFixtureArchive(
        makeZip({{SampleSets::kTable,
                  "[Set1]\nName=Piano\nPrefix=P/P\nLowest=24\nHighest=89\n"
                  "[Set2]\nName=NoPrefix\nLowest=40\nHighest=50\n"
                  "[Set3]\nName=Upside\nPrefix=U/U\nLowest=60\nHighest=50\n"
                  "[Set4]\nName=Good\nPrefix=G/G\nLowest=40\nHighest=50\n"
                  "[Set6]\nName=AfterAGap\nPrefix=A/A\nLowest=1\nHighest=2\n"}}));
    DiagnosticsCapture capture;
    std::vector<SampleSet> sets = SampleSets::all();
    const std::string said = capture.take();
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].name, "Piano");
    EXPECT_EQ(sets[1].name, "Good");
    EXPECT_EQ(sets[1].prefix, "G/G");
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
    EXPECT_NE(said.find("[Set2]"), std::string::npos) << said;
    EXPECT_NE(said.find("[Set3]"), std::string::npos) << said;

    IniClass::SetzeStartwerte();
    // An archive without the table file yields only the built-in piano set.
    registerFixtureArchive(makeZip({{"Other.ini", "[X]\n"}}));
    sets = SampleSets::all();
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].name, "Piano");
    EXPECT_EQ(sets[0].prefix, SampleSets::piano().prefix);
}

}  // namespace
