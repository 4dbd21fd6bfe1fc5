#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "platform/store/JsonPath.h"

namespace sv {

using Json = nlohmann::ordered_json;

class JsonTextFields;

// The concrete kinds that may stand in a field or list typed as Base, by name, so that a saved
// list of base-typed records loads back each element as the kind it was saved as. Register a
// kind under every base it is stored as, next to its declaration:
//   SV_RECORD_KIND(SpawnerBuildingVo, HqBuildingVo, BuildingVo)
template <class Base>
class KindRegistry {
public:
    struct Kind {
        std::string name;
        std::function<std::shared_ptr<Base>()> create;
        std::function<Json(const Base&)> write;
        std::function<void(const Json&, Base&, JsonPath&)> read;
        // The saved fields after "$type", straight into the text being written.
        std::function<void(const Base&, JsonTextFields&)> writeFields;
    };

    template <class Derived>
    static bool Register(std::string name, std::function<Json(const Base&)> write,
                         std::function<void(const Json&, Base&, JsonPath&)> read,
                         std::function<void(const Base&, JsonTextFields&)> writeFields) {
        State& state = Instance();
        auto [it, added] = state.byName.try_emplace(
            name, Kind{name, [] { return std::make_shared<Derived>(); }, std::move(write),
                       std::move(read), std::move(writeFields)});
        state.byType[std::type_index(typeid(Derived))] = &it->second;
        return added;
    }

    static const Kind* FindByName(std::string_view name) {
        const State& state = Instance();
        const auto it = state.byName.find(name);
        return it == state.byName.end() ? nullptr : &it->second;
    }
    static const Kind* FindByType(const std::type_info& type) {
        const State& state = Instance();
        const auto it = state.byType.find(std::type_index(type));
        return it == state.byType.end() ? nullptr : it->second;
    }

private:
    struct State {
        std::map<std::string, Kind, std::less<>> byName;
        std::unordered_map<std::type_index, const Kind*> byType;
    };
    // Function-local, so registrations from static initialisers of any file find it built.
    static State& Instance() {
        static State state;
        return state;
    }
};

}  // namespace sv
