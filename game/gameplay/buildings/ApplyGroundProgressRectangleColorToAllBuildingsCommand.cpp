/*
 * Looks up one colour for the player's current level index, then walks the rectangles under each
 * building that has a scene object.
 */
#include "game/gameplay/buildings/ApplyGroundProgressRectangleColorToAllBuildingsCommand.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/effects/Shapes.h"

namespace sv {

void ApplyGroundProgressRectangleColorToAllBuildingsCommand::Execute() {
    const Color color =
        levelConfig->GetLevelSetup(playerModel->GetIndexDynamic()).groundRectangleBackgroundColor;
    for (const auto& building : hqModel->AllHqBuildings()) {
        if (!building || !building->gameObjectRef) {
            continue;
        }
        // The true argument takes in inactive children as well, so a rectangle hidden now already
        // has the right colour when it is shown.
        for (Rectangle* rectangle :
             building->gameObjectRef->GetComponentsInChildren<Rectangle>(true)) {
            if (rectangle->UseFill) {
                rectangle->FillColorEnd = color;
            } else {
                rectangle->Color = color;
            }
        }
    }
}

}  // namespace sv
