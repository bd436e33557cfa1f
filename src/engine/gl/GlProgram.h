#pragma once

#include <GLES2/gl2.h>

#include <initializer_list>
#include <string>

namespace Tarnwick::Engine {

// A linked GLSL ES 1.00 shader program. The attributes are bound to locations 0, 1, 2 ... in
// the order given, before linking.
class GlProgram {
public:
    // Throws std::runtime_error with the compiler's or linker's log, naming the program.
    GlProgram(std::string name, const char* vertexSource, const char* fragmentSource,
              std::initializer_list<const char*> attributes);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const { glUseProgram(_program); }
    // The location of a uniform; throws std::runtime_error when the program has none by that name.
    GLint Uniform(const char* name) const;

private:
    GLuint Compile(GLenum stage, const char* source) const;

    std::string _name;
    GLuint _program = 0;
};

} // namespace Tarnwick::Engine
