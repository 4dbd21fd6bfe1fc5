#pragma once

#include <unordered_map>

#include "game/data/enums/SoundType.h"
#include "platform/engine/Ref.h"

namespace sv {

class AudioClipAsset;

// The clip of every sound the game plays.
class ISoundModel {
public:
    virtual ~ISoundModel() = default;

    virtual const std::unordered_map<SoundType, Ref<AudioClipAsset>>& GetSoundList() = 0;
};

}  // namespace sv
