#pragma once

// The city: the map with its places and the heroes standing there, a clock, the count-down to the next change of
// heroes, the action points, and the ways to the hero list, the phone and the keepsakes. A keepsake item can be marked:
// the heroes who can yield it carry its icon.

#include "base/DateTime.h"
#include "social/city_walk/api/ICityWalkPublicLogic.h"
#include "ui/core/UIItemWidget.h"
#include "ui/windows/View.h"

namespace game {
class Image;
class Label;
} // namespace game
namespace game::money {
class ITopMoneyTitle;
class SC_Money_Item;
class TopMoneyItemUI;
} // namespace game::money

namespace game::city_walk {

class CityEventHeroData;
class TimeSectionRefreshData;
class CityHeroUI;
class CityWalkMainUIData;
class CityWalkMapUI;
class CityWalkPlaceUI;
class EnterCityEventCenterConfirmUI;

/// The clock: the hour hand, the weekday, the part of the day and the hours it spans.
class CityWalkDayNightUI final : public UIItemWidget {
public:
    static void Describe(Class<CityWalkDayNightUI>& c);

    void RefreshData();
    // These follow the city's clock pushes; the clock shows only what it reads from the time itself.
    void OnTimeSectionRefresh(TimeSection section, const Ref<TimeSectionRefreshData>& data) {}
    void ShowTimeSection(TimeSection section) {}
    void SetWeekend() {}
    /// The two hours of the span that holds the hour.
    static std::pair<int, int> SpanOf(int hour);

    Ref<Node> HourPoint;
    Ref<Label> timeTxt;
    Ref<Label> weekTxt;
    Ref<Label> DaySpanTxt;

private:
    void OnStart() override;
    void OnUpdate() override;
    void Refresh();

    float handleTime = 0;
};

class CityWalkBtnSelectUI final : public UIItemWidget {
public:
    static void Describe(Class<CityWalkBtnSelectUI>& c);

    void Select() { SetActive(SelectRoot, true); }
    void UnSelect() { SetActive(SelectRoot, false); }

    Ref<Node> SelectRoot;
};

/// The gains of an event: favour and keepsakes. It sits hidden in the city's template.
class CityWalkEventRewardRootUI final : public UIItemWidget {
public:
    static void Describe(Class<CityWalkEventRewardRootUI>& c);

    struct Keepsake {
        int resID = 0;
        int count = 0;
    };
    void Show(int relationValue, const List<Keepsake>* keesakes);
    void Show(int relationValue, const Keepsake& item);
    void Hide() { node()->SetActive(false); }

    Ref<Node> XinWuRoot;
    Ref<Label> RelationNumTxt;

private:
    void AddKeepsake(const Keepsake& keepsake);
};

class CityWalkMainUI final : public View {
public:
    static void Describe(Class<CityWalkMainUI>& c);

    /// Puts the heroes at every place again, and the mark.
    void ShowMsg(bool isShowInviteHeros);
    /// The heroes that came by phone step out.
    void TongXunNewHero(int heroID);

    void OpenCityHerosMsgView();
    void TongXun();
    void ToKeepsakeUI();
    void ClearItemSign();
    void ShowDaoJiShiTip() { SetActive(DaoJiShiTip, true); }
    void HideDaoJiShiTip() { SetActive(DaoJiShiTip, false); }
    void ReturnMain();

    const Ref<CityWalkMainUIData>& uiData() const { return uiData_; }
    const List<int>& RelatedHeros() const { return relatedHeros; }
    const Ref<CityHeroUI>& SelectHero() const { return selectHero; }

    Ref<Image> BG;
    List<Ref<CityWalkPlaceUI>> places;
    Ref<EnterCityEventCenterConfirmUI> EnterCenter;
    Ref<Node> topMoneyUIRoot;
    Ref<CityWalkMapUI> mapUI;
    Ref<Node> DaoJiShiTip;
    Ref<Label> DaoJishiTxt;
    Ref<Node> GuideHeroRoot;
    Ref<money::TopMoneyItemUI> moneyTop_CityWalkActioPoint;
    Ref<Node> SignItemObj;
    Ref<Node> SignItemRoot;

private:
    void OnCreate() override;
    void CreateImp() override;
    void CreateImp(const Value&) override { CreateImp(); }
    void UpdateView(const FrameTimer& ft) override;

    void RefreshActionMsg() { ShowMsg(true); }
    void ShowCityHerosEvent(const List<Ref<CityEventHeroData>>* heros);
    void ShowSignState(int itemID);
    void CloseSignState();
    void UpdateBG(bool isInit);
    void ShowDaoJiShiTime();
    void OnMoneyChange(const Ref<money::SC_Money_Item>& item);
    void OnClick(const Ref<CityHeroUI>& heroUI);
    void OnMapClick();
    void OnMapBeginDrag() { OnMapClick(); }
    void ClearHeros();
    void OpenTongXun();
    Task<> ClearItemSignAsync();
    bool NightWithTutorialOver() const;

    Ref<CityHeroUI> selectHero;
    Ref<CityWalkMainUIData> uiData_;
    DateTime RefreshMoring, RefreshNoon, RefreshNight;
    List<int> relatedHeros;
    bool isNight = false;
    float handleTime = 0;
    Ref<money::ITopMoneyTitle> title;
};

} // namespace game::city_walk
