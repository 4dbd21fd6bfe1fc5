/*
 * Turns the authored world map settings into shared materials and into campaign positions. The
 * material getters draw on one cache that fills on demand. A level becomes a world and area by
 * spending the planets' area counts in number order. Those counts can be gathered from planet
 * files, and validation compares them with the planet resources.
 */
#include "game/ui/worldmap/CD_WorldMapConfig.h"

#include <charconv>
#include <filesystem>
#include <stdexcept>

#include <fmt/format.h>

#include "game/worldmap/PlanetFileError.h"
#include "game/worldmap/SerializedWorldMap.h"
#include "platform/engine/Debug.h"
#include "platform/engine/rendering/RenderingManifests.h"

namespace sv {
namespace {

// The planet number of "Planet<n>", or nothing.
std::optional<std::int32_t> PlanetNumber(const std::string& name) {
    const std::string_view prefix(CD_WorldMapConfig::kPlanetPrefix);
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) {
        return std::nullopt;
    }
    std::int32_t number = 0;
    const char* begin = name.data() + prefix.size();
    const char* end = name.data() + name.size();
    // The whole rest of the name must be the number: "Planet12" gives 12 and "Planet07" gives 7,
    // while "Planet3b" or a number too large for 32 bits gives nothing.
    const auto [stop, error] = std::from_chars(begin, end, number);
    if (error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return number;
}

// The % operator keeps the sign of the value, so -1 % 16 is -1; adding the modulus and reducing
// again gives 15, a usable area index. The modulus must be above zero.
std::int32_t PositiveModulo(std::int32_t value, std::int32_t modulus) {
    return ((value % modulus) + modulus) % modulus;
}

}  // namespace

// Entries with the same name and colour share one Material, so a change made through one returned
// pointer shows wherever it is used. The newline keeps the two parts of the key apart.
std::shared_ptr<Material> CD_WorldMapConfig::Made(const WorldMapMaterial& authored) const {
    const std::string key = authored.name + "\n" + authored.color;
    auto found = materials_.find(key);
    if (found == materials_.end()) {
        auto material = std::make_shared<Material>(authored.name);
        try {
            material->SetColor(ParseHexColor(authored.color));
        } catch (const std::invalid_argument&) {
            // Validate has reported it; the area draws in the window's plain colour.
        }
        // Stored even when the colour did not parse, so later calls get the same material without
        // parsing again.
        found = materials_.emplace(key, std::move(material)).first;
    }
    return found->second;
}

std::vector<std::shared_ptr<Material>> CD_WorldMapConfig::AllMaterials() const {
    std::vector<std::shared_ptr<Material>> all{Made(FriendlyMaterial)};
    for (const WorldMapMaterial& enemy : EnemyMaterials) {
        all.push_back(Made(enemy));
    }
    return all;
}

std::map<std::int32_t, std::int32_t> CD_WorldMapConfig::AreaCountDict() const {
    std::map<std::int32_t, std::int32_t> counts;
    for (const PlAcPair& pair : PlanetAreaCounts) {
        const std::optional<std::int32_t> number = PlanetNumber(pair.PlanetName);
        if (!number) {
            throw std::invalid_argument("WorldMapConfig: \"" + pair.PlanetName +
                                        "\" is not Planet followed by a number");
        }
        // emplace leaves an existing entry alone and reports it, which also catches one number
        // spelled two ways, such as "Planet2" and "Planet02".
        if (!counts.emplace(*number, pair.AreaCount).second) {
            throw std::invalid_argument("WorldMapConfig: planet " + std::to_string(*number) +
                                        " is named twice");
        }
    }
    return counts;
}

std::shared_ptr<Material> CD_WorldMapConfig::GetMaterial(std::int32_t colorIdx, bool friendly,
                                                         bool active) const {
    if (friendly) {
        return Made(FriendlyMaterial);
    }
    if (active) {
        return Made(ActiveMaterial);
    }
    if (EnemyMaterials.empty()) {
        Debug::LogError("WorldMapConfig has no enemy materials");
        return Made(ActiveMaterial);
    }
    // With three enemy materials, colour 3 reads index 2, colour 5 is brought down to 3 and colour
    // 0 up to 1, so the index below stays in range.
    const std::int32_t last = static_cast<std::int32_t>(EnemyMaterials.size());
    std::int32_t entry = colorIdx;
    if (colorIdx < 1 || colorIdx > last) {
        entry = colorIdx < 1 ? 1 : last;
        Debug::LogError(fmt::format("Area colour {0} is outside the {1} enemy materials: using {2}",
                                    colorIdx, last, entry));
    }
    return Made(EnemyMaterials[static_cast<std::size_t>(entry - 1)]);
}

// With counts 3 and 5 for planets 1 and 2 the total is 8: level 4 has 1 left after planet 1 and
// gives (1, 1), while level 10 is 2 past the end and gives (1, 2). The world counts from 0, planet
// numbers from 1. A malformed or repeated planet name makes AreaCountDict throw through here.
std::pair<std::int32_t, std::int32_t> CD_WorldMapConfig::GetCurrentWorldAndArea(
    std::int32_t levelIdx) const {
    if (PlanetAreaCounts.empty()) {
        Debug::LogError("WorldMapConfig is empty! returning (0, mod 16)");
        return {0, PositiveModulo(levelIdx, kFallbackAreaCount)};
    }
    const std::map<std::int32_t, std::int32_t> counts = AreaCountDict();
    std::int32_t total = 0;
    for (const PlAcPair& pair : PlanetAreaCounts) {
        total += pair.AreaCount;
    }
    if (levelIdx < total) {
        std::int32_t rest = levelIdx;
        // Needs no upper bound: it ends by returning or at the first number without an entry. It
        // goes by planet number, so the order of the list does not matter.
        for (std::int32_t planet = 1;; ++planet) {
            const auto found = counts.find(planet);
            if (found == counts.end()) {
                Debug::LogError(
                    fmt::format("Could not find Planet{0} - assuming last planet", planet));
                break;
            }
            if (rest < found->second) {
                return {planet - 1, rest};
            }
            rest -= found->second;
        }
    }
    const std::int32_t entries = static_cast<std::int32_t>(PlanetAreaCounts.size());
    const auto last = counts.find(entries);
    if (last == counts.end() || last->second < 1) {
        return {entries - 1, PositiveModulo(levelIdx, kFallbackAreaCount)};
    }
    // The difference is negative when a gap in the numbers ended the walk early. Planets 1, 3 and
    // 7 with counts 3, 4 and 5 total 12; level 3 stops at the missing planet 2, and -9 wraps over
    // planet 3's four areas to give (2, 3).
    return {entries - 1, PositiveModulo(levelIdx - total, last->second)};
}

std::string CD_WorldMapConfig::PlanetFileName(std::int32_t idx) {
    return fmt::format("Planets/Planet{0}.bytes", idx);
}

std::optional<std::vector<PlAcPair>> CD_WorldMapConfig::AutoGenerateAreaCounts(
    const std::string& assetsFolder) {
    std::vector<PlAcPair> pairs;
    for (std::int32_t n = 1;; ++n) {
        const std::filesystem::path file = std::filesystem::path(assetsFolder) / PlanetFileName(n);
        // The first absent number ends the scan, so files numbered beyond it are not looked at.
        if (!std::filesystem::exists(file)) {
            break;
        }
        try {
            const std::optional<SerializedWorldMap> record =
                SerializedWorldMap::LoadFromFile(file.string());
            if (record && record->triangleAreas) {
                pairs.push_back({std::string(kPlanetPrefix) + std::to_string(n),
                                 static_cast<std::int32_t>(record->triangleAreas->size())});
            }
        } catch (const PlanetFileError& e) {
            // An unreadable file is logged and adds no pair, but the scan goes on with the next
            // number.
            Debug::LogError(fmt::format("Could not load {0}: {1}", file.string(), e.what()));
        }
    }
    if (pairs.empty()) {
        Debug::LogError("Something went wrong - couldn't find any planets!");
        return std::nullopt;
    }
    return pairs;
}

void CD_WorldMapConfig::CheckPlanetAreaCounts(
    const std::vector<PlAcPair>& pairs,
    const std::function<std::optional<std::int32_t>(std::int32_t)>& areasOfPlanet,
    FileProblems& problems) {
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        const std::string field = "PlanetAreaCounts[" + std::to_string(i) + "]";
        const std::int32_t expected = static_cast<std::int32_t>(i) + 1;
        const PlAcPair& pair = pairs[i];
        // An unparsable name yields an empty optional, which differs from every number, so this
        // one test covers both bad and misplaced names. The later checks are skipped then, since
        // they would measure the entry against another planet's file.
        if (PlanetNumber(pair.PlanetName) != expected) {
            problems.Fatal(field + ".PlanetName",
                           "\"" + pair.PlanetName + "\" is not Planet" + std::to_string(expected) +
                               ": planets are numbered from 1 without gaps");
            continue;
        }
        if (pair.AreaCount < 1) {
            problems.Fatal(field + ".AreaCount", "a planet has at least one area");
            continue;
        }
        const std::optional<std::int32_t> areas = areasOfPlanet(expected);
        if (!areas) {
            problems.Fatal(field, "no planet file \"" + PlanetFileName(expected) + "\"");
        } else if (*areas != pair.AreaCount) {
            problems.Fatal(field + ".AreaCount", fmt::format("{0} areas, but {1} has {2}",
                                                             pair.AreaCount,
                                                             PlanetFileName(expected), *areas));
        }
    }
}

void CD_WorldMapConfig::Validate(FileProblems& problems) const {
    const auto checkColor = [&problems](const std::string& field, const WorldMapMaterial& m) {
        try {
            ParseHexColor(m.color);
        } catch (const std::invalid_argument& e) {
            problems.Fatal(field + ".color", e.what());
        }
    };
    checkColor("ActiveMaterial", ActiveMaterial);
    checkColor("FriendlyMaterial", FriendlyMaterial);
    for (std::size_t i = 0; i < EnemyMaterials.size(); ++i) {
        checkColor("EnemyMaterials[" + std::to_string(i) + "]", EnemyMaterials[i]);
    }
    if (EnemyMaterials.empty()) {
        problems.Fatal("EnemyMaterials", "at least one enemy material");
    }
    CheckPlanetAreaCounts(
        PlanetAreaCounts,
        [](std::int32_t planet) -> std::optional<std::int32_t> {
            // A resource that cannot be read counts as absent here, so the error does not escape
            // and the check reports the planet as having no file.
            try {
                const auto record = SerializedWorldMap::LoadFromResource(
                    std::string("Planets/Planet") + std::to_string(planet));
                if (record && record->triangleAreas) {
                    return static_cast<std::int32_t>(record->triangleAreas->size());
                }
            } catch (const PlanetFileError&) {
            }
            return std::nullopt;
        },
        problems);
}

}  // namespace sv
