#include "bench/Allocations.h"

#include "base/KeptBlocks.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <unistd.h>

// The C library's own allocator under its second names, which stay reachable once the functions below replace the
// public ones for the whole process, the libraries it loads included.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* memory, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* memory);
}

namespace {

struct Heap {
    bool watched = false;
    std::int64_t held = 0;
    std::int64_t peak = 0;
};

constinit std::atomic<std::int64_t> allocations{0};
constinit thread_local Heap heap;

void Holding(void* memory) {
    if (heap.watched && memory) {
        heap.held += static_cast<std::int64_t>(malloc_usable_size(memory));
        heap.peak = std::max(heap.peak, heap.held);
    }
}

void Took(void* memory) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    Holding(memory);
}

void GivingBack(void* memory) {
    if (heap.watched && memory)
        heap.held -= static_cast<std::int64_t>(malloc_usable_size(memory));
}

/// What this thread takes from kept memory and gives back to it, where the heap sees only the slabs.
void KeptChanged(std::ptrdiff_t bytes) {
    heap.held += bytes;
    heap.peak = std::max(heap.peak, heap.held);
}

void* Aligned(std::size_t alignment, std::size_t size) {
    void* const memory = __libc_memalign(alignment, size);
    Took(memory);
    return memory;
}

void* NewOrThrow(std::size_t size, std::size_t alignment = 0) {
    void* const memory = alignment ? Aligned(alignment, size ? size : 1) : malloc(size ? size : 1);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

} // namespace

namespace game {

std::int64_t AllocationCount() {
    return allocations.load(std::memory_order_relaxed) + kept::TakenCount();
}

HeapWatch::HeapWatch() {
    heap = {.watched = true};
    kept::Watch(&KeptChanged);
}

HeapWatch::~HeapWatch() {
    kept::Watch(nullptr);
    heap.watched = false;
}

std::int64_t HeapWatch::peakBytes() const {
    return heap.peak;
}

} // namespace game

// Sanitizers bring allocators of their own; there the counts stay at zero.
#if !defined(__SANITIZE_ADDRESS__) && !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)

extern "C" {

void* malloc(std::size_t size) {
    void* const memory = __libc_malloc(size);
    Took(memory);
    return memory;
}

void* calloc(std::size_t count, std::size_t size) {
    void* const memory = __libc_calloc(count, size);
    Took(memory);
    return memory;
}

void* realloc(void* memory, std::size_t size) {
    // A block that shrinks takes nothing new; one that grows or is made does.
    const bool grows = !memory || size > malloc_usable_size(memory);
    GivingBack(memory);
    void* const result = __libc_realloc(memory, size);
    if (result && grows)
        Took(result);
    else if (result)
        Holding(result);
    else if (size > 0)
        Holding(memory); // it failed, and the block stays
    return result;
}

void free(void* memory) {
    GivingBack(memory);
    __libc_free(memory);
}

void* memalign(std::size_t alignment, std::size_t size) {
    return Aligned(alignment, size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return Aligned(alignment, size);
}

int posix_memalign(void** result, std::size_t alignment, std::size_t size) {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    void* const memory = Aligned(alignment, size);
    if (!memory)
        return ENOMEM;
    *result = memory;
    return 0;
}

void* valloc(std::size_t size) {
    return Aligned(static_cast<std::size_t>(sysconf(_SC_PAGESIZE)), size);
}

void* pvalloc(std::size_t size) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return Aligned(page, (size + page - 1) / page * page);
}

} // extern "C"

void* operator new(std::size_t size) {
    return NewOrThrow(size);
}

void* operator new[](std::size_t size) {
    return NewOrThrow(size);
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return NewOrThrow(size, static_cast<std::size_t>(alignment));
}

void* operator new[](std::size_t size, std::align_val_t alignment) {
    return NewOrThrow(size, static_cast<std::size_t>(alignment));
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return malloc(size ? size : 1);
}

void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return malloc(size ? size : 1);
}

void operator delete(void* memory) noexcept {
    free(memory);
}

void operator delete[](void* memory) noexcept {
    free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    free(memory);
}

void operator delete[](void* memory, std::size_t) noexcept {
    free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept {
    free(memory);
}

void operator delete[](void* memory, std::align_val_t) noexcept {
    free(memory);
}

void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    free(memory);
}

void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    free(memory);
}

#endif
