#pragma once

// The device is driven from a thread of its own. The thread that builds a frame records its calls, with copies of all
// the data that they read, and the render thread, which alone has the context, plays them in the order given. So the
// builder goes on with the next frame while the device takes the last.

#include <GLES3/gl3.h>
// After the core header, whose types it takes.
#include <GLES2/gl2ext.h>

#include <array>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <tuple>
#include <vector>

namespace game::gl {

/// Where the arguments of a recorded call lie until they are sent.
struct Recorded {
    size_t buffer = SIZE_MAX;
    size_t offset = 0;
};

/// Calls to the device with their arguments, and the data they read.
class Commands {
public:
    /// Plays one call from its arguments.
    using Player = void (*)(const std::byte* arguments);

    /// Room for the arguments of a call played by `play`, and `size` bytes of them.
    std::byte* Add(Player play, size_t size);
    template <auto Call, class... Arguments>
    void Add(Arguments... arguments) {
        using Kept = std::tuple<Arguments...>;
        new (Add([](const std::byte* kept) { std::apply(Call, *reinterpret_cast<const Kept*>(kept)); }, sizeof(Kept)))
            Kept(arguments...);
    }
    void Play() const;
    /// Keeps the memory, also that of the data kept.
    void Clear() {
        used = 0;
        keptUsed = 0;
    }
    /// Takes the elements of `data` into the recording, where the calls recorded read them until they are played, and
    /// gives `data` back empty, with the memory of data that calls played earlier read and room for `room` elements: so
    /// what a call reads need not be copied to be recorded, and the next data need not grow on the way.
    template <class T>
    std::span<const T> Keep(std::vector<T>& data, size_t room = 0) {
        if (keptUsed == kept.size())
            kept.push_back(std::make_unique<KeptVector<T>>());
        // A slot keeps the kind of data that it first held; another kind takes a new one in its place.
        auto* slot = dynamic_cast<KeptVector<T>*>(kept[keptUsed].get());
        if (!slot) {
            kept[keptUsed] = std::make_unique<KeptVector<T>>();
            slot = static_cast<KeptVector<T>*>(kept[keptUsed].get());
        }
        ++keptUsed;
        slot->data.swap(data);
        data.clear();
        data.reserve(room);
        return slot->data;
    }
    bool empty() const { return used == 0; }
    /// Of room that `Add` gave, which moves as the recording grows.
    size_t OffsetOf(const std::byte* at) const { return static_cast<size_t>(at - bytes.get()); }
    std::byte* At(size_t offset) const { return bytes.get() + offset; }

private:
    struct KeptData {
        virtual ~KeptData() = default;
    };
    template <class T>
    struct KeptVector final : KeptData {
        std::vector<T> data;
    };

    std::unique_ptr<std::byte[]> bytes;
    size_t used = 0;
    size_t capacity = 0;
    std::vector<std::unique_ptr<KeptData>> kept;
    size_t keptUsed = 0;
};

class RenderThread {
public:
    /// `enter` makes the context current on the new thread, and `leave` lets it go there before the thread ends; what
    /// `enter` throws is thrown here.
    RenderThread(std::function<void()> enter, std::function<void()> leave);
    /// Plays what is left first.
    ~RenderThread();
    RenderThread(const RenderThread&) = delete;

    /// While one lives, the GL calls of this thread go into the thread's recording.
    class Recording {
    public:
        explicit Recording(RenderThread& thread);
        ~Recording();
        Recording(const Recording&) = delete;

    private:
        RenderThread* outer;
    };

    /// Hands what has been recorded to the render thread, and waits only for room to record on; while held, keeps it.
    void Send();
    /// From now on sending keeps what is recorded, so that the arguments of calls recorded meanwhile may still be
    /// changed (`Unsent`). What has to wait for the device (EndFrame, Wait, Run) sends it all the same, and ends the
    /// hold.
    void Hold() { held = true; }
    /// Ends the hold, and sends.
    void Release();
    /// Where the arguments that the recording's `Add` gave room for at `at` lie.
    Recorded Locate(const std::byte* at) { return {sent, commands().OffsetOf(at)}; }
    /// The arguments recorded there, while they are not sent; otherwise null.
    std::byte* Unsent(Recorded where) { return where.buffer == sent ? commands().At(where.offset) : nullptr; }
    /// Sends, and waits until the frame ended before is played: at most one frame is in flight.
    void EndFrame();
    /// Sends, and waits until everything is played.
    void Wait();
    /// Plays what has been recorded, then runs `work` on the render thread, with the context, and waits for it.
    template <class Work>
    void Run(Work&& work) {
        RunThere([](void* given) { (*static_cast<std::remove_reference_t<Work>*>(given))(); }, &work);
    }

    /// Of the thread that records: where its calls go.
    Commands& commands() { return buffers[sent % Buffers]; }
    enum class Kind { Buffer, Framebuffer, Renderbuffer, Texture, VertexArray };
    /// Names made beforehand on the render thread, so that an object can be named before it is played.
    void TakeNames(Kind kind, GLsizei count, GLuint* names);
    /// Bindings that the recorder is asked for.
    GLint boundLayout = 0;
    GLint boundArray = 0;

private:
    static constexpr size_t Buffers = 4;
    static constexpr size_t SpareNames = 32;

    void RunThere(void (*work)(void*), void* given);
    void Loop(const std::function<void()>& enter, const std::function<void()>& leave);
    /// On the render thread.
    void MakeNames();

    std::array<Commands, Buffers> buffers;
    // Counted since the start: buffers sent and played, and the count sent when the last frame ended.
    size_t sent = 0;
    size_t played = 0;
    size_t frameSent = 0;
    void (*work)(void*) = nullptr;
    void* workGiven = nullptr;
    std::exception_ptr failure;
    bool started = false;
    bool quitting = false;
    bool held = false; // of the recording thread alone
    std::array<std::vector<GLuint>, 5> spare;
    std::mutex mutex;
    std::condition_variable changed;
    std::thread thread;
};

/// The thread whose calls are being recorded, or null where they reach the device.
RenderThread* Recorder();

/// Runs `work` with the context: on the render thread, after what was recorded, if this thread records.
template <class Work>
void Immediately(Work&& work) {
    if (RenderThread* recorder = Recorder())
        recorder->Run(work);
    else
        work();
}

/// Records the call, or makes it where this thread does not record.
template <auto Call, class... Arguments>
void Later(Arguments... arguments) {
    if (RenderThread* recorder = Recorder())
        recorder->commands().Add<Call>(arguments...);
    else
        Call(arguments...);
}

/// Hands what was recorded over at once, ending it with a flush, so that a device which draws on threads of its own
/// works on it while the next calls are recorded.
inline void HandOver() {
    Later<::glFlush>();
    if (RenderThread* recorder = Recorder())
        recorder->Send();
}

} // namespace game::gl
