#include "exercise/RhythmusRichter.h"

RhythmusRichter::RhythmusRichter(std::vector<int64_t> sollUs, std::vector<int> chroma,
                                 std::vector<int> index, int bpm)
    : soll_(std::move(sollUs)), chroma_(std::move(chroma)), index_(std::move(index)), bpm_(bpm) {
    erledigt_.assign(soll_.size(), false);
}
RichterEintrag RhythmusRichter::Schlag(int64_t, int midi) {
    RichterEintrag e;
    e.Midi = midi;
    return e;
}
std::vector<RichterEintrag> RhythmusRichter::Bis(int64_t) {
    return {};
}
bool RhythmusRichter::Fertig() const {
    return true;
}
int64_t PuenktlichFensterUs(int) {
    return 0;
}
int64_t FangFensterUs(int) {
    return 0;
}
int NaechstesTempo(int bpm, int, int, int, int) {
    return bpm;
}
