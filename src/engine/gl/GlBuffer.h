#pragma once

#include <GLES2/gl2.h>

#include <cstddef>

namespace Tarnwick::Engine {

// A GL buffer object for data that changes every frame (vertices or indices). It grows to the
// largest upload seen and is then overwritten in place.
class GlBuffer {
public:
    // GL_ARRAY_BUFFER or GL_ELEMENT_ARRAY_BUFFER.
    explicit GlBuffer(GLenum target);
    GlBuffer(const GlBuffer&) = delete;
    GlBuffer& operator=(const GlBuffer&) = delete;
    ~GlBuffer();

    void Bind() const { glBindBuffer(_target, _buffer); }
    // Binds the buffer and replaces its contents.
    void Upload(const void* data, std::size_t bytes);

private:
    GLenum _target;
    GLuint _buffer = 0;
    std::size_t _capacity = 0;
};

} // namespace Tarnwick::Engine
