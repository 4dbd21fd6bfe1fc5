#pragma once

#include <memory>
#include <optional>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/ioc/CallbackKey.h"

namespace sv {

class GameplaySignals;

// Where the level's location indicator points now (a tutorial's next step), followed across
// levels: the spot of a building it points at the way a player would walk onto it.
class LocationHint {
public:
    LocationHint() = default;
    LocationHint(const LocationHint&) = delete;
    LocationHint& operator=(const LocationHint&) = delete;
    ~LocationHint();

    // Listens to the gameplay signals of the level in play, once they differ from the last.
    void Follow();
    // Where the indicator points, or nothing while it is closed.
    std::optional<Vector3> Position() const;

private:
    void StopListening();

    std::shared_ptr<GameplaySignals> signals_;
    ListenerToken token_;
    Ref<Transform> pointedAt_;
};

}  // namespace sv
