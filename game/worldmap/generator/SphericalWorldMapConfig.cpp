/*
 * Supplies the derived values and file handling behind the planet settings record. The area and
 * flag counts switch between the custom lists and the random numbers, and the integer seed is
 * computed from the stored float at each call, so none of them can go stale. Load parses a whole
 * file into a new record, Save replaces the file through a temporary one, and the gizmo drawing
 * passes the custom centres through the SwmDebug marker store.
 */
#include "game/worldmap/generator/SphericalWorldMapConfig.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

#include "game/worldmap/geometry/SwmDebug.h"
#include "platform/store/IRandom.h"
#include "platform/store/Serializer.h"
#include "platform/store/StoreError.h"

namespace sv {

std::int32_t AreaSplittingSettings::NumberOfAreas() const {
    return UseCustomAreas ? static_cast<std::int32_t>(CustomAreas.size()) : numberOfRandomAreas;
}

void AreaSplittingSettings::NormalizeAreaCenters() {
    for (CustomArea& area : CustomAreas)
        area.AreaCenter = Vector3::Normalize(area.AreaCenter);
}

std::int32_t FlagSettings::FlagsPerArea() const {
    return UseCustomFlags ? static_cast<std::int32_t>(CustomFlags.size()) : numberOfRandomFlags;
}

std::int32_t SphericalWorldMapConfig::NoiseSeedInt() const {
    const double product = std::trunc(static_cast<double>(NoiseSeed) * 1000.0);
    constexpr double kMin = std::numeric_limits<std::int32_t>::min();
    constexpr double kMax = std::numeric_limits<std::int32_t>::max();
    // The test is negated so that NaN, for which both comparisons are false, also takes this
    // branch; casting such a value would be undefined behaviour. A seed of 12.5 gives 12500, while
    // 3000000 gives 3000000000 and ends up here.
    if (!(product >= kMin && product <= kMax))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(product);
}

void SphericalWorldMapConfig::RandomSeed(IRandom& random) {
    NoiseSeed = static_cast<float>(random.Range(0, 1000000));
}

void SphericalWorldMapConfig::DrawGizmosSelected(IDebugDraw& draw, const Vector3& position,
                                                 const Vector3& scale) const {
    // Clearing first keeps repeated draws from piling up the same centres, and removes the old
    // ones once custom areas are switched off.
    SwmDebug::Clear(DebugItemType::CustomAreaCenters);
    if (AreaSplitting.Enabled && AreaSplitting.UseCustomAreas) {
        const auto& areas = AreaSplitting.CustomAreas;
        for (std::size_t k = 0; k < areas.size(); ++k)
            SwmDebug::Add(areas[k].AreaCenter, DebugItemType::CustomAreaCenters,
                          static_cast<std::int32_t>(k), 0.2f);
    }
    SwmDebug::DrawAll(draw, position, scale, DrawDebug, DebugDrawIndex);
}

SphericalWorldMapConfig SphericalWorldMapConfig::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw StoreError(path + ": cannot open the settings file");
    std::ostringstream text;
    text << file.rdbuf();
    return Serializer::FromText<SphericalWorldMapConfig>(text.str(), path);
}

void SphericalWorldMapConfig::Save(const std::string& path) const {
    // Written next to the target and moved over it, so a failed write keeps the old file.
    const std::string temporary = path + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << Serializer::ToText(*this, 2) << "\n";
        if (!file)
            throw StoreError(path + ": cannot write the settings file");
    }
    // The block above has ended, so the stream is closed before the file is moved.
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        throw StoreError(path + ": cannot replace the settings file");
    }
}

}  // namespace sv
