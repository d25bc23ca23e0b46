/*
 * Holds the key-signature records and the scale tables of the key loaded last, and turns a key
 * number and a minor form into language keys for the key's name. VorzeichenFeld answers from a
 * fixed table. HatVorzeichenSetzen fills both global scale arrays from rows read through
 * readTable, and SetzeStartwerteTonart clears them. The name functions read only constant arrays:
 * TonartNameKey asks MollFormKey whether the form is a minor one, and from that picks a major name
 * or a relative-minor name.
 */
#include "music/Tonart.h"

#include <string>
#include <vector>

#include "music/Listen.h"
#include "platform/Diagnostics.h"
#include "settings/ApiClass.h"

using ListenIni::readTable;
using ListenIni::splitBars;

std::array<int, 12> HatVorzeichen{};
std::array<int, 12> IstAktivBeiTonart{};

std::array<int, 9> VorzeichenFeld(int key) {
    //                                     C  D  E  F  G  A  B  width kind
    static constexpr std::array<std::array<int, 9>, 12> kRecords = {{
        {0, 0, 0, 0, 0, 0, 0, 0, 0},    // 0 C
        {0, 1, 1, 0, 1, 1, 1, 100, 2},  // 1 Db
        {1, 0, 0, 1, 0, 0, 0, 40, 1},   // 2 D
        {0, 0, 1, 0, 0, 1, 1, 60, 2},   // 3 Eb
        {1, 1, 0, 1, 1, 0, 0, 80, 1},   // 4 E
        {0, 0, 0, 0, 0, 0, 1, 20, 2},   // 5 F
        {0, 0, 0, 0, 0, 0, 0, 0, 0},    // 6 is no key
        {0, 0, 0, 1, 0, 0, 0, 20, 1},   // 7 G
        {0, 1, 1, 0, 0, 1, 1, 80, 2},   // 8 Ab
        {1, 0, 0, 1, 1, 0, 0, 60, 1},   // 9 A
        {0, 0, 1, 0, 0, 0, 1, 40, 2},   // 10 Bb
        {1, 1, 0, 1, 1, 1, 0, 100, 1},  // 11 B
    }};
    // Guards the table index, so a negative or too large key gets the all-zero record, the same as
    // key 6.
    if (key < 0 || key > 11) return {};
    return kRecords[key];
}

namespace {
// Row `key` of a scale section as 12 flags; a missing or short row leaves zeros.
void loadFlags(const std::string& section, int key, std::array<int, 12>& flags) {
    std::vector<std::string> fields = splitBars(readTable(section, std::to_string(key)));
    // Only a short row is reported: with 9 fields it logs "has 9 of 12" and flags 9 to 11 stay 0.
    // A row of more than 12 fields is cut at 12 with no message.
    if (fields.size() < flags.size())
        diagnostic() << "music: " << section << " row " << key << " has " << fields.size()
                     << " of 12 flags; the rest read as 0";
    // Cleared first so that no flag of the previously loaded key survives in a slot the new row
    // does not reach.
    flags.fill(0);
    for (size_t i = 0; i < flags.size() && i < fields.size(); ++i) flags[i] = LenientInt(fields[i]);
}
}  // namespace

void HatVorzeichenSetzen(int key) {
    // Both arrays are loaded from the same key number, so after this call they always describe the
    // same key.
    loadFlags("HatVorzeichen", key, HatVorzeichen);
    loadFlags("TonartAktiv", key, IstAktivBeiTonart);
}

void SetzeStartwerteTonart() {
    HatVorzeichen.fill(0);
    IstAktivBeiTonart.fill(0);
}

namespace {
const char* const kDurNamen[12] = {
    "{{C major}}",
    "{{D flat major}}",
    "{{D major}}",
    "{{E flat major}}",
    "{{E major}}",
    "{{F major}}",
    "",
    "{{G major}}",
    "{{A flat major}}",
    "{{A major}}",
    "{{B flat major}}",
    "{{B major}}",
};
// The relative minor of each signature; F sharp / G flat (6) has none here.
const char* const kMollNamen[12] = {
    "{{A minor}}",
    "{{B flat minor}}",
    "{{B minor}}",
    "{{C minor}}",
    "{{C sharp minor}}",
    "{{D minor}}",
    "",
    "{{E minor}}",
    "{{F minor}}",
    "{{F sharp minor}}",
    "{{G minor}}",
    "{{G sharp minor}}",
};
// Indexed by the minor form; slot 0 stands for kDur and is never returned, because MollFormKey
// accepts only 1 to 3.
const char* const kMollFormen[4] = {"", "{{natural}}", "{{harmonic}}", "{{melodic}}"};
}  // namespace

std::string TonartNameKey(int tonart, int moll) {
    if (tonart < 0 || tonart > 11) return "";
    const std::string form = MollFormKey(moll);
    // An empty form means major: moll 0, or any value outside 1 to 3 such as 7, gives for key 2
    // "{{D major}}".
    if (form.empty()) return kDurNamen[tonart];
    // Key 6 needs this check only for minor, since its major name is already empty.
    if (tonart == 6) return "";
    // For key 10 and moll 3 this gives "{{G minor}} ({{melodic}})".
    return std::string(kMollNamen[tonart]) + " (" + form + ")";
}

std::string MollFormKey(int moll) {
    return moll >= kMollNatuerlich && moll <= kMollMelodisch ? kMollFormen[moll] : "";
}
