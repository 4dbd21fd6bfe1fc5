/*
 * Turns configuration faults into text lines, logs them and gathers them for whoever is listening.
 * FileProblems holds the faults of one file until ReportAll passes them to ConfigProblems::Report,
 * which logs each and adds it to the active collector. Collectors nest through a shared pointer
 * that is not synchronised between threads.
 */
#include "game/data/config/ConfigProblems.h"

#include <algorithm>

#include "platform/engine/Debug.h"

namespace sv {

namespace {
ConfigProblems::Collector* activeCollector = nullptr;
}  // namespace

ConfigProblems::Collector::Collector() : previous_(activeCollector) {
    activeCollector = this;
}

// Collectors must end in reverse order of creation. While an inner one lives, the outer one
// receives nothing.
ConfigProblems::Collector::~Collector() {
    activeCollector = previous_;
}

void ConfigProblems::Report(std::string line) {
    Debug::LogError(line);
    // An asset that failed is read again by the next asset that refers to it: one line each.
    if (activeCollector != nullptr &&
        std::find(activeCollector->lines_.begin(), activeCollector->lines_.end(), line) ==
            activeCollector->lines_.end()) {
        activeCollector->lines_.push_back(std::move(line));
    }
}

void ConfigProblems::Report(std::string_view file, std::string_view fieldPath,
                            std::string_view problem) {
    Report(std::string(file) + ": " + std::string(fieldPath) + ": " + std::string(problem));
}

// Warn writes the line; only the flag makes the fault fatal.
void FileProblems::Fatal(std::string fieldPath, std::string problem) {
    Warn(std::move(fieldPath), std::move(problem));
    hasFatal_ = true;
}

void FileProblems::Warn(std::string fieldPath, std::string problem) {
    lines_.push_back(file_ + ": " + fieldPath + ": " + problem);
}

void FileProblems::FatalLine(std::string line) {
    lines_.push_back(std::move(line));
    hasFatal_ = true;
}

void FileProblems::ReportAll() const {
    for (const std::string& line : lines_) {
        ConfigProblems::Report(line);
    }
}

}  // namespace sv
