#pragma once
// Judges played events against the due times of a bar's attacks. Pure: every time is passed
// in, in microseconds of the program clock; nothing here reads a clock.

#include <cstdint>
#include <vector>

// What became of one written attack or one played event.
enum class Urteil { Puenktlich, Frueh, Spaet, Verpasst, Extra };

struct RichterEintrag {
    Urteil urteil = Urteil::Extra;
    int Index = -1;            // symbol index, -1 for Extra
    int64_t AbweichungUs = 0;  // played minus due; 0 for Verpasst
    int Midi = 0;
    bool TonRichtig = true;
};

class RhythmusRichter {
  public:
    // `sollUs`: the due time of each attack in program microseconds (latency already added by
    // the caller); `chroma`: its written pitch (0 rhythm only: any key counts); `index`: its
    // symbol index; `bpm` sets the windows.
    RhythmusRichter(std::vector<int64_t> sollUs, std::vector<int> chroma, std::vector<int> index,
                    int bpm);
    // One played event.
    RichterEintrag Schlag(int64_t zeitUs, int midi);
    // Attacks whose window closed unplayed: Verpasst.
    std::vector<RichterEintrag> Bis(int64_t jetztUs);
    bool Fertig() const;

  private:
    std::vector<int64_t> soll_;
    std::vector<int> chroma_;
    std::vector<int> index_;
    std::vector<bool> erledigt_;
    int bpm_ = 60;
};

// The "on time" half-window.
int64_t PuenktlichFensterUs(int bpm);
// Beyond this half-window an event is Extra, not early or late.
int64_t FangFensterUs(int bpm);
// The next tempo after a bar: up a step after a clean bar, down after a poor one, within
// [von, bis].
int NaechstesTempo(int bpm, int richtig, int fehler, int von, int bis);
