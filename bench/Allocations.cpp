#include "bench/Allocations.h"

#include <algorithm>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

struct Heap {
    bool watched = false;
    std::int64_t held = 0;
    std::int64_t peak = 0;
};

thread_local std::int64_t allocations = 0;
thread_local Heap heap;

} // namespace

namespace game {

std::int64_t AllocationCount() {
    return allocations;
}

HeapWatch::HeapWatch() {
    heap = {.watched = true};
}

HeapWatch::~HeapWatch() {
    heap.watched = false;
}

std::int64_t HeapWatch::peakBytes() const {
    return heap.peak;
}

} // namespace game

void* operator new(std::size_t size) {
    ++allocations;
    void* const memory = std::malloc(size ? size : 1);
    if (!memory)
        throw std::bad_alloc();
    if (heap.watched) {
        heap.held += malloc_usable_size(memory);
        heap.peak = std::max(heap.peak, heap.held);
    }
    return memory;
}

void operator delete(void* memory) noexcept {
    if (heap.watched)
        heap.held -= malloc_usable_size(memory);
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    operator delete(memory);
}
