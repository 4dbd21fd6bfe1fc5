/*
 * Gives each distinct property name a stable id in a process-wide table, guarded by one mutex for
 * lookups both ways.
 */
#include "platform/engine/rendering/Shader.h"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace sv {
namespace {

struct PropertyTable {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};

PropertyTable& Table() {
    static PropertyTable table;
    return table;
}

}  // namespace

int Shader::PropertyToID(std::string_view name) {
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    // The new id is the name's index in `names`, so both containers must grow together under the
    // lock.
    const auto [it, added] = t.ids.try_emplace(std::string(name), static_cast<int>(t.names.size()));
    if (added) {
        t.names.emplace_back(name);
    }
    return it->second;
}

std::string Shader::PropertyName(int id) {
    auto& t = Table();
    std::lock_guard lock(t.mutex);
    return id >= 0 && id < static_cast<int>(t.names.size()) ? t.names[id] : std::string();
}

}  // namespace sv
