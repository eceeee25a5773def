/*
 * Lets the player drag the city map within its frame, and fills three kinds of list entry from the
 * tables. The map passes pointer positions through panClamp, which is given fresh sizes on each
 * update and holds the map inside in the late update. The entries are set up by their Init
 * methods, which store an id or a data row. Their clicks are raised as events carrying what was
 * stored, so the owner decides what happens next.
 */
#include "social/city_walk/ui/city/CityWalkMapUI.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "shell/player/Player.h"
#include "social/city_walk/MoodManager.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tables/rows/ui/content_type_s_Table.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game::city_walk {

// The map

void CityWalkMapUI::Describe(Class<CityWalkMapUI>& c) {
    c.Base<UIItemWidget>();
    c.Implements<IPointerClickHandler>();
    c.Implements<IDragHandler>();
    c.Field<&CityWalkMapUI::mainCanvas>();
    c.Field<&CityWalkMapUI::mapWindow>();
    c.Field<&CityWalkMapUI::DragEnable>();
    c.Field<&CityWalkMapUI::ClickEnable>();
    c.Method<&CityWalkMapUI::FollowPlayer>();
    c.Method<&CityWalkMapUI::EnterStage>();
    c.Method<&CityWalkMapUI::CloseMapOperate>();
    c.Method<&CityWalkMapUI::OpenMapOperate>();
}

void CityWalkMapUI::OnCreate() {
    UIItemWidget::OnCreate();
    myTransform = node();
    // A canvas assigned beforehand wins; otherwise one is looked up above this node. OnDrag needs
    // it to turn screen positions into world positions.
    if (!mainCanvas)
        mainCanvas = node()->GetAbove<Canvas>();
}

void CityWalkMapUI::OnStart() {
    UIItemWidget::OnStart();
    // Without a frame mapRect and mapWinRect stay null, and OnUpdate then does nothing.
    if (!mapWindow) {
        MyLog::Log("mapWindow is null");
        return;
    }
    mapRect = node();
    mapWinRect = mapWindow;
    if (!mapRect || !mapWinRect) {
        MyLog::LogError("RectTransform is null");
        return;
    }
    // Starts with a zoom of 1; OnUpdate replaces it with the node's real scale.
    panClamp.ResizeMapSize(mapRect->size(), {1, 1}, mapWinRect->size());
}

void CityWalkMapUI::OnUpdate() {
    if (!mapRect || !mapWinRect)
        return;
    // Read every frame, so a change of zoom or of either size moves the limits before OnLateUpdate
    // applies them.
    const Vector3 zoom = mapRect->localScale();
    panClamp.ResizeMapSize(mapRect->size(), {zoom.x, zoom.y}, mapWinRect->size());
}

// Applied whether or not a drag is under way, so a position set by other means, or one that a
// smaller zoom has put out of range, is corrected too.
void CityWalkMapUI::OnLateUpdate() {
    // After every update of the frame, so that a drag of this frame is held inside before the map is drawn.
    if (myTransform)
        myTransform->SetLocalPosition(panClamp.Clamp(myTransform->localPosition()));
}

void CityWalkMapUI::OnPointerClick(const PointerEvent&) {
    if (ClickEnable)
        OnClick.Raise();
}

void CityWalkMapUI::OnBeginDrag(const PointerEvent& event) {
    if (!DragEnable)
        return;
    // Raised before the drag starts, and also while the map is following, since only DragEnable
    // has been tested; the city window uses it to close the hero's card.
    OnBeginDragEvent.Raise();
    isDrag = true;
    panClamp.BeginDrag(event.position);
}

void CityWalkMapUI::OnDrag(const PointerEvent& event) {
    // Either follow flag blocks dragging, so the pointer cannot pull against a map that is being
    // led elsewhere.
    if (!DragEnable || isFastFollow || isFollow)
        return;
    const Vector3 moved = panClamp.Drag(myTransform->localPosition(), event.position);
    if (!mainCanvas)
        return;
    // The map moves only if the pointer can be projected onto the canvas; otherwise it keeps its
    // position for this event. The projected point is kept in MapTargetPos.
    if (const std::optional<Vector3> world = ScreenToWorld(*mainCanvas->node(), event.position, event.pressCamera)) {
        MapTargetPos = *world;
        myTransform->SetLocalPosition(moved);
    }
}

// A place to meet

void CityWalkPlaceItem::Describe(Class<CityWalkPlaceItem>& c) {
    c.Base<UIItemWidget>();
    c.Implements<IPointerClickHandler>();
    c.Field<&CityWalkPlaceItem::place>();
    c.Field<&CityWalkPlaceItem::placeName>();
    c.Field<&CityWalkPlaceItem::selectObj>();
    c.Field<&CityWalkPlaceItem::itemTxts_food>();
    c.Field<&CityWalkPlaceItem::itemTxts_YueHui>();
}

void CityWalkPlaceItem::Init(int placeID) {
    // Stored before the lookup, because FillTexts reads it later. For an unknown place the id is
    // still taken over, while name, picture and texts stay as they were.
    placeID_ = placeID;
    const Ref<scene_meet_s_ITEM> scene = scene_meet_s_Table::Find(placeID);
    if (!scene) {
        MyLog::LogError("senceItem");
        return;
    }
    placeName_ = scene->name;
    SetText(placeName, scene->name);
    UIResourceMgr::singleton()->LoadCityWalkImg(place, scene->day_pic_path);
    // An entry that is filled again must not keep the highlight of its former place.
    UnSelect();
    ShowPlaceActionTypes();
}

void CityWalkPlaceItem::ShowPlaceActionTypes() {
    FillTexts(eCityEvent::Delicious_food, itemTxts_food,
              "itemTxts_food.Length:{0},actionTypes_food.Count:{1} not equal");
    FillTexts(eCityEvent::Appointment, itemTxts_YueHui,
              "itemTxts_YueHui.Length:{0},actionTypes_YueHui.Count:{1} not equal");
}

// Pairs the place's spots of one kind with the labels by position, so the counts must agree. With
// three labels and two spots it logs 3 and 2 and leaves all three labels untouched.
void CityWalkPlaceItem::FillTexts(eCityEvent kind, const List<Ref<Label>>& texts, const char* mismatch) {
    const Ref<meet_place_Table> spots = meet_place_Table::singleton();
    const List<int>* found = spots ? spots->GetActions(placeID_, kind) : nullptr;
    // A missing table or a place without spots becomes an empty list, which is accepted without an
    // error if there are no labels either.
    const List<int> ids = found ? *found : List<int>();
    if (ids.Count() != texts.Count()) {
        MyLog::LogError(mismatch, texts.Count(), ids.Count());
        return;
    }
    const Ref<content_type_s_Table> kinds = TableMgr::singleton()->_Content_type_s;
    // Each text takes two lookups: the id finds the spot, and the spot's type finds the name. A
    // failure skips only its own label, and the rest stay matched to their positions.
    for (int i = 0; i < ids.Count(); ++i) {
        const Ref<meet_place_ITEM> spot = meet_place_Table::Find(ids[i]);
        if (!spot) {
            MyLog::LogError("meetPlaceItem si null,id:{0}", ids[i]);
            continue;
        }
        const Ref<content_type_s_ITEM> type = kinds ? kinds->GetItemByID(spot->type) : nullptr;
        if (!type) {
            MyLog::LogError("_Content_type_s item is null,id:{0}", ids[i]);
            continue;
        }
        SetText(texts[i], type->type_name);
    }
}

// A hero to phone

void CityWalkSelectHeroItem::Describe(Class<CityWalkSelectHeroItem>& c) {
    c.Base<UIItemWidget>();
    c.Implements<IPointerClickHandler>();
    c.Field<&CityWalkSelectHeroItem::moodImg>();
    c.Field<&CityWalkSelectHeroItem::heroHeadRoot>();
    c.Field<&CityWalkSelectHeroItem::TanXinSign>();
    c.Field<&CityWalkSelectHeroItem::FoodSign>();
    c.Field<&CityWalkSelectHeroItem::YueHuiSign>();
    c.Field<&CityWalkSelectHeroItem::ItemSignObj>();
    c.Field<&CityWalkSelectHeroItem::ItemSignRoot>();
}

// The id has to be set before UpdateEventSign, which reads it. The signs are set even if the
// checks that follow end the method; head, marked item and mood are not.
void CityWalkSelectHeroItem::Init(int id, int itemID) {
    heroID = id;
    UpdateEventSign();
    if (!HeroTable::Find(heroID)) {
        MyLog::LogError("heroItem is null,id:{0}", heroID);
        return;
    }
    if (!TableMgr::singleton()->_Heros->GetItemByID(heroID)) {
        MyLog::LogError("heroItem_s is null,id:{0}", heroID);
        return;
    }
    const auto heroes = GetPlayerLogic<hero::IHeroLogic>();
    if (heroHeadRoot)
        if (const Ref<hero::IHero> owned = heroes->FindHeroByResID(heroID))
            if (const Ref<hero_widgets::IHeroHeadCard> card = owned->CreateHeadCard_3(heroHeadRoot, resources())) {
                // A click on the card raises the same event as a click on the entry around it, so
                // the listener needs only one handler.
                card->onClick.Add(this, [this](const auto&) { onClick.Raise(heroID); });
                card->ShowRelation();
            }
    InitSignItem(itemID);
    if (heroes->GetRelationData(heroID)) {
        const Ref<MoodManager> moods = MoodManager::singleton();
        const Ref<mood_bonus_Table> bands = mood_bonus_Table::singleton();
        // The mood value is turned into a level, and the level into the picture's name: level 2
        // loads citywalk_mood_2.
        if (moods && bands)
            UIResourceMgr::singleton()->LoadCityWalkImg(
                moodImg, Format("citywalk_mood_{0}", bands->GetMoodLevel(moods->GetCurMood(heroID))));
    } else {
        MyLog::LogError("heroRelavData is null,id:{0}", heroID);
    }
}

// A sign is lit if at least one of the hero's rows of that kind has a condition that allows today.
// With week {0, 1, 1, 0, 0, 0, 0}, weekday 2 finds a 1 and lights it, while weekday 0 does not.
void CityWalkSelectHeroItem::UpdateEventSign() {
    const int weekday = static_cast<int>(TimeMgr::singleton()->Now().dayOfWeek());
    const Ref<social_Table> social = social_Table::singleton();
    const auto offeredToday = [&](eCityEvent kind) {
        if (!social)
            return false;
        const std::optional<List<Ref<social_ITEM>>> rows = social->GetHeroEventsByType(heroID, kind);
        if (!rows)
            return false;
        // The first match is enough. A row without a condition, or with a week list too short for
        // today's index, counts as not offered.
        for (const Ref<social_ITEM>& row : *rows)
            if (const Ref<social_condition_ITEM> condition = social_condition_Table::Find(row->condition_id))
                if (weekday < condition->week.Count() && condition->week[weekday] == 1)
                    return true;
        return false;
    };
    SetActive(TanXinSign, offeredToday(eCityEvent::Heart_to_heart_talk));
    SetActive(FoodSign, offeredToday(eCityEvent::Delicious_food));
    SetActive(YueHuiSign, offeredToday(eCityEvent::Appointment));
}

// The value -1 means that no item is marked and hides the sign. Otherwise the old icon is cleared
// first, so a reused entry shows a single item.
void CityWalkSelectHeroItem::InitSignItem(int itemID) {
    if (itemID == -1) {
        SetActive(ItemSignObj, false);
        return;
    }
    SetActive(ItemSignObj, true);
    ClearChildren(ItemSignRoot);
    const auto bag = GetPlayerLogic<backpack::IBackPackLogic>();
    if (!ItemSignRoot)
        return;
    if (const Ref<backpack::IItem> item = bag->GeBackPackItem(itemID, 1, backpack::ItemType::Item_Normal))
        if (const Ref<backpack::IItemGrid> grid = bag->CreatGrid(item, ItemSignRoot))
            grid->SetCountVisible(false);
}

// An answer option

void CityWalkOptionItemUI::Describe(Class<CityWalkOptionItemUI>& c) {
    c.Base<UIItemWidget>();
    c.Implements<IPointerClickHandler>();
    c.Field<&CityWalkOptionItemUI::txt>();
    c.Field<&CityWalkOptionItemUI::specialSign>();
}

void CityWalkOptionItemUI::Init(int hero, int position, const OptionItemData* row, const std::string& title,
                                bool isSpecial) {
    // A null row leaves the whole entry unchanged, including any data from an earlier call.
    if (!row)
        return;
    heroID = hero;
    index = position;
    // The row is copied, so the caller's data need not outlive this call.
    data = *row;
    SetText(txt, title);
    SetActive(specialSign, isSpecial);
}

// Stays silent until Init has stored a row. The position goes out with the data, so the listener
// can tell which answer was chosen.
void CityWalkOptionItemUI::OnPointerClick(const PointerEvent&) {
    if (data)
        OnClick.Raise(index, *data);
}

} // namespace game::city_walk
