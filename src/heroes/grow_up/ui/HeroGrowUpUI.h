/*
 * Holds the state of a window that pairs one hero panel with a set of growth tabs. The window can
 * be set up by table id or by guid, with the same state, first tab and hero list either way. The
 * shown hero is kept both as a position in that list and as a table id, while the tabs sit in a
 * dictionary under their menu type. Panel and tabs load through tasks, so callers must expect
 * either to be null for a while.
 */
#pragma once

#include "engine/input/PointerEvents.h"
#include "heroes/grow_up/api/IHeroGrowUp.h"
#include "heroes/grow_up/api/MenuDetail.h"
#include "ui/windows/View.h"

#include <optional>

namespace game {
class TabList;
}

namespace game::grow_up {

class HeroInfoGrowUp;

/// One hero at a time: the card panel on the left, with arrows through the window's list, and the tabs of the hero's
/// growth on the right, each loaded the first time it is chosen and kept until the window closes.
class HeroGrowUpUI final : public View, public IHeroGrowUp, public IPointerUpHandler {
public:
    static void Describe(Class<HeroGrowUpUI>& c);

    void Init(int resID, HeroGrowUpInfoState bGrowUpState, hero::HeroGrowUpMenuType heroGrowUpMenuType,
              const List<int>& heroList) override;
    void Init(Guid guid, HeroGrowUpInfoState bGrowUpState, hero::HeroGrowUpMenuType heroGrowUpMenuType,
              const List<int>& heroList) override;

    void OnClickMenu(int index);
    void OpenDetail(hero::HeroGrowUpMenuType type);
    void CloseDetail(hero::HeroGrowUpMenuType type);
    void NotifyRefresh(bool change);
    void LeftHero();
    void RightHero();
    void LiHuiHero(int resID);
    void Return();
    void HideHeroCardShowUI(bool showGreenBg);
    void ShowHeroCardShowUI();

    void OnPointerUp(const PointerEvent& event) override;

    /// The loaded tab of a type, or null.
    Ref<MenuDetail> Detail(hero::HeroGrowUpMenuType type) const;
    hero::HeroGrowUpMenuType CurMenuType() const { return curMenuType; }
    int curHeroResID() const { return _curHeroResID; }
    int curHeroIndex() const { return _curHeroIndex; }
    const Ref<money::ITopMoneyTitle>& topMoneyTitle() const { return _topMoneyTitle; }
    const Ref<HeroInfoGrowUp>& heroInfoGrowUp() const { return _heroInfoGrowUp; }

    Ref<Node> DetailInfoObj;
    Ref<Node> LeftRootObj;
    Ref<Node> topMoneyUIRoot;
    Ref<TabList> tabList;
    List<Ref<Node>> hideObjs;
    Ref<Node> greenBg;
    Ref<Node> showUIBtn;
    Ref<PassClickTipsRootItem> allTipsRoots;

private:
    void CreateImp() override { Build(); }
    // The value passed at opening is ignored here; both forms of creation run the same Build.
    void CreateImp(const Value&) override { Build(); }
    void OnEnable() override;
    void OnDisable() override;

    void Build();
    void OnShown(bool isCreated);
    // A refresh that arrives this way always passes false for the change flag.
    void OnRefreshHeroGrowUp() { NotifyRefresh(false); }
    void InitTabList(hero::HeroGrowUpMenuType first);
    Task<> LoadDetail(hero::HeroGrowUpMenuType type);
    void RefreshHeroByIndex(int index, bool change);
    Task<> LookCard(int heroID);
    Task<> RefreshHeroByResID(bool change);
    Task<Ref<Node>> LoadHeroInfoGrowUpAsync();

    Dict<hero::HeroGrowUpMenuType, Ref<MenuDetail>> MenuDetailDic;
    Set<hero::HeroGrowUpMenuType> loadingDetails;
    hero::HeroGrowUpMenuType curMenuType = hero::HeroGrowUpMenuType::None;
    // Being optional, it keeps "no list" apart from "an empty list".
    std::optional<List<int>> heroIDList;
    // -1 is no list position, so an unset index cannot be mistaken for the first hero at 0.
    int _curHeroIndex = -1;
    int _curHeroResID = 0;
    HeroGrowUpInfoState m_bGrowUpState = HeroGrowUpInfoState::GrowUp;
    Ref<money::ITopMoneyTitle> _topMoneyTitle;
    Ref<HeroInfoGrowUp> _heroInfoGrowUp;
    // An empty optional means the load has not started, which a null panel alone could not tell
    // apart from a load still running.
    std::optional<Task<Ref<Node>>> panelLoad;
};

} // namespace game::grow_up
