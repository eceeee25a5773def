#pragma once

#include "engine/scene/Component.h"
#include "framework/Singleton.h"

namespace game {

/// A manager that is placed by a template. Unlike a Singleton it becomes the instance in OnCreate, so that the
/// template's prototype never does. An override of OnCreate calls this one first.
template <class T>
class NodeSingleton : public Component, public ISingleton {
public:
    /// Null before it is created, and once it is destroyed or cleared.
    static Ref<T> singleton() {
        const Ref<Object> instance = slot.Get();
        return static_cast<T*>(instance.get());
    }

    void ClearSingleton() override { slot.Empty(this); }

protected:
    void OnCreate() override { slot.Fill(*this, *this, typeid(T), {}, 0, OnRepeat::Accept); }
    void OnDestroy() override { ClearSingleton(); }

private:
    [[clang::no_destroy]] static constinit inline SingletonSlot slot;
};

} // namespace game
