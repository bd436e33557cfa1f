#pragma once

#include <GLES2/gl2.h>

#include <cstddef>

namespace Tarnwick::Engine {

// A GL buffer object for data that may change every frame (vertices or indices). It grows to the
// largest upload seen and is then overwritten in place, wholly or only where the data changed.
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
    // Binds the buffer, whose contents were `data` as it was before bytes [changedBegin,
    // changedEnd) changed, and copies those bytes only (everything when the buffer has to grow).
    void UploadChanged(const void* data, std::size_t bytes, std::size_t changedBegin, std::size_t changedEnd);

private:
    GLenum _target;
    GLuint _buffer = 0;
    std::size_t _capacity = 0;
};

} // namespace Tarnwick::Engine
