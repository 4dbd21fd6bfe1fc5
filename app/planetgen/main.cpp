// planetgen SETTINGS.json OUT [--preview out.svg|out.obj] [--seed N]
// Generates a planet from its settings file and writes the planet file the lobby loads. The
// settings file is the generator's own, plus "iterations" (icosphere subdivisions, default 3).
// planetgen --area-counts ASSETS rewrites the world-map configuration's planet list from the
// planet files of that assets folder.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <variant>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/planetgen/PlanetPreview.h"
#include "game/ui/worldmap/CD_WorldMapConfig.h"
#include "game/worldmap/generator/PlanetGenerationPipeline.h"
#include "game/worldmap/generator/PlanetSettingsFile.h"
#include "platform/store/Pcg32Random.h"

namespace {

// From this size on a step takes long enough to deserve a line before it starts.
constexpr int kProgressIterations = 5;

// What ParseOptions hands to main. The two positionals stay empty strings when not given, while an
// optional without a value means its flag was absent.
struct Options {
    std::string settings;
    std::string out;
    std::optional<std::string> preview;
    std::optional<float> seed;
    std::optional<std::string> areaCounts;
};

// The options, or the exit code when the run ends here: 0 after --help, 2 for a mistake
// (named on stderr).
std::variant<Options, int> ParseOptions(int argc, char** argv) {
    // CLI11 writes into these fields through references while parsing, so the object has to exist
    // before the options are registered and outlive the parse call.
    Options options;
    CLI::App app("Generates a planet from its settings file and writes the planet file",
                 "planetgen");
    app.get_formatter()->column_width(36);
    app.add_option("SETTINGS", options.settings, "The planet's settings (JSON)")
        ->type_name("FILE");
    // Neither positional is marked as required, because --area-counts runs without them; the check
    // after parsing covers the ordinary run.
    app.add_option("OUT", options.out, "The planet file to write")->type_name("FILE");
    app.add_option("--area-counts", options.areaCounts,
                   "Rewrite the world-map config's planet list from ASSETS/Planets, exit")
        ->type_name("ASSETS");
    app.add_option("--preview", options.preview, "Also write a picture (.svg) or mesh (.obj)")
        ->type_name("PATH");
    // An empty or non-finite seed would silently make another planet.
    app.add_option("--seed", options.seed, "The noise seed, in place of the settings' own")
        ->type_name("N")
        ->check(CLI::Validator(
            [](std::string& text) {
                // An empty result accepts the text, anything else is the error shown. An unmoved
                // `end` rejects "", a leftover character rejects "12x", and the finite test
                // rejects "nan", "inf" and "1e50", which overflows a float to infinity.
                char* end = nullptr;
                const float value = std::strtof(text.c_str(), &end);
                const bool number = end != text.c_str() && *end == '\0' && std::isfinite(value);
                return number ? std::string() : "not a finite number: " + text;
            },
            ""));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 reports --help as a ParseError too: exit() prints the help or the error and gives
        // 0 only for the former. Its various nonzero codes are folded into 2.
        const int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }
    // An argument passed as an empty string counts as absent here. When both are absent, SETTINGS
    // is the one named.
    if (!options.areaCounts && (options.settings.empty() || options.out.empty())) {
        std::fprintf(stderr, "%s is required\nRun with --help for more information.\n",
                     options.settings.empty() ? "SETTINGS" : "OUT");
        return 2;
    }
    return options;
}

// Runs `work`, printing how long it took.
template <class Work>
void Timed(const std::string& name, bool announce, Work&& work) {
    if (announce) {
        std::printf("planetgen: %s ...\n", name.c_str());
        // Without the flush a buffered stdout could hold the line back until the slow step is
        // over.
        std::fflush(stdout);
    }
    const auto start = std::chrono::steady_clock::now();
    // An exception from `work` passes straight through, so a failed step prints no timing line.
    work();
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("  %-28s %9.1f ms\n", name.c_str(), took.count());
}

// Tells whether the sphere can give each face three vertices of its own and still be addressed
// with 16-bit indices, which reach 0 to 65535. 21845 faces need 65535 vertices and fit; 21846 need
// 65538 and don't.
bool FlatLayoutFits(const sv::MultimeshIcoSphere& sphere) {
    std::size_t faces = 0;
    for (const auto& area : sphere.SubMeshes()) {
        faces += area->Faces.size();
    }
    return 3 * faces <= 65536;
}

// The per-area arrays run in parallel: index `a` means the same area in all three, so they must be
// at least as long as triangleAreas. The triangle arrays count indices, hence the division by 3:
// an entry of 60 prints as 20 faces.
void PrintCounts(const sv::SerializedWorldMap& file) {
    std::printf("vertices %zu, faces %zu, areas %zu\n", file.vertices->size(),
                file.triangles->size() / 3, file.triangleAreas->size());
    for (std::size_t a = 0; a < file.triangleAreas->size(); ++a) {
        std::printf("  area %zu: %d faces, %d coast vertices, colour %u\n", a,
                    (*file.triangleAreas)[a] / 3, (*file.edgeVertexAreas)[a],
                    static_cast<unsigned>((*file.areaColors)[a]));
    }
}

// Generates, saves, then optionally previews. Failures arrive as exceptions, which main turns into
// exit code 1; a normal return is always 0.
int Run(const Options& options) {
    sv::PlanetSettingsFile settings = sv::PlanetSettingsFile::Load(options.settings);
    sv::SphericalWorldMapConfig& config = settings.config;
    if (options.seed) {
        // Replaced before the pipeline is built from the config. Only the loaded copy changes, not
        // the settings file.
        config.NoiseSeed = *options.seed;
    }
    const int iterations = settings.iterations;
    const bool announce = iterations >= kProgressIterations;
    sv::Pcg32Random random;

    sv::PlanetGenerationPipeline pipeline(config, random, iterations);
    std::printf("planetgen: %s, %d iterations, seed %g\n", options.settings.c_str(), iterations,
                config.NoiseSeed);
    // The steps run in the order the pipeline lists them.
    for (const auto& step : pipeline.Steps()) {
        Timed(step.name, announce, step.run);
    }
    sv::SerializedWorldMap file;
    Timed("Check", announce, [&] { file = pipeline.PlanetFile(); });
    // Saved before FinishForDisplay touches the pipeline, so asking for a preview can't alter the
    // written planet.
    Timed("Save", announce, [&] { sv::SerializedWorldMap::WriteFile(options.out, file); });
    if (options.preview) {
        // A sphere too large for the flat layout still gets its preview, just without the
        // duplicated vertices.
        if (FlatLayoutFits(pipeline.Sphere())) {
            Timed("DuplicateVerticesForShading", announce, [&] { pipeline.FinishForDisplay(); });
        } else {
            std::printf("  flat layout skipped: three vertices per face pass 16-bit indices\n");
        }
        Timed("Preview", announce,
              [&] { sv::PlanetPreview::Write(pipeline.Sphere(), config, *options.preview); });
    }
    PrintCounts(file);
    std::printf("planetgen: wrote %s\n", options.out.c_str());
    return 0;
}

}  // namespace

// The configuration's "PlanetAreaCounts" from the planet files; the rest of the file is kept.
int WriteAreaCounts(const std::string& assets) {
    const std::filesystem::path file =
        std::filesystem::path(assets) / (std::string(sv::CD_WorldMapConfig::kPath) + ".json");
    std::ifstream in(file);
    // Parsing without exceptions yields a discarded value on bad input, so a missing file and
    // broken JSON both end in the message below. The ordered type keeps the file's keys in their
    // existing order.
    nlohmann::ordered_json config = nlohmann::ordered_json::parse(in, nullptr, false);
    if (config.is_discarded() || !config.is_object()) {
        std::fprintf(stderr, "planetgen: %s is not a JSON object\n", file.string().c_str());
        return 1;
    }
    // Both early returns come before the file is opened for writing, so the configuration stays as
    // it was.
    const auto counts = sv::CD_WorldMapConfig::AutoGenerateAreaCounts(assets);
    if (!counts) {
        std::fprintf(stderr, "planetgen: Something went wrong - couldn't find any planets!\n");
        return 1;
    }
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const sv::PlAcPair& pair : *counts) {
        // The nested braces build an object per planet, such as {"PlanetName": "X", "AreaCount":
        // 12}.
        list.push_back({{"PlanetName", pair.PlanetName}, {"AreaCount", pair.AreaCount}});
        std::printf("  %s: %d areas\n", pair.PlanetName.c_str(), pair.AreaCount);
    }
    // An existing list is replaced in place; if the key is absent it is appended at the end.
    config["PlanetAreaCounts"] = list;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << config.dump(2) << "\n";
    std::printf("planetgen: wrote %s\n", file.string().c_str());
    return 0;
}

// Exit codes: 0 for success or --help, 1 for a run that failed, 2 for a command-line mistake.
int main(int argc, char** argv) {
    const std::variant<Options, int> parsed = ParseOptions(argc, argv);
    if (const int* code = std::get_if<int>(&parsed)) {
        return *code;
    }
    const Options& options = std::get<Options>(parsed);
    // --area-counts wins over the positionals, which are ignored if also given.
    if (options.areaCounts) {
        return WriteAreaCounts(*options.areaCounts);
    }
    try {
        return Run(options);
    } catch (const std::exception& e) {
        // Pushes out the buffered progress lines first, so the error appears after them when both
        // streams share an output.
        std::fflush(stdout);
        std::fprintf(stderr, "planetgen: %s not saved: %s\n", options.out.c_str(), e.what());
        return 1;
    }
}
