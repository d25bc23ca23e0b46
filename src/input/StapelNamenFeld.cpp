/*
 * Draws and handles the panel of naming buttons for interval or chord stacks, and tracks which
 * names were given wrongly to the stack asked now. Show and Check both call Platz first, so the
 * panel follows the main staff before it is drawn or hit-tested. Both also call folgeDerFrage, so
 * the red marks reset when the asked stack or the right-answer count changes. Mitte is the one
 * place a button's position is computed: ButtonBei and Show build on it, and Hoehe uses the same
 * rows, columns and caption row. Check hands a click to the active answer receiver and learns
 * right or wrong only from the change in the game's counters.
 */
#include "input/StapelNamenFeld.h"

#include <algorithm>

#include "data/Daten.h"
#include "exercise/SpielFenster.h"
#include "exercise/StapelSpiel.h"
#include "i18n/Sprache.h"
#include "lessons/Lektion.h"
#include "music/Akkord.h"
#include "music/ChromaTyp.h"
#include "state/AntwortEmpfaenger.h"
#include "state/ExerciseState.h"
#include "state/Maus.h"

// The starting corner until Platz moves the panel beside or below the main staff; SetzeStartwerte
// restores the same values.
int StapelNamenFeld::X = 40;
int StapelNamenFeld::Y = 470;

namespace {
// A key cap of the note-name buttons' picture (with its rim and shadow), cut in three so
// that it can be made wider: the ends as they are, the middle stretched.
constexpr int kKappeX = 17, kKappeY = 602, kKappeB = 80, kKappeH = 64, kRand = 10;
constexpr int kKnopfB = 165, kKnopfH = 46, kAbstand = 6, kSpalten = 2, kRahmen = 14;
constexpr int kKopfZeile = 40;  // the caption row above a chord's buttons: its root

// The caption row takes room only when the lesson's Stapel is 2, the case Beschriftung captions
// with CHO_ names; every vertical position adds this.
int kopf() {
    return Lektion::AktLektion && Lektion::AktLektion->Stapel == 2 ? kKopfZeile : 0;
}
constexpr Colour kPanel{52, 58, 74};

int gedrueckt = -1;           // the button held, -1 none
bool schonGehandelt = false;  // the press has answered
std::vector<int> falsche;     // names given wrongly to the stack asked now
std::string gefragtBei;       // the stack the wrong names belong to
}  // namespace

bool StapelNamenFeld::Sichtbar() {
    return StapelSpiel::LektionFragtStapel() && StapelSpiel::Antwortart() == 2 &&
           (Spiel::AktGrade == Spiel::Ueben || Spiel::AktGrade == Spiel::Pruefung);
}

std::vector<int> StapelNamenFeld::Arten() {
    const auto& lektion = Lektion::AktLektion;
    if (!lektion) return {};
    if (!lektion->StapelArten.empty()) return lektion->StapelArten;
    std::vector<int> alle;
    // With no list from the lesson, chords offer every index below akkord::kAnzahl and intervals
    // every index from 0 through intervall::kP8.
    const int bis = lektion->Stapel == 2 ? akkord::kAnzahl : intervall::kP8 + 1;
    for (int art = 0; art < bis; ++art) alle.push_back(art);
    return alle;
}

std::string StapelNamenFeld::Beschriftung(int art) {
    const bool akkorde = Lektion::AktLektion && Lektion::AktLektion->Stapel == 2;
    return akkorde ? Lokalisiere("{{CHO_" + std::to_string(art) + "}}") : IntervallName(art);
}

int StapelNamenFeld::Breite() {
    return 2 * kRahmen + kSpalten * kKnopfB + (kSpalten - 1) * kAbstand;
}

int StapelNamenFeld::Hoehe() {
    // Rows round up: 5 kinds in 2 columns give 3 rows, so without the caption row the height is 28
    // + 3·46 + 2·6 = 178, while Breite is always 28 + 330 + 6 = 364.
    const int zeilen = (static_cast<int>(Arten().size()) + kSpalten - 1) / kSpalten;
    return 2 * kRahmen + kopf() + zeilen * kKnopfH + std::max(0, zeilen - 1) * kAbstand;
}

void StapelNamenFeld::Mitte(int i, int& x, int& y) {
    // Buttons fill rows left to right: i = 3 lies in column 1, row 1, so its middle is X + 14 +
    // 171 + 82 = X + 267 across and Y + kopf() + 14 + 52 + 23 down.
    x = X + kRahmen + (i % kSpalten) * (kKnopfB + kAbstand) + kKnopfB / 2;
    y = Y + kRahmen + kopf() + (i / kSpalten) * (kKnopfH + kAbstand) + kKnopfH / 2;
}

int StapelNamenFeld::ButtonBei(int x, int y) {
    const int n = static_cast<int>(Arten().size());
    for (int i = 0; i < n; ++i) {
        int mx, my;
        Mitte(i, mx, my);
        // Strict comparisons with the halved sizes (82 and 23) leave each button's outermost
        // pixels and the 6-pixel gaps without a hit; the first match in index order wins.
        if (std::abs(x - mx) < kKnopfB / 2 && std::abs(y - my) < kKnopfH / 2) return i;
    }
    return -1;
}

namespace {
void cap(Canvas& canvas, const Image* bild, float x, float y) {
    // Each end keeps kRand pixels at the button height; only the 145-pixel middle on the canvas is
    // stretched from the picture's 60-pixel middle strip.
    const float mitte = kKnopfB - 2 * kRand;
    canvas.imagePart(bild, x, y, kRand, kKnopfH, kKappeX, kKappeY, kRand, kKappeH);
    canvas.imagePart(bild, x + kRand, y, mitte, kKnopfH, kKappeX + kRand, kKappeY,
                     kKappeB - 2 * kRand, kKappeH);
    canvas.imagePart(bild, x + kRand + mitte, y, kRand, kKnopfH, kKappeX + kKappeB - kRand, kKappeY,
                     kRand, kKappeH);
}

// Wrong names stay red while the same stack is asked.
void folgeDerFrage() {
    const auto frage = StapelSpiel::Gefragt();
    // The key joins the stack's Schluessel with the right-answer count, so a right answer changes
    // it even when the same stack is asked again; with no question it is empty.
    std::string jetzt = frage ? frage->Schluessel() + std::to_string(Spiel::SpielerRichtig) : "";
    if (jetzt != gefragtBei) falsche.clear(), gefragtBei = jetzt;
}
}  // namespace

// Beside the small staff of single notes (the note-name buttons stand right of it), under
// the wide staff of scrolling notes.
void StapelNamenFeld::Platz() {
    const auto& haupt = SpielFenster::Haupt;
    if (!haupt) return;
    if (Spiel::SpielMode == Spiel::EinzelNoten) {
        X = haupt->FensterX + haupt->EchtFensterB + 30;
        Y = haupt->FensterY;
    } else {
        X = haupt->FensterX;
        Y = haupt->FensterY + haupt->FensterH + 60;
    }
}

void StapelNamenFeld::Show(Canvas& canvas) {
    if (!Sichtbar()) return;
    Platz();
    folgeDerFrage();
    // A function-local static, so the picture is loaded on the first show only.
    static std::shared_ptr<Image> bild = LadeBild("Tastenfeld.png");
    const DrawStateGuard guard(canvas);
    canvas.setBlend(Blend::Alpha);
    canvas.setAlpha(1);
    canvas.setScale(1, 1);
    canvas.setColour(kPanel.r, kPanel.g, kPanel.b);
    canvas.rect(static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Breite()),
                static_cast<float>(Hoehe()));
    canvas.setFont(ArialNormal.get());
    const auto frage = StapelSpiel::Gefragt();
    // The root caption appears only for a chord question, showing ? until GenannterGrundton
    // returns a root.
    if (frage && frage->akkord >= 0) {
        const int grundton = StapelSpiel::GenannterGrundton();
        canvas.setColour(230, 230, 230);
        canvas.text(
            Lokalisiere("{{Root}}") + ": " + (grundton >= 0 ? ChromaTyp::Name(grundton) : "?"),
            static_cast<float>(X + kRahmen), static_cast<float>(Y + kRahmen));
    }
    const std::vector<int> arten = Arten();
    for (size_t i = 0; i < arten.size(); ++i) {
        int mx, my;
        Mitte(static_cast<int>(i), mx, my);
        const float x = static_cast<float>(mx - kKnopfB / 2),
                    y = static_cast<float>(my - kKnopfH / 2);
        canvas.setColour(255, 255, 255);
        canvas.setAlpha(1);
        cap(canvas, bild.get(), x, y);
        // The held button is darkened by a translucent rect inset 3 pixels on three sides and 6 at
        // the bottom.
        if (gedrueckt == static_cast<int>(i)) {
            canvas.setColour(1, 1, 1);
            canvas.setAlpha(0.15f);
            canvas.rect(x + 3, y + 3, kKnopfB - 6, kKnopfH - 9);
            canvas.setAlpha(1);
        }
        // Wrong names are never marked in the examination, though Check still records them.
        const bool rot = Spiel::AktGrade != Spiel::Pruefung &&
                         std::find(falsche.begin(), falsche.end(), arten[i]) != falsche.end();
        if (rot)
            canvas.setColour(255, 0, 0);
        else
            canvas.setColour(1, 1, 1);
        // A long name is drawn smaller so that it fits its cap.
        const std::string text = Beschriftung(arten[i]);
        const float breit = static_cast<float>(std::max(1, canvas.textWidth(text)));
        // The name is fitted into the button width less 16 pixels: a 200-pixel name gets s = 149 /
        // 200 ≈ 0.745 and is centred by its scaled width; max(1, ...) keeps an empty name from
        // dividing by zero.
        const float s = std::min(1.0f, (kKnopfB - 16) / breit);
        // A nested guard undoes the text scale before the next cap is drawn.
        DrawStateGuard schrift(canvas);
        canvas.setScale(s, s);
        canvas.text(text, x + (kKnopfB - breit * s) / 2.0f, y + (kKnopfH - 6) / 2.0f - 14 * s);
    }
}

void StapelNamenFeld::Check() {
    // With both mouse buttons up the press state clears, so the next press may answer again.
    if (Maus::MausLinks + Maus::MausRechts == 0) {
        gedrueckt = -1;
        schonGehandelt = false;
        return;
    }
    // One answer per press: schonGehandelt stays set until release, and a drag owned by anything
    // keeps the panel from acting.
    if (!Sichtbar() || Maus::DragWer != Maus::Keiner || schonGehandelt) return;
    // Positions are refreshed here too, so the hit test does not depend on Show having run this
    // tick.
    Platz();
    const int i = ButtonBei(Maus::MausX, Maus::MausY);
    if (i < 0) return;
    gedrueckt = i;
    schonGehandelt = true;
    // Runs before the answer, so that a list left from an earlier stack is dropped before this
    // name is added.
    folgeDerFrage();
    const int art = Arten()[i];
    // The receiver call returns nothing, so the outcome is read from the game's counters before
    // and after it.
    const int richtig = Spiel::SpielerRichtig, falsch = Spiel::SpielerFalsch;
    AntwortEmpfaenger::Aktiv().EmpfangeName(art, AntwortEmpfaenger::Maus);
    // Only a rise in wrong answers with right answers unchanged marks the name; a rise in right
    // answers alone clears all marks, and a call that changes neither or both leaves them.
    if (Spiel::SpielerRichtig == richtig && Spiel::SpielerFalsch != falsch) falsche.push_back(art);
    if (Spiel::SpielerRichtig != richtig && Spiel::SpielerFalsch == falsch) falsche.clear();
}

void StapelNamenFeld::SetzeStartwerte() {
    X = 40;
    Y = 470;
    gedrueckt = -1;
    schonGehandelt = false;
    falsche.clear();
    gefragtBei.clear();
}
