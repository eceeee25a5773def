#pragma once

#include <cstdint>

namespace game {

/// How often the process has taken memory, on any thread: from the heap (operator new in all its forms, malloc,
/// calloc, a realloc that grows or makes a block, and the aligned forms) or from kept memory. A benchmark reports the
/// difference across its loop, so "0 allocations" means that no thread took any.
std::int64_t AllocationCount();

/// The part of AllocationCount() that the game's own code takes: all of it but what the code of libraries loaded while
/// the program runs takes, the system's GL driver and what that brings, on whatever thread (the driver's raster
/// threads, and the render thread inside its calls). The program and the libraries it starts with, the language's
/// among them, are the game's, and so is kept memory. A benchmark that draws reports this beside the whole.
std::int64_t GameAllocationCount();

/// Where the game's own blocks come from, for tracing stray ones by hand. While one lives, the call stacks of the first
/// 64 blocks that the game's own code takes are kept: from the heap on any thread, from kept memory on this one. At its
/// end they are written to standard error, a frame a line as "file 0xaddress", which `llvm-symbolizer --obj=file`
/// reads. It does something only where DOZIV_BLOCK_STACKS is set, and it slows taking memory, so keep it out of timed
/// loops. One at a time, and not beside a HeapWatch on its thread.
class BlockStacks {
public:
    /// `what` names the stacks in the output.
    explicit BlockStacks(const char* what);
    BlockStacks(const BlockStacks&) = delete;
    BlockStacks& operator=(const BlockStacks&) = delete;
    ~BlockStacks();

private:
    const char* what;
    bool on;
};

/// Follows what this thread takes from the heap or from kept memory and gives back, while it lives. That slows both, so
/// keep it out of timed loops. One at a time.
class HeapWatch {
public:
    HeapWatch();
    HeapWatch(const HeapWatch&) = delete;
    HeapWatch& operator=(const HeapWatch&) = delete;
    ~HeapWatch();

    /// The most that was held at once, beyond what was held at the start.
    std::int64_t peakBytes() const;
};

} // namespace game
