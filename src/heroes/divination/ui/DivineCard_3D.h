/*
 * Declares a carousel cell that is filled through SetData and then read by its neighbours. The
 * draw window switches on State() to decide what a choice of the card does, and the talk box looks
 * up the hero's lines and counts by ResID().
 */
#pragma once

// One cell of the carousel: the hero's art, job, rarity and stars, a frame for the card's state, and a raised look
// with an afterimage while it is selected.

#include "heroes/divination/api/IDivineLogic.h"
#include "ui/core/UIItemWidget.h"
#include "ui/widgets/lists/ILoopItem.h"

namespace game {
class Image;
class Material;
class SoundAudio;
class IRayEvent;
} // namespace game

namespace game::divination {

class DivineCardData;

class DivineCard_3D final : public UIItemWidget, public ILoopItem {
public:
    static void Describe(Class<DivineCard_3D>& c);

    void SetData(const Value& data, int index) override;
    void SetData(int heroID, int state);
    void ShowCard();
    void HighLight();
    void HideHighLight();
    void OnClick();
    void InvokeClick();

    int ResID() const { return resID; }
    DivineCardState State() const { return state; }
    const Ref<DivineCardData>& cardData() const { return data; }
    // There is no separate flag: the answer is whether CanYinCard holds a node, so code that
    // lowers the card has to null that reference as well.
    bool isRaised() const { return CanYinCard != nullptr; }
    float heroAlphaLimit() const { return alphaLimit; }

    Ref<Image> heroSprite;
    List<Ref<Image>> HeroKuangSprite;
    Ref<Node> highLightRes;
    Ref<Node> UnLockNormalRoot;
    Ref<Node> UnlockLimitRoot;
    Ref<Node> UnLockSoonRoot;
    Ref<Node> LockRoot;
    Ref<Node> EmptyRoot;
    Ref<Node> AniRoot;
    float selectUpValue = 30;
    Ref<Node> meshObj;
    Ref<SoundAudio> clickAudio;
    Ref<Image> qualitySprite;
    Ref<Image> jobSprite;
    Ref<Image> jobDiSpriter;
    float CardCanYingAlpha = 80;
    List<Ref<Image>> stars;
    List<Ref<Image>> stars_di;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void Unbind();
    void UseMaterials();
    void ShowStars();

    // Until data arrives the id is -1 and the state Empty, a state for which
    // DivineUI::PrepareToDivine does nothing.
    int resID = -1;
    DivineCardState state = DivineCardState::Empty;
    Action<const Ref<DivineCard_3D>&> onClick;
    Ref<DivineCardData> data;
    Ref<Material> orMat;
    float alphaLimit = 1;
    Ref<Material> qualityMal;
    Ref<Material> QualityFlagMal;
    bool madeMaterials = false;
    int initRenderQuality = 3010;
    Ref<Node> CanYinCard;
    Ref<IRayEvent> clickListener;
};

} // namespace game::divination
