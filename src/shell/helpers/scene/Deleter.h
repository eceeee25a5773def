#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Destroys its node once that has been active for longer than `deleteTime` seconds.
class Deleter : public Component {
public:
    static void Describe(Class<Deleter>& c);

    void Init(float seconds) { deleteTime = seconds; }

    float deleteTime = 1;

private:
    void OnUpdate() override;
};

} // namespace game
