/*
 * Exercises the bundle model: loading from HTTP, files and folders, the disk cache, the download
 * queue, and the lookup of assets and templates. Each test gets a folder of its own for sources
 * and cached data, and a fresh context that owns the model as a singleton. Loads return tasks that
 * need engine frames to finish, so tests step frames until a task completes. Restart drops the
 * model and context but keeps the files, which is how cache hits are told from new downloads. The
 * last two tests cover version ordering and catalogue parsing without the fixture.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <thread>

#include "framework/bundle/BundleModel.h"
#include "framework/context/MVCContext.h"
#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "tests/platform/engine/EngineTest.h"
#include "tests/platform/sdk/LocalHttpServer.h"

namespace sv {
namespace {

namespace fs = std::filesystem;

// Holds both shapes of asset, plain text and an object, and a template whose root and child each
// have a position.
const char* const kUnitsBundle = R"({
  "assets": {"greeting": "hello", "stats": {"hp": 5}},
  "templates": {"Crate": {"position": [4, 5, 6], "children": [{"name": "Lid", "position": [0, 1, 0]}]}}
})";

class BundleModelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Loads that name no version take the application's, so this value decides both the
        // version of a kept bundle and the name of its cache file.
        Application::SetVersion("1.10.0");
        // The process id and test name keep tests that run in parallel out of each other's files.
        folder = fs::temp_directory_path() /
                 ("bundles-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
        // Set before the model is made, so that its cache is placed under this folder.
        Application::SetPersistentDataPath((folder / "data").string());
        MakeModel();
    }
    void MakeModel() {
        context = MVCContext::Create<MVCContext>(GameObject::Create("Root"));
        context->Start();
        context->injectionBinder()->Bind<BundleModel>().ToSingleton();
        model = context->injectionBinder()->GetInstance<BundleModel>();
    }
    // The model as the next run of the game makes it: nothing kept but the files.
    void Restart() {
        // The old model must be released before its context goes, or the test's reference would
        // carry its state into the next run.
        model.reset();
        MVCContext::RemoveContext(context);
        MakeModel();
    }
    // Cache files lie at data/bundles/<name>/<version><extension>, for example units/1.10.0.bundle
    // with its units/1.10.0.check beside it.
    fs::path CachedFile(const std::string& extension) const {
        return folder / "data" / "bundles" / "units" / ("1.10.0" + extension);
    }
    void TearDown() override {
        model.reset();
        MVCContext::RemoveContext(context);
        fs::remove_all(folder);
        Application::Reset();
        EngineTest::TearDown();
    }

    std::string WriteFile(const std::string& name, const std::string& text) const {
        const fs::path path = folder / name;
        fs::create_directories(path.parent_path());
        // The stream is a temporary, so the text is flushed and the file closed before the path is
        // returned.
        std::ofstream(path) << text;
        return path.string();
    }
    // Steps frames until the task is done (downloads finish on another thread).
    template <class T>
    void StepUntil(const Task<T>& task) {
        for (int i = 0; i < 2000 && !task.IsCompleted(); ++i) {
            Engine::Step(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(task.IsCompleted());
    }

    fs::path folder;
    std::shared_ptr<MVCContext> context;
    std::shared_ptr<BundleModel> model;
};

TEST_F(BundleModelTest, DownloadsOverHttpCachesByVersionAndHandsOutAssetsAndTemplates) {
    testing::LocalHttpServer server([](const testing::RecordedRequest&) {
        return testing::CannedResponse{200, kUnitsBundle};
    });
    const std::string address = server.BaseUrl() + "/units.json";

    const auto first = model->LoadBundle("units", address, false);
    StepUntil(first);
    ASSERT_EQ(first.Status(), TaskStatus::Succeeded);

    const auto kept = model->GetBundleByName("units");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->Vers, BundleVersion::Parse("1.10.0"));
    EXPECT_EQ(kept->Bundle->LoadAsset("greeting")->text(), "hello");
    // An object asset is handed out as compact JSON text, so the space after the colon in the
    // source is gone.
    EXPECT_EQ(kept->Bundle->LoadAsset("stats")->text(), R"({"hp":5})");
    GameObject* crate = model->GetPrefabByAssetName("units", "Crate");
    ASSERT_NE(crate, nullptr);
    // The template's root is at the origin although the bundle gives it 4, 5, 6, while its child
    // keeps its local position.
    EXPECT_EQ(crate->transform()->position(), Vector3::zero());
    ASSERT_NE(crate->transform()->Find("Lid"), nullptr);
    EXPECT_EQ(crate->transform()->Find("Lid")->localPosition(), Vector3(0, 1, 0));

    // Kept: answered at once. Cleared and asked again for the same version: from the cache.
    EXPECT_EQ(model->LoadBundle("units", address, false).Status(), TaskStatus::Succeeded);
    // Clearing drops the bundle from memory but leaves the disk copy, so the next load has to go
    // through the cache.
    model->Clear("units", true);
    StepUntil(model->LoadBundle("units", address, false));
    EXPECT_EQ(server.Requests().size(), 1u);

    // Another version is another download ("11.0.0" is not "1.10.0").
    model->Clear("units", true);
    auto newer = std::make_shared<BundleLoadData>();
    newer->Name = "units";
    newer->Path = address;
    newer->Vers = BundleVersion::Parse("11.0.0");
    StepUntil(model->LoadBundle(newer));
    EXPECT_EQ(server.Requests().size(), 2u);
    // On disk it replaces the older one, and no half-written file is left beside it.
    std::set<std::string> files;
    // The empty extension is used only to reach the folder that holds all versions of "units".
    for (const auto& entry : fs::directory_iterator(CachedFile("").parent_path())) {
        files.insert(entry.path().filename().string());
    }
    EXPECT_EQ(files, (std::set<std::string>{"11.0.0.bundle", "11.0.0.check"}));
}

TEST_F(BundleModelTest, ARestartFindsDownloadedBundlesAndFetchesDamagedOnesAgain) {
    testing::LocalHttpServer server([](const testing::RecordedRequest&) {
        return testing::CannedResponse{200, kUnitsBundle};
    });
    const std::string address = server.BaseUrl() + "/units.json";
    // Loads "units" in a new run; true when it came from the cache.
    auto loadAfterRestart = [&] {
        Restart();
        const auto task = model->LoadBundle("units", address, false);
        StepUntil(task);
        EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
        EXPECT_EQ(task.Result()->Bundle->LoadAsset("greeting")->text(), "hello");
        // A restarted model counts its fetches from zero, so zero here means the bundle was read
        // from disk.
        return model->fetchCount() == 0;
    };
    StepUntil(model->LoadBundle("units", address, false));
    ASSERT_TRUE(fs::exists(CachedFile(".bundle")));
    EXPECT_TRUE(loadAfterRestart());
    EXPECT_EQ(server.Requests().size(), 1u);

    // Each entry spoils the cached pair in one way. The load after it must fetch exactly once
    // more, and the load after that must find the repaired copy.
    struct Damage {
        const char* name;
        std::function<void()> apply;
    };
    const std::vector<Damage> damages{
        {"a changed byte",
         [&] {
             // Opening for both reading and writing avoids truncation, so the file keeps its
             // length and only a check of its content can notice the change.
             std::fstream file(CachedFile(".bundle"), std::ios::in | std::ios::out);
             file.seekp(5);
             file.put('#');
         }},
        {"a cut file", [&] { fs::resize_file(CachedFile(".bundle"), 10); }},
        {"a lost file", [&] { fs::remove(CachedFile(".bundle")); }},
        {"a garbled check", [&] { std::ofstream(CachedFile(".check")) << "{oops"; }},
        {"a lost check", [&] { fs::remove(CachedFile(".check")); }},
    };
    for (const Damage& damage : damages) {
        // Read again in each round, because every damage adds a request to the total.
        const std::size_t before = server.Requests().size();
        damage.apply();
        EXPECT_FALSE(loadAfterRestart()) << damage.name;
        EXPECT_EQ(server.Requests().size(), before + 1) << damage.name;
        EXPECT_TRUE(loadAfterRestart()) << damage.name << ": kept whole again";
    }

    // The same name from another address is another bundle.
    testing::LocalHttpServer other([](const testing::RecordedRequest&) {
        return testing::CannedResponse{200, R"({"assets": {"greeting": "hi"}})"};
    });
    // The cache still holds a whole "units" for the same version, so only the differing address
    // can keep the old text "hello" from being returned.
    Restart();
    const auto elsewhere = model->LoadBundle("units", other.BaseUrl() + "/units.json", false);
    StepUntil(elsewhere);
    EXPECT_EQ(elsewhere.Result()->Bundle->LoadAsset("greeting")->text(), "hi");
}

TEST_F(BundleModelTest, TheCacheIsReadyOnlyWhereItsFolderCanBeUsed) {
    EXPECT_TRUE(model->downloadCache().ready());
    EXPECT_FALSE(BundleDownloadCache().ready());
    const std::string blocked = WriteFile("blocked", "a file, not a folder");
    // The parent of the cache path is a regular file, so no folder can be created there.
    EXPECT_FALSE(BundleDownloadCache(fs::path(blocked) / "bundles").ready());

    // Without a usable cache bundles still load, and the log says why nothing is kept.
    Application::SetPersistentDataPath(blocked);
    Restart();
    LogCapture capture;
    const auto task = model->LoadBundle("a", WriteFile("a.json", kUnitsBundle), false);
    StepUntil(task);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(capture->Contains(LogType::Warning, "a bundle cache unusable at"));
}

TEST_F(BundleModelTest, BundleNamesNeverLeaveTheCacheFolder) {
    int sources = 0;
    // Joined directly to data/bundles, "../../escape" would land beside the data folder. The other
    // names are dot entries, contain a separator or are empty, and each must still get an entry of
    // its own.
    for (const char* name : {"../../escape", "..", ".", "a/b", "", "back\\slash"}) {
        const std::string source = WriteFile("source/" + std::to_string(++sources), "{}");
        const auto task = model->LoadBundle(name, source, false);
        StepUntil(task);
        EXPECT_EQ(task.Status(), TaskStatus::Succeeded) << name;
    }
    const fs::path cache = folder / "data" / "bundles";
    EXPECT_EQ(model->downloadCache().size(), 6u);
    // The walk starts at the test's folder and not at the cache, so a file written outside the
    // cache is found too. Apart from the sources, each file must lie exactly one folder below the
    // cache.
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().parent_path() != folder / "source") {
            EXPECT_EQ(entry.path().parent_path().parent_path(), cache) << entry.path();
        }
    }
}

TEST_F(BundleModelTest, DownloadsRunOneAtATimeInOrderAndAFailureOnlyFailsItself) {
    const std::string a = WriteFile("a.json", kUnitsBundle);
    const std::string b = WriteFile("b.json", R"({"assets": {"x": "y"}})");
    const std::string broken = WriteFile("broken.json", "{oops");
    LogCapture capture;

    // All four are asked for before any frame runs. The first becomes the active download at once,
    // which leaves three waiting.
    std::vector<Task<std::shared_ptr<BundleLoadData>>> tasks{
        model->LoadBundle("a", a, false),
        model->LoadBundle("missing", (folder / "nope").string(), false),
        model->LoadBundle("broken", broken, false), model->LoadBundle("b", b, false)};
    EXPECT_TRUE(model->isBusy());
    EXPECT_EQ(model->waitingCount(), 3u);

    std::vector<std::size_t> finished;
    for (int frame = 0; frame < 100 && finished.size() < tasks.size(); ++frame) {
        Engine::Step(1.0f / 60);
        for (std::size_t i = 0; i < tasks.size(); ++i) {
            // Each task is noted in the first frame that finds it complete. Tasks completing in
            // the same frame are noted by index.
            if (tasks[i].IsCompleted() &&
                std::find(finished.begin(), finished.end(), i) == finished.end()) {
                finished.push_back(i);
            }
        }
    }
    EXPECT_EQ(finished, (std::vector<std::size_t>{0, 1, 2, 3}));
    EXPECT_EQ(tasks[0].Status(), TaskStatus::Succeeded);
    EXPECT_EQ(tasks[1].Status(), TaskStatus::Faulted);
    EXPECT_EQ(tasks[2].Status(), TaskStatus::Faulted);
    EXPECT_EQ(tasks[3].Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(
        capture->Contains(LogType::Warning, "missing bundle loading problem. no bundle at"));
    EXPECT_TRUE(capture->Contains(LogType::Warning, "broken bundle loading problem. not a bundle"));

    EXPECT_FALSE(model->isBusy());  // nothing left waiting
    // The queue has to start again after running empty: this load becomes active immediately, so
    // none are waiting.
    const auto next = model->LoadBundle("again", WriteFile("c.json", "{}"), false);
    EXPECT_TRUE(model->isBusy());
    EXPECT_EQ(model->waitingCount(), 0u);
    StepUntil(next);
    EXPECT_EQ(next.Status(), TaskStatus::Succeeded);
}

TEST_F(BundleModelTest, AFolderBundleWithLoadAllIsReadyWhenItCompletes) {
    // In a folder bundle the file name without its extension is the key: readme.txt becomes the
    // asset "readme", and templates/Tower.json the template "Tower".
    WriteFile("tower/readme.txt", "climb");
    WriteFile("tower/templates/Tower.json", R"({"children": [{"name": "Top"}]})");
    const auto task = model->LoadBundle("tower", (folder / "tower").string(), true);
    StepUntil(task);
    ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(task.Result()->Bundle->LoadAsset("readme")->text(), "climb");
    EXPECT_NE(model->GetPrefabByAssetName("tower", "Tower")->transform()->Find("Top"), nullptr);

    LogCapture capture;
    EXPECT_EQ(model->GetBundleByName("castle"), nullptr);
    EXPECT_TRUE(capture->Contains(LogType::Warning, "Bundle not found by name :castle"));
    // An unknown template in a loaded bundle is logged as an error, while an unknown bundle is
    // only a warning. Both lookups return null.
    EXPECT_EQ(model->GetPrefabByAssetName("tower", "Moat"), nullptr);
    EXPECT_TRUE(capture->Contains(LogType::Error, "no template Moat in bundle tower"));
    model->ClearLayers({"tower"});
    EXPECT_EQ(model->GetPrefabByAssetName("tower", "Tower"), nullptr);
}

TEST(BundleVersionTest, ComparesPartByPart) {
    struct Case {
        const char* a;
        const char* b;
        int order;  // sign of a <=> b
    };
    // Parts compare as numbers, so 1.9.0 comes before 1.10.0 although text order would reverse
    // them. Missing parts count as zero, leading zeros are ignored, a suffix such as "-beta" sorts
    // before the plain version, and letters compare with each other in text order.
    const std::vector<Case> cases{
        {"1.10.0", "11.0.0", -1}, {"1.9.0", "1.10.0", -1}, {"1.2", "1.2.0", 0}, {"01.2", "1.2", 0},
        {"1.2-beta", "1.2", -1},  {"2.0", "1.99.99", 1},   {"", "0", 0},        {"1.a", "1.b", -1},
    };
    for (const auto& c : cases) {
        const auto order = BundleVersion::Parse(c.a) <=> BundleVersion::Parse(c.b);
        // The comparison result can only be tested against zero, so it is reduced to -1, 0 or 1 to
        // match the table.
        const int sign = order < 0 ? -1 : (order > 0 ? 1 : 0);
        EXPECT_EQ(sign, c.order) << c.a << " vs " << c.b;
    }
}

TEST(BundleCatalogueTest, RowsReadFromJsonWithMissingFieldsDefaulted) {
    // Version is given as a JSON number and Priority is left out. The row must still be read, with
    // Priority falling back to 0.
    const auto info =
        nlohmann::json::parse(
            R"({"root": "cdn", "list": [{"Key": "units", "Version": 2.5, "Size": 10}]})")
            .get<BundleInfoResponseVo>();
    ASSERT_EQ(info.list.size(), 1u);
    EXPECT_EQ(info.root, "cdn");
    EXPECT_EQ(info.list[0].Key, "units");
    EXPECT_EQ(info.list[0].Size, 10);
    EXPECT_EQ(info.list[0].Priority, 0);
}

}  // namespace
}  // namespace sv
