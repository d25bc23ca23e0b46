// What the rest of the program asks of a lesson, and saving the wizard's lessons.

#include <gtest/gtest.h>

#include "data/Files.h"
#include "exercise/SpielFenster.h"
#include "lessons/LessonFixture.h"
#include "notation/NotenFenster.h"

namespace {

Lektion lessonOf(const std::string& noten) {
    Lektion lektion;
    // `FindExtrema` is called after filling the notes so that `MinimumMidi` and `MaximumMidi` are
    // set for the tests that read them.
    lektion.NotenFeldAusString(noten, 0);
    lektion.FindExtrema();
    return lektion;
}

struct InLessonCase {
    // A non-zero midi asks by pitch. With midi 0, chroma is asked as a spelling, and modulo 1 asks
    // it by letter, that is modulo 21.
    int midi, chroma, modulo, expected;
};

class InLesson : public LessonTest, public ::testing::WithParamInterface<InLessonCase> {};

TEST_P(InLesson, AsksByPitchSpellingOrLetter) {
    const InLessonCase& c = GetParam();
    Lektion lektion = lessonOf("22|27|143");  // C4, Eb4, C3 in the bass
    EXPECT_EQ(lektion.IstInLektion(c.midi, c.chroma, c.modulo), c.expected);
}

// Case 61/22/1 gives 0, so a given pitch decides on its own. 143 is found written, but 122 is not,
// although both are a C. With modulo, 1 matches 22, while 43 finds nothing.
INSTANTIATE_TEST_SUITE_P(Lessons, InLesson,
                         ::testing::Values(InLessonCase{60, 0, 0, 1},    // C4 sounds
                                           InLessonCase{63, 0, 0, 1},    // Eb4 sounds
                                           InLessonCase{48, 0, 0, 1},    // C3 sounds
                                           InLessonCase{61, 22, 1, 0},   // MIDI rules alone
                                           InLessonCase{0, 22, 0, 1},    // written as 22
                                           InLessonCase{0, 143, 0, 1},   // written as 143
                                           InLessonCase{0, 1, 0, 0},     // not written as 1
                                           InLessonCase{0, 1, 1, 1},     // 22 mod 21 is 1
                                           InLessonCase{0, 6, 1, 1},     // Eb by its letter
                                           InLessonCase{0, 5, 1, 0},     // no D#
                                           InLessonCase{0, 122, 0, 0},   // C4 in the bass
                                           InLessonCase{0, 43, 1, 0}));  // no spelling 43

TEST_F(LessonTest, AnEmptyLessonHoldsNothing) {
    Lektion lektion;
    // An empty lesson answers 0 both by pitch and by letter.
    EXPECT_EQ(lektion.IstInLektion(60, 0, 0), 0);
    EXPECT_EQ(lektion.IstInLektion(0, 0, 1), 0);
}

struct LettersCase {
    const char* noten;
    const char* expected;
};

class Letters : public LessonTest, public ::testing::WithParamInterface<LettersCase> {};

TEST_P(Letters, NameEachSpellingOnce) {
    EXPECT_EQ(lessonOf(GetParam().noten).AlleBuchstaben(), GetParam().expected);
}

// Names follow the order of first appearance, joined by "|". A name is skipped when the text built
// so far already contains it, so "27|28" gives only "ES" while "28|27" gives "E|ES". Spellings 22,
// 122 and 43 share the letter C and give it once.
INSTANTIATE_TEST_SUITE_P(Lessons, Letters,
                         ::testing::Values(LettersCase{"22|25|28", "C|D|E"},
                                           LettersCase{"27|28", "ES"},  // E lies inside ES
                                           LettersCase{"28|27", "E|ES"},
                                           LettersCase{"22|23|25", "C|CIS|D"},
                                           LettersCase{"22|122|43", "C"},  // one per letter
                                           LettersCase{"39|40|41", "B|H|HIS"},
                                           LettersCase{"21|30|29", "CES|FES|EIS"},
                                           LettersCase{"", ""}));

TEST_F(LessonTest, AccidentalsAreFoundInEitherClef) {
    // The result is 1 as soon as any note, treble or bass, carries a sharp or a flat.
    EXPECT_EQ(lessonOf("22|25|28").EnthaeltVorZeichen(), 0);
    EXPECT_EQ(lessonOf("22|23").EnthaeltVorZeichen(), 1);    // C#
    EXPECT_EQ(lessonOf("22|24").EnthaeltVorZeichen(), 1);    // Db
    EXPECT_EQ(lessonOf("122|138").EnthaeltVorZeichen(), 1);  // bass A#
    EXPECT_EQ(lessonOf("22|95").EnthaeltVorZeichen(), 0);    // a rest is no note
}

TEST_F(LessonTest, ExtremaAreTheLowestAndHighestPitch) {
    // The lowest and highest pitches are neither the first nor the last notes given, so both
    // extrema come from scanning every note.
    Lektion lektion = lessonOf("28|143|46|101");
    EXPECT_EQ(lektion.MinimumMidi, 24);
    EXPECT_EQ(lektion.MaximumMidi, 74);
}

TEST_F(LessonTest, ASpellingOfAPitchIsDrawnAmongTheFirstSix) {
    // Six C4 and then B#3, the same pitch: only the first six spellings count.
    Lektion lektion = lessonOf("22|22|22|22|22|22|20|25");
    // The dice always returns its upper bound, yet 22 comes back, not 20. So the B#3 in seventh
    // place is never among the candidates.
    ScriptedRandom highest([](int, int high) { return high; });
    useDice(highest);
    EXPECT_EQ(lektion.ChromaAusLektion(60), 22);

    Lektion zwei = lessonOf("23|25|24");  // C#4 and Db4
    ScriptedRandom lowest([](int low, int) { return low; });
    useDice(lowest);
    // C#4 and Db4 both sound 61. The lowest draw gives the first candidate and the highest draw
    // the last; a pitch the lesson lacks gives -1.
    EXPECT_EQ(zwei.ChromaAusLektion(61), 23);
    useDice(highest);
    EXPECT_EQ(zwei.ChromaAusLektion(61), 24);
    EXPECT_EQ(zwei.ChromaAusLektion(70), -1);  // nothing to return
}

TEST_F(LessonTest, ANoteOfASpellingComesFromEitherClefAndAnyOctave) {
    Lektion lektion = lessonOf("22|25|43|164");
    // The candidates for letter 1 are 22, 43 and 164 in lesson order, and the dice answers 0, 1, 2
    // pick them in turn.
    ScriptedRandom dice = answersInTurn({0, 1, 2, 0});
    useDice(dice);
    std::vector<int> gezogen;
    for (int i = 0; i < 3; ++i) gezogen.push_back(lektion.ChromaAusModulo(1));
    EXPECT_EQ(gezogen, (std::vector<int>{22, 43, 164}));
    EXPECT_EQ(lektion.ChromaAusModulo(22), 22);  // 22 mod 21 is the spelling 1 again
    EXPECT_EQ(lektion.ChromaAusModulo(4), 25);
    EXPECT_EQ(lektion.ChromaAusModulo(7), -1);
}

TEST_F(LessonTest, AllNotesGoOnTheMainStaffAsQuarters) {
    // `CreateIt` must run first so that `Haupt` exists for `SendeAlle` to write to.
    SpielFenster::CreateIt(10, 10);
    Lektion lektion = lessonOf("22|25|143");
    // `SendeAlle` must reset `TaktSumme` from 5 to 0. It places every note as a quarter (Lang 2)
    // at TaktPos 2 and keeps its spelling, bass notes included.
    TaktSumme = 5;
    lektion.SendeAlle(SpielFenster::Haupt.get());
    ASSERT_EQ(SpielFenster::Haupt->Liste.size(), 3u);
    std::vector<int> geschrieben;
    for (const auto& note : SpielFenster::Haupt->Liste) {
        EXPECT_EQ(note->Lang, 2);
        EXPECT_EQ(note->TaktPos, 2);
        geschrieben.push_back(note->ChromaEcht);
    }
    EXPECT_EQ(geschrieben, (std::vector<int>{22, 25, 143}));
    EXPECT_EQ(NotenFenster::VorTaktpos, 2);
    EXPECT_EQ(TaktSumme, 0);
}

// Learn and see shows each note of the lesson on its own: its accidental is the one it
// needs against the key signature, whatever the staff held before and whatever note came
// before it.
struct ShownAccidentalsCase {
    int tonart;
    const char* noten;
    std::vector<int> vorzeichen;  // 0 none, 1 sharp, 2 flat, 3 natural
};

// gtest prints a parameter through this `PrintTo` overload, so a failing case names its key and
// notes.
void PrintTo(const ShownAccidentalsCase& c, std::ostream* os) {
    *os << "key " << c.tonart << ", notes " << c.noten;
}

class ShownAccidentals : public LessonTest,
                         public ::testing::WithParamInterface<ShownAccidentalsCase> {};

TEST_P(ShownAccidentals, AreTheNotesOwnAgainstTheKey) {
    const ShownAccidentalsCase& c = GetParam();
    SpielFenster::CreateIt(10, 10);
    NotenFenster& haupt = *SpielFenster::Haupt;
    // The staff takes the case's key, then `SetzeVersetzung` leaves a flat on B4. The C major case
    // proves that this flat is not carried into the lesson's notes.
    haupt.ChangeWindow(0, 0, 0, 1, c.tonart);
    haupt.SetzeVersetzung(13, 0, 2);  // a flat the staff kept from before: B4 in the treble
    lessonOf(c.noten).SendeAlle(&haupt);
    std::vector<int> gezeigt;
    for (const auto& note : haupt.Liste) gezeigt.push_back(note->VorZeichen);
    EXPECT_EQ(gezeigt, c.vorzeichen) << c.noten << " with key " << c.tonart;
}

// In E minor, F#5 is in the signature and shows nothing. F5 needs a natural (3). The next F#5
// again shows nothing, because each note is judged against the key alone, not against the note
// before it.
INSTANTIATE_TEST_SUITE_P(Lessons, ShownAccidentals,
                         ::testing::Values(
                             // E minor (signature F sharp): F#5, F5, F#5.
                             ShownAccidentalsCase{7, "53|52|53", {0, 3, 0}},
                             // G major: the same signature, F#4 twice.
                             ShownAccidentalsCase{7, "32|32", {0, 0}},
                             // C major: C#4 twice, then C4; B4 shows no flat the staff kept.
                             ShownAccidentalsCase{0, "23|23|22|40", {1, 1, 0, 0}},
                             // F major (signature B flat): Bb4, B4, Bb4.
                             ShownAccidentalsCase{5, "39|40|39", {0, 3, 0}},
                             // A minor, harmonic: G#4 and G#5 each show their sharp.
                             ShownAccidentalsCase{0, "35|56", {1, 1}}));

TEST_F(LessonTest, ShowingAllNotesWithoutAStaffOnlyResetsTheBar) {
    TaktSumme = 5;
    // With no staff, the only effect must be that `TaktSumme` drops to 0.
    lessonOf("22").SendeAlle(nullptr);
    EXPECT_EQ(TaktSumme, 0);
}

TEST_F(LessonTest, TheFirstSectionWithoutANameIsFree) {
    // The free section is the lowest one from 1 without a Name: 17 after sixteen named sections, 2
    // for a gap at 2, and 1 for an empty file. When all 99 are named, 99 is returned anyway.
    std::string sechzehn;
    for (int n = 1; n <= 16; ++n) sechzehn += sectionText(n, "22");
    writeLessons(sechzehn);
    EXPECT_EQ(FindeFreiINILektion(), 17);

    writeLessons(sectionText(1, "22") + sectionText(2, "22", {{"Name", "<absent>"}}) +
                 sectionText(3, "22"));
    EXPECT_EQ(FindeFreiINILektion(), 2);

    writeLessons("");
    EXPECT_EQ(FindeFreiINILektion(), 1);

    std::string alle;
    for (int n = 1; n <= 99; ++n) alle += sectionText(n, "22");
    writeLessons(alle);
    EXPECT_EQ(FindeFreiINILektion(), 99);
}

LektionsEntwurf draft() {
    LektionsEntwurf e;
    // The non-ASCII characters in Name and Beschreibung must survive the save and read back byte
    // for byte.
    e.Name = "Übung für 5 € – äöü";
    e.Noten = "22|25|28|31|143";
    e.Tonart = 7;
    e.System = 3;
    // 999 has to come back unchanged in `MaxIntervall`, so the value is not limited on the way
    // through the file.
    e.Intervall = 999;
    e.MaxRichtig = 30;
    e.MaxFalsch = 10;
    e.SpielZeit = 60;
    e.Level = 3;
    e.ZweiHand = 1;
    e.Beschreibung = "Ein Preis von 3 €, größer = schöner";
    return e;
}

TEST_F(LessonTest, ASavedLessonComesBackFromTheFileUnchanged) {
    writeLessons(sectionText(1, "22") + sectionText(2, "25"));
    int nummer = FindeFreiINILektion();
    ASSERT_EQ(nummer, 3);
    SaveLektion(nummer, draft());
    // Rereading the file drops the cache, so the checks below see what `SaveLektion` actually
    // wrote.
    IniClass::UpdateIniFile(lessonFile());  // read the file, not the cache

    const std::string s = "Lesen 3";
    EXPECT_EQ(IniClass::Lesen(lessonFile(), s, "Name"), draft().Name);
    EXPECT_EQ(IniClass::Lesen(lessonFile(), s, "Beschreibung"), draft().Beschreibung);
    EXPECT_EQ(IniClass::Lesen(lessonFile(), s, "Oktave"), "0");
    // Besides the draft's fields, a save writes Oktave 0 and a "-" key holding a run of 53
    // asterisks.
    EXPECT_EQ(IniClass::Lesen(lessonFile(), s, "-"), std::string(53, '*'));
    EXPECT_EQ(IniClass::Lesen(lessonFile(), "Lesen 2", "Noten"), "25");  // others stay

    // Reloading maps Intervall to `MaxIntervall` and ZweiHand to `AlsZweiHand`, and it leaves
    // section 4 as the next free one.
    WechsleLektion(nummer, 0);
    const Lektion& l = *Lektion::AktLektion;
    EXPECT_EQ(l.Name, draft().Name);
    EXPECT_EQ(notesOf(l), (std::vector<int>{22, 25, 28, 31, 143}));
    EXPECT_EQ(l.Tonart, 7);
    EXPECT_EQ(l.System, 3);
    EXPECT_EQ(l.MaxIntervall, 999);
    EXPECT_EQ(l.MaxRichtig, 30);
    EXPECT_EQ(l.MaxFalsch, 10);
    EXPECT_EQ(l.SpielZeit, 60);
    EXPECT_EQ(l.Level, 3);
    EXPECT_EQ(l.AlsZweiHand, 1);
    EXPECT_EQ(FindeFreiINILektion(), 4);
}

TEST_F(LessonTest, SavingWritesTheKeysInTheirOrder) {
    SaveLektion(5, draft());
    std::string text = *Files::readText(lessonFile());
    size_t vorher = text.find("[Lesen 5]\r\n");
    ASSERT_NE(vorher, std::string::npos);
    for (const char* key :
         {"Name=", "Noten=", "Tonart=", "Oktave=", "System=", "Intervall=", "MaxRichtig=",
          "MaxFalsch=", "SpielZeit=", "Level=", "ZweiHand=", "Beschreibung=", "-="}) {
        // Each key is searched from the previous one's place, each at the start of a CRLF line, so
        // the keys must appear in this order after the header.
        size_t stelle = text.find(std::string("\r\n") + key, vorher);
        ASSERT_NE(stelle, std::string::npos) << key;
        EXPECT_GT(stelle, vorher) << key;
        vorher = stelle;
    }
}

TEST_F(LessonTest, SavedTextsStayOnOneLineAndInTheirSection) {
    writeLessons(sectionText(1, "22"));
    LektionsEntwurf e = draft();
    e.Name = "Teil [2]";
    e.Beschreibung = "erste Zeile\r\nzweite Zeile";
    SaveLektion(2, e);
    IniClass::UpdateIniFile(lessonFile());
    // An opening bracket in the name becomes "(" while "]" stays. The CRLF in the description
    // becomes two spaces, and Level still reading 3 shows the description did not spill over it.
    EXPECT_EQ(IniClass::Lesen(lessonFile(), "Lesen 2", "Name"), "Teil (2]");
    EXPECT_EQ(IniClass::Lesen(lessonFile(), "Lesen 2", "Beschreibung"),
              "erste Zeile  zweite Zeile");
    EXPECT_EQ(IniClass::Lesen(lessonFile(), "Lesen 2", "Level"), "3");  // not cut off
}

TEST_F(LessonTest, ALessonSavedOverAnotherDropsItsTransposition) {
    // Section 99 had Tonart 2 and Transpose "?", with `Transposer::Transpose` at 7. After the
    // save, the reload must report Transpose 0 and the draft's notes unmoved.
    writeLessons(sectionText(99, "22|25", {{"Tonart", "2"}, {"Transpose", "?"}}));
    Transposer::Transpose = 7;
    SaveLektion(99, draft());
    WechsleLektion(99, 0);
    EXPECT_EQ(Lektion::AktLektion->Transpose, 0);
    EXPECT_EQ(notesOf(*Lektion::AktLektion), (std::vector<int>{22, 25, 28, 31, 143}));
}

}  // namespace
