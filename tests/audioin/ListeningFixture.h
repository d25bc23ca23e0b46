#pragma once
// The whole program with "Audio In" chosen and a microphone that a test drives.

#include <memory>

#include "exercise/ExerciseFixture.h"
#include "input/Mikrofon.h"
#include "platform/AudioInput.h"

class ListeningTest : public ExerciseTest {
  protected:
    void SetUp() override {
        ExerciseTest::SetUp();
        AudioInputPlatform::install(microphone);
        IniClass::Schreiben("", "MIDI", "SignalIn", "2");
        tick();
        tick();  // the microphone opens with the MIDI clients, once the first frame is shown
    }
    void TearDown() override {
        Mikrofon::SetzeStartwerte();
        AudioInputPlatform::install(nullptr);
        ExerciseTest::TearDown();
    }

    std::shared_ptr<FakeAudioInput> microphone = std::make_shared<FakeAudioInput>();
};
