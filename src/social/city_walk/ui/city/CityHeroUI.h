#pragma once

// A hero standing at a place of the city: its head, a mark on the ground, a bubble for each event it offers that has
// one, and the badge of the marked keepsake item. It walks to random spots of its place until it is hidden.

#include "base/Callback.h"
#include "engine/input/PointerEvents.h"
#include "engine/scene/Routine.h"
#include "records/city_walk/Enums.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class UIEffectRoot;
}
namespace game::guide {
class GuideGameObject;
}

namespace game::city_walk {

class CityEventHeroData;
class CityWalkHero;
class CityWalkPlaceUI;

/// One event bubble over a hero; also the bubble of the hero widgets elsewhere in the city walk.
class CityWalkHeroQiPao final : public UIItemWidget {
public:
    static void Describe(Class<CityWalkHeroQiPao>& c);

    /// The sprite of the event, or an empty picture for an event without a bubble.
    static const char* SpriteOf(eCityEvent eventType);
    void Show(eCityEvent eventType);
    void Hide() { node()->SetActive(false); }

    Ref<Image> actionSign;
};

class CityHeroUI final : public UIItemWidget, public IPointerClickHandler {
public:
    static void Describe(Class<CityHeroUI>& c);
    static constexpr const char* Path = "UI/CityWalk/CityHeroUI";

    /// Nothing for a missing record.
    void InitHero(const Ref<CityEventHeroData>& cityHero, const Ref<CityWalkPlaceUI>& place, bool isGuideHero);
    void Show() { node()->SetActive(true); }
    void ShowItemSign(int itemID);
    void CloseItemSign() { SetActive(ItemSignObj, false); }
    void Select() { SetActive(selectImg, true); }
    void UnSelect() { SetActive(selectImg, false); }
    void OnPointerClick(const PointerEvent& event) override;

    const Ref<CityEventHeroData>& eventHero() const { return eventHero_; }
    const List<eCityEvent>& HaveActions() const { return haveActions; }
    bool IsInPatrol() const { return isInPatrol; }

    Ref<Image> heroHead;
    List<Ref<CityWalkHeroQiPao>> QiPaos;
    Ref<Image> sexSign_diBiao;
    Ref<Node> selectImg;
    float itemSize = 80;
    float speed = 10;
    int maxSecondPatrol = 6;
    Ref<Node> TongXunEffectRoot;
    Ref<Node> guideCompt;
    Ref<Node> ItemSignObj;
    Ref<Node> SignItemRoot;

    int heroID = 0;
    Event<const Ref<CityHeroUI>&> onClick{this};

private:
    void SetSpecialIcon();
    Routine Partiol();

    List<eCityEvent> haveActions;
    Ref<CityWalkHero> cityWalkHero;
    Ref<CityEventHeroData> eventHero_;
    bool isInPatrol = false;
    Weak<CityWalkPlaceUI> placeUI;
};

} // namespace game::city_walk
