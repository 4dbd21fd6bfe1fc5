#pragma once

#include <memory>

#include "platform/sdk/SdkScheduler.h"

namespace sv {

class IAdsSdk;
class IPublisherAnalyticsSdk;
class IPurchaseLayer;
class ILocalNotifications;
class INetworkProbe;
class IDevice;

// The SDKs the game runs on, filled by the bootstrap (tests set their own). One not set is
// made on first use as the machine's local stand-in. Engine::Reset empties the registry and
// drops every answer still due.
class Sdk {
public:
    static IAdsSdk& ads();
    static IPublisherAnalyticsSdk& analytics();
    static IPurchaseLayer& purchases();
    static ILocalNotifications& notifications();
    static INetworkProbe& network();
    static IDevice& device();

    static void SetAds(std::shared_ptr<IAdsSdk> ads);
    static void SetAnalytics(std::shared_ptr<IPublisherAnalyticsSdk> analytics);
    static void SetPurchases(std::shared_ptr<IPurchaseLayer> purchases);
    static void SetNotifications(std::shared_ptr<ILocalNotifications> notifications);
    static void SetNetwork(std::shared_ptr<INetworkProbe> network);
    static void SetDevice(std::shared_ptr<IDevice> device);

    // Where the stand-ins keep their answers due later.
    static SdkScheduler& scheduler();
    static void Reset();
};

}  // namespace sv
