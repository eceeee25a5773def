#include "engine/backend/desktop/gl/RenderThread.h"

#include "base/Error.h"
#include "base/ThreadName.h"
#include "engine/backend/desktop/gl/Calls.h"

#include <algorithm>
#include <cstring>

namespace game::gl {

namespace {

constinit thread_local RenderThread* recorder = nullptr;

struct Head {
    Commands::Player play;
    size_t size; // of the whole record
};

constexpr size_t Rounded(size_t bytes) {
    return (bytes + alignof(std::max_align_t) - 1) & ~(alignof(std::max_align_t) - 1);
}

constexpr size_t HeadSize = Rounded(sizeof(Head));

} // namespace

RenderThread* Recorder() {
    return recorder;
}

std::byte* Commands::Add(Player play, size_t size) {
    const size_t total = HeadSize + Rounded(size);
    if (used + total > capacity) {
        const size_t grown = std::max({capacity * 2, used + total, size_t{64} << 10});
        auto larger = std::make_unique_for_overwrite<std::byte[]>(grown);
        if (used > 0)
            std::memcpy(larger.get(), bytes.get(), used);
        bytes = std::move(larger);
        capacity = grown;
    }
    std::byte* const at = bytes.get() + used;
    new (at) Head{play, total};
    used += total;
    return at + HeadSize;
}

void Commands::Play() const {
    for (size_t at = 0; at < used;) {
        const Head& head = *reinterpret_cast<const Head*>(bytes.get() + at);
        head.play(bytes.get() + at + HeadSize);
        at += head.size;
    }
}

RenderThread::Recording::Recording(RenderThread& thread) : outer(std::exchange(recorder, &thread)) {}

RenderThread::Recording::~Recording() {
    recorder = outer;
}

RenderThread::RenderThread(std::function<void()> enter, std::function<void()> leave) {
    for (std::vector<GLuint>& names : spare)
        names.reserve(SpareNames * 2);
    thread = std::thread([this, enter = std::move(enter), leave = std::move(leave)] { Loop(enter, leave); });
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return started; });
    if (failure) {
        lock.unlock();
        thread.join();
        std::rethrow_exception(failure);
    }
}

RenderThread::~RenderThread() {
    Wait();
    {
        const std::lock_guard lock(mutex);
        quitting = true;
    }
    changed.notify_all();
    thread.join();
}

void RenderThread::Loop(const std::function<void()>& enter, const std::function<void()>& leave) {
    NameThisThread("render");
    try {
        enter();
        MakeNames();
    } catch (...) {
        const std::lock_guard lock(mutex);
        failure = std::current_exception();
        started = true;
        changed.notify_all();
        return;
    }
    std::unique_lock lock(mutex);
    started = true;
    changed.notify_all();
    for (;;) {
        changed.wait(lock, [&] { return quitting || work || played < sent; });
        if (played < sent) {
            Commands& due = buffers[played % Buffers];
            lock.unlock();
            due.Play();
            due.Clear();
            MakeNames();
            lock.lock();
            ++played;
        } else if (work) {
            lock.unlock();
            try {
                work(workGiven);
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            work = nullptr;
        } else {
            break;
        }
        changed.notify_all();
    }
    lock.unlock();
    for (size_t kind = 0; kind < spare.size(); ++kind) {
        static constexpr void (*Delete[])(GLsizei, const GLuint*) = {::glDeleteBuffers, ::glDeleteFramebuffers,
                                                                     ::glDeleteRenderbuffers, ::glDeleteTextures,
                                                                     ::glDeleteVertexArrays};
        Delete[kind](static_cast<GLsizei>(spare[kind].size()), spare[kind].data());
    }
    leave();
}

void RenderThread::MakeNames() {
    static constexpr void (*Generate[])(GLsizei, GLuint*) = {::glGenBuffers, ::glGenFramebuffers, ::glGenRenderbuffers,
                                                             ::glGenTextures, ::glGenVertexArrays};
    for (size_t kind = 0; kind < spare.size(); ++kind) {
        GLuint made[SpareNames] = {};
        size_t count = 0;
        {
            const std::lock_guard lock(mutex);
            count = spare[kind].size() < SpareNames / 2 ? SpareNames - spare[kind].size() : 0;
        }
        if (count == 0)
            continue;
        Generate[kind](static_cast<GLsizei>(count), made);
        const std::lock_guard lock(mutex);
        spare[kind].insert(spare[kind].end(), made, made + count);
    }
}

void RenderThread::Send() {
    if (held)
        return;
    std::unique_lock lock(mutex);
    if (buffers[sent % Buffers].empty())
        return;
    ++sent;
    changed.notify_all();
    changed.wait(lock, [&] { return sent - played < Buffers; });
}

void RenderThread::Release() {
    held = false;
    Send();
}

void RenderThread::EndFrame() {
    Release();
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return played >= frameSent; });
    frameSent = sent;
}

void RenderThread::Wait() {
    Release();
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return played == sent; });
}

void RenderThread::RunThere(void (*given)(void*), void* argument) {
    Wait();
    std::unique_lock lock(mutex);
    work = given;
    workGiven = argument;
    changed.notify_all();
    changed.wait(lock, [&] { return !work; });
    if (failure)
        std::rethrow_exception(std::exchange(failure, nullptr));
}

void RenderThread::TakeNames(Kind kind, GLsizei count, GLuint* names) {
    std::vector<GLuint>& from = spare[static_cast<size_t>(kind)];
    for (;;) {
        {
            const std::lock_guard lock(mutex);
            if (from.size() >= static_cast<size_t>(count)) {
                std::copy(from.end() - count, from.end(), names);
                from.resize(from.size() - count);
                return;
            }
        }
        Run([&] { MakeNames(); });
    }
}

// The calls that need more than their arguments.

void glBindBuffer(GLenum target, GLuint buffer) {
    if (RenderThread* into = Recorder(); into && target == GL_ARRAY_BUFFER)
        into->boundArray = static_cast<GLint>(buffer);
    Later<::glBindBuffer>(target, buffer);
}

void glBindVertexArray(GLuint array) {
    if (RenderThread* into = Recorder())
        into->boundLayout = static_cast<GLint>(array);
    Later<::glBindVertexArray>(array);
}

void glGetIntegerv(GLenum name, GLint* value) {
    RenderThread* into = Recorder();
    if (!into)
        return ::glGetIntegerv(name, value);
    if (name == GL_VERTEX_ARRAY_BINDING)
        *value = into->boundLayout;
    else if (name == GL_ARRAY_BUFFER_BINDING)
        *value = into->boundArray;
    else
        Immediately([&] { ::glGetIntegerv(name, value); });
}

namespace {

/// Records a call whose arguments are followed by `size` bytes from `data`, which it reads.
template <class Arguments, class Play>
void WithData(const Arguments& arguments, const void* data, size_t size, Play) {
    std::byte* const at = Recorder()->commands().Add(
        [](const std::byte* kept) {
            Play{}(*reinterpret_cast<const Arguments*>(kept), kept + Rounded(sizeof(Arguments)));
        },
        Rounded(sizeof(Arguments)) + size);
    new (at) Arguments(arguments);
    if (size > 0)
        std::memcpy(at + Rounded(sizeof(Arguments)), data, size);
}

} // namespace

void glBufferData(GLenum target, GLsizeiptr size, const void* data, GLenum usage) {
    if (!Recorder())
        return ::glBufferData(target, size, data, usage);
    struct Kept {
        GLenum target;
        GLsizeiptr size;
        GLenum usage;
        bool filled;
    };
    WithData(Kept{target, size, usage, data != nullptr}, data, data ? static_cast<size_t>(size) : 0,
             [](const Kept& kept, const std::byte* bytes) {
                 ::glBufferData(kept.target, kept.size, kept.filled ? bytes : nullptr, kept.usage);
             });
}

void glTexSubImage2D(GLenum target, GLint level, GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                     GLenum type, const void* pixels) {
    if (!Recorder())
        return ::glTexSubImage2D(target, level, x, y, width, height, format, type, pixels);
    if ((format != GL_RGBA && format != GL_BGRA_EXT) || type != GL_UNSIGNED_BYTE)
        Throw(ErrorKind::NotSupported, "only RGBA or BGRA bytes are recorded");
    struct Kept {
        GLenum target;
        GLint level, x, y;
        GLsizei width, height;
        GLenum format;
    };
    WithData(Kept{target, level, x, y, width, height, format}, pixels, static_cast<size_t>(width) * height * 4,
             [](const Kept& kept, const std::byte* bytes) {
                 ::glTexSubImage2D(kept.target, kept.level, kept.x, kept.y, kept.width, kept.height, kept.format,
                                   GL_UNSIGNED_BYTE, bytes);
             });
}

void glUniform4fv(GLint location, GLsizei count, const GLfloat* value) {
    if (!Recorder())
        return ::glUniform4fv(location, count, value);
    struct Kept {
        GLint location;
        GLsizei count;
    };
    WithData(Kept{location, count}, value, sizeof(GLfloat) * 4 * count, [](const Kept& kept, const std::byte* bytes) {
        ::glUniform4fv(kept.location, kept.count, reinterpret_cast<const GLfloat*>(bytes));
    });
}

void glUniform4fvEach(std::span<const GLint> locations, const GLfloat* values) {
    if (!Recorder()) {
        for (size_t i = 0; i < locations.size(); ++i)
            ::glUniform4fv(locations[i], 1, values + i * 4);
        return;
    }
    // The count, then the locations, then the values.
    const size_t count = locations.size();
    std::byte* const at = Recorder()->commands().Add(
        [](const std::byte* kept) {
            const size_t count = *reinterpret_cast<const size_t*>(kept);
            const auto* const locations = reinterpret_cast<const GLint*>(kept + sizeof(size_t));
            const auto* const values = reinterpret_cast<const GLfloat*>(locations + count);
            for (size_t i = 0; i < count; ++i)
                ::glUniform4fv(locations[i], 1, values + i * 4);
        },
        sizeof(size_t) + count * (sizeof(GLint) + 4 * sizeof(GLfloat)));
    *reinterpret_cast<size_t*>(at) = count;
    std::memcpy(at + sizeof(size_t), locations.data(), count * sizeof(GLint));
    std::memcpy(at + sizeof(size_t) + count * sizeof(GLint), values, count * 4 * sizeof(GLfloat));
}

void glUniformMatrix4fv(GLint location, GLsizei count, GLboolean transpose, const GLfloat* value) {
    if (!Recorder())
        return ::glUniformMatrix4fv(location, count, transpose, value);
    struct Kept {
        GLint location;
        GLsizei count;
        GLboolean transpose;
    };
    WithData(Kept{location, count, transpose}, value, sizeof(GLfloat) * 16 * count,
             [](const Kept& kept, const std::byte* bytes) {
                 ::glUniformMatrix4fv(kept.location, kept.count, kept.transpose,
                                      reinterpret_cast<const GLfloat*>(bytes));
             });
}

namespace {

template <void (*Generate)(GLsizei, GLuint*)>
void Named(RenderThread::Kind kind, GLsizei count, GLuint* names) {
    if (RenderThread* into = Recorder())
        into->TakeNames(kind, count, names);
    else
        Generate(count, names);
}

template <void (*Delete)(GLsizei, const GLuint*)>
void Unnamed(GLsizei count, const GLuint* names) {
    if (!Recorder())
        return Delete(count, names);
    WithData(count, names, sizeof(GLuint) * count,
             [](GLsizei kept, const std::byte* bytes) { Delete(kept, reinterpret_cast<const GLuint*>(bytes)); });
}

} // namespace

void glGenBuffers(GLsizei count, GLuint* names) {
    Named<::glGenBuffers>(RenderThread::Kind::Buffer, count, names);
}
void glGenFramebuffers(GLsizei count, GLuint* names) {
    Named<::glGenFramebuffers>(RenderThread::Kind::Framebuffer, count, names);
}
void glGenRenderbuffers(GLsizei count, GLuint* names) {
    Named<::glGenRenderbuffers>(RenderThread::Kind::Renderbuffer, count, names);
}
void glGenTextures(GLsizei count, GLuint* names) {
    Named<::glGenTextures>(RenderThread::Kind::Texture, count, names);
}
void glGenVertexArrays(GLsizei count, GLuint* names) {
    Named<::glGenVertexArrays>(RenderThread::Kind::VertexArray, count, names);
}
void glDeleteBuffers(GLsizei count, const GLuint* names) {
    Unnamed<::glDeleteBuffers>(count, names);
}
void glDeleteFramebuffers(GLsizei count, const GLuint* names) {
    Unnamed<::glDeleteFramebuffers>(count, names);
}
void glDeleteRenderbuffers(GLsizei count, const GLuint* names) {
    Unnamed<::glDeleteRenderbuffers>(count, names);
}
void glDeleteTextures(GLsizei count, const GLuint* names) {
    Unnamed<::glDeleteTextures>(count, names);
}
void glDeleteVertexArrays(GLsizei count, const GLuint* names) {
    Unnamed<::glDeleteVertexArrays>(count, names);
}

} // namespace game::gl
