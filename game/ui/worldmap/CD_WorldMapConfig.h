#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/config/AssetRef.h"
#include "game/data/config/ConfigProblems.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/rendering/Material.h"

namespace sv {

// A material of the planet's areas as authored: a name and a flat colour ("#RRGGBB").
struct WorldMapMaterial {
    std::string name;
    std::string color;

    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("color", color);
    }
};

// A planet and its number of areas (one level each).
struct PlAcPair {
    std::string PlanetName;
    std::int32_t AreaCount = 0;

    template <class V>
    void Visit(V& v) {
        v("PlanetName", PlanetName);
        v("AreaCount", AreaCount);
    }
};

// The lobby planet's looks and the planets of the campaign, in play order.
class CD_WorldMapConfig : public Object {
public:
    static constexpr const char* kPath = "Data/Config/CD_WorldMapConfig";
    static constexpr const char* kPlanetPrefix = "Planet";
    // Levels past a configuration that names no planet cycle over this many areas.
    static constexpr std::int32_t kFallbackAreaCount = 16;

    WorldMapMaterial ActiveMaterial;
    WorldMapMaterial FriendlyMaterial;
    std::vector<WorldMapMaterial> EnemyMaterials;
    AssetRef<GameObject> AreaPrefab;
    std::vector<PlAcPair> PlanetAreaCounts;

    template <class V>
    void Visit(V& v) {
        v("ActiveMaterial", ActiveMaterial);
        v("FriendlyMaterial", FriendlyMaterial);
        v("EnemyMaterials", EnemyMaterials);
        v("AreaPrefab", AreaPrefab);
        v("PlanetAreaCounts", PlanetAreaCounts);
    }

    // The friendly material followed by every enemy one.
    std::vector<std::shared_ptr<Material>> AllMaterials() const;
    // Planet number → area count. Throws std::invalid_argument for a name that is not
    // "Planet" and a number, or a number named twice.
    std::map<std::int32_t, std::int32_t> AreaCountDict() const;
    // Friendly, else active, else the enemy material of the colour (colours count from 1); a
    // colour outside the enemy list takes the nearest one, logged.
    std::shared_ptr<Material> GetMaterial(std::int32_t colorIdx, bool friendly, bool active) const;
    // (world, area) of a level counted from 0 over every planet; past the last level the last
    // planet's areas repeat.
    std::pair<std::int32_t, std::int32_t> GetCurrentWorldAndArea(std::int32_t levelIdx) const;

    // The planet file of planet number `idx` below an assets folder.
    static std::string PlanetFileName(std::int32_t idx);
    // The pairs read from the planet files "Planets/Planet1", 2, ... of an assets folder, as
    // far as they are numbered without a gap; std::nullopt when there is none.
    static std::optional<std::vector<PlAcPair>> AutoGenerateAreaCounts(
        const std::string& assetsFolder);

    // Names "Planet1" … "PlanetN" in order, counts of 1 or more, each matching its file's
    // areas as `areasOfPlanet` reads them (std::nullopt: no such file).
    static void CheckPlanetAreaCounts(
        const std::vector<PlAcPair>& pairs,
        const std::function<std::optional<std::int32_t>(std::int32_t)>& areasOfPlanet,
        FileProblems& problems);
    void Validate(FileProblems& problems) const;

private:
    std::shared_ptr<Material> Made(const WorldMapMaterial& authored) const;

    mutable std::map<std::string, std::shared_ptr<Material>> materials_;
};

}  // namespace sv
