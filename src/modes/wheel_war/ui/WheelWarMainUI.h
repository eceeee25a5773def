#pragma once

// The wheel war's main window: the pool of a run is chosen here from the player's heroes, with the special heroes
// of the period, today's star rewards and scores, the rules, the ranking and the week's rewards. Everything is built
// when the window opens; the choice lives only here until the start button sends it.

#include "ui/windows/View.h"

namespace game {
class ALoopList;
class ObjSwitchItem;
class UINodeChildsTween;
} // namespace game

namespace game::hero {
class IHero;
}

namespace game::hero_widgets {
class HeroHeadData;
class IHeroHeadCard;
} // namespace game::hero_widgets

namespace game::wheel_war {

class WheelWarSelectHeroHeadItem;

class WheelWarMainUI final : public View {
public:
    static void Describe(Class<WheelWarMainUI>& c);

    void OnClickOpenOrCloseFilterList(const Ref<Node>& button);
    void OnClickFilterBtnMaskBtn();
    void OnClickOpenSpHerosPanelBtn();
    void OnClickCloseSpHerosPanelBtn();
    void OnClickOpenRankingUIBtn();
    void OnClickOpenWeekRewardPanelBtn();
    Task<> OnClickOpenChallengeUI();
    void Return();
    void OnHeadCardClick(const Ref<hero_widgets::IHeroHeadCard>& card);
    void RemoveSelectHero(const Ref<hero::IHero>& hero);
    List<Ref<Node>> CreateRegularRoot();
    static std::string CreateTimeStr(int n);
    void RefreshSelectCount(int count);

    /// The chosen templates, in the order chosen.
    const List<int>& SelectHeroIDs() const { return selectHeroIDs; }

private:
    void CreateImp(const Value& val) override;
    void CreateImp() override;

    void Init();
    void ShowHeros(List<Ref<hero_widgets::HeroHeadData>>& list);
    void ClearFilterBtn();
    void SetFilterLook(const Ref<ObjSwitchItem>& button, bool selected);
    void ShowFilter(int code);
    bool IsModeOpen() const;

    Ref<Node> topMoneyRoot;
    Ref<Node> spHerosPanel;
    Ref<Node> todayRewardRoot;
    Ref<Node> spHerosRoot;
    Ref<ALoopList> aLoopList;
    Ref<Node> selectHerosRoot;
    Ref<Label> selectHeroCount;
    List<Ref<ObjSwitchItem>> filterBtns;
    Ref<Node> filterBtnsMask;
    Ref<UINodeChildsTween> listShowTween;
    Ref<Label> todayScoreTxt;
    Ref<Label> weekScoreTxt;
    Ref<Node> rankBtn;
    List<int> selectHeroIDs;
    List<Ref<WheelWarSelectHeroHeadItem>> wheelWarSelectHeroHeadItems;
    List<Ref<hero_widgets::HeroHeadData>> allHeroHeadDatas;
    bool isFilterListOpen = false;
    Ref<ObjSwitchItem> selectFilterBth;
    int curJob = 0;
};

} // namespace game::wheel_war
