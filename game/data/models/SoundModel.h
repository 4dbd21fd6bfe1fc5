#pragma once

#include "game/data/config/CD_SoundList.h"
#include "game/data/models/ISoundModel.h"
#include "platform/ioc/Injectable.h"

namespace sv {

// The clips of "Data/Config/CD_SoundList" by sound. A key listed twice is an authoring fault:
// it is logged, the first row stands and the rest of the list is read on.
class SoundModel : public ISoundModel, public Injectable {
public:
    const std::unordered_map<SoundType, Ref<AudioClipAsset>>& GetSoundList() override {
        return sounds_;
    }

protected:
    void PostConstruct() override;

private:
    std::unordered_map<SoundType, Ref<AudioClipAsset>> sounds_;
};

}  // namespace sv
