/*
 * Carries objects from their last reference or their destruction to the end of their weak
 * references. Weak references reach an object through its WeakCell, which RetainCellOf makes on
 * demand and the last holder deletes. MarkDestroyed clears the cell's `alive` and passes
 * destruction on to the dependents, but leaves `object` set; Expire nulls that when the last
 * strong reference goes, and from then on Lock gives null. Apart from this, Count links class
 * slots into a list that LeakCheck walks.
 */
#include "base/Object.h"

#include "base/ClassInfo.h"
#include "base/Ref.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <mutex>

namespace game {

struct detail::WeakCell {
    /// Weak references, plus one for the object while it exists.
    std::atomic<int> count = 1;
    std::atomic<bool> alive = true;
    /// Keeps the object's memory from going between reading `object` and raising its count.
    std::mutex mutex;
    Object* object = nullptr;
    std::vector<Weak<Object>> dependents;
};

namespace {

using detail::ClassSlot;
using detail::Lifetime;
using detail::WeakCell;

/// The count of a dying object: far from zero, so that a destructor may still make and drop references to it.
constexpr int DyingCount = 1 << 30;

std::atomic<ClassSlot*> countedClasses = nullptr;

} // namespace

// The exchange lets one thread link the slot, once. Slots are never unlinked, so the list can be
// walked without a lock. A failed compare_exchange_weak puts the current head into `slot.next`,
// ready for the next try.
void Lifetime::Count(ClassSlot& slot) {
    slot.live.fetch_add(1, std::memory_order_relaxed);
    if (slot.listed.exchange(true))
        return;
    slot.next = countedClasses.load();
    while (!countedClasses.compare_exchange_weak(slot.next, &slot)) {
    }
}

namespace {

/// Out of line, so that an object without weak references saves no registers for it.
[[gnu::noinline]] void Expire(WeakCell* cell) {
    if (!cell)
        return;
    const std::lock_guard lock(cell->mutex);
    cell->object = nullptr;
    cell->alive = false;
}

} // namespace

// Weak references may keep the cell long after the object, so the dependents are cleared here
// rather than with the cell. Expire runs again for objects that did not come through ReleaseLast,
// such as those on the stack.
void Lifetime::EndCell(WeakCell* cell) noexcept {
    Expire(cell);
    cell->dependents.clear();
    DropCell(cell);
}

void Object::ReleaseLast() const noexcept {
    // Expiring comes first: once the count is raised to DyingCount, Lock would take the object for
    // a living one if the cell still named it.
    if (WeakCell* const cell = weakCell.load()) [[unlikely]]
        Expire(cell);
    strongCount.store(DyingCount, std::memory_order_relaxed);
    const_cast<Object*>(this)->OnLastRelease();
}

bool Object::IsUnshared() const {
    if (strongCount.load(std::memory_order_acquire) != 1)
        return false;
    // The cell counts the object's own reference besides the weak ones.
    const WeakCell* cell = weakCell.load(std::memory_order_acquire);
    return !cell || cell->count.load(std::memory_order_acquire) == 1;
}

const ClassInfo* Object::GetClass() const {
    // `ownClass` is null until Adopt runs, so in a constructor, or for an object not made by New,
    // the class is looked up by its dynamic type.
    return ownClass ? ownClass->info.load(std::memory_order_acquire) : FindClass(typeid(*this));
}

std::string Object::ClassName() const {
    return ShortTypeName(typeid(*this));
}

std::string Object::ToString() const {
    return ClassName();
}

void Object::DestroyAlong(Object& dependent) const {
    if (IsDestroyed()) {
        dependent.MarkDestroyed();
        return;
    }
    // Needed for its side effect: it makes sure that the cell read on the next line exists.
    const Weak<const Object> makesCell(this);
    auto& dependents = weakCell.load()->dependents;
    // Dead entries are swept only when the vector is about to grow, which keeps the cost of most
    // additions low.
    if (dependents.size() == dependents.capacity())
        std::erase_if(dependents, [](const Weak<Object>& entry) { return !entry; });
    dependents.emplace_back(&dependent);
}

void Object::MarkDestroyed() {
    // A second call does nothing, which also ends the recursion when objects are dependents of
    // each other.
    if (lifeEnded.exchange(true))
        return;
    // A dependent or OnMarkedDestroyed may drop the last other reference; this one keeps the
    // members valid until the end of the call.
    const Ref<Object> self(this);
    if (WeakCell* cell = weakCell.load()) {
        cell->alive = false;
        for (const Weak<Object>& entry : std::exchange(cell->dependents, {}))
            if (const Ref<Object> dependent = entry.Lock())
                dependent->MarkDestroyed();
    }
    OnMarkedDestroyed();
}

WeakCell* Lifetime::RetainCellOf(const Object* object) {
    if (!object)
        return nullptr;
    WeakCell* cell = object->weakCell.load();
    if (!cell) {
        auto made = std::make_unique<WeakCell>();
        // A count this high means the destructor is running. The cell then gets no object, so a
        // weak reference made there never locks.
        if (object->strongCount.load(std::memory_order_relaxed) < DyingCount / 2)
            made->object = const_cast<Object*>(object);
        made->alive = made->object && !object->IsDestroyed();
        // When two threads make a cell at once, the loser's is freed by its unique_ptr and `cell`
        // receives the winner's.
        if (object->weakCell.compare_exchange_strong(cell, made.get()))
            cell = made.release();
    }
    RetainCell(cell);
    return cell;
}

void Lifetime::RetainCell(WeakCell* cell) noexcept {
    if (cell)
        cell->count.fetch_add(1, std::memory_order_relaxed);
}

void Lifetime::DropCell(WeakCell* cell) noexcept {
    if (cell && cell->count.fetch_sub(1, std::memory_order_acq_rel) == 1)
        delete cell;
}

Object* Lifetime::Lock(WeakCell* cell) noexcept {
    if (!cell)
        return nullptr;
    const std::lock_guard lock(cell->mutex);
    if (!cell->object)
        return nullptr;
    std::atomic<int>& count = cell->object->strongCount;
    // Never raises a count from zero: the thread that brought it there is already on its way to
    // ReleaseLast. Holding the mutex makes Expire wait, so the object's memory stays while its
    // count is read.
    for (int seen = count.load(std::memory_order_relaxed); seen > 0;)
        if (count.compare_exchange_weak(seen, seen + 1, std::memory_order_relaxed))
            return cell->object;
    return nullptr;
}

bool Lifetime::IsAlive(const WeakCell* cell) noexcept {
    return cell && cell->alive.load(std::memory_order_relaxed);
}

bool Lifetime::IsCellOf(const WeakCell* cell, const Object* object) noexcept {
    return object ? cell && cell == object->weakCell.load() : !cell;
}

void detail::ThrowBadCast(const Object* object, const std::type_info& wanted) {
    Throw(ErrorKind::BadCast, "a " + object->ClassName() + " is no " + ShortTypeName(wanted));
}

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // The search runs backwards from the first '<', so scopes inside template arguments are
    // ignored: game::Box<game::Item> gives Box<game::Item>.
    const size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

LeakCheck::LeakCheck() {
    for (const ClassSlot* slot = countedClasses.load(); slot; slot = slot->next)
        before.emplace_back(slot, slot->live.load());
}

std::string LeakCheck::Report() const {
    std::string report;
    for (const ClassSlot* slot = countedClasses.load(); slot; slot = slot->next) {
        const auto known = std::ranges::find(before, slot, &std::pair<const ClassSlot*, int>::first);
        // A class first counted after construction is not in `before` and starts from 0. With 3
        // objects then and 5 now the line says 2; a drop is left out.
        const int added = slot->live.load() - (known == before.end() ? 0 : known->second);
        if (added > 0)
            report += FullTypeName(*slot->type) + ": " + std::to_string(added) + "\n";
    }
    return report;
}

} // namespace game
