/*
 * Puts the classic number format back at moments when the locale may have changed. Register
 * applies it at once and hooks it to start-up, pause and focus changes. These paths all go through
 * FixCultureInfo, which remembers its last run time to skip repeats within a frame.
 */
#include "kit/core/Helper.h"

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>

#include "kit/core/ExtTask.h"
#include "kit/core/VantrellApp.h"
#include "platform/engine/Time.h"

namespace sv {
namespace {

// -1 lets the first call through even at time 0: the difference of 1 is far above the tolerance.
float timeFixCultureInfo = -1.0f;

bool Approximately(float a, float b) {
    const float larger = std::max(std::fabs(a), std::fabs(b));
    // The tolerance grows with the values: at 100 seconds it is 0.0001, still shorter than a usual
    // frame.
    return std::fabs(a - b) <
           std::max(1e-6f * larger, std::numeric_limits<float>::denorm_min() * 8.0f);
}

}  // namespace

void Helper::Register() {
    FixCultureInfo();
    VantrellApp::InitBeforeSceneLoad().Register(true, &Helper::InitBeforeSceneLoad,
                                                ViewCore::ConstClient, -11, false);
    VantrellApp::OnApplication_Pause().Register(true, &Helper::OnApplication_Pause,
                                                ViewCore::ConstClient, -10, false);
    VantrellApp::OnApplication_Focus().Register(true, &Helper::OnApplication_Focus,
                                                ViewCore::ConstClient, -10, false);
}

void Helper::FixCultureInfo() {
    const float now = Time::unscaledTime();
    if (Approximately(now, timeFixCultureInfo)) {
        return;
    }
    timeFixCultureInfo = now;
    // Only the number format changes; texts, dates and the rest keep the device's choice.
    std::locale::global(std::locale(std::locale(), std::locale::classic(), std::locale::numeric));
    // Needed as well, because std::locale::global is only sure to update the C locale when the new
    // locale has a name.
    std::setlocale(LC_NUMERIC, "C");
}

Task<> Helper::InitBeforeSceneLoad(KitObject) {
    FixCultureInfo();
    return ExtTask::WaitInstant();
}

Task<> Helper::OnApplication_Pause(bool) {
    // The flag is ignored, so pausing and resuming both reapply the format.
    FixCultureInfo();
    return ExtTask::WaitInstant();
}

Task<> Helper::OnApplication_Focus(bool) {
    FixCultureInfo();
    return ExtTask::WaitInstant();
}

void Helper::Reset() {
    // Lets the next call run even within the same frame; the locales are not restored.
    timeFixCultureInfo = -1.0f;
}

}  // namespace sv
