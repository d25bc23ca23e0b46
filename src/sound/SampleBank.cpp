/*
 * Holds a fixed number of slots, each with a name and the Ogg Vorbis bytes of one sample. A slot
 * is decoded once, either on its first get or by decodeAll running in the background, and decoded
 * counts the slots that are finished.
 */
#include "sound/SampleBank.h"

#include "platform/Diagnostics.h"

void SampleBank::set(int slot, std::string name, std::string bytes) {
    // An index outside 0 to kSlots - 1 is ignored.
    if (slot < 0 || slot >= kSlots) return;
    slots_[size_t(slot)].name = std::move(name);
    slots_[size_t(slot)].bytes = std::move(bytes);
}

void SampleBank::decode(Slot& slot) {
    // call_once keeps a get and decodeAll from decoding one slot twice; the second caller waits
    // for the first.
    std::call_once(slot.once, [&] {
        if (!slot.bytes.empty()) {
            std::string error;
            slot.sample = AudioSample::fromOggVorbis(slot.bytes, &error);
            if (!slot.sample)
                diagnostic() << "sound: sample '" << slot.name << "' cannot be decoded (" << error
                             << "); its slot stays empty";
            std::string().swap(slot.bytes);  // the decoded frames replace the file
        }
        // Empty slots count too, so decoded reaches kSlots once every slot is done.
        std::lock_guard lock(countMutex_);
        ++decoded_;
    });
}

std::shared_ptr<const AudioSample> SampleBank::get(int slot) {
    if (slot < 0 || slot >= kSlots) return nullptr;
    decode(slots_[size_t(slot)]);
    return slots_[size_t(slot)].sample;
}

void SampleBank::decodeAll(std::stop_token stop) {
    for (Slot& slot : slots_) {
        if (stop.stop_requested()) return;
        decode(slot);
    }
}

int SampleBank::decoded() const {
    std::lock_guard lock(countMutex_);
    return decoded_;
}
