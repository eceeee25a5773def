#pragma once

// The city map that is dragged inside its frame, and the small entries of the city walk's lists: a place to meet, a
// hero to phone, and an answer option.

#include "base/Event.h"
#include "engine/input/PointerEvents.h"
#include "social/city_walk/Tables.h"
#include "ui/core/UIItemWidget.h"
#include "ui/widgets/map/MapPanClamp.h"

namespace game {
class Canvas;
}

namespace game::city_walk {

/// The map's node is the map: its local position in `mapWindow` is the offset, its local scale the zoom.
class CityWalkMapUI final : public UIItemWidget, public IPointerClickHandler, public IDragHandler {
public:
    static void Describe(Class<CityWalkMapUI>& c);

    void FollowPlayer() { isFollow = true; }
    void EnterStage(const std::string& name) { isFastFollow = true; }
    void CloseMapOperate() { DragEnable = ClickEnable = false; }
    void OpenMapOperate() { DragEnable = ClickEnable = true; }

    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override { isDrag = false; }

    const MapPanClamp& pan() const { return panClamp; }

    Ref<Canvas> mainCanvas;
    Ref<Node> mapWindow;
    bool DragEnable = true;
    bool ClickEnable = true;
    Event<> OnClick{this};
    Event<> OnBeginDragEvent{this};
    bool isDrag = false;
    Vector3 MapTargetPos;
    bool isFollow = false;
    bool isFastFollow = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    MapPanClamp panClamp;
    Ref<Node> myTransform;
    Ref<Node> mapRect;
    Ref<Node> mapWinRect;
};

/// A place to meet a phoned hero, with the kinds of meal and date it offers.
class CityWalkPlaceItem final : public UIItemWidget, public IPointerClickHandler {
public:
    static void Describe(Class<CityWalkPlaceItem>& c);

    void Init(int placeID);
    void Select() { SetActive(selectObj, true); }
    void UnSelect() { SetActive(selectObj, false); }
    void OnPointerClick(const PointerEvent& event) override { onClick.Raise(Ref<CityWalkPlaceItem>(this)); }

    const std::string& PlaceName() const { return placeName_; }
    int PlaceID() const { return placeID_; }

    Ref<Image> place;
    Ref<Label> placeName;
    Ref<Node> selectObj;
    List<Ref<Label>> itemTxts_food;
    List<Ref<Label>> itemTxts_YueHui;
    Event<const Ref<CityWalkPlaceItem>&> onClick{this};

private:
    void ShowPlaceActionTypes();
    void FillTexts(eCityEvent kind, const List<Ref<Label>>& texts, const char* mismatch);

    std::string placeName_;
    int placeID_ = 0;
};

/// A hero that can be phoned: its head, its mood, and what it offers on this weekday.
class CityWalkSelectHeroItem final : public UIItemWidget, public IPointerClickHandler {
public:
    static void Describe(Class<CityWalkSelectHeroItem>& c);

    void Init(int heroID, int itemID);
    void OnPointerClick(const PointerEvent& event) override { onClick.Raise(heroID); }

    Ref<Image> moodImg;
    Ref<Node> heroHeadRoot;
    Ref<Node> TanXinSign;
    Ref<Node> FoodSign;
    Ref<Node> YueHuiSign;
    Ref<Node> ItemSignObj;
    Ref<Node> ItemSignRoot;
    int heroID = 0;
    Event<int> onClick{this};

private:
    void UpdateEventSign();
    void InitSignItem(int itemID);
};

/// One answer of a talk, with a mark for a special one.
class CityWalkOptionItemUI final : public UIItemWidget, public IPointerClickHandler {
public:
    static void Describe(Class<CityWalkOptionItemUI>& c);

    void Init(int heroID, int index, const OptionItemData* data, const std::string& title, bool isSpecial);
    void OnPointerClick(const PointerEvent& event) override;

    Ref<Label> txt;
    Ref<Node> specialSign;
    int heroID = 0;
    int index = 0;
    std::optional<OptionItemData> data;
    Event<int, const OptionItemData&> OnClick{this};
};

} // namespace game::city_walk
