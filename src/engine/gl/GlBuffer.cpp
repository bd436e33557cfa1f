/*
 * Wraps one GL buffer object whose storage grows by reallocation and is otherwise overwritten in
 * place, wholly or over a byte range.
 */
#include "engine/gl/GlBuffer.h"

namespace Tarnwick::Engine {

GlBuffer::GlBuffer(GLenum target) : _target(target)
{
    glGenBuffers(1, &_buffer);
}

GlBuffer::~GlBuffer()
{
    glDeleteBuffers(1, &_buffer);
}

void GlBuffer::UploadChanged(const void* data, std::size_t bytes, std::size_t changedBegin, std::size_t changedEnd)
{
    // Growing discards the old contents, so copying only the changed bytes would leave the rest
    // undefined; everything is sent again.
    if (bytes > _capacity) {
        Upload(data, bytes);
        return;
    }
    Bind();
    if (changedBegin < changedEnd) {
        glBufferSubData(_target, static_cast<GLintptr>(changedBegin), static_cast<GLsizeiptr>(changedEnd - changedBegin),
                        static_cast<const unsigned char*>(data) + changedBegin);
    }
}

void GlBuffer::Upload(const void* data, std::size_t bytes)
{
    Bind();
    if (bytes > _capacity) {
        // Room for growth, so that a frame a little larger than the last does not reallocate.
        _capacity = bytes + bytes / 2;
        // 1000 bytes reserve 1500, so a following 1400 fits, while 1501 reserves 2251.
        glBufferData(_target, static_cast<GLsizeiptr>(_capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes > 0) {
        glBufferSubData(_target, 0, static_cast<GLsizeiptr>(bytes), data);
    }
}

} // namespace Tarnwick::Engine
