#pragma once
// A lesson: the written notes an exercise may ask, its staff set and key, the largest
// step between two random notes, one or both hands, and when the exercise ends. One
// lesson is current at a time; its notes also feed the weighted random pool from which
// the exercise draws (notes the learner misses come more often).

#include <array>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "music/Akkord.h"
#include "music/Rhythmus.h"

class NotenFenster;

// One written note, rest or tie continuation of a read-through lesson, in the piece's order.
struct FolgeEintrag {
    enum Art { Ton, Pause, Bindung };
    Art art = Ton;
    int chroma = 0;  // the written pitch of a note; 0 for a rest or a tie continuation
    int achtel = 2;  // its length in eighths
};

class Lektion {
  public:
    static constexpr int kSlots = 150;         // note slots, the closing 0 included
    static constexpr int kMaxNoten = 149;      // notes a lesson holds at most
    static constexpr int kPoolGroesse = 1500;  // entries of the random pool
    // Refusals the rules count before they let a note through anyway.
    static constexpr int kErlaubtNach = 31;
    // Refusals of an eighth pair's staff before the pair may leave its staff.
    static constexpr int kMaxAchtelAblehnungen = 100;
    // Draws of one selection before the note nearest to the rules is taken instead.
    static constexpr int kMaxZuege = 1000;

    // Class-wide state: the current lesson.
    static std::shared_ptr<Lektion> AktLektion;        // none until the first lesson is loaded
    static int AktLektionNr;                           // its section number
    static std::list<std::shared_ptr<Lektion>> Liste;  // kept empty

    // Class-wide state: the random pool and its rules.
    static std::array<int, kPoolGroesse> ZufallChroma;  // one lot per entry
    static int ZufallAnzahl;                            // entries in use, from the front
    static std::array<int, 3> History;  // the last three accepted notes, oldest first; 0 none
    static int NichtErlaubtZahler;      // counted refusals since the last acceptance
    static int VorherigeWarAchtel;      // 1: the note just placed began an eighth pair (note feed)
    static int VorherigeWarSystem;      // staff of the last accepted note: 1 treble, 2 bass
    static int Katastrophe;             // consecutive refusals by the eighth-pair staff rule

    int System = 0;                    // 1 treble, 2 bass, 3 both
    std::array<int, kSlots> Chroma{};  // the notes in file order; a 0 follows the last
    std::array<int, kSlots> Midi{};    // the MIDI number of each note
    int Anzahl = 0;
    int Tonart = 0;  // key of the signature
    // 0 a major key; a minor key in the signature of `Tonart`, its relative major:
    // 1 natural, 2 harmonic, 3 melodic minor.
    int Moll = 0;
    int MaxIntervall = 0;
    int AlsZweiHand = 0;  // 1: both hands play
    int SpielZeit = 0;    // seconds
    int MaxRichtig = 0;
    int MaxFalsch = 0;
    int Level = 0;
    std::string Name;
    int Transpose = 0;  // semitones the notes were moved when loading
    int MinimumMidi = 999;
    int MaximumMidi = 0;
    std::string GeheimCode;  // reserved
    // The id of the instrument the lesson is written for (music/Instrument.h); empty: the
    // lesson is open and played on the learner's own instrument.
    std::string Instrument;
    // A read-through lesson's notes in the piece's order ("Folge"); empty for a lesson whose
    // notes are drawn at random. The feed writes them bar by bar in the lesson's time.
    std::vector<FolgeEintrag> Folge;
    int TaktZaehler = 4, TaktNenner = 4;  // the time signature ("Takt"), 4/4 unless it says
    int Tempo = 0;                        // quarter notes per minute the piece is played at; 0 none
    // Stacks: a lesson may ask intervals or chords in place of single notes, built from its
    // own notes (lesson keys "Stapel", "StapelArten", "Umkehrungen", "Spanne", "StapelAntwort";
    // lessons/LektionStapel.h reads and checks them).
    int Stapel = 0;  // 0 single notes, 1 intervals, 2 chords
    // The allowed kinds: INT_ indices for intervals, CHO_ indices for chords; empty: all.
    std::vector<int> StapelArten;
    std::vector<int> StapelUmkehrungen{0};  // the allowed inversions of a chord, 0 to 3
    int StapelSpanne = 0;   // largest span of a stack in semitones; 0 up to kMaxStapelSpanne
    int StapelAntwort = 0;  // 0 the settings decide, 1 play the stack, 2 name it
    // Rhythm reading: bars filled at random from the lesson's values in its time signature
    // (lesson keys "Rhythmus", "Werte", "TempoVon", "TempoBis", "Takte" beside "Takt";
    // lessons/LektionRhythmus.h reads and checks them).
    int Rhythmus = 0;  // 0 none, 1 rhythm only (any key answers), 2 rhythm with the notes
    // The values a bar is filled from, a value as often as the lesson names it; empty: the
    // lesson asks nothing rhythmic (also when its values cannot fill its time signature).
    std::vector<Rhythmus::Wert> RhythmusWerte;
    int TempoVon = 0, TempoBis = 0;  // the tempo range, quarter notes per minute
    int PruefungsTakte = 8;          // bars of the examination

    // The length of a bar in eighths by the time signature.
    int TaktAchtel() const;

    // Fills Chroma, Midi and Anzahl from a "Noten" text ("22|25|28"); `wahl` moves the
    // notes to the treble (1), the bass (2) or both staffs (3), 0 keeps them. Each note
    // is moved by `Transpose` and kept within the range its staff had. Elements that are
    // no pitch (0 and rests included) are left out with a line on standard output.
    void NotenFeldAusString(const std::string& noten, int wahl);

    // MIDI number other than 0: whether a note sounds it. MIDI 0: whether a note is
    // written as `chroma`, or (with `modulo` 1) has `chroma` as its spelling index.
    int IstInLektion(int midi, int chroma, int modulo) const;
    // One of the lesson's spellings of a pitch, drawn at random; -1 when there is none.
    int ChromaAusLektion(int midi) const;
    // One of the lesson's notes with the spelling index x mod 21, drawn at random; -1
    // when there is none.
    int ChromaAusModulo(int x) const;
    void FindExtrema();
    // 1 when a note is written with a sharp or a flat.
    int EnthaeltVorZeichen() const;
    // The German capital letter names of the notes for the word exercise, "C|CIS|D".
    std::string AlleBuchstaben() const;
    // Writes every note into the main staff as quarter notes.
    void SendeAlle(NotenFenster* haupt) const;

    // Makes a lesson current: the pool starts afresh, then `fitToLesson` fits the
    // instruments and the main staff to it.
    static void SetAktLektion(std::shared_ptr<Lektion> lektion);
    // Fits the piano, the note-name buttons and the main staff to the current lesson.
    // Every lesson change passes SetAktLektion, which calls it, so no road can leave
    // them fitted to the lesson before. The exercise installs it; none before.
    static std::function<void()> fitToLesson;

    // The next random note of the current lesson under the rules. `wunsch` 0 any staff,
    // 1 treble, 2 bass; `andere` the MIDI number of the other hand's note sounding at the
    // same time (0 none). -1 when the lesson has no notes.
    static int GetZufallnote(int wunsch, int andere);
    // 1 when the rules let `chroma` follow the notes drawn so far.
    static int ZufallErlaubt(int chroma, int andere);
    static void AddHistory(int chroma);
    // The base pool: the lesson's notes three times; the history is cleared.
    static void ResetLektionsZufall();
    // After an answer: `modus` -1 the learner missed `chroma` playing `gespielt` (both
    // gain lots), 1 answered `chroma` right (one extra lot goes), 0 nothing.
    static void ZufallAnpassen(int gespielt, int chroma, int modus);

    // The pool over stacks (lessons/LektionStapel.cpp), built afresh whenever the current
    // lesson changes: every stack of the lesson's notes of an allowed kind, three lots each.
    // The next stack drawn by lot; none when the lesson asks no stacks or none can be built
    // (a line on standard output says why).
    static std::optional<StapelFrage> GetZufallStapel();
    // After an answer to a stack: `modus` -1 wrong (the stack gains two lots), 1 right (one
    // extra lot goes, never the last), 0 nothing.
    static void StapelAnpassen(const StapelFrage& frage, int modus);
    // Builds the pool over stacks afresh for the current lesson (the exercise's start).
    static void ResetStapelZufall();
    // Every stack the current lesson can ask, in a fixed order (empty for a lesson of single
    // notes); the pool's lots of a stack (0 when it is not in the pool).
    static std::vector<StapelFrage> StapelKandidaten();
    static int StapelLose(const StapelFrage& frage);

    // Class-wide state: the word being asked in the word exercise.
    // The values of its parts joined by "|": a chroma value for a name, 95 for a letter.
    static std::string AktWort;
    // 0 a new word is needed; k (1 to parts + 1) the values before the k-th are handed out;
    // 99 the word is complete.
    static int WordDone;

    // The next value of the asked word for the note feed: a chroma value, 95 for a letter
    // that is no note name, or -1 (when the word is chosen, and once it is complete).
    static int GetWortNote();
    // Checks a typed answer: the right word clears the staff for the next one; any other
    // answer changes nothing but shows a short sign.
    static void Pruefewort(const std::string& antwort);

    static void SetzeStartwerte();
};

// The bar position in eighths after the last note whose length was chosen (0: the next
// note begins a bar). Kept by the note feed; the lesson model sets it when it writes all
// notes of a lesson.
extern int TaktSumme;
