#pragma once

#include <memory>

#include "game/data/models/ISaveLoad.h"
#include "game/data/vo/GroundedDogTagsVo.h"
#include "game/data/vo/RuntimeLevelDataVo.h"

namespace sv {

// The level's progress and the tags lying on its ground.
class IRuntimeLevelDataModel : public ISaveLoad {
public:
    virtual const std::shared_ptr<RuntimeLevelDataVo>& runtimeLevelDataVo() const = 0;
    virtual const std::shared_ptr<GroundedDogTagsVo>& groundedDogTags() const = 0;
};

}  // namespace sv
