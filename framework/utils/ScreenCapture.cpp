/*
 * Takes a screenshot through a writer function installed from outside. One writer is shared by
 * every ScreenCapture object, and installing an empty function turns capturing off. Capture starts
 * a routine that waits, checks for the writer, builds a path from screen size and time, makes the
 * folder and calls the writer.
 */
#include "framework/utils/ScreenCapture.h"

#include <fmt/format.h>

#include <ctime>
#include <filesystem>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Screen.h"

namespace sv {

namespace {

// The static is built on first use, so the setter works however early it is called.
ScreenCapture::FrameWriter& Writer() {
    static ScreenCapture::FrameWriter writer;
    return writer;
}

}  // namespace

void ScreenCapture::SetFrameWriter(FrameWriter writer) {
    Writer() = std::move(writer);
}

bool ScreenCapture::hasFrameWriter() {
    return static_cast<bool>(Writer());
}

RoutineHandle ScreenCapture::Capture() {
    return StartRoutine(CaptureRoutine());
}

Routine ScreenCapture::CaptureRoutine() {
    co_await WaitForSeconds(0.1f);
    co_await WaitForEndOfFrame{};
    // Checked after the waits, so a writer installed or removed meanwhile counts. The size is
    // likewise read only now.
    if (!Writer()) {
        Debug::LogWarning("ScreenCapture: there is no window, nothing to capture");
        co_return;
    }
    const int width = Screen::width();
    const int height = Screen::height();
    const std::string file = GetFilename(width, height);
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), error);
    if (Writer()(file, width, height)) {
        Debug::Log(file);
    } else {
        Debug::LogError("ScreenCapture could not write " + file);
    }
}

std::string ScreenCapture::GetFilename(int width, int height) const {
    const std::int64_t local = clock->LocalNowSeconds();
    // 1700000001234 gives 234. The remainder keeps the sign, so a time before 1970 may give -250,
    // which is formatted below as 750.
    const std::int64_t millis = clock->UtcNowMilliseconds() % 1000;
    const std::time_t seconds = static_cast<std::time_t>(local);
    std::tm parts{};
    gmtime_r(&seconds, &parts);  // local time already, read as UTC
    // tm counts years from 1900 and months from 0, hence the two additions.
    const std::string stamp =
        fmt::format("{:04}-{:02}-{:02}_{:02}-{:02}-{:02}.{:03}", parts.tm_year + 1900,
                    parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec,
                    millis < 0 ? millis + 1000 : millis);
    return Application::persistentDataPath() + "/../Screenshots/" +
           fmt::format("screen_{0}x{1}_{2}_{3}.png", width, height, stamp, "TR");
}

}  // namespace sv
