#pragma once

#include "base/Event.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero_list/api/IHeroCardList.h"
#include "heroes/hero_widgets/api/IHeroCard.h"
#include "ui/core/UIItemWidget.h"

#include <functional>

namespace game {
class Dropdown;
class Toggle;
} // namespace game

namespace game::hero_list {

using hero_widgets::IHeroCard;
using HeroCardCleckEvent = Event<const Ref<IHeroCard>&>;

/// A grid of the player's hero cards, and optionally of those not owned after them, with a sort choice and star and
/// quality filters; windows embed it and set its options in their template. It builds its cards once, from the heroes
/// owned when it is made; sorting only moves them and filtering only shows and hides them.
class HeroCardListUI final : public UIItemWidget, public IHeroCardList {
public:
    static void Describe(Class<HeroCardListUI>& c);

    void SetGrayFunc(std::function<bool(int heroID)> isGray) override { setGrayFunc = std::move(isGray); }
    HeroCardCleckEvent& MyHeroClicked() override { return MyHeroClick; }
    HeroCardCleckEvent& NotOwnHeroClicked() override { return NotOwnHeroClick; }
    Ref<IHeroCard> FindHeroCard(int resID) const override { return GetHeroCard(resID); }

    Task<> InitCard(List<Ref<hero::IHero>> list);
    /// The drop-down's handler: clears both filters, then sorts by its choice.
    void PaiXu();
    void PaiXuHandle(int value);
    void PaiXuByBattle();
    void PaiXuByLevel();
    void PaiXuByStar();
    void PaiXuByQuality();
    void PaiXuByBuyTime();
    /// `flag` is the star colour class, or the quality, to keep; 0 keeps all.
    void OnStarToggleChanged(int flag);
    void OnQualityToggleChanged(int flag);
    void ClearStarAndQualityFilter();
    void ShowAll();
    void RefreshFilterCards();
    void AddHero(const Ref<hero::IHero>& newHero);
    /// The owned card of the template, else its not-owned card, else null.
    Ref<IHeroCard> GetHeroCard(int resID) const;
    void ReturnMainUI();

    Ref<Node> heroCardTarget;
    Ref<Dropdown> dropdown;
    Ref<Label> paiXuTxt;
    Ref<Toggle> qualityAllToggle;
    Ref<Toggle> starAllToggle;
    Ref<Node> QualityToggles;
    Ref<Node> StarToggles;
    float cardShowWaitUnitTime = 0.05f;
    float cardAniScale = 1.1f;
    float cardAniScaleTime = 0.2f;
    bool OpenButton = true;
    bool NotOwnGotoGrow = false;
    bool NotOwnShowZhaohuan = false;
    bool showNotOwnHero = false;
    bool showRedPoint = false;
    bool checkNew = true;
    bool showDisplayOnly = false;
    bool showShangzhen = true;
    HeroCardCleckEvent MyHeroClick;
    HeroCardCleckEvent NotOwnHeroClick;

    List<Ref<IHeroCard>> cardList;
    List<Ref<IHeroCard>> NotOwnHeroCardList;
    Vector3 oriPos;
    int nowStar = 0;
    int nowQuality = 0;
    int nowPaiXu = 0;
    /// True greys the card of that template.
    std::function<bool(int heroID)> setGrayFunc;

private:
    void OnCreate() override;
    void OnStart() override;
    Routine GreyOutNextFrame();
    void PlayAppear();
    void Prepare(const Ref<IHeroCard>& card);
    /// Sorts by the key, keeping the order among equals, and moves each card to the front in turn.
    void SortBy(const std::function<int64_t(const hero::IHero&)>& key, int textID);
    void ShowGroups(bool stars, bool qualities);
    void BackToTop();
    bool Matches(const Ref<IHeroCard>& card) const;
    bool hasCardList = false;
};

} // namespace game::hero_list
