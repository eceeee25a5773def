#pragma once

#include "base/Task.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class CanvasGroup;
class ICardModel;
} // namespace game

namespace game::talk {

/// The slide and fade settings that every portrait slot of the dialogue window takes, and the strength of its shake.
class TalkBehaviorConfig final : public UIItemWidget {
public:
    static void Describe(Class<TalkBehaviorConfig>& c);

    Ref<Node> leftMoveRoot;  // the off-screen point that portraits slide from and to on the left
    Ref<Node> RightMoveRoot; // and on the right
    float moveTime = 0.5f;
    float fadeTime = 0.3f; // kept only: the portrait model times its own fade
    Vector3 ScreenShakeOffset{20, 20, 0};
};

/// One portrait slot: it owns a portrait model, made on the first load and changed on later ones, and knows its home
/// position and the two off-screen points. The slot's parent is the part that moves.
class TalkBehaviorLiHuiUI final : public UIItemWidget {
public:
    static void Describe(Class<TalkBehaviorLiHuiUI>& c);

    void InitUI(const Ref<TalkBehaviorConfig>& config);
    /// With `ShowAni` a first model fades in; a later one always does.
    Task<> LoadLiHuiAsync(std::string liHuiID, bool ShowAni);
    /// From the off-screen point on that side to home, or back, in `moveSpeed` seconds.
    void MoveTween(bool left, bool isMoveIn);
    void PlayFadeTween(bool isIn);
    /// Grey, and sorted at 1 with `isSetOrder` (else 0).
    void DarkenColor(bool isSetOrder);
    /// White, and sorted at 100 with `isSetOrder` (else 0).
    void RecoverColor(bool isSetOrder);
    void Hide();
    void Show();
    void ShowExpression(int biaoQing);

    const std::string& LiHuiID() const { return liHuiID; }
    const Ref<ICardModel>& cardModel() const { return model; }
    bool fadedIn() const { return isFadeIn; }

    bool isCommonRole = false;
    float leftRoot_x = 0;
    float rightRoot_x = 0;
    float moveSpeed = 0.5f;
    float fadeTime = 0;
    Vector3 roleOriPos;

private:
    void OnCreate() override;
    Ref<Node> mover() const;

    std::string liHuiID;
    Ref<ICardModel> model;
    std::optional<Task<Ref<ICardModel>>> taskModel;
    bool isFadeIn = false;
};

} // namespace game::talk
