#pragma once

#include "ui/windows/View.h"

namespace game {
class ANumberImgUI;
class UINodeFadeTween;
} // namespace game

namespace game::profile {

/// The banner of a new level. It closes by itself, or when a full-screen window opens.
class PlayerLevelUp final : public View {
public:
    static void Describe(Class<PlayerLevelUp>& c);

    /// A further call changes the number, and does not prolong the banner.
    void Init(int level);

private:
    void OnCreate() override;

    void OpenOtherView(const Ref<View>& view);
    Routine FadeAndClose();

    Ref<Node> levelTxt;
    float time = 1.5f; // before it fades
    Ref<UINodeFadeTween> uINodeFadeTween;

    Ref<ANumberImgUI> aNumberImgUI;
};

} // namespace game::profile
