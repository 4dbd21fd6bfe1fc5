/*
 * Holds the services the kit shares and makes a default for most of them on first use. A setter
 * replaces the held one, and setting null brings the default back on the next request. Returned
 * references and pointers do not keep a service alive, so fetch them again after a setter or
 * Reset.
 */
#include "kit/core/KitServices.h"

#include <optional>
#include <random>

#include "kit/core/MachineInfo.h"
#include "platform/store/MemoryPlayerPrefs.h"
#include "platform/store/Pcg32Random.h"

namespace sv {
namespace {

struct Services {
    std::shared_ptr<IPlayerPrefs> prefs;
    std::shared_ptr<IClock> clock;
    std::shared_ptr<IRandom> random;
    std::optional<KitDeviceInfo> device;
    std::shared_ptr<ISaveStore> saveStore;
};

Services& State() {
    static Services services;
    return services;
}

}  // namespace

IPlayerPrefs& KitServices::prefs() {
    auto& s = State();
    if (!s.prefs) {
        s.prefs = std::make_shared<MemoryPlayerPrefs>();
    }
    return *s.prefs;
}

IClock& KitServices::clock() {
    auto& s = State();
    if (!s.clock) {
        s.clock = std::make_shared<SystemClock>();
    }
    return *s.clock;
}

IRandom& KitServices::random() {
    auto& s = State();
    if (!s.random) {
        std::random_device seed;
        // Two 32-bit draws fill the 64-bit seed; the first is widened before the shift, which
        // would otherwise be undefined.
        s.random = std::make_shared<Pcg32Random>((std::uint64_t{seed()} << 32) | seed());
    }
    return *s.random;
}

const KitDeviceInfo& KitServices::device() {
    auto& s = State();
    if (!s.device) {
        // The machine is read once, and the description is kept until SetDevice or Reset.
        s.device = MachineInfo::Describe(MachineInfo::Read());
    }
    return *s.device;
}

void KitServices::SetPrefs(std::shared_ptr<IPlayerPrefs> prefs) {
    State().prefs = std::move(prefs);
}
void KitServices::SetClock(std::shared_ptr<IClock> clock) {
    State().clock = std::move(clock);
}
void KitServices::SetRandom(std::shared_ptr<IRandom> random) {
    State().random = std::move(random);
}
void KitServices::SetDevice(KitDeviceInfo device) {
    State().device = std::move(device);
}
ISaveStore* KitServices::saveStore() {
    // Has no default: callers must handle null.
    return State().saveStore.get();
}
void KitServices::SetSaveStore(std::shared_ptr<ISaveStore> store) {
    State().saveStore = std::move(store);
}
void KitServices::Reset() {
    // Later requests build new defaults, so preferences held only by the old store are gone.
    State() = Services{};
}

}  // namespace sv
