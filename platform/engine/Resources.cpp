/*
 * Answers load requests by path: from a cache of live objects, else by running the builder
 * registered for the path, else by reading a text file under the assets folder. Builders are only
 * stored at registration and run at the first load, so they may load or register further paths
 * themselves. Asynchronous requests wait in a queue that a frame-start system drains, and they end
 * in the same load as direct calls. All of this shares one state object, whose first use also
 * registers that system and its reset.
 */
#include "platform/engine/Resources.h"

#include <cstdint>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <variant>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Lifecycle.h"
#include "platform/engine/PlayerLoop.h"
#include "platform/engine/Time.h"

namespace sv {

struct Resources::State {
    // A path has one builder, either a template or an asset factory, so storing one kind replaces
    // the other. The transparent comparison lets a string_view be looked up without making a
    // string.
    std::map<std::string, std::variant<TemplateEntry, AssetFactory>, std::less<>> builders;
    std::map<std::string, std::string, std::less<>> registeredBy;  // path -> "file:line"
    // Handles only, which own nothing: an entry whose object was destroyed tests false, and the
    // next load builds the object again.
    std::map<std::string, Ref<Object>, std::less<>> loaded;
    std::vector<std::unique_ptr<Object>> owned;  // assets that are not game objects
    struct Pending {
        ResourceRequestPtr request;
        std::int64_t frame;  // the frame it was made in
    };
    std::deque<Pending> pending;
    bool hold = false;
    std::optional<std::filesystem::path> rootOverride;
};

Resources::State& Resources::state() {
    // The static initializer runs once, so the system is added a single time, however often the
    // state is asked for.
    static State s = [] {
        PlayerLoop::AddSystem(FramePhase::FrameStart, LoopOrder::ResourceLoading,
                              "resource requests", &RunRequests, &Reset);
        return State{};
    }();
    return s;
}

namespace {

// Resource paths stay inside the assets folder: relative, no "." or ".." parts.
bool IsSafePath(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos ||
        path.find('\0') != std::string_view::npos) {
        return false;
    }
    // Checks each part between slashes. "a/b" gives "a", then "b", and then start is 4, past the
    // size of 3, which ends the loop. The <= matters for a trailing slash: in "a/" the last start
    // equals the size, and the empty part found there refuses the path.
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        const std::string_view part = path.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::string LastPart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// "assets" and "share/stormvale/assets" in the executable's folder and in the eight above it.
std::vector<std::filesystem::path> AssetsFoldersNearExecutable() {
    std::vector<std::filesystem::path> folders;
    std::error_code error;
    std::filesystem::path dir =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    if (error) {
        return folders;
    }
    // Nearest folder first, as the search takes the first one that exists. The root folder is its
    // own parent, so the check below stops the climb there instead of listing it again.
    for (int up = 0; !dir.empty() && up <= 8; ++up) {
        folders.push_back(dir / "assets");
        folders.push_back(dir / "share" / "stormvale" / "assets");
        if (dir == dir.parent_path()) {
            break;
        }
        dir = dir.parent_path();
    }
    return folders;
}

std::filesystem::path AssetsNearExecutable() {
    for (const std::filesystem::path& folder : AssetsFoldersNearExecutable()) {
        // A folder that is not there sets the error code; that only means "look further".
        std::error_code missing;
        if (std::filesystem::is_directory(folder, missing)) {
            return folder;
        }
    }
    return {};
}

// "game/ui/ScreenTemplates.cpp:22": the file relative to the source tree, as this file's own
// name shows where the tree starts.
std::string SiteName(const CallSite& where) {
    constexpr std::string_view kThisFile = "platform/engine/Resources.cpp";
    const std::string_view self = __FILE__;
    std::string_view file = where.file;
    if (self.ends_with(kThisFile)) {
        const std::string_view root = self.substr(0, self.size() - kThisFile.size());
        if (file.starts_with(root)) {
            file.remove_prefix(root.size());
        }
    }
    return std::string(file) + ":" + std::to_string(where.line);
}

}  // namespace

// Tells whether `where` may set the builder of `path`. The same call site running again is let
// through and its new builder replaces the old one; a different site is logged and refused until
// the path is unregistered.
bool Resources::Claim(const std::string& path, CallSite where) {
    const std::string site = SiteName(where);
    const auto [it, added] = state().registeredBy.try_emplace(path, site);
    if (added || it->second == site) {
        return true;
    }
    Debug::LogError("Resources: \"" + path + "\" is registered by " + it->second +
                    " and again by " + site + "; the first registration is kept.");
    return false;
}

void Resources::RegisterTemplate(std::string path, TemplateBuilder builder, CallSite where) {
    RegisterTemplateEntry(
        std::move(path), std::move(builder),
        [](std::string name) { return GameObject::Make(std::move(name), true); }, where);
}

void Resources::RegisterTemplateEntry(std::string path, TemplateBuilder builder, RootMaker makeRoot,
                                      CallSite where) {
    if (Claim(path, where)) {
        StoreTemplate(std::move(path), std::move(builder), makeRoot);
    }
}

void Resources::StoreTemplate(std::string path, TemplateBuilder builder, RootMaker makeRoot) {
    state().builders.insert_or_assign(std::move(path), TemplateEntry{std::move(builder), makeRoot});
}

void Resources::RegisterAsset(std::string path, AssetFactory factory, CallSite where) {
    if (Claim(path, where)) {
        ReplaceAsset(std::move(path), std::move(factory));
    }
}

// Stores without a claim, so it overwrites whatever builder the path has and leaves the recorded
// call site as it was.
void Resources::ReplaceAsset(std::string path, AssetFactory factory) {
    state().builders.insert_or_assign(std::move(path), std::move(factory));
}

void Resources::Unregister(std::string_view path) {
    State& s = state();
    if (auto it = s.builders.find(path); it != s.builders.end()) {
        s.builders.erase(it);
    }
    if (auto it = s.registeredBy.find(path); it != s.registeredBy.end()) {
        s.registeredBy.erase(it);
    }
}

// Only paths that passed the check below get into the cache, so a hit needs no check of its own. A
// null result is not cached: a path that gave nothing is tried again at the next load.
Object* Resources::LoadObject(std::string_view path) {
    State& s = state();
    if (auto it = s.loaded.find(path); it != s.loaded.end() && it->second) {
        return it->second.object();
    }
    if (!IsSafePath(path)) {
        return nullptr;
    }
    const std::string key(path);
    Object* object = Build(key);
    if (object != nullptr) {
        s.loaded.insert_or_assign(key, Ref<Object>(object));
    }
    return object;
}

// Makes the object anew, without looking at the cache. A registered builder wins over a text file
// of the same path, and a builder that throws a std::exception is logged and gives null.
Object* Resources::Build(const std::string& path) {
    State& s = state();
    auto it = s.builders.find(path);
    if (it == s.builders.end()) {
        std::unique_ptr<Object> text = ReadTextAsset(path);
        Object* raw = text.get();
        if (raw != nullptr) {
            s.owned.push_back(std::move(text));
        }
        return raw;
    }
    if (auto* factory = std::get_if<AssetFactory>(&it->second)) {
        const AssetFactory make = *factory;  // the factory may register others meanwhile
        std::unique_ptr<Object> asset;
        try {
            asset = make();
        } catch (const std::exception& e) {
            Debug::LogException(e, "Resources: making \"" + path + "\"");
        }
        Object* raw = asset.get();
        if (raw != nullptr) {
            s.owned.push_back(std::move(asset));
        }
        return raw;
    }
    // Copied for the same reason as the factory above: the builder may replace or unregister its
    // own path while it runs.
    const TemplateEntry entry = std::get<TemplateEntry>(it->second);
    const TemplateBuilder& build = entry.build;
    // The root is named after the last part of the path: "Units/Soldier" gives "Soldier". It does
    // not go into `owned`, which holds no game objects.
    GameObject* root = entry.makeRoot(LastPart(path));
    try {
        ObjectBuilder builder(*root);
        build(builder);
    } catch (const std::exception& e) {
        Debug::LogException(e, "Resources: building template \"" + path + "\"");
        // The half-built root is freed, so no later load can meet it.
        Lifecycle::DiscardTemplate(*root);
        return nullptr;
    }
    return root;
}

std::unique_ptr<Object> Resources::ReadTextAsset(const std::string& path) {
    std::optional<TextFile> file = ReadTextFile(path);
    if (!file) {
        return nullptr;
    }
    return std::make_unique<TextAsset>(LastPart(path), std::move(file->text));
}

std::optional<Resources::TextFile> Resources::ReadTextFile(std::string_view path) {
    const std::filesystem::path root = assetsRoot();
    if (root.empty() || !IsSafePath(path)) {
        return std::nullopt;
    }
    // The first extension that exists decides: with both "a.json" and "a.txt" present, "a" is the
    // JSON file, and a failure to open it gives nothing rather than falling back to the other.
    for (const char* extension : {".json", ".txt"}) {
        std::string name = std::string(path) + extension;
        const std::filesystem::path file = root / name;
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) {
            continue;
        }
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in.good() && !in.eof()) {
            return std::nullopt;
        }
        return TextFile{std::move(name), text.str()};
    }
    return std::nullopt;
}

ResourceRequestPtr Resources::LoadAsync(std::string_view path) {
    auto request = std::make_shared<ResourceRequest>(std::string(path));
    state().pending.push_back({request, Time::frameCount()});
    return request;
}

void Resources::Finish(const ResourceRequestPtr& request) {
    request->SetAsset(LoadObject(request->path()));
    request->Complete();
}

void Resources::RunRequests() {
    State& s = state();
    if (s.hold) {
        return;
    }
    // Only requests of earlier frames: one made this frame (by a scene built at its start, or
    // by a completion callback below) waits for the next.
    const std::int64_t frame = Time::frameCount();
    // Requests are queued in frame order, so the loop can stop at the first one that is too new:
    // with frames 10, 10 and 11 queued, a run in frame 11 takes two. They leave the queue before
    // any is finished, because a completion callback may change the queue.
    std::vector<ResourceRequestPtr> due;
    while (!s.pending.empty() && s.pending.front().frame < frame) {
        due.push_back(std::move(s.pending.front().request));
        s.pending.pop_front();
    }
    for (const auto& request : due) {
        Finish(request);
    }
}

void Resources::SetHoldRequests(bool hold) {
    state().hold = hold;
}
std::size_t Resources::pendingRequestCount() {
    return state().pending.size();
}

// Finishes the oldest request for `path` at once, even while requests are held or in the frame it
// was made. False when none is waiting.
bool Resources::CompleteRequest(std::string_view path) {
    auto& pending = state().pending;
    auto it = std::find_if(pending.begin(), pending.end(),
                           [&](const auto& p) { return p.request->path() == path; });
    if (it == pending.end()) {
        return false;
    }
    // The copy keeps the request alive past the erase, which comes first because a completion
    // callback may add to the queue and invalidate the iterator.
    ResourceRequestPtr request = it->request;
    pending.erase(it);
    Finish(request);
    return true;
}

// An override comes first, then the environment variable, read anew at each call, then the folder
// search, done once per process. An empty result means that no text file can be found.
std::filesystem::path Resources::assetsRoot() {
    State& s = state();
    if (s.rootOverride) {
        return *s.rootOverride;
    }
    if (const char* env = std::getenv("STORMVALE_ASSETS"); env != nullptr && *env != '\0') {
        return env;
    }
    static const std::filesystem::path nearExecutable = AssetsNearExecutable();
    return nearExecutable;
}

// Follows the same precedence as assetsRoot, so the two must change together, but lists every
// candidate whether or not it exists.
std::vector<std::filesystem::path> Resources::assetsFoldersLookedIn() {
    State& s = state();
    if (s.rootOverride) {
        return {*s.rootOverride};
    }
    if (const char* env = std::getenv("STORMVALE_ASSETS"); env != nullptr && *env != '\0') {
        return {env};
    }
    return AssetsFoldersNearExecutable();
}

void Resources::SetAssetsRoot(std::filesystem::path root) {
    State& s = state();
    s.rootOverride = std::move(root);
    // Text read from the old folder must not answer for the new one.
    std::erase_if(s.loaded, [](const auto& entry) {
        return dynamic_cast<TextAsset*>(entry.second.object()) != nullptr;
    });
}

// Registrations are kept, so every registered path can be built again afterwards. Requests still
// waiting are dropped without being completed.
void Resources::Reset() {
    State& s = state();
    s.loaded.clear();
    s.owned.clear();
    s.pending.clear();
    s.hold = false;
    s.rootOverride.reset();
}

}  // namespace sv
