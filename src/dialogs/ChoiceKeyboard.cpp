// The lesson wizard's choice keyboard: a four-octave keyboard picture whose keys are
// offered by the step (the staff's range, the scale or one kind of accidental), chosen by
// a press or a played key, and turned into spelled notes on Continue.

#include <algorithm>

#include "dialogs/LektionenAssistent.h"
#include "dialogs/WizardSteps.h"
#include "music/Schluessel.h"
#include "music/Tonart.h"
#include "platform/Diagnostics.h"
#include "platform/Image.h"
#include "state/Maus.h"

using A = LektionenAssistent;
using namespace wizard;

namespace {
// The keyboard's geometry in canvas pixels.
constexpr int kTastenX = 120, kTastenY = 218, kOktave = 147, kWeissBreit = 21;
constexpr int kSchwarzUnten = 292, kTastenUnten = 344, kTastenRechts = 727;
constexpr int kLetzteTaste = 48;

struct Band {
    int von, bis, halbton;
};
constexpr Band kSchwarz[5] = {{15, 23, 1}, {37, 45, 3}, {78, 86, 6}, {99, 107, 8}, {120, 128, 10}};
constexpr int kWeiss[7] = {0, 2, 4, 5, 7, 9, 11};
// Where each key's state bar stands within its octave.
constexpr int kBalkenX[12] = {10, 19, 31, 41, 52, 73, 81, 94, 103, 115, 124, 136};

// Spelling index of each semitone, by case (see ErlaubteNotenAusEditorKlavierErstellen);
// kNie marks keys that are never offered in that case.
constexpr int kNie = -99;
constexpr int kTonleiterKreuz[12] = {1, 2, 4, 5, 7, 10, 11, 13, 14, 16, 17, 19};
constexpr int kTonleiterBe[12] = {1, 3, 4, 6, 7, 10, 12, 13, 15, 16, 18, 19};
constexpr int kNurKreuze[12] = {-1, 2, kNie, 5, kNie, 8, 11, kNie, 14, kNie, 17, kNie};
constexpr int kNurBes[12] = {kNie, 3, kNie, 6, 9, kNie, 12, kNie, 15, kNie, 18, 21};

// Whether a key of the staff's range stays offered for the kind of keys the step offers.
bool offered(int halbton, int kind) {
    if (kind == 2)
        return !(halbton == 0 || halbton == 2 || halbton == 5 || halbton == 7 ||
                 halbton == 9);  // flats: the black keys, E and B
    if (kind == 1)
        return !(halbton == 2 || halbton == 4 || halbton == 7 || halbton == 9 ||
                 halbton == 11);  // sharps: the black keys, C and F
    // The scale; with naturals allowed, every white key.
    return IstAktivBeiTonart[halbton] == 1 || (A::AssiAufl != 0 && !isBlack(halbton));
}

// The spelling map of a keyboard step: the scale steps spell by the key, the accidental
// steps by their kind.
const int* spelling(WizardStep step, int key) {
    if (stepRow(step).keyboard.keys == Keys::Scale)
        return isFlatKey(key) ? kTonleiterBe : kTonleiterKreuz;
    return A::AktEditorVorzeichen == 1 ? kNurKreuze : kNurBes;
}

void rebuildNotenString() {
    A::AssiNotenString.clear();
    auto add = [](int von, int bis) {
        for (int v = von; v < bis; ++v)
            if (A::AssiNoten[v] == 1) A::AssiNotenString += std::to_string(v) + "|";
    };
    add(100, 200);
    add(0, 100);
    add(200, static_cast<int>(A::AssiNoten.size()));
}

// The keyboard starts at the C of the clef's lowest octave block, so that key k lies in
// block k / 12 of the clef's chroma values: MIDI 48 for the treble, 24 for the bass.
int lowestMidi(int nummer) {
    return SchluesselNr(nummer).MidiBasis;
}

// The key of the natural note written at staff step y.
int keyAtStep(const Schluessel& schluessel, int y) {
    static constexpr int kNaturals[7] = {0, 2, 4, 5, 7, 9, 11};
    const int schritt = y - schluessel.YBasis;  // steps above the C of block 0
    return 12 * (schritt / 7) + kNaturals[schritt % 7];
}

// The written range a keyboard offers: from below the third ledger line under the staff
// (step 2) to above the third over it (step 24); the clefs of the lower staff reach one
// step lower, to the fourth ledger line. Treble: keys 4 to 41 (MIDI 52 to 89); bass: keys 5
// to 45 (MIDI 29 to 69).
struct KeyRange {
    int unten, oben;
};
KeyRange keyRange(int nummer) {
    const Schluessel& schluessel = SchluesselNr(nummer);
    const int lowestStep = schluessel.Unten ? 1 : 2;
    return {keyAtStep(schluessel, lowestStep), keyAtStep(schluessel, 24)};
}
}  // namespace

void A::MidiTaste(int midiNote) {
    const int nummer = SchluesselDerTastatur(AssiStep);
    if (nummer < 0) return;
    const int k = midiNote - lowestMidi(nummer);
    if (k < 0 || k > kLetzteTaste || AssiKlavier[k] == 0) return;
    AssiKlavier[k] = AssiKlavier[k] == 2 ? 1 : 2;
}

void A::SetErlaubte(int clef, int kind) {
    SetErlaubteImSchluessel(clef == 1 ? clef::kBass : clef::kTreble, kind);
}

void A::SetErlaubteImSchluessel(int nummer, int kind) {
    AktEditorVorzeichen = kind;
    const KeyRange range = keyRange(nummer);
    AssiKlavier.fill(0);
    for (int k = std::max(0, range.unten); k <= std::min(kLetzteTaste, range.oben); ++k)
        AssiKlavier[k] = offered(k % 12, kind) ? 1 : 0;
}

int A::SelectAusWahlKlavier() {
    const int mx = Maus::MausX, my = Maus::MausY;
    if (mx < kTastenX) {
        for (int k = 0; k <= kLetzteTaste; ++k)
            if (AssiKlavier[k] == 1) AssiKlavier[k] = 2;
        return 0;
    }
    if (mx > kTastenRechts || my < kTastenY || my > kTastenUnten) return 0;
    const int x = (mx - kTastenX) % kOktave, oktave = (mx - kTastenX) / kOktave;
    int halbton = kWeiss[x / kWeissBreit];
    if (my < kSchwarzUnten)
        for (const Band& band : kSchwarz)
            if (x >= band.von && x <= band.bis) halbton = band.halbton;
    const int k = halbton + 12 * oktave;
    if (k > kLetzteTaste) return 0;
    if (AssiKlavier[k] != 0) AssiKlavier[k] = AssiKlavier[k] == 2 ? 1 : 2;
    return k;
}

void A::ErlaubteNotenAusEditorKlavierErstellen(WizardStep step, int key) {
    const int nummer = SchluesselDerTastatur(step);
    const int* karte = spelling(step, key);
    for (int k = 0; k <= kLetzteTaste; ++k) {
        if (AssiKlavier[k] != 2 || karte[k % 12] == kNie) continue;
        const int c = 21 * (k / 12) + karte[k % 12];
        const int wert = ChromaImSchluessel(c, nummer);
        if (nummer >= 0 && c >= 0 && ChromaOhneSchluessel(wert) == c &&
            wert < static_cast<int>(AssiNoten.size()))
            AssiNoten[wert] = 1;
        else
            diagnostic() << "wizard: key " << k << " gives no note in step " << step;
    }
    rebuildNotenString();
}

void A::MaleErlaubte(::Canvas& canvas) {
    for (int k = 0; k <= kLetzteTaste; ++k) {
        const int p = k % 12;
        if (AssiKlavier[k] == 2)
            canvas.setColour(111, 222, 111);
        else if (AssiKlavier[k] == 1)
            canvas.setColour(222, 111, 111);
        else
            canvas.setColour(111, 111, 111);
        canvas.rect(static_cast<float>(kTastenX + kOktave * (k / 12) + kBalkenX[p] - 5),
                    isBlack(p) ? 240.0f : 300.0f, 10, 40);
    }
}

// The dot marks middle C (MIDI 60): treble key 12, bass key 36, alto and tenor key 24.
void wizard::drawChoiceKeyboard(::Canvas& canvas, Clef clef) {
    // Where the dot stands above the C of each octave of the picture.
    static constexpr float kDotX[5] = {125, 272, 420, 567, 714};
    canvas.setColour(255, 255, 255);
    canvas.image(A::WahlKlavier.get(), 10, 150);
    const int mitteC = 60 - lowestMidi(clefNumber(clef));
    if (mitteC >= 0 && mitteC <= kLetzteTaste) {
        canvas.setColour(55, 55, 55);
        canvas.oval(kDotX[mitteC / 12], 212, 5, 5);
    }
    A::MaleErlaubte(canvas);
}
