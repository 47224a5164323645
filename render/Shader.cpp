/*
 * Turns a vertex and a fragment source file into one linked GL program and sets its uniforms. Load
 * reads both files, inserts the defines, compiles, links and then drops the shader objects; the
 * constructor simply calls it. Failures are logged rather than returned, so the caller gets an
 * object either way. The setters act on the program in use, so Use has to come before them.
 */
#include "render/Shader.h"

#include <fstream>
#include <sstream>

#include "render/RenderLog.h"

namespace {

// A file that cannot be opened gives an empty string, which WithDefines passes on unchanged
// because it holds no newline.
std::string ReadSource(const std::string& path)
{
    std::ifstream file(path);
    if (!file.is_open())
        return std::string();
    std::stringstream text;
    text << file.rdbuf();
    if (file.bad())
        RenderLog(LOG_ERROR, "SHADER::FILE_NOT_SUCCESFULLY_READ");
    return text.str();
}

// Puts the defines right after the first line (the #version line).
std::string WithDefines(const std::string& source, const std::string& defines)
{
    if (defines.empty())
        return source;
    size_t lineEnd = source.find('\n');
    if (lineEnd == std::string::npos)
        return source;
    // GLSL wants #version ahead of other code, so the defines cannot go at the very top. No
    // newline is added after them: the text must end in its own, or its last line joins the
    // source's second line.
    return source.substr(0, lineEnd + 1) + defines + source.substr(lineEnd + 1);
}

// The shader name is returned even when compiling failed; the link step in Load then fails and
// logs as well.
GLuint Compile(GLenum kind, const std::string& source, const char* failure)
{
    GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char info[512] = {};
        glGetShaderInfoLog(shader, sizeof(info), nullptr, info);
        RenderLog(LOG_CRITICAL, std::string(failure) + info);
    }
    return shader;
}

} // namespace

Shader::Shader(const std::string& vertexPath, const std::string& fragmentPath, const std::string& defines)
{
    Load(vertexPath, fragmentPath, defines);
}

Shader::~Shader()
{
    if (program_)
        glDeleteProgram(program_);
}

void Shader::Load(const std::string& vertexPath, const std::string& fragmentPath, const std::string& defines)
{
    RenderLog(LOG_SYSTEM, "Loading shader " + fragmentPath);
    std::string vertexSource = WithDefines(ReadSource(vertexPath), defines);
    std::string fragmentSource = WithDefines(ReadSource(fragmentPath), defines);
    GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, "SHADER::VERTEX::COMPILATION_FAILED\n");
    GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, "SHADER::FRAGMENT::COMPILATION_FAILED\n");
    // Load may run again on the same object, so the earlier program is freed before its name is
    // overwritten.
    if (program_)
        glDeleteProgram(program_);
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        char info[512] = {};
        glGetProgramInfoLog(program_, sizeof(info), nullptr, info);
        RenderLog(LOG_CRITICAL, std::string("SHADER::PROGRAM::LINKING_FAILED\n") + info);
    }
    // GL keeps an attached shader until its program is deleted, so these calls only hand its
    // lifetime over to the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
}

void Shader::Use() const { glUseProgram(program_); }

// Looked up by name on each call, so no location goes stale after a reload. An unknown name gives
// -1, which the glUniform calls ignore.
GLint Shader::Location(const char* name) const { return glGetUniformLocation(program_, name); }

void Shader::SetFloat(const char* name, float value) const { glUniform1f(Location(name), value); }

void Shader::SetInt(const char* name, int value) const { glUniform1i(Location(name), value); }

void Shader::SetMatrix4(const char* name, const Matrix4x4& value) const
{
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, value.m);
}

void Shader::SetVector2(const char* name, float x, float y) const { glUniform2f(Location(name), x, y); }

void Shader::SetVector4(const char* name, const Vector4& value) const
{
    glUniform4f(Location(name), value.x, value.y, value.z, value.w);
}
