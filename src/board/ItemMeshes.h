#pragma once
#include <string>
#include <vector>

#include "board/ItemType.h"

namespace yr {

// A mesh of an item kind with its optional placement offset.
struct MeshWrapper {
    std::string mesh;  // mesh id
    bool isOffsetSetup = false;
    float offset[3] = {0.0f, 0.0f, 0.0f};
};

// The meshes of one item kind, one per variant, and the scale at which the kind is shown.
struct ItemMeshes {
    ItemType itemType = ItemType::Dagger;
    std::vector<MeshWrapper> meshes;
    float targetScale[3] = {1.0f, 1.0f, 1.0f};

    // The variant's mesh; the last one for any larger index; none when there are no meshes.
    const MeshWrapper* GetMesh(int index) const {
        if (meshes.empty()) return nullptr;
        if (index < 0) index = 0;
        if (index < static_cast<int>(meshes.size())) return &meshes[index];
        return &meshes.back();
    }
    const float* GetMeshScale() const { return targetScale; }
};

}  // namespace yr
