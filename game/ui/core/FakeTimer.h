#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace sv {

class Text;

// A count-down of made-up minutes ("offer ends in"). Every timer of a run shows the same
// time: the first one created draws the minutes, the later ones keep that draw.
class FakeTimer : public Behaviour {
public:
    // Minimum inclusive, maximum exclusive.
    std::array<std::int32_t, 2> randomTimeRangeInMinutes{60, 120};
    Ref<Text> text;

    void Awake() override;
    void LateUpdate() override;

    // "hh:mm:ss" of the seconds left, never below zero.
    static std::string Format(std::int64_t remainingSeconds);
    static std::int64_t RemainingSeconds();

private:
    struct SharedDraw {
        bool drawn = false;
        std::int32_t minutes = 0;
        double drawTime = 0.0;
    };
    static SharedDraw& shared();

    double nextRefresh_ = 0.0;
    bool shown_ = false;
};

}  // namespace sv
