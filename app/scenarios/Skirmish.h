#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenarios/SkirmishScenario.h"
#include "app/scenarios/SkirmishTrace.h"

namespace sv {

class CustomPoolModel;
class ProjectileManagerView;
class SkirmishContext;

// A skirmish that could not be played to its end.
class SkirmishError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One skirmish from its scene to its teardown, in fixed frames of 1/60 s of game time: the
// same scenario and seed give the same battle.
class Skirmish {
public:
    static constexpr float kFrame = 1.0f / 60.0f;
    // Five minutes of game time: far more than a wiped side takes.
    static constexpr int kMaxFightFrames = 60 * 300;
    // Ten seconds for the last shots to land and their bullets to come back.
    static constexpr int kMaxSettleFrames = 60 * 10;
    static constexpr int kMaxLaunchFrames = 4;

    Skirmish(std::shared_ptr<const SkirmishScenario> scenario, std::uint64_t seed);
    ~Skirmish();
    Skirmish(const Skirmish&) = delete;
    Skirmish& operator=(const Skirmish&) = delete;

    // Resets the engine and loads the scene; its context puts both teams on the field and starts
    // the fight. The data pack must be registered.
    void Begin();
    // Frames until the fight is over; false at the time bound.
    bool Fight();
    // Frames until every shot has landed and every bullet is back in its pool; false at the
    // time bound.
    bool Settle();
    // Every unit back to its pool, then the scene unloaded. The pools stay to be looked at.
    void End();

    std::optional<std::int32_t> winner() const;
    const SkirmishTrace& trace() const { return trace_; }
    const std::vector<double>& frameMilliseconds() const { return frameMilliseconds_; }
    SkirmishContext* context() const { return context_.get(); }
    ProjectileManagerView* projectiles() const;
    const std::shared_ptr<CustomPoolModel>& pools() const { return pools_; }

private:
    std::shared_ptr<const SkirmishScenario> scenario_;
    std::uint64_t seed_;
    std::shared_ptr<SkirmishContext> context_;
    std::shared_ptr<CustomPoolModel> pools_;
    SkirmishTrace trace_;
    std::vector<double> frameMilliseconds_;
    bool ended_ = false;
};

struct SkirmishOutcome {
    std::int32_t winnerTeam = -1;
    SkirmishTrace trace;
    // Wall time of each fight frame, in milliseconds, in order.
    std::vector<double> frameMilliseconds;
};

// A whole skirmish; SkirmishError when no side is wiped out in time or the shots never settle.
SkirmishOutcome RunSkirmish(std::shared_ptr<const SkirmishScenario> scenario, std::uint64_t seed);

// "skirmish: winner team T, deaths D, last death frame F, shots S".
std::string DescribeSkirmish(const SkirmishOutcome& outcome);
// "frame time: median M ms, worst W ms" over the fight's frames.
std::string DescribeFrameTimes(const SkirmishOutcome& outcome);

}  // namespace sv
