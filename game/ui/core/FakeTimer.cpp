/*
 * Counts down from one shared draw of minutes and rewrites the text about once a second. The first
 * Awake makes the draw and notes the time; LateUpdate then derives the seconds left from that
 * time, so timers created later agree with the first.
 */
#include "game/ui/core/FakeTimer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/ui/core/ScreenStatics.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Text.h"
#include "platform/store/Random.h"

namespace sv {

FakeTimer::SharedDraw& FakeTimer::shared() {
    static SharedDraw draw;
    // The static initialiser registers the reset only once; after a reset the next Awake draws
    // again.
    static const bool registered = ScreenStatics::Register([] { draw = SharedDraw{}; });
    (void)registered;
    return draw;
}

void FakeTimer::Awake() {
    SharedDraw& draw = shared();
    if (draw.drawn) {
        return;
    }
    draw.drawn = true;
    draw.minutes = Random::Range(randomTimeRangeInMinutes[0], randomTimeRangeInMinutes[1]);
    draw.drawTime = Time::timeAsDouble();
}

void FakeTimer::LateUpdate() {
    const double now = Time::timeAsDouble();
    if (shown_ && now < nextRefresh_) {
        return;
    }
    shown_ = true;
    nextRefresh_ = now + 1.0;
    if (text) {
        text->SetText(Format(RemainingSeconds()));
    }
}

std::int64_t FakeTimer::RemainingSeconds() {
    const SharedDraw& draw = shared();
    const auto elapsed = static_cast<std::int64_t>(std::floor(Time::timeAsDouble() - draw.drawTime));
    return std::max<std::int64_t>(0, std::int64_t{draw.minutes} * 60 - elapsed);
}

std::string FakeTimer::Format(std::int64_t remainingSeconds) {
    const std::int64_t r = std::max<std::int64_t>(0, remainingSeconds);
    // With 90 minutes drawn and 61.5 s gone, 5400 - 61 = 5339 s remain, shown as "01:28:59".
    return fmt::format("{:02}:{:02}:{:02}", r / 3600, (r / 60) % 60, r % 60);
}

}  // namespace sv
