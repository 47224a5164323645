#pragma once

#include <string>

#include <GL/glew.h>

#include "core/Matrix4x4.h"
#include "core/Vector4.h"

// One linked program from "<name>.vs" and "<name>.frag". The defines text is
// placed after the #version line, so one source can give a lean and a rare variant.
class Shader {
public:
    Shader(const std::string& vertexPath, const std::string& fragmentPath, const std::string& defines = "");
    ~Shader();
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;

    void Load(const std::string& vertexPath, const std::string& fragmentPath, const std::string& defines);
    void Use() const;
    GLuint Program() const { return program_; }
    GLint Location(const char* name) const;

    void SetFloat(const char* name, float value) const;
    void SetInt(const char* name, int value) const;
    void SetMatrix4(const char* name, const Matrix4x4& value) const;
    void SetVector2(const char* name, float x, float y) const;
    void SetVector4(const char* name, const Vector4& value) const;

private:
    GLuint program_ = 0;
};
