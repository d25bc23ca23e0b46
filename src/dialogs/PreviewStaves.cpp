// The lesson wizard's preview: the chosen notes as half notes on one staff, or on two
// when there are more than 30 on a staff, bass and treble notes each from the left edge.

#include <algorithm>
#include <vector>

#include "dialogs/LektionenAssistent.h"
#include "notation/MainStaffKept.h"
#include "notation/Note.h"
#include "notation/NotenFenster.h"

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
}  // namespace

void A::BuildAssiNoten() {
    MainStaffKept kept;  // the preview leaves the exercise's staff as it was
    const std::vector<int> bass = chosen(100, 200), diskant = chosen(0, 100);
    const int nb = static_cast<int>(bass.size()), nt = static_cast<int>(diskant.size());
    const int s = nb == 0 ? 1 : nt == 0 ? 2 : 3;
    const int n = std::max(nb, nt);
    const Layout layout = layoutFor(n);
    WahlNoten_A = NotenFenster::CreateIt(1, layout.y, 750, layout.spacing, 0.4f, s, AssiTonart);
    WahlNoten_B.reset();
    if (n <= kOneStaffAtMost) {
        fill(*WahlNoten_A, bass, diskant, 0, 200);
    } else {
        const size_t h = static_cast<size_t>(n / 2);
        fill(*WahlNoten_A, bass, diskant, 0, h);
        WahlNoten_B =
            NotenFenster::CreateIt(1, layout.y + 200, 750, layout.spacing, 0.4f, s, AssiTonart);
        fill(*WahlNoten_B, bass, diskant, h, 200);
    }
    WahlNoten_A->SpreizeAlle();
    if (WahlNoten_B) WahlNoten_B->SpreizeAlle();
}

void A::DrawAssiNoten(::Canvas& canvas) {
    if (WahlNoten_A) WahlNoten_A->Draw(canvas);
    if (WahlNoten_B) WahlNoten_B->Draw(canvas);
}
