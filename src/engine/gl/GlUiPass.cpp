/*
 * Uploads a draw list's vertices and indices in one go, then walks its batches in order, binding
 * each one's texture and issuing an indexed draw. Later batches blend over earlier ones, so list
 * order is paint order. Blending and the vertex attributes are switched off again at the end,
 * while depth test and face culling stay disabled for whoever draws next.
 */
#include "engine/gl/GlUiPass.h"

#include "engine/ui/UiDrawList.h"

#include <cstddef>
#include <cstdint>

namespace Tarnwick::Engine {

namespace {
// Maps pixels to clip space: on an 800 by 600 screen (0, 0) becomes (-1, -1), (400, 300) the
// centre and (800, 600) becomes (1, 1).
const char* const vertexShader = R"(#version 100
attribute vec2 a_position;
attribute vec2 a_uv;
attribute vec4 a_color;
uniform vec2 u_screenSize;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position / u_screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const fragmentShader = R"(#version 100
precision mediump float;
uniform sampler2D u_texture;
varying vec2 v_uv;
varying vec4 v_color;
void main() {
    gl_FragColor = texture2D(u_texture, v_uv) * v_color;
}
)";

// Used as attribute locations, so the order must match the names passed to the program in the
// constructor.
enum Attribute : GLuint { Position, Uv, Color };

// With a buffer bound, GL reads its pointer arguments as byte offsets into that buffer.
const void* Offset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes);
}
} // namespace

// The uniform lookups use the program, so it must stay declared before the two locations in the
// class.
GlUiPass::GlUiPass()
    : _program("ui", vertexShader, fragmentShader, {"a_position", "a_uv", "a_color"}),
      _vertices(GL_ARRAY_BUFFER),
      _indices(GL_ELEMENT_ARRAY_BUFFER),
      _screenSize(_program.Uniform("u_screenSize")),
      _texture(_program.Uniform("u_texture"))
{
}

void GlUiPass::Draw(const UiDrawList& list, glm::vec2 screenSize, RenderStats& stats)
{
    if (list.Batches().empty()) {
        return;
    }
    _program.Use();
    glUniform2f(_screenSize, screenSize.x, screenSize.y);
    glUniform1i(_texture, 0);
    glActiveTexture(GL_TEXTURE0);
    _vertices.Upload(list.Vertices().data(), list.Vertices().size() * sizeof(UiVertex));
    _indices.Upload(list.Indices().data(), list.Indices().size() * sizeof(std::uint16_t));
    for (GLuint attribute : {Position, Uv, Color}) {
        glEnableVertexAttribArray(attribute);
    }
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
    for (const UiBatch& batch : list.Batches()) {
        // The lookup may upload and bind a new texture, but it finishes before this bind takes
        // effect.
        glBindTexture(GL_TEXTURE_2D, _textures.Get(batch.texture));
        // ES 2.0 draws have no base vertex, so the attribute pointers are moved instead: in a
        // batch with firstVertex 100, index 0 reads vertex 100. Indices relative to the batch let
        // the whole list outgrow the 16-bit range.
        const std::size_t base = batch.firstVertex * sizeof(UiVertex);
        glVertexAttribPointer(Position, 2, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(UiVertex, position)));
        glVertexAttribPointer(Uv, 2, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(UiVertex, uv)));
        glVertexAttribPointer(Color, 4, GL_FLOAT, GL_FALSE, stride, Offset(base + offsetof(UiVertex, color)));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_SHORT,
                       Offset(batch.firstIndex * sizeof(std::uint16_t)));
        ++stats.drawCalls;
        stats.vertices += batch.vertexCount;
        stats.triangles += batch.indexCount / 3;
    }
    glDisable(GL_BLEND);
    for (GLuint attribute : {Position, Uv, Color}) {
        glDisableVertexAttribArray(attribute);
    }
}

} // namespace Tarnwick::Engine
