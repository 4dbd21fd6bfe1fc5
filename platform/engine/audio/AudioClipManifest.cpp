/*
 * Turns the "clips" entries of a manifest into asset factories, each making AudioClipAsset objects
 * around one AudioClip that was filled and checked at registration.
 */
#include "platform/engine/audio/AudioClipManifest.h"

#include <stdexcept>

#include "platform/engine/AssetManifest.h"
#include "platform/engine/audio/AudioClipAsset.h"

namespace sv {

std::vector<std::string> RegisterAudioClipManifest(std::string_view manifestPath) {
    return RegisterManifest(manifestPath, "clips", [](const ManifestEntry& entry) -> AssetFactory {
        auto clip = std::make_shared<AudioClip>();
        clip->name = ManifestField<std::string>(entry.fields, "name", entry.path);
        clip->length = ManifestField<float>(entry.fields, "length", clip->length);
        // The negated comparison rejects NaN along with zero and negative lengths.
        if (!(clip->length > 0.0f)) {
            throw std::invalid_argument("length: a clip lasts more than 0 s");
        }
        return [clip] { return AudioClipAsset::Make(clip); };
    });
}

}  // namespace sv
