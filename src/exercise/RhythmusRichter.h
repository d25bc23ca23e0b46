#pragma once
// Judges played events against the due times of a bar's attacks. Pure: every time is passed
// in, in microseconds of the program clock; nothing here reads a clock.
//
// Windows follow the tempo of the quarter note (`bpm`, clamped to 30..240; a quarter lasts
// 60'000'000 / bpm us):
// - "on time" within +-4 % of a quarter, at least +-25 ms: +-40 ms at 60 bpm, +-25 ms from
//   96 bpm up;
// - early or late up to +-25 % of a quarter, at least twice the on-time window: +-250 ms at
//   60 bpm, +-125 ms at 120, +-75 ms at 200; farther from every attack an event is Extra.
// An event belongs to the nearest attack in reach. When that attack was already answered, the
// event is a double hit: Extra, and the first answer stands.
// The tempo moves in steps of 4 bpm (see NaechstesTempo).

#include <cstdint>
#include <functional>
#include <vector>

// What became of one written attack or one played event.
enum class Urteil { Puenktlich, Frueh, Spaet, Verpasst, Extra };

struct RichterEintrag {
    Urteil urteil = Urteil::Extra;
    int Index = -1;            // symbol index, -1 for Extra
    int64_t AbweichungUs = 0;  // played minus due (negative: early); 0 for Verpasst
    int Midi = 0;              // the key played; 0 for Verpasst or an unpitched hit
    bool TonRichtig = true;    // false: hit with a wrong key, or Verpasst
};

class RhythmusRichter {
  public:
    // `sollUs`: the due time of each attack in program microseconds (latency already added by
    // the caller); `chroma`: its written pitch (0 rhythm only: any key counts); `index`: its
    // symbol index; `bpm`: the quarter notes per minute that set the windows. `klang` gives
    // the MIDI key a written pitch asks for (a transposing instrument's sounding key); empty:
    // ChromaTyp::Midi. Missing chroma or index entries count as 0 and the attack's position.
    RhythmusRichter(std::vector<int64_t> sollUs, std::vector<int> chroma, std::vector<int> index,
                    int bpm, std::function<int(int)> klang = {});
    // One played event (`midi` 0: an unpitched hit). Hand every event in before calling Bis
    // with a later time, or a late answer finds its attack already missed.
    RichterEintrag Schlag(int64_t zeitUs, int midi);
    // Attacks whose window closed unplayed before `jetztUs`: Verpasst, each reported once.
    std::vector<RichterEintrag> Bis(int64_t jetztUs);
    // Every attack is answered or missed.
    bool Fertig() const;

  private:
    bool tonPasst(size_t attacke, int midi) const;

    std::vector<int64_t> soll_;
    std::vector<int> chroma_;
    std::vector<int> index_;
    std::vector<bool> erledigt_;
    std::function<int(int)> klang_;
    int64_t puenktlich_ = 0;
    int64_t fang_ = 0;
};

// The "on time" half-window.
int64_t PuenktlichFensterUs(int bpm);
// Beyond this half-window an event is Extra, not early or late.
int64_t FangFensterUs(int bpm);

// The next tempo after a bar, in steps of 4 bpm: up after a clean bar (no fault and something
// right), down after a poor one (more than a quarter of what was judged was a fault), else
// unchanged; always within [von, bis] (swapped when reversed; 0 for either leaves that end to
// the 30..240 limits). `richtig`: attacks on time with the right key; `fehler`: missed, extra
// and wrong-key answers (the caller may count early and late as faults).
int NaechstesTempo(int bpm, int richtig, int fehler, int von, int bis);
