/*
 * Writes the gizmos of the level scenes to a text file, a tab-separated line for each label or
 * sphere. The data pack is registered first, because the scene names are asked for after it. Each
 * scene is then loaded, stepped once and drawn, and its marks are written before the next one
 * loads.
 */
#include "app/DumpGizmos.h"

#include <fmt/format.h>

#include <fstream>
#include <ostream>

#include "game/entities/templates/DataPack.h"
#include "game/entities/templates/LevelScenes.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Gizmos.h"
#include "platform/engine/SceneManager.h"

namespace sv {

namespace {

std::string Point(const Vector3& v) {
    return fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

std::string Rgba(const Color& c) {
    return fmt::format("rgba({}, {}, {}, {})", c.r, c.g, c.b, c.a);
}

void WriteDrawing(const std::string& scene, const GizmoDrawing& drawing, std::ostream& out) {
    for (const GizmoLabel& label : drawing.labels) {
        out << fmt::format("{}\tlabel\t\"{}\"\t{}\t{}\tsize {}\toffset {}\n", scene, label.text,
                           Point(label.position), Rgba(label.color), label.fontSize,
                           label.verticalOffset);
    }
    for (const GizmoSphere& sphere : drawing.spheres) {
        out << fmt::format("{}\t{}\t{}\tradius {}\t{}\n", scene,
                           sphere.wire ? "wire sphere" : "sphere", Point(sphere.center),
                           sphere.radius, Rgba(sphere.color));
    }
}

}  // namespace

int RunGizmoDump(const std::filesystem::path& path, std::ostream& errors) {
    std::ofstream out(path);
    if (!out) {
        errors << "stormvale: cannot write " << path.string() << '\n';
        return 1;
    }
    // Faults in the pack are passed on but do not stop the dump or change its result.
    for (const std::string& line : RegisterDataPack()) {
        errors << line << '\n';
    }
    for (const std::string& scene : LevelSceneNames()) {
        SceneManager::LoadScene(scene);
        Engine::Step(1.0f / 60.0f);
        WriteDrawing(scene, Gizmos::DrawAll(), out);
    }
    // Flushing pushes out what is still buffered, so a late write failure, such as a full disk,
    // shows in the stream state tested next.
    out.flush();
    if (!out) {
        errors << "stormvale: cannot write " << path.string() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace sv
