#pragma once

#include "engine/render/Mesh.h"

#include <string_view>
#include <vector>

namespace Tarnwick::Engine {

// The built-in meshes a MeshRenderer names, made once on first use. All are centred on their
// origin and one unit across:
//   "Cube"         1 x 1 x 1;
//   "Quad"         1 x 1 in the XY plane, facing -Z (towards a camera looking along +Z);
//   "RoundedTile"  a 1 x 1 board tile in the XZ plane, 0.2 high, corners rounded, top facing +Y;
//   "Cylinder"     diameter 1, height 1 along Y;
//   "Sphere"       diameter 1.
// and five flat symbols that tell block colours apart without relying on colour: one unit across
// at most, lying in the XZ plane at y = 0 and facing +Y only (they are seen from above, laid on a
// block's top face):
//   "SymbolDot"       a filled disc, half a unit across;
//   "SymbolRing"      a ring one unit across, symbolRingWidth wide;
//   "SymbolCross"     a plus sign, its arms symbolCrossArm wide;
//   "SymbolTriangle"  a triangle pointing along +Z;
//   "SymbolDiamond"   a square standing on a corner.
class PrimitiveMeshes {
public:
    // The mesh with this name, or nullptr when there is none.
    static const Mesh* Find(std::string_view name);
    static const std::vector<std::string_view>& Names();

    static constexpr float tileHeight = 0.2f;
    static constexpr float tileCornerRadius = 0.18f;
    static constexpr float symbolDotDiameter = 0.5f;
    static constexpr float symbolRingWidth = 0.2f;
    static constexpr float symbolCrossArm = 0.34f;
};

} // namespace Tarnwick::Engine
