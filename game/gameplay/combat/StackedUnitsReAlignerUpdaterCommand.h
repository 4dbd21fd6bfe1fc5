#pragma once

#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IUnitStackModel.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"

namespace sv {

// Once a second while the level is idle, every stacked soldier and tank with no walk order
// walks back to its grid place in its stacking area.
class StackedUnitsReAlignerUpdaterCommand : public BaseUpdaterCommand {
public:
    static constexpr float kPassEverySeconds = 1.0f;
    static constexpr std::int32_t kStandFlags = 28;  // move, aim, attack
    static constexpr Vector3 kStandFacing{0.0f, 0.0f, 1.0f};

    Inject<IUnitStackModel> unitStackModel{this};
    Inject<IRuntimeHqModel> runtimeHqModel{this};

protected:
    void OnUpdate() override;

private:
    void ReAlign();

    float _lastCheckTime = 0.0f;
};

}  // namespace sv
