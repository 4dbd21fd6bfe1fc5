/*
 * Times three kinds of UI work: a forced canvas pass over a full screen, a tap sent through the UI
 * driver, and the scrolling of a long recycling list. Each benchmark resets the engine, silences
 * the console, builds its own tree under a canvas and resets the engine again when done. The trees
 * are held by raw pointers, which must not be used after that last reset.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/GridLayoutGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/RecyclingScrollList.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIDriver.h"

namespace sv {
namespace {

// A busy lobby screen: a canvas with `screens` panels, each a grid of 24 cells holding an
// icon, a label and a button (about 100 objects per panel).
RectTransform* BuildScreens(int screens) {
    RectTransform* root = RectTransform::Create("UIRoot");
    root->gameObject()->AddComponent<Canvas>();
    for (int s = 0; s < screens; ++s) {
        RectTransform* panel = RectTransform::Create("Panel" + std::to_string(s), root);
        // Anchored to opposite corners, the panel stretches with its parent, and the negative size
        // delta leaves it 40 smaller in width and height. All panels cover the same area, one over
        // another.
        panel->SetAnchors({0, 0}, {1, 1});
        panel->SetSizeDelta({-40, -40});
        auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
        grid->cellSize = {240, 240};
        grid->spacing = {20, 20};
        for (int c = 0; c < 24; ++c) {
            RectTransform* cell = RectTransform::Create("Cell" + std::to_string(c), panel);
            cell->gameObject()->AddComponent<Image>();
            RectTransform* icon = RectTransform::Create("Icon", cell);
            // The icon takes no raycasts, so it does not catch a tap meant for the cell, which
            // carries the button.
            icon->gameObject()->AddComponent<Image>()->raycastTarget = false;
            RectTransform* label = RectTransform::Create("Label", cell);
            label->gameObject()->AddComponent<Text>()->SetText("Item " + std::to_string(c));
            cell->gameObject()->AddComponent<Button>();
        }
    }
    return root;
}

void BM_LayoutPass(benchmark::State& state) {
    Engine::Reset();
    Debug::SetConsoleEnabled(false);
    BuildScreens(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // Nothing touches the tree between passes, so this is the cost of a forced pass over an
        // unchanged screen.
        Canvas::ForceUpdateCanvases();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * 97);
    Engine::Reset();
}
BENCHMARK(BM_LayoutPass)->Arg(1)->Arg(4);

void BM_TapThroughTheEventSystem(benchmark::State& state) {
    Engine::Reset();
    Debug::SetConsoleEnabled(false);
    // Building the screens stays outside the loop; each iteration is one whole tap at the same
    // fixed point.
    BuildScreens(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        UIDriver::Tap(Vector2(300, 1500));
    }
    Engine::Reset();
}
BENCHMARK(BM_TapThroughTheEventSystem)->Arg(1)->Arg(4);

// A 1,000-item recycling list scrolled by one cell per frame.
void BM_RecyclingListScroll(benchmark::State& state) {
    Engine::Reset();
    Debug::SetConsoleEnabled(false);
    RectTransform* root = RectTransform::Create("UIRoot");
    root->gameObject()->AddComponent<Canvas>();
    RectTransform* area = RectTransform::Create("List", root);
    area->SetSizeDelta({800, 1200});
    RectTransform* content = RectTransform::Create("Content", area);
    auto* scroll = area->gameObject()->AddComponent<ScrollRect>();
    scroll->content = content;
    // The template hangs under the root instead of the scrolled content and is switched off, so it
    // does not show up as a row of its own.
    RectTransform* cell = RectTransform::Create("Cell", root);
    cell->gameObject()->AddComponent<Text>();
    cell->gameObject()->SetActive(false);
    auto* list = area->gameObject()->AddComponent<RecyclingScrollList>();
    list->cellTemplate = cell->gameObject();
    list->cellSize = {800, 150};
    // Writes the item's index into the cell's text, so a cell that is used again for another item
    // gets a new label.
    list->SetFillCallback([](int index, GameObject* go) {
        go->GetComponent<Text>()->SetText(std::to_string(index));
    });
    // The template, the cell size and the fill callback are all set before Init is told the number
    // of items.
    list->Init(1000);
    float offset = 0;
    for (auto _ : state) {
        // Moves on by one cell height per frame. The offset climbs to 140100 after 934 steps, and
        // the next step returns it to 0. With 1000 cells of 150 the content is 150000 long, so the
        // 1200-high view never runs past its end.
        offset = offset > 140000 ? 0 : offset + 150;
        content->SetAnchoredPosition({0, offset});
        Engine::Step(1.0f / 60);
    }
    Engine::Reset();
}
BENCHMARK(BM_RecyclingListScroll);

}  // namespace
}  // namespace sv
