#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/store/ISaveStore.h"
#include "platform/store/Pcg32Random.h"

namespace sv {

// Named, independent random streams from one master seed, so that reseeding one stream
// (the world map's) never shifts the draws of another (the chest rolls').
class RandomStreams {
public:
    explicit RandomStreams(std::uint64_t masterSeed);

    // The stream of that name, created on first use; the same name gives the same object.
    std::shared_ptr<IRandom> Get(std::string_view name);

    // Where every stream stands, kept under kStoreKey, so that a game closed and started again
    // draws on as one that never closed.
    static constexpr const char* kStoreKey = "random_streams";
    bool Save(ISaveStore& store) const;
    // Moves the streams to where a saved game left them; a store without the key (or with a
    // damaged one, logged) leaves them at their seed.
    void Restore(const ISaveStore& store);

private:
    std::uint64_t masterSeed_;
    std::map<std::string, std::shared_ptr<Pcg32Random>, std::less<>> streams_;
};

}  // namespace sv
