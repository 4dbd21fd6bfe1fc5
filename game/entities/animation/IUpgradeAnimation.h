#pragma once

namespace sv {

// Played by a headquarters building on each component of a level's visual root that has just
// become active.
class IUpgradeAnimation {
public:
    virtual ~IUpgradeAnimation() = default;
    virtual void Play() = 0;
};

}  // namespace sv
