#include "base/KeptBlocks.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <new>

namespace game::kept {

namespace {

constexpr std::size_t FineGranule = 16;
constexpr std::size_t FineLimit = 512;
constexpr std::size_t CoarseGranule = 64;
constexpr int FineClasses = FineLimit / FineGranule;
constexpr int Classes = FineClasses + static_cast<int>((LargestKeptBlock - FineLimit) / CoarseGranule);

/// New memory comes from slabs of this size, cut a few kilobytes at a time.
constexpr std::size_t SlabBytes = 64 * 1024;
constexpr std::size_t CutBytes = 8 * 1024;
/// What a thread hands to the store when it keeps too many of a class, and draws from it when it has none.
constexpr int Batch = KeptBlocksAClass / 2;

int ClassOf(std::size_t size) {
    if (size <= FineLimit)
        return static_cast<int>((size + FineGranule - 1) / FineGranule) - 1;
    return FineClasses + static_cast<int>((size - FineLimit + CoarseGranule - 1) / CoarseGranule) - 1;
}

std::size_t SizeOf(int sizeClass) {
    if (sizeClass < FineClasses)
        return static_cast<std::size_t>(sizeClass + 1) * FineGranule;
    return FineLimit + static_cast<std::size_t>(sizeClass - FineClasses + 1) * CoarseGranule;
}

bool OfKeptSize(std::size_t size) {
    return size > 0 && size <= LargestKeptBlock;
}

/// A kept block holds the next one of its class; the first of a batch in the store also holds the next batch.
struct FreeBlock {
    FreeBlock* next;
    FreeBlock* nextBatch;
};
static_assert(sizeof(FreeBlock) == FineGranule);

std::ptrdiff_t Bytes(std::size_t size) {
    return static_cast<std::ptrdiff_t>(size);
}

/// The kept blocks of one class.
struct Chain {
    void Push(FreeBlock* block) {
        block->next = head;
        head = block;
        ++count;
    }
    FreeBlock* Pop() {
        FreeBlock* const block = head;
        head = block->next;
        --count;
        return block;
    }
    /// Takes the first `count` blocks, which this chain must have, off as a chain of their own.
    FreeBlock* Split(int count) {
        FreeBlock* const first = head;
        FreeBlock* last = first;
        for (int i = 1; i < count; ++i)
            last = last->next;
        head = last->next;
        last->next = nullptr;
        this->count -= count;
        return first;
    }
    /// Moves up to `most` blocks from the front of this chain to the front of `to`.
    void MoveTo(Chain& to, int most) {
        const int moved = std::min(most, count);
        if (moved == 0)
            return;
        FreeBlock* const first = head;
        FreeBlock* last = first;
        for (int i = 1; i < moved; ++i)
            last = last->next;
        head = last->next;
        count -= moved;
        last->next = to.head;
        to.head = first;
        to.count += moved;
    }

    FreeBlock* head = nullptr;
    int count = 0;
};

/// One thread's blocks. Trivial to make and to drop, so that reaching it costs no more than any variable of the thread.
struct Lists {
    Chain chains[Classes];
    /// Written by its thread only; read by TakenCount.
    std::atomic<std::int64_t> taken = 0;
    Lists* nextLive = nullptr;
    void (*watch)(std::ptrdiff_t bytes) = nullptr;
    bool enlisted = false;
    /// Set at the thread's end: what it takes after that comes from the heap, and what it gives goes to the store.
    bool gone = false;
};

constinit thread_local Lists lists;

/// What the threads could not keep, the slab that new blocks are cut from, and the threads that keep blocks. It is
/// never destroyed: blocks are given back until the very end of the process.
struct Store {
    std::mutex mutex;
    /// Whole batches, which pass between the store and a thread without a walk along their blocks.
    FreeBlock* batches[Classes] = {};
    /// What ended threads left, and what was given back after their end.
    Chain loose[Classes];
    char* slab = nullptr;
    std::size_t slabLeft = 0;
    Lists* live = nullptr;
    std::int64_t takenByEnded = 0;
};

Store& TheStore() {
    static Store* const store = new Store;
    return *store;
}

/// Hands a thread's blocks to the store when the thread ends.
struct Farewell {
    ~Farewell() {
        if (!armed)
            return;
        Store& store = TheStore();
        const std::lock_guard lock(store.mutex);
        for (int sizeClass = 0; sizeClass < Classes; ++sizeClass)
            lists.chains[sizeClass].MoveTo(store.loose[sizeClass], lists.chains[sizeClass].count);
        store.takenByEnded += lists.taken.load(std::memory_order_relaxed);
        Lists** link = &store.live;
        while (*link != &lists)
            link = &(*link)->nextLive;
        *link = lists.nextLive;
        lists.enlisted = false;
        lists.gone = true;
    }

    /// Set once the thread is in the store's list.
    bool armed = false;
};

thread_local Farewell farewell;

void Enlist() {
    Store& store = TheStore();
    {
        const std::lock_guard lock(store.mutex);
        lists.nextLive = store.live;
        store.live = &lists;
        lists.enlisted = true;
    }
    farewell.armed = true;
}

/// Cuts new blocks of the class into `chain`, and tells how much it took from the heap. The store's lock is held.
std::size_t Cut(Store& store, Chain& chain, int sizeClass) {
    const std::size_t size = SizeOf(sizeClass);
    const int count = std::clamp(static_cast<int>(CutBytes / size), 4, Batch);
    std::size_t fromHeap = 0;
    for (int i = 0; i < count; ++i) {
        if (store.slabLeft < size) {
            store.slab = static_cast<char*>(::operator new(SlabBytes));
            store.slabLeft = SlabBytes;
            fromHeap += SlabBytes;
        }
        chain.Push(reinterpret_cast<FreeBlock*>(store.slab));
        store.slab += size;
        store.slabLeft -= size;
    }
    return fromHeap;
}

/// Gives this thread blocks of the class, from the store or new; false once the thread's lists are gone.
bool Refill(int sizeClass) {
    if (lists.gone)
        return false;
    if (!lists.enlisted)
        Enlist();
    Store& store = TheStore();
    std::size_t fromHeap = 0;
    {
        const std::lock_guard lock(store.mutex);
        Chain& chain = lists.chains[sizeClass];
        if (FreeBlock* const batch = store.batches[sizeClass]) {
            store.batches[sizeClass] = batch->nextBatch;
            chain.head = batch; // the chain is empty
            chain.count = Batch;
        } else if (store.loose[sizeClass].count > 0) {
            store.loose[sizeClass].MoveTo(chain, Batch);
        } else {
            fromHeap = Cut(store, chain, sizeClass);
        }
    }
    if (lists.watch && fromHeap > 0) [[unlikely]]
        lists.watch(-Bytes(fromHeap));
    return true;
}

/// Makes room in this thread's chain of the class for one more block; false once the thread's lists are gone.
bool MakeRoom(int sizeClass) {
    if (lists.gone)
        return false;
    if (!lists.enlisted)
        Enlist();
    if (lists.chains[sizeClass].count >= KeptBlocksAClass) {
        // The blocks given back last, still warm, make the walk.
        FreeBlock* const batch = lists.chains[sizeClass].Split(Batch);
        Store& store = TheStore();
        const std::lock_guard lock(store.mutex);
        batch->nextBatch = store.batches[sizeClass];
        store.batches[sizeClass] = batch;
    }
    return true;
}

} // namespace

void* Take(std::size_t size) {
    if (!Keeping || !OfKeptSize(size))
        return ::operator new(size);
    const int sizeClass = ClassOf(size);
    Chain& chain = lists.chains[sizeClass];
    // Of its class's full size even when this thread's lists are gone: another thread may keep it.
    if (chain.count == 0 && !Refill(sizeClass)) [[unlikely]]
        return ::operator new(SizeOf(sizeClass));
    FreeBlock* const block = chain.Pop();
    // The next block's link is read at the next take, which would otherwise wait for it.
    if (chain.head)
        __builtin_prefetch(chain.head);
    lists.taken.store(lists.taken.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    if (lists.watch) [[unlikely]]
        lists.watch(Bytes(SizeOf(sizeClass)));
    return block;
}

void Give(void* memory, std::size_t size) noexcept {
    if (!memory)
        return;
    if (!Keeping || !OfKeptSize(size)) {
        ::operator delete(memory);
        return;
    }
    const int sizeClass = ClassOf(size);
    auto* const block = static_cast<FreeBlock*>(memory);
    if (lists.watch) [[unlikely]]
        lists.watch(-Bytes(SizeOf(sizeClass)));
    Chain& chain = lists.chains[sizeClass];
    if ((chain.count >= KeptBlocksAClass || !lists.enlisted) && !MakeRoom(sizeClass)) [[unlikely]] {
        Store& store = TheStore();
        const std::lock_guard lock(store.mutex);
        store.loose[sizeClass].Push(block);
        return;
    }
    chain.Push(block);
}

void Watch(void (*onChange)(std::ptrdiff_t bytes)) {
    lists.watch = onChange;
}

std::size_t ClassSize(std::size_t size) {
    return OfKeptSize(size) ? SizeOf(ClassOf(size)) : size;
}

int KeptCount(std::size_t size) {
    return Keeping && OfKeptSize(size) && !lists.gone ? lists.chains[ClassOf(size)].count : 0;
}

std::int64_t TakenCount() {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    std::int64_t taken = store.takenByEnded;
    for (const Lists* thread = store.live; thread; thread = thread->nextLive)
        taken += thread->taken.load(std::memory_order_relaxed);
    return taken;
}

} // namespace game::kept
