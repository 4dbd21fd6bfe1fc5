#pragma once

#include <memory>
#include <utility>

#include "framework/pool/IObjectPoolModel.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/services/AdCommandService.h"

namespace sv {

// The one static way in for code the container does not inject (weapons as they wake and when
// a unit enables one): the pool model, the level configuration and the interstitial loop of the
// game context bound last. The game context sets it when it binds them; it is never cleared by
// the game, so it keeps the last context's instances after that context is gone.
class GameContextLocator {
public:
    static IObjectPoolModel* GetPoolModel() { return poolModel().get(); }
    static ILevelConfigDataModel* GetLevelConfigDataModel() { return levelConfig().get(); }
    static AdCommandService* GetAdCommandService() { return adCommandService().get(); }

    static void SetPoolModel(std::shared_ptr<IObjectPoolModel> model) {
        poolModel() = std::move(model);
    }
    static void SetLevelConfigDataModel(std::shared_ptr<ILevelConfigDataModel> model) {
        levelConfig() = std::move(model);
    }
    static void SetAdCommandService(std::shared_ptr<AdCommandService> service) {
        adCommandService() = std::move(service);
    }
    // A test's new world.
    static void Reset() {
        poolModel().reset();
        levelConfig().reset();
        adCommandService().reset();
    }

private:
    static std::shared_ptr<IObjectPoolModel>& poolModel() {
        static std::shared_ptr<IObjectPoolModel> model;
        return model;
    }
    static std::shared_ptr<ILevelConfigDataModel>& levelConfig() {
        static std::shared_ptr<ILevelConfigDataModel> model;
        return model;
    }
    static std::shared_ptr<AdCommandService>& adCommandService() {
        static std::shared_ptr<AdCommandService> service;
        return service;
    }
};

}  // namespace sv
