// The time of an answer on its way to the receiver: the guard a device holds, MIDI
// messages with their arrival, and the space bar as a hit for a receiver that takes hits.
#include <gtest/gtest.h>

#include <list>
#include <vector>

#include "input/TastaturEingabe.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "state/AntwortEmpfaenger.h"
#include "state/ExerciseState.h"

namespace {

// One recorded answer: wert is the MIDI number for a note answer or the chroma for a chroma
// answer, note tells which of the two callbacks produced it, and zeitUs is the event time read at
// the moment of the call.
struct Antwort {
    int wert, quelle;
    int64_t zeitUs;
    bool note;
};

// Records every answer in arrival order, stamping each with EreignisZeitUs at call time, so a test
// can see which time a guard had set; schlaege is returned by NimmtSchlaege and decides whether
// the space bar reaches this receiver as a hit.
class Mitschrift : public AntwortEmpfaenger {
  public:
    void EmpfangeNote(int midi, int quelle) override {
        antworten.push_back({midi, quelle, EreignisZeitUs(), true});
    }
    void EmpfangeChroma(int chroma, int quelle) override {
        antworten.push_back({chroma, quelle, EreignisZeitUs(), false});
    }
    bool NimmtSchlaege() const override { return schlaege; }
    std::vector<Antwort> antworten;
    bool schlaege = false;
};

// Each test runs on a ManualClock at 7; with that value the tests expect an event time of 7000
// outside any guard.
class AnswerTime : public ::testing::Test {
  protected:
    void SetUp() override {
        // The previous clock is kept so TearDown can put it back and later tests see the real
        // clock again.
        vorher = Runtime::clock;
        Runtime::clock = &clock;
        clock.now = 7;
        // Keyboard state is reset both before and after each test, so a held arrow or letter
        // cannot carry over into the next test.
        TastaturEingabe::SetzeStartwerte();
        Spiel::SpielMode = Spiel::EinzelNoten;
    }
    void TearDown() override {
        TastaturEingabe::SetzeStartwerte();
        Runtime::clock = vorher;
    }
    // A full press and release, so the next press of the same key counts as new instead of as a
    // key that is still held.
    void taste(int key) {
        ScanTasten(key, 1);
        LoslassenTaste(key);
    }
    ManualClock clock;
    Clock* vorher = nullptr;
    Mitschrift mitschrift;
};

// Guards nest like a stack: the inner one ends at its closing brace and the outer time of 100
// becomes visible again.
TEST_F(AnswerTime, TheGuardSetsTheEventTimeAndNestedGuardsRestoreTheOuterOne) {
    EXPECT_EQ(AntwortEmpfaenger::EreignisZeitUs(), 7000);
    {
        AntwortZeit aussen(100);
        EXPECT_EQ(AntwortEmpfaenger::EreignisZeitUs(), 100);
        {
            AntwortZeit innen(250);
            EXPECT_EQ(AntwortEmpfaenger::EreignisZeitUs(), 250);
        }
        EXPECT_EQ(AntwortEmpfaenger::EreignisZeitUs(), 100);
    }
    // With no guard left the event time follows the clock again: 9 becomes 9000.
    clock.now = 9;
    EXPECT_EQ(AntwortEmpfaenger::EreignisZeitUs(), 9000);  // outside: now
}

TEST_F(AnswerTime, AMidiNoteOnReachesTheReceiverWithItsArrivalTime) {
    // For this scope mitschrift is the receiver that AntwortEmpfaenger::Aktiv() hands out, which
    // is why the answers land in mitschrift.antworten.
    EmpfaengerLeihe leihe(mitschrift);
    MidiMessageTyp an = MidiMessageTyp::AusBytes({0x90, 60, 100});
    an.ZeitUs = 123'456;
    MidiMessageTyp zweite = MidiMessageTyp::AusBytes({0x90, 62, 100});
    zweite.ZeitUs = 130'000;
    // Two messages wait; the receiver is called twice and exactly two answers are expected, in
    // order, each stamped with its own message's ZeitUs instead of the clock.
    std::list<MidiMessageTyp> wartend{an, zweite};
    AntwortEmpfaenger::Aktiv().EmpfangeMidi(wartend);
    AntwortEmpfaenger::Aktiv().EmpfangeMidi(wartend);
    ASSERT_EQ(mitschrift.antworten.size(), 2u);
    EXPECT_EQ(mitschrift.antworten[0].wert, 60);
    EXPECT_EQ(mitschrift.antworten[0].zeitUs, 123'456);
    EXPECT_EQ(mitschrift.antworten[1].zeitUs, 130'000);
    // Once the calls return, no arrival time is left in force.
    EXPECT_EQ(AntwortEmpfaenger::EreignisZeitUs(), 7000);  // the guard ended with the call
}

// While schlaege is false the space bar records nothing; once it is true, a press under a guard of
// 42 records one note answer with value 0 from the keyboard source, at time 42.
TEST_F(AnswerTime, TheSpaceBarIsAHitOnlyForAReceiverThatTakesHits) {
    EmpfaengerLeihe leihe(mitschrift);
    taste(Key::Space);
    EXPECT_TRUE(mitschrift.antworten.empty());
    mitschrift.schlaege = true;
    {
        AntwortZeit zeit(42);
        taste(Key::Space);
    }
    ASSERT_EQ(mitschrift.antworten.size(), 1u);
    EXPECT_TRUE(mitschrift.antworten[0].note);
    EXPECT_EQ(mitschrift.antworten[0].wert, 0);
    EXPECT_EQ(mitschrift.antworten[0].quelle, AntwortEmpfaenger::Tastatur);
    EXPECT_EQ(mitschrift.antworten[0].zeitUs, 42);
}

// Running both values of schlaege shows that taking hits does not turn letters into hits: 'D'
// gives a chroma answer of 4 either way.
TEST_F(AnswerTime, LettersStillNameTheirNoteWhileHitsAreTaken) {
    EmpfaengerLeihe leihe(mitschrift);
    for (bool schlaege : {false, true}) {
        mitschrift.schlaege = schlaege;
        mitschrift.antworten.clear();
        taste('D');
        ASSERT_EQ(mitschrift.antworten.size(), 1u);
        EXPECT_FALSE(mitschrift.antworten[0].note);
        EXPECT_EQ(mitschrift.antworten[0].wert, 4);
    }
}

}  // namespace
