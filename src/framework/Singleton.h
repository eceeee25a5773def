#pragma once

// Managers that exist once. Constructing one makes it the instance, which lives until it is cleared:
//
//     class TipMgr : public Singleton<TipMgr> { ... };
//
//     New<TipMgr>();
//     TipMgr::singleton()->ShowItem(text); // throws a null-reference Error when there is none
//
// A second instance takes the place of the first, and logs "<C++ type> repeat s_singleton error!" on the way, unless
// the class states a line of its own, with the name the feature is known by:
//
//     static constexpr std::string_view repeatError = "Game.Pay.PayClientLogic repeat s_singleton error!";
//
// Destroying the framework root clears every singleton, so nothing survives into a relogin or the next test. They are
// made and cleared on the main thread; any thread may ask for one.

#include "base/Ref.h"

#include <mutex>
#include <string_view>

namespace game {

class ISingleton {
public:
    virtual ~ISingleton() = default;
    /// Empties the accessor of the class. Override it to let go of anything that could form a cycle.
    virtual void ClearSingleton() = 0;
};

/// What happens when a second instance takes the place of the first.
enum class OnRepeat { LogError, Accept };

/// Holds the instance of one class, and makes it known to SingletonMgr.
class SingletonSlot {
public:
    Ref<Object> Get() const;
    /// `repeatError` is the line a repeat logs; when it is empty, one that names `type`.
    void Fill(Object& object, ISingleton& singleton, const std::type_info& type, std::string_view repeatError,
              int priority, OnRepeat onRepeat);
    /// Does nothing when another instance has taken over.
    void Empty(const Object* object);

private:
    mutable std::mutex mutex;
    Ref<Object> instance;
};

/// T is the deriving class; `Base` is for a singleton that has to be some other kind of Object.
template <class T, class Base = Object, OnRepeat Repeat = OnRepeat::LogError>
class Singleton : public Base, public ISingleton {
public:
    /// Declare another one in T to be cleared earlier (lower) or later (higher).
    static constexpr int clearPriority = 0;
    /// Declare another one in T to log that line on a repeat in place of the one that names the type.
    static constexpr std::string_view repeatError{};

    static Ref<T> singleton() {
        const Ref<Object> instance = slot.Get();
        return static_cast<T*>(instance.get());
    }

    void ClearSingleton() override { slot.Empty(this); }

protected:
    template <class... Args>
    explicit Singleton(Args&&... args) : Base(std::forward<Args>(args)...) {
        slot.Fill(*this, *this, typeid(T), T::repeatError, T::clearPriority, Repeat);
    }
    // The slot is still filled only when T's constructor threw.
    ~Singleton() override { slot.Empty(this); }

private:
    [[clang::no_destroy]] static constinit inline SingletonSlot slot;
};

/// A singleton whose later instances replace the earlier ones without a word.
template <class T, class Base = Object>
using ReplaceableSingleton = Singleton<T, Base, OnRepeat::Accept>;

/// The registry of all singletons.
class SingletonMgr : public Singleton<SingletonMgr> {
public:
    /// Clears every singleton, this one too: by rising priority, and the newest first among equals. A failure is
    /// logged and the rest are still cleared.
    void ClearSingleton() override;

    /// Every current instance, oldest first.
    static std::vector<Ref<Object>> Instances();

private:
    bool clearing = false;
};

} // namespace game
