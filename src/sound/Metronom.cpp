#include "sound/Metronom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "audioin/OwnSounds.h"
#include "platform/AudioOutput.h"
#include "platform/Clock.h"
#include "platform/Diagnostics.h"
#include "sound/SoundTyp.h"

namespace Metronom {
namespace {

constexpr int kRate = 44100;
constexpr int kHolzblockMs = 45;
// A note of the played rhythm fades out over this time after its length (StarteNote).
constexpr int kAusklingMs = 150;

struct Uebergeben {
    int channel;
    int64_t zeitUs;
    bool klick;
};

std::vector<Geplant> plan;           // in time order
std::vector<Uebergeben> uebergeben;  // handed over, perhaps not yet sounding

// The running plan's start and the stream frame fixed for it when its first sound is
// handed over; every sound after that starts on this frame plus its time after the start.
struct Bezug {
    bool gilt = false;
    int64_t startUs = 0;
    int64_t frame = -1;  // -1: not fixed yet, or the output places nothing by frame
};
Bezug bezug;

// A decaying tone: a raised-cosine rise of 1 ms and fall of 3 ms, so the sound starts and
// ends at zero without a step. It starts in cosine phase so its first frame is already
// above silence: the frame it is placed on is the frame one can find.
std::shared_ptr<const AudioSample> Ton(double hz, double oberton, double ms, double laut) {
    auto sample = std::make_shared<AudioSample>();
    sample->rate = kRate;
    const int frames = int(ms * kRate / 1000);
    const int rise = kRate / 1000, fall = 3 * kRate / 1000;
    sample->frames.resize(size_t(frames));
    for (int i = 0; i < frames; ++i) {
        const double t = double(i) / kRate;
        double huelle = std::exp(-t * 1000.0 / (ms / 4));
        if (i < rise) huelle *= 0.5 * (1 - std::cos(std::numbers::pi * (i + 1) / rise));
        if (i >= frames - fall)
            huelle *= 0.5 * (1 - std::cos(std::numbers::pi * (frames - i) / fall));
        const double welle = std::cos(2 * std::numbers::pi * hz * t) +
                             0.4 * std::cos(2 * std::numbers::pi * hz * oberton * t);
        sample->frames[size_t(i)] = int16_t(std::lround(32767 * laut * huelle * welle / 1.4));
    }
    return sample;
}

void Starte(std::shared_ptr<const AudioSample> sample, int64_t zeitUs, float volume, bool klick) {
    std::shared_ptr<AudioOutput> ausgabe = AudioPlatform::output();
    const int channel = sample ? ausgabe->cue(std::move(sample)) : 0;
    if (!channel) return;
    ausgabe->setVolume(channel, volume);
    if (bezug.gilt && bezug.frame < 0) bezug.frame = ausgabe->frameAt(bezug.startUs);
    if (bezug.gilt && bezug.frame >= 0)
        ausgabe->resumeAtFrame(channel, bezug.frame, zeitUs - bezug.startUs);
    else
        ausgabe->resumeAt(channel, zeitUs);
    uebergeben.push_back({channel, zeitUs, klick});
}

// The instrument's sample for a MIDI note, faded out after its length by the scheduler.
void StarteNote(const Geplant& note) {
    if (note.Midi <= 0) {
        Starte(Holzblock(), note.ZeitUs, 0.8f, false);
        OwnSounds::played(note.ZeitUs / 1000, kHolzblockMs);
        return;
    }
    if (!SoundTyp::Audio || note.Midi < SoundTyp::SoundNrOffset ||
        note.Midi > SoundTyp::SoundNrOffset + SoundTyp::AnzahlSounds)
        return;
    Starte(SoundTyp::Audio->get(note.Midi - SoundTyp::SoundNrOffset), note.ZeitUs, 0.8f, false);
    if (uebergeben.empty() || uebergeben.back().zeitUs != note.ZeitUs) return;
    const int channel = uebergeben.back().channel;
    const int endeMs = int(note.ZeitUs / 1000) + std::max(0, note.LangMs);
    OwnSounds::played(note.ZeitUs / 1000, std::max(0, note.LangMs) + kAusklingMs);
    for (int k = 0; k <= 10; ++k)
        SoundTyp::AddSound(endeMs + 15 * k, note.Midi, 1, 0, 0, channel,
                           float(0.8 * std::pow(0.6, k + 1)));
}

// Silences what was handed over and has not sounded yet: every sound, or the clicks only.
void Schweige(bool nurKlicks) {
    const int64_t jetzt = Runtime::microsecs();
    std::shared_ptr<AudioOutput> ausgabe = AudioPlatform::output();
    std::erase_if(uebergeben, [&](const Uebergeben& u) {
        if (nurKlicks && !u.klick) return false;
        if (u.zeitUs > jetzt) ausgabe->setVolume(u.channel, 0);
        return true;
    });
}

// Whether a sound is handed over now: when its time comes within the look-ahead, or, once
// the plan's frame is fixed, when its frame does by the output's mapping as it stands. A
// driver faster than real time runs the stream ahead of the program clock, and a frame
// handed over by time alone could already be mixed.
bool Faellig(const Geplant& g, int64_t jetztUs, AudioOutput& ausgabe) {
    if (g.ZeitUs <= jetztUs + kVorlaufUs) return true;
    if (!bezug.gilt || bezug.frame < 0) return false;
    const int64_t bis = ausgabe.frameAt(jetztUs + kVorlaufUs);
    const int64_t vorsprung = ausgabe.frameAt(bezug.startUs) - bezug.frame;
    return bis >= 0 && ausgabe.frameAt(g.ZeitUs) - vorsprung <= bis;
}

void Reihe(Geplant eintrag) {
    auto wo =
        std::upper_bound(plan.begin(), plan.end(), eintrag,
                         [](const Geplant& a, const Geplant& b) { return a.ZeitUs < b.ZeitUs; });
    plan.insert(wo, eintrag);
}

}  // namespace

std::shared_ptr<const AudioSample> Klick(bool betont) {
    static const auto normal = Ton(1000, 2.7, 30, 0.55);
    static const auto akzent = Ton(1600, 2.7, 25, 0.8);
    return betont ? akzent : normal;
}

std::shared_ptr<const AudioSample> Holzblock() {
    static const auto block = Ton(820, 2.9, kHolzblockMs, 0.7);
    return block;
}

void Plane(int64_t startUs, int bpm, const Rhythmus::Taktart& art, int takte) {
    std::erase_if(plan, [](const Geplant& g) { return g.Art != 2; });
    Schweige(true);
    bezug = {};
    const int schlag = Rhythmus::SchlagLaenge(art);
    if (schlag <= 0 || bpm <= 0 || takte <= 0) return;
    bezug = {true, startUs, -1};  // a new plan takes the output's mapping as it stands then
    const int proTakt = Rhythmus::TaktLaenge(art) / schlag;
    for (int k = 0; k < proTakt * takte; ++k) {
        // Each from the start, so rounding never adds up.
        Reihe({startUs + Rhythmus::TicksInUs(k * schlag, bpm), k % proTakt == 0 ? 1 : 0, 0, 0});
    }
}

void SpieleTon(int64_t zeitUs, int midi, int langMs) {
    Reihe({zeitUs, 2, midi, langMs});
}

void Stopp() {
    plan.clear();
    bezug = {};
    Schweige(false);
}

int64_t AusgabeLatenzUs() {
    return AudioPlatform::output()->latenzUs();
}

void Tick(int64_t jetztUs) {
    // What has sounded needs no silencing any more.
    std::erase_if(uebergeben, [jetztUs](const Uebergeben& u) { return u.zeitUs < jetztUs; });
    std::shared_ptr<AudioOutput> ausgabe = AudioPlatform::output();
    size_t n = 0;
    for (; n < plan.size() && Faellig(plan[n], jetztUs, *ausgabe); ++n) {
        const Geplant& g = plan[n];
        // A stall longer than the look-ahead: starting a stale click would be off the beat.
        if (g.ZeitUs < jetztUs - kVorlaufUs) {
            diagnostic() << "metronome: dropped a sound " << (jetztUs - g.ZeitUs) / 1000
                         << " ms late";
            continue;
        }
        if (g.Art == 2)
            StarteNote(g);
        else
            Starte(Klick(g.Art == 1), g.ZeitUs, g.Art == 1 ? 1.0f : 0.8f, true);
    }
    plan.erase(plan.begin(), plan.begin() + long(n));
}

std::vector<Geplant> Plan() {
    return plan;
}

}  // namespace Metronom
