// Lesmora: a trainer for reading music at sight.

#include "app/Programm.h"
#include "platform/QtPlatform.h"
#include "platform/midi/RtMidiTreiber.h"
#include "platform/net/SocketNetClient.h"
#include "platform/sdl/SdlAudioInput.h"
#include "platform/sdl/SdlAudioOutput.h"

// Installs the audio, MIDI and network drivers before the Qt GUI is made, then runs start-up and
// the event loop until the shutdown.
int main(int argc, char** argv) {
    SdlAudioOutput::install();
    SdlAudioInput::install();
    RtMidiTreiber::install();
    SocketNetClient::install();
    auto gui = makeQtGui(argc, argv);
    Programm::StartUp(*gui);
    Programm::EventLoop();
    return 0;
}
