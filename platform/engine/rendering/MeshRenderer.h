#pragma once

#include "platform/engine/rendering/Renderer.h"

namespace sv {

// Draws the mesh of the MeshFilter on the same object.
class MeshRenderer : public Renderer {};

}  // namespace sv
