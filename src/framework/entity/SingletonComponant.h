#pragma once

#include "framework/Singleton.h"
#include "framework/entity/Componant.h"

namespace game {

/// A component that is the one instance of T until it is destroyed.
template <class T, class Base = Componant>
class SingletonComponant : public Singleton<T, Base> {
protected:
    void OnDestroy() override {
        Base::OnDestroy();
        this->ClearSingleton();
    }
};

} // namespace game
