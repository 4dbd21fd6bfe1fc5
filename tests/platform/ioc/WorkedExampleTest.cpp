// How game code uses the container: one shared binder, one context binder on top of it, a
// singleton model, a two-value signal, a listener, and a class with injected members.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ioc/BindingExtension.h"
#include "platform/ioc/Inject.h"
#include "platform/ioc/InjectionBinder.h"
#include "platform/ioc/Signal.h"

namespace sv {
namespace {

struct UnitVo {
    std::string name;
    int health = 100;
};

// A signal group: a plain class whose fields are signals, one shared instance.
struct GameplaySignals {
    Signal<UnitVo, bool> OnUnitDamaged;
};

class IPlayerModel {
public:
    virtual ~IPlayerModel() = default;
    virtual int damageTaken() const = 0;
    virtual void AddDamage(int amount) = 0;
};

class PlayerModel : public IPlayerModel, public Injectable {
public:
    int damageTaken() const override { return damage_; }
    void AddDamage(int amount) override { damage_ += amount; }

private:
    int damage_ = 0;
};

// A service with injected members; it starts listening once it is filled. Listening by `this`
// needs the service to know its owner, so that a dispatch never calls it once it is freed.
class DamageService : public Injectable, public std::enable_shared_from_this<DamageService> {
public:
    Inject<IPlayerModel> playerModel{this};
    Inject<GameplaySignals> signals{this};
    Inject<int> damagePerHit{this, "damagePerHit"};

    void OnUnitDamaged(const std::shared_ptr<UnitVo>& unit, bool critical) {
        unit->health -= critical ? 2 * *damagePerHit : *damagePerHit;
        playerModel->AddDamage(*damagePerHit);
    }

    bool listening = false;

protected:
    void PostConstruct() override {
        signals->OnUnitDamaged.AddListener(this, &DamageService::OnUnitDamaged);
        listening = true;
    }
};

TEST(WorkedExample, ContextBindsModelSignalsAndServiceThatListens) {
    auto shared = std::make_shared<InjectionBinder>();
    auto context = std::make_shared<InjectionBinder>(shared);

    // Models and signal groups are cross-context singletons; configuration is local.
    BindingExtension::BindCrossContextSingleton<IPlayerModel, PlayerModel>(*context);
    BindingExtension::BindCrossContextSingleton<GameplaySignals>(*context);
    context->Bind<int>().ToName("damagePerHit").ToValue(7);
    context->Bind<DamageService>().ToSingleton();

    const auto service = context->GetInstance<DamageService>();
    EXPECT_TRUE(service->listening);

    auto unit = std::make_shared<UnitVo>(UnitVo{"scout"});
    context->GetInstance<GameplaySignals>()->OnUnitDamaged.Dispatch(unit, true);

    EXPECT_EQ(unit->health, 86);
    EXPECT_EQ(shared->GetInstance<IPlayerModel>()->damageTaken(), 7);
    EXPECT_EQ(context->GetInstance<IPlayerModel>(), shared->GetInstance<IPlayerModel>());

    context->GetInstance<GameplaySignals>()->OnUnitDamaged.RemoveListener(
        service.get(), &DamageService::OnUnitDamaged);
    context->UnbindAll();
    shared->UnbindAll();
}

}  // namespace
}  // namespace sv
