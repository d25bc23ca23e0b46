#pragma once
// Stacked notes: intervals (two notes) and chords (three or four) read from their spelling.
// A stack is a list of chroma values (music/ChromaTyp.h), lowest first; the clef rides in
// the hundreds, so a grand-staff stack may mix 0xx and 1xx values. Interval kinds are the
// "INT_<n>" language keys, chord types the "CHO_<n>" keys. Everything here is pure: no
// table needs loading, only StapelName reads the current language.

#include <optional>
#include <string>
#include <vector>

// A stack asked as one question.
struct StapelFrage {
    std::vector<int> chroma;  // 2 notes: an interval; 3 or 4: a chord
    int intervall = -1;       // for 2 notes: the INT_ index, else -1
    int akkord = -1;          // for chords: the CHO_ index (0..12), else -1
    int grundton = -1;        // for chords: the root's note as the stack holds it, else -1
    int umkehrung = 0;        // 0 root position, 1 first, 2 second, 3 third inversion
    // A stable key for pool and history: "M3" for an interval, "maj/1", "dom7/0" for a chord
    // with its inversion; empty for a stack that is neither.
    std::string Schluessel() const;
};

// Interval kinds, the index of the "INT_<n>" key. 0 to 16 in size order up to the octave;
// the diminished and augmented kinds a spelled stack also meets follow from 17.
namespace intervall {
constexpr int kP1 = 0, kA1 = 1, km2 = 2, kM2 = 3, kA2 = 4, km3 = 5, kM3 = 6, kP4 = 7, kA4 = 8,
              kP5 = 9, kA5 = 10, km6 = 11, kM6 = 12, km7 = 13, kM7 = 14, kd8 = 15, kP8 = 16,
              kd5 = 17, kd7 = 18, kd4 = 19, kA6 = 20, kd3 = 21, kA3 = 22, kd6 = 23, kA7 = 24,
              kd2 = 25;
constexpr int kAnzahl = 26;
}  // namespace intervall

// Chord types, the index of the "CHO_<n>" key.
namespace akkord {
constexpr int kDur = 0, kMoll = 1, kVermindert = 2, kUebermaessig = 3, kSus2 = 4, kSus4 = 5,
              kSexte = 6, kMollSexte = 7, kDominantSept = 8, kGrosseSept = 9, kMollSept = 10,
              kHalbvermindert = 11, kVerminderteSept = 12;
constexpr int kAnzahl = 13;
}  // namespace akkord

// The INT_ index of the interval from one spelled note to another (order does not matter),
// -1 when the two are no pitches or the interval is wider than an octave or has no key.
int IntervallArt(int chromaUnten, int chromaOben);
// What a stack is: 2 notes give the interval; 3 or 4 give the chord type, its root and
// inversion (doublings allowed); none when the stack is neither. The notes come back sorted
// lowest first. Where the notes spell two chords (C E G A: Am7 or C6; C D G: Csus2 or
// Gsus4), a type in `bevorzugt` wins, then triads and seventh chords, then the sixth and
// suspended chords with their root lowest.
std::optional<StapelFrage> ErkenneAkkord(std::vector<int> chroma,
                                         const std::vector<int>& bevorzugt = {});
// The spelled notes of a chord of type `akkord` on the root `grundtonChroma`, lowest first,
// in inversion `umkehrung` (the notes below the bass go up an octave). Empty when a note
// would need a double sharp or flat, leave the clef's range, or the inversion is not one of
// the chord's.
std::vector<int> BaueAkkord(int grundtonChroma, int akkord, int umkehrung);
// The stack's name in the current language: "Major third", "C minor, first inversion",
// "c-Moll, erste Umkehrung". A chord's pattern is its type's own (the key "STA_NAME_<type>"),
// else the language's common one ("STA_NAME").
std::string StapelName(const StapelFrage& frage);
// A chord's name from a pattern: "%1" the root, "%2" the chord type, "%3" the inversion;
// "%k1" writes a part with a small first letter ("c-Moll", "C majeur" where the type alone
// reads "Majeur"). A pattern without "%1" reads "%1 %2, %3".
std::string FuelleAkkordMuster(const std::string& muster, const std::string& grundton,
                               const std::string& art, const std::string& umkehrung);

// The kind of a stack key ("M3", "maj/1") in the current language: "Third", "Major, first
// inversion"; the key itself when it names no kind.
std::string StapelArtName(const std::string& schluessel);
// An interval kind's name in the current language: "Major third", "Minor sixth".
std::string IntervallName(int intervall);

// Short names used by lesson files and history keys: "P1" "m2" "M3" "d5" ... for intervals,
// "maj" "min" "dim" "aug" "sus2" "sus4" "6" "m6" "dom7" "maj7" "m7" "hdim7" "dim7" for chords.
std::string IntervallKuerzel(int intervall);          // empty for an unknown index
std::string AkkordKuerzel(int akkord);                // empty for an unknown index
int IntervallAusKuerzel(const std::string& kuerzel);  // -1 for none
int AkkordAusKuerzel(const std::string& kuerzel);     // -1 for none
// Semitones of an interval kind; -1 for an unknown index.
int IntervallHalbtoene(int intervall);
// Semitones from the lowest to the highest note of a chord type in an inversion, as
// BaueAkkord stacks it; -1 for an unknown type or inversion.
int AkkordSpanne(int akkord, int umkehrung);
// Notes in a chord of the type: 3 for triads, 4 for sixth and seventh chords; 0 for none.
int AkkordToene(int akkord);
// The sounding MIDI number of a chroma value, computed from the clef and the spelling; 0 for
// a value that is no pitch.
int StapelMidi(int chroma);
// Semitones from the lowest to the highest note of a stack; 0 for fewer than two pitches.
int StapelSpanneVon(const std::vector<int>& chroma);

// The widest stack a staff shows readably with its ledger lines, in semitones. A lesson or
// a wizard entry asking a wider one is refused.
constexpr int kMaxStapelSpanne = 24;
