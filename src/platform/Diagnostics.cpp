#include "platform/Diagnostics.h"

#include <iostream>
#include <mutex>

namespace {
// Both live to the very end of the process: threads and exit handlers may still say a line.
std::mutex& lineMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}

DiagnosticsSink& installedSink() {
    static auto* sink = new DiagnosticsSink;
    return *sink;
}
}  // namespace

void Diagnose(std::string_view line) {
    std::lock_guard<std::mutex> lock(lineMutex());
    if (installedSink()) {
        installedSink()(line);
        return;
    }
    std::cout << line << std::endl;
}

DiagnosticsSink SetDiagnosticsSink(DiagnosticsSink sink) {
    std::lock_guard<std::mutex> lock(lineMutex());
    std::swap(installedSink(), sink);
    return sink;
}
