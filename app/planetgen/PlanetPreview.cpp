#include "app/planetgen/PlanetPreview.h"

#include <fstream>
#include <stdexcept>

#include "game/worldmap/generator/SvgDebugDraw.h"
#include "game/worldmap/geometry/SwmDebug.h"
#include "game/worldmap/geometry/WorldMapGenExtensions.h"

namespace sv {
namespace {

bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

void PlanetPreview::Write(const MultimeshIcoSphere& sphere, const std::string& path) {
    if (EndsWith(path, ".svg")) {
        WriteSvg(sphere, path);
    } else if (EndsWith(path, ".obj")) {
        WriteObj(sphere, path);
    } else {
        throw std::runtime_error("Preview " + path + " is neither .svg nor .obj");
    }
}

void PlanetPreview::WriteSvg(const MultimeshIcoSphere& sphere, const std::string& path) {
    SvgDebugDraw draw;
    const auto areas = sphere.SubMeshes();
    for (std::size_t i = 0; i < areas.size(); ++i) {
        draw.SetColor(SwmDebug::RandomColor(static_cast<std::int32_t>(i)));
        for (const Face& face : areas[i]->Faces) {
            // The viewer looks down the z axis from the positive side.
            if (WorldMapGenExtensions::FaceNormal(face, sphere.vertices).z <= 0.0f) {
                continue;
            }
            for (const Edge& edge : face.EdgesCw()) {
                draw.DrawLine(sphere.vertices.at(edge.A), sphere.vertices.at(edge.B));
            }
        }
    }
    draw.Save(path);
}

void PlanetPreview::WriteObj(const MultimeshIcoSphere& sphere, const std::string& path) {
    std::ofstream out(path);
    out << "# planetgen preview: one object per area\n";
    for (const Vector3& v : sphere.vertices) {
        out << "v " << v.x << ' ' << v.y << ' ' << v.z << '\n';
    }
    const auto areas = sphere.SubMeshes();
    for (std::size_t i = 0; i < areas.size(); ++i) {
        out << "o Area " << i << '\n';
        for (const Face& face : areas[i]->Faces) {
            out << "f " << face.X + 1 << ' ' << face.Y + 1 << ' ' << face.Z + 1 << '\n';
        }
    }
    out.close();
    if (!out) {
        throw std::runtime_error("Could not write file " + path);
    }
}

}  // namespace sv
