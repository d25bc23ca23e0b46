#pragma once
// Collects the program's diagnostic lines while it lives, in place of standard output.

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Diagnostics.h"

class DiagnosticsCapture {
  public:
    DiagnosticsCapture();
    ~DiagnosticsCapture();
    DiagnosticsCapture(const DiagnosticsCapture&) = delete;
    DiagnosticsCapture& operator=(const DiagnosticsCapture&) = delete;

    // The lines said since the capture began or since the last take, each ending in a
    // line break as on standard output; the capture goes on empty.
    std::string take();
    // The lines said so far, one entry each, without taking them.
    std::vector<std::string> lines() const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    DiagnosticsSink previous_;
};

// Runs `work` with its diagnostic lines captured and returns them as take() does.
std::string diagnosticsOf(const std::function<void()>& work);
