#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The hooks that the clip of the summoning scene calls.
class ChouJiangAnimControl final : public Component {
public:
    static void Describe(Class<ChouJiangAnimControl>& c);

    void ResetAnim();
    void showFog();
    void ShowLight();
    /// Also plays the node's default clip.
    void InitLight();

    Ref<Node> light;
    Ref<Node> Bone;
    Ref<Node> fogroot;

private:
    void OnStart() override { ResetAnim(); }
};

} // namespace game
