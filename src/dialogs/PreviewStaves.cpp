// The lesson wizard's preview: the chosen notes as half notes on one staff, or on two
// when there are more than 30 on a staff, bass and treble notes each from the left edge;
// and the clef step's small staves, one for each clef it offers.

#include <algorithm>
#include <vector>

#include "dialogs/LektionenAssistent.h"
#include "dialogs/WizardSteps.h"
#include "music/Schluessel.h"
#include "notation/MainStaffKept.h"
#include "notation/Note.h"
#include "notation/NotenFenster.h"
#include "notation/TextTyp.h"

using A = LektionenAssistent;

namespace {
// The note spacing and top of the first staff for up to `notes` notes on a staff; more
// than 30 take two staves.
struct Layout {
    int notes, spacing, y;
};
constexpr Layout kLayouts[] = {{20, 120, 125}, {25, 100, 125}, {30, 70, 125},
                               {40, 100, 25},  {50, 80, 25},   {60, 70, 25}};
constexpr Layout kManyNotes{0, 58, 25};
constexpr int kOneStaffAtMost = 30;
constexpr float kPreviewScale = 0.4f;

// The notes are spread up to the requested width, and the paper reaches further by the
// clef and signature; so that the last note of a long choice stays on the canvas, the
// paper ends 20 pixels before the canvas's right edge (790).
int previewWidth(int tonart) {
    return 790 - 20 - 1 - NotenFenster::paperOverhang(kPreviewScale, tonart);
}

Layout layoutFor(int n) {
    for (const Layout& layout : kLayouts)
        if (n <= layout.notes) return layout;
    return kManyNotes;
}

std::vector<int> chosen(int from, int to) {
    std::vector<int> values;
    for (int v = from; v < to; ++v)
        if (A::AssiNoten[v] == 1) values.push_back(v);
    return values;
}

// One note, with the accidental it needs against the preview's own key signature: the
// notes ask their own staff for the bar, not the exercise's, and each stands alone.
void addNote(NotenFenster& staff, int chroma) {
    staff.ResetVersetzungen();
    NotenFenster::VorTaktpos = 2;  // inside a bar: no bar gap before the note
    staff.AddChromaNote(chroma, 4, 1, 0);
}

// Notes [von, bis) of each clef, the bass first and the treble from the left edge again.
void fill(NotenFenster& staff, const std::vector<int>& bass, const std::vector<int>& diskant,
          size_t von, size_t bis) {
    NotenFenster* eigene = &staff;
    Note::HauptFenster = [eigene] { return eigene; };
    for (size_t i = von; i < std::min(bis, bass.size()); ++i) addNote(staff, bass[i]);
    staff.ResetSchreibX();
    for (size_t i = von; i < std::min(bis, diskant.size()); ++i) addNote(staff, diskant[i]);
}

// The staff value of the chosen notes: the treble, the bass or both; one staff in another
// clef when its notes are all there are.
int staffOf(const std::vector<int>& bass, const std::vector<int>& diskant,
            const std::vector<int>& andere) {
    if (!andere.empty() && bass.empty() && diskant.empty())
        return SchluesselVon(andere.front()).System;
    return bass.empty() ? 1 : diskant.empty() ? 2 : 3;
}
}  // namespace

void A::BuildAssiNoten() {
    MainStaffKept kept;  // the preview leaves the exercise's staff as it was
    std::vector<int> bass = chosen(100, 200), diskant = chosen(0, 100);
    const std::vector<int> andere = chosen(200, static_cast<int>(AssiNoten.size()));
    const int s = staffOf(bass, diskant, andere);
    // Another clef's notes stand on the staff of its place: the bass 8vb on the lower one.
    for (int v : andere) (SchluesselVon(v).Unten ? bass : diskant).push_back(v);
    const int nb = static_cast<int>(bass.size()), nt = static_cast<int>(diskant.size());
    const int n = std::max(nb, nt);
    const Layout layout = layoutFor(n);
    const int breite = previewWidth(AssiTonart);
    WahlNoten_A =
        NotenFenster::CreateIt(1, layout.y, breite, layout.spacing, kPreviewScale, s, AssiTonart);
    WahlNoten_B.reset();
    if (n <= kOneStaffAtMost) {
        fill(*WahlNoten_A, bass, diskant, 0, 200);
    } else {
        const size_t h = static_cast<size_t>(n / 2);
        fill(*WahlNoten_A, bass, diskant, 0, h);
        WahlNoten_B = NotenFenster::CreateIt(1, layout.y + 200, breite, layout.spacing,
                                             kPreviewScale, s, AssiTonart);
        fill(*WahlNoten_B, bass, diskant, h, 200);
    }
    WahlNoten_A->SpreizeAlle();
    if (WahlNoten_B) WahlNoten_B->SpreizeAlle();
}

void A::DrawAssiNoten(::Canvas& canvas) {
    if (WahlNoten_A) WahlNoten_A->Draw(canvas);
    if (WahlNoten_B) WahlNoten_B->Draw(canvas);
}

namespace {
// The clef step's staves stand right of the text, each with its middle line at the height
// of its option line.
constexpr int kBildX = 440, kBildBreit = 180;
constexpr float kBildScale = 0.4f;
constexpr int kMittellinie = 150;  // the middle line below a one-staff window's top, at scale 1
}  // namespace

void A::BuildSchluesselBilder() {
    for (size_t i = 0; i < SchluesselBilder.size(); ++i) {
        const int system = SchluesselNr(clef::kAlto + static_cast<int>(i)).System;
        auto bild =
            NotenFenster::CreateIt(kBildX, 0, kBildBreit, 60, kBildScale, system, AssiTonart);
        bild->MitSchatten = bild->MitGruen = bild->MitWeissBlatt =
            0;  // lines, clef and signature only
        SchluesselBilder[i] = bild;
    }
}

void A::DrawSchluesselBilder(::Canvas& canvas) {
    if (!AssiText) return;
    for (size_t i = 0; i < SchluesselBilder.size(); ++i) {
        if (!SchluesselBilder[i]) continue;
        const int zeile = wizard::kFirstClefLine + wizard::kClefLineStep * static_cast<int>(i);
        SchluesselBilder[i]->FensterY =
            AssiText->GiveY(zeile) - static_cast<int>(kMittellinie * kBildScale);
        SchluesselBilder[i]->Draw(canvas);
    }
}
