#include "bench/Allocations.h"

#include "base/KeptBlocks.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <execinfo.h>
#include <link.h>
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
constinit std::atomic<std::int64_t> loadedLater{0};
constinit thread_local Heap heap;

/// The code of the program and of the libraries it was started with, in order: whatever these call to take memory is
/// the game's. Libraries loaded while it runs (the system's GL driver and what that brings) are not.
struct Code {
    std::uintptr_t from = 0, to = 0;
};
constexpr int MostCode = 512;
constinit Code startCode[MostCode];
constinit int startCodeCount = 0;
constinit std::atomic<bool> codeKnown{false};

int AddStartCode(dl_phdr_info* info, std::size_t, void*) {
    for (int i = 0; i < info->dlpi_phnum && startCodeCount < MostCode; ++i) {
        const ElfW(Phdr)& segment = info->dlpi_phdr[i];
        if (segment.p_type == PT_LOAD && (segment.p_flags & PF_X)) {
            const std::uintptr_t from = info->dlpi_addr + segment.p_vaddr;
            startCode[startCodeCount++] = {from, from + segment.p_memsz};
        }
    }
    return 0;
}

/// Runs before main, once every library the program was started with is in place.
[[gnu::constructor]] void KnowStartCode() {
    dl_iterate_phdr(&AddStartCode, nullptr);
    std::sort(startCode, startCode + startCodeCount, [](const Code& a, const Code& b) { return a.from < b.from; });
    codeKnown.store(true, std::memory_order_release);
}

bool LoadedLater(const void* caller) {
    if (!codeKnown.load(std::memory_order_acquire))
        return false;
    const auto at = reinterpret_cast<std::uintptr_t>(caller);
    const Code* const begin = startCode;
    const Code* const next = std::upper_bound(begin, begin + startCodeCount, at,
                                              [](std::uintptr_t a, const Code& code) { return a < code.from; });
    return next == begin || at >= (next - 1)->to;
}

void Holding(void* memory) {
    if (heap.watched && memory) {
        heap.held += static_cast<std::int64_t>(malloc_usable_size(memory));
        heap.peak = std::max(heap.peak, heap.held);
    }
}

/// The call stacks that a BlockStacks keeps.
constexpr int MostStacks = 64, StackDepth = 40;
struct Stack {
    int depth = 0;
    void* frames[StackDepth] = {};
};
constinit std::atomic<bool> keepingStacks{false};
constinit std::atomic<int> stacksSeen{0};
constinit Stack stacks[MostStacks];
constinit thread_local bool takingStack = false;

void KeepStack() {
    if (takingStack)
        return; // what the unwinder takes
    const int at = stacksSeen.fetch_add(1, std::memory_order_relaxed);
    if (at >= MostStacks)
        return;
    takingStack = true;
    stacks[at].depth = backtrace(stacks[at].frames, StackDepth);
    takingStack = false;
}

void Took(void* memory, const void* caller) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    const bool others = LoadedLater(caller);
    if (others)
        loadedLater.fetch_add(1, std::memory_order_relaxed);
    else if (keepingStacks.load(std::memory_order_relaxed)) [[unlikely]]
        KeepStack();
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

void* Aligned(std::size_t alignment, std::size_t size, const void* caller) {
    void* const memory = __libc_memalign(alignment, size);
    Took(memory, caller);
    return memory;
}

void* Take(std::size_t size, const void* caller) {
    void* const memory = __libc_malloc(size);
    Took(memory, caller);
    return memory;
}

void* NewOrThrow(std::size_t size, const void* caller, std::size_t alignment = 0) {
    void* const memory = alignment ? Aligned(alignment, size ? size : 1, caller) : Take(size ? size : 1, caller);
    if (!memory)
        throw std::bad_alloc();
    return memory;
}

/// Where the function that uses it was called from.
#define CALLER __builtin_return_address(0)

} // namespace

namespace game {

std::int64_t AllocationCount() {
    return allocations.load(std::memory_order_relaxed) + kept::TakenCount();
}

std::int64_t GameAllocationCount() {
    return AllocationCount() - loadedLater.load(std::memory_order_relaxed);
}

BlockStacks::BlockStacks(const char* what) : what(what), on(std::getenv("DOZIV_BLOCK_STACKS") != nullptr) {
    if (!on)
        return;
    // The unwinder's first call loads what it needs, which takes memory.
    void* warm[4];
    takingStack = true;
    backtrace(warm, 4);
    takingStack = false;
    stacksSeen.store(0);
    kept::Watch([](std::ptrdiff_t bytes) {
        if (bytes > 0)
            KeepStack();
    });
    keepingStacks.store(true);
}

BlockStacks::~BlockStacks() {
    if (!on)
        return;
    keepingStacks.store(false);
    kept::Watch(nullptr);
    const int seen = stacksSeen.load();
    std::fprintf(stderr, "%s: %d blocks of the game's own\n", what, seen);
    for (int i = 0; i < std::min(seen, MostStacks); ++i) {
        std::fprintf(stderr, "block %d\n", i + 1);
        for (int frame = 0; frame < stacks[i].depth; ++frame) {
            // A return address, less one to fall inside its call; a library's less where it was loaded.
            const auto at = reinterpret_cast<std::uintptr_t>(stacks[i].frames[frame]) - (frame > 0 ? 1 : 0);
            Dl_info info{};
            if (!dladdr(stacks[i].frames[frame], &info) || !info.dli_fname) {
                std::fprintf(stderr, "  ? 0x%zx\n", at);
                continue;
            }
            const auto base = reinterpret_cast<std::uintptr_t>(info.dli_fbase);
            const bool placed = static_cast<const ElfW(Ehdr)*>(info.dli_fbase)->e_type == ET_EXEC;
            std::fprintf(stderr, "  %s 0x%zx\n", info.dli_fname, placed ? at : at - base);
        }
    }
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

[[gnu::noinline]] void* malloc(std::size_t size) {
    return Take(size, CALLER);
}

[[gnu::noinline]] void* calloc(std::size_t count, std::size_t size) {
    void* const memory = __libc_calloc(count, size);
    Took(memory, CALLER);
    return memory;
}

[[gnu::noinline]] void* realloc(void* memory, std::size_t size) {
    // A block that shrinks takes nothing new; one that grows or is made does.
    const bool grows = !memory || size > malloc_usable_size(memory);
    GivingBack(memory);
    void* const result = __libc_realloc(memory, size);
    if (result && grows)
        Took(result, CALLER);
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

[[gnu::noinline]] void* memalign(std::size_t alignment, std::size_t size) {
    return Aligned(alignment, size, CALLER);
}

[[gnu::noinline]] void* aligned_alloc(std::size_t alignment, std::size_t size) {
    return Aligned(alignment, size, CALLER);
}

[[gnu::noinline]] int posix_memalign(void** result, std::size_t alignment, std::size_t size) {
    if (alignment < sizeof(void*) || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    void* const memory = Aligned(alignment, size, CALLER);
    if (!memory)
        return ENOMEM;
    *result = memory;
    return 0;
}

[[gnu::noinline]] void* valloc(std::size_t size) {
    return Aligned(static_cast<std::size_t>(sysconf(_SC_PAGESIZE)), size, CALLER);
}

[[gnu::noinline]] void* pvalloc(std::size_t size) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    return Aligned(page, (size + page - 1) / page * page, CALLER);
}

} // extern "C"

[[gnu::noinline]] void* operator new(std::size_t size) {
    return NewOrThrow(size, CALLER);
}

[[gnu::noinline]] void* operator new[](std::size_t size) {
    return NewOrThrow(size, CALLER);
}

[[gnu::noinline]] void* operator new(std::size_t size, std::align_val_t alignment) {
    return NewOrThrow(size, CALLER, static_cast<std::size_t>(alignment));
}

[[gnu::noinline]] void* operator new[](std::size_t size, std::align_val_t alignment) {
    return NewOrThrow(size, CALLER, static_cast<std::size_t>(alignment));
}

[[gnu::noinline]] void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Take(size ? size : 1, CALLER);
}

[[gnu::noinline]] void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Take(size ? size : 1, CALLER);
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
