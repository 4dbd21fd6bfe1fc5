#pragma once

namespace sv {

class GameObject;

// Merges the meshes under an object into one mesh on the object itself, so a statue of many
// parts draws as one.
class MeshCombiner {
public:
    // The children's meshes go into `root`'s MeshFilter (added when missing) in root's local
    // space; the root's renderer takes the first part's material, and the parts' renderers
    // are switched off. Returns the number of meshes merged.
    static int CombineChildren(GameObject& root);
};

}  // namespace sv
