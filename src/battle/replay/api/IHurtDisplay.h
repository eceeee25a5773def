#pragma once

// The floating numbers, captions and speech bubbles over fighters, as the replay asks for them. The presentation's
// number manager implements it and registers itself while a battle runs; without one nothing is shown.

#include "base/Ref.h"

#include <string>

namespace game::stage {
class Role;
}

namespace game::replay {

class IHurtDisplay {
public:
    virtual ~IHurtDisplay() = default;

    /// Null while there is none.
    static Ref<IHurtDisplay> singleton() { return Slot().Lock(); }

    // `id` is the fighter's object id; `role` its model, null while it has none.

    /// Queues a number: those of one fighter appear one after another. `image` may be empty.
    virtual void ShowHurtNum(const Ref<stage::Role>& role, int id, const std::string& prefix, int value,
                             const std::string& image) = 0;
    /// A caption image, such as "s_zd" for an extra attack.
    virtual void ShowTipImg(const Ref<stage::Role>& role, int id, const std::string& image) = 0;
    /// A skill's name over its user.
    virtual void ShowTipTxt(const Ref<stage::Role>& role, int id, const std::string& text, int skillId) = 0;
    /// Paces the queued numbers: every frame, also while the field is paused.
    virtual void Excute(float t) = 0;

    /// The number manager registers itself, and clears the slot when it goes.
    static void Register(const Ref<IHurtDisplay>& display) { Slot() = display; }

protected:
    static Weak<IHurtDisplay>& Slot() {
        static Weak<IHurtDisplay> current;
        return current;
    }
};

} // namespace game::replay
