/*
 * Times one signal dispatch that the command binder turns into three command runs. Two injection
 * binders are set up, a context over a shared parent: the command binder is bound in the context
 * and the score model in the parent. Each command gets that model and the signal's two values
 * through its injected members and adds to the score.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/command/MVCCommand.h"
#include "framework/command/MVCSignalCommandBinder.h"
#include "platform/ioc/Signal.h"

namespace sv {
namespace {

struct UnitVo {
    int health = 10;
};
struct IScoreModel {
    virtual ~IScoreModel() = default;
    int score = 0;
};
struct ScoreModel : IScoreModel {};

// Three injected members each: a model, and the signal's two values.
template <int N>
class ScoreCommand : public MVCCommand<> {
public:
    Inject<IScoreModel> model{this};
    Inject<UnitVo> unit{this};
    Inject<bool> critical{this};

    // With the default health of 10 and critical true, the commands with N of 1, 2 and 3 add 11,
    // 12 and 13.
    void Execute() override { model->score += unit->health + (*critical ? N : 0); }
};

// One dispatch of a two-value signal bound to a default row of three commands.
void BM_DispatchToDefaultRowOfThreeCommands(benchmark::State& state) {
    auto shared = std::make_shared<InjectionBinder>();
    auto context = std::make_shared<InjectionBinder>(shared);
    context->Bind<InjectionBinder>().ToValue(context);
    context->Bind<IMVCCommandBinder>()
        .Bind<MVCCommandBinder>()
        .To<MVCSignalCommandBinder>()
        .ToSingleton();
    shared->Bind<IScoreModel>().To<ScoreModel>().ToSingleton();
    const auto binder = context->GetInstance<MVCCommandBinder>();

    Signal<UnitVo, bool> signal;
    binder->Bind(signal).To<ScoreCommand<1>>().To<ScoreCommand<2>>().To<ScoreCommand<3>>();
    const auto unit = std::make_shared<UnitVo>();
    for (auto _ : state) {
        signal.Dispatch(unit, true);
    }
    benchmark::DoNotOptimize(shared->GetInstance<IScoreModel>()->score);

    // The context was bound as a value inside itself, so the bindings are cleared by hand instead
    // of being left to the destructors.
    binder->OnRemove();
    binder->UnbindAll();
    context->UnbindAll();
    shared->UnbindAll();
}
BENCHMARK(BM_DispatchToDefaultRowOfThreeCommands);

}  // namespace
}  // namespace sv
