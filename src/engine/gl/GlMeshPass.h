#pragma once

#include "engine/gl/GlBuffer.h"
#include "engine/gl/GlProgram.h"
#include "engine/render/RenderStats.h"

#include <glm/mat4x4.hpp>

#include <cstdint>

namespace Tarnwick::Engine {

class RenderList;

// Draws a render list's batches: one upload of its vertices and indices (of only the vertices
// that changed when the list was built again since it was last drawn), then one draw call per
// batch, with depth testing, back faces culled, and transparent batches blended without
// writing depth.
class GlMeshPass {
public:
    GlMeshPass();

    void Draw(const RenderList& list, const glm::mat4& viewProjection, RenderStats& stats);

private:
    GlProgram _program;
    GlBuffer _vertices;
    GlBuffer _indices;
    GLint _viewProjection;
    GLint _towardLight;
    GLint _lightColor;
    GLint _ambientColor;
    GLint _lit;
    // The list and build the buffers hold, so that the next build of the same list updates
    // only what it changed.
    const RenderList* _uploadedList = nullptr;
    std::uint64_t _uploadedGeneration = 0;
};

} // namespace Tarnwick::Engine
