#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autopilot/AutopilotScript.h"
#include "app/autopilot/LocationHint.h"
#include "app/autopilot/ScreenAnswers.h"
#include "app/autopilot/SignalTally.h"
#include "platform/engine/math/Vector3.h"

namespace sv {

class ISaveStore;

// Plays a level as its script says, one frame at a time: before each frame it answers the
// screens the game asked for, walks the player's soldier with the stick and moves on to the
// next step once the current one is done. Nothing it does depends on the wall clock.
class Autopilot {
public:
    // `store` is the device's save store the state-out steps write out.
    Autopilot(std::vector<AutopilotStep> steps, std::shared_ptr<const ISaveStore> store);

    // Runs before each frame.
    void BeforeFrame();

    // The script has run to its end, or stopped on a failure or a quit.
    bool finished() const { return failure_.has_value() || quit_ || next_ == steps_.size(); }
    bool quitRequested() const { return quit_; }
    // Why the script stopped short, as "line N (TEXT): REASON".
    const std::optional<std::string>& failure() const { return failure_; }

private:
    void Begin(const AutopilotStep& step);
    // True once the step is done; fails it when its limit has passed.
    bool Advance(const AutopilotStep& step);
    bool Walk(const AutopilotStep& step);
    bool Holds(const AutopilotCondition& condition) const;
    void Fail(const AutopilotStep& step, const std::string& why);

    std::optional<Vector3> SoldierPosition() const;
    std::optional<Vector3> TargetPosition(const AutopilotTarget& target) const;

    std::vector<AutopilotStep> steps_;
    std::shared_ptr<const ISaveStore> store_;
    std::size_t next_ = 0;
    bool begun_ = false;
    std::int64_t framesInStep_ = 0;
    std::int64_t signalCountAtBegin_ = 0;
    bool steering_ = false;
    bool focusLost_ = false;
    bool quit_ = false;
    std::optional<std::string> failure_;
    SignalTally tally_;
    LocationHint hint_;
    std::unique_ptr<ScreenAnswers> answers_;
};

}  // namespace sv
