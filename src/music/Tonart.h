#pragma once
// Key signatures and scale tables of the major keys. A key number is 0 to 11, the
// semitones from C up to the tonic; 6 is not a supported key.

#include <array>
#include <string>

// The key-signature record: [0..6] 1 where the signature alters C D E F G A B,
// [7] its drawn width at scale 1 (20 pixels per accidental), [8] 0 none, 1 sharps,
// 2 flats. Any key without a signature (6 and every value outside 0 to 11) gives zeros.
std::array<int, 9> VorzeichenFeld(int key);

// Scale tables of the key last loaded, indexed by pitch class (0 C, 1 C# ... 11 B).
extern std::array<int, 12> HatVorzeichen;      // 1: the natural note is altered by the key
extern std::array<int, 12> IstAktivBeiTonart;  // 1: the pitch class is in the major scale

// Loads the rows `key` of "HatVorzeichen" and "TonartAktiv" from "Listen.ini".
void HatVorzeichenSetzen(int key);

void SetzeStartwerteTonart();

// The form of a lesson's key: major, or one of the three minor scales, whose signature is
// that of the relative major (A minor is written with the signature of C major).
inline constexpr int kDur = 0, kMollNatuerlich = 1, kMollHarmonisch = 2, kMollMelodisch = 3;

// The language key of a key's name: "{{D major}}", or with a minor form 1 to 3 the relative
// minor of that signature and its form, "{{B minor}} ({{harmonic}})". Empty for key 6 and for
// numbers outside 0 to 11.
std::string TonartNameKey(int tonart, int moll);
// The language key of a minor form 1 to 3 alone ("{{harmonic}}"); empty for any other value.
std::string MollFormKey(int moll);
