/*
 * Declares the window and the profile widget inside it. The window owns the cards and the
 * selection, and pushes a hero's id down to the profile and the mood line; neither reports back
 * through this interface. The public node references are the ones registered in Describe, while
 * the private members are built up at run time.
 */
#pragma once

// The heroes met in the city, as head cards by favour, and the profile of the one selected: its saying, favour,
// keepsakes with the stages that unlock them, and the facts that a relation stage reveals. Beside it, its mood line.

#include "base/Enum.h"
#include "engine/scene/Routine.h"
#include "ui/core/UIItemWidget.h"
#include "ui/windows/View.h"

namespace game {
class Slider;
}
namespace game::hero {
struct HeroRelationData;
}
namespace game::hero_widgets {
class IHeroHeadCard;
}
namespace game {
struct hero_keepsake_ITEM;
struct hero_keepsake_s_ITEM;
} // namespace game

namespace game::city_walk {

class CityHerosMsgViewUIData;
class MoodDrawLineUI;

GAME_ENUM(FilterType, All = 1, Area = 2, LikeType = 3);

// The profile of one hero, with a front and a back. It has no stored hero id: UpdateHeroMsg must
// be called again whenever the hero or its relation changes.
class CityWalkHeroMsgUI final : public UIItemWidget {
public:
    static void Describe(Class<CityWalkHeroMsgUI>& c);

    void UpdateHeroMsg(int heroID);
    void FanZhuan();
    bool IsBack() const { return isBack; }

    Ref<Node> heroHeadRoot;
    Ref<Image> sex;
    Ref<Label> AgeTxt;
    Ref<Label> LuckyDayTxt;
    Ref<Label> Constellation;
    Ref<Label> likeType;
    Ref<Label> likeGoodsTxt;
    Ref<Label> likeFoodTxt;
    Ref<Label> talk;
    Ref<Label> relationLevelTxt;
    Ref<Label> relationLevelNumTxt;
    Ref<Slider> relationSlider;
    Ref<Label> relationNumTxt;
    Ref<Node> ZhengmianRoot;
    Ref<Node> BackRoot;
    Ref<Node> xinWuRoot;
    // Indexed like the hero's keepsakes; entry i shows while keepsake i is still locked, and the
    // same entry of jianTouLock shows once it is reached.
    List<Ref<Node>> relationLockTxt;
    List<Ref<Node>> jianTouLock;
    Ref<Label> unLockLevel;
    Ref<Label> unLockName;
    Ref<Label> unLockItem;
    Ref<Node> unLockRoot; // the "Next:" row, hidden at the top level

private:
    // Takes references, so the caller checks for null first.
    void ShowMsgRelyOnRelationLevel(const hero::HeroRelationData& reData, const hero_keepsake_ITEM& keepsake,
                                    const hero_keepsake_s_ITEM& texts);

    // True while BackRoot is the side shown; only FanZhuan changes it.
    bool isBack = false;
};

class CityHerosMsgViewUI final : public View {
public:
    static void Describe(Class<CityHerosMsgViewUI>& c);

    void ReturnMain();
    void ShowHeroRelationReward();
    void ShowFilters();
    void HideFilters();
    void ShowLikeTypeFilter();
    void ShowAreaFilterRoot();
    void ControlFilterView();
    void FilterAll();

    // Ordered by relation value, highest first, as of the time the window was built.
    const List<Ref<hero_widgets::IHeroHeadCard>>& Cards() const { return allCardList; }
    // Null until a card has been selected.
    const Ref<hero_widgets::IHeroHeadCard>& HighLightCard() const { return highLightCard; }

    Ref<Node> heroHeadRoot;
    Ref<Node> topMoneyRoot;
    Ref<Node> LikeTypeFilterRoot;
    Ref<Node> AreaFilterRoot;
    Ref<Node> FilterTypeBtnsRoot;
    Ref<CityWalkHeroMsgUI> heroMsgUI;
    Ref<MoodDrawLineUI> drawLine;

private:
    void CreateImp() override;
    // The opening value is ignored; the input comes from Data instead.
    void CreateImp(const Value&) override { CreateImp(); }
    void ShowAllHeroMsg();
    void OrderCard();
    void UpdateHeroPanel(const Ref<hero_widgets::IHeroHeadCard>& card);
    Routine UpdateInitCardMsg(Ref<hero_widgets::IHeroHeadCard> card);

    List<Ref<hero_widgets::IHeroHeadCard>> allCardList;
    FilterType nowFilter = static_cast<FilterType>(0);
    // May be null, which opens the window on the first card.
    Ref<CityHerosMsgViewUIData> data;
    Ref<hero_widgets::IHeroHeadCard> highLightCard;
};

} // namespace game::city_walk
