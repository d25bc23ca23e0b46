// Rhythm lessons: their keys, what the loader does with each bad value (one line on standard
// output and a sound lesson), lessons without the keys reading as before, and the shipped
// rhythm book.

#include <gtest/gtest.h>

#include <numeric>

#include "data/Files.h"
#include "data/ZipArchive.h"
#include "lessons/LektionRhythmus.h"
#include "lessons/LessonFixture.h"
#include "support/DiagnosticsCapture.h"
#include "text/Text.h"

namespace {

using Rhythmus::Wert;

const char* const kFiveNotes = "22|25|28|31|34";  // C4 to G4

// The fields of `Wert` are set as value, dotted, rest and triplet, matching the texts "4", "2.",
// "p4" and "t8".
const Wert kViertel{4, false, false, false};
const Wert kAchtel{8, false, false, false};
const Wert kPunktierteHalbe{2, true, false, false};
const Wert kViertelpause{4, false, true, false};
const Wert kTriole{8, false, false, true};

// The keys of a good rhythm lesson; a row replaces or removes some.
Keys rhythmKeys(const Keys& geaendert) {
    // Every key in this set is valid, so any diagnostic line in a test comes from the rows it
    // changes.
    Keys keys = {{"Rhythmus", "1"},  {"Takt", "3/4"},    {"Werte", "4|4|8|8|2.|p4"},
                 {"TempoVon", "60"}, {"TempoBis", "90"}, {"Takte", "12"}};
    // A changed key replaces the value of the same key in place; a new key is appended. The value
    // "<absent>" leaves the key out of the section.
    for (const auto& [key, value] : geaendert) {
        bool ersetzt = false;
        for (auto& eintrag : keys)
            if (eintrag.first == key) eintrag.second = value, ersetzt = true;
        if (!ersetzt) keys.emplace_back(key, value);
    }
    return keys;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    // Empty pieces are dropped, so a trailing newline does not count as a second line.
    for (const std::string& line : text::split(text, '\n'))
        if (!line.empty()) lines.push_back(line);
    return lines;
}

TEST_F(LessonTest, TheRhythmKeysAreRead) {
    DiagnosticsCapture capture;
    writeLessons(sectionText(1, kFiveNotes, rhythmKeys({})));
    LadeLektion(1, 0);
    const Lektion& l = *Lektion::AktLektion;
    EXPECT_EQ(l.Rhythmus, 1);
    EXPECT_EQ(l.TaktZaehler, 3);
    EXPECT_EQ(l.TaktNenner, 4);
    // The six values keep the order of the Werte text, and the output must stay empty for a valid
    // lesson.
    EXPECT_EQ(l.RhythmusWerte, (std::vector<Wert>{kViertel, kViertel, kAchtel, kAchtel,
                                                  kPunktierteHalbe, kViertelpause}));
    EXPECT_EQ(l.TempoVon, 60);
    EXPECT_EQ(l.TempoBis, 90);
    EXPECT_EQ(l.PruefungsTakte, 12);
    EXPECT_TRUE(FragtRhythmus(l));
    EXPECT_EQ(l.Anzahl, 5) << "the notes are read as for any lesson";
    EXPECT_EQ(capture.take(), "");
}

TEST_F(LessonTest, RhythmWithPitchTakesItsNotes) {
    // With Rhythmus 2 the notes are kept as well, and "6/8" splits into 6 and 8.
    writeLessons(sectionText(1, kFiveNotes, rhythmKeys({{"Rhythmus", "2"}, {"Takt", "6/8"}})));
    LadeLektion(1, 0);
    const Lektion& l = *Lektion::AktLektion;
    EXPECT_EQ(l.Rhythmus, 2);
    EXPECT_EQ(notesOf(l), (std::vector<int>{22, 25, 28, 31, 34}));
    EXPECT_EQ(l.TaktZaehler, 6);
    EXPECT_EQ(l.TaktNenner, 8);
    EXPECT_TRUE(FragtRhythmus(l));
}

TEST_F(LessonTest, AbsentRhythmKeysTakeTheirDefaults) {
    struct Row {
        Keys keys;
        int von, bis;
        const char* what;
    };
    // With no tempo keys the tempo is 60. A Tempo key of 72 fills both bounds. TempoBis missing
    // takes the value of TempoVon. None of these rows may print anything.
    const Row rows[] = {
        {{{"TempoVon", "<absent>"}, {"TempoBis", "<absent>"}}, 60, 60, "no tempo at all"},
        {{{"TempoVon", "<absent>"}, {"TempoBis", "<absent>"}, {"Tempo", "72"}},
         72,
         72,
         "the piece's tempo"},
        {{{"TempoBis", "<absent>"}}, 60, 60, "TempoBis is TempoVon"},
    };
    for (const Row& row : rows) {
        DiagnosticsCapture capture;
        Keys keys = rhythmKeys(row.keys);
        // Takt and Takte are removed in every row, so the 4/4 time and 8 test bars checked below
        // are their defaults.
        for (auto& [key, value] : keys)
            if (key == "Takt" || key == "Takte") value = "<absent>";
        writeLessons(sectionText(1, kFiveNotes, keys));
        LadeLektion(1, 0);
        const Lektion& l = *Lektion::AktLektion;
        EXPECT_EQ(l.TempoVon, row.von) << row.what;
        EXPECT_EQ(l.TempoBis, row.bis) << row.what;
        EXPECT_EQ(l.PruefungsTakte, 8) << row.what;
        EXPECT_EQ(l.TaktZaehler, 4) << row.what;
        EXPECT_EQ(l.TaktNenner, 4) << row.what;
        EXPECT_EQ(capture.take(), "") << row.what;
    }
}

// Each bad value: the lesson still loads, says so in one line, and reads soundly.
TEST_F(LessonTest, EveryBadRhythmValueIsSaidInOneLineAndReadSoundly) {
    struct Row {
        Keys keys;
        const char* said;
        std::function<void(const Lektion&)> expect;
    };
    auto asksNothing = [](const Lektion& l) {
        EXPECT_NE(l.Rhythmus, 0);
        EXPECT_TRUE(l.RhythmusWerte.empty());
        EXPECT_FALSE(FragtRhythmus(l));
    };
    // In "4|x|4|3|t8" the unknown "x" and "3" are dropped, which leaves quarter, quarter and an
    // eighth triplet.
    const Row rows[] = {
        {{{"Werte", "4|x|4|3|t8"}},
         "the values \"x\", \"3\" in Werte, which are none; they are left out",
         [](const Lektion& l) {
             EXPECT_EQ(l.RhythmusWerte, (std::vector<Wert>{kViertel, kViertel, kTriole}));
         }},
        {{{"Takt", "4/4"}, {"Werte", "2."}}, "cannot fill a bar of 4/4", asksNothing},
        {{{"Takt", "3/8"}, {"Werte", "4|2"}}, "cannot fill a bar of 3/8", asksNothing},
        {{{"Werte", "p4|p2"}}, "names no note value", asksNothing},
        {{{"Werte", "<absent>"}}, "names no note value", asksNothing},
        {{{"Takt", "5/4"}}, "\"5/4\", which a rhythm is not written in", asksNothing},
        {{{"Takt", "drei"}}, "\"drei\", which a rhythm is not written in", asksNothing},
        {{{"TempoVon", "20"}},
         "TempoVon 20, outside 30 to 240 quarter notes per minute; it is played at 30",
         [](const Lektion& l) {
             EXPECT_EQ(l.TempoVon, 30);
             EXPECT_EQ(l.TempoBis, 90);
         }},
        {{{"TempoBis", "300"}},
         "TempoBis 300, outside 30 to 240 quarter notes per minute; it is played at 240",
         [](const Lektion& l) {
             EXPECT_EQ(l.TempoVon, 60);
             EXPECT_EQ(l.TempoBis, 240);
         }},
        {{{"TempoVon", "100"}, {"TempoBis", "80"}},
         "TempoVon 100 above TempoBis 80; the two are swapped",
         [](const Lektion& l) {
             EXPECT_EQ(l.TempoVon, 80);
             EXPECT_EQ(l.TempoBis, 100);
         }},
        {{{"TempoVon", "schnell"}},
         "TempoVon \"schnell\", which is no number; it reads as 60",
         [](const Lektion& l) { EXPECT_EQ(l.TempoVon, 60); }},
        {{{"Takte", "0"}},
         "Takte \"0\", which is no number of bars from 1 to 64",
         [](const Lektion& l) { EXPECT_EQ(l.PruefungsTakte, 8); }},
        {{{"Takte", "viele"}},
         "Takte \"viele\"",
         [](const Lektion& l) { EXPECT_EQ(l.PruefungsTakte, 8); }},
        {{{"Rhythmus", "7"}},
         "Rhythmus \"7\", which is none of 0, 1, 2; it asks no rhythm",
         [](const Lektion& l) {
             EXPECT_EQ(l.Rhythmus, 0);
             EXPECT_TRUE(l.RhythmusWerte.empty());
             EXPECT_EQ(l.Anzahl, 5) << "it asks its notes";
         }},
    };
    for (const Row& row : rows) {
        DiagnosticsCapture capture;
        writeLessons(sectionText(1, kFiveNotes, rhythmKeys(row.keys)));
        LadeLektion(1, 0);
        const std::vector<std::string> lines = linesOf(capture.take());
        // Each bad value must give exactly one line, and that line must quote the problem and the
        // section "Lesen 1".
        ASSERT_EQ(lines.size(), 1u) << row.said;
        EXPECT_NE(lines[0].find(row.said), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find("Lesen 1"), std::string::npos) << lines[0];
        row.expect(*Lektion::AktLektion);
    }
}

TEST_F(LessonTest, RhythmWithPitchWithoutNotesAsksRhythmOnly) {
    DiagnosticsCapture capture;
    // Rhythmus 2 with no notes drops to 1 and says so in a line.
    writeLessons(sectionText(1, "", rhythmKeys({{"Rhythmus", "2"}})));
    LadeLektion(1, 0);
    const Lektion& l = *Lektion::AktLektion;
    EXPECT_EQ(l.Rhythmus, 1);
    EXPECT_TRUE(FragtRhythmus(l));
    EXPECT_NE(capture.take().find("asks rhythm with pitch but has no notes; it asks rhythm only"),
              std::string::npos);
}

// A lesson without "Rhythmus" reads as before: its stray rhythm keys, and a "Takt" without a
// read-through, change nothing.
TEST_F(LessonTest, ALessonWithoutRhythmusReadsAsBefore) {
    DiagnosticsCapture capture;
    // Without Rhythmus, the stray TempoVon 20 and Werte "x" are ignored, and no line is printed.
    // Its tempi stay 0, just as for section 2, which has no rhythm keys at all.
    Keys keys = rhythmKeys({{"Rhythmus", "<absent>"}, {"TempoVon", "20"}, {"Werte", "x"}});
    writeLessons(sectionText(1, kFiveNotes, keys) + sectionText(2, kFiveNotes));
    for (int nummer : {1, 2}) {
        LadeLektion(nummer, 0);
        const Lektion& l = *Lektion::AktLektion;
        EXPECT_EQ(l.Rhythmus, 0) << nummer;
        EXPECT_TRUE(l.RhythmusWerte.empty()) << nummer;
        EXPECT_EQ(l.TempoVon, 0) << nummer;
        EXPECT_EQ(l.TempoBis, 0) << nummer;
        EXPECT_EQ(l.PruefungsTakte, 8) << nummer;
        EXPECT_EQ(l.TaktZaehler, 4) << nummer;
        EXPECT_EQ(l.TaktNenner, 4) << nummer;
        EXPECT_FALSE(FragtRhythmus(l)) << nummer;
        EXPECT_EQ(notesOf(l), (std::vector<int>{22, 25, 28, 31, 34})) << nummer;
    }
    EXPECT_EQ(capture.take(), "");
}

TEST_F(LessonTest, AWizardsLessonSavedOverARhythmLessonAsksNotes) {
    writeLessons(sectionText(1, kFiveNotes, rhythmKeys({})));
    LektionsEntwurf entwurf;
    entwurf.Name = "Notes";
    entwurf.Noten = kFiveNotes;
    // Saving a draft must remove every rhythm key from the section, Takt included, so the lesson
    // asks notes again.
    SaveLektion(1, entwurf);
    IniClass::UpdateIniFile(lessonFile());
    for (const char* key : {"Rhythmus", "Werte", "TempoVon", "TempoBis", "Takte", "Takt"})
        EXPECT_EQ(IniClass::Lesen(lessonFile(), lessonSection(1), key), "") << key;
    const auto lektion = readLesson(1, 0);
    EXPECT_EQ(lektion->Rhythmus, 0);
    EXPECT_FALSE(FragtRhythmus(*lektion));
}

TEST_F(LessonTest, ValuesReadBackAsTheirText) {
    std::vector<std::string> unbekannt;
    // Spaces around a value are trimmed, empty fields are skipped, and unknown texts are
    // collected. The rest writes back in the same notation.
    const std::vector<Wert> werte = WerteAusText(" 4 |8.||p8|t8|1|nix", unbekannt);
    EXPECT_EQ(WerteText(werte), "4|8.|p8|t8|1");
    EXPECT_EQ(unbekannt, std::vector<std::string>{"nix"});
}

std::vector<std::string> rhythmBookFiles() {
    std::vector<std::string> dateien;
    // If DATEN.ZIP is not registered, the list stays empty and the count check below fails.
    // `rfind` with position 0 tests whether the lowercased name starts with the prefix.
    if (const ZipArchive* archiv = ZipArchive::registered("DATEN.ZIP"))
        for (const std::string& member : archiv->members())
            if (text::asciiLower(member).rfind("rhythmuslektionen.ini.", 0) == 0)
                dateien.push_back(member);
    return dateien;
}

// Every lesson of the rhythm book loads without a word, asks rhythm in a supported time
// signature within the tempo limits, and its values fill bars of that signature.
TEST_F(LessonTest, EveryLessonOfTheRhythmBookAsksRhythmItCanWrite) {
    const std::vector<std::string> dateien = rhythmBookFiles();
    ASSERT_EQ(dateien.size(), 7u) << "one file in each language";
    MersenneRandom dice;
    // A fixed seed makes the 20 filled bars per lesson the same on every run.
    dice.seed(34);
    for (const std::string& datei : dateien) {
        ASSERT_TRUE(Files::copy(DatenPfad + datei, lessonFile())) << datei;
        IniClass::UpdateIniFile(lessonFile());
        int lektionen = 0, mitTon = 0;
        // Only sections with a Name count as lessons; each one must load silently and ask a rhythm
        // in a supported time signature.
        for (int nummer = 1; nummer <= 99; ++nummer) {
            if (IniClass::Lesen(lessonFile(), lessonSection(nummer), "Name").empty()) continue;
            ++lektionen;
            const std::string wo = datei + " lesson " + std::to_string(nummer);
            DiagnosticsCapture capture;
            LadeLektion(nummer, 0);
            EXPECT_EQ(capture.take(), "") << wo;
            const Lektion& l = *Lektion::AktLektion;
            ASSERT_TRUE(FragtRhythmus(l)) << wo;
            mitTon += l.Rhythmus == 2;
            const Rhythmus::Taktart art = TaktartVon(l);
            ASSERT_TRUE(Rhythmus::Unterstuetzt(art)) << wo;
            EXPECT_TRUE(Rhythmus::KannFuellen(art, l.RhythmusWerte)) << wo;
            EXPECT_LE(kLangsamstesTempo, l.TempoVon) << wo;
            EXPECT_LE(l.TempoVon, l.TempoBis) << wo;
            EXPECT_LE(l.TempoBis, kSchnellstesTempo) << wo;
            EXPECT_GE(l.PruefungsTakte, 8) << wo;
            EXPECT_GT(l.Anzahl, 0) << wo << ": the other methods ask its notes";
            // Each filled bar's durations must add up to exactly one bar of the lesson's time
            // signature.
            for (int takt = 0; takt < 20; ++takt) {
                const auto gefuellt = Rhythmus::FuelleTakt(art, l.RhythmusWerte, dice);
                ASSERT_TRUE(gefuellt) << wo;
                int dauer = 0;
                for (const Rhythmus::RhythmusEreignis& e : gefuellt->Ereignisse) dauer += e.Dauer;
                EXPECT_EQ(dauer, Rhythmus::TaktLaenge(art)) << wo;
            }
        }
        // Every file must hold at least 16 lessons, at least 3 of them asking rhythm with pitch.
        EXPECT_GE(lektionen, 16) << datei;
        EXPECT_GE(mitTon, 3) << datei << ": a few lessons of rhythm with pitch";
    }
}

}  // namespace
