#pragma once

#include <cstdint>

#include "framework/command/MVCCommand.h"

namespace sv {

// The player rated the game: three stars or more open its store page; every rating is
// reported to analytics.
class RateUsCommand : public MVCCommand<> {
public:
    static constexpr std::int32_t kStoreFromStars = 3;

    Inject<std::int32_t> star{this};

    void Execute() override;
};

}  // namespace sv
