/*
 * Writes the state of the world map as plain text, a line for each item: planet, areas, flags,
 * progress lines, rest rotation and the saved animation key. The loader is only read, and what is
 * missing is either skipped or written as a fixed word. Numbers are rounded to fixed decimals, so
 * tiny float differences mostly vanish from the text. DescribeLoaded finds the loader in the
 * loaded scene and hands it to Describe.
 */
#include "game/ui/worldmap/WorldMapDump.h"

#include <fmt/format.h>

#include "game/ui/worldmap/WorldMapLoader.h"
#include "game/ui/worldmap/WorldMapScene.h"
#include "platform/engine/SceneManager.h"

namespace sv {
namespace {

std::string Point(const Vector3& p) {
    return fmt::format("({:.3f},{:.3f},{:.3f})", p.x, p.y, p.z);
}

// The object's template name: "FlagPlayer(Clone)" is a player flag.
std::string KindOf(const GameObject& object, const char* prefix, const char* yes,
                   const char* no) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // Any other name gives `no`, which means that an unknown object counts as an enemy flag or an
    // incomplete line.
    return object.name().rfind(prefix, 0) == 0 ? yes : no;
}

}  // namespace

std::string WorldMapDump::Describe(const WorldMapLoader& loader) {
    std::string out;
    out += "planet " + (loader.loadedPlanet().empty() ? std::string("none") : loader.loadedPlanet()) + "\n";
    const auto& config = loader.worldMapConfig;
    const auto& data = loader.mapData();
    for (std::size_t i = 0; i < loader.areaMeshes().size(); ++i) {
        const Ref<Renderer>& renderer = loader.areaMeshes()[i];
        std::string look = "none";
        // The look stays "none" unless renderer, config and map data are all there. Mesh i is
        // taken to belong to area i of the data.
        if (renderer && config && data) {
            const auto material = renderer->sharedMaterial();
            // An area's state is read back from its material, by comparing it with what the config
            // gives for the area's colour. A material matching neither is reported as enemy, with
            // its name.
            if (material == config->GetMaterial(data->areas[i].color, true, false)) {
                look = "friendly";
            } else if (material == config->GetMaterial(data->areas[i].color, false, true)) {
                look = "active";
            } else {
                look = "enemy " + (material ? material->name() : std::string("none"));
            }
        }
        out += fmt::format("area {} {} colour {}\n", i, look, data ? data->areas[i].color : 0);
    }
    if (loader.flagContainer) {
        const auto& flags = loader.flagContainer->Flags();
        for (std::size_t i = 0; i < flags.size(); ++i) {
            const FlagData& flag = flags[i];
            // Skipped flags keep their number, so the numbers in the text may have gaps.
            if (!flag.FlagGo) {
                continue;
            }
            out += fmt::format("flag {} {} face {} scale {}\n", i,
                               KindOf(*flag.FlagGo, "FlagPlayer", "player", "enemy"), flag.FlagFace.index,
                               Point(flag.FlagGo->transform()->localScale()));
        }
    }
    if (loader.flagSpawner) {
        for (const Ref<LineRenderer>& line : loader.flagSpawner->lines()) {
            if (!line) {
                continue;
            }
            std::string points;
            for (const Vector3& p : line->positions()) {
                points += " " + Point(p);
            }
            out += fmt::format("line {} {}{}\n",
                               KindOf(*line->gameObject(), "CompleteProgressLine", "complete", "incomplete"),
                               line->positionCount(), points);
        }
    }
    const Quaternion rest = loader.initialRotation();
    out += fmt::format("rest rotation ({:.4f},{:.4f},{:.4f},{:.4f})\n", rest.x, rest.y, rest.z,
                       rest.w);
    // Without a save store the key is written as false, the same as the default used for loading
    // it.
    const bool key = loader.saveStore.get()
                         ? loader.saveStore->Load(WorldMapLoader::kNeedsToPlayMapAnimation, false)
                         : false;
    out += fmt::format("{} {}\n", WorldMapLoader::kNeedsToPlayMapAnimation, key);
    return out;
}

std::string WorldMapDump::DescribeLoaded() {
    const Scene scene = SceneManager::GetSceneByName("WorldMap");
    if (!scene.IsValid()) {
        return "no world map\n";
    }
    for (GameObject* root : scene.GetRootGameObjects()) {
        // Only root objects are looked at. One with the right name but no loader does not end the
        // search, and finding none gives the same text as having no scene.
        if (root->name() == WorldMapScene::kRootName) {
            if (const WorldMapLoader* loader = root->GetComponent<WorldMapLoader>()) {
                return Describe(*loader);
            }
        }
    }
    return "no world map\n";
}

}  // namespace sv
