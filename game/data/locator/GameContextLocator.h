#pragma once

#include <memory>
#include <utility>

#include "framework/pool/IObjectPoolModel.h"
#include "game/data/models/ILevelConfigDataModel.h"

namespace sv {

// The one static way in for code the container does not inject (weapons as they wake and when
// a unit enables one): the pool model and the level configuration of the game context bound
// last. The game context sets it when it binds them; it is never cleared by the game.
class GameContextLocator {
public:
    static IObjectPoolModel* GetPoolModel() { return poolModel().get(); }
    static ILevelConfigDataModel* GetLevelConfigDataModel() { return levelConfig().get(); }

    static void SetPoolModel(std::shared_ptr<IObjectPoolModel> model) {
        poolModel() = std::move(model);
    }
    static void SetLevelConfigDataModel(std::shared_ptr<ILevelConfigDataModel> model) {
        levelConfig() = std::move(model);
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
};

}  // namespace sv
