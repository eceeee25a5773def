#include "base/KeptBlocks.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <new>
#include <utility>

namespace game::kept {

namespace {

constexpr std::size_t FineGranule = 16;
constexpr std::size_t FineLimit = 512;
constexpr std::size_t CoarseGranule = 64;
constexpr int FineClasses = FineLimit / FineGranule;
constexpr int Classes = FineClasses + static_cast<int>((LargestKeptBlock - FineLimit) / CoarseGranule);

/// New memory comes from slabs of this size, cut a few kilobytes at a time. A slab lies at a multiple of its size, so
/// that a block finds its slab, and the system maps slabs a region at a time.
constexpr std::size_t SlabBytes = 64 * 1024;
constexpr std::size_t CutBytes = 8 * 1024;
constexpr std::size_t SlabsARegion = 16;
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

/// The head of a slab, before its first block.
struct Slab {
    /// In the store's list of slabs.
    Slab* next;
    /// Blocks cut from it.
    int cut;
    /// While the store looks for slabs to give back: how many of its blocks lie in the store.
    int inStore;
};
constexpr std::size_t SlabHead = 64;
static_assert(sizeof(Slab) <= SlabHead && SlabHead % FineGranule == 0);

Slab* SlabOf(const void* block) {
    return reinterpret_cast<Slab*>(reinterpret_cast<std::uintptr_t>(block) & ~(SlabBytes - 1));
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
    Lists* nextLive = nullptr;
    /// Its thread's, for TakenCount.
    const std::atomic<std::int64_t>* taken = nullptr;
    bool enlisted = false;
    /// Set at the thread's end: what it takes after that, and what it gives, goes through the store.
    bool gone = false;
    /// While an area lives: the slab that it cuts from; the cursor tells where, how much is left and how many blocks
    /// it cut there.
    struct AreaSlab* areaSlab = nullptr;
    /// Set at the thread's end, after which each block is counted off at once.
    bool countsOffAtOnce = false;
};

constinit thread_local Lists lists;
using detail::cursor;

/// What the threads could not keep, the slabs that blocks are cut from, and the threads that keep blocks. It is never
/// destroyed: blocks are given back until the very end of the process.
struct Store {
    std::mutex mutex;
    /// Whole batches, which pass between the store and a thread without a walk along their blocks.
    FreeBlock* batches[Classes] = {};
    /// What ended threads left, what was given back after their end, and what is short of a batch after a trim.
    Chain loose[Classes];
    /// The bytes of the blocks in `batches` and `loose`.
    std::size_t bytes = 0;
    /// What the store held after it last looked for slabs to give back; it looks again once it holds twice as much.
    std::size_t bytesAfterTrim = 0;
    /// Every slab that has not been given back, and the one that blocks are being cut from.
    Slab* slabs = nullptr;
    std::size_t slabCount = 0;
    Slab* cutting = nullptr;
    char* cutAt = nullptr;
    std::size_t cutLeft = 0;
    /// Slabs mapped and not yet cut from.
    char* region = nullptr;
    std::size_t regionSlabs = 0;
    Lists* live = nullptr;
    std::int64_t takenByEnded = 0;
    /// The range that areas' slabs lie in, reserved at the first area; how many of its slabs were ever used, and those
    /// that are free again.
    char* areaBase = nullptr;
    bool areaRefused = false;
    std::size_t areaSlabsUsed = 0;
    struct AreaSlab* freeAreaSlabs = nullptr;
    std::size_t freeAreaSlabCount = 0;
    std::size_t bareAreaSlabs = 0;
};

Store& TheStore() {
    static Store* const store = new Store;
    return *store;
}

/// Areas cut their blocks from slabs of one range of addresses, so that a block tells by its address alone whether it
/// is an area's. The range is only reserved: the system gives its pages as they are first touched.
constexpr std::size_t AreaSpan = std::size_t{16} << 30;

/// The head of an area's slab, before its first block.
struct AreaSlab {
    /// Blocks cut from it and not given back, plus `Cutting` while an area still cuts from it.
    std::atomic<std::int64_t> live;
    AreaSlab* nextFree;
    /// While it is free: whether the system has its pages but the first.
    bool bare;
};
static_assert(sizeof(AreaSlab) <= SlabHead);
static_assert(detail::AreaSlabMask == ~(SlabBytes - 1) && detail::AreaGranule == FineGranule);
constexpr std::int64_t Cutting = std::int64_t{1} << 40;
/// What a free area slab keeps when the rest goes back to the system.
constexpr std::size_t AreaSlabPage = 4096;

/// Null and empty until the range is reserved; then never changed.
constinit std::atomic<std::uintptr_t> areaStart = 0;
constinit std::atomic<std::uintptr_t> areaEnd = 0;

bool IsAreas(const void* block) {
    const auto at = reinterpret_cast<std::uintptr_t>(block);
    return at < areaEnd.load(std::memory_order_relaxed) && at >= areaStart.load(std::memory_order_relaxed);
}

AreaSlab* AreaSlabOf(const void* block) {
    return reinterpret_cast<AreaSlab*>(reinterpret_cast<std::uintptr_t>(block) & ~(SlabBytes - 1));
}

/// A free slab for an area, or null when the range cannot be had or is used up.
AreaSlab* TakeAreaSlab() {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    if (AreaSlab* const slab = store.freeAreaSlabs) {
        store.freeAreaSlabs = slab->nextFree;
        --store.freeAreaSlabCount;
        store.bareAreaSlabs -= slab->bare;
        return slab;
    }
    if (!store.areaBase && !store.areaRefused) {
        void* const mapped = mmap(nullptr, AreaSpan + SlabBytes, PROT_READ | PROT_WRITE,
                                  MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (mapped == MAP_FAILED) {
            store.areaRefused = true;
            return nullptr;
        }
        store.areaBase =
            reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(mapped) + SlabBytes - 1) & ~(SlabBytes - 1));
        areaStart.store(reinterpret_cast<std::uintptr_t>(store.areaBase), std::memory_order_relaxed);
        areaEnd.store(reinterpret_cast<std::uintptr_t>(store.areaBase + AreaSpan), std::memory_order_release);
    }
    if (!store.areaBase || store.areaSlabsUsed == AreaSpan / SlabBytes)
        return nullptr;
    return reinterpret_cast<AreaSlab*>(store.areaBase + SlabBytes * store.areaSlabsUsed++);
}

void FreeAreaSlab(AreaSlab* slab) {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    slab->nextFree = store.freeAreaSlabs;
    slab->bare = false;
    store.freeAreaSlabs = slab;
    ++store.freeAreaSlabCount;
}

/// Ends the cutting from this thread's area slab, which is free at once if every block cut from it was given back.
void RetireAreaSlab() {
    AreaSlab* const slab = std::exchange(lists.areaSlab, nullptr);
    cursor.areaLeft = 0;
    if (!slab)
        return;
    const std::int64_t unused = Cutting - cursor.areaCut;
    if (slab->live.fetch_sub(unused, std::memory_order_acq_rel) == unused)
        FreeAreaSlab(slab);
}

/// Gives this thread's area a new slab to cut from; false when there is none, and then the area takes as if it were
/// not there.
[[gnu::noinline]] bool NextAreaSlab() {
    RetireAreaSlab();
    AreaSlab* const slab = TakeAreaSlab();
    if (!slab) {
        cursor.inArea = false;
        return false;
    }
    slab->live.store(Cutting, std::memory_order_relaxed);
    lists.areaSlab = slab;
    cursor.areaAt = reinterpret_cast<char*>(slab) + SlabHead;
    cursor.areaLeft = SlabBytes - SlabHead;
    cursor.areaCut = 0;
    return true;
}

std::size_t AreaSize(std::size_t size) {
    return (size + FineGranule - 1) & ~(FineGranule - 1);
}

void* TakeInArea(std::size_t size) {
    const std::size_t rounded = AreaSize(size);
    if (cursor.areaLeft < rounded && !NextAreaSlab()) [[unlikely]]
        return nullptr;
    char* const block = cursor.areaAt;
    cursor.areaAt += rounded;
    cursor.areaLeft -= rounded;
    ++cursor.areaCut;
    cursor.taken.store(cursor.taken.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    if (cursor.watch) [[unlikely]]
        cursor.watch(Bytes(rounded));
    return block;
}

/// Has the thread's end count off what it has given back.
void CountOffAtTheEnd();

void CountOff(AreaSlab* slab, std::int64_t given) {
    if (slab->live.fetch_sub(given, std::memory_order_acq_rel) == given)
        FreeAreaSlab(slab);
}

/// Counts off the blocks that this thread gave back and has not counted yet.
void CountOffGiven() {
    if (auto* const slab = reinterpret_cast<AreaSlab*>(std::exchange(cursor.givenSlab, 0)))
        CountOff(slab, std::exchange(cursor.givenCount, 0));
}

void GiveToArea(void* block, std::size_t size) noexcept {
    if (cursor.watch) [[unlikely]]
        cursor.watch(-Bytes(AreaSize(size)));
    AreaSlab* const slab = AreaSlabOf(block);
    if (lists.countsOffAtOnce) [[unlikely]]
        return CountOff(slab, 1);
    if (reinterpret_cast<std::uintptr_t>(slab) != cursor.givenSlab) [[unlikely]] {
        CountOffGiven();
        cursor.givenSlab = reinterpret_cast<std::uintptr_t>(slab);
        CountOffAtTheEnd();
    }
    ++cursor.givenCount;
}

/// Maps slabs, a region at a time, at a multiple of their size.
Slab* NewSlab(Store& store) {
    if (store.regionSlabs == 0) {
        const std::size_t bytes = (SlabsARegion + 1) * SlabBytes;
        void* const mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            throw std::bad_alloc();
        char* const start = static_cast<char*>(mapped);
        char* const aligned =
            reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(start) + SlabBytes - 1) & ~(SlabBytes - 1));
        char* const end = aligned + SlabsARegion * SlabBytes;
        if (aligned > start)
            munmap(start, static_cast<std::size_t>(aligned - start));
        if (start + bytes > end)
            munmap(end, static_cast<std::size_t>(start + bytes - end));
        store.region = aligned;
        store.regionSlabs = SlabsARegion;
    }
    auto* const slab = reinterpret_cast<Slab*>(store.region);
    store.region += SlabBytes;
    --store.regionSlabs;
    *slab = Slab{store.slabs, 0, 0};
    store.slabs = slab;
    ++store.slabCount;
    return slab;
}

/// Cuts new blocks of the class into `chain`. The store's lock is held.
void Cut(Store& store, Chain& chain, int sizeClass, int count) {
    const std::size_t size = SizeOf(sizeClass);
    for (int i = 0; i < count; ++i) {
        if (store.cutLeft < size) {
            store.cutting = NewSlab(store);
            store.cutAt = reinterpret_cast<char*>(store.cutting) + SlabHead;
            store.cutLeft = SlabBytes - SlabHead;
        }
        chain.Push(reinterpret_cast<FreeBlock*>(store.cutAt));
        ++store.cutting->cut;
        store.cutAt += size;
        store.cutLeft -= size;
    }
}

int CutCount(int sizeClass) {
    return std::clamp(static_cast<int>(CutBytes / SizeOf(sizeClass)), 4, Batch);
}

/// Gives back to the system every slab all of whose blocks lie in the store, and sorts what stays into batches again.
/// The store's lock is held.
std::size_t Trim(Store& store) {
    for (Slab* slab = store.slabs; slab; slab = slab->next)
        slab->inStore = 0;
    const auto count = [](FreeBlock* block) {
        for (; block; block = block->next)
            ++SlabOf(block)->inStore;
    };
    for (int sizeClass = 0; sizeClass < Classes; ++sizeClass) {
        for (FreeBlock* batch = store.batches[sizeClass]; batch; batch = batch->nextBatch)
            count(batch);
        count(store.loose[sizeClass].head);
    }
    const auto givesBack = [&store](const Slab* slab) { return slab != store.cutting && slab->inStore == slab->cut; };
    bool any = false;
    for (const Slab* slab = store.slabs; slab && !any; slab = slab->next)
        any = givesBack(slab);
    if (!any) {
        store.bytesAfterTrim = store.bytes;
        return 0;
    }

    store.bytes = 0;
    for (int sizeClass = 0; sizeClass < Classes; ++sizeClass) {
        Chain staying;
        const auto sort = [&](FreeBlock* block) {
            while (block) {
                FreeBlock* const next = block->next;
                if (!givesBack(SlabOf(block)))
                    staying.Push(block);
                block = next;
            }
        };
        for (FreeBlock* batch = store.batches[sizeClass]; batch;) {
            FreeBlock* const nextBatch = batch->nextBatch;
            sort(batch);
            batch = nextBatch;
        }
        sort(store.loose[sizeClass].head);
        store.bytes += static_cast<std::size_t>(staying.count) * SizeOf(sizeClass);
        store.batches[sizeClass] = nullptr;
        while (staying.count >= Batch) {
            FreeBlock* const batch = staying.Split(Batch);
            batch->nextBatch = store.batches[sizeClass];
            store.batches[sizeClass] = batch;
        }
        store.loose[sizeClass] = staying;
    }

    std::size_t given = 0;
    for (Slab** link = &store.slabs; *link;) {
        Slab* const slab = *link;
        if (!givesBack(slab)) {
            link = &slab->next;
            continue;
        }
        *link = slab->next;
        --store.slabCount;
        munmap(slab, SlabBytes);
        given += SlabBytes;
    }
    store.bytesAfterTrim = store.bytes;
    return given;
}

/// Once the store holds more than it may, and twice what it held after it last looked, it gives back free slabs.
void Bound(Store& store) {
    if (store.bytes > StoreBound && store.bytes >= 2 * store.bytesAfterTrim)
        Trim(store);
}

/// Hands a thread's blocks to the store when the thread ends.
struct Farewell {
    ~Farewell() {
        CountOffGiven();
        lists.countsOffAtOnce = true;
        if (!armed)
            return;
        Store& store = TheStore();
        const std::lock_guard lock(store.mutex);
        for (int sizeClass = 0; sizeClass < Classes; ++sizeClass) {
            store.bytes += static_cast<std::size_t>(lists.chains[sizeClass].count) * SizeOf(sizeClass);
            lists.chains[sizeClass].MoveTo(store.loose[sizeClass], lists.chains[sizeClass].count);
        }
        Bound(store);
        store.takenByEnded += cursor.taken.load(std::memory_order_relaxed);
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

void CountOffAtTheEnd() {
    // Reaching it is what has the thread run its destructor.
    [[maybe_unused]] volatile bool armed = farewell.armed;
}

void Enlist() {
    Store& store = TheStore();
    {
        const std::lock_guard lock(store.mutex);
        lists.nextLive = store.live;
        lists.taken = &cursor.taken;
        store.live = &lists;
        lists.enlisted = true;
    }
    farewell.armed = true;
}

/// Moves up to a batch of the store's blocks of the class into `chain`, which is empty, or cuts new ones there. The
/// store's lock is held.
void Draw(Store& store, Chain& chain, int sizeClass) {
    const std::size_t size = SizeOf(sizeClass);
    if (FreeBlock* const batch = store.batches[sizeClass]; batch && chain.count == 0) {
        store.batches[sizeClass] = batch->nextBatch;
        chain.head = batch;
        chain.count = Batch;
        store.bytes -= Batch * size;
        return;
    }
    if (store.loose[sizeClass].count > 0) {
        const int moved = std::min(Batch, store.loose[sizeClass].count);
        store.loose[sizeClass].MoveTo(chain, moved);
        store.bytes -= static_cast<std::size_t>(moved) * size;
        return;
    }
    Cut(store, chain, sizeClass, CutCount(sizeClass));
}

/// Gives this thread blocks of the class, from the store or new; false once the thread's lists are gone.
bool Refill(int sizeClass) {
    if (lists.gone)
        return false;
    if (!lists.enlisted)
        Enlist();
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    Draw(store, lists.chains[sizeClass], sizeClass);
    return true;
}

/// A block for a thread whose lists are gone: the store's, so that every kept block lies in a slab.
void* TakeFromStore(int sizeClass) {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    Chain& loose = store.loose[sizeClass];
    if (loose.count == 0) {
        Chain drawn;
        Draw(store, drawn, sizeClass);
        store.bytes += static_cast<std::size_t>(drawn.count) * SizeOf(sizeClass);
        drawn.MoveTo(loose, drawn.count);
    }
    store.bytes -= SizeOf(sizeClass);
    return loose.Pop();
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
        store.bytes += Batch * SizeOf(sizeClass);
        Bound(store);
    }
    return true;
}

// Take and Give do in line what they mostly do, and leave all else to these, which do everything.

[[gnu::noinline]] void* TakeAnyway(std::size_t size) {
    if (cursor.inArea) [[unlikely]]
        if (void* const block = TakeInArea(size))
            return block;
    const int sizeClass = ClassOf(size);
    Chain& chain = lists.chains[sizeClass];
    if (chain.count == 0 && !Refill(sizeClass)) [[unlikely]]
        return TakeFromStore(sizeClass);
    FreeBlock* const block = chain.Pop();
    // The next block's link is read at the next take, which would otherwise wait for it.
    if (chain.head)
        __builtin_prefetch(chain.head);
    cursor.taken.store(cursor.taken.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    if (cursor.watch) [[unlikely]]
        cursor.watch(Bytes(SizeOf(sizeClass)));
    return block;
}

[[gnu::noinline]] void GiveAnyway(void* memory, std::size_t size) noexcept {
    if (IsAreas(memory)) [[unlikely]]
        return GiveToArea(memory, size);
    const int sizeClass = ClassOf(size);
    auto* const block = static_cast<FreeBlock*>(memory);
    if (cursor.watch) [[unlikely]]
        cursor.watch(-Bytes(SizeOf(sizeClass)));
    Chain& chain = lists.chains[sizeClass];
    if ((chain.count >= KeptBlocksAClass || !lists.enlisted) && !MakeRoom(sizeClass)) [[unlikely]] {
        Store& store = TheStore();
        const std::lock_guard lock(store.mutex);
        store.loose[sizeClass].Push(block);
        store.bytes += SizeOf(sizeClass);
        Bound(store);
        return;
    }
    chain.Push(block);
}

} // namespace

namespace detail {

constinit thread_local Cursor cursor;

// What is not done in line: blocks outside areas, a new slab for an area, and the first block of each slab given back.

void* TakeElsewhere(std::size_t size) {
    if (!Keeping || !OfKeptSize(size))
        return ::operator new(size);
    if (cursor.watch || cursor.inArea) [[unlikely]]
        return TakeAnyway(size);
    Chain& chain = lists.chains[ClassOf(size)];
    if (chain.count == 0) [[unlikely]]
        return TakeAnyway(size);
    FreeBlock* const block = chain.Pop();
    // The next block's link is read at the next take, which would otherwise wait for it.
    if (chain.head)
        __builtin_prefetch(chain.head);
    cursor.taken.store(cursor.taken.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    return block;
}

void GiveElsewhere(void* memory, std::size_t size) noexcept {
    if (!memory)
        return;
    if (!Keeping || !OfKeptSize(size)) {
        ::operator delete(memory);
        return;
    }
    if (cursor.watch || IsAreas(memory)) [[unlikely]]
        return GiveAnyway(memory, size);
    Chain& chain = lists.chains[ClassOf(size)];
    if (chain.count >= KeptBlocksAClass || !lists.enlisted) [[unlikely]]
        return GiveAnyway(memory, size);
    chain.Push(static_cast<FreeBlock*>(memory));
}

} // namespace detail

void Watch(void (*onChange)(std::ptrdiff_t bytes)) {
    cursor.watch = onChange;
}

std::size_t ClassSize(std::size_t size) {
    return OfKeptSize(size) ? SizeOf(ClassOf(size)) : size;
}

int KeptCount(std::size_t size) {
    return Keeping && OfKeptSize(size) && !lists.gone ? lists.chains[ClassOf(size)].count : 0;
}

Holding Held() {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    const std::size_t areaBytes = store.areaSlabsUsed * SlabBytes - store.bareAreaSlabs * (SlabBytes - AreaSlabPage);
    const std::size_t freeAreaBytes =
        store.freeAreaSlabCount * SlabBytes - store.bareAreaSlabs * (SlabBytes - AreaSlabPage);
    return {store.slabCount * SlabBytes + areaBytes, store.bytes + freeAreaBytes};
}

std::size_t GiveBack() {
    if (!Keeping)
        return 0;
    CountOffGiven();
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    if (!lists.gone)
        for (int sizeClass = 0; sizeClass < Classes; ++sizeClass) {
            Chain& chain = lists.chains[sizeClass];
            store.bytes += static_cast<std::size_t>(chain.count) * SizeOf(sizeClass);
            chain.MoveTo(store.loose[sizeClass], chain.count);
        }
    // A free area slab keeps its first page, where its link lies.
    std::size_t given = 0;
    for (AreaSlab* slab = store.freeAreaSlabs; slab; slab = slab->nextFree) {
        if (slab->bare)
            continue;
        madvise(reinterpret_cast<char*>(slab) + AreaSlabPage, SlabBytes - AreaSlabPage, MADV_DONTNEED);
        slab->bare = true;
        ++store.bareAreaSlabs;
        given += SlabBytes - AreaSlabPage;
    }
    return given + Trim(store);
}

Area::Area() : isOuter(Keeping && !cursor.inArea && !lists.gone) {
    if (!isOuter)
        return;
    // What the last area left uncounted may free a slab for this one.
    CountOffGiven();
    cursor.inArea = true;
}

Area::~Area() {
    if (!isOuter)
        return;
    RetireAreaSlab();
    cursor.inArea = false;
}

std::int64_t TakenCount() {
    Store& store = TheStore();
    const std::lock_guard lock(store.mutex);
    std::int64_t taken = store.takenByEnded;
    for (const Lists* thread = store.live; thread; thread = thread->nextLive)
        taken += thread->taken->load(std::memory_order_relaxed);
    return taken;
}

} // namespace game::kept
