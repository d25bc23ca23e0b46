#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "NotationFixture.h"
#include "music/Schluessel.h"
#include "music/Tonart.h"

namespace {

class ClefTest : public NotationTest {};

// How a clef writes its letters, as a copyist reads them off the staff: the letter at
// staff step y is (y + offset) mod 7 (0 C ... 6 B).
struct ClefReading {
    int system;
    int nummer;
    int letterOffset;
    int middleC;  // the chroma value of the C that sounds as MIDI 60 in this clef, 0 none
};
const std::vector<ClefReading> kClefs = {
    {1, clef::kTreble, 0, 22}, {2, clef::kBass, 2, 164},      {4, clef::kAlto, 1, 243},
    {5, clef::kTenor, 6, 343}, {6, clef::kTreble8vb, 0, 443}, {7, clef::kBass8vb, 2, 585},
};

int letterAt(int step, int offset) {
    return ((step + offset) % 7 + 7) % 7;
}

// Every spelled pitch of every clef: it stands on the step of its letter, sounds a fixed
// distance from the same spelling in the treble clef, and is named by what it sounds.
TEST_F(ClefTest, EveryPitchOfEveryClefStandsOnItsLetter) {
    for (const ClefReading& clefReading : kClefs) {
        const Schluessel& schluessel = SchluesselFuerSystem(clefReading.system);
        ASSERT_EQ(schluessel.Nummer, clefReading.nummer);
        EXPECT_EQ(ChromaTyp::Midi(clefReading.middleC), 60) << "clef " << clefReading.system;
        for (int c = 1; c <= 90; ++c) {
            const int chroma = ChromaImSchluessel(c, clefReading.nummer);
            ASSERT_TRUE(ChromaTyp::isPitch(chroma)) << chroma;
            const int s = c % 21;
            EXPECT_EQ(letterAt(ChromaTyp::Y(chroma), clefReading.letterOffset),
                      ChromaTyp::Chroma[s]._Y)
                << "chroma " << chroma;
            EXPECT_EQ(schluessel.BuchstabeBei(ChromaTyp::Y(chroma)), ChromaTyp::Chroma[s]._Y);
            EXPECT_EQ(ChromaTyp::Midi(chroma) - ChromaTyp::Midi(c), schluessel.MidiBasis - 48);
            EXPECT_EQ(ChromaTyp::Vorzeichen(chroma), ChromaTyp::Vorzeichen(c));
            // The same sounding spelling has the same name in every clef.
            const int trebleTwin = c + (schluessel.MidiBasis - 48) / 12 * 21;
            if (trebleTwin >= 1 && trebleTwin <= 90)
                EXPECT_EQ(ChromaTyp::Name(chroma), ChromaTyp::Name(trebleTwin)) << chroma;
        }
    }
}

TEST_F(ClefTest, TheHundredsOfEveryClefAndTheRestsAreNoPitch) {
    for (int chroma : {91, 99, 100, 191, 200, 291, 300, 400, 500, 591, 600, 601, 700})
        EXPECT_FALSE(ChromaTyp::isPitch(chroma)) << chroma;
    for (int chroma : {0, 90, 101, 190, 201, 290, 301, 390, 401, 490, 501, 590})
        EXPECT_TRUE(ChromaTyp::isPitch(chroma)) << chroma;
}

std::vector<float> ledgerHeights(const RecordingCanvas& canvas) {
    std::vector<float> heights;
    for (const DrawCall& call : callsOf(canvas, DrawCall::Rect))
        if (call.height == 1) heights.push_back(call.y);
    return heights;
}

// Notes an instrumentalist knows, with the ledger lines printed music gives them and the
// stem direction of their step (down from the middle line).
TEST_F(ClefTest, LedgerLinesAndStemsFollowTheStaffStepInEveryClef) {
    struct Case {
        const char* what;
        int chroma, midi, y;
        std::vector<float> ledgers;
        int hals;
    };
    const std::vector<Case> cases = {
        {"viola C string, under the first ledger line", 222, 48, 6, {170}, 0},
        {"alto middle C on the middle line", 243, 60, 13, {}, 1},
        {"alto B3 just under it", 240, 59, 12, {}, 0},
        {"alto B4 on the first ledger line above", 261, 71, 19, {50}, 1},
        {"tenor middle C on the fourth line", 343, 60, 15, {}, 1},
        {"tenor A3 on the middle line", 337, 57, 13, {}, 1},
        {"tenor G3 below it", 334, 55, 12, {}, 0},
        {"tenor A4 over the first ledger line", 358, 69, 20, {50}, 1},
        {"tenor B2 on the first ledger line below", 319, 47, 7, {170}, 0},
        {"guitar low E on three ledger lines", 407, 40, 2, {170, 190, 210}, 0},
        {"guitar E on the bottom line sounds E3", 428, 52, 9, {}, 0},
        {"guitar high E at the twelfth fret", 470, 76, 23, {50, 30, 10}, 1},
        {"bass guitar low E on the ledger line", 528, 28, 7, {370}, 0},
        {"bass guitar G on the bottom line", 534, 31, 9, {}, 0},
        {"bass guitar middle line D", 546, 38, 13, {}, 1},
    };
    for (const Case& c : cases) {
        auto note = std::make_shared<Note>();
        note->CreateMe(c.chroma, 2, 100, {}, 0);
        EXPECT_EQ(note->EchtMidi, c.midi) << c.what;
        EXPECT_EQ(note->Y, c.y) << c.what;
        EXPECT_EQ(note->Hals, c.hals) << c.what;
        RecordingCanvas canvas;
        canvas.setScale(1, 1);
        note->DrawHilfsLinien(canvas, 1.0f, 200);
        EXPECT_EQ(ledgerHeights(canvas), c.ledgers) << c.what;
    }
}

struct Placed {
    float x, y;
    int cell;
};

std::vector<Placed> signatureOf(const RecordingCanvas& canvas) {
    std::vector<Placed> placed;
    for (const DrawCall& call : callsOf(canvas, DrawCall::Image, "Noten.png"))
        if (call.cell == 9 || call.cell == 10) placed.push_back({call.x, call.y, call.cell});
    return placed;
}

// Every signature of every clef: each sharp or flat stands on the letter it alters, in
// the order F C G D A E or B E A D G C, and on the staff or just above or below it.
TEST_F(ClefTest, KeySignaturesMarkTheirLettersInEveryClef) {
    const std::array<int, 6> sharpLetters = {3, 0, 4, 1, 5, 2};
    const std::array<int, 6> flatLetters = {6, 2, 5, 1, 4, 0};
    for (const ClefReading& clefReading : kClefs) {
        for (int tonart : {1, 2, 3, 4, 5, 7, 8, 9, 10, 11}) {
            const std::array<int, 9> record = VorzeichenFeld(tonart);
            auto staff = NotenFenster::CreateIt(10, 10, 700, 70, 1.0f, clefReading.system, tonart);
            RecordingCanvas canvas;
            staff->Draw(canvas);
            const std::vector<Placed> placed = signatureOf(canvas);
            ASSERT_EQ(static_cast<int>(placed.size()), record[7] / 20)
                << "clef " << clefReading.system << " key " << tonart;
            const bool lower = SchluesselFuerSystem(clefReading.system).Unten == 1;
            for (size_t i = 0; i < placed.size(); ++i) {
                const float headY = placed[i].y + 70 - (lower ? 200 : 0);
                const int step = static_cast<int>(240 - headY) / 10;
                EXPECT_FLOAT_EQ(240 - 10 * step, headY);
                const int expected = (record[8] == 1 ? sharpLetters : flatLetters)[i];
                EXPECT_EQ(letterAt(step, clefReading.letterOffset), expected)
                    << "clef " << clefReading.system << " key " << tonart << " sign " << i;
                EXPECT_EQ(placed[i].cell, record[8] + 8);
                EXPECT_GE(step, 9) << "clef " << clefReading.system << " key " << tonart;
                EXPECT_LE(step, 18) << "clef " << clefReading.system << " key " << tonart;
                EXPECT_FLOAT_EQ(placed[i].x, 60 + 20 * static_cast<float>(i));
            }
        }
    }
}

// The tenor clef writes its sharps low, up a fifth and down a fourth from F on the
// second line, so that none needs a ledger line.
TEST_F(ClefTest, TenorSharpsClimbFromTheSecondLine) {
    auto staff = NotenFenster::CreateIt(10, 10, 700, 70, 1.0f, 5, 11);  // B major
    RecordingCanvas canvas;
    staff->Draw(canvas);
    std::vector<int> steps;
    for (const Placed& p : signatureOf(canvas)) steps.push_back(static_cast<int>(170 - p.y) / 10);
    EXPECT_EQ(steps, (std::vector<int>{11, 15, 12, 16, 13}));
}

// The bar starts from the signature on the letters the clef writes, and a printed
// accidental holds for the rest of the bar.
TEST_F(ClefTest, AccidentalsAreDecidedAgainstTheBarInTheClefsOwnLetters) {
    struct Case {
        const char* what;
        int system, tonart;
        std::vector<int> chromas;
        std::vector<int> printed;
    };
    const int altoF4 = 252, altoFis4 = 253, tenorF3 = 331, tenorFis3 = 332, guitarF = 431;
    const std::vector<Case> cases = {
        {"alto G major: F sharp is in the key", 4, 7, {altoFis4, altoF4, altoF4}, {0, 3, 0}},
        {"alto C major: a sharp, then its natural", 4, 0, {altoFis4, altoF4}, {1, 3}},
        {"tenor G major on the second line", 5, 7, {tenorFis3, tenorF3}, {0, 3}},
        {"guitar D major", 6, 2, {guitarF + 1, guitarF}, {0, 3}},
    };
    for (const Case& c : cases) {
        auto staff = mainStaff(c.system, c.tonart);
        NotenFenster::VorTaktpos = 0;
        std::vector<int> printed;
        for (int chroma : c.chromas) {
            staff->AddChromaNote(chroma, 2, 1, 0);
            NotenFenster::VorTaktpos = 2;
            printed.push_back(staff->Liste.back()->VorZeichen);
        }
        EXPECT_EQ(printed, c.printed) << c.what;
    }
}

// The clefs beyond treble and bass come from their own sheet, at the treble clef's place
// (the bass 8vb clef at the bass clef's), and the staff takes the upper or lower place.
TEST_F(ClefTest, EachStaffDrawsItsClefCell) {
    NotenFenster::StartUp();
    struct Case {
        int system;
        int cell;
        float y;
        int notenY;
    };
    for (Case c :
         std::vector<Case>{{4, 0, 43, 40}, {5, 1, 43, 40}, {6, 2, 43, 40}, {7, 3, 252, -160}}) {
        auto staff = NotenFenster::CreateIt(10, 10, 700, 70, 1.0f, c.system, 2);
        EXPECT_EQ(staff->NotenY, c.notenY) << c.system;
        RecordingCanvas canvas;
        staff->Draw(canvas);
        const auto clefs = callsOf(canvas, DrawCall::Image, "Schluessel.png");
        ASSERT_EQ(clefs.size(), 1u) << "staff " << c.system;
        EXPECT_EQ(clefs[0].cell, c.cell);
        EXPECT_FLOAT_EQ(clefs[0].x, 0);
        EXPECT_FLOAT_EQ(clefs[0].y, c.y);
        for (const DrawCall& call : callsOf(canvas, DrawCall::Image, "Noten.png"))
            EXPECT_NE(call.cell, Note::kViolinSchluessel) << "no treble clef on staff " << c.system;
    }
}

TEST_F(ClefTest, AnUnknownStaffValueShowsTheTrebleStaffAndSaysSo) {
    auto staff = NotenFenster::CreateIt(10, 10, 700, 70, 1.0f, 9, 0);
    EXPECT_EQ(staff->Systeme, 1);
    EXPECT_EQ(staff->SchluesselOben, clef::kTreble);
}

}  // namespace
