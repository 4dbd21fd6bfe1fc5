#pragma once

#include <cstdint>

#include "platform/store/EnumTable.h"

namespace sv {

// The object pool (and template) of a scene object; each value's name is its pool key. The numbers
// are stored in saves and design data: never reorder.
SV_ENUM(PoolKey, std::int32_t, None, TestUnit, Test_Building, Solider_Rifle_F, Solider_Rifle_E,
        PlayerPrefab, HQ_Tent_1, DogTag, HQ_Dispanser_1, HQ_RankArea_1, HQ_TankHangar_1,
        HQ_ChargeArea_1, HQ_SoliderStack_1, Flag_Enemy_1, Tank_1_F, Tank_1_E, Bullet_Mauser,
        HQ_AmmoProducer_1, HQ_Tank_Stack_1, Bullet_Tank, HQ_Heal_Zone_1, Soldier_Big_F,
        Soldier_Big_E, HQ_NukeBuilding_1, HQ_MedicTent_1, Solider_LifeSaver_F, HQ_StorageBox_1,
        Building_DropBox_1, HQ_Mortart_1, Bullet_Mortar, Bullet_Flamethrower, Mount_Horse_1,
        Mount_Jeep_1, Mount_Motorcycle_1, Mount_MotorcycleSingle_1, HQ_MountBuilding_1,
        Mount_Plane_1, HQ_Airport_1, Bullet_Bomb, HQ_ExchangeBuilding_1, Unit_Static_Gate_1,
        Unit_Static_Tower_1, Unit_Static_Wall_1, Unit_Static_Mine, HQ_Tent_2, HQ_Tent_3, HQ_Tent_4,
        Static_Barrier, HQ_Statue_1, Helicopter_1_F, Minigun_E, Mount_Mech_1, Building_DropPod_1,
        Mount_Minigun_1, Boss_1, Cluster_Marker, Boss_2, Boss_3, Boss_4, Ranger_1_1, Brigade_1_2,
        Recon_1_3, Enforcer_2_1, Phantom_2_2, Mustache_2_3, Spectre_3_1, Marauder_3_2, Deadeye_3_3,
        Commando_4_1, Pyro_4_2, Rembo_4_3, Scout_1_1, Sentinel_1_2, Bishop_1_3, Bulletstorm_2_1,
        Nova_2_2, Thor_2_3, Challenger_3_1, HellBlazer_3_2, HeavyRain_3_3, AK, AT4, FLAMETHROWER,
        KARABINER_98K, SHOTGUN, FAMAS, M249_SAW, MINIGUN, SNIPER, SUBMACHINEGUN, SAWED_OFF, MP5,
        UMP45, MAUSER_RIFLE, TANK_BULLET_TESLA, TANK_BULLET_PLASMA, ENEMY_REGULAR_MAUSER,
        ENEMY_REGULAR_AK, ENEMY_REGULAR_MORTAR, ENEMY_REGULAR_HELICOPER_ROCKET,
        ENEMY_REGULAR_ROCKET_EXPOLSION, ENEMY_BIG_MAUSER, ENEMY_BIG_AK, ENEMY_BIG_MORTAR,
        ENEMY_BIG_HELICOPER_ROCKET, ENEMY_BIG_ROCKET_EXPOLSION, ENEMY_TANK, ENEMY_ARMORED_MAUSER,
        ENEMY_ARMORED_AK, ENEMY_ARMORED_MORTAR, ENEMY_ARMORED_HELICOPER_ROCKET,
        ENEMY_ARMORED_ROCKET_EXPOLSION)

}  // namespace sv
