#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/store/IClock.h"

namespace sv {

// Saves a picture of the screen on request. The window front end installs the writer of its
// last frame; until then there is nothing to capture and the request only says so.
class ScreenCapture : public Behaviour {
public:
    // Writes the last drawn frame as a PNG of that size; false when it could not.
    using FrameWriter = std::function<bool(const std::string& path, int width, int height)>;
    static void SetFrameWriter(FrameWriter writer);
    static bool hasFrameWriter();

    // Local date and time, down to the millisecond, in the name.
    std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();

    // Waits 0.1 s and the end of the frame, then saves the capture and logs its file name.
    RoutineHandle Capture();
    // "<data folder>/../Screenshots/screen_<w>x<h>_<yyyy-MM-dd_HH-mm-ss.fff>_TR.png"
    std::string GetFilename(int width, int height) const;

private:
    Routine CaptureRoutine();
};

}  // namespace sv
