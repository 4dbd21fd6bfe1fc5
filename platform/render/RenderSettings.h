#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/render/DrawList.h"

namespace sv {

// How the window draws the battlefield: colours, the ground grid and the light. Read from
// "Settings/render.json"; every value has a default so a missing key draws as before.
struct RenderSettings {
    int windowWidth = 540;
    int windowHeight = 960;
    Color background{0.11f, 0.14f, 0.19f, 1.0f};
    Color ground{0.36f, 0.48f, 0.23f, 1.0f};
    Color grid{0.31f, 0.42f, 0.19f, 1.0f};
    float gridSpacing = 5.0f;
    float gridLineWidth = 0.08f;
    float groundExtent = 120.0f;
    Color solid{0.60f, 0.64f, 0.68f, 1.0f};
    Color trigger{1.0f, 1.0f, 1.0f, 0.25f};
    // Towards the light, in world space; faces turned away keep the ambient share.
    Vector3 light{0.35f, 1.0f, -0.45f};
    float ambient = 0.45f;
    // By team number; team 0 is the player's side.
    std::vector<Color> teams{{0.24f, 0.56f, 0.87f, 1.0f}, {0.85f, 0.28f, 0.23f, 1.0f}};
    Color player{1.0f, 0.84f, 0.29f, 1.0f};
    Color building{0.55f, 0.50f, 0.43f, 1.0f};
    Color tagYellow{0.95f, 0.76f, 0.18f, 1.0f};
    Color tagGrey{0.62f, 0.64f, 0.66f, 1.0f};
    Color projectile{1.0f, 0.95f, 0.69f, 1.0f};
    Color zone{1.0f, 1.0f, 1.0f, 0.33f};
    Color healthBack{0.12f, 0.12f, 0.12f, 0.7f};
    Color healthFill{0.44f, 0.82f, 0.25f, 1.0f};
    Color label{1.0f, 1.0f, 1.0f, 1.0f};

    const Color& TeamColor(int team) const;

    static constexpr const char* kPath = "Settings/render.json";
    // The settings of the assets folder's file; a broken file is logged and the defaults kept.
    static RenderSettings Load();
    static RenderSettings Load(const std::filesystem::path& file);
};

// An engine colour (0 … 1, alpha times `opacity`) as the draw list keeps it.
DrawColor ToDrawColor(const Color& color, float opacity = 1.0f);

}  // namespace sv
