/*
 * Answers with the texture, sprite or name for a rank index, clamping an index outside the list to
 * the nearest entry.
 */
#pragma once

#include "game/data/config/CD_Ranks.h"
#include "game/data/models/IRankDataModel.h"
#include "platform/engine/Ref.h"
#include "platform/ioc/Injectable.h"

namespace sv {

// The rank insignia of "Data/Config/CD_Ranks".
class RankDataModel : public IRankDataModel, public Injectable {
public:
    TextureAsset* GetRankTexture(std::int32_t index) override;
    SpriteAsset* GetRankSprite(std::int32_t index) override;
    // Derived from the texture's name without its first word, so a name of one word gives an empty
    // string.
    std::string GetRankName(std::int32_t index) override;

protected:
    void PostConstruct() override;

private:
    Ref<CD_Ranks> ranks_;
};

}  // namespace sv
