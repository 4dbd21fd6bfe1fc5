#pragma once

#include <string>

namespace sv {

// An experiment the device is enrolled in; active when its number ("expr_" + id) is below
// the share.
class Experiment {
public:
    Experiment(std::string experimentId, float percent)
        : experimentId_(std::move(experimentId)), percent_(percent) {}

    const std::string& experimentId() const { return experimentId_; }
    float percent() const { return percent_; }
    float RandomNumber();
    bool IsActive() { return RandomNumber() < percent_; }

private:
    std::string experimentId_;
    float percent_;
    float randomNumberCache_ = -1.0f;
};

}  // namespace sv
