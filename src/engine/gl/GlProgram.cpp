/*
 * Compiles a vertex and a fragment shader, links them with fixed attribute locations and owns the
 * resulting program until destruction. Compile and link failures delete the GL objects made so far
 * and throw with the driver's log. Uniform locations are looked up after linking, which a
 * constructed object has already done.
 */
#include "engine/gl/GlProgram.h"

#include <stdexcept>
#include <vector>

namespace Tarnwick::Engine {

namespace {
std::string ShaderLog(GLuint shader)
{
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zero byte, so an empty log still reads as a terminated string.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}

std::string ProgramLog(GLuint program)
{
    GLint length = 0;
    glGetProgramiv(program, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetProgramInfoLog(program, static_cast<GLsizei>(log.size()), nullptr, log.data());
    return log.data();
}
} // namespace

GlProgram::GlProgram(std::string name, const char* vertexSource, const char* fragmentSource,
                     std::initializer_list<const char*> attributes)
    : _name(std::move(name))
{
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // Nothing else holds the vertex shader yet, so it is freed here before the error goes on.
        glDeleteShader(vertex);
        throw;
    }
    _program = glCreateProgram();
    glAttachShader(_program, vertex);
    glAttachShader(_program, fragment);
    GLuint location = 0;
    for (const char* attribute : attributes) {
        // Bindings take effect at link time, so they must come before glLinkProgram.
        glBindAttribLocation(_program, location++, attribute);
    }
    glLinkProgram(_program);
    // Attached shaders are only marked for deletion; GL frees them along with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        const std::string log = ProgramLog(_program);
        // The destructor doesn't run when the constructor throws, so the program is deleted by
        // hand, after its log is read.
        glDeleteProgram(_program);
        throw std::runtime_error("shader program \"" + _name + "\" does not link: " + log);
    }
}

GlProgram::~GlProgram()
{
    glDeleteProgram(_program);
}

GLuint GlProgram::Compile(GLenum stage, const char* source) const
{
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        const std::string log = ShaderLog(shader);
        glDeleteShader(shader);
        throw std::runtime_error("shader program \"" + _name + "\": the " +
                                 (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader does not compile: " + log);
    }
    return shader;
}

GLint GlProgram::Uniform(const char* name) const
{
    const GLint location = glGetUniformLocation(_program, name);
    // GL can also return -1 for a declared uniform that was optimised out as unused, so that
    // throws too.
    if (location < 0) {
        throw std::runtime_error("shader program \"" + _name + "\" has no uniform \"" + name + "\"");
    }
    return location;
}

} // namespace Tarnwick::Engine
