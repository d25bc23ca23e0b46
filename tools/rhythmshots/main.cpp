// rhythmshots <folder>: draws rhythm bars in every time signature (beams, ties, rests, dots,
// triplets), rhythm only and with pitch, and a played bar with its marks, through the Qt
// canvas, and saves each picture as a PNG file in the folder.

#include <QDir>
#include <QImage>

#include <functional>
#include <iostream>

#include "app/Programm.h"
#include "data/Daten.h"
#include "music/ChromaTyp.h"
#include "notation/Note.h"
#include "notation/NotenFenster.h"
#include "notation/RhythmusBild.h"
#include "platform/Clock.h"
#include "platform/QtPlatform.h"
#include "platform/qt/QtCanvas.h"

namespace {

using Rhythmus::RhythmusEreignis;
using Rhythmus::RhythmusTakt;

// Each step depends on the one before it. DatenPfad is set after SetzeStartwerte and before any
// font or picture is loaded. ChromaTyp, the fonts, the shadow picture, NotenFenster and Note are
// all started only after that.
void loadData() {
    RegistriereDatenArchiv();
    Programm::SetzeStartwerte();
    DatenPfad = "ZIP::Incbin::DATEN.ZIP//";
    ChromaTyp::StartUp();
    ArialNormal = LadeSchrift("arial.ttf", 24, true);
    ArialRiesig = LadeSchrift("arial.ttf", 80, true);
    Schatten = LadeBild("Schatten.png");
    NotenFenster::StartUp();
    Note::StartUp();
}

// A symbol from a short spelling: value, then flags: '.' dotted, 'p' rest, '~' tied to the
// next, 'c' the end of a tie, "b<n>" beam group n, "t<n>" triplet group n.
struct Spur {
    RhythmusTakt takt;
    int tick = 0;
    // Appends one event at the current tick and advances the tick by its length, returning the
    // track so calls chain. A whole note is 192 ticks, so basis 8 gives 24 and a dot gives 24*3/2
    // = 36. A 't' flag sets the length to 16 whatever came before, so three triplet eighths make
    // 48, one quarter. The 'b' and 't' flags read the next character as a single digit, so "t0b0"
    // sets triplet group 0 and beam group 0.
    Spur& n(int basis, const std::string& flags = "", int chroma = 0) {
        RhythmusEreignis e;
        e.Basis = basis;
        e.Start = tick;
        e.Chroma = chroma;
        e.Dauer = 192 / basis;
        for (size_t i = 0; i < flags.size(); ++i) {
            const char f = flags[i];
            if (f == '.') e.Punktiert = true, e.Dauer = e.Dauer * 3 / 2;
            if (f == 'p') e.Pause = true;
            if (f == '~') e.BindungZurNaechsten = true;
            if (f == 'c') e.IstFortsetzung = true;
            if (f == 'b') e.Balken = flags[++i] - '0';
            if (f == 't') e.Triole = flags[++i] - '0', e.Dauer = 16;
        }
        tick += e.Dauer;
        takt.Ereignisse.push_back(e);
        return *this;
    }
};

// Every bar starts from a fresh track at tick 0 with its time signature already set, so Start
// values are measured from the bar's own beginning.
RhythmusTakt bar(int zaehler, int nenner, const std::function<void(Spur&)>& fill) {
    Spur s;
    s.takt.Art = {zaehler, nenner};
    fill(s);
    return s.takt;
}

// Natural treble notes by staff step (as the notation tests spell them).
int treble(int step) {
    // Steps go up by 3 and each seven steps add 21. For example, step 0 gives 1, step 6 gives 19
    // and step 7 gives 22. Callers add 1 to some results, as in treble(13)+1 = 41.
    return 21 * (step / 7) + 3 * (step % 7) + 1;
}

// cursor stays -1 unless a shot sets it. A scale above 1 doubles the window height in main. The
// staff is drawn 140 narrower than width.
struct Shot {
    std::string file;
    int zaehler, nenner;
    std::vector<RhythmusTakt> takte;
    std::vector<RhythmusMarke> marken;
    double cursor = -1;
    float scale = 1.0f;
    int width = 1400;
};

std::vector<Shot> shots() {
    std::vector<Shot> list;
    list.push_back(
        {"rhythm-4-4.png",
         4,
         4,
         {bar(4, 4,
              [](Spur& s) {
                  // The lengths add up to one 4/4 bar: 72 + 24 + 12 + 12 + 24 + 24 + 24 = 192.
                  s.n(4, ".").n(8, "b0").n(16, "b2").n(16, "b2").n(8, "b2").n(8, "pb3").n(8, "b3");
              }),
          bar(4, 4, [](Spur& s) { s.n(8, "t0b0").n(8, "t0b0").n(8, "t0b0").n(4, "p").n(2, "~"); }),
          bar(4, 4, [](Spur& s) { s.n(4, "c").n(16, "p").n(16, "b0").n(8, "b0").n(2, "p"); }),
          bar(4, 4,
              [](Spur& s) { s.n(8, "b0").n(8, "b0").n(8, "b1").n(8, "b1").n(4, "p").n(4); })}});
    // list.back() is the shot just pushed, so this widens only the 4/4 picture.
    list.back().width = 1800;
    list.push_back(
        {"rhythm-3-4.png",
         3,
         4,
         {bar(3, 4, [](Spur& s) { s.n(2, ".~"); }),
          bar(3, 4, [](Spur& s) { s.n(4, "c").n(8, ".b0").n(16, "b0").n(16, "b1").n(8, ".b1"); }),
          bar(3, 4, [](Spur& s) { s.n(8, "p").n(8, "t0").n(8, "p").n(4, "p").n(4); })}});
    // The last bar: an eighth rest and a quarter rest aside a triplet written with a bracket.
    list.back().takte[2] =
        bar(3, 4, [](Spur& s) { s.n(8, "t0b0").n(8, "pt0").n(8, "t0b0").n(4, "p").n(4, ""); });
    // Four sixteenths and a tied quarter give 4*12 + 48 = 96, a full 2/4 bar. The next bar opens
    // with "c", the end of that tie.
    list.push_back(
        {"rhythm-2-4.png",
         2,
         4,
         {bar(2, 4, [](Spur& s) { s.n(16, "b0").n(16, "b0").n(16, "b0").n(16, "b0").n(4, "~"); }),
          bar(2, 4, [](Spur& s) { s.n(8, "cb0").n(8, "b0").n(4, "p"); }),
          bar(2, 4, [](Spur& s) { s.n(4, "p").n(4); })}});
    // Three eighths and a tied dotted quarter give 3*24 + 72 = 144, six eighths.
    list.push_back(
        {"rhythm-6-8.png",
         6,
         8,
         {bar(6, 8, [](Spur& s) { s.n(8, "b0").n(8, "b0").n(8, "b0").n(4, ".~"); }),
          bar(6, 8, [](Spur& s) { s.n(4, "c").n(8, "").n(8, ".b1").n(16, "b1").n(8, "b1"); }),
          bar(6, 8, [](Spur& s) { s.n(4, ".p").n(8, "p").n(4, ""); })}});
    // The sixteenths share beam group 0 with the eighths around them: 24 + 12 + 12 + 24 = 72, a
    // full 3/8 bar.
    list.push_back(
        {"rhythm-3-8.png",
         3,
         8,
         {bar(3, 8, [](Spur& s) { s.n(8, "b0").n(16, "b0").n(16, "b0").n(8, "b0"); }),
          bar(3, 8, [](Spur& s) { s.n(4, "").n(8, ""); }), bar(3, 8, [](Spur& s) { s.n(4, ".~"); }),
          bar(3, 8, [](Spur& s) { s.n(8, "c").n(16, "p").n(16, "").n(8, "p"); })}});
    // The same bar kinds as above, with a chroma for every note from treble, so the picture shows
    // pitch as well as rhythm.
    list.push_back({"rhythm-pitch-4-4.png",
                    4,
                    4,
                    {bar(4, 4,
                         [](Spur& s) {
                             s.n(4, "", treble(6))
                                 .n(8, "b0", treble(10))
                                 .n(8, "b0", treble(12))
                                 .n(8, "b1", treble(14))
                                 .n(16, "b1", treble(15))
                                 .n(16, "b1", treble(13) + 1)
                                 .n(4, "~", treble(11));
                         }),
                     bar(4, 4,
                         [](Spur& s) {
                             s.n(4, "c", treble(11))
                                 .n(8, "t0b0", treble(18))
                                 .n(8, "t0b0", treble(16))
                                 .n(8, "t0b0", treble(17))
                                 .n(2, "", treble(13) + 1);
                         }),
                     bar(4, 4, [](Spur& s) { s.n(1, "", treble(8)); })}});
    list.push_back({"rhythm-pitch-3-4.png",
                    3,
                    4,
                    {bar(3, 4,
                         [](Spur& s) {
                             s.n(4, ".", treble(16))
                                 .n(8, "", treble(20))
                                 .n(8, "b0", treble(15))
                                 .n(8, "b0", treble(14));
                         }),
                     bar(3, 4, [](Spur& s) { s.n(2, "", treble(9)).n(4, "p"); })}});
    // This is the only shot built with marks and a cursor; the others keep an empty mark list and
    // the cursor at -1.
    Shot marks{
        "rhythm-marks.png",
        4,
        4,
        {bar(4, 4, [](Spur& s) { s.n(4).n(8, "b0").n(8, "b0").n(4, "p").n(8, "b1").n(8, "b1"); }),
         bar(4, 4, [](Spur& s) { s.n(4).n(4).n(2); })}};
    marks.marken = {{0, 0, 0.0f, 0}, {1, 1, -0.6f, 0}, {2, 2, 0.5f, 0},
                    {4, 0, 0.1f, 0}, {5, 3, 0.0f, 0},  {6, 0, -0.1f, 0},
                    {7, 2, 0.9f, 0}, {8, 1, -0.3f, 0}, {6, 4, 0.0f, 0.55f}};
    marks.cursor = 1.6;
    list.push_back(marks);
    // Every rest, and dotted ones, at twice the size, to look at the glyphs drawn with strokes.
    Shot rests{"rhythm-rests-large.png",
               4,
               4,
               {bar(4, 4,
                    [](Spur& s) {
                        s.n(16, "p").n(16, "p").n(8, "p").n(8, ".p").n(16, "b0").n(4, "p").n(4);
                    }),
                bar(4, 4, [](Spur& s) { s.n(2, "p").n(4, ".p").n(8, "p"); })}};
    // A scale of 2 makes main use a 640-high window and a staff twice the size.
    rests.scale = 2.0f;
    list.push_back(rests);
    // Bars as the rhythm model writes them at random, three per signature, the first two tied
    // over their bar lines when the dice say so.
    const struct {
        // werte lists the note values a signature may use, one token each, separated by '|'.
        int zaehler, nenner;
        const char* werte;
    } generated[] = {{2, 4, "4|8|8|16|16|p8|t8|4."},
                     {3, 4, "4|8|8|8.|16|p4|2|t8"},
                     {4, 4, "4|4|8|8|16|p8|2|4.|t8"},
                     {6, 8, "8|8|4|4.|16|p8|8."},
                     {3, 8, "8|8|16|16|4|p8|8."}};
    // A fixed seed makes the generated bars come out the same on every run.
    MersenneRandom dice;
    dice.seed(7);
    for (const auto& g : generated) {
        std::vector<Rhythmus::Wert> werte;
        std::string rest = g.werte;
        // Each pass takes the text up to the next '|'. For the last token, bar is npos and substr
        // takes the rest of the string. For example, "4|8" yields "4" and then "8". Tokens that
        // WertAusToken rejects are skipped, and pos becomes npos after the last token, which ends
        // the loop.
        for (size_t pos = 0; pos != std::string::npos;) {
            const size_t bar = rest.find('|', pos);
            if (auto wert = Rhythmus::WertAusToken(rest.substr(pos, bar - pos)))
                werte.push_back(*wert);
            pos = bar == std::string::npos ? bar : bar + 1;
        }
        Shot shot{"rhythm-generated-" + std::to_string(g.zaehler) + "-" + std::to_string(g.nenner) +
                      ".png",
                  g.zaehler,
                  g.nenner,
                  {}};
        shot.width = 1800;
        // This flag carries a tie from one bar to the next. It becomes true when the bar just made
        // ends with BindungZurNaechsten, so FuelleTakt is told that the next bar continues it.
        bool fortsetzung = false;
        for (int t = 0; t < 3; ++t) {
            auto takt =
                Rhythmus::FuelleTakt({g.zaehler, g.nenner}, werte, dice, t < 2, fortsetzung);
            // A bar FuelleTakt cannot fill ends the loop, so a generated shot may hold fewer than
            // three bars.
            if (!takt) break;
            fortsetzung = !takt->Ereignisse.empty() && takt->Ereignisse.back().BindungZurNaechsten;
            shot.takte.push_back(*takt);
        }
        list.push_back(shot);
    }
    return list;
}

}  // namespace

// The program returns 2 when the folder argument is missing and 1 when any picture fails to save.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cout << "usage: rhythmshots <folder>" << std::endl;
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    auto gui = makeQtGui(argc, argv);
    ManualClock clock;
    clock.now = 100000;
    Runtime::clock = &clock;
    // The data is loaded only after the Qt GUI exists and the manual clock is in place, so fonts
    // and pictures load against both.
    loadData();
    int failures = 0;
    for (const Shot& shot : shots()) {
        // The window and canvas are created hidden and sized per shot.
        const int width = shot.width, height = shot.scale > 1 ? 640 : 320;
        Gadget* window =
            gui->createWindow("rhythmshots", 0, 0, width, height, nullptr, WindowStyle::Hidden);
        Gadget* canvasGadget = gui->createCanvas(0, 0, width, height, window);
        auto* canvas = static_cast<QtCanvas*>(gui->canvasOf(canvasGadget));
        canvas->clear({44, 55, 88});
        // The staff's width is taken from shot.width, and its size scale from shot.scale.
        auto fenster = NotenFenster::CreateIt(10, 10, shot.width - 140, 70, shot.scale, 1, 0);
        fenster->MitGruen = 0;
        fenster->MitTaktart = true;
        fenster->TaktZaehler = shot.zaehler;
        fenster->TaktNenner = shot.nenner;
        RhythmusBild bild;
        bild.Setze(shot.takte);
        bild.SetzeMarken(shot.marken);
        bild.SetzeCursor(shot.cursor);
        // This is read after Setze, so it reflects this shot's bars.
        fenster->EineLinie = bild.NurRhythmus();
        // The staff is drawn first so that the bars, marks and cursor appear on top of it.
        fenster->Draw(*canvas);
        bild.Zeichne(*canvas, *fenster);
        canvas->show();
        const QString path = folder + "/" + QString::fromStdString(shot.file);
        // A failed save is counted rather than stopping the run, so the remaining shots are still
        // written.
        if (canvas->frame().save(path)) {
            std::cout << "wrote " << path.toStdString() << std::endl;
        } else {
            std::cout << "cannot write " << path.toStdString() << std::endl;
            ++failures;
        }
        // The window of each shot is freed before the next one is made.
        gui->freeGadget(window);
    }
    return failures == 0 ? 0 : 1;
}
