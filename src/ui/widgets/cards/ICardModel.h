#pragma once

#include "base/Callback.h"
#include "base/Enum.h"
#include "base/Task.h"
#include "engine/math/Color.h"
#include "ui/framing/AdjustTransformUtil.h"
#include "ui/tweens/animations/UILiHuiAni.h"

namespace game {

class Node;

/// The clips that an illustration may have, by their names.
GAME_ENUM(LihuiAnim_Enum, initial, idle, shy, pity, anger, happy, talk, reduction);

/// A hero's full-length picture: the animated illustration "Lihui/Prefabs/<name>", or the painting
/// "Texture/RoleImg/<name>". The name is the `paintingName` of the hero's model row.
class ICardModel {
public:
    virtual ~ICardModel() = default;

    /// Shows the painting if that is preferred or there is no illustration. False, and no change, for the name that is
    /// already shown. Of overlapping calls the latest wins.
    virtual Task<bool> ChangeModel(std::string modelName, bool priority2D = false) = 0;
    virtual int ModelId() const = 0;
    virtual void SetModelId(int id) = 0;

    virtual void SetParentObj(const Ref<Node>& parent) = 0;
    virtual void SetScale(Vector2 scale) = 0;
    virtual void SetAdjustTransformType(AdjustType target) = 0;
    /// Gives the card a canvas of its own with this order.
    virtual void SetSortOrder(int order) = 0;
    /// Sorts the illustration again, after the order of that canvas has changed.
    virtual void CheckCanvasDepth() = 0;

    virtual void SetClickCallback(Action<const Ref<ICardModel>&> callback) = 0;
    virtual void SetCardRaycast(bool bEnable) = 0;

    /// Opens a bubble for `time` seconds. Ignored while one is open.
    virtual void ShowTalk(const std::string& msg, float time, Action<> endCallback = {}) = 0;
    /// Replaces the pending close and its callback. Without a delay it closes at once.
    virtual void HideTalk(float delay, Action<> endCallback = {}) = 0;
    /// Stops the voice too.
    virtual void StopTalk() = 0;
    /// Lets a click make the hero speak.
    virtual void EnableShowTalk() = 0;

    virtual void PlayLihuiAnim(const std::string& animName, AniLayer layer) = 0;
    virtual void PlayLihuiAnim(LihuiAnim_Enum animEnum, AniLayer layer) = 0;
    virtual void EnableLihuiAnim() = 0;
    virtual bool LihuiAnimAvailable() const = 0;

    /// These two also reach an illustration that is still loading.
    virtual void FadeAnim(bool bFadeIn) = 0;
    virtual void ColorTo(Color targetColor) = 0;
};

} // namespace game
