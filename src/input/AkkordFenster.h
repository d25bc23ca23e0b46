#pragma once
// Collects the keys of one played stack. A MIDI chord is one answer when its notes arrive
// within the chord window, counted from its first note, in any order; the on-screen piano
// and the letter keys collect without a window until the stack is complete. A key that is
// no note of the stack ends the answer at once as wrong (the rest of that chord, within its
// window, belongs to the same answer); a window that runs out before every note came ends
// it as wrong as well.

#include <cstdint>
#include <vector>

struct AkkordUrteil {
    enum Art { Offen, Richtig, Falsch };
    Art art = Offen;
    int falsch = -1;           // the key that is no note of the stack; -1 none
    std::vector<int> fehlend;  // the stack's keys not played when the window ran out
};

class AkkordFenster {
  public:
    static constexpr int kStandardMs = 60;  // the default of [Allgemein] AkkordFenster

    // A new stack is asked: its keys (MIDI numbers, or spellings for named letters) and the
    // window in milliseconds; 0 or less collects without a window.
    void Frage(std::vector<int> tasten, int fensterMs);
    // A key at time `zeit` (ms). A chord whose window ran out before it is judged first
    // and returned; the key, if it belongs to the stack, then opens the next try.
    AkkordUrteil Taste(int taste, int64_t zeit);
    // Time passing: an open chord whose window ran out is judged.
    AkkordUrteil Zeit(int64_t jetzt);
    // Forgets the keys collected so far (a new question, an exercise reset).
    void Leeren();
    bool Sammelt() const { return !gesammelt_.empty(); }
    const std::vector<int>& Gesammelt() const { return gesammelt_; }

  private:
    AkkordUrteil abgelaufen();

    std::vector<int> tasten_, gesammelt_;
    int fensterMs_ = kStandardMs;
    int64_t beginn_ = 0;
    bool verworfen_ = false;  // the chord begun at beginn_ was judged wrong already
};
