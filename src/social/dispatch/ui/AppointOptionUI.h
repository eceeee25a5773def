#pragma once

#include "base/Dict.h"
#include "base/Guid.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "records/appointment/AppointMissionData.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Label;
}

namespace game::hero {
class IHero;
}

namespace game::hero_widgets {
class IHeroHeadCard;
}

namespace game::dispatch {

class AppointMissionItemData;
class AppointMissionItemUI;
class AppointMissionUI;
struct quest_ITEM;

using HeroCard = hero_widgets::IHeroHeadCard;

/// The head of a hero away on another mission, which cannot be chosen.
class CantAppointHeroHeadCard final : public UIItemWidget {
public:
    static void Describe(Class<CantAppointHeroHeadCard>& c);

    void Init(const Ref<hero::IHero>& hero, bool isSp);
    void Clear();

    Ref<Node> heroCardRoot;
};

/// The hero-selection panel of an offered mission: the free heroes, then those away; the chosen ones with their
/// battle value against the mission's; whether its special request is met; the rewards; the dispatch and the swap for
/// a high-grade mission. The chosen heroes live in the mission's optionheroLst, out of the logic's free heroes, until
/// the panel is hidden.
class AppointOptionUI final : public UIItemWidget {
public:
    static void Describe(Class<AppointOptionUI>& c);

    void InitInfo(const Ref<AppointMissionItemUI>& item);
    /// The free heroes listed, whether their cards have been made yet or not.
    int ListedFreeCount() const;

    Ref<AppointMissionItemUI> appointMissionIemUI;
    Dict<Guid, Ref<HeroCard>> DicAllHeroCardObj;
    Dict<Guid, Ref<HeroCard>> DicOptionHeroCardObj;
    Dict<Guid, Ref<CantAppointHeroHeadCard>> CantAppointHeroCardObj;
    Ref<Node> appointHeroRootEmpty;
    Ref<Node> appointHeroRoot;
    Ref<Node> allHeroRoot;
    Ref<Label> special;
    Ref<Label> NoSpeHero;
    bool isAll = true;
    Ref<Node> baseGridNode;
    Ref<Node> specialGridNode;
    Ref<Node> baseParent;
    Ref<Node> specialParent;
    Color HasSpColor;
    Ref<Label> heroFragmentName;
    Ref<Label> spProbabilityTxt;
    Ref<Node> heroFragmentNode;
    Color equipSpCor;
    Color unequipSpCor;
    Ref<Node> hightQuestObj;
    Ref<Label> questTimeTxt;
    Ref<Label> changeHightQuestYBTxt;
    Ref<Node> jyObj;
    List<Ref<hero::IHero>> speciaHeros;
    List<Ref<hero::IHero>> cantAppointSpeciaHeros;

private:
    /// A place in the list that holds an empty node until it comes into view, when the hero's card takes it over.
    struct PendingCell {
        Ref<Node> cell;
        Ref<hero::IHero> hero;
        bool away = false;
    };

    /// However the panel is hidden, by going back, a dispatch or the window closing, the chosen heroes go back.
    void OnDisable() override;
    /// Makes the cards that scrolling has brought into view.
    void OnLateUpdate() override;

    void AppointButnOnClick();
    /// Preview the quest's rewards, and its special ones.
    void BaseRewardOnClick();
    void SpeRewardOnClick();
    void SpecialButnOnClick();
    Task<> SendChangeHighQuest();
    void allHeroImageButnOnClick(const Ref<HeroCard>& card);
    void appointHeroImageButnOnClick(const Ref<HeroCard>& card);

    void RefreshAppointOptionData();
    void RefreshAllHero();
    void RefreshSpecialHero();
    void RefreshNowHero();
    void RefreshAllSortedBattleHeroList();
    List<Ref<hero::IHero>> RefreshSpecSortedHeroList();
    void RefreshCantAppointHeros();
    void RefreshHasSp();
    void RefreshRewardProbability(bool hasSp);
    void CheckSpecialGrid(const Ref<quest_ITEM>& quest);
    void UpdatePower();
    bool IsSpecial(const Ref<hero::IHero>& hero) const;
    bool CantAppointHeroIsSpecial(const Ref<hero::IHero>& hero) const;
    bool CompareHero(const Ref<hero::IHero>& a, const Ref<hero::IHero>& b) const;
    void CardShowSpecial(const Ref<HeroCard>& card);
    Ref<appointment::AppointData> CreateAppointData() const;
    List<Guid> GetHeroGuiIdLst() const;

    /// Lists a free hero: its spare card if it has one, else a place whose card is made once it can be seen.
    void ListFreeHero(const Ref<hero::IHero>& hero);
    void ListAwayHero(const Ref<hero::IHero>& hero);
    Ref<HeroCard> MakeFreeCard(const Ref<hero::IHero>& hero);
    void MakeAwayCard(const Ref<hero::IHero>& hero);
    Ref<HeroCard> ShowFreeCard(const Ref<HeroCard>& card, const Ref<hero::IHero>& hero);
    /// Turns the places inside the scroll view, and a line beyond each of its ends, into cards.
    void MakeCardsInView();
    void ClearPendingCells();
    Ref<HeroCard> AddChosenCard(const Ref<hero::IHero>& hero);
    /// Takes the free heroes' cards off the list, hidden, to be put back by `ListFreeHero` when it lists them again.
    void SpareFreeCards();
    /// Clears the spare cards that the new list did not take back.
    void DropSpareCards();
    Ref<AppointMissionUI> Window() const;
    Ref<quest_ITEM> Quest() const;

    /// The mission being filled, kept also for when its row goes first.
    Ref<AppointMissionItemData> mission;
    /// Free heroes' cards off the list between a refresh's clearing and its listing: each list of two hundred heroes
    /// would otherwise make every card anew.
    Dict<Guid, Ref<HeroCard>> spareFreeCards;
    /// In list order. Two hundred heroes are more than a dozen cards in view.
    List<PendingCell> pendingCells;
    /// Where the list stood at the last look for places in view.
    Vector2 checkedContent;
    Vector2 checkedView;
};

} // namespace game::dispatch
