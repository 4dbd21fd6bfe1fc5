#pragma once

#include <memory>
#include <string>

#include "platform/store/IClock.h"
#include "platform/store/IPlayerPrefs.h"
#include "platform/store/IRandom.h"
#include "platform/store/ISaveStore.h"

namespace sv {

// What the device reports about itself for the kit's events. The model, system, memory and
// processor speed are read from the machine (MachineInfo); these values stand in where it
// tells nothing. Desktop builds have no installer, battery or Android SDK level.
struct KitDeviceInfo {
    std::string appId = "com.stormvale.game";
    std::string installer;
    std::string deviceModel = "desktop";
    std::string operatingSystem = "Linux";
    int graphicsMemory = 0;  // megabytes
    int cpuFrequency = 0;    // MHz
    float batteryLevel = -1.0f;
    int androidSdk = -1;
};

// The outside services the kit runs on, handed in by the game's bootstrap before the kit's
// earliest stage (tests hand in fakes). Unset ones fall back to an in-memory preference
// store, the system clock, a randomly seeded stream and the machine's own description.
class KitServices {
public:
    static IPlayerPrefs& prefs();
    static IClock& clock();
    static IRandom& random();
    static const KitDeviceInfo& device();
    // The game's save store, when the bootstrap handed one in (the debug delete clears it).
    static ISaveStore* saveStore();

    static void SetPrefs(std::shared_ptr<IPlayerPrefs> prefs);
    static void SetClock(std::shared_ptr<IClock> clock);
    static void SetRandom(std::shared_ptr<IRandom> random);
    static void SetDevice(KitDeviceInfo device);
    static void SetSaveStore(std::shared_ptr<ISaveStore> store);
    static void Reset();
};

}  // namespace sv
