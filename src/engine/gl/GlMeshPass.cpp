/*
 * Uploads a render list's world-space vertices and 16-bit indices into two buffers and issues one
 * indexed draw per batch with a single shader program. Draw sets the uniforms, brings the buffers
 * up to date, then points the attributes at each batch's first vertex. The remembered list and
 * generation choose between a full and a partial upload. Depth writes, blending, culling and the
 * attribute arrays are reset at the end.
 */
#include "engine/gl/GlMeshPass.h"

#include "engine/render/RenderList.h"

#include <glm/gtc/type_ptr.hpp>

#include <cstddef>
#include <cstdint>

namespace Tarnwick::Engine {

namespace {
// Vertices arrive in world space with their surface's colour and emission.
const char* const vertexShader = R"(#version 100
attribute vec3 a_position;
attribute vec3 a_normal;
attribute vec4 a_color;
attribute vec3 a_emission;
uniform mat4 u_viewProjection;
varying vec3 v_normal;
varying vec4 v_color;
varying vec3 v_emission;
void main() {
    v_normal = a_normal;
    v_color = a_color;
    v_emission = a_emission;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// Lit surfaces: ambient plus one directional light (Lambert); unlit ones show their colour.
const char* const fragmentShader = R"(#version 100
precision mediump float;
uniform vec3 u_towardLight;
uniform vec3 u_lightColor;
uniform vec3 u_ambientColor;
uniform float u_lit;
varying vec3 v_normal;
varying vec4 v_color;
varying vec3 v_emission;
void main() {
    float facing = max(dot(normalize(v_normal), u_towardLight), 0.0);
    vec3 light = mix(vec3(1.0), u_ambientColor + u_lightColor * facing, u_lit);
    gl_FragColor = vec4(v_color.rgb * light + v_emission, v_color.a);
}
)";

// The values are the attribute locations and must match the order of names given to _program in
// the constructor: Position is 0 and a_position comes first.
enum Attribute : GLuint { Position, Normal, Color, Emission };

// With a buffer bound, GL takes the pointer argument as a byte offset into it.
const void* Offset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes);
}

// GL ES 2.0 indexed draws take no base vertex, so the batch's start goes into the attribute
// offsets and its indices count from that vertex. The calls capture the array buffer bound at the
// time, so the vertex buffer must be bound first.
void PointAttributes(std::size_t firstVertex)
{
    const std::size_t base = firstVertex * sizeof(DrawVertex);
    const auto stride = static_cast<GLsizei>(sizeof(DrawVertex));
    glVertexAttribPointer(Position, 3, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(DrawVertex, position)));
    glVertexAttribPointer(Normal, 3, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(DrawVertex, normal)));
    glVertexAttribPointer(Color, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(DrawVertex, color)));
    glVertexAttribPointer(Emission, 3, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(DrawVertex, emission)));
}
} // namespace

// The uniform locations are looked up in _program, so it must stay declared before them: members
// initialise in declaration order.
GlMeshPass::GlMeshPass()
    : _program("mesh", vertexShader, fragmentShader, {"a_position", "a_normal", "a_color", "a_emission"}),
      _vertices(GL_ARRAY_BUFFER),
      _indices(GL_ELEMENT_ARRAY_BUFFER),
      _viewProjection(_program.Uniform("u_viewProjection")),
      _towardLight(_program.Uniform("u_towardLight")),
      _lightColor(_program.Uniform("u_lightColor")),
      _ambientColor(_program.Uniform("u_ambientColor")),
      _lit(_program.Uniform("u_lit"))
{
}

void GlMeshPass::Draw(const RenderList& list, const glm::mat4& viewProjection, RenderStats& stats)
{
    // Returning here leaves the remembered generation behind, so a later build fails the +1 test
    // and is uploaded whole.
    if (list.Batches().empty()) {
        return;
    }
    _program.Use();
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    const SceneLighting& lighting = list.Lighting();
    glUniform3fv(_towardLight, 1, glm::value_ptr(lighting.towardLight));
    glUniform3fv(_lightColor, 1, glm::value_ptr(lighting.color));
    glUniform3fv(_ambientColor, 1, glm::value_ptr(lighting.ambient));

    const std::size_t vertexBytes = list.Vertices().size() * sizeof(DrawVertex);
    const std::size_t indexBytes = list.Indices().size() * sizeof(std::uint16_t);
    // A partial upload needs the buffers to hold the build just before this one: with generation 7
    // uploaded, 8 copies the changed range, while 9, or 7 again, copies everything.
    if (&list == _uploadedList && list.Generation() == _uploadedGeneration + 1) {
        _vertices.UploadChanged(list.Vertices().data(), vertexBytes, list.ChangedVerticesBegin() * sizeof(DrawVertex),
                                list.ChangedVerticesEnd() * sizeof(DrawVertex));
        // An empty range copies nothing but still binds the index buffer, which glDrawElements
        // reads from.
        _indices.UploadChanged(list.Indices().data(), indexBytes, 0, list.IndicesChanged() ? indexBytes : 0);
    } else {
        _vertices.Upload(list.Vertices().data(), vertexBytes);
        _indices.Upload(list.Indices().data(), indexBytes);
    }
    _uploadedList = &list;
    _uploadedGeneration = list.Generation();
    for (GLuint attribute : {Position, Normal, Color, Emission}) {
        glEnableVertexAttribArray(attribute);
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    for (const RenderBatch& batch : list.Batches()) {
        if (batch.transparent) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            glDepthMask(GL_FALSE);
        } else {
            glDisable(GL_BLEND);
            glDepthMask(GL_TRUE);
        }
        glUniform1f(_lit, batch.lit ? 1.0f : 0.0f);
        PointAttributes(batch.firstVertex);
        // firstIndex counts indices, so 300 becomes byte offset 600.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_SHORT,
                       Offset(batch.firstIndex * sizeof(std::uint16_t)));
        ++stats.drawCalls;
        stats.vertices += batch.vertexCount;
        stats.triangles += batch.indexCount / 3;
    }
    // glClear obeys the depth mask, so leaving it off after a transparent batch would stop the
    // next depth clear from working.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    for (GLuint attribute : {Position, Normal, Color, Emission}) {
        glDisableVertexAttribArray(attribute);
    }
}

} // namespace Tarnwick::Engine
