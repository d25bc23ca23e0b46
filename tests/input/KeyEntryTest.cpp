// Note letters typed on the computer keyboard, through the event loop.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "input/InputFixture.h"
#include "input/TastaturEingabe.h"
#include "lessons/Worte.h"
#include "music/ChromaTyp.h"
#include "settings/IniClass.h"

namespace {

using Step = std::pair<EventId, int>;
// Shorthand for the three key event kinds that make up a case's steps.
constexpr EventId Down = EventId::KeyDown, Up = EventId::KeyUp, Repeat = EventId::KeyRepeat;

// A sequence of key events to post and the spellings (ChromaPos % 21) of the notes it should add,
// in order.
struct KeyCase {
    const char* what;
    std::vector<Step> steps;
    std::vector<int> spellings;  // the named notes, in order
};

// Learn and see with a lesson holding every spelling once: each named note is written on
// the staff, so the staff shows which spelling arrived.
class EverySpelling : public InputTest {
  protected:
    // Chroma 21 to 41 are 21 values, whose remainders mod 21 cover 0 to 20 once each, so every
    // spelling can be named and shown.
    void SetUp() override {
        InputTest::SetUp();
        std::string noten;
        // The separator is added only between numbers, giving "21|22|...|41" with no leading or
        // trailing bar.
        for (int chroma = 21; chroma <= 41; ++chroma)
            noten += (noten.empty() ? "" : "|") + std::to_string(chroma);
        useLesson(noten);
        menu(MDI::MENU_LEARN);
    }
};

class KeyEntry : public EverySpelling, public ::testing::WithParamInterface<KeyCase> {};

// Counts the notes the steps add to the main staff's list and compares each new note's spelling,
// in order; in Learn mode each named note is added to that list.
TEST_P(KeyEntry, NamesTheSpelling) {
    const KeyCase& c = GetParam();
    ASSERT_EQ(Spiel::AktGrade, Spiel::Lernen);
    auto& liste = SpielFenster::Haupt->Liste;
    const size_t before = liste.size();
    for (const Step& step : c.steps) post(step.first, step.second);
    ASSERT_EQ(liste.size(), before + c.spellings.size()) << c.what;
    // Skips the notes already listed before the steps, so only notes the steps added are checked.
    auto note = std::next(liste.begin(), static_cast<long>(before));
    // ChromaPos % 21 reduces a note to its spelling: for example 22 becomes 1, C, and 25 becomes
    // 4, D.
    for (int spelling : c.spellings) EXPECT_EQ((*note++)->ChromaPos % 21, spelling) << c.what;
}

// The letters step by 3 from C = 1 to H = 19, and a held arrow moves the spelling one step: up D
// gives 5 and down D gives 3. B alone gives 18, the same as down with H. Releasing the up arrow
// while down is still held gives the natural, 4, not the flat. A letter answers again only after
// its key-up, so D, E, D, E with no key-ups names just 4 and 7. Digits, the space bar, letters
// outside the table and KeyChar events name nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, KeyEntry,
    ::testing::Values(
        KeyCase{"C", {{Down, 'C'}}, {1}}, KeyCase{"D", {{Down, 'D'}}, {4}},
        KeyCase{"E", {{Down, 'E'}}, {7}}, KeyCase{"F", {{Down, 'F'}}, {10}},
        KeyCase{"G", {{Down, 'G'}}, {13}}, KeyCase{"A", {{Down, 'A'}}, {16}},
        KeyCase{"H", {{Down, 'H'}}, {19}},
        KeyCase{"B in the German names is B flat", {{Down, 'B'}}, {18}},
        KeyCase{"up arrow held, D", {{Down, Key::Up}, {Down, 'D'}}, {5}},
        KeyCase{"down arrow held, D", {{Down, Key::Down}, {Down, 'D'}}, {3}},
        KeyCase{"up arrow held, C", {{Down, Key::Up}, {Down, 'C'}}, {2}},
        KeyCase{"up arrow held, E", {{Down, Key::Up}, {Down, 'E'}}, {8}},
        KeyCase{"down arrow held, H", {{Down, Key::Down}, {Down, 'H'}}, {18}},
        KeyCase{"down arrow held, C", {{Down, Key::Down}, {Down, 'C'}}, {0}},
        KeyCase{"up arrow released", {{Down, Key::Up}, {Up, Key::Up}, {Down, 'D'}}, {4}},
        KeyCase{
            "the arrow pressed last wins", {{Down, Key::Down}, {Down, Key::Up}, {Down, 'D'}}, {5}},
        KeyCase{"down held, up pressed and released: neither",
                {{Down, Key::Down}, {Down, Key::Up}, {Up, Key::Up}, {Down, 'D'}},
                {4}},
        KeyCase{"releasing a letter keeps the sharp",
                {{Down, Key::Up}, {Down, 'F'}, {Up, 'F'}, {Down, 'G'}},
                {11, 14}},
        KeyCase{"a held letter answers once", {{Down, 'D'}, {Repeat, 'D'}, {Repeat, 'D'}}, {4}},
        KeyCase{"a key-down repeated without a key-up answers once",
                {{Down, 'D'}, {Down, 'D'}, {Down, 'D'}},
                {4}},
        KeyCase{"a held letter does not hold back the next one",
                {{Down, 'D'}, {Down, 'E'}, {Down, 'D'}, {Down, 'E'}},
                {4, 7}},
        KeyCase{"a held letter answers again once let go",
                {{Down, 'D'}, {Down, 'D'}, {Up, 'D'}, {Down, 'D'}},
                {4, 4}},
        KeyCase{"typed twice", {{Down, 'D'}, {Up, 'D'}, {Down, 'D'}}, {4, 4}},
        KeyCase{"a digit", {{Down, Key::Digit0 + 1}}, {}},
        KeyCase{"the space bar", {{Down, Key::Space}}, {}},
        KeyCase{"letters outside the table", {{Down, 'I'}, {Down, 'X'}, {Down, 'Z'}}, {}},
        KeyCase{"key characters", {{EventId::KeyChar, 'd'}}, {}}));

// In practice a typed right letter scores an answer but leaves SpielerZeit unchanged.
TEST_F(InputTest, TypedLettersCountInPracticeWithoutTimeCredit) {
    useLesson("22|25|28");
    menu(MDI::MENU_SINGLE);
    auto note = waitForNote();
    ASSERT_NE(note, nullptr);
    // The lesson holds only spellings 1, 4 and 7 (C, D, E), so only those slots are ever read.
    const char letters[] = {'?', 'C', '?', '?', 'D', '?', '?', 'E'};
    // SpielerZeit before the key, to show the answer adds no time.
    const int64_t zeit = Spiel::SpielerZeit;
    key(letters[note->ChromaPos % 21]);
    EXPECT_EQ(Spiel::SpielerRichtig, 1);
    EXPECT_EQ(Spiel::SpielerZeit, zeit);
}

// Holding the right letter through the platform's key repeat (key-downs with no key-up,
// as some platforms send them) counts one right answer, never a wrong one for the next
// note.
TEST_F(InputTest, AHeldLetterAnswersOnceInPractice) {
    // Only the first key-down answers: the 90 later key-downs without a key-up must neither answer
    // again nor count as wrong for a note that comes up meanwhile.
    useLesson("22|25|28");
    menu(MDI::MENU_SINGLE);
    auto note = waitForNote();
    ASSERT_NE(note, nullptr);
    const char letters[] = {'?', 'C', '?', '?', 'D', '?', '?', 'E'};
    const int letter = letters[note->ChromaPos % 21];
    post(EventId::KeyDown, letter);
    for (int i = 0; i < 90; ++i) {  // 1.5 s of ticks with a repeat on each
        tick();
        post(EventId::KeyDown, letter);
    }
    EXPECT_EQ(Spiel::SpielerRichtig, 1);
    EXPECT_EQ(Spiel::SpielerFalsch, 0);
    // The key-up leaves no letter held at the end of the test.
    post(EventId::KeyUp, letter);
}

// In the word exercise the letters are added to LosungWort with no right or wrong answer scored
// and no miss counted on the buttons; the down arrow still sets MitBee to 1 but adds nothing to
// the word.
TEST_F(InputTest, InTheWordExerciseLettersGoToTheWordEntry) {
    useLesson("22|25|28");
    menu(MDI::MENU_WORDS);
    ASSERT_EQ(Spiel::SpielMode, Spiel::Woerter);
    for (int letter : {'C', 'D', 'E', 'H'}) key(letter);
    EXPECT_EQ(Spiel::SpielerRichtig + Spiel::SpielerFalsch, 0);
    EXPECT_EQ(TastenFeldTyp::WieOftFalsch, 0);
    EXPECT_EQ(LosungWort, "CDEH");
    post(EventId::KeyDown, Key::Down);
    EXPECT_EQ(TastaturEingabe::MitBee, 1) << "the arrows are still kept";
    EXPECT_EQ(LosungWort, "CDEH") << "the arrows type nothing";
}

// Buchstabe maps only uppercase key codes, and both H and B give 19. The B-flat reading of B seen
// in the event-loop cases is therefore not made by Buchstabe.
TEST(KeyLetters, FollowGermanUsage) {
    const std::string letters = "CDEFGAHB";
    const int spellings[] = {1, 4, 7, 10, 13, 16, 19, 19};
    for (int k = 0; k < 8; ++k) EXPECT_EQ(TastaturEingabe::Buchstabe(letters[k]), spellings[k]);
    for (int other :
         {int{'I'}, int{'J'}, int{'Z'}, int{'0'}, Key::Space, Key::Up, Key::Down, int{'b'}})
        EXPECT_EQ(TastaturEingabe::Buchstabe(other), -1);
}

// With a solfège name set the number keys answer too: 1 Do ... 7 Si, the arrows as with the
// letters; with letter names the digits stay silent.
struct SolfegeCase {
    // Like KeyCase, plus the name set written to the settings before the steps are posted.
    const char* what;
    const char* set;  // "NotenNamen"
    std::vector<Step> steps;
    std::vector<int> spellings;
};

// The keys each name set answers with: the test runs two tables below.
class NameSetKeys : public EverySpelling, public ::testing::WithParamInterface<SolfegeCase> {};

// The set is written under Allgemein/NotenNamen, and SwitchNotenNamen then applies it before any
// key is posted.
TEST_P(NameSetKeys, AnswerWhatTheSetCallsThem) {
    const SolfegeCase& c = GetParam();
    IniClass::Schreiben("", "Allgemein", "NotenNamen", c.set);
    ChromaTyp::SwitchNotenNamen();
    auto& liste = SpielFenster::Haupt->Liste;
    const size_t before = liste.size();
    for (const Step& step : c.steps) post(step.first, step.second);
    ASSERT_EQ(liste.size(), before + c.spellings.size()) << c.what;
    auto note = std::next(liste.begin(), static_cast<long>(before));
    for (int spelling : c.spellings) EXPECT_EQ((*note++)->ChromaPos % 21, spelling) << c.what;
}

// Sets "2" and "4" make the digits 1 to 7 answer like the letters C to H (1, 4, ..., 19), with the
// arrows moving them one step as usual. The digits 8, 9 and 0 name nothing, and with sets "0" and
// "5" no digit names anything.
INSTANTIATE_TEST_SUITE_P(
    Solfege, NameSetKeys,
    ::testing::Values(
        SolfegeCase{"Do Re Mi: 1 to 7",
                    "2",
                    {{Down, '1'},
                     {Down, '2'},
                     {Down, '3'},
                     {Down, '4'},
                     {Down, '5'},
                     {Down, '6'},
                     {Down, '7'}},
                    {1, 4, 7, 10, 13, 16, 19}},
        SolfegeCase{"French names: 5 is Sol", "4", {{Down, '5'}}, {13}},
        SolfegeCase{"up arrow held, 4 is Fa sharp", "4", {{Down, Key::Up}, {Down, '4'}}, {11}},
        SolfegeCase{"down arrow held, 7 is Si flat", "2", {{Down, Key::Down}, {Down, '7'}}, {18}},
        SolfegeCase{"the letters keep working", "4", {{Down, 'G'}}, {13}},
        SolfegeCase{"8, 9 and 0 name nothing", "2", {{Down, '8'}, {Down, '9'}, {Down, '0'}}, {}},
        SolfegeCase{"letter names: the digits name nothing", "0", {{Down, '1'}, {Down, '5'}}, {}},
        SolfegeCase{"Dutch letter names: the digits name nothing", "5", {{Down, '3'}}, {}}));

// The letters B and H as each language's name set reads them: German and Polish learners
// write B for B flat and H for B natural; English and Dutch B is B natural.
INSTANTIATE_TEST_SUITE_P(
    Letters, NameSetKeys,
    ::testing::Values(
        SolfegeCase{"German and Polish: B is B flat", "1", {{Down, 'B'}}, {18}},
        SolfegeCase{"German and Polish: H is B natural", "1", {{Down, 'H'}}, {19}},
        SolfegeCase{"German and Polish: down arrow and H is B flat",
                    "1",
                    {{Down, Key::Down}, {Down, 'H'}},
                    {18}},
        SolfegeCase{"German and Polish: an arrow leaves B as B flat",
                    "1",
                    {{Down, Key::Down},
                     {Down, 'B'},
                     {Up, 'B'},
                     {Up, Key::Down},
                     {Down, Key::Up},
                     {Down, 'B'}},
                    {18, 18}},
        SolfegeCase{"German and Polish: C is C", "1", {{Down, 'C'}}, {1}},
        SolfegeCase{"English: B is B natural", "0", {{Down, 'B'}}, {19}},
        SolfegeCase{
            "English: down arrow and B is B flat", "0", {{Down, Key::Down}, {Down, 'B'}}, {18}},
        SolfegeCase{"Dutch: B is B natural", "5", {{Down, 'B'}}, {19}},
        SolfegeCase{"Dutch: down arrow and B is Bes", "5", {{Down, Key::Down}, {Down, 'B'}}, {18}},
        SolfegeCase{"Dutch: up arrow and B is Bis", "5", {{Down, Key::Up}, {Down, 'B'}}, {20}},
        SolfegeCase{"Do Re Mi: the letter B stays B natural", "2", {{Down, 'B'}}, {19}}));

}  // namespace
