#pragma once

// Within game::gl these stand for the device's calls of the same names: while the thread records (RenderThread.h)
// they go into its recording, elsewhere straight to the device. Calls that answer something (making programs, reading
// pixels) are not here: they are made with the context, through `Immediately`.

#include "engine/backend/desktop/gl/RenderThread.h"

namespace game::gl {

template <auto Call, class = decltype(Call)>
struct Deferred;

template <auto Call, class... Arguments>
struct Deferred<Call, void (*)(Arguments...)> {
    void operator()(Arguments... arguments) const { Later<Call>(arguments...); }
};

inline constexpr Deferred<::glActiveTexture> glActiveTexture;
inline constexpr Deferred<::glBindFramebuffer> glBindFramebuffer;
inline constexpr Deferred<::glBindRenderbuffer> glBindRenderbuffer;
inline constexpr Deferred<::glBindTexture> glBindTexture;
inline constexpr Deferred<::glBlendFunc> glBlendFunc;
inline constexpr Deferred<::glBlitFramebuffer> glBlitFramebuffer;
inline constexpr Deferred<::glClear> glClear;
inline constexpr Deferred<::glClearColor> glClearColor;
inline constexpr Deferred<::glColorMask> glColorMask;
inline constexpr Deferred<::glCullFace> glCullFace;
inline constexpr Deferred<::glDeleteProgram> glDeleteProgram;
inline constexpr Deferred<::glDepthFunc> glDepthFunc;
inline constexpr Deferred<::glDepthMask> glDepthMask;
inline constexpr Deferred<::glDisable> glDisable;
inline constexpr Deferred<::glDrawElements> glDrawElements; // of the bound index buffer
inline constexpr Deferred<::glEnable> glEnable;
inline constexpr Deferred<::glEnableVertexAttribArray> glEnableVertexAttribArray;
inline constexpr Deferred<::glFinish> glFinish;
inline constexpr Deferred<::glFlush> glFlush;
inline constexpr Deferred<::glFramebufferRenderbuffer> glFramebufferRenderbuffer;
inline constexpr Deferred<::glFramebufferTexture2D> glFramebufferTexture2D;
inline constexpr Deferred<::glFrontFace> glFrontFace;
inline constexpr Deferred<::glRenderbufferStorage> glRenderbufferStorage;
inline constexpr Deferred<::glRenderbufferStorageMultisample> glRenderbufferStorageMultisample;
inline constexpr Deferred<::glScissor> glScissor;
inline constexpr Deferred<::glStencilFunc> glStencilFunc;
inline constexpr Deferred<::glStencilOp> glStencilOp;
inline constexpr Deferred<::glTexImage2D> glTexImage2D; // without pixels
inline constexpr Deferred<::glTexParameteri> glTexParameteri;
inline constexpr Deferred<::glTexStorage2D> glTexStorage2D;
inline constexpr Deferred<::glUniform1f> glUniform1f;
inline constexpr Deferred<::glUniform1i> glUniform1i;
inline constexpr Deferred<::glUniform4f> glUniform4f;
inline constexpr Deferred<::glUseProgram> glUseProgram;
inline constexpr Deferred<::glVertexAttribPointer> glVertexAttribPointer; // into the bound array buffer
inline constexpr Deferred<::glViewport> glViewport;

// These keep the bindings that glGetIntegerv answers while recording.
void glBindBuffer(GLenum target, GLuint buffer);
void glBindVertexArray(GLuint array);
/// While recording only the vertex array and array buffer bindings.
void glGetIntegerv(GLenum name, GLint* value);

// These copy what they read.
void glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage);
/// Fills the bound buffer with the elements of `data`, which it takes rather than copies while the thread records,
/// giving it back empty with room for `room` elements.
template <class T>
void glBufferData(GLenum target, std::vector<T>& data, GLenum usage, size_t room) {
    if (RenderThread* recorder = Recorder()) {
        const std::span<const T> kept = recorder->commands().Keep(data, room);
        Later<::glBufferData>(target, static_cast<GLsizeiptr>(kept.size_bytes()), static_cast<const void*>(kept.data()),
                              usage);
    } else {
        ::glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), usage);
        data.clear();
        data.reserve(room);
    }
}
/// Of four bytes a texel, in GL_RGBA or GL_BGRA_EXT order.
void glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                     GLenum type, const void* pixels);
void glUniform4fv(GLint location, GLsizei count, const GLfloat* value);
/// One vector of four at each of the locations, four values each from `values`: one call is recorded for all.
void glUniform4fvEach(std::span<const GLint> locations, const GLfloat* values);
void glUniformMatrix4fv(GLint location, GLsizei count, GLboolean transpose, const GLfloat* value);

void glGenBuffers(GLsizei count, GLuint* names);
void glGenFramebuffers(GLsizei count, GLuint* names);
void glGenRenderbuffers(GLsizei count, GLuint* names);
void glGenTextures(GLsizei count, GLuint* names);
void glGenVertexArrays(GLsizei count, GLuint* names);
void glDeleteBuffers(GLsizei count, const GLuint* names);
void glDeleteFramebuffers(GLsizei count, const GLuint* names);
void glDeleteRenderbuffers(GLsizei count, const GLuint* names);
void glDeleteTextures(GLsizei count, const GLuint* names);
void glDeleteVertexArrays(GLsizei count, const GLuint* names);

} // namespace game::gl
