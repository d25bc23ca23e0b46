#pragma once
// The metronome and the timed playback of a rhythm. Clicks and notes are planned ahead in
// program microseconds; each tick hands what falls due within the look-ahead to the audio
// output, which starts it on its sample however late the tick runs. The first sound a plan
// hands over fixes the stream frame of the plan's start (AudioOutput::frameAt); every sound
// of the plan, clicks and the notes planned with it, starts on that frame plus its time
// after the start (resumeAtFrame), so they lie exactly their times apart in the stream
// even on a driver that does not keep real time. The judge works in program time: on a
// sound card the stream and the program clock agree to parts per million (a millisecond
// over ten seconds at most), far inside its windows. An output that places nothing by
// frame gets each sound by its time (resumeAt).
//
// One click per beat: a quarter note in 2/4, 3/4 and 4/4, a dotted quarter in 6/8 and 3/8
// (two clicks to a 6/8 bar; in 3/8 the bar is one beat, so every click is a first beat).
// The first beat of each bar has its own higher, louder click. Both clicks, and the wood
// block that plays an unpitched note, are made here: short decaying tones with a smooth
// rise and fall, so neither end clicks.
//
// A microphone in the room hears them back. The notes of the played rhythm (and the wood
// block) are noted as the program's own tones, which it does not take for answers; the
// clicks are not, since a learner in time plays on them, and are short enough that the
// listener never hears a note in them.

#include <cstdint>
#include <memory>
#include <vector>

#include "music/Rhythmus.h"
#include "platform/AudioSample.h"

namespace Metronom {
// A tick hands over what is due within this time: longer than a tick's interval (16.7 ms)
// and a late tick, shorter than anything a learner would notice when the plan changes.
constexpr int64_t kVorlaufUs = 100000;

// Clicks from `startUs` at `bpm` (quarter notes per minute), one per beat, `takte` bars,
// accented first beat. Replaces clicks planned before (and silences those handed over but
// not yet sounding); notes planned after it (SpieleTon) are placed from its start. An
// unsupported signature or a tempo of 0 plans nothing.
void Plane(int64_t startUs, int bpm, const Rhythmus::Taktart&, int takte);
// One note of the rhythm playback: the instrument's sample for `midi` (or a wood-block
// click for 0), starting exactly at `zeitUs`, fading out after `langMs`.
void SpieleTon(int64_t zeitUs, int midi, int langMs);
// Drops everything planned and not yet started.
void Stopp();
// AudioPlatform::output()->latenzUs().
int64_t AusgabeLatenzUs();
// Cues what falls due before `jetztUs` + kVorlaufUs.
void Tick(int64_t jetztUs);

// What waits to be handed over, in time order.
struct Geplant {
    int64_t ZeitUs = 0;
    int Art = 0;  // 0 a click, 1 the accented click, 2 a note
    int Midi = 0;
    int LangMs = 0;
};
std::vector<Geplant> Plan();
// The sounds, made once.
std::shared_ptr<const AudioSample> Klick(bool betont);
std::shared_ptr<const AudioSample> Holzblock();
}  // namespace Metronom
