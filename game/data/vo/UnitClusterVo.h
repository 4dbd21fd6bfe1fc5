#pragma once

#include <memory>
#include <vector>

#include "game/data/vo/UnitVo.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/InjectionTraits.h"

namespace sv {

// One unit of a cluster: its behaviour and the record it is bound to, which holds its health.
struct ClusterSoldier {
    Ref<Behaviour> unit;
    std::shared_ptr<UnitVo> unitVo;
};

// One enemy group found by the clustering. Copies share the member list, as the combat
// commands that pass a cluster around and drop dead members from it rely on.
struct UnitClusterVo {
    std::int32_t clusterId = 0;
    Vector3 clusterCenter;
    std::shared_ptr<std::vector<ClusterSoldier>> soliders;

    bool isValid() const { return soliders && !soliders->empty(); }
    bool doesHaveAnyCombatUnits() const;
    bool doesHaveAnyAliveSoldiers() const;
};

// A value record: travels by value in signals and injection.
template <>
struct IsValueKind<UnitClusterVo> : std::true_type {};

}  // namespace sv
