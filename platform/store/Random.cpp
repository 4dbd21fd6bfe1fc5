/*
 * Passes static draws on to one shared source, which Source creates on first use if none was set.
 * SetSource fills the slot and then registers the reset hook, so the hook never meets an empty
 * slot.
 */
#include "platform/store/Random.h"

#include <utility>

#include "platform/engine/PlayerLoop.h"
#include "platform/store/Pcg32Random.h"

namespace sv {
namespace {

std::shared_ptr<IRandom>& SourceSlot() {
    static std::shared_ptr<IRandom> source;
    return source;
}

// Engine::Reset reaches the stream through the loop's reset hooks.
void EnsureReseededOnReset() {
    // A static initialiser runs once, so later SetSource calls add no second hook. The hook looks
    // the slot up when it runs and so reseeds whichever source is set by then.
    static const bool registered = [] {
        PlayerLoop::AddSystem(FramePhase::FrameStart, LoopOrder::Input - 1, "Random", [] {},
                              [] { SourceSlot()->InitState(0); });
        return true;
    }();
    (void)registered;
}

}  // namespace

void Random::SetSource(std::shared_ptr<IRandom> source) {
    SourceSlot() = source != nullptr ? std::move(source) : std::make_shared<Pcg32Random>();
    EnsureReseededOnReset();
}

void Random::InitState(std::int32_t seed) { Source().InitState(seed); }

std::int32_t Random::Range(std::int32_t min, std::int32_t maxExclusive) {
    return Source().Range(min, maxExclusive);
}

float Random::Range(float min, float maxInclusive) { return Source().Range(min, maxInclusive); }

float Random::value() { return Source().value(); }

Vector3 Random::insideUnitSphere() { return Source().insideUnitSphere(); }

IRandom& Random::Source() {
    if (SourceSlot() == nullptr) {
        SetSource(nullptr);
    }
    return *SourceSlot();
}

}  // namespace sv
