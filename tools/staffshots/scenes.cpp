/*
 * Builds the list of scenes the shot tool renders, each naming a PNG file, a canvas size and a
 * drawing function. Most scenes reset the exercise state with practice, make staff windows with
 * staffWindow, feed them chroma values from treble, bass or inClef bar by bar, and draw the
 * windows onto the canvas. Static state on Spiel, Note and NotenFenster is shared by all scenes,
 * so each scene sets what it needs before drawing. paperAndCounters instead draws text, paper and
 * counters directly and advances the manual clock between two passes.
 */
#include "scenes.h"

#include <algorithm>
#include <memory>

#include "exercise/Spiel.h"
#include "music/Schluessel.h"
#include "notation/DigitalFeld.h"
#include "notation/Note.h"
#include "notation/NotenFenster.h"
#include "notation/NotenPapier.h"
#include "notation/TextTyp.h"
#include "platform/Clock.h"

namespace staffshots {

namespace {

// Letters count from C = 0, so each letter step adds 3 to a chroma value, and the accidental adds
// -1, 0 or +1 on top.
enum Letter { C, D, E, F, G, A, B };
constexpr int FLAT = -1, NATURAL = 0, SHARP = 1;

// Chroma values by letter, accidental and scientific octave (C4 is middle C).
int treble(int letter, int accidental, int octave) {
    // Each octave spans 21 and each letter 3, with 1 + accidental inside the letter. Example:
    // treble(C, NATURAL, 4) = 21*1 + 0 + 1 + 0 = 22, and F sharp 4 = 21 + 9 + 1 + 1 = 32.
    return 21 * (octave - 3) + 3 * letter + 1 + accidental;
}
int bass(int letter, int accidental, int octave) {
    // Bass values start 100 higher and count octaves from 1. Example: bass(E, FLAT, 3) = 100 + 42
    // + 6 + 1 - 1 = 148.
    return 100 + 21 * (octave - 1) + 3 * letter + 1 + accidental;
}

// The same in any clef, by the octave the note sounds in (an 8vb clef writes it an octave
// higher than it sounds).
int inClef(int nummer, int letter, int accidental, int octave) {
    // The octave is counted from the clef's MidiBasis in whole octaves of 12, so a clef with a
    // lower base gives a higher block for the same sounding note. Block, letter and accidental
    // form a value in the same layout as treble, which ChromaImSchluessel then converts for the
    // clef numbered nummer.
    const int block = octave + 1 - SchluesselNr(nummer).MidiBasis / 12;
    return ChromaImSchluessel(21 * block + 3 * letter + 1 + accidental, nummer);
}

// One note as fed to a staff: its chroma value and its length in units of which writeBars counts 8
// to a bar.
struct N {
    int chroma, lang;
};
using Bar = std::vector<N>;

// Makes the window the main staff, as the exercise does with its own.
std::shared_ptr<NotenFenster> staffWindow(int x, int y, int width, int spacing, float scale,
                                          int systeme, int tonart) {
    auto staff = NotenFenster::CreateIt(x, y, width, spacing, scale, systeme, tonart);
    NotenFenster* raw = staff.get();
    // The lambda keeps a raw pointer, so Note::HauptFenster answers this window only while the
    // returned shared_ptr keeps it alive; the next staffWindow call replaces it.
    Note::HauptFenster = [raw] { return raw; };
    staff->HeuteFirstX = 50;
    return staff;
}

// One part, bar after bar, as the note feed adds it.
void writeBars(NotenFenster& staff, const std::vector<Bar>& bars) {
    for (const Bar& bar : bars) {
        // pos is each note's start within the bar, handed over through VorTaktpos before the add.
        // The modulo keeps it in 0..7: lengths 1,1,1,1,4 give starts 0,1,2,3,4 and end back at 0.
        int pos = 0;
        for (const N& n : bar) {
            NotenFenster::VorTaktpos = pos;
            staff.AddChromaNote(n.chroma, n.lang, 1, 0);
            pos = (pos + n.lang) % 8;
        }
    }
}

// One bar of a two-hand lesson: both parts placed, then ordered by bar position, with
// the lower note under the upper one where they start together.
void writeTwoHandBar(NotenFenster& staff, const Bar& upper, const Bar& lower) {
    // Pairs each note with its start in the bar so both parts can be merged by position.
    struct Placed {
        std::shared_ptr<Note> note;
        int pos;
    };
    // Called once per bar, before any of the bar's notes is created.
    staff.ResetVersetzungen();
    std::vector<Placed> work;
    // Upper part first, so the stable sort below keeps the upper note before the lower one where
    // both start together.
    for (const Bar* part : {&upper, &lower}) {
        int pos = 0;
        for (const N& n : *part) {
            auto note = std::make_shared<Note>();
            note->CreateMe(n.chroma, n.lang, 0, staff.VorzeichenGesetzt, pos);
            work.push_back({note, pos});
            pos += n.lang;
        }
    }
    std::stable_sort(work.begin(), work.end(),
                     [](const Placed& a, const Placed& b) { return a.pos < b.pos; });
    const float spacing = static_cast<float>(staff.NotenBreit);
    float x = static_cast<float>(static_cast<int>(staff.SchreibX) + 30);
    for (size_t i = 0; i < work.size(); ++i) {
        if (i > 0) {
            const int d = work[i].pos - work[i - 1].pos;
            // The gap follows the step from the previous start: 0 for notes that start together,
            // 0.7 spacing after a step of 1, 1.4 after 4, one spacing otherwise, truncated to
            // whole pixels each time. Example with NotenBreit 70, first bar of grandBMajor: sorted
            // starts 0,0,2,4,4,6 give offsets 0, 0, 70, 140, 140, 210.
            x += d == 0 ? 0 : d == 1 ? 0.7f * spacing : d == 4 ? 1.4f * spacing : spacing;
            x = static_cast<float>(static_cast<int>(x));
        }
        work[i].note->X = x;
    }
    // After sorting, back() is the latest start, so at least one part needs a note. The room after
    // it: 2 spacings when every note starts at 0, 1.4 for a last start of 4, one spacing
    // otherwise.
    const int last = work.back().pos;
    staff.SchreibX = x + (last == 0                ? 2 * spacing
                          : last == 6 || last == 7 ? spacing
                          : last == 4              ? 1.4f * spacing
                                                   : spacing);
    // Notes are added only after all X values are set, in sorted order.
    for (const Placed& placed : work) staff.AddMultiChroma(placed.note);
}

// Sets mode and practice grade and clears the hooks and the previous note, so ZweiHandLektion from
// grandBMajor and FrageWort from wordExercise do not carry into later scenes.
void practice(int spielMode) {
    Spiel::SpielMode = spielMode;
    Spiel::AktGrade = Spiel::Ueben;
    Note::ZweiHandLektion = nullptr;
    Note::Vornote.reset();
    NotenFenster::FrageWort = nullptr;
}

void trebleDMajor(Canvas& canvas) {
    practice(2);
    auto staff = staffWindow(10, 10, 1400, 70, 1.0f, 1, 2);
    NotenFenster::HeadLine = "D-Dur";
    writeBars(*staff, {{{treble(D, NATURAL, 4), 2},
                        {treble(E, NATURAL, 4), 2},
                        {treble(F, SHARP, 4), 2},
                        {treble(G, NATURAL, 4), 2}},
                       {{treble(A, NATURAL, 4), 1},
                        {treble(B, NATURAL, 4), 1},
                        {treble(E, NATURAL, 5), 1},
                        {treble(D, NATURAL, 5), 1},
                        {treble(F, SHARP, 5), 4}},
                       {{treble(F, SHARP, 4), 8}},
                       {{treble(A, NATURAL, 3), 2},
                        {treble(C, NATURAL, 4), 2},
                        {treble(A, NATURAL, 5), 2},
                        {treble(C, NATURAL, 6), 2}},
                       {{treble(C, SHARP, 5), 2},
                        {treble(C, NATURAL, 5), 2},
                        {treble(C, NATURAL, 5), 2},
                        {treble(C, SHARP, 5), 2}}});
    staff->Draw(canvas);
}

void bassEFlatMajor(Canvas& canvas) {
    practice(2);
    auto staff = staffWindow(10, 10, 1400, 70, 1.0f, 2, 3);
    writeBars(*staff, {{{bass(E, FLAT, 3), 2},
                        {bass(F, NATURAL, 3), 2},
                        {bass(G, NATURAL, 3), 2},
                        {bass(A, FLAT, 3), 2}},
                       {{bass(B, FLAT, 2), 1},
                        {bass(C, NATURAL, 3), 1},
                        {bass(F, NATURAL, 3), 1},
                        {bass(E, FLAT, 3), 1},
                        {bass(G, NATURAL, 3), 4}},
                       {{bass(E, FLAT, 2), 8}},
                       {{bass(C, NATURAL, 2), 2},
                        {bass(E, NATURAL, 3), 2},
                        {bass(C, NATURAL, 4), 2},
                        {bass(E, NATURAL, 4), 2}},
                       {{bass(A, NATURAL, 2), 2},
                        {bass(A, FLAT, 2), 2},
                        {bass(D, FLAT, 3), 2},
                        {bass(D, NATURAL, 3), 2}}});
    staff->Draw(canvas);
}

void grandBMajor(Canvas& canvas) {
    practice(2);
    // Set after practice, which clears it, and before the window is made; the bars then go through
    // writeTwoHandBar instead of the note feed.
    Note::ZweiHandLektion = [] { return true; };
    auto staff = staffWindow(10, 10, 1400, 70, 1.0f, 3, 11);
    writeTwoHandBar(*staff,
                    {{treble(B, NATURAL, 4), 2},
                     {treble(C, SHARP, 5), 2},
                     {treble(D, SHARP, 5), 2},
                     {treble(E, NATURAL, 5), 2}},
                    {{bass(B, NATURAL, 2), 4}, {bass(F, SHARP, 3), 4}});
    writeTwoHandBar(*staff,
                    {{treble(F, SHARP, 5), 1},
                     {treble(E, NATURAL, 5), 1},
                     {treble(D, SHARP, 5), 1},
                     {treble(C, SHARP, 5), 1},
                     {treble(B, NATURAL, 4), 4}},
                    {{bass(B, NATURAL, 2), 1},
                     {bass(D, SHARP, 3), 1},
                     {bass(F, SHARP, 3), 2},
                     {bass(B, NATURAL, 3), 4}});
    // Both hands start at 0 only, so the bar ends with 2 spacings of room.
    writeTwoHandBar(*staff, {{treble(B, NATURAL, 4), 8}}, {{bass(B, NATURAL, 2), 8}});
    writeTwoHandBar(*staff,
                    {{treble(A, NATURAL, 4), 2},
                     {treble(C, SHARP, 6), 2},
                     {treble(G, SHARP, 4), 2},
                     {treble(B, NATURAL, 3), 2}},
                    {{bass(E, NATURAL, 4), 2},
                     {bass(D, SHARP, 2), 2},
                     {bass(F, SHARP, 2), 2},
                     {bass(B, NATURAL, 1), 2}});
    staff->Draw(canvas);
}

// One part over a grand staff: each note shows a faint rest in the other staff.
void grandCMajorRests(Canvas& canvas) {
    practice(2);
    auto staff = staffWindow(10, 10, 1100, 70, 1.0f, 3, 0);
    NotenFenster::HeadLine = "Rests in the other staff";
    writeBars(*staff,
              {{{treble(C, NATURAL, 4), 2}, {bass(G, NATURAL, 3), 2}, {treble(E, NATURAL, 4), 4}},
               {{bass(F, NATURAL, 3), 1},
                {bass(A, NATURAL, 3), 1},
                {treble(C, NATURAL, 5), 1},
                {treble(E, NATURAL, 5), 1},
                {bass(D, NATURAL, 2), 4}},
               {{treble(G, NATURAL, 4), 8}},
               {{95, 2}, {195, 4}, {treble(F, SHARP, 4), 2}}});
    // The first two notes have been answered.
    auto it = staff->Liste.begin();
    // Clears Aktiv on the first two entries of the staff's list; the end check stops early if it
    // holds fewer.
    for (int i = 0; i < 2 && it != staff->Liste.end(); ++i, ++it) (*it)->Aktiv = 0;
    staff->Draw(canvas);
}

void singleNote(Canvas& canvas) {
    practice(1);
    auto staff = staffWindow(50, 10, 150, 110, 1.5f, 3, 0);
    NotenFenster::HeadLine = "Practice";
    writeBars(*staff, {{{treble(F, SHARP, 4), 2}}});
    // Draws the window's state after 60 forward steps at the SCHNELL speed.
    for (int frame = 0; frame < 60; ++frame)
        staff->ScrollIt(NotenFenster::VORNE, NotenFenster::SCHNELL);
    staff->Draw(canvas);
}

void learnAndSee(Canvas& canvas) {
    practice(2);
    // Replaces the Ueben grade that practice sets.
    Spiel::AktGrade = Spiel::Lernen;
    auto staff = staffWindow(10, 10, 950, 70, 1.0f, 1, 7);
    NotenFenster::HeadLine = "Learn and see";
    for (int step = 0; step < 8; ++step) {
        // Starts run 0,2,4,6,0,2,4,6 for notes of length 2. The letter (step + 2) % 7 gives E F G
        // A B for steps 0 to 4, then wraps to C at step 5, exactly where the octave turns to 5: C5
        // D5 E5.
        NotenFenster::VorTaktpos = (2 * step) % 8;
        staff->AddChromaNote(treble(static_cast<Letter>((step + 2) % 7), NATURAL, step < 5 ? 4 : 5),
                             2, 1, 0);
    }
    // 400 backward steps with speed 0 before the name line is set and the window drawn.
    for (int frame = 0; frame < 400; ++frame) staff->ScrollIt(NotenFenster::HINTEN, 0);
    NotenFenster::NameLine = "Du spielst";
    NotenFenster::NameText = "f''";
    NotenFenster::NameUnten = 1;
    staff->Draw(canvas);
}

void wordExercise(Canvas& canvas) {
    practice(4);
    auto staff = staffWindow(10, 10, 700, 90, 1.0f, 1, 0);
    staff->MitGruen = 0;  // as the word exercise has it
    // Answers the same picture on each call until practice clears the hook.
    NotenFenster::FrageWort = [] {
        return std::optional<FrageWortBild>(
            FrageWortBild{{"16", "B", "13", "16", "S"}, {"A", "B", "G", "A", "S"}, "AB", false});
    };
    writeBars(*staff, {{{treble(A, NATURAL, 4), 2},
                        {95, 2},
                        {treble(G, NATURAL, 4), 2},
                        {treble(A, NATURAL, 5), 2}},
                       {{95, 2}}});
    staff->Draw(canvas);
}

void paperAndCounters(Canvas& canvas) {
    practice(2);
    auto block = TextTyp::CreateOne(20, 20, 330, "arial.ttf", 18);
    // As the text's own words say, '|' starts a new line and '||' leaves an empty one; the long
    // compound word is wider than the block's width of 330.
    block->PText =
        "Hallo|Eine zweite Zeile mit so viel Text, dass sie an der Breite umbrochen werden "
        "muss.||Nach einer Leerzeile: Donaudampfschifffahrtsgesellschaftskapitaensmuetze "
        "ist breiter als alles.";
    // Each pass starts with clear, so only the second pass, drawn after the clock moved on, stays
    // on the canvas. The cast below relies on main having installed a ManualClock as
    // Runtime::clock.
    for (int frame = 0; frame < 2; ++frame) {
        canvas.clear({44, 55, 88});
        canvas.setColour(255, 245, 235);
        canvas.setBlend(Blend::Solid);
        canvas.rect(10, 10, 540, 260);
        block->Draw(canvas);
        TextPaperGame(canvas);
        DrawPunkte(canvas, 42, 7, 3, {"Zeit", "Richtig", "Falsch"});
        // The three counters are placed from the right edge, so they follow the canvas width.
        const int w = canvas.width();
        DigitalFeld(canvas, w - 300, 320, 1234, 3, "1234 in 3");
        DigitalFeld(canvas, w - 181, 320, -5, 2, "-5");
        DigitalFeld(canvas, w - 94, 320, -999, 2, "-999");
        static_cast<ManualClock*>(Runtime::clock)->advance(600);  // the fades are over
    }
}

// A scale up and down with ledger lines at both ends, in one clef and key.
void clefStaff(Canvas& canvas, int y, float scale, int system, int tonart, const char* title,
               const std::vector<Bar>& bars) {
    // clefStaff sets no exercise state; its callers run practice first.
    auto staff = staffWindow(10, y, static_cast<int>(1400 * scale), 70, scale, system, tonart);
    NotenFenster::HeadLine = title;
    writeBars(*staff, bars);
    staff->Draw(canvas);
}

void altoAndTenor(Canvas& canvas) {
    practice(2);
    const int alto = clef::kAlto, tenor = clef::kTenor;
    // The three staves sit at y 10, 330 and 650, within the scene's height of 980.
    clefStaff(canvas, 10, 1.0f, 4, 2, "Alt, D-Dur",
              {{{inClef(alto, C, NATURAL, 3), 2},
                {inClef(alto, D, NATURAL, 3), 2},
                {inClef(alto, F, SHARP, 3), 2},
                {inClef(alto, C, NATURAL, 4), 2}},
               {{inClef(alto, E, NATURAL, 4), 2},
                {inClef(alto, G, NATURAL, 4), 2},
                {inClef(alto, B, NATURAL, 4), 2},
                {inClef(alto, D, NATURAL, 5), 2}},
               {{inClef(alto, C, NATURAL, 4), 1},
                {inClef(alto, B, NATURAL, 3), 1},
                {inClef(alto, C, SHARP, 4), 2},
                {inClef(alto, F, NATURAL, 4), 4}}});
    clefStaff(canvas, 330, 1.0f, 5, 4, "Tenor, E-Dur",
              {{{inClef(tenor, B, NATURAL, 2), 2},
                {inClef(tenor, E, NATURAL, 3), 2},
                {inClef(tenor, G, SHARP, 3), 2},
                {inClef(tenor, C, SHARP, 4), 2}},
               {{inClef(tenor, E, NATURAL, 4), 2},
                {inClef(tenor, A, NATURAL, 4), 2},
                {inClef(tenor, D, NATURAL, 4), 2},
                {inClef(tenor, G, NATURAL, 3), 2}}});
    clefStaff(canvas, 650, 1.0f, 5, 10, "Tenor, B-Dur",
              {{{inClef(tenor, B, FLAT, 2), 2},
                {inClef(tenor, D, NATURAL, 3), 2},
                {inClef(tenor, F, NATURAL, 3), 2},
                {inClef(tenor, B, FLAT, 3), 2}},
               {{inClef(tenor, E, FLAT, 4), 2},
                {inClef(tenor, C, NATURAL, 4), 2},
                {inClef(tenor, E, NATURAL, 3), 2},
                {inClef(tenor, F, NATURAL, 4), 2}}});
}

void octaveClefs(Canvas& canvas) {
    practice(2);
    const int guitar = clef::kTreble8vb, bassGuitar = clef::kBass8vb;
    clefStaff(canvas, 10, 1.0f, 6, 4, "Gitarre, E-Dur",
              {{{inClef(guitar, E, NATURAL, 2), 2},
                {inClef(guitar, A, NATURAL, 2), 2},
                {inClef(guitar, D, NATURAL, 3), 2},
                {inClef(guitar, G, NATURAL, 3), 2}},
               {{inClef(guitar, B, NATURAL, 3), 2},
                {inClef(guitar, E, NATURAL, 4), 2},
                {inClef(guitar, G, SHARP, 4), 2},
                {inClef(guitar, E, NATURAL, 5), 2}},
               {{inClef(guitar, C, NATURAL, 4), 4}, {inClef(guitar, C, SHARP, 4), 4}}});
    clefStaff(canvas, 330, 1.0f, 7, 9, "E-Bass, A-Dur",
              {{{inClef(bassGuitar, E, NATURAL, 1), 2},
                {inClef(bassGuitar, A, NATURAL, 1), 2},
                {inClef(bassGuitar, D, NATURAL, 2), 2},
                {inClef(bassGuitar, G, SHARP, 2), 2}},
               {{inClef(bassGuitar, C, SHARP, 3), 2},
                {inClef(bassGuitar, G, NATURAL, 2), 2},
                {inClef(bassGuitar, F, SHARP, 1), 2},
                {inClef(bassGuitar, E, NATURAL, 3), 2}}});
}

// Every new clef at the zoom steps of the exercise and the lesson pictures.
void clefZooms(Canvas& canvas) {
    practice(2);
    int y = 10;
    // Example at scale 1.5: staffs are 330 wide at x 10, 770, 1530 and 2290, so the last ends at
    // 2620, inside the 2900 width.
    for (float scale : {0.5f, 0.75f, 1.0f, 1.5f}) {
        int x = 10;
        for (int system : {4, 5, 6, 7}) {
            auto staff = staffWindow(x, y, static_cast<int>(220 * scale), 70, scale, system, 2);
            // The clef number SchluesselFuerSystem gives for this system, so inClef writes the
            // notes for that same clef.
            const int nummer = SchluesselFuerSystem(system).Nummer;
            // System 7 takes octave 2, system 6 octave 3, the others octave 4.
            writeBars(*staff, {{{inClef(nummer, C, NATURAL,
                                        system == 7   ? 2
                                        : system == 6 ? 3
                                                      : 4),
                                 2},
                                {inClef(nummer, E, NATURAL,
                                        system == 7   ? 2
                                        : system == 6 ? 3
                                                      : 4),
                                 2}}});
            staff->Draw(canvas);
            x += static_cast<int>(480 * scale) + 40;
        }
        // Rows move down by 300 times the scale plus 20: from y 10 to 130, 365 and 690.
        y += static_cast<int>(300 * scale) + 20;
    }
}

// Stacks, bar after bar, as the note feed adds them.
struct St {
    // One stack: chroma values that share one length and one start.
    std::vector<int> chroma;
    int lang;
};
using StackBar = std::vector<St>;

void writeStackBars(NotenFenster& staff, const std::vector<StackBar>& bars) {
    for (const StackBar& bar : bars) {
        int pos = 0;
        for (const St& s : bar) {
            NotenFenster::VorTaktpos = pos;
            // Same position rule as writeBars: starts wrap at 8.
            staff.AddChromaStapel(s.chroma, s.lang, 1, 0);
            pos = (pos + s.lang) % 8;
        }
    }
}

void stackStaff(Canvas& canvas, int y, int system, int tonart, const std::string& title,
                const std::vector<StackBar>& bars) {
    // Fixed width 1500 at scale 1; the caller passes only position, system, key, title and bars.
    auto staff = staffWindow(10, y, 1500, 70, 1.0f, system, tonart);
    NotenFenster::HeadLine = title;
    writeStackBars(*staff, bars);
    staff->Draw(canvas);
}

// Intervals and chords in the treble clef: seconds and clusters beside the stem, sharps
// and flats in columns, ledger lines below and above, beamed eighths and whole notes.
void stacksTreble(Canvas& canvas) {
    practice(2);
    // Short names keep the stack lists readable.
    auto t = [](int letter, int accidental, int octave) {
        return treble(letter, accidental, octave);
    };
    stackStaff(canvas, 10, 1, 0, "Intervalle",
               {{{{t(C, 0, 4), t(D, 0, 4)}, 2},
                 {{t(C, 0, 4), t(E, 0, 4)}, 2},
                 {{t(E, 0, 5), t(F, 1, 5)}, 2},
                 {{t(G, 0, 4), t(G, 0, 5)}, 2}},
                {{{t(B, FLAT, 3), t(F, 0, 4)}, 2},
                 {{t(A, 0, 5), t(B, FLAT, 5)}, 2},
                 {{t(F, SHARP, 4), t(C, 0, 5)}, 2},
                 {{t(A, 0, 3), t(C, SHARP, 4)}, 2}}});
    stackStaff(canvas, 330, 1, 0, "Dreiklaenge, Vierklaenge",
               {{{{t(F, SHARP, 4), t(A, SHARP, 4), t(C, SHARP, 5)}, 2},
                 {{t(E, FLAT, 4), t(G, 0, 4), t(B, FLAT, 4), t(D, FLAT, 5)}, 2},
                 {{t(G, 0, 4), t(B, 0, 4), t(D, 0, 5), t(F, 0, 5)}, 2},
                 {{t(F, 0, 4), t(G, 0, 4), t(B, 0, 4), t(D, 0, 5)}, 2}},
                {{{t(C, 0, 4), t(E, FLAT, 4), t(G, FLAT, 4), t(B, FLAT, 4)}, 4},
                 {{t(D, 0, 5), t(F, SHARP, 5), t(A, 0, 5), t(C, 0, 6)}, 4}}});
    stackStaff(
        canvas, 650, 1, 0, "Cluster, Achtel, Halbe, Ganze",
        {{{{t(C, 0, 4), t(D, 0, 4), t(E, 0, 4)}, 1},
          {{t(D, 0, 4), t(F, 0, 4), t(A, 0, 4)}, 1},
          {{t(G, 0, 5), t(A, 0, 5), t(B, 0, 5)}, 1},
          {{t(E, 0, 5), t(G, 0, 5), t(C, 0, 6)}, 1},
          {{t(C, SHARP, 5), t(E, 0, 5)}, 2},
          {{t(A, FLAT, 4), t(B, FLAT, 4), t(C, 0, 5), t(D, FLAT, 5)}, 2}},
         {{{t(F, 0, 4), t(A, 0, 4), t(C, 0, 5)}, 4}, {{t(E, 0, 4), t(F, 0, 4), t(A, 0, 4)}, 4}},
         {{{t(B, 0, 3), t(C, 0, 4), t(E, 0, 4), t(G, 0, 4)}, 8}}});
}

// The same kinds in the bass, alto and tenor clefs, with the key's and the bar's
// accidentals.
void stacksOtherClefs(Canvas& canvas) {
    practice(2);
    auto b = [](int letter, int accidental, int octave) {
        return bass(letter, accidental, octave);
    };
    stackStaff(canvas, 10, 2, 3, "Bass, Es-Dur",
               {{{{b(E, FLAT, 2), b(G, 0, 2), b(B, FLAT, 2)}, 2},
                 {{b(A, FLAT, 2), b(C, 0, 3), b(E, FLAT, 3)}, 2},
                 {{b(B, 0, 2), b(D, 0, 3), b(F, 0, 3), b(A, FLAT, 3)}, 2},
                 {{b(C, 0, 2), b(D, 0, 2)}, 2}},
                {{{b(F, SHARP, 3), b(A, 0, 3), b(C, 0, 4), b(E, FLAT, 4)}, 2},
                 {{b(E, 0, 2), b(G, SHARP, 2), b(B, 0, 2)}, 2},
                 {{b(D, 0, 4), b(E, FLAT, 4)}, 2},
                 {{b(E, FLAT, 1), b(B, FLAT, 1)}, 2}}});
    const int alto = clef::kAlto, tenor = clef::kTenor;
    auto a = [&](int letter, int accidental, int octave) {
        return inClef(alto, letter, accidental, octave);
    };
    stackStaff(canvas, 330, 4, 2, "Alt, D-Dur",
               {{{{a(D, 0, 3), a(F, SHARP, 3), a(A, 0, 3)}, 2},
                 {{a(C, SHARP, 4), a(E, 0, 4), a(G, 0, 4)}, 2},
                 {{a(B, 0, 3), a(C, 0, 4)}, 2},
                 {{a(G, 0, 3), a(B, FLAT, 3), a(D, 0, 4), a(F, 0, 4)}, 2}}});
    auto te = [&](int letter, int accidental, int octave) {
        return inClef(tenor, letter, accidental, octave);
    };
    stackStaff(canvas, 650, 5, 10, "Tenor, B-Dur",
               {{{{te(B, FLAT, 2), te(D, 0, 3), te(F, 0, 3)}, 2},
                 {{te(E, FLAT, 3), te(G, 0, 3), te(B, FLAT, 3), te(C, 0, 4)}, 2},
                 {{te(F, SHARP, 3), te(G, 0, 3)}, 2},
                 {{te(A, 0, 3), te(C, SHARP, 4), te(E, 0, 4)}, 2}}});
}

// Stacks in the octave clefs of guitar and bass guitar.
void stacksOctaveClefs(Canvas& canvas) {
    practice(2);
    const int guitar = clef::kTreble8vb, bassGuitar = clef::kBass8vb;
    auto g = [&](int letter, int accidental, int octave) {
        return inClef(guitar, letter, accidental, octave);
    };
    stackStaff(canvas, 10, 6, 4, "Gitarre, E-Dur",
               {{{{g(E, 0, 2), g(B, 0, 2), g(E, 0, 3)}, 2},
                 {{g(A, 0, 2), g(C, SHARP, 3), g(E, 0, 3)}, 2},
                 {{g(B, 0, 2), g(D, SHARP, 3), g(F, SHARP, 3), g(A, 0, 3)}, 2},
                 {{g(G, 0, 3), g(A, 0, 3)}, 2}}});
    auto b = [&](int letter, int accidental, int octave) {
        return inClef(bassGuitar, letter, accidental, octave);
    };
    stackStaff(canvas, 330, 7, 10, "E-Bass, B-Dur",
               {{{{b(B, FLAT, 1), b(F, 0, 2)}, 2},
                 {{b(E, FLAT, 2), b(G, 0, 2), b(B, FLAT, 2)}, 2},
                 {{b(F, SHARP, 1), b(A, 0, 1), b(C, 0, 2)}, 2},
                 {{b(E, 0, 1), b(F, 0, 1)}, 2}}});
}

// Grand-staff stacks: each staff's part with its own stem, one rest where a staff is empty.
void stacksGrand(Canvas& canvas) {
    practice(2);
    // Each stack mixes bass and treble values, so one chord can span both staves.
    stackStaff(canvas, 10, 3, 0, "Klaviersystem",
               {{{{bass(C, 0, 3), bass(G, 0, 3), treble(E, 0, 4)}, 2},
                 {{treble(F, SHARP, 4), treble(A, 0, 4), treble(D, 0, 5)}, 2},
                 {{bass(A, FLAT, 2), bass(C, 0, 3), bass(E, FLAT, 3)}, 2},
                 {{bass(B, 0, 2), treble(D, 0, 4), treble(F, 0, 4), treble(G, 0, 4)}, 2}}});
}

}  // namespace

// main makes a canvas of the given width and height for each entry, in this order, and saves it
// under the file name.
std::vector<Scene> allScenes() {
    return {
        {"treble-d-major.png", 1680, 340, trebleDMajor},
        {"bass-e-flat-major.png", 1680, 340, bassEFlatMajor},
        {"grand-b-major.png", 1680, 500, grandBMajor},
        {"grand-c-major-rests.png", 1300, 500, grandCMajorRests},
        {"single-notes.png", 600, 760, singleNote},
        {"learn-and-see.png", 1300, 360, learnAndSee},
        {"word-exercise.png", 1300, 660, wordExercise},
        {"paper-and-counters.png", 990, 700, paperAndCounters},
        {"clefs-alto-tenor.png", 1680, 980, altoAndTenor},
        {"clefs-octave.png", 1680, 660, octaveClefs},
        {"clefs-zoom.png", 2900, 1080, clefZooms},
        {"stacks-treble.png", 1680, 980, stacksTreble},
        {"stacks-clefs.png", 1680, 980, stacksOtherClefs},
        {"stacks-grand.png", 1680, 500, stacksGrand},
        {"stacks-octave-clefs.png", 1680, 660, stacksOctaveClefs},
    };
}

}  // namespace staffshots
