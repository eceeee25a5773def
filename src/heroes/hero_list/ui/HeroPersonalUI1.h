#pragma once

#include "engine/scene/Routine.h"
#include "heroes/hero_list/api/IHeroPersonal.h"
#include "heroes/hero_widgets/api/HeroCardData.h"
#include "ui/windows/View.h"
#include "ui/windows/Window.h"

namespace game {
class ALoopList;
class Dropdown;
class TabList;
class Toggle;
class UINodeChildsTween;
} // namespace game

namespace game::hero_list {

using hero_widgets::HeroCardData;

/// Keeps the mode and the arguments of its data, where the view reads them.
class HeroPersonalWindow final : public Window {
public:
    Task<> PrepareData() override;

    HeroPersonalEnum heroPersonalEnum = HeroPersonalEnum::None;
    int param1 = 0;
    int param2 = 0;
};

/// The hero collection: the owned heroes of the job tab in the chosen order, then the templates still to collect in
/// table order. The star and quality filters apply only under their own order. The records of the cards are made once;
/// every change of tab, order or filter binds the recycled list anew.
class HeroPersonalUI1 final : public View, public IHeroPersonal {
public:
    static void Describe(Class<HeroPersonalUI1>& c);

    const List<int>& ShownHeroes() const override { return showMyHeroList; }
    const List<Ref<HeroCardData>>& listed() const { return loopListDatas; }

    // The rules of the lists, also for tests.
    static List<Ref<HeroCardData>> SortHero(const List<Ref<HeroCardData>>& cards, int sortType);
    static List<Ref<HeroCardData>> FilterByStar(const List<Ref<HeroCardData>>& cards, int starType);
    static List<Ref<HeroCardData>> FilterByQuality(const List<Ref<HeroCardData>>& cards, int quality);

    Ref<Node> topUIRoot;
    Ref<TabList> tabList;
    Ref<Dropdown> dropdown;
    Ref<Node> starGo;
    Ref<Node> qualityGo;
    List<Ref<Toggle>> starTogs;
    List<Ref<Toggle>> qualityTogs;
    Ref<Node> noHaveSign;
    Ref<ALoopList> aLoopList;
    Ref<Node> SelectFenJie;
    Ref<Node> UnSelectFenJie;
    Ref<Label> heroNumTxt;
    Ref<Label> heroNumSumTxt;
    Ref<UINodeChildsTween> nodeChildsTween;
    Ref<Node> heroCardsViewport;

private:
    void CreateImp() override { InitUI(); }
    void CreateImp(const Value&) override { InitUI(); }
    bool RefreshView() override;
    void OnUpdate() override;

    void InitUI();
    void RefreshUI();
    void Init(int menuIndex);
    void InitData();
    void OpenGrowUpByIndex(int index, int menuType);
    Routine OpenGrowUpByIndexLater(int index, int menuType);
    Ref<HeroCardData> MakeCard(bool isOwn);

    void OnClickSelectHeroJob(int job);
    void SelectHeroByJob(int job);
    void ShowFiltered();
    void ShowHeroCard(const List<Ref<HeroCardData>>& myHeros, const List<Ref<HeroCardData>>& notMyHeros);
    void OnClickSelectSortType();
    void OnStarToggleChanged(bool isOn);
    void OnQualityToggleChanged(bool isOn);
    void OnClickSelectFenJie();
    void OnClickUnSelectFenJie();
    void SetPieceState(bool show);
    void AddHero(const Ref<hero::IHero>& newHero);
    void ViewCameraActivate(bool isActive);
    void ReturnMainUI();

    Dict<int, Ref<HeroCardData>> myHeroDic;
    Dict<int, Ref<HeroCardData>> notMyHeroDic;
    List<Ref<HeroCardData>> curMyHeroList;
    List<Ref<HeroCardData>> curNotMyHeroList;
    List<Ref<HeroCardData>> loopListDatas;
    List<int> showMyHeroList;
    int selectJob = 0;
    int selectSortType = 0;
    int selectStarLv = 0;
    int selectQuality = 0;
    int guideTopHeroID = 0;
};

} // namespace game::hero_list
