#include "platform/Diagnostics.h"

#include <iostream>
#include <mutex>

namespace {
std::mutex& lineMutex() {
    static std::mutex mutex;
    return mutex;
}

DiagnosticsSink& installedSink() {
    static DiagnosticsSink sink;
    return sink;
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
