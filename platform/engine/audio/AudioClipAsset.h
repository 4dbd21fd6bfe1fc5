#pragma once

#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/audio/AudioClip.h"

namespace sv {

// An audio clip kept as a loadable asset; the object is named after the clip.
class AudioClipAsset : public Object {
public:
    static std::unique_ptr<Object> Make(std::shared_ptr<AudioClip> clip) {
        auto asset = std::unique_ptr<AudioClipAsset>(new AudioClipAsset());
        asset->SetName(clip->name);
        asset->clip = std::move(clip);
        return asset;
    }

    std::shared_ptr<AudioClip> clip;

private:
    AudioClipAsset() = default;
};

}  // namespace sv
