#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/pool/ObjectPoolModel.h"
#include "game/data/enums/PoolKey.h"
#include "game/data/locator/GameContextLocator.h"
#include "game/data/models/ILevelConfigDataModel.h"
#include "game/data/vo/UnitVo.h"
#include "game/entities/units/BaseUnitMono.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/store/Pcg32Random.h"
#include "platform/store/Random.h"

namespace sv {

// The weapon table of a level's configuration; the battlefield reads nothing else of it.
class WeaponTable : public ILevelConfigDataModel {
public:
    std::unordered_map<WeaponType, std::shared_ptr<WeaponVo>> rows;

    PoolKey GetPlayerPoolKey() override { return PoolKey::PlayerPrefab; }
    const LevelVo& GetLevelCycled(std::int32_t) override { return level_; }
    const LevelSetupVo& GetLevelSetup(std::int32_t) override { return setup_; }
    const LevelSetupVo& GetLevelSetup(std::string_view) override { return setup_; }
    bool GetWeaponConfig(WeaponType type, std::shared_ptr<WeaponVo>& weapon) override {
        const auto found = rows.find(type);
        weapon = found != rows.end() ? found->second : nullptr;
        return weapon != nullptr;
    }

private:
    LevelVo level_;
    LevelSetupVo setup_;
};

// Where a spawned unit stands.
struct Pose {
    Vector3 position;
    Quaternion rotation = Quaternion::identity();
};

// A clean battlefield for each test: a fresh world, a seeded Random, and pools filled from
// templates registered by key, so units come and go the way the unit manager moves them. The
// game context's locator hands out these pools and this weapon table, as a running game's
// context would.
class BattlefieldTest : public ::testing::Test {
protected:
    static constexpr std::int32_t kSeed = 1234;

    void SetUp() override {
        Engine::Reset();
        Debug::SetConsoleEnabled(false);
        Random::SetSource(std::make_shared<Pcg32Random>());
        Random::InitState(kSeed);
        GameContextLocator::SetPoolModel(poolModel_);
        GameContextLocator::SetLevelConfigDataModel(weaponTable_);
    }
    void TearDown() override {
        records_.clear();
        Engine::Reset();
        GameContextLocator::SetPoolModel(nullptr);
        GameContextLocator::SetLevelConfigDataModel(nullptr);
        Debug::SetConsoleEnabled(true);
    }

    // A template under `key`: an inactive root named after the key, shaped by `build`.
    GameObject* RegisterTemplate(const std::string& key, const std::function<void(GameObject&)>& build,
                                 int count = 2) {
        GameObject* root = GameObject::Create(key);
        build(*root);
        root->SetActive(false);
        pool.Pool(key, root, count);
        return root;
    }

    // A unit record for `key` bound to a pooled object, placed at `pose`.
    BaseUnitMono* Spawn(PoolKey key, std::int32_t team, const Pose& pose = {},
                        std::vector<std::int32_t> healthLevels = {100}) {
        const std::string name = Enum<PoolKey>::ToString(key);
        GameObject* go = pool.Get(name);
        if (go == nullptr) {
            ADD_FAILURE() << "no pool " << name;
            return nullptr;
        }
        auto* unit = go->GetComponent<BaseUnitMono>();
        auto vo = std::make_shared<UnitVo>();
        vo->id = name + "#" + std::to_string(records_.size());
        vo->name = name;
        vo->team = team;
        vo->poolKey = key;
        vo->gameObjectRef = go;
        vo->unitStatsVo.healthLevels = std::move(healthLevels);
        vo->unitStatsVo.SetHealth(1);
        records_.push_back(vo);
        unit->SetPoolKey(name);
        unit->SetVo(vo);
        go->transform()->SetPositionAndRotation(pose.position, pose.rotation);
        return unit;
    }

    void Return(BaseUnitMono* unit) { pool.Return(unit->gameObject()); }

    // A row of the weapon table, shared by every weapon of its type.
    std::shared_ptr<WeaponVo> AddWeaponRow(WeaponType type, float fireDelay = 1.0f, float shootRange = 10.0f) {
        auto row = std::make_shared<WeaponVo>();
        row->weaponType = type;
        row->bulletKey = PoolKey::Bullet_Mauser;
        row->damageChance = 0.5f;
        row->fireDelay = fireDelay;
        row->damage = 10;
        row->projectileSpeed = 40.0f;
        row->shootRange = shootRange;
        weaponTable_->rows[type] = row;
        return row;
    }

private:
    std::shared_ptr<ObjectPoolModel> poolModel_ = std::make_shared<ObjectPoolModel>();
    std::shared_ptr<WeaponTable> weaponTable_ = std::make_shared<WeaponTable>();

protected:
    ObjectPoolModel& pool = *poolModel_;

private:
    // The level's unit model owns the records; here the fixture does.
    std::vector<std::shared_ptr<UnitVo>> records_;
};

}  // namespace sv
