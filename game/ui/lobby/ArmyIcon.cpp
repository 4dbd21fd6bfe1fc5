/*
 * Looks up a unit's sprite by its icon path and puts it on the given image, for the army's rows
 * and its information window alike.
 */
#include "game/ui/lobby/ArmyIcon.h"

#include <fmt/format.h>

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Resources.h"
#include "platform/engine/rendering/SpriteAsset.h"

namespace sv {

void ArmyIcon::Show(const Ref<Image>& image, const UnitVo& unit) {
    const auto* icon = Resources::Load<SpriteAsset>(std::string(kFolder) + unit.IconPath);
    // Checked before the image, so a missing picture is logged even when there is no image to
    // fill.
    if (icon == nullptr) {
        Debug::LogError(fmt::format("Unable to find image with key : {0}/{1}",
                                    Enum<PoolKey>::ToString(unit.poolKey), unit.IconPath));
        return;
    }
    if (image) {
        image->SetSprite(icon->sprite);
    }
}

}  // namespace sv
