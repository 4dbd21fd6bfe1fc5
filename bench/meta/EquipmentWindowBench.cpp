#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/support/ShippedLevelBoot.h"
#include "game/core/app/ApplicationContext.h"
#include "game/core/app/RunningGame.h"
#include "game/core/contexts/UIContext.h"
#include "game/core/contexts/UIRoot.h"
#include "game/data/models/IGlobalModel.h"
#include "game/data/models/PlayerModel.h"
#include "game/data/screens/LobbyScreens.h"
#include "game/data/screens/ScreenSignalsExt.h"
#include "game/entities/templates/DataPack.h"
#include "game/meta/equipment/EquipmentService.h"
#include "game/ui/lobby/EquipmentWindow.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/store/MemorySaveStore.h"

namespace sv {
namespace {

constexpr int kOwned = 500;

// A bag of every shipped item at every rarity, over and over, up to `count` records.
std::vector<EquipmentAddress> Bag(int count) {
    const std::vector<std::pair<EquipmentType, const char*>> items{
        {EquipmentType::Helmet, "helmet_recruit"}, {EquipmentType::Helmet, "helmet_ranger"},
        {EquipmentType::Armor, "armor_vest"},      {EquipmentType::Armor, "armor_plate"},
        {EquipmentType::Belt, "belt_ammo"},        {EquipmentType::Boots, "boots_combat"},
        {EquipmentType::Aura, "aura_rally"}};
    std::vector<EquipmentAddress> bag;
    for (int i = 0; i < count; ++i) {
        const auto& [type, id] = items[static_cast<std::size_t>(i) % items.size()];
        EquipmentAddress address;
        address.Type = type;
        address.ItemId = id;
        address.Rarity = static_cast<ItemRarityType>(1 + i % 5);
        address.Index = i;
        bag.push_back(address);
    }
    return bag;
}

// The lobby of a player past the third level with 500 items, and the equipment section open.
EquipmentWindow* OpenSectionOverAFullBag(benchmark::State& state) {
    Debug::SetConsoleEnabled(false);
    if (const auto faults = RegisterDataPack(); !faults.empty()) {
        state.SkipWithError(faults.front().c_str());
        return nullptr;
    }
    auto store = std::make_shared<MemorySaveStore>();
    store->Save(PlayerModel::kLoadLevelIndex, 3);
    bench::StartOnMemoryStore(store);
    for (int frame = 0; frame < 120; ++frame) {
        Engine::Step(bench::kStep);
    }
    auto* root = RunningGame::FindRoot<UIRoot>("UIRoot");
    const auto ui = root ? std::dynamic_pointer_cast<UIContext>(root->currentContext()) : nullptr;
    if (!ui) {
        state.SkipWithError("no UI root");
        return nullptr;
    }
    ui->crossContextBinder()->GetInstance<IGlobalModel>()->SetInventory(Bag(kOwned));
    ScreenSignalsExt::OpenSync(*ui->ScreenSignals, LobbyScreens::EquipmentSection);
    Engine::Step(bench::kStep);
    for (const PanelRef& panel : ui->screenModel->CurrentPanels()) {
        if (panel && panel->vo() && panel->vo()->Key() == LobbyScreens::EquipmentSection) {
            return panel->GetGameObject()->GetComponent<EquipmentWindow>();
        }
    }
    state.SkipWithError("the equipment section did not open");
    return nullptr;
}

// One helmet put on over the other: the service saves, the section refreshes inside the
// dispatch (500 records sorted, the list's cells refilled) and its alerts start.
void BM_EquipOverFiveHundredOwnedItems(benchmark::State& state) {
    EquipmentWindow* window = OpenSectionOverAFullBag(state);
    if (window == nullptr) {
        Engine::Reset();
        return;
    }
    const auto equipment =
        MVCContext::firstContext()->crossContextBinder()->GetInstance<EquipmentService>();
    const auto global = MVCContext::firstContext()->crossContextBinder()->GetInstance<IGlobalModel>();
    int next = 0;
    for (auto _ : state) {
        equipment->Equip(global->Inventory()[static_cast<std::size_t>(next)]);
        next = next == 0 ? 1 : 0;  // the two helmets in turn
    }
    benchmark::DoNotOptimize(window->currentInventory().size());
    state.counters["owned"] = kOwned;
    Engine::Reset();
    ApplicationContext::HandIn({});
    Debug::SetConsoleEnabled(true);
}
BENCHMARK(BM_EquipOverFiveHundredOwnedItems)->Unit(benchmark::kMicrosecond);

// The section's own part of that equip: the 500 records sorted and the list's cells refilled,
// from a record built once (the service's reading of the saved bag left out).
void BM_SectionRefreshOverFiveHundredOwnedItems(benchmark::State& state) {
    EquipmentWindow* window = OpenSectionOverAFullBag(state);
    if (window == nullptr) {
        Engine::Reset();
        return;
    }
    auto* handler = window->gameObject()->GetComponent<EquipmentHandler>();
    const EquipmentWindow::Data data = handler->GetEquipmentWindowData();
    for (auto _ : state) {
        window->SetUp(data);
    }
    benchmark::DoNotOptimize(window->currentInventory().size());
    Engine::Reset();
    ApplicationContext::HandIn({});
    Debug::SetConsoleEnabled(true);
}
BENCHMARK(BM_SectionRefreshOverFiveHundredOwnedItems)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace sv
