#pragma once

// The gift widgets of the city walk: a gift of the player's bag as a card, with its favour and the sign of a liked
// kind; and the tip that tells what a gift is.

#include "engine/input/PointerEvents.h"
#include "engine/scene/Routine.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class LayoutGroup;
}

namespace game::city_walk {

class CityWalkGiftCardUI final : public UIItemWidget, public IPointerClickHandler {
public:
    static void Describe(Class<CityWalkGiftCardUI>& c);
    static constexpr const char* Path = "UI/CityWalk/CityWalkGiftCardUI";

    void InitGift(int giftID, int heroID);
    void SetUIShowCount(int count);
    void ResetShowCount();
    void ReleaseShowCount();
    void AddShowCount();
    void HighLight();
    void HighLightOff();
    void OnPointerClick(const PointerEvent& event) override;
    void OnGridClick() { onClick.Raise(Ref<CityWalkGiftCardUI>(this)); }

    int GiftID = 0;
    int Count = 0;
    int ShowCount = 0;
    int Quality = 0;
    int Like = 0;
    bool canClick = false;
    bool isHighLight = false;
    float selectOffset = 20;
    float shakeSpeed = 0.5f;
    Event<const Ref<CityWalkGiftCardUI>&> onClick{this};

    Ref<Image> giftIcon;
    Ref<Label> countTxt;
    Ref<Label> addRelationValue;
    Ref<Node> doubleTxt;
    Ref<Node> DoubleHaoGanDuIcon;
    Ref<Node> NoCountIcon;
    Ref<Node> HighLightCard;
    Ref<Node> SelectAniRoot;
    Ref<Node> DoubleSignShakeOffsetTrans_Up;
    Ref<Node> DoubleSignShakeOffsetTrans_Down;

private:
    void Shake(bool up);
};

class CityWalkGiftTipUI final : public UIItemWidget {
public:
    static void Describe(Class<CityWalkGiftTipUI>& c);

    void Init(int giftID);
    void Hide() { node()->SetActive(false); }

    Ref<Node> gridRoot;
    Ref<Label> name;
    Ref<Label> GiftMsg;
    Ref<Label> GetOrinalTxt;
    Ref<Label> countTxt;
    Ref<Label> giftType;
    Ref<LayoutGroup> group;
    Ref<Node> bg1;
    int offsetY = 50;
    int minHeight = 0;

private:
    Routine EnableLayoutLater();
};

} // namespace game::city_walk
