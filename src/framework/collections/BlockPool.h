#pragma once

// One process-wide pool per type, for objects that several threads make and release at a high rate. Each thread takes
// from one block and collects into another without a lock; objects reach other threads in whole blocks only.

#include "base/Ref.h"
#include "framework/collections/Pool.h"

#include <algorithm>
#include <mutex>

namespace game {

template <class T>
class BlockPool {
public:
    using Creator = std::function<Ref<T>()>;

    explicit BlockPool(int blockSize = 512, int maxBlockCount = 100, Creator creator = {})
        : creator(creator ? std::move(creator) : [] { return New<T>(); }) {
        Set(blockSize, maxBlockCount);
    }

    static BlockPool& singleton() {
        [[clang::no_destroy]] static BlockPool shared;
        return shared;
    }

    /// Pop and Push for code that takes any pool.
    static IPool<Ref<T>>& defautPool() {
        struct View final : IPool<Ref<T>> {
            Ref<T> Pop() override { return BlockPool::Pop(); }
            void Push(Ref<T> item) override { BlockPool::Push(std::move(item)); }
        };
        static View view;
        return view;
    }

    static Ref<T> Pop() {
        thread_local Block curBlocks;
        if (curBlocks.empty()) {
            singleton().Keep(singleton().mFreeBlocks, std::move(curBlocks));
            curBlocks = singleton().FullBlockPop();
        }
        Ref<T> item = std::move(curBlocks.back());
        curBlocks.pop_back();
        return item;
    }

    static void Push(Ref<T> item) {
        thread_local Block curFreeBlocks;
        if (curFreeBlocks.size() == curFreeBlocks.capacity()) {
            singleton().Keep(singleton().mFullBlocks, std::move(curFreeBlocks));
            curFreeBlocks = singleton().FreeBlockPop();
        }
        curFreeBlocks.push_back(std::move(item));
    }

    /// Blocks that exist already keep their length.
    void Set(int newBlockSize, int newMaxBlockCount) {
        mBlockSize = std::max(newBlockSize, 1);
        mMaxBlockCount = newMaxBlockCount;
    }

private:
    /// Its capacity is its length.
    using Block = std::vector<Ref<T>>;

    struct Stack {
        std::mutex mutex;
        std::vector<Block> blocks;
    };

    void Keep(Stack& stack, Block block) {
        const std::lock_guard lock(stack.mutex);
        if (block.capacity() > 0 && static_cast<int>(stack.blocks.size()) < mMaxBlockCount)
            stack.blocks.push_back(std::move(block));
    }

    static Block Take(Stack& stack) {
        const std::lock_guard lock(stack.mutex);
        if (stack.blocks.empty())
            return {};
        Block block = std::move(stack.blocks.back());
        stack.blocks.pop_back();
        return block;
    }

    Block FreeBlockPop() {
        Block block = Take(mFreeBlocks);
        if (block.capacity() == 0)
            block.reserve(mBlockSize);
        return block;
    }

    Block FullBlockPop() {
        Block block = Take(mFullBlocks);
        if (block.empty()) {
            block.resize(mBlockSize);
            std::ranges::generate(block, creator);
        }
        return block;
    }

    const Creator creator;
    std::atomic<int> mBlockSize;
    std::atomic<int> mMaxBlockCount;
    Stack mFullBlocks;
    Stack mFreeBlocks;
};

} // namespace game
