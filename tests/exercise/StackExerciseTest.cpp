// Stacks asked in the exercise and answered whole: a chord played within the chord window,
// a wrong note marked, letters in turn, a named interval, the examination counting a stack
// as one question.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ExerciseFixture.h"
#include "exercise/StapelSpiel.h"
#include "i18n/Sprache.h"
#include "input/StapelNamenFeld.h"
#include "music/Akkord.h"
#include "sound/SoundTyp.h"
#include "state/AntwortEmpfaenger.h"

namespace {

// Fixture helpers build a stack lesson, find the stack being asked, read the sounds started and
// feed MIDI keys. Each test then drives the exercise through the menu and ticks, and checks the
// counters and note flags.
class StackExercise : public ExerciseTest {
  protected:
    // A lesson of C4 E4 G4 asking the C major triad (or the thirds between them).
    void useStackLesson(int stapel, const std::string& arten, int antwort, int maxRichtig = 10) {
        // The lesson text uses CRLF line ends and takes its values from the arguments. For
        // example, useStackLesson(2, "maj", 1) writes "Stapel=2", "StapelArten=maj" and
        // "StapelAntwort=1". In these tests Stapel 2 asks three heads and Stapel 1 asks two.
        std::string text =
            "[Lesen 1]\r\nName=Stacks\r\nNoten=22|28|34\r\nSystem=1\r\nTonart=0\r\n"
            "Transpose=0\r\nIntervall=99\r\nZweiHand=0\r\nSpielZeit=60\r\n"
            "MaxRichtig=" +
            std::to_string(maxRichtig) +
            "\r\nMaxFalsch=3\r\nLevel=1\r\nStapel=" + std::to_string(stapel) +
            "\r\nStapelArten=" + arten + "\r\nStapelAntwort=" + std::to_string(antwort) + "\r\n";
        // Writing the file alone leaves the old cached text in use. UpdateIniFile must be given
        // the same name string to drop that cache, and only then does WechsleLektion load lesson 1
        // from the new text.
        writeFile(AppPfad + "Lektionen.ini", text);
        IniClass::UpdateIniFile(AppPfad + "Lektionen.ini");
        WechsleLektion(1, 0);
    }
    // The heads of the stack asked now, lowest first.
    std::vector<std::shared_ptr<Note>> askedStack() {
        std::vector<std::shared_ptr<Note>> heads;
        Note* first = waitForNote();
        // With no asked note, or an asked note outside any stack, the result is empty, so the
        // callers' size assertions fail with 0.
        if (!first || !first->Stapel) return heads;
        // Heads are grouped by the identity of their Stapel pointer, so notes from another stack
        // with the same pitches are not gathered.
        for (const auto& note : SpielFenster::Haupt->Liste)
            if (note->Stapel == first->Stapel) heads.push_back(note);
        return heads;
    }
    // The notes of every sound started since the list was cleared, by starting time.
    static std::map<int, std::set<int>> startedSounds() {
        std::map<int, std::set<int>> started;
        // Entries with Volume 0 are skipped. Keying by Zeit puts a chord struck at once under one
        // time, for example {t: {60, 64, 67}}.
        for (const auto& sound : SoundTyp::SoundListe)
            if (sound.Volume > 0) started[sound.Zeit].insert(sound.Ton);
        return started;
    }
    // Keys played on a MIDI keyboard `apartMs` apart, each taken from the queue at once.
    void playKeys(const std::vector<int>& keys, int apartMs) {
        for (int key : keys) {
            MidiMessageTyp message;
            message.Typ = 9;
            message.Note = key;
            message.Volume = 90;
            // Each key goes onto the MIDI input queue as one message. The tick that follows moves
            // the clock by apartMs, so the next key arrives that much later. A gap of 0 still gets
            // a tick of 1 so that each message is handled on its own.
            MIDI::InMessages.push_back(message);
            tick(apartMs > 0 ? apartMs : 1);
        }
        // The counters are read only after this wait, so a chord whose keys fit inside the window
        // is judged before the checks.
        ticksFor(100);  // the window runs out
    }
};

// The keys arrive out of order (G, C, E) and 10 ms apart. The stack is judged as one set, so
// SpielerRichtig rises by 1, not by 3.
TEST_F(StackExercise, ATriadPlayedAsAChordIsOneRightAnswer) {
    useStackLesson(2, "maj", 1);
    menu(MDI::MENU_SINGLE);
    std::vector<std::shared_ptr<Note>> heads = askedStack();
    ASSERT_EQ(heads.size(), 3u);
    EXPECT_EQ(StapelSpiel::Gefragt()->akkord, akkord::kDur);
    playKeys({67, 60, 64}, 10);
    EXPECT_EQ(Spiel::SpielerRichtig, 1);
    EXPECT_EQ(Spiel::SpielerFalsch, 0);
    for (const auto& head : heads) EXPECT_EQ(head->Aktiv, 0) << "every head is answered";
}

TEST_F(StackExercise, AWrongNoteInTheChordIsWrongAndMarkedOnThatNote) {
    useStackLesson(2, "maj", 1);
    menu(MDI::MENU_SINGLE);
    std::vector<std::shared_ptr<Note>> heads = askedStack();
    ASSERT_EQ(heads.size(), 3u);
    // Heads are ordered lowest first, so heads[1] is the E that F replaced, and only it is marked.
    playKeys({60, 65, 67}, 10);  // F for E
    EXPECT_EQ(Spiel::SpielerFalsch, 1);
    EXPECT_EQ(Spiel::SpielerRichtig, 0);
    EXPECT_EQ(heads[1]->ErrorCheck, 1) << "the E was played wrongly";
    EXPECT_EQ(heads[0]->ErrorCheck, 0);
    EXPECT_EQ(heads[2]->ErrorCheck, 0);
    // The shared_ptrs are compared, so the very same note objects must still be asked.
    EXPECT_EQ(askedStack(), heads) << "the stack is still asked";
    playKeys({60, 64, 67}, 5);
    EXPECT_EQ(Spiel::SpielerRichtig, 1);
    // After the correct replay, SpielerFalsch stays at 1 because repeated tries at the same stack
    // add no further mistakes.
    EXPECT_EQ(Spiel::SpielerFalsch, 1) << "one mistake however often";
}

TEST_F(StackExercise, NotesPlayedFarApartAreNoChord) {
    useStackLesson(2, "maj", 1);
    menu(MDI::MENU_SINGLE);
    ASSERT_EQ(askedStack().size(), 3u);
    // At 200 ms apart the keys fall outside the window that applies without settings, so they form
    // no chord and count as one wrong answer.
    playKeys({60, 64, 67}, 200);
    EXPECT_EQ(Spiel::SpielerRichtig, 0);
    EXPECT_EQ(Spiel::SpielerFalsch, 1);
}

TEST_F(StackExercise, TheWindowComesFromTheSettings) {
    // An empty file name means the settings file. The window is written there before the lesson
    // starts.
    IniClass::Schreiben("", "Allgemein", "AkkordFenster", "500");
    useStackLesson(2, "maj", 1);
    menu(MDI::MENU_SINGLE);
    ASSERT_EQ(askedStack().size(), 3u);
    playKeys({60, 64, 67}, 200);
    EXPECT_EQ(Spiel::SpielerRichtig, 1) << "200 ms apart fit a window of 500 ms";
}

TEST_F(StackExercise, PianoClicksCollectUntilTheStackIsCompleteOrAWrongKeyComes) {
    useStackLesson(2, "maj", 1);
    menu(MDI::MENU_SINGLE);
    auto heads = askedStack();
    ASSERT_EQ(heads.size(), 3u);
    // Mouse clicks have no chord window, so 2000 ms between clicks still judges nothing.
    // Completing the stack adds exactly MausZeit to SpielerZeit, however long the clicks took.
    const int64_t started = Spiel::SpielerZeit;
    for (int key : {64, 67}) {
        SpielFenster::EmpfangeNote(key, AntwortEmpfaenger::Maus);
        ticksFor(2000);  // a click takes its time: no window
    }
    EXPECT_EQ(Spiel::SpielerRichtig + Spiel::SpielerFalsch, 0) << "one key still missing";
    SpielFenster::EmpfangeNote(60, AntwortEmpfaenger::Maus);
    EXPECT_EQ(Spiel::SpielerRichtig, 1);
    EXPECT_EQ(Spiel::SpielerZeit - started, SpielFenster::MausZeit) << "a mouse answer's credit";

    heads = askedStack();
    ASSERT_EQ(heads.size(), 3u);
    SpielFenster::EmpfangeNote(60, AntwortEmpfaenger::Maus);
    // A key outside the stack ends the collection at once, without waiting for the missing key.
    // The mistake is marked on heads[2], the G.
    SpielFenster::EmpfangeNote(66, AntwortEmpfaenger::Maus);  // F sharp: G was meant
    EXPECT_EQ(Spiel::SpielerFalsch, 1);
    EXPECT_EQ(heads[2]->ErrorCheck, 1);
    EXPECT_EQ(heads[0]->ErrorCheck + heads[1]->ErrorCheck, 0);
}

TEST_F(StackExercise, LettersInTurnAnswerAPlayedStack) {
    useStackLesson(2, "maj", 1);
    menu(MDI::MENU_SINGLE);
    ASSERT_EQ(askedStack().size(), 3u);
    // The letters come in a different order from the heads, and the set is still accepted.
    for (int spelling : {13, 1, 7}) {  // G, C, E
        SpielFenster::EmpfangeChroma(spelling, AntwortEmpfaenger::Tastatur);
        tick();
    }
    EXPECT_EQ(Spiel::SpielerRichtig, 1);
    EXPECT_EQ(Spiel::SpielerFalsch, 0);
}

TEST_F(StackExercise, TheNamingPanelAnswersAnInterval) {
    useStackLesson(1, "M3", 2);
    menu(MDI::MENU_SINGLE);
    ASSERT_EQ(askedStack().size(), 2u);
    // StapelAntwort 2 asks for a name. The wrong name counts one mistake and leaves the stack
    // asked, so the right name afterwards still scores.
    AntwortEmpfaenger::Aktiv().EmpfangeName(intervall::km3, AntwortEmpfaenger::Maus);
    EXPECT_EQ(Spiel::SpielerFalsch, 1);
    AntwortEmpfaenger::Aktiv().EmpfangeName(intervall::kM3, AntwortEmpfaenger::Maus);
    EXPECT_EQ(Spiel::SpielerRichtig, 1);
}

TEST_F(StackExercise, AClickOnThePanelNamesTheInterval) {
    useStackLesson(1, "m3|M3", 0);  // single notes name by default
    menu(MDI::MENU_SINGLE);
    ASSERT_EQ(askedStack().size(), 2u);
    tick();
    // One tick is needed before the panel shows. Arten lists the kinds in the order StapelArten
    // gave them, so button 0 is km3 and button 1 is kM3.
    ASSERT_TRUE(StapelNamenFeld::Sichtbar());
    ASSERT_TRUE(shows(IntervallName(intervall::kM3)));
    const std::vector<int> arten = StapelNamenFeld::Arten();
    ASSERT_EQ(arten, (std::vector<int>{intervall::km3, intervall::kM3}));
    // A click is a move, a press held over two ticks, and a release. The held press must give
    // exactly one answer.
    auto click = [&](int button) {
        int x, y;
        StapelNamenFeld::Mitte(button, x, y);
        Programm::HandleEvent({EventId::MouseMove, nullptr, 0, x, y});
        Programm::HandleEvent({EventId::MouseDown, nullptr, 1, x, y});
        tick();
        tick();  // held: one answer per press
        Programm::HandleEvent({EventId::MouseUp, nullptr, 1, x, y});
        tick();
    };
    click(0);
    EXPECT_EQ(Spiel::SpielerFalsch, 1);
    EXPECT_EQ(Spiel::SpielerRichtig, 0);
    click(1);
    EXPECT_EQ(Spiel::SpielerRichtig, 1);
    EXPECT_EQ(Spiel::SpielerFalsch, 1);
}

TEST_F(StackExercise, AChordIsNamedByItsRootAndQuality) {
    useStackLesson(2, "maj", 2);
    menu(MDI::MENU_SINGLE);
    ASSERT_EQ(askedStack().size(), 3u);
    // A chord name needs a root letter and then a quality. The right quality on the wrong root (E)
    // counts as wrong.
    SpielFenster::EmpfangeChroma(7, AntwortEmpfaenger::Maus);  // E: the wrong root
    AntwortEmpfaenger::Aktiv().EmpfangeName(akkord::kDur, AntwortEmpfaenger::Maus);
    EXPECT_EQ(Spiel::SpielerFalsch, 1);
    SpielFenster::EmpfangeChroma(1, AntwortEmpfaenger::Maus);  // C
    AntwortEmpfaenger::Aktiv().EmpfangeName(akkord::kDur, AntwortEmpfaenger::Maus);
    EXPECT_EQ(Spiel::SpielerRichtig, 1);
}

TEST_F(StackExercise, LearnAndSeeWritesAPlayedChordAsOneStackAndNamesIt) {
    useStackLesson(2, "maj", 1);
    menu(MDI::MENU_LEARN);
    ASSERT_EQ(Spiel::AktGrade, Spiel::Lernen);
    const size_t before = SpielFenster::Haupt->Liste.size();
    playKeys({64, 60, 67}, 10);
    // In learn mode played keys are written to the staff. They become three new notes that share
    // one stack, and the name line shows the chord recognised from the lesson's chroma positions.
    ASSERT_EQ(SpielFenster::Haupt->Liste.size(), before + 3);
    const auto& last = SpielFenster::Haupt->Liste.back();
    ASSERT_NE(last->Stapel, nullptr) << "the three keys are one stack";
    EXPECT_EQ(last->Stapel->Koepfe.size(), 3u);
    EXPECT_EQ(NotenFenster::NameLine, StapelName(*ErkenneAkkord({22, 28, 34})));
    EXPECT_NE(NotenFenster::NameLine.find(Lokalisiere("{{CHO_0}}")), std::string::npos)
        << NotenFenster::NameLine;
}

TEST_F(StackExercise, LearnAndSeeShowsSoundsAndNamesTheLessonsChord) {
    useStackLesson(2, "maj", 1);
    menu(MDI::MENU_SINGLE);
    // The list is cleared between the two menu calls. This way only sounds started by learn mode
    // are counted.
    SoundTyp::SoundListe.clear();  // only what learn and see starts counts
    menu(MDI::MENU_LEARN);
    ASSERT_EQ(Spiel::AktGrade, Spiel::Lernen);
    const std::vector<StapelFrage> stacks = Lektion::StapelKandidaten();
    ASSERT_EQ(stacks.size(), 1u) << "C E G builds one major triad";
    const auto& staff = SpielFenster::Haupt->Liste;
    ASSERT_EQ(staff.size(), 3u) << "one stack of three heads, no single notes";
    for (const auto& note : staff) {
        ASSERT_NE(note->Stapel, nullptr) << "every head belongs to the stack";
        EXPECT_EQ(note->Stapel, staff.front()->Stapel);
    }
    EXPECT_EQ(NotenFenster::NameLine, StapelName(stacks.front()));
    // A single map entry at the current time holding all three tones shows that the chord was
    // struck together.
    EXPECT_EQ(startedSounds(),
              (std::map<int, std::set<int>>{{int(Runtime::millisecs()), {60, 64, 67}}}))
        << "the chord sounds whole, at once";
}

TEST_F(StackExercise, LearnAndSeeShowsTheLessonsStacksOneAfterAnother) {
    useStackLesson(1, "m3|M3", 1);
    menu(MDI::MENU_SINGLE);
    SoundTyp::SoundListe.clear();
    menu(MDI::MENU_LEARN);
    const std::vector<StapelFrage> stacks = Lektion::StapelKandidaten();
    ASSERT_EQ(stacks.size(), 2u) << "C E and E G";
    ASSERT_EQ(SpielFenster::Haupt->Liste.size(), 2u) << "the first stack comes alone";
    EXPECT_EQ(NotenFenster::NameLine, StapelName(stacks[0]));
    const std::map<int, std::set<int>> first = startedSounds();
    ASSERT_EQ(first.size(), 1u);
    // A tick carries out the sounds due, then shows a stack: look right after it.
    for (int ms = 0; ms < 2000 && SpielFenster::Haupt->Liste.size() < 4; ms += 16) tick(16);
    ASSERT_EQ(SpielFenster::Haupt->Liste.size(), 4u) << "the second stack follows";
    EXPECT_EQ(SpielFenster::Haupt->Liste.back()->Stapel->Koepfe.size(), 2u);
    EXPECT_EQ(NotenFenster::NameLine, StapelName(stacks[1]));
    std::map<int, std::set<int>> later = startedSounds();
    // The first stack's start times are removed, so only the second stack's own time can remain.
    for (const auto& [zeit, tone] : first) later.erase(zeit);
    ASSERT_EQ(later.size(), 1u) << "the second stack sounds at a time of its own";
    std::set<int> expected;
    // The expected tones come from StapelMidi for each chroma of the second candidate.
    for (int c : stacks[1].chroma) expected.insert(StapelMidi(c));
    EXPECT_EQ(later.begin()->second, expected);
    ticksFor(3000);
    // 3000 ms more must add nothing, because each candidate is shown once.
    EXPECT_EQ(SpielFenster::Haupt->Liste.size(), 4u) << "each stack is shown once";
}

TEST_F(StackExercise, TheExaminationCountsAStackAsOneQuestion) {
    // MaxRichtig 2 is passed in, and ticksFor(6500) lets the examination begin. In the examination
    // the counters count down: the wrong stack moves SpielerRichtig from 2 to 3 and SpielerFalsch
    // from 3 to 2, and the right stack brings SpielerRichtig back to 2.
    useStackLesson(2, "maj", 1, 2);
    menu(MDI::MENU_SINGLE);
    menu(MDI::MENU_COMPETITION);
    ticksFor(6500);
    ASSERT_EQ(Spiel::AktGrade, Spiel::Pruefung);
    ASSERT_EQ(askedStack().size(), 3u);
    playKeys({60, 62, 67}, 5);
    EXPECT_EQ(Spiel::SpielerRichtig, 3) << "a wrong stack adds one question";
    EXPECT_EQ(Spiel::SpielerFalsch, 2) << "and costs one life";
    playKeys({60, 64, 67}, 5);
    EXPECT_EQ(Spiel::SpielerRichtig, 2) << "a right stack is one question";
}

}  // namespace
