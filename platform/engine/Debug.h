#pragma once

#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace sv {

enum class LogType { Log, Warning, Error, Exception };

struct LogEntry {
    LogType type;
    std::string message;
};

// Where log lines go. Sinks are called under the logger's lock, from any thread.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(const LogEntry& entry) = 0;
};

// The one logger of the game. The start scene silences it (logEnabled false): ordinary and
// warning lines are dropped, errors and exceptions are still written.
class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& e, std::string_view context = {});
    static void Write(LogType type, std::string_view message);

    static void SetLogEnabled(bool enabled);
    static bool logEnabled();

    static void AddSink(std::shared_ptr<ILogSink> sink);
    static void RemoveSink(const std::shared_ptr<ILogSink>& sink);
    // The stderr sink is installed by default; tests that capture lines may mute it.
    static void SetConsoleEnabled(bool enabled);

    // Built without NDEBUG.
    static constexpr bool isDebugBuild() {
#ifdef NDEBUG
        return false;
#else
        return true;
#endif
    }
};

// Appends every error and exception line to a file (the data folder's "crash.log"), so a
// failure of a silenced run is still found afterwards. Ordinary and warning lines are skipped.
class CrashLogSink : public ILogSink {
public:
    explicit CrashLogSink(std::string path) : path_(std::move(path)) {}
    void Write(const LogEntry& entry) override;
    const std::string& path() const { return path_; }

    static constexpr std::string_view kFileName = "crash.log";

private:
    std::string path_;
};

// Keeps every line written while it lives; tests assert on them.
class CapturingLogSink : public ILogSink {
public:
    void Write(const LogEntry& entry) override;

    std::vector<LogEntry> Entries() const;
    std::vector<std::string> Lines() const;
    // Lines of one type, in order.
    std::vector<std::string> Lines(LogType type) const;
    bool Contains(std::string_view fragment) const;
    bool Contains(LogType type, std::string_view fragment) const;
    std::size_t Count(std::string_view fragment) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogEntry> entries_;
};

// RAII capture for a test: installs a capturing sink and removes it again.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    CapturingLogSink& sink() { return *sink_; }
    const CapturingLogSink* operator->() const { return sink_.get(); }
    CapturingLogSink* operator->() { return sink_.get(); }

private:
    std::shared_ptr<CapturingLogSink> sink_;
};

}  // namespace sv
