#pragma once

namespace sv {

class WorldDrawListBuilder;

// Adds what the engine alone cannot tell to the battlefield's picture (which objects are
// units, their teams, labels). Called once per drawn frame, before the generic shapes.
class IWorldDrawSource {
public:
    virtual ~IWorldDrawSource() = default;
    virtual void AddTo(WorldDrawListBuilder& world) = 0;
};

}  // namespace sv
