#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autopilot/AutopilotScript.h"
#include "app/autopilot/LocationHint.h"
#include "app/autopilot/SignalTally.h"
#include "platform/engine/math/Vector3.h"

namespace sv {

class GameTimeClock;
class ISaveStore;

// Plays the game as its script says, one frame at a time: before each frame it walks the
// player's soldier with the stick or taps a screen's button as a finger would, and moves on to
// the next step once the current one is done. Nothing it does depends on the wall clock.
class Autopilot {
public:
    // Saves the frame on screen to a file; false, with the reason, when it cannot.
    using FrameCapture = std::function<bool(const std::string& path, std::string& error)>;

    // `store` is the device's save store the state-out steps write out.
    Autopilot(std::vector<AutopilotStep> steps, std::shared_ptr<const ISaveStore> store);

    // Runs before each frame.
    void BeforeFrame();
    // What the screenshot steps save the frame with; without it they fail.
    void CaptureFramesWith(FrameCapture capture) { capture_ = std::move(capture); }
    // The wall clock the game reads: the clock steps move it on, the state-out steps write
    // where it stands; without it the clock steps fail.
    void MoveClock(std::shared_ptr<GameTimeClock> clock) { clock_ = std::move(clock); }

    // The script has run to its end, or stopped on a failure or a quit.
    bool finished() const { return failure_.has_value() || quit_ || next_ == steps_.size(); }
    bool quitRequested() const { return quit_; }
    // A focus-loss sent the game to the background and no focus-gain has brought it back.
    bool inBackground() const { return inBackground_; }
    // Why the script stopped short, as "line N (TEXT): REASON".
    const std::optional<std::string>& failure() const { return failure_; }
    // What the failure left on the field (the soldier, wallet, screens, both sides' units), to
    // tell why; empty outside a level.
    const std::string& fieldAtFailure() const { return fieldAtFailure_; }

private:
    void Begin(const AutopilotStep& step);
    // True once the step is done; fails it when its limit has passed.
    bool Advance(const AutopilotStep& step);
    bool Walk(const AutopilotStep& step);
    bool Tap(const AutopilotStep& step);
    bool Holds(const AutopilotCondition& condition) const;
    void Fail(const AutopilotStep& step, const std::string& why);
    // "level <index> <levelId> won: sections S, game time T s, deaths D, tags G".
    void ReportWin() const;
    // "campaign: W of N won"; fails the step unless every level of the pack is won.
    void ReportCampaign(const AutopilotStep& step);
    void TapNotification(const AutopilotStep& step);

    std::optional<Vector3> SoldierPosition() const;
    std::optional<Vector3> TargetPosition(const AutopilotTarget& target) const;

    std::vector<AutopilotStep> steps_;
    std::shared_ptr<const ISaveStore> store_;
    std::size_t next_ = 0;
    bool begun_ = false;
    std::int64_t framesInStep_ = 0;
    std::int64_t signalCountAtBegin_ = 0;
    bool steering_ = false;
    bool inBackground_ = false;
    bool quit_ = false;
    std::optional<std::string> failure_;
    std::string fieldAtFailure_;
    std::string untappable_;  // why the tap in progress could not be made yet
    SignalTally tally_;
    LocationHint hint_;
    FrameCapture capture_;
    std::shared_ptr<GameTimeClock> clock_;
    std::shared_ptr<void> levelInPlay_;  // the level's signals, to tell a new level
    float levelStartTime_ = 0.0f;
};

}  // namespace sv
