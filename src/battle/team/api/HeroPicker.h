#pragma once

// The list of hero cards beside a formation, from which the player picks the hero to place. It filters by job, sorts,
// marks the heroes in the team, dispatched elsewhere, special or dead, and keeps one card highlighted:
//
//     picker->CardHighLightAction.Add(this, [this](bool on, int heroID) { LightSlots(on, heroID); });
//     picker->ShowAllMyHeroCard(heroes, {}, {}, true);
//     picker->InitFightState(team->HeroIDArr());
//
// It sends nothing and changes no team. With the fetter display on, every card shows the fetters that its hero would
// form behind the front hero of each row (GetFrontHero).

#include "base/Callback.h"
#include "base/Event.h"
#include "battle/rules/fetters/TeamHeroData.h"
#include "battle/team/api/BattlePreviewLogic.h"
#include "ui/core/UIItemWidget.h"

#include <functional>

namespace game {
class ALoopList;
class Button;
class Image;
class Label;
class ObjSwitchItem;
class UINodeChildsTween;
} // namespace game

namespace game::hero_widgets {
class HeroHeadData;
class IHeroHeadCard;
} // namespace game::hero_widgets

namespace game::team {

class OwnHerosForTeamUI final : public UIItemWidget {
public:
    static void Describe(Class<OwnHerosForTeamUI>& c);

    enum class OrderType { Level = 0, Star = 1, Quality = 2, battleValue = 3 };

    using Card = Ref<hero_widgets::HeroHeadData>;

    void ShowAllMyHeroCard(const List<Ref<hero::IHero>>& list, const List<int>& chuZhengList,
                           const List<int>& SpecialHeros, bool isOrder);
    void SetPros(const HeroProValues& pros) { _myPros = pros; }
    void InitFightState(const List<Guid>& fightHeros);
    bool HeroUp(Guid heroGuid);
    bool HeroBack(Guid heroGuid);
    void RemoveCard(Guid cardID);
    /// -1 keeps the order type.
    void Order(int value);
    void OrderByType(OrderType type);
    void ShowCards(bool resetPos);
    void ShowAll();
    void FilterByJob(int filterId);
    void FilterByStar(int starColor);
    void FilterByQuality(int quality);
    void SetSimpleLianXie(int nowTeam);
    void SetLockPos(const List<int>& lockTeams);
    void OpenCardLianXieShow();
    void CloseCardLianXieShow();
    void HighLightCard_Off();
    void ClearFilterBtn();
    void OnMaskClick();
    void OpenOrCloseFilterList(const Ref<Node>& clickObj);
    void SwitchFilterState(bool ret, bool isFilter);
    void SwitchCardLianXieState();
    void OpenLianXieForm();
    void HideLianXie();
    void MoveCards(bool isRight);
    void UpdateCardJiBanIconShow(int frontHeroID, int midHeroID, int backHeroID);
    void ShowJiBanMsg();
    void HideJiBanMsg();
    void OnHeadCardClick(const Ref<hero_widgets::IHeroHeadCard>& headCard);
    void HeroGrowUpUiClose(const Ref<hero_widgets::IHeroHeadCard>& card);

    bool IsHeroDead(Guid guid) const;
    static bool IsHeroSpecial(const List<int>& SpecialHeros, const Ref<hero::IHero>& hero);
    /// The records in the order shown.
    const List<Card>& NowShowCards() const { return nowShowCards; }
    /// The heroes marked as placed, in the order marked.
    List<Ref<hero::IHero>> FightHeros() const;
    Card FindCard(Guid guid) const;

    std::function<int(int)> GetFrontHero;
    Event<bool> OnLianXieShowStateChange;
    Event<> OnLianXieChange;
    List<battle::TeamHeroData> CanBackHeros;
    int NowJob = 0;
    HeroProValues _myPros;
    OrderType currentOrderType = OrderType::battleValue;
    Card HighLightCard;
    Event<bool, int> CardHighLightAction;
    Action<> HeroGrowUpCloseCallBack;
    int nowTeamIndex = 0;
    bool IsSimpleLianXie = false;
    bool IsLianXieShow = false;
    List<int> LockTeam;
    bool isInit = true;
    float CardWight = -1;
    bool isFilterListOpen = false;
    bool isOrder = true;

    // The layout.
    Ref<ALoopList> CardTarget;
    Ref<UINodeChildsTween> listShowTween;
    List<Ref<ObjSwitchItem>> filterBtns;
    List<Ref<Node>> lianXieFilterBtns;
    Ref<Node> mask;
    Ref<Label> heroCount;
    Ref<Node> JiBanMsgRoot;
    Ref<Node> JiBanItemParent;
    Ref<Node> LianXieRoot;
    Ref<Image> LianXieSwitchImg;
    Ref<Node> LianXieSwitchTxt;
    Ref<Node> LianXieSwitchTxt2;

private:
    void OnCreate() override;
    void ReInitFilterBtnsPos();
    void ShowFiltered(const std::function<bool(const Card&)>& keep, bool replay);
    void SetFilterLook(const Ref<ObjSwitchItem>& button, bool selected);
    Routine CloseAfterFrame();
    static int LastDigit(const Ref<Node>& node);

    List<std::pair<Ref<Node>, Vector3>> FilterBtnsPosDic;
    Dict<Guid, Card> cardDic;
    List<Card> nowShowCards;
    List<Card> cardWorkedList;
    List<int> chuZhengList;
    List<Ref<Node>> lockBtns;
    Ref<ObjSwitchItem> selectFilterBth;
    Ref<Node> selectLianXieFilterBth;
};

} // namespace game::team
