#pragma once

// Memory for the small things that the game makes and drops by the thousand: objects, the blocks of lists and
// dictionaries, coroutine frames and task states. A block that is let go is kept on a list of its size class, and the
// next request of that class takes it back, so once warm nothing reaches the heap, and reading a large record costs
// the same however worn the heap is.
//
// Each thread keeps its own lists, so a block may be taken on one thread and given back on another. A thread keeps at
// most `KeptBlocksAClass` blocks of a class: beyond that, and at its end, it hands them to a store that all threads
// share and draw from before new memory is cut. New blocks are cut from slabs of 64 KB that the system maps. Once the
// store holds more than `StoreBound` bytes, and twice what it held when it last looked, it gives back to the system
// every slab none of whose blocks is taken or kept by a thread; `GiveBack` does so at once, after this thread's lists
// have gone to the store. Blocks larger than `LargestKeptBlock` come from and go back to the heap as usual.
//
// Under the address and thread checkers nothing is kept: every block is the heap's, so that their checks of overruns,
// of use after release, of leaks and of races on released memory see each one.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace game::kept {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define GAME_KEEPS_NOTHING
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define GAME_KEEPS_NOTHING
#endif
#endif
#ifdef GAME_KEEPS_NOTHING
inline constexpr bool Keeping = false;
#else
inline constexpr bool Keeping = true;
#endif

inline constexpr std::size_t LargestKeptBlock = 2048;
inline constexpr int KeptBlocksAClass = 64;
inline constexpr std::size_t StoreBound = 8 << 20;

void* Take(std::size_t size);
/// `size` is the one the block was taken with.
void Give(void* block, std::size_t size) noexcept;

/// The size of the blocks that serve a request of `size`: sizes are rounded up to 16 bytes, and above 512 to 64.
std::size_t ClassSize(std::size_t size);
/// How many blocks of the class of `size` this thread keeps.
int KeptCount(std::size_t size);
/// How many blocks were taken from kept memory, on every thread, since the process started. The heap sees none of
/// them, so whoever counts allocations adds these.
std::int64_t TakenCount();
/// Has this thread tell `onChange` how many bytes of kept memory it takes (more than 0) or gives back (less than 0), so
/// that a watcher of the heap, which never sees the slabs, sees what the thread really holds. Null stops it.
void Watch(void (*onChange)(std::ptrdiff_t bytes));

/// What kept memory holds on every thread: the slabs cut from and not given back, and of that the blocks in the store.
struct Holding {
    std::size_t slabBytes = 0;
    std::size_t storeBytes = 0;
};
Holding Held();
/// Hands this thread's kept blocks to the store, and gives back to the system every slab none of whose blocks is taken
/// or kept by another thread. Tells how many bytes it gave back. For a pause in the game, such as after its assets
/// have been let go: the threads then cut new slabs as they need them.
std::size_t GiveBack();

/// While one lives on a thread, the kept blocks that the thread takes are cut one after another from slabs of their
/// own, as a large record is read: taking one costs a few instructions, and what is made together lies together. A
/// block of an area is given back as any other, on any thread, and its slab is free again once every block cut from it
/// is. So a block that stays holds its slab: an area suits things that are made at once and go together. An area inside
/// another is the outer one. Under the checkers, and where the system gives no room for areas, it changes nothing.
class Area {
public:
    Area();
    ~Area();
    Area(const Area&) = delete;
    Area& operator=(const Area&) = delete;

private:
    bool isOuter;
};

/// Keeps the blocks of a standard container.
template <class T>
struct Allocator {
    using value_type = T;

    Allocator() = default;
    template <class U>
    Allocator(const Allocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if constexpr (alignof(T) > alignof(std::max_align_t))
            return std::allocator<T>().allocate(count);
        else
            return static_cast<T*>(Take(count * sizeof(T)));
    }
    void deallocate(T* block, std::size_t count) noexcept {
        if constexpr (alignof(T) > alignof(std::max_align_t))
            std::allocator<T>().deallocate(block, count);
        else
            Give(block, count * sizeof(T));
    }

    friend bool operator==(const Allocator&, const Allocator&) { return true; }
};

} // namespace game::kept
