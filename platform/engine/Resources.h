#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/CallSite.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/ResourceRequest.h"
#include "platform/engine/TextAsset.h"

namespace sv {

// Builds a template's hierarchy under its root (named after the path's last part).
using TemplateBuilder = std::function<void(ObjectBuilder&)>;
// Makes any other kind of asset.
using AssetFactory = std::function<std::unique_ptr<Object>()>;

// Assets by resource path, loaded once and kept: templates and other objects made by
// builders registered under their path, then text assets read from the assets folder
// ("<root>/<path>.json", else "<root>/<path>.txt"). A path with nothing of the asked kind
// gives null; Load logs nothing itself and never throws.
//
// The assets folder: SetAssetsRoot if set, else $STORMVALE_ASSETS, else the nearest
// "assets" (a build's) or "share/stormvale/assets" (an installed game's) at or above the
// executable's own folder.
class Resources {
public:
    // Builders are kept across engine resets. A registration is known by the line that makes
    // it: the same line registering its path again (the pack registered once more) replaces
    // the builder; another line registering a taken path is an error naming both lines, and the
    // path keeps its first builder.
    static void RegisterTemplate(std::string path, TemplateBuilder builder, CallSite where = {});
    // The same with a root transform of a derived kind (a screen's RectTransform).
    template <class TRootTransform>
    static void RegisterTemplateWith(std::string path, TemplateBuilder builder,
                                     CallSite where = {}) {
        RegisterTemplateEntry(std::move(path), std::move(builder), &MakeRoot<TRootTransform>,
                              where);
    }
    static void RegisterAsset(std::string path, AssetFactory factory, CallSite where = {});
    // Swap a path's builder on purpose (a test's variant of a shipped file) without taking the
    // path: its registrant's next registration puts the registrant's own builder back.
    static void ReplaceAsset(std::string path, AssetFactory factory);
    template <class TRootTransform>
    static void ReplaceTemplateWith(std::string path, TemplateBuilder builder) {
        StoreTemplate(std::move(path), std::move(builder), &MakeRoot<TRootTransform>);
    }
    // Frees the path for a registration from anywhere.
    static void Unregister(std::string_view path);

    template <class T = Object>
    static T* Load(std::string_view path) {
        return dynamic_cast<T*>(LoadObject(path));
    }
    static Object* LoadObject(std::string_view path);

    // Completes at the start of a later frame than the one it was made in, in request order.
    static ResourceRequestPtr LoadAsync(std::string_view path);

    // The text file a path reads from: "<path>.json", else "<path>.txt", named relative to the
    // assets folder, with its contents. Nothing for a missing file or an unsafe path. Lets a
    // factory registered under a path read its own file.
    struct TextFile {
        std::string file;
        std::string text;
    };
    static std::optional<TextFile> ReadTextFile(std::string_view path);

    // Empty when no folder of the search holds the assets.
    static std::filesystem::path assetsRoot();
    static void SetAssetsRoot(std::filesystem::path root);
    // Where assetsRoot looks, in order: the folder set or $STORMVALE_ASSETS alone when there is
    // one, else the places near the executable (for the error that none holds the assets).
    static std::vector<std::filesystem::path> assetsFoldersLookedIn();

    // Test switch: while held, asynchronous requests wait until CompleteRequest releases
    // them, in whatever order a test chooses.
    static void SetHoldRequests(bool hold);
    static std::size_t pendingRequestCount();
    // Completes the oldest pending request for `path` now; false when there is none.
    static bool CompleteRequest(std::string_view path);

private:
    using RootMaker = GameObject* (*)(std::string name);
    struct TemplateEntry {
        TemplateBuilder build;
        RootMaker makeRoot;
    };
    template <class TRootTransform>
    static GameObject* MakeRoot(std::string name) {
        static_assert(std::is_base_of_v<Transform, TRootTransform>,
                      "a template's root takes a transform type");
        return GameObject::Make(std::move(name), true, std::make_unique<TRootTransform>(),
                                &GameObject::CloneAs<TRootTransform>);
    }
    static void RegisterTemplateEntry(std::string path, TemplateBuilder builder, RootMaker makeRoot,
                                      CallSite where);
    static void StoreTemplate(std::string path, TemplateBuilder builder, RootMaker makeRoot);
    // Whether `where` may register `path` (it is free or already `where`'s); logs the clash.
    static bool Claim(const std::string& path, CallSite where);

    struct State;
    static State& state();
    static void RunRequests();
    static void Reset();
    static void Finish(const ResourceRequestPtr& request);
    static Object* Build(const std::string& path);
    static std::unique_ptr<Object> ReadTextAsset(const std::string& path);
};

}  // namespace sv
