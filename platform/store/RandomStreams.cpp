/*
 * Hands out one PCG32 stream per name and keeps their positions in the save store as one JSON
 * object. Get creates streams lazily; Save writes those created so far, and Restore moves them, or
 * creates them first, to the saved positions.
 */
#include "platform/store/RandomStreams.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"

namespace sv {

namespace {
// FNV-1a: a fixed, portable hash of the stream name (std::hash differs between libraries).
std::uint64_t HashName(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : name) {
        // The cast gives bytes above 127 the same hash whether char is signed or not.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}
}  // namespace

RandomStreams::RandomStreams(std::uint64_t masterSeed) : masterSeed_(masterSeed) {}

std::shared_ptr<IRandom> RandomStreams::Get(std::string_view name) {
    const auto it = streams_.find(name);
    if (it != streams_.end()) {
        return it->second;
    }
    // All streams share the master seed; the hash of the name picks the stream number that sets
    // them apart.
    auto stream = std::make_shared<Pcg32Random>(masterSeed_, HashName(name));
    streams_.emplace(std::string(name), stream);
    return stream;
}

bool RandomStreams::Save(ISaveStore& store) const {
    nlohmann::json streams = nlohmann::json::object();
    for (const auto& [name, stream] : streams_) {
        const Pcg32Random::Position at = stream->position();
        // Becomes an array of three numbers, in the order Restore reads them back.
        streams[name] = {at.state, at.increment, at.stream};
    }
    return store.SaveText(kStoreKey, streams.dump());
}

void RandomStreams::Restore(const ISaveStore& store) {
    const std::optional<std::string> text = store.LoadText(kStoreKey);
    if (!text) {
        return;
    }
    try {
        const nlohmann::json streams = nlohmann::json::parse(*text);
        for (const auto& [name, at] : streams.items()) {
            // Get returns the shared object, so callers already holding the stream see the move
            // too. The cast holds because streams_ stores only Pcg32Random.
            const auto stream = std::static_pointer_cast<Pcg32Random>(Get(name));
            stream->MoveTo({at.at(0).get<std::uint64_t>(), at.at(1).get<std::uint64_t>(),
                            at.at(2).get<std::uint64_t>()});
        }
    } catch (const nlohmann::json::exception& e) {
        Debug::LogError(std::string("Save store: cannot read \"") + kStoreKey + "\": " + e.what());
    }
}

}  // namespace sv
