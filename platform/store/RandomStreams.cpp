#include "platform/store/RandomStreams.h"

namespace sv {

namespace {
// FNV-1a: a fixed, portable hash of the stream name (std::hash differs between libraries).
std::uint64_t HashName(std::string_view name) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : name) {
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
    auto stream = std::make_shared<Pcg32Random>(masterSeed_, HashName(name));
    streams_.emplace(std::string(name), stream);
    return stream;
}

}  // namespace sv
