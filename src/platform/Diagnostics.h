#pragma once
// The program's diagnostic lines: one line at a time on standard output, flushed, so a
// line is whole even when threads (sample decoding, name lookups, MIDI callbacks) say
// something at once. Tests install a sink to read what was said instead.

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

// Writes one line (without its line break) to standard output, or hands it to the sink.
void Diagnose(std::string_view line);

// Where lines go instead of standard output; an empty sink means standard output again.
// Returns the sink that was installed before. The sink is called one line at a time.
using DiagnosticsSink = std::function<void(std::string_view line)>;
DiagnosticsSink SetDiagnosticsSink(DiagnosticsSink sink);

// Builds one line from pieces like a stream and says it at the end of the statement:
// diagnostic() << "midi: channel " << kanal << " is not 1 to 16";
class DiagnosticLine {
  public:
    DiagnosticLine() = default;
    DiagnosticLine(const DiagnosticLine&) = delete;
    DiagnosticLine& operator=(const DiagnosticLine&) = delete;
    ~DiagnosticLine() { Diagnose(text_.str()); }

    template <typename T>
    DiagnosticLine& operator<<(const T& piece) {
        text_ << piece;
        return *this;
    }

  private:
    std::ostringstream text_;
};

inline DiagnosticLine diagnostic() {
    return {};
}
