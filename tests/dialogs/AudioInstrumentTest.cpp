// The list "Audio Instrument": its entries come from the archive's table of sample sets,
// choosing one stores it and reloads the samples, and start-up loads the stored one.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "app/Programm.h"
#include "data/Daten.h"
#include "data/Files.h"
#include "dialogs/SettingsChoices.h"
#include "settings/IniClass.h"
#include "sound/SampleSets.h"
#include "sound/SoundTyp.h"
#include "support/DiagnosticsCapture.h"
#include "support/TestSupport.h"

namespace {

class AudioInstrument : public FreshProgramTest {
  protected:
    // The tests here replace SoundTyp::Audio and write the stored instrument, so
    // SoundTyp::SetzeStartwerte runs before the base teardown.
    void TearDown() override {
        SoundTyp::SetzeStartwerte();
        FreshProgramTest::TearDown();
    }
    // Whether the bank's sample for a note is the decoded archive file prefix + note.
    static bool slotHolds(int note, const std::string& prefix) {
        // The bank is indexed by the MIDI note minus SoundTyp::SoundNrOffset, so note 60 is looked
        // up at 60 - SoundNrOffset.
        std::shared_ptr<const AudioSample> slot =
            SoundTyp::Audio->get(note - SoundTyp::SoundNrOffset);
        std::optional<std::string> bytes =
            Files::readBytes(DatenPfad + prefix + std::to_string(note) + ".ogg");
        // A missing slot, an unreadable file or a failed decode all count as "does not hold". A
        // match is judged only by equal frame counts between the decoded file and the slot.
        if (!slot || !bytes) return false;
        std::shared_ptr<const AudioSample> file = AudioSample::fromOggVorbis(*bytes);
        return file && file->frames == slot->frames;
    }
    // The empty file name reads the program's own settings, in section MIDI under key
    // AudioInstrument.
    static std::string stored() { return IniClass::Lesen("", "MIDI", "AudioInstrument"); }
};

TEST_F(AudioInstrument, TheListShowsTheTableInOrderPianoFirst) {
    std::vector<std::string> names = SettingsChoices::audioInstrumentNames();
    std::vector<std::string> table;
    for (const SampleSet& set : SampleSets::all()) table.push_back(set.name);
    EXPECT_EQ(names, table);
    // The list must be the table itself, in the same order, with at least eight entries and the
    // piano at the front.
    ASSERT_GE(names.size(), 8u);
    EXPECT_EQ(names.front(), "Piano");
}

TEST_F(AudioInstrument, ChoosingAnEntryStoresItAndReloadsThatInstrument) {
    const SampleSet piano = SampleSets::piano();
    for (const SampleSet& set : SampleSets::all()) {
        SCOPED_TRACE(set.name);
        // This copies the shared pointer. A reload must put a different bank object in place, so
        // pointer inequality shows the samples were loaded again.
        auto before = SoundTyp::Audio;
        SettingsChoices::chooseAudioInstrument(set.name);
        EXPECT_EQ(stored(), set.name);
        EXPECT_NE(SoundTyp::Audio, before) << "the samples are loaded again";
        // Integer division picks a note inside the range. For example, lowest 50 and highest 89
        // give 69.
        const int middle = (set.lowest + set.highest) / 2;
        EXPECT_TRUE(slotHolds(middle, set.prefix)) << "note " << middle;
        EXPECT_TRUE(slotHolds(set.highest, set.prefix)) << "note " << set.highest;
        // A note below the instrument still sounds: with the piano.
        if (set.lowest > piano.lowest) {
            // Only sets that start above the piano's lowest note have such a gap. Below their
            // range, the slot must hold the piano's file.
            EXPECT_TRUE(slotHolds(set.lowest - 1, piano.prefix)) << "note " << set.lowest - 1;
        }
    }
}

TEST_F(AudioInstrument, StartUpLoadsTheStoredInstrumentAndThePianoForAnUnknownOne) {
    struct Case {
        const char* stored;
        const char* prefix;  // of note 60's sample
        int lines;           // said on standard output about the instrument
    };
    // An empty prefix stands for the piano's. Only the unknown name "Oboe" should produce one line
    // of output about the instrument.
    for (Case c : {Case{"{{AudioClarinet}}", "Clarinet/Clarinet", 0}, Case{"Piano", "", 0},
                   Case{"", "", 0}, Case{"Oboe", "", 1}}) {
        SCOPED_TRACE(std::string("stored '") + c.stored + "'");
        IniClass::Schreiben("", "MIDI", "AudioInstrument", c.stored);
        DiagnosticsCapture capture;
        Programm::LadeStartDaten();
        // The samples may load in the background, so the check waits for the loader before reading
        // any slot.
        SoundTyp::WarteAufLader();
        const std::string said = capture.take();
        const std::string prefix = *c.prefix ? c.prefix : SampleSets::piano().prefix;
        EXPECT_TRUE(slotHolds(60, prefix));
        size_t lines = 0;
        // Each hit restarts the search one character further on, so every occurrence of the phrase
        // is counted once.
        for (size_t at = said.find("sampled instrument"); at != std::string::npos;
             at = said.find("sampled instrument", at + 1))
            ++lines;
        EXPECT_EQ(int(lines), c.lines) << said;
        EXPECT_EQ(stored(), c.stored) << "start-up leaves the setting as it is";
    }
}

}  // namespace
