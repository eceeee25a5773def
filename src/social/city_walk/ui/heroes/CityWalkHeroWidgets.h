#pragma once

// Two hero widgets of the city walk: a small card with the hero's head, name and favour level, and a hero's detail
// with its favour and one slot per keepsake, whose counts a favour change can raise before they are shown.

#include "base/Dict.h"
#include "base/Event.h"
#include "records/city_walk/Enums.h"
#include "ui/core/UIItemWidget.h"

#include <optional>

namespace game::backpack {
class IItem;
class IItemGrid;
} // namespace game::backpack
namespace game::hero {
struct HeroRelationData;
}

namespace game::city_walk {

class CityWalkHeroCardUI final : public UIItemWidget {
public:
    static void Describe(Class<CityWalkHeroCardUI>& c);
    static constexpr const char* Path = "UI/CityWalk/CityWalkHeroCardUI";

    void Init(int heroID);
    void ShowMsg();
    void OnCardClick() { onCardClick.Raise(Ref<CityWalkHeroCardUI>(this)); }
    void HighLight() { SetActive(highLightImg, true); }
    void HighLightOff() { SetActive(highLightImg, false); }
    void Show() { node()->SetActive(true); }
    void Hide() { node()->SetActive(false); }

    int HeroID = 0;
    Event<const Ref<CityWalkHeroCardUI>&> onCardClick{this};

    Ref<Image> Head;
    Ref<Label> nameTxt;
    Ref<Image> RelationLevel;
    Ref<Label> RelationLevelTxt;
    Ref<Node> highLightImg;
};

class CityWalkHeroItemUI final : public UIItemWidget {
public:
    static void Describe(Class<CityWalkHeroItemUI>& c);
    static constexpr const char* Path = "UI/CityWalk/CityWalkHeroItemUI";

    void InitMsg(int heroID);
    void InitXiangXiMsg();
    /// A favour change of `changedValue` that brought the keepsakes `ids`; only this widget's hero counts.
    void OnMsgChanged(int heroID, int changedValue, const std::optional<List<int>>& ids, eCityEvent v);
    void UpdateDynamicMsg();
    /// Shows the counts that the changes brought, and grays the keepsakes still not held.
    void ShowXinsCount();
    void Show() { node()->SetActive(true); }
    void Hide() { node()->SetActive(false); }

    int HeroID = 0;
    int Area = 0;
    int LikeGiftType = 0;
    int relationValue = 0;
    int levelExp = 0;
    int level = 0;
    int nextLevelNeedExp = 0;
    bool upLevel = false;
    Ref<hero::HeroRelationData> heroRelavData;
    Dict<int, Vector3> xinWuPos;
    List<Ref<backpack::IItemGrid>> gridsList;
    Dict<Ref<backpack::IItemGrid>, Ref<backpack::IItem>> tempDic;
    float XinWuSize = 50;

    Ref<Node> XinWuRoot;

private:
    /// False, with the line logged, when the hero has no relation data.
    bool ReadRelation();
};

} // namespace game::city_walk
