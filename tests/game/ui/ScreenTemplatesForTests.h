#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/screen/ScreenResources.h"
#include "game/ui/ScreenTemplates.h"
#include "platform/engine/ObjectBuilder.h"
#include "platform/engine/Resources.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace sv::test {

// Stand-in templates on real screen keys: the real view and mediator on a bare screen, so a
// test sees the screen bases and the manager without a screen's own content.
class TestScreenTemplates {
public:
    template <class TView>
    void Add(std::string_view key, bool startHidden = false) {
        const std::string path = ScreenTemplatePath(std::string(key));
        Resources::ReplaceTemplateWith<RectTransform>(path, [startHidden](ObjectBuilder& t) {
            auto* rect = static_cast<RectTransform*>(t.transform());
            rect->SetSizeDelta({1080, 400});
            t.Add<CanvasGroup>();
            t.Add<Image>();
            auto& view = t.Add<TView>();
            if constexpr (requires { view.startHidden; }) {
                view.startHidden = startHidden;
            }
        });
        paths_.push_back(path);
    }

    // Back to the game's own templates.
    ~TestScreenTemplates() {
        for (const std::string& path : paths_) {
            Resources::Unregister(path);
        }
        RegisterScreenTemplates();
    }

private:
    std::vector<std::string> paths_;
};

}  // namespace sv::test
