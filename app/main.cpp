// The game's executable. It boots the engine, starts the services kit on the
// device's save database, loads the start scene (whose context opens the first scenes) and
// runs the frame loop; with --check-data [FOLDER] it checks the data pack instead and reports
// every fault; with --dump-gizmos PATH it writes the authoring marks of every level scene to
// PATH; with --options it lists the developer option pages after the last frame; with
// --dump-ui PATH it writes what the screens show after the last frame to PATH (--dump-worldmap
// PATH: what the lobby planet shows); with
// --scenario NAME [--seed N] it plays that scripted battle to its end instead of the game;
// with --autopilot FILE it plays the game as that script says, headless (or in the window with
// --window, --speed X times real time, 0 as fast as it goes), on a clock that runs with its
// frames (from --clock-start MS, milliseconds since 1970, when given), and --state-out FILE
// writes the saved records and where the clock stands when it ends.
// --data-dir DIR keeps the save data in DIR; --seed N fixes every random draw.
// It draws into a desktop window when a display is set and the window module loads (or with
// --window, which fails without one), and runs headless otherwise (or with --headless);
// --screenshot PATH saves the window's last frame, --size WxH sets the window's size.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <variant>

#include <CLI/CLI.hpp>

#include "app/CheckData.h"
#include "app/DumpGizmos.h"
#include "app/WindowFrontEnd.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/GameTimeClock.h"
#include "app/autopilot/PlayState.h"
#include "app/scenarios/Scenarios.h"
#include "game/core/app/ApplicationContext.h"
#include "game/core/app/ApplicationRoot.h"
#include "game/data/models/IRuntimeHqModel.h"
#include "game/data/models/IRuntimeUnitModel.h"
#include "game/entities/templates/DataPack.h"
#include "game/gameplay/level/InitializeLevelCommand.h"
#include "game/services/notifications/CustomNotifications.h"
#include "game/ui/render/BattlefieldDrawSource.h"
#include "game/ui/worldmap/WorldMapDump.h"
#include "kit/Vantrell.h"
#include "kit/core/KitServices.h"
#include "kit/core/VantrellApp.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Font.h"
#include "platform/engine/ui/UITreeDump.h"
#include "platform/render/RenderSettings.h"
#include "platform/sdk/LocalAdsSdk.h"
#include "platform/sdk/LocalDevice.h"
#include "platform/sdk/LocalNotificationsSdk.h"
#include "platform/sdk/LocalPurchaseLayer.h"
#include "platform/sdk/OptionsConsole.h"
#include "platform/sdk/Sdk.h"
#include "platform/store/IClock.h"
#include "platform/store/MemoryPlayerPrefs.h"
#include "platform/store/Pcg32Random.h"
#include "platform/store/Random.h"
#include "platform/store/RandomStreams.h"
#include "platform/store/SqliteDatabase.h"
#include "platform/store/SqlitePlayerPrefs.h"
#include "platform/store/SqliteSaveStore.h"

namespace {

enum class FrontEnd { Automatic, Window, Headless };

struct Options {
    // Headless runs stop after 600 frames; a window runs until it is closed.
    std::optional<int> frames;
    FrontEnd frontEnd = FrontEnd::Automatic;
    std::optional<std::filesystem::path> screenshot;
    int windowWidth = 0;  // 0: the render settings' size
    int windowHeight = 0;
    // --check-data [FOLDER]: check the data pack instead of playing.
    bool checkData = false;
    // --fail-start-up: the start-up fails at its first step (checks the failure path).
    bool failStartUp = false;
    std::optional<std::filesystem::path> dataFolder;
    // --dump-gizmos PATH: write the level scenes' authoring marks instead of playing.
    std::optional<std::filesystem::path> gizmoDump;
    // --options: print the developer option pages registered after the last frame.
    bool printOptions = false;
    // --dump-ui PATH: write every canvas's tree after the last frame.
    std::optional<std::filesystem::path> uiDump;
    // --dump-worldmap PATH: write what the lobby planet shows after the last frame.
    std::optional<std::filesystem::path> worldMapDump;
    // --scenario NAME: play a scripted battle instead of the game, on --seed N.
    std::optional<std::string> scenario;
    // --seed N: every random draw follows from N (a scenario plays seed 1 without it).
    std::optional<std::uint64_t> seed;
    // --autopilot FILE: the script that plays the game, headless unless --window.
    std::optional<std::filesystem::path> autopilot;
    // --speed X: a window's autopilot plays X times as fast as real time (0: unpaced).
    float speed = 1.0f;
    // --state-out FILE: the saved records, written when the run ends.
    std::optional<std::filesystem::path> stateOut;
    // --data-dir DIR: where the save data lives instead of the user's data folder.
    std::optional<std::filesystem::path> dataDir;
    // --clock-start MS: the game's clock starts at MS (milliseconds since 1970) and runs with
    // the frames; an autopilot run without it starts at a fixed moment.
    std::optional<std::int64_t> clockStart;
};

// "WxH" with both sides positive, as a window size.
std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    int used = 0;
    if (std::sscanf(text.c_str(), "%dx%d%n", &width, &height, &used) != 2 ||
        used != static_cast<int>(text.size()) || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    return std::make_pair(width, height);
}

// A whole number in decimal digits only.
std::optional<std::uint64_t> ParseSeed(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

// Milliseconds since 1970 in decimal digits only, as a clock's start.
std::optional<std::int64_t> ParseClockStart(const std::string& text) {
    const std::optional<std::uint64_t> value = ParseSeed(text);
    if (!value || *value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(*value);
}

// An option whose value `parse` reads, handed to `store`; a text it cannot read is an error
// naming the option, the text and `what` was expected.
template <class T>
CLI::Option* AddParsedOption(CLI::App& app, const std::string& name, const std::string& kind,
                             const std::string& what, std::optional<T> (*parse)(const std::string&),
                             std::function<void(const T&)> store, const std::string& description) {
    return app.add_option(name, description)
        ->type_name(kind)
        ->check(CLI::Validator(
            [what, parse](std::string& text) {
                return parse(text) ? std::string() : "not " + what + ": " + text;
            },
            ""))
        ->each([parse, store](const std::string& text) { store(*parse(text)); });
}

// Every option of the game, one line each; `--help` lists them in this order.
void AddOptions(CLI::App& app, Options& o) {
    app.add_option("--frames", o.frames, "Stop after N frames (headless: 600)")
        ->type_name("N")
        ->check(CLI::NonNegativeNumber);
    app.add_flag_callback(
        "--headless", [&o] { o.frontEnd = FrontEnd::Headless; }, "Run without a window");
    app.add_flag_callback(
        "--window", [&o] { o.frontEnd = FrontEnd::Window; },
        "Draw into a window; fails without a display");
    AddParsedOption<std::pair<int, int>>(
        app, "--size", "WxH", "a size WxH", &ParseSize,
        [&o](const auto& size) { std::tie(o.windowWidth, o.windowHeight) = size; },
        "Window size in pixels");
    app.add_option("--screenshot", o.screenshot, "Save the window's last frame as a PNG")
        ->type_name("PATH");
    app.add_option("--data-dir", o.dataDir, "Keep the save data, logs and caches in DIR")
        ->type_name("DIR");
    AddParsedOption<std::uint64_t>(
        app, "--seed", "N", "a whole number", &ParseSeed,
        [&o](const std::uint64_t& seed) { o.seed = seed; },
        "Fix every random draw to follow from N");
    app.add_option("--check-data", o.dataFolder,
                   "Check the data pack (the shipped one, or FOLDER) and exit")
        ->type_name("[FOLDER]")
        ->expected(0, 1);
    app.add_option("--dump-gizmos", o.gizmoDump, "Write every level scene's marks to PATH, exit")
        ->type_name("PATH");
    app.add_option("--dump-ui", o.uiDump, "Write what the screens show after the last frame")
        ->type_name("PATH");
    app.add_option("--dump-worldmap", o.worldMapDump,
                   "Write what the lobby planet shows after the last frame")
        ->type_name("PATH");
    app.add_flag("--options", o.printOptions, "List the developer option pages at the end");
    app.add_option("--scenario", o.scenario, "Play a scripted battle (skirmish) and exit")
        ->type_name("NAME");
    app.add_option("--autopilot", o.autopilot, "Play the game as the script says (headless)")
        ->type_name("FILE");
    app.add_option("--speed", o.speed, "Autopilot in a window: X times real time (0: unpaced)")
        ->type_name("X")
        ->check(CLI::NonNegativeNumber);
    app.add_option("--state-out", o.stateOut, "Write the saved records as JSON at the end")
        ->type_name("FILE");
    AddParsedOption<std::int64_t>(
        app, "--clock-start", "MS", "a whole number of milliseconds", &ParseClockStart,
        [&o](const std::int64_t& start) { o.clockStart = start; },
        "Start the game's clock at MS ms since 1970, running with the frames");
    app.add_flag("--fail-start-up", o.failStartUp, "Fail the start-up at its first step");
}

// The options, or the exit code when the run ends here: 0 after --help, 2 for a mistake
// (named on stderr).
std::variant<Options, int> ParseOptions(int argc, char** argv) {
    Options options;
    CLI::App app("Stormvale: a war and base-building game", "stormvale");
    app.get_formatter()->column_width(32);
    AddOptions(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = app.exit(e);
        return code == 0 ? 0 : 2;
    }
    options.checkData = app.count("--check-data") > 0;
    // "--check-data" alone checks the shipped pack.
    if (options.dataFolder && options.dataFolder->empty()) {
        options.dataFolder.reset();
    }
    if (options.autopilot && options.frontEnd == FrontEnd::Automatic) {
        options.frontEnd = FrontEnd::Headless;
    }
    return options;
}

// The game cannot start without its data: false, with one error naming every folder looked
// in, when none holds it.
bool AssetsFound() {
    std::error_code missing;
    if (const auto root = sv::Resources::assetsRoot();
        !root.empty() && std::filesystem::is_directory(root, missing)) {
        return true;
    }
    std::string folders;
    for (const std::filesystem::path& folder : sv::Resources::assetsFoldersLookedIn()) {
        folders += "\n  " + folder.string();
    }
    std::fprintf(stderr,
                 "stormvale: no assets folder found (set STORMVALE_ASSETS to one); looked in:%s\n",
                 folders.c_str());
    return false;
}

// False (with the reason on stderr) when the file cannot be written.
bool WriteDump(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) {
        std::fprintf(stderr, "stormvale: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

// The window the options ask for, or null for a headless run (said in one line, or as an
// error when --window cannot be had: `failed` is set then).
std::unique_ptr<sv::WindowFrontEnd> OpenFrontEnd(const Options& options, bool& failed) {
    failed = false;
    if (options.frontEnd == FrontEnd::Headless) {
        return nullptr;
    }
    if (!sv::WindowFrontEnd::HasDisplay()) {
        if (options.frontEnd == FrontEnd::Window) {
            std::fprintf(stderr, "stormvale: cannot open a window: no display is set\n");
            failed = true;
        } else {
            std::printf("stormvale: no display, running headless\n");
        }
        return nullptr;
    }
    const sv::RenderSettings settings = sv::RenderSettings::Load();
    sv::WindowOptions window;
    window.width = options.windowWidth > 0 ? options.windowWidth : settings.windowWidth;
    window.height = options.windowHeight > 0 ? options.windowHeight : settings.windowHeight;
    std::string error;
    auto frontEnd = sv::WindowFrontEnd::Open(window, settings, error);
    if (!frontEnd) {
        if (options.frontEnd == FrontEnd::Window) {
            std::fprintf(stderr, "stormvale: %s\n", error.c_str());
            failed = true;
        } else {
            std::printf("stormvale: %s, running headless\n", error.c_str());
        }
        return nullptr;
    }
    frontEnd->renderer().world().AddSource(std::make_shared<sv::BattlefieldDrawSource>(settings));
    return frontEnd;
}

// Steps `frames` frames (forever for a negative count): headless as fast as it goes, in a
// window after its input and, for a player, at 60 frames a second of the wall clock.
void RunFrames(int frames, sv::WindowFrontEnd* window, bool paced) {
    constexpr float kFps = 60.0f;
    if (window == nullptr) {
        sv::Engine::StepFrames(std::max(0, frames), kFps);
        return;
    }
    const auto frameTime = std::chrono::microseconds(static_cast<long long>(1e6f / kFps));
    auto next = std::chrono::steady_clock::now();
    for (int i = 0; frames < 0 || i < frames; ++i) {
        if (!window->PumpEvents()) {
            return;
        }
        sv::Engine::Step(1.0f / kFps);
        if (paced) {
            // A slow frame is not made up for with a burst of quick ones.
            next = std::max(next + frameTime, std::chrono::steady_clock::now() - frameTime);
            std::this_thread::sleep_until(next);
        }
    }
}

// False (with the reason on stderr) when there is no window or its frame cannot be written.
bool WriteScreenshot(const std::filesystem::path& path, sv::WindowFrontEnd* window) {
    std::string error = "a headless run has no frame to capture";
    if (window != nullptr && window->SaveScreenshot(path.string(), error)) {
        return true;
    }
    std::fprintf(stderr, "stormvale: cannot write %s: %s\n", path.string().c_str(), error.c_str());
    return false;
}

// A scripted run starts at this moment of the game-time clock, whatever the date.
constexpr std::int64_t kScriptedStartUtcMilliseconds = 1'798'000'000'000;

// The kit and the game run on the device's own database; without one they keep their state
// in memory. A seed fixes every draw, each of its own stream; an autopilot run (or one given
// --clock-start) reads the time from its frames. A seeded run goes on drawing where the data
// folder's last run stopped.
struct DeviceStore {
    std::shared_ptr<sv::ISaveStore> saveStore;           // null without a database
    std::shared_ptr<sv::RandomStreams> seededStreams;    // null without --seed
    std::shared_ptr<sv::IClock> clock;                   // the wall clock the game reads
    std::shared_ptr<sv::GameTimeClock> gameTimeClock;    // the same, when it runs with the frames
};

// The notifications live in the device preferences, so a restart finds what was scheduled,
// and fall due on the run's clock; what a run scheduled, showed and cancelled is kept in its
// data folder. Posting is allowed until the person says no in the settings.
void HandInNotifications(const sv::ApplicationContext::DeviceServices& services) {
    const std::shared_ptr<sv::IPlayerPrefs> prefs =
        services.prefs ? services.prefs : std::make_shared<sv::MemoryPlayerPrefs>();
    sv::Sdk::SetNotifications(std::make_shared<sv::LocalNotificationsSdk>(
        sv::LocalNotificationsSdk::Options{.grantedWithoutAsking = true, .recordEvents = true},
        prefs, services.clock));
    sv::CustomNotifications::SetClock(services.clock);
}

DeviceStore HandInDeviceServices(const Options& options) {
    sv::ApplicationContext::DeviceServices services;
    // The ads a run saw are kept in its data folder, beside the analytics files.
    const auto ads = std::make_shared<sv::LocalAdsSdk>(sv::LocalAdsSdk::Options{.recordEvents = true});
    sv::Sdk::SetAds(ads);
    ads->Initialize({});
    std::shared_ptr<sv::GameTimeClock> gameTimeClock;
    if (options.autopilot || options.clockStart) {
        const std::int64_t start = options.clockStart.value_or(kScriptedStartUtcMilliseconds);
        gameTimeClock = std::make_shared<sv::GameTimeClock>(start);
        services.clock = gameTimeClock;
        // The kit's threads read a clock that stands still rather than the frame clock.
        sv::KitServices::SetClock(std::make_shared<sv::FakeClock>(start));
    } else {
        services.clock = std::make_shared<sv::SystemClock>();
        sv::KitServices::SetClock(services.clock);
    }
    std::shared_ptr<sv::RandomStreams> seededStreams;
    if (options.seed) {
        seededStreams = std::make_shared<sv::RandomStreams>(*options.seed);
        sv::RandomStreams& streams = *seededStreams;
        services.random = streams.Get("game");
        services.metaRandom = streams.Get("meta");
        sv::KitServices::SetRandom(streams.Get("kit"));
        sv::Random::SetSource(streams.Get("battlefield"));
        sv::Sdk::SetDevice(std::make_shared<sv::LocalDevice>(
            std::make_shared<sv::MemoryPlayerPrefs>(), streams.Get("device")));
    } else {
        services.random = std::make_shared<sv::Pcg32Random>(
            static_cast<std::uint64_t>(services.clock->UtcNowMilliseconds()));
        sv::RandomStreams streams(static_cast<std::uint64_t>(services.clock->UtcNowMilliseconds()));
        services.metaRandom = streams.Get("meta");
    }
    try {
        const auto database = sv::SqliteDatabase::OpenDefault();
        services.prefs = std::make_shared<sv::SqlitePlayerPrefs>(database);
        services.saveStore = std::make_shared<sv::SqliteSaveStore>(database);
        sv::KitServices::SetPrefs(services.prefs);
        sv::KitServices::SetSaveStore(services.saveStore);
        // The store remembers what was bought across restarts.
        sv::Sdk::SetPurchases(std::make_shared<sv::LocalPurchaseLayer>(services.prefs));
    } catch (const std::exception& e) {
        sv::Debug::LogException(e, "Save database");
    }
    if (seededStreams && services.saveStore) {
        seededStreams->Restore(*services.saveStore);
    }
    HandInNotifications(services);
    DeviceStore store{services.saveStore, std::move(seededStreams), services.clock, std::move(gameTimeClock)};
    sv::ApplicationContext::HandIn(std::move(services));
    return store;
}

// The autopilot's script, or null (the reason on stderr) when it cannot be read.
std::unique_ptr<sv::Autopilot> LoadAutopilot(const std::filesystem::path& path,
                                             std::shared_ptr<const sv::ISaveStore> store) {
    try {
        return std::make_unique<sv::Autopilot>(sv::LoadAutopilotScript(path), std::move(store));
    } catch (const sv::AutopilotScriptError& e) {
        std::fprintf(stderr, "stormvale: %s\n", e.what());
        return nullptr;
    }
}

// Steps frames until the autopilot's script has run out, stopped or quit the game (or the
// window closed); in a window each frame is drawn, `speed` times as fast as real time (0: as
// fast as it goes). False (the reason on stderr) when a step failed.
bool RunAutopilot(sv::Autopilot& pilot, sv::WindowFrontEnd* window, float speed) {
    constexpr float kStep = 1.0f / 60.0f;
    if (window != nullptr) {
        pilot.CaptureFramesWith([window](const std::string& path, std::string& error) {
            return window->SaveScreenshot(path, error);
        });
    }
    const auto frameTime = std::chrono::duration<double>(speed > 0.0f ? kStep / speed : 0.0);
    auto next = std::chrono::steady_clock::now();
    for (;;) {
        pilot.BeforeFrame();
        if (pilot.finished() || (window != nullptr && !window->PumpEvents())) {
            break;
        }
        sv::Engine::Step(kStep);
        if (window != nullptr && speed > 0.0f) {
            next = std::max(
                next + std::chrono::duration_cast<std::chrono::steady_clock::duration>(frameTime),
                std::chrono::steady_clock::now() - std::chrono::milliseconds(100));
            std::this_thread::sleep_until(next);
        }
    }
    if (pilot.failure()) {
        std::fprintf(stderr, "stormvale: autopilot: %s\n", pilot.failure()->c_str());
        if (!pilot.fieldAtFailure().empty()) {
            std::fprintf(stderr, "stormvale: autopilot: on the field: %s\n", pilot.fieldAtFailure().c_str());
        }
        return false;
    }
    return true;
}

// "scenes: <loaded, in order>; persistent: <roots that survive scene loads>".
std::string SceneSummary() {
    std::string line = "scenes:";
    for (int i = 0; i < sv::SceneManager::sceneCount(); ++i) {
        line += (i == 0 ? " " : ", ") + sv::SceneManager::GetSceneAt(i).name();
    }
    line += "; persistent:";
    if (const auto context = sv::MVCContext::firstContext()) {
        if (const auto root = context->RootObject()) {
            const auto survivors = root->scene().GetRootGameObjects();
            for (std::size_t i = 0; i < survivors.size(); ++i) {
                line += (i == 0 ? " " : ", ") + survivors[i]->name();
            }
        }
    }
    return line;
}

// The model of type T that the contexts share, or null.
template <class T>
std::shared_ptr<T> SharedModel() {
    const auto context = sv::MVCContext::firstContext();
    if (!context || !context->injectionBinder()->GetBinding<T>()) {
        return nullptr;
    }
    return context->injectionBinder()->GetInstance<T>();
}

// "level <index> <built|restored>, units <n>, hq <n>", or "level none" when no level ran.
std::string LevelSummary() {
    const sv::LevelInitializationOutcome& outcome = sv::InitializeLevelCommand::lastOutcome();
    if (outcome.levelIndex < 0) {
        return "level none";
    }
    const auto units = SharedModel<sv::IRuntimeUnitModel>();
    const auto hq = SharedModel<sv::IRuntimeHqModel>();
    return "level " + std::to_string(outcome.levelIndex) +
           (outcome.restored ? " restored" : " built") + ", units " +
           std::to_string(units ? units->AllUnits().size() : 0) + ", hq " +
           std::to_string(hq ? hq->AllHqBuildings().size() : 0);
}

// A scripted battle on the shipped data pack, headless, with the ordinary log lines dropped.
int PlayScenario(const Options& options) {
    sv::Debug::SetLogEnabled(false);
    for (const std::string& problem : sv::RegisterDataPack()) {
        sv::Debug::LogError(problem);
    }
    const int code =
        sv::RunScenario(*options.scenario, options.seed.value_or(1), std::cout, std::cerr);
    sv::Engine::Reset();
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    const std::variant<Options, int> parsed = ParseOptions(argc, argv);
    if (const int* code = std::get_if<int>(&parsed)) {
        return *code;
    }
    const Options& options = std::get<Options>(parsed);
    // A data check of a named folder needs no shipped assets.
    if (!(options.checkData && options.dataFolder) && !AssetsFound()) {
        return 1;
    }
    if (options.checkData) {
        return sv::RunDataCheck(options.dataFolder, std::cout);
    }
    if (options.gizmoDump) {
        return sv::RunGizmoDump(*options.gizmoDump, std::cerr);
    }
    if (options.scenario) {
        return PlayScenario(options);
    }

    // Every label is measured with the main face, headless too: without it nothing can be laid
    // out, so the game stops here with the reason.
    try {
        sv::Font::Default();
    } catch (const sv::FontError& e) {
        std::fprintf(stderr, "stormvale: %s\n", e.what());
        return 1;
    }

    bool frontEndFailed = false;
    std::unique_ptr<sv::WindowFrontEnd> window = OpenFrontEnd(options, frontEndFailed);
    if (frontEndFailed) {
        return 1;
    }

    if (options.dataDir) {
        // Everything the run writes stays inside the data folder, caches too.
        sv::Application::SetPersistentDataPath(options.dataDir->string());
        sv::Application::SetTemporaryCachePath((*options.dataDir / "cache").string());
    }
    // The engine's start-up stages, in order, around the first scene load.
    // Failures of a silenced run still land in the data folder.
    sv::Debug::AddSink(std::make_shared<sv::CrashLogSink>(
        (std::filesystem::path(sv::Application::persistentDataPath()) /
         std::string(sv::CrashLogSink::kFileName))
            .string()));
    const DeviceStore device = HandInDeviceServices(options);
    const std::shared_ptr<sv::ISaveStore>& saveStore = device.saveStore;
    std::unique_ptr<sv::Autopilot> pilot;
    sv::Vantrell::RegisterModules();
    sv::VantrellApp::AfterAssembliesLoaded();
    sv::CustomNotifications::InitNotf_Android().Forget();
    sv::VantrellApp::BeforeSplashScreen();
    sv::VantrellApp::BeforeSceneLoad();
    // The configuration, templates and scenes the contexts load; a faulty manifest is logged
    // and its entries left out.
    for (const std::string& problem : sv::RegisterDataPack()) {
        sv::Debug::LogError(problem);
    }
    sv::ApplicationRoot::RegisterScenes();
    sv::ApplicationContext::failNextStartUp = options.failStartUp;
    sv::SceneManager::LoadScene(sv::ApplicationRoot::kStartScene);
    sv::Engine::Step(1.0f / 60.0f);
    sv::VantrellApp::AfterSceneLoad();
    sv::VantrellApp::BeforeStart();
    sv::Vantrell::InitDebugPages();

    bool autopilotFailed = false;
    if (options.autopilot) {
        pilot = LoadAutopilot(*options.autopilot, saveStore);
        if (pilot) {
            pilot->MoveClock(device.gameTimeClock);
        }
        autopilotFailed = !pilot || !RunAutopilot(*pilot, window.get(), options.speed);
    } else {
        const int frames = options.frames.value_or(window ? -1 : 600);
        RunFrames(frames < 0 ? -1 : frames - 1, window.get(), !options.frames.has_value());
    }
    std::printf("stormvale: %lld frames, %.2f s of game time, %s\n%s\n",
                static_cast<long long>(sv::Time::frameCount()), sv::Time::time(),
                window ? "window" : "headless", SceneSummary().c_str());
    if (options.printOptions) {
        std::printf("%s", sv::OptionsConsole::Describe().c_str());
    }
    const bool dumpFailed =
        (options.uiDump && !WriteDump(*options.uiDump, sv::UITreeDump::DumpAll())) ||
        (options.worldMapDump &&
         !WriteDump(*options.worldMapDump, sv::WorldMapDump::DescribeLoaded()));
    const bool screenshotFailed =
        options.screenshot && !WriteScreenshot(*options.screenshot, window.get());
    bool failed = sv::ApplicationContext::startUpFailed() || dumpFailed || screenshotFailed ||
                  autopilotFailed;
    // The run ends as a phone closes the game: the focus goes (a level saves), then every
    // behaviour hears the quit (contexts let go of their bindings) and the kit stops its
    // threads. A game the script left in the background has lost its focus already.
    if (!pilot || !pilot->inBackground()) {
        sv::Lifecycle::SendApplicationFocus(false);
    }
    if (device.seededStreams && saveStore) {
        device.seededStreams->Save(*saveStore);  // with the save point the focus loss took
    }
    const std::string level = LevelSummary();
    sv::Lifecycle::SendApplicationQuit();
    if (options.stateOut) {
        std::string error;
        if (!saveStore || !sv::WritePlayState(*options.stateOut, *saveStore, device.clock.get(), error)) {
            std::fprintf(stderr, "stormvale: %s\n",
                         saveStore ? error.c_str() : "no save store to write out");
            failed = true;
        }
    }
    pilot.reset();
    sv::Vantrell::Shutdown();
    window.reset();
    // Every object goes while the engine's registries still stand, not in exit's own order.
    sv::Engine::Reset();
    std::printf("%s\n", level.c_str());
    return failed ? 1 : 0;
}
