/*
 * Swaps the program's diagnostics sink for one that appends each line to a mutex-guarded list
 * while the capture lives, and restores the sink it replaced when destroyed.
 */
#include "support/DiagnosticsCapture.h"

DiagnosticsCapture::DiagnosticsCapture() {
    previous_ = SetDiagnosticsSink([this](std::string_view line) {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.emplace_back(line);
    });
}

DiagnosticsCapture::~DiagnosticsCapture() {
    SetDiagnosticsSink(std::move(previous_));
}

std::string DiagnosticsCapture::take() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::string text;
    // Each line gets its own break, so two lines give "a\nb\n" and no lines give an empty string.
    for (const std::string& line : lines_) text += line + "\n";
    lines_.clear();
    return text;
}

std::vector<std::string> DiagnosticsCapture::lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
}

std::string diagnosticsOf(const std::function<void()>& work) {
    DiagnosticsCapture capture;
    work();
    return capture.take();
}
