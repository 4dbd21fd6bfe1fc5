/*
 * Runs the data registrations in a fixed order and joins the manifests' problem lines. A braced
 * list is evaluated left to right, which keeps textures ahead of sprites, and reported problems do
 * not stop the later registrations.
 */
#include "game/entities/templates/DataPack.h"

#include "game/data/config/ConfigAssets.h"
#include "game/entities/templates/EntityTemplates.h"
#include "game/entities/templates/LevelScenes.h"
#include "platform/engine/audio/AudioClipManifest.h"
#include "platform/engine/rendering/RenderingManifests.h"

namespace sv {

std::vector<std::string> RegisterDataPack() {
    std::vector<std::string> problems;
    // Textures before sprites: a sprite finds its texture by path.
    for (auto&& lines : {RegisterTextureManifest(), RegisterSpriteManifest(), RegisterMeshManifest(),
                         RegisterAudioClipManifest()}) {
        problems.insert(problems.end(), lines.begin(), lines.end());
    }
    RegisterEntityTemplates();
    RegisterLevelScenes();
    RegisterConfigAssets();
    return problems;
}

}  // namespace sv
