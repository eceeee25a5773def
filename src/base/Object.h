#pragma once

// Object is the base of everything that is shared by reference. It is made with New<T>() and lives while a Ref
// names it (see Ref.h).
//
// Its life has two ends. *Destruction* is a decision of the game (a window closes, an entity is removed): from then on
// references to the object test false and none of its subscriptions is called, but its members stay usable, so code
// that is still running inside it is safe. The *memory* goes later, with the last reference.
//
// An interface is a polymorphic class that does not derive from Object; the class that implements it does. Object is
// never a virtual base.
//
// Objects live in kept memory (KeptBlocks.h), as most are small and many are made and dropped by the thousand.

#include "base/KeptBlocks.h"

#include <atomic>
#include <cstddef>
#include <new>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace game {

class ClassInfo;
class Object;
template <class T>
class Class;
template <class T>
class Ref;
template <class T>
class Weak;

namespace detail {

/// What the objects of one class share.
struct ClassSlot {
    const std::type_info* type;
    std::atomic<const ClassInfo*> info = nullptr;
    std::atomic<int> live = 0;
    std::atomic<bool> listed = false;
    ClassSlot* next = nullptr;
};

template <class T>
constinit inline ClassSlot classSlot{&typeid(T)};

/// The part of an object that outlives it for the sake of weak references. Made on first use.
struct WeakCell;

/// The counting behind Ref, Weak and New. Nothing else uses it.
struct Lifetime {
    static void Retain(const Object* object) noexcept;
    static void Drop(const Object* object) noexcept;
    /// Completes New.
    static void Adopt(Object* object, ClassSlot* slot);
    /// Counts a new object of the class, in builds that count them.
    static void Count(ClassSlot& slot);
    /// Ends the object's weak references.
    static void EndCell(WeakCell* cell) noexcept;

    static WeakCell* RetainCellOf(const Object* object);
    static void RetainCell(WeakCell* cell) noexcept;
    static void DropCell(WeakCell* cell) noexcept;
    /// The cell's object with one more reference, or null when its memory is gone.
    static Object* Lock(WeakCell* cell) noexcept;
    static bool IsAlive(const WeakCell* cell) noexcept;
    static bool IsCellOf(const WeakCell* cell, const Object* object) noexcept;
};

} // namespace detail

class Object {
public:
    Object() = default;
    /// A copy is a new object: it shares neither references nor destruction with its source.
    Object(const Object&) {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    static void* operator new(std::size_t size) { return kept::Take(size); }
    static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
    static void* operator new(std::size_t, void* place) noexcept { return place; }
    static void operator delete(void* object, std::size_t size) noexcept { kept::Give(object, size); }
    static void operator delete(void* object, std::size_t size, std::align_val_t alignment) noexcept {
        ::operator delete(object, size, alignment);
    }
    static void operator delete(void*, void*) noexcept {}

    bool IsDestroyed() const { return lifeEnded.load(std::memory_order_relaxed); }
    /// Whether the caller's reference is the only one, strong or weak, so that nothing else can reach the object: its
    /// holder may then make it serve afresh. A snapshot, for an object that one thread holds.
    bool IsUnshared() const;

    /// The table of the object's own class; null until ClassOf or RegisterClass was called for that class.
    const ClassInfo* GetClass() const;
    /// The class name without its namespaces.
    std::string ClassName() const;
    virtual std::string ToString() const;

    /// Destroys `dependent` when this object is destroyed, without keeping it alive. Main thread only.
    void DestroyAlong(Object& dependent) const;

protected:
    /// Runs inside New, after the most derived constructor, so virtual calls reach the final class.
    virtual void OnConstructed() {}

    /// Ends the object's life in the game's eyes. Classes call it last in their own Destroy or Dispose.
    void MarkDestroyed();
    /// Runs once, inside MarkDestroyed: the place to let go of references that could form a cycle.
    virtual void OnMarkedDestroyed() {}

    /// Runs on the thread that dropped the last reference. An override may put off `delete this`, for example to do it
    /// on the main thread; weak references have already expired.
    virtual void OnLastRelease() { delete this; }

private:
    friend detail::Lifetime;

    void ReleaseLast() const noexcept;

    // Starts at one, which New adopts: a constructor may hand out `this`, and an object on the stack is never deleted.
    mutable std::atomic<int> strongCount = 1;
    std::atomic<bool> lifeEnded = false;
    mutable std::atomic<detail::WeakCell*> weakCell = nullptr;
    detail::ClassSlot* ownClass = nullptr;
};

#ifdef GAME_DEBUG
inline constexpr bool CountsObjects = true;
#else
inline constexpr bool CountsObjects = false;
#endif

// In line, since records make and drop their objects by the thousand.
inline Object::~Object() {
    if (detail::WeakCell* const cell = weakCell.load()) [[unlikely]]
        detail::Lifetime::EndCell(cell);
    if (CountsObjects && ownClass)
        ownClass->live.fetch_sub(1, std::memory_order_relaxed);
}

inline void detail::Lifetime::Adopt(Object* object, ClassSlot* slot) {
    object->ownClass = slot;
    if (CountsObjects)
        Count(*slot);
    object->OnConstructed();
}

inline void detail::Lifetime::Retain(const Object* object) noexcept {
    if (object)
        object->strongCount.fetch_add(1, std::memory_order_relaxed);
}

inline void detail::Lifetime::Drop(const Object* object) noexcept {
    if (!object)
        return;
    // The last reference of an object that has no weak one: nothing else can reach the object to raise its count, so
    // it ends without the atomic step, which costs more than the rest of freeing a small record.
    if (object->strongCount.load(std::memory_order_acquire) == 1 && !object->weakCell.load(std::memory_order_relaxed)) {
        object->ReleaseLast();
        return;
    }
    if (object->strongCount.fetch_sub(1, std::memory_order_acq_rel) == 1)
        object->ReleaseLast();
}

/// "game::backpack::Item" for that type.
std::string FullTypeName(const std::type_info& type);
/// "Item" for game::backpack::Item.
std::string ShortTypeName(const std::type_info& type);

/// Remembers how many objects of each class exist, to name later what has been added. Release builds count nothing.
class LeakCheck {
public:
    LeakCheck();

    /// One "name: count" line for each class that has more objects than at construction; empty when there is none.
    std::string Report() const;

private:
    std::vector<std::pair<const detail::ClassSlot*, int>> before;
};

} // namespace game
