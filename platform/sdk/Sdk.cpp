/*
 * Keeps the game's SDK services in one registry and hands them out by reference, building a local
 * implementation when a slot is found empty. A system registered with the player loop during
 * static initialisation runs the shared scheduler at the start of a frame, and its second callback
 * empties the registry. A returned reference is good while something still owns that object, so
 * fetch it again after a Set call or a Reset.
 */
#include "platform/sdk/Sdk.h"

#include <random>

#include "platform/engine/PlayerLoop.h"
#include "platform/sdk/IPurchaseLayer.h"
#include "platform/sdk/LocalAdsSdk.h"
#include "platform/sdk/LocalDevice.h"
#include "platform/sdk/LocalNetworkProbe.h"
#include "platform/sdk/LocalNotificationsSdk.h"
#include "platform/sdk/LocalPublisherAnalyticsSdk.h"
#include "platform/sdk/LocalPurchaseLayer.h"
#include "platform/store/IClock.h"
#include "platform/store/MemoryPlayerPrefs.h"
#include "platform/store/Pcg32Random.h"

namespace sv {
namespace {

struct Registry {
    std::shared_ptr<IAdsSdk> ads;
    std::shared_ptr<IPublisherAnalyticsSdk> analytics;
    std::shared_ptr<IPurchaseLayer> purchases;
    std::shared_ptr<ILocalNotifications> notifications;
    std::shared_ptr<INetworkProbe> network;
    std::shared_ptr<IDevice> device;
    SdkScheduler scheduler;
};

// Built on first use, so other files' static initialisers can reach it in any order.
Registry& State() {
    static Registry registry;
    return registry;
}

// Answers due are looked at each frame, after the main-thread queue has run.
const bool registered = [] {
    PlayerLoop::AddSystem(
        FramePhase::FrameStart, LoopOrder::Tasks + 10, "Sdk", [] { State().scheduler.Run(); },
        [] { Sdk::Reset(); });
    return true;
}();

// `make` runs only for an empty slot, and the slot keeps what it made, so later calls return the
// same object until it is replaced or reset.
template <class T, class Make>
T& GetOrMake(std::shared_ptr<T>& slot, Make make) {
    (void)registered;
    if (!slot) {
        slot = make();
    }
    return *slot;
}

std::shared_ptr<IRandom> SeededRandom() {
    std::random_device seed;
    // Joins two 32-bit draws into one 64-bit seed: draws of 1 and 2 give 4294967298 whichever
    // lands in the upper half first or second is down to evaluation order. The widening must
    // precede the shift, since shifting a 32-bit value by 32 is undefined.
    return std::make_shared<Pcg32Random>((std::uint64_t{seed()} << 32) | seed());
}

}  // namespace

IAdsSdk& Sdk::ads() {
    return GetOrMake(State().ads, [] { return std::make_shared<LocalAdsSdk>(); });
}
IPublisherAnalyticsSdk& Sdk::analytics() {
    return GetOrMake(State().analytics,
                     [] { return std::make_shared<LocalPublisherAnalyticsSdk>(); });
}
IPurchaseLayer& Sdk::purchases() {
    // Made without a preferences store, so owned products last no longer than this object.
    return GetOrMake(State().purchases, [] { return std::make_shared<LocalPurchaseLayer>(); });
}
ILocalNotifications& Sdk::notifications() {
    return GetOrMake(State().notifications, [] {
        // This in-memory store is not shared with the one device() makes, so neither sees what the
        // other saves.
        return std::make_shared<LocalNotificationsSdk>(std::make_shared<MemoryPlayerPrefs>(),
                                                       std::make_shared<SystemClock>());
    });
}
INetworkProbe& Sdk::network() {
    return GetOrMake(State().network, [] { return std::make_shared<LocalNetworkProbe>(); });
}
IDevice& Sdk::device() {
    return GetOrMake(State().device, [] {
        return std::make_shared<LocalDevice>(std::make_shared<MemoryPlayerPrefs>(), SeededRandom());
    });
}

// Passing null empties the slot, and the next ads() call then makes the local one. The other
// setters work alike.
void Sdk::SetAds(std::shared_ptr<IAdsSdk> ads) {
    (void)registered;
    State().ads = std::move(ads);
}
void Sdk::SetAnalytics(std::shared_ptr<IPublisherAnalyticsSdk> analytics) {
    (void)registered;
    State().analytics = std::move(analytics);
}
void Sdk::SetPurchases(std::shared_ptr<IPurchaseLayer> purchases) {
    (void)registered;
    State().purchases = std::move(purchases);
}
void Sdk::SetNotifications(std::shared_ptr<ILocalNotifications> notifications) {
    (void)registered;
    State().notifications = std::move(notifications);
}
void Sdk::SetNetwork(std::shared_ptr<INetworkProbe> network) {
    (void)registered;
    State().network = std::move(network);
}
void Sdk::SetDevice(std::shared_ptr<IDevice> device) {
    (void)registered;
    State().device = std::move(device);
}

// The scheduler is held by value and Reset only clears it, so this reference outlives a reset.
SdkScheduler& Sdk::scheduler() {
    (void)registered;
    return State().scheduler;
}

void Sdk::Reset() {
    Registry& s = State();
    // Pending answers go first, so none is left when the services they belong to are released.
    s.scheduler.Clear();
    s.ads.reset();
    s.analytics.reset();
    s.purchases.reset();
    s.notifications.reset();
    s.network.reset();
    s.device.reset();
    // This event is static, not part of a purchase layer, so releasing the layer would leave its
    // listeners attached.
    IPurchaseLayer::OverlayToggled().Clear();
}

}  // namespace sv
