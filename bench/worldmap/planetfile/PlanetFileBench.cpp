// Reading a planet of about 40,000 vertices and the run-time conversion the lobby runs next.
// The whole-process comparison with the `brotli` tool is scripts/bench's (planet_load).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "game/worldmap/BrotliStream.h"
#include "game/worldmap/RuntimeAreaBuilder.h"
#include "game/worldmap/SerializedWorldMap.h"
#include "game/worldmap/geometry/MultimeshIcoSphere.h"
#include "game/worldmap/geometry/WorldMapGenExtensions.h"
#include "platform/engine/Resources.h"
#include "stormvale/SourceDir.h"

namespace sv {
namespace {

// Icosphere of 40,962 vertices cut into ten areas around fixed centres.
SerializedWorldMap LargePlanet() {
    MultimeshIcoSphere sphere;
    sphere.iterations = 6;
    sphere.GenerateData();
    constexpr int kAreas = 10;
    std::vector<Vector3> centres;
    for (int i = 0; i < kAreas; ++i) {
        // Heights step evenly from 0.95 (i = 0) down to -0.95 (i = 9), so no centre sits on a
        // pole. Taking r = sqrt(1 - y * y) keeps each centre on the unit sphere: y = 0.95 gives r
        // of about 0.312.
        const float y = 1.0f - 2.0f * (i + 0.5f) / kAreas;
        const float r = std::sqrt(1.0f - y * y);
        const float phi = 2.39996f * static_cast<float>(i);
        centres.push_back({r * std::cos(phi), y, r * std::sin(phi)});
    }
    std::vector<std::vector<Face>> faces(kAreas);
    for (const Face& face : sphere.subMeshes.front().second->Faces) {
        const Vector3 c = WorldMapGenExtensions::Center(face, sphere.vertices);
        // Nearest centre by squared distance, which orders the same as the distance without a
        // square root. The strict comparison leaves a tie with the lower index.
        int best = 0;
        for (int i = 1; i < kAreas; ++i) {
            if ((centres[i] - c).sqrMagnitude() < (centres[best] - c).sqrMagnitude()) {
                best = i;
            }
        }
        faces[best].push_back(face);
    }
    SubmeshMap areas;
    for (int i = 0; i < kAreas; ++i) {
        areas.Set(static_cast<std::uint16_t>(i),
                  std::make_shared<Submesh>(static_cast<std::uint16_t>(i), faces[i]));
    }
    sphere.SetSubMeshes(std::move(areas));
    // Must follow SetSubMeshes, so that the loops are those of the ten areas and not of the
    // starting mesh.
    sphere.RecalculateEdgeLoops();
    return SerializedWorldMap::FromSphere(sphere, std::vector<std::int32_t>(kAreas, 1));
}

// Members are initialised in the order they are declared, so record has to stay above file, which
// is serialized from it. The process id in the path keeps two runs at the same time from sharing a
// file.
struct Fixture {
    SerializedWorldMap record = LargePlanet();
    std::vector<std::uint8_t> file = SerializedWorldMap::Serialize(record);
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("planetfile-bench-" + std::to_string(::getpid()) + ".bytes");
    Fixture() { SerializedWorldMap::WriteFile(path.string(), record); }
    ~Fixture() { std::filesystem::remove(path); }
};

// Built on the first call and then shared by the benchmarks. The static's destructor removes the
// temporary file when the process exits normally.
Fixture& Planet() {
    static Fixture fixture;
    return fixture;
}

// Called after the timing loop, when state.iterations() is the full count. The byte rate is based
// on the compressed size, also for the benchmarks that spend time on the decoded data.
void Counters(benchmark::State& state) {
    state.counters["file_bytes"] = static_cast<double>(Planet().file.size());
    state.counters["vertices"] = static_cast<double>(Planet().record.vertices->size());
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(Planet().file.size()));
}

// What the lobby does: read the file and decode it into the record.
void BM_LoadFromFile(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(SerializedWorldMap::LoadFromFile(Planet().path.string()));
    }
    Counters(state);
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond);

// Starts from the bytes already in memory, so its gap to BM_LoadFromFile shows the cost of reading
// the file.
void BM_DeserializeInMemory(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(SerializedWorldMap::Deserialize(Planet().file));
    }
    Counters(state);
}
BENCHMARK(BM_DeserializeInMemory)->Unit(benchmark::kMillisecond);

// Stops at the raw payload, so its gap to BM_DeserializeInMemory shows the cost of turning that
// payload into a record.
void BM_DecompressOnly(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            BrotliStream::Decompress(Planet().file, SerializedWorldMap::kMaxPayloadBytes));
    }
    Counters(state);
}
BENCHMARK(BM_DecompressOnly)->Unit(benchmark::kMillisecond);

// Starts from a decoded record and reads no file bytes, so it sets just the vertex counter instead
// of calling Counters.
void BM_ToRuntimeData(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(SerializedWorldMap::ToRuntimeData(Planet().record));
    }
    state.counters["vertices"] = static_cast<double>(Planet().record.vertices->size());
}
BENCHMARK(BM_ToRuntimeData)->Unit(benchmark::kMillisecond);

// A hostile shape: n faces around one vertex (a cone near the pole, every face on the surface).
// Finding neighbours must stay linear in the faces however many share that vertex.
void BM_FanAroundOneVertex(benchmark::State& state) {
    const auto faces = static_cast<std::size_t>(state.range(0));
    constexpr float kRingAngle = 0.6f;  // radians from the pole
    // Vertex 0 is the hub. The ring vertices follow at indices 1 to n, at height cos(0.6), about
    // 0.825, and radius sin(0.6), about 0.565, so they too have length 1.
    std::vector<Vector3> vertices{{0.0f, 0.0f, 1.0f}};
    for (std::size_t i = 0; i < faces; ++i) {
        const float around = 6.2831853f * static_cast<float>(i) / static_cast<float>(faces);
        vertices.push_back({std::sin(kRingAngle) * std::cos(around),
                            std::sin(kRingAngle) * std::sin(around), std::cos(kRingAngle)});
    }
    std::vector<std::uint16_t> triangles;
    for (std::size_t i = 0; i < faces; ++i) {
        triangles.push_back(0);
        triangles.push_back(static_cast<std::uint16_t>(1 + i));
        // The modulo closes the ring: with 1000 faces the last one (i = 999) is 0, 1000, 1. The
        // largest index is the face count, so an argument above 65535 would not fit the 16-bit
        // indices.
        triangles.push_back(static_cast<std::uint16_t>(1 + (i + 1) % faces));
    }
    RuntimeAreaBuilder builder(vertices);
    RuntimePlanetAreaData area;
    for (auto _ : state) {
        builder.Build(triangles, area);
        benchmark::DoNotOptimize(area.surfaceFaces.data());
    }
    // All the faces share vertex 0, but each shares an edge with just the one before and the one
    // after it, hence two neighbours. A different result would mean that the loop timed another
    // shape.
    if (area.surfaceFaces.size() != faces || area.surfaceFaces.front().neighbours.size() != 2) {
        state.SkipWithError("the fan is not a ring of surface faces");
    }
    // The rate flag multiplies by the iterations and divides by the time, and the invert flag
    // turns that into seconds per face. Linear cost shows as about the same figure for 1000, 4000
    // and 16000 faces.
    state.counters["per_face"] = benchmark::Counter(
        static_cast<double>(faces),
        benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FanAroundOneVertex)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond);

// The lobby's whole synchronous load of the largest shipped planet: file, conversion, meshes.
void BM_ShippedPlanetLoad(benchmark::State& state) {
    // Set before the loop because the planet is loaded by resource name, not by path.
    Resources::SetAssetsRoot(std::filesystem::path(STORMVALE_SOURCE_DIR) / "assets");
    for (auto _ : state) {
        const auto record = SerializedWorldMap::LoadFromResource("Planets/Planet3");
        const RuntimePlanetData data = SerializedWorldMap::ToRuntimeData(*record);
        benchmark::DoNotOptimize(SerializedWorldMap::ToAreaMeshes(data));
        state.counters["vertices"] = static_cast<double>(data.vertices.size());
    }
}
BENCHMARK(BM_ShippedPlanetLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sv
