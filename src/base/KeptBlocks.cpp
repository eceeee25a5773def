#include "base/KeptBlocks.h"

#include <new>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define GAME_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define GAME_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#endif
#endif
#ifndef GAME_POISON
#define GAME_POISON(block, size) ((void)(block), (void)(size))
#define GAME_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace game::kept {

namespace {

constexpr int Classes = LargestKeptBlock / BlockGranule;

/// A kept block holds the next one of its class.
struct FreeBlock {
    FreeBlock* next;
};

int ClassOf(std::size_t size) {
    return static_cast<int>((size + BlockGranule - 1) / BlockGranule) - 1;
}

std::size_t SizeOf(int sizeClass) {
    return static_cast<std::size_t>(sizeClass + 1) * BlockGranule;
}

/// Set when this thread's lists are gone, at its end: what is given back after that goes to the heap.
thread_local bool listsGone = false;

struct FreeLists {
    ~FreeLists() {
        listsGone = true;
        for (int sizeClass = 0; sizeClass < Classes; ++sizeClass)
            while (FreeBlock* block = heads[sizeClass]) {
                GAME_UNPOISON(block, SizeOf(sizeClass));
                heads[sizeClass] = block->next;
                ::operator delete(block);
            }
    }

    FreeBlock* heads[Classes] = {};
    int counts[Classes] = {};
};

thread_local FreeLists lists;

bool OfKeptSize(std::size_t size) {
    return size > 0 && size <= LargestKeptBlock;
}

bool Kept(std::size_t size) {
    return OfKeptSize(size) && !listsGone;
}

} // namespace

void* Take(std::size_t size) {
    if (!OfKeptSize(size))
        return ::operator new(size);
    // Of its class's full size even when this thread's lists are gone: another thread may keep it.
    const int sizeClass = ClassOf(size);
    FreeBlock* const block = listsGone ? nullptr : lists.heads[sizeClass];
    if (!block)
        return ::operator new(SizeOf(sizeClass));
    GAME_UNPOISON(block, SizeOf(sizeClass));
    lists.heads[sizeClass] = block->next;
    --lists.counts[sizeClass];
    return block;
}

void Give(void* block, std::size_t size) noexcept {
    if (!block)
        return;
    const int sizeClass = ClassOf(size);
    if (!Kept(size) || lists.counts[sizeClass] >= KeptBlocksAClass) {
        ::operator delete(block);
        return;
    }
    auto* const kept = static_cast<FreeBlock*>(block);
    kept->next = lists.heads[sizeClass];
    lists.heads[sizeClass] = kept;
    ++lists.counts[sizeClass];
    GAME_POISON(kept, SizeOf(sizeClass));
}

int KeptCount(std::size_t size) {
    return Kept(size) ? lists.counts[ClassOf(size)] : 0;
}

} // namespace game::kept
