/*
 * Sends log lines to stderr and to registered sinks through one process-wide logger. The logging
 * calls end in Debug::Write, which filters by type, builds one entry and hands it to the sinks in
 * the order they were added, under the logger's mutex. One sink here appends failures to a file;
 * the other keeps entries in memory under its own mutex, so they can be read while other threads
 * log. LogCapture ties that sink's registration to a scope.
 */
#include "platform/engine/Debug.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace sv {
namespace {

struct Logger {
    std::mutex mutex;
    std::vector<std::shared_ptr<ILogSink>> sinks;
    // Both switches are atomic because they are set without taking the mutex.
    std::atomic<bool> enabled{true};
    std::atomic<bool> console{true};
};

Logger& TheLogger() {
    // Built on first use, so logging from another file's static initialiser finds it ready.
    static Logger logger;
    return logger;
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Log: return "";
        case LogType::Warning: return "warning: ";
        case LogType::Error: return "error: ";
        case LogType::Exception: return "exception: ";
    }
    return "";
}

}  // namespace

void Debug::Write(LogType type, std::string_view message) {
    Logger& logger = TheLogger();
    const bool failure = type == LogType::Error || type == LogType::Exception;
    // Tested before the lock and the string copy, so a silenced line costs little.
    if (!logger.enabled && !failure) {
        return;
    }
    const LogEntry entry{type, std::string(message)};
    // Held while the sinks run, and not recursive: a sink that logs, adds or removes sinks from
    // its Write would block on it.
    std::lock_guard lock(logger.mutex);
    if (logger.console) {
        std::fprintf(stderr, "%s%s\n", Prefix(type), entry.message.c_str());
    }
    for (const auto& sink : logger.sinks) {
        sink->Write(entry);
    }
}

void Debug::Log(std::string_view message) { Write(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { Write(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { Write(LogType::Error, message); }

void Debug::LogException(const std::exception& e, std::string_view context) {
    std::string text;
    // Context "Load" with what() "no file" gives "Load: no file"; without a context the text is
    // what() alone.
    if (!context.empty()) {
        text.append(context).append(": ");
    }
    text.append(e.what());
    Write(LogType::Exception, text);
}

void Debug::SetLogEnabled(bool enabled) { TheLogger().enabled = enabled; }
bool Debug::logEnabled() { return TheLogger().enabled; }
void Debug::SetConsoleEnabled(bool enabled) { TheLogger().console = enabled; }

void Debug::AddSink(std::shared_ptr<ILogSink> sink) {
    Logger& logger = TheLogger();
    std::lock_guard lock(logger.mutex);
    logger.sinks.push_back(std::move(sink));
}

void Debug::RemoveSink(const std::shared_ptr<ILogSink>& sink) {
    Logger& logger = TheLogger();
    std::lock_guard lock(logger.mutex);
    // Takes out every registration of this sink, and does nothing for an unknown one. Since writes
    // hold the same lock, no other thread is still inside the sink through the logger once this
    // returns.
    std::erase(logger.sinks, sink);
}

void CrashLogSink::Write(const LogEntry& entry) {
    if (entry.type != LogType::Error && entry.type != LogType::Exception) {
        return;
    }
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    // Opened and closed for each entry, so a line has left the stream's buffer before the next one
    // is handled. If the folder or file can't be made, the output is silently lost.
    std::ofstream file(path_, std::ios::app);
    file << Prefix(entry.type) << entry.message << '\n';
}

void CapturingLogSink::Write(const LogEntry& entry) {
    std::lock_guard lock(mutex_);
    entries_.push_back(entry);
}

std::vector<LogEntry> CapturingLogSink::Entries() const {
    std::lock_guard lock(mutex_);
    // The copy is made before the lock is released, so callers can walk it while logging goes on.
    return entries_;
}

std::vector<std::string> CapturingLogSink::Lines() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> lines;
    for (const auto& e : entries_) {
        lines.push_back(e.message);
    }
    return lines;
}

std::vector<std::string> CapturingLogSink::Lines(LogType type) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> lines;
    for (const auto& e : entries_) {
        if (e.type == type) {
            lines.push_back(e.message);
        }
    }
    return lines;
}

// Takes no lock itself, because Count locks the same non-recursive mutex.
bool CapturingLogSink::Contains(std::string_view fragment) const { return Count(fragment) > 0; }

bool CapturingLogSink::Contains(LogType type, std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        return e.type == type && e.message.find(fragment) != std::string::npos;
    });
}

// Counts entries, not occurrences: "aa" in the single line "aa aa" counts once. An empty fragment
// matches every entry.
std::size_t CapturingLogSink::Count(std::string_view fragment) const {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
            return e.message.find(fragment) != std::string::npos;
        }));
}

void CapturingLogSink::Clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

LogCapture::LogCapture() : sink_(std::make_shared<CapturingLogSink>()) { Debug::AddSink(sink_); }
LogCapture::~LogCapture() { Debug::RemoveSink(sink_); }

}  // namespace sv
