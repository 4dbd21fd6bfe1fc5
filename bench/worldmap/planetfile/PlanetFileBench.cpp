// Reading a planet of about 40,000 vertices: our reader against the `brotli` tool decompressing
// the same file, plus the run-time conversion the lobby runs next.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "game/worldmap/BrotliStream.h"
#include "game/worldmap/SerializedWorldMap.h"
#include "game/worldmap/geometry/MultimeshIcoSphere.h"
#include "game/worldmap/geometry/WorldMapGenExtensions.h"
#include "platform/engine/Resources.h"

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
        const float y = 1.0f - 2.0f * (i + 0.5f) / kAreas;
        const float r = std::sqrt(1.0f - y * y);
        const float phi = 2.39996f * static_cast<float>(i);
        centres.push_back({r * std::cos(phi), y, r * std::sin(phi)});
    }
    std::vector<std::vector<Face>> faces(kAreas);
    for (const Face& face : sphere.subMeshes.front().second->Faces) {
        const Vector3 c = WorldMapGenExtensions::Center(face, sphere.vertices);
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
    sphere.RecalculateEdgeLoops();
    return SerializedWorldMap::FromSphere(sphere, std::vector<std::int32_t>(kAreas, 1));
}

struct Fixture {
    SerializedWorldMap record = LargePlanet();
    std::vector<std::uint8_t> file = SerializedWorldMap::Serialize(record);
    std::filesystem::path path = std::filesystem::temp_directory_path() /
                                 ("planetfile-bench-" + std::to_string(::getpid()) + ".bytes");
    Fixture() { SerializedWorldMap::WriteFile(path.string(), record); }
    ~Fixture() { std::filesystem::remove(path); }
};

Fixture& Planet() {
    static Fixture fixture;
    return fixture;
}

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

void BM_DeserializeInMemory(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(SerializedWorldMap::Deserialize(Planet().file));
    }
    Counters(state);
}
BENCHMARK(BM_DeserializeInMemory)->Unit(benchmark::kMillisecond);

void BM_DecompressOnly(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            BrotliStream::Decompress(Planet().file, SerializedWorldMap::kMaxPayloadBytes));
    }
    Counters(state);
}
BENCHMARK(BM_DecompressOnly)->Unit(benchmark::kMillisecond);

// The reference: the command-line tool decompressing the same file (process start included,
// as a tool run always pays it).
void BM_BrotliTool(benchmark::State& state) {
    const std::string command = "brotli -d -c '" + Planet().path.string() + "' > /dev/null";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0) {
            state.SkipWithError("brotli tool failed");
            break;
        }
    }
    Counters(state);
}
BENCHMARK(BM_BrotliTool)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ToRuntimeData(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(SerializedWorldMap::ToRuntimeData(Planet().record));
    }
    state.counters["vertices"] = static_cast<double>(Planet().record.vertices->size());
}
BENCHMARK(BM_ToRuntimeData)->Unit(benchmark::kMillisecond);

// The lobby's whole synchronous load of the largest shipped planet: file, conversion, meshes.
void BM_ShippedPlanetLoad(benchmark::State& state) {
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
