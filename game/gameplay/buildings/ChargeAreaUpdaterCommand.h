#pragma once

#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeLevelDataModel.h"
#include "game/data/models/IUnitStackModel.h"
#include "game/entities/buildings/UnitStackingHqBuildingMono.h"
#include "game/gameplay/level/BaseUpdaterCommand.h"
#include "platform/engine/Ref.h"
#include "platform/engine/effects/ParticleSystem.h"

namespace sv {

// The charge area glows while the soldier stack is full, out of a fight and with enemies left:
// the army is ready to charge.
class ChargeAreaUpdaterCommand : public BaseUpdaterCommand {
public:
    Inject<IRuntimeHqModel> runtimeHqModel{this};
    Inject<IUnitStackModel> unitStackModel{this};
    Inject<IRuntimeLevelDataModel> runtimeLevelDataModel{this};

    ParticleSystem* readyParticle() const { return _readyParticle.get(); }

protected:
    void OnInit() override;
    void OnUpdate() override;

private:
    bool ShouldGlow() const;

    Ref<UnitStackingHqBuildingMono> _stackingHqBuilding;
    Ref<ParticleSystem> _readyParticle;
};

}  // namespace sv
