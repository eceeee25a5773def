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

#include <atomic>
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

inline void* Take(std::size_t size);
/// `size` is the one the block was taken with.
inline void Give(void* block, std::size_t size) noexcept;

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

namespace detail {

/// What the commonest cases of Take and Give, which are done in line, read and change of their thread's state: where
/// its area cuts, and the slab whose blocks it is giving back. The rest lies in KeptBlocks.cpp.
struct Cursor {
    void (*watch)(std::ptrdiff_t bytes) = nullptr;
    bool inArea = false;
    char* areaAt = nullptr;
    std::size_t areaLeft = 0;
    /// Blocks cut from the area's slab.
    std::int64_t areaCut = 0;
    /// An area's slab, some blocks of which this thread gave back and has not yet counted off it, and how many.
    std::uintptr_t givenSlab = 0;
    std::int64_t givenCount = 0;
    /// Written by its thread only; read by TakenCount.
    std::atomic<std::int64_t> taken = 0;
};
extern constinit thread_local Cursor cursor;

/// An area's slab is aligned to its size, so that a block finds it.
inline constexpr std::uintptr_t AreaSlabMask = ~std::uintptr_t{64 * 1024 - 1};
inline constexpr std::size_t AreaGranule = 16;

/// Everything that Take and Give do not do in line.
void* TakeElsewhere(std::size_t size);
void GiveElsewhere(void* block, std::size_t size) noexcept;

} // namespace detail

inline void* Take(std::size_t size) {
    if constexpr (Keeping) {
        // A large record takes thousands in a row from its area; a new slab is the rare case.
        detail::Cursor& cursor = detail::cursor;
        const std::size_t rounded = (size + detail::AreaGranule - 1) & ~(detail::AreaGranule - 1);
        if (cursor.inArea && size - 1 < LargestKeptBlock && rounded <= cursor.areaLeft && !cursor.watch) {
            char* const block = cursor.areaAt;
            cursor.areaAt += rounded;
            cursor.areaLeft -= rounded;
            ++cursor.areaCut;
            cursor.taken.store(cursor.taken.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
            return block;
        }
    }
    return detail::TakeElsewhere(size);
}

inline void Give(void* block, std::size_t size) noexcept {
    if constexpr (Keeping) {
        // A record goes back as it was made, a slab after another: a block of the slab whose run is being counted is
        // only counted. Only an area's slab is ever that one, and neither the thread's end nor anything else leaves a
        // run open.
        detail::Cursor& cursor = detail::cursor;
        const std::uintptr_t slab = reinterpret_cast<std::uintptr_t>(block) & detail::AreaSlabMask;
        if (slab == cursor.givenSlab && slab != 0 && !cursor.watch) {
            ++cursor.givenCount;
            return;
        }
    }
    detail::GiveElsewhere(block, size);
}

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
