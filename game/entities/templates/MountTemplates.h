#pragma once

namespace sv {

class ObjectBuilder;

// The rideable mounts' templates, "Prefabs/Mount_*": body, seat, damage stages, engine sound and
// mount weapons of each kind.
class MountTemplates {
public:
    static constexpr int kDamageStages = 3;

    static void BuildHorse(ObjectBuilder& root);
    static void BuildJeep(ObjectBuilder& root);
    static void BuildMotorcycle(ObjectBuilder& root);
    static void BuildMech(ObjectBuilder& root);
    static void BuildMinigun(ObjectBuilder& root);
    static void BuildPlane(ObjectBuilder& root);
    static void Register();
};

}  // namespace sv
