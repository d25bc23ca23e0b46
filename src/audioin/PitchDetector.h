#pragma once
// What a pitch detector makes of one hop of mono samples: the pitch it hears (as a MIDI
// number with its fraction), how sure it is, and whether an attack began in this hop.
// The note logic (NoteListener) knows only this interface, so another detector can be
// tried beside aubio's.

#include <cstdint>
#include <memory>
#include <string>

struct PitchEstimate {
    float midi = 0;        // 0: no pitch
    float confidence = 0;  // 0 to 1
    // The pitch came from a short window, which hears only the last few hops: a long one
    // still hears the note before for a while after an attack.
    bool recent = false;
    bool onset = false;       // an attack began in this hop
    int64_t onsetSample = 0;  // where, counted from the first sample analysed
    // How far the spectral envelope (the mel cepstrum without its level) moved over the
    // last hops: speech is voiced too, but its formants move while a note's stay.
    float envelopeChange = 0;
};

class PitchDetector {
  public:
    virtual ~PitchDetector() = default;
    // Samples per hop: `analyse` takes exactly this many.
    virtual int hop() const = 0;
    virtual PitchEstimate analyse(const float* samples) = 0;
    // How many hops back, from the end of the latest, the sound at `midi`'s harmonics rose
    // out of the floor around it: where a note that swells began. 0 where it cannot tell.
    virtual int hopsSinceRise(float /*midi*/) const { return 0; }
};

// aubio's detectors: pitch by `method` ("yinfast", "yin", "yinfft", ...) on a window of
// `window` samples, onsets by spectral flux, both stepping `hop` samples.
std::unique_ptr<PitchDetector> makeAubioDetector(int rate, const std::string& method = "yinfast",
                                                 int window = 2048, int hop = 256);
