#pragma once

// Memory for small things that are made and dropped again and again, such as coroutine frames and task states. A
// block that is let go is kept on a list of its size class, and the next request of that class takes it back, so once
// warm nothing reaches the heap. Each thread keeps its own lists, so a block may be taken on one thread and given back
// on another. Blocks larger than `LargestKeptBlock`, and those beyond `KeptBlocksAClass` of one class, come from and go
// back to the heap as usual.

#include <cstddef>

namespace game::kept {

/// Sizes are rounded up to a multiple of this.
inline constexpr std::size_t BlockGranule = 64;
inline constexpr std::size_t LargestKeptBlock = 2048;
inline constexpr int KeptBlocksAClass = 32;

void* Take(std::size_t size);
/// `size` is the one the block was taken with.
void Give(void* block, std::size_t size) noexcept;
/// How many blocks of the class of `size` this thread keeps.
int KeptCount(std::size_t size);

} // namespace game::kept
