/*
 * Draws a generated planet as an SVG line picture or writes it as an OBJ mesh, going by the path's
 * ending. The picture outlines, area by area, the faces turned to the viewer, then lets the
 * settings add their markers before it is saved. The mesh route writes the sphere's display
 * objects one after another as text.
 */
#include "app/planetgen/PlanetPreview.h"

#include <fstream>
#include <stdexcept>

#include "game/worldmap/generator/SvgDebugDraw.h"
#include "game/worldmap/geometry/SwmDebug.h"
#include "game/worldmap/geometry/WorldMapGenExtensions.h"

namespace sv {
namespace {

// The size test comes first because a text shorter than the suffix would wrap the unsigned
// subtraction. Case counts: "a.SVG" does not match ".svg".
bool EndsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

}  // namespace

void PlanetPreview::Write(const MultimeshIcoSphere& sphere, const SphericalWorldMapConfig& config,
                          const std::string& path) {
    if (EndsWith(path, ".svg")) {
        WriteSvg(sphere, config, path);
    } else if (EndsWith(path, ".obj")) {
        WriteObj(sphere, path);
    } else {
        throw std::runtime_error("Preview " + path + " is neither .svg nor .obj");
    }
}

void PlanetPreview::WriteSvg(const MultimeshIcoSphere& sphere,
                             const SphericalWorldMapConfig& config, const std::string& path) {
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
    // The tool stands in for selecting the settings object: the markers its DrawDebug asks for.
    config.DrawGizmosSelected(draw, Vector3::zero(), Vector3::one());
    draw.Save(path);
}

void PlanetPreview::WriteObj(const MultimeshIcoSphere& sphere, const std::string& path) {
    // The area objects as the planet shows them, with their coast-distance vertex colours.
    const auto objects = sphere.Display([](int area) { return area; });
    std::ofstream out(path);
    out << "# planetgen preview: one object per area, vertex colours after the position\n";
    // OBJ numbers vertices from 1 across the whole file, while each mesh's indices start again at
    // 0. After a first mesh of 12 vertices base is 13, so index 0 of the second is written as 13.
    std::size_t base = 1;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const MeshData& mesh = objects[i].mesh;
        out << "o " << (objects[i].name.empty() ? "Planet" : objects[i].name) << '\n';
        for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
            const Vector3& p = mesh.vertices[v];
            // Vertices beyond the end of the colour list come out white.
            const Color c = v < mesh.colors.size() ? mesh.colors[v] : Color{1, 1, 1, 1};
            out << "v " << p.x << ' ' << p.y << ' ' << p.z << ' ' << c.r << ' ' << c.g << ' ' << c.b
                << '\n';
        }
        // Indices left over after the last whole triple are ignored: with 7 of them, t takes 0 and
        // 3 and stops at 6.
        for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
            out << "f " << base + mesh.triangles[t] << ' ' << base + mesh.triangles[t + 1] << ' '
                << base + mesh.triangles[t + 2] << '\n';
        }
        base += mesh.vertices.size();
    }
    // Closing flushes the buffer, so the test below sees a late write error as well as a failed
    // open.
    out.close();
    if (!out) {
        throw std::runtime_error("Could not write file " + path);
    }
}

}  // namespace sv
