/*
 * Groups the signals about the player's mounts and pairs each with its name in a compile-time
 * table. ForEachSignal walks that table, so a new signal needs a member, a row and a higher count
 * together.
 */
#pragma once

#include "game/data/signals/SignalGroupFields.h"
#include "platform/ioc/Signal.h"

namespace sv {

class BaseMount;  // carried by handle; its header lives above this layer

// The player's mounts.
class MountSignals {
public:
    Signal<> AttachCurrentPlayerMount;
    Signal<> DetachCurrentPlayerMount;
    // Listeners get a handle to the mount; one that uses its members needs the full type, which is
    // only declared here.
    Signal<Ref<BaseMount>> OnAttachCurrentPlayerMount;
    Signal<Ref<BaseMount>> OnDetachCurrentPlayerMount;
    Signal<> OnMountPurchased;
    Signal<Ref<BaseMount>> OnMountKilled;
    Signal<> OnPlayerInsideMechSpawnZone;
    Signal<> OnPlayerOutsideMechSpawnZone;
    Signal<> OnMechAttachToPlayer;
    Signal<> OnMinigunAttachToPlayer;
    Signal<> OnMinigunMountKilled;
};

template <>
struct SignalGroupFields<MountSignals> {
    using G = MountSignals;
    template <class... A>
    using F = SignalField<G, A...>;

    // A row pointing at the wrong member of the same signal type still compiles, so match each
    // name by eye.
    static constexpr std::tuple fields{
        F<>{"AttachCurrentPlayerMount", &G::AttachCurrentPlayerMount},
        F<>{"DetachCurrentPlayerMount", &G::DetachCurrentPlayerMount},
        F<Ref<BaseMount>>{"OnAttachCurrentPlayerMount", &G::OnAttachCurrentPlayerMount},
        F<Ref<BaseMount>>{"OnDetachCurrentPlayerMount", &G::OnDetachCurrentPlayerMount},
        F<>{"OnMountPurchased", &G::OnMountPurchased},
        F<Ref<BaseMount>>{"OnMountKilled", &G::OnMountKilled},
        F<>{"OnPlayerInsideMechSpawnZone", &G::OnPlayerInsideMechSpawnZone},
        F<>{"OnPlayerOutsideMechSpawnZone", &G::OnPlayerOutsideMechSpawnZone},
        F<>{"OnMechAttachToPlayer", &G::OnMechAttachToPlayer},
        F<>{"OnMinigunAttachToPlayer", &G::OnMinigunAttachToPlayer},
        F<>{"OnMinigunMountKilled", &G::OnMinigunMountKilled},
    };
};

static_assert(SignalCount<MountSignals>() == 11);
// A twelfth signal without a row passes the count above but fails here: 12 signals wide against 11
// counted.
static_assert(FieldsCoverGroup<MountSignals>());

}  // namespace sv
