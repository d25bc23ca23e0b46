// The lesson wizard's choice keyboard: a four-octave keyboard picture whose keys are
// offered by the step (the staff's range, the scale or one kind of accidental), chosen by
// a press or a played key, and turned into spelled notes on Continue.

#include "platform/Diagnostics.h"

#include "dialogs/LektionenAssistent.h"
#include "dialogs/WizardSteps.h"
#include "music/Tonart.h"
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
    for (int v = 100; v < 200; ++v)
        if (A::AssiNoten[v] == 1) A::AssiNotenString += std::to_string(v) + "|";
    for (int v = 0; v < 100; ++v)
        if (A::AssiNoten[v] == 1) A::AssiNotenString += std::to_string(v) + "|";
}
}  // namespace

void A::MidiTaste(int midiNote) {
    const Keyboard keyboard = stepRow(AssiStep).keyboard;
    if (keyboard.clef == Clef::None) return;
    const int k = midiNote - (keyboard.clef == Clef::Bass ? 24 : 48);
    if (k < 0 || k > kLetzteTaste || AssiKlavier[k] == 0) return;
    AssiKlavier[k] = AssiKlavier[k] == 2 ? 1 : 2;
}

// The bass offers keys 5 to 45 (MIDI 29 to 69), the treble keys 4 to 41 (MIDI 52 to 89).
void A::SetErlaubte(int clef, int kind) {
    AktEditorVorzeichen = kind;
    const int unten = clef == 1 ? 5 : 4, oben = clef == 1 ? 45 : 41;
    AssiKlavier.fill(0);
    for (int k = unten; k <= oben; ++k) AssiKlavier[k] = offered(k % 12, kind) ? 1 : 0;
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
    const int basis = stepRow(step).keyboard.clef == Clef::Bass ? 100 : 0;
    const int* karte = spelling(step, key);
    for (int k = 0; k <= kLetzteTaste; ++k) {
        if (AssiKlavier[k] != 2 || karte[k % 12] == kNie) continue;
        const int wert = 21 * (k / 12) + basis + karte[k % 12];
        if (wert >= 0 && wert < 200)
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

// The dot marks middle C: bass key 36, treble key 12.
void wizard::drawChoiceKeyboard(::Canvas& canvas, Clef clef) {
    canvas.setColour(255, 255, 255);
    canvas.image(A::WahlKlavier.get(), 10, 150);
    canvas.setColour(55, 55, 55);
    canvas.oval(clef == Clef::Bass ? 567.0f : 272.0f, 212, 5, 5);
    A::MaleErlaubte(canvas);
}
