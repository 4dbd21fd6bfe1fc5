#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/store/Pcg32Random.h"

namespace sv {

// Named, independent random streams from one master seed, so that reseeding one stream
// (the world map's) never shifts the draws of another (the chest rolls').
class RandomStreams {
public:
    explicit RandomStreams(std::uint64_t masterSeed);

    // The stream of that name, created on first use; the same name gives the same object.
    std::shared_ptr<IRandom> Get(std::string_view name);

private:
    std::uint64_t masterSeed_;
    std::map<std::string, std::shared_ptr<Pcg32Random>, std::less<>> streams_;
};

}  // namespace sv
