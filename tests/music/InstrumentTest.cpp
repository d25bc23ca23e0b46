/*
 * Tests the instrument table, which is reached through Instrument::Finde, Alle, Klavier, Eigenes
 * and WaehleEigenes. Each row of kRows is looked up by its id and compared field by field, and
 * ImUmfang is checked at both edges of the range. Table-wide tests check the count, unique ids,
 * NameKey numbering and the piano's place at the front. The transposition tests convert between
 * written and sounding pitch, and the own instrument is read from and written to the settings key
 * Allgemein/EigenesInstrument.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "music/Instrument.h"
#include "settings/IniClass.h"
#include "support/TestSupport.h"

namespace {

// One expected instrument. The sounding pitch is the written pitch plus the transposition, so -2
// makes written 62 sound as 60.
struct Row {
    const char* id;
    int system;  // 1 treble, 2 bass, 3 grand staff, 4 alto, 6 treble 8vb, 7 bass 8vb
    int tiefste, hoechste;
    int transposition;
    int gm;
};

// Written ranges as the clef reads them; the octave clefs read the sounding octave.
const Row kRows[] = {
    {"piano", 3, 21, 108, 0, 0},       {"violin", 1, 55, 100, 0, 40},
    {"viola", 4, 48, 88, 0, 41},       {"cello", 2, 36, 81, 0, 42},
    {"double-bass", 7, 28, 55, 0, 43}, {"flute", 1, 60, 96, 0, 73},
    {"recorder", 1, 60, 86, 12, 74},   {"clarinet-bb", 1, 52, 96, -2, 71},
    {"trumpet-bb", 1, 54, 84, -2, 56}, {"alto-sax", 1, 58, 89, -9, 65},
    {"tenor-sax", 1, 58, 89, -14, 66}, {"horn-f", 1, 42, 84, -7, 60},
    {"trombone", 2, 40, 77, 0, 57},    {"guitar", 6, 40, 83, 0, 24},
    {"bass-guitar", 7, 28, 60, 0, 33}, {"voice-soprano", 1, 60, 84, 0, 52},
    {"voice-alto", 1, 53, 77, 0, 52},  {"voice-tenor", 6, 48, 72, 0, 52},
    {"voice-bass", 2, 40, 64, 0, 52},
};

class InstrumentRows : public ::testing::TestWithParam<Row> {};

// The range is inclusive at both ends: tiefste and hoechste pass ImUmfang, and one step beyond
// either end fails it.
TEST_P(InstrumentRows, HaveTheirClefRangeTranspositionAndProgram) {
    const Row& row = GetParam();
    const Instrument* instrument = Instrument::Finde(row.id);
    ASSERT_NE(instrument, nullptr) << row.id;
    EXPECT_STREQ(instrument->Id, row.id);
    EXPECT_EQ(instrument->System, row.system);
    EXPECT_EQ(instrument->TiefsteMidi, row.tiefste);
    EXPECT_EQ(instrument->HoechsteMidi, row.hoechste);
    EXPECT_EQ(instrument->Transposition, row.transposition);
    EXPECT_EQ(instrument->GmProgramm, row.gm);
    EXPECT_TRUE(instrument->ImUmfang(row.tiefste) && instrument->ImUmfang(row.hoechste));
    EXPECT_FALSE(instrument->ImUmfang(row.tiefste - 1) || instrument->ImUmfang(row.hoechste + 1));
}

INSTANTIATE_TEST_SUITE_P(EveryInstrument, InstrumentRows, ::testing::ValuesIn(kRows));

TEST(InstrumentTable, HoldsEachInstrumentOnceWithItsNumberedName) {
    // Tying the size to kRows makes an instrument added to the table without a row here fail the
    // test.
    ASSERT_EQ(Instrument::Alle().size(), std::size(kRows));
    std::set<std::string> ids;
    int index = 0;
    for (const Instrument& instrument : Instrument::Alle()) {
        EXPECT_TRUE(ids.insert(instrument.Id).second) << instrument.Id;
        // NameKey follows table order, so the third instrument must carry "INS_2".
        EXPECT_EQ(std::string(instrument.NameKey), "INS_" + std::to_string(index++));
    }
    EXPECT_STREQ(Instrument::Klavier().Id, "piano");
    // Klavier must be the very first element of Alle by address, not merely an equal piano.
    EXPECT_EQ(&Instrument::Alle().front(), &Instrument::Klavier());
}

TEST(InstrumentTable, SoundingAndWrittenPitchesAreOneStepApart) {
    const Instrument& klarinette = *Instrument::Finde("clarinet-bb");
    // Klingend adds the transposition and Geschrieben subtracts it: 62 + (-2) = 60 and 60 - (-2) =
    // 62; the tenor sax gives 62 - 14 = 48 and the horn 67 - 7 = 60.
    EXPECT_EQ(klarinette.Klingend(62), 60);  // written D4 sounds C4
    EXPECT_EQ(klarinette.Geschrieben(60), 62);
    EXPECT_EQ(Instrument::Finde("tenor-sax")->Klingend(62), 48);  // a ninth down
    EXPECT_EQ(Instrument::Finde("recorder")->Klingend(72), 84);   // an octave up
    EXPECT_EQ(Instrument::Finde("horn-f")->Klingend(67), 60);     // a fifth down
    EXPECT_EQ(Instrument::Klavier().Klingend(61), 61);
    // MIDI 0 is no pitch, on every instrument.
    EXPECT_EQ(Instrument::Finde("recorder")->Klingend(0), 0);
    EXPECT_EQ(klarinette.Geschrieben(0), 0);
}

TEST(InstrumentTable, IdsIgnoreCaseAndBlanksAndUnknownOnesAreNone) {
    // Finde trims blanks and ignores case, and it matches whole ids only, so "piano2" finds
    // nothing.
    EXPECT_EQ(Instrument::Finde(" Clarinet-BB "), Instrument::Finde("clarinet-bb"));
    EXPECT_EQ(Instrument::Finde("kazoo"), nullptr);
    EXPECT_EQ(Instrument::Finde(""), nullptr);
    EXPECT_EQ(Instrument::Finde("piano2"), nullptr);
}

class OwnInstrument : public FreshProgramTest {};

TEST_F(OwnInstrument, IsThePianoUntilChosenAndThePianoForAnUnknownSetting) {
    // Eigenes reads the setting on every call: overwriting it with "kazoo" changes the answer
    // without another WaehleEigenes.
    EXPECT_EQ(&Instrument::Eigenes(), &Instrument::Klavier());
    Instrument::WaehleEigenes(*Instrument::Finde("alto-sax"));
    EXPECT_EQ(IniClass::Lesen("", "Allgemein", "EigenesInstrument"), "alto-sax");
    EXPECT_STREQ(Instrument::Eigenes().Id, "alto-sax");
    IniClass::Schreiben("", "Allgemein", "EigenesInstrument", "kazoo");
    EXPECT_EQ(&Instrument::Eigenes(), &Instrument::Klavier());
}

}  // namespace
