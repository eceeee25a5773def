#include "economy/summon/ui/GetCardUI.h"

#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/ITopMoneyTitle.h"
#include "economy/summon/GetCardLogic.h"
#include "economy/summon/Values.h"
#include "economy/summon/api/Windows.h"
#include "economy/summon/ui/GetCardUIItem.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/scene/Camera.h"
#include "shell/player/Player.h"
#include "social/guide/api/GuideManager.h"
#include "tables/TableMgr.h"
#include "tables/values/Value_Table.h"
#include "ui/red_points/RedPointParent.h"
#include "ui/widgets/lists/PageList.h"
#include "ui/windows/Window.h"

namespace game::summon {

namespace {

using Currency = money::MoneyEnum::TypeEnum;
using RedPointEnum::PointType;

constexpr int Title = 3600;
constexpr int HelpMessage = 2800;
constexpr int MaxCountKey = 2703;
constexpr int MaxCountDefault = 300;
constexpr int GuideBoost = 1000;

int OrderKey(const Banner& banner, bool guiding, int guideID) {
    const Ref<getCard_ITEM> row = banner.tmp();
    const int priority = row ? row->showPriority : 0;
    return guiding && row && row->id == guideID ? priority * GuideBoost : priority;
}

} // namespace

void GetCardUI::Describe(Class<GetCardUI>& c) {
    c.Base<View>();
    c.Field<&GetCardUI::m_bg>();
    c.Field<&GetCardUI::m_itemParent>();
    c.Field<&GetCardUI::m_pageParent>();
    c.Field<&GetCardUI::m_pageList>();
    c.Field<&GetCardUI::topTransform>();
    c.Field<&GetCardUI::m_getCardCount>();
    c.Field<&GetCardUI::m_getCardRoot>();
    c.Field<&GetCardUI::toggleGroup>();
    c.Field<&GetCardUI::effectCamera>();
    c.Field<&GetCardUI::downBgNode>();
    c.Method<&GetCardUI::ReturnMain>();
}

void GetCardUI::Build() {
    if (m_itemParent)
        m_itemParent->SetAnchoredPosition3D({0, 0, 0});
    AddResource("Effect/Ui_ChouKa_Ty_01");
    const Ref<IGetCardClientLogic> logic = GetPlayerLogic<IGetCardClientLogic>();
    if (!logic->dbData())
        return;
    logic->UpdateItemDataEvent.Add<&GetCardUI::OnItemData>(this);
    logic->GiveUpItemEvent.Add<&GetCardUI::GiveUpItem>(this);
    logic->UpdateItemChipEvent.Add<&GetCardUI::UpdateItemChip>(this);
    logic->UpdateCountEvent.Add<&GetCardUI::UpdateCount>(this);
    logic->GMRootsEvent.Add<&GetCardUI::UpdateGMRoots>(this);

    itemToggles.Clear();
    List<Ref<Banner>> banners = logic->Banners();
    const Ref<guide::GuideManager> guides = guide::GuideManager::singleton();
    const bool guiding = guides && guides->GetGuideNoUIStatus() == guide::GuideEnum::Status::Doing;
    const int guideID = logic->guideGetCardID;
    banners.Sort([guiding, guideID](const Ref<Banner>& a, const Ref<Banner>& b) {
        return OrderKey(*a, guiding, guideID) > OrderKey(*b, guiding, guideID);
    });

    // A choose-ten banner whose pools are all kept is over: dropping it closes this window and opens it again.
    const int keepable = GetCardValues::Get().chooseTenBuyNum;
    for (const Ref<Banner>& banner : banners)
        if (banner->getCardType() == GetType::ChooseTen && banner->record()->chooseIndexs.Count() > keepable) {
            logic->RemoveData(banner->record()->id);
            break;
        }

    int i = 0;
    for (const Ref<Banner>& banner : banners) {
        const Ref<Node> made = m_itemParent ? AddGameInstance("UI/GetCard/GetCardUIItem", m_itemParent) : nullptr;
        const Ref<GetCardUIItem> panel = made ? made->Get<GetCardUIItem>() : nullptr;
        if (!panel)
            continue;
        // Named after the banner's row, so that one page can be told from another.
        if (const Ref<getCard_ITEM> row = banner->tmp())
            made->SetName("GetCardUIItem" + std::to_string(row->id));
        if (i > 0 && downBgNode)
            downBgNode->Clone(downBgNode->parent());
        items.Add(panel);
        AddTab(banner, i);
        if (banner->getCardType() == GetType::Ten)
            banner->record()->chipHeroIDs.Clear();
        panel->SetPageIndex(i + 1);
        panel->SetData(banner, Ref<GetCardUI>(this), true);
        ++i;
    }

    topMoneyTitle = GetPlayerLogic<money::IMoneyLogic>()->CreateTopMoneyTitle(
        resources(), topTransform, ClientText(Title), Bind<&GetCardUI::ReturnMain>(this));
    if (topMoneyTitle)
        topMoneyTitle->RegisterRegularHelpBtn(HelpMessage);
    if (m_pageList)
        m_pageList->startChangePageCallback = Bind<&GetCardUI::ChangePage>(this);
    if (firstToggle)
        firstToggle->SetOn(true);
    DoWindowData(window() ? window()->windowData : nullptr);
    UpdateCount();
    UpdateTitle(nullptr);
}

void GetCardUI::AddTab(const Ref<Banner>& banner, int i) {
    const Ref<getCard_ITEM> row = banner->tmp();
    if (!row || row->tagImgUrl.empty() || !toggleGroup)
        return;
    const Ref<Node> tab = AddGameInstance(row->tagImgUrl, toggleGroup->node());
    if (!tab)
        return;
    const Ref<Toggle> toggle = tab->Get<Toggle>() ? tab->Get<Toggle>() : tab->GetBelow<Toggle>(Search::All);
    if (!toggle)
        return;
    toggle->SetGroup(toggleGroup);
    const int page = i + 1;
    toggle->onValueChanged.Clear();
    toggle->onValueChanged.Add(this, [this, page](bool on) {
        if (on && m_pageList)
            m_pageList->JumpPage(page);
    });
    if (i == 0) {
        toggle->SetOn(true);
        firstToggle = toggle;
    } else if (firstToggle) {
        firstToggle->SetOn(false);
    }
    itemToggles.Add(toggle);
    if (const Ref<Node> red = tab->Find("Red")) {
        const GetType kind = banner->getCardType();
        const PointType point = kind == GetType::Ten         ? PointType::GetCardTen
                                : kind == GetType::ChooseTen ? PointType::GetCardChooseTen
                                                             : PointType::GetCardNormal;
        red->GetOrAdd<RedPointParent>()->SetPointType(point);
    }
}

void GetCardUI::DoWindowData(const Ref<WindowData>& data) {
    const Ref<GetCardUIWindowData> asked = As<GetCardUIWindowData>(data);
    if (!asked || asked->id < 1)
        return;
    int k = 0;
    for (const Ref<GetCardUIItem>& panel : items) {
        ++k;
        const Ref<getCard_ITEM> row = panel->getCardItem;
        if (!row || row->id != asked->id)
            continue;
        if (k > 1) {
            if (itemToggles.Count() >= k && itemToggles[k - 1])
                itemToggles[k - 1]->SetOn(true);
            if (m_pageList)
                m_pageList->JumpPage(k);
            WindowTabActivate(Value(asked->id), 0);
        }
        if (asked->index == 1) {
            if (panel->GetIsReward())
                panel->InStep2();
            else
                panel->GetClip(0);
        }
    }
}

bool GetCardUI::RefreshView() {
    if (!View::RefreshView())
        return false;
    DoWindowData(window() ? window()->windowData : nullptr);
    return true;
}

void GetCardUI::UpdateItemData(const Ref<Banner>& data) {
    if (const Ref<GetCardUIItem> panel = data ? FindItem(data->record()->id) : nullptr)
        panel->SetData(data, Ref<GetCardUI>(this), false);
}

void GetCardUI::GiveUpItem(const Ref<Banner>& data) {
    UpdateItemData(data);
}

void GetCardUI::UpdateItemChip(const Ref<Banner>& data, int pos) {
    if (const Ref<GetCardUIItem> panel = data ? FindItem(data->record()->id) : nullptr)
        panel->UpdateChipMsg(pos);
}

void GetCardUI::UpdateCount() {
    const Ref<IGetCardClientLogic> logic = GetPlayerLogic<IGetCardClientLogic>();
    if (!logic->dbData())
        return;
    // The window reads the daily maximum itself, with the same default.
    const Ref<Value_Table> values = TableMgr::singleton()->values;
    const int maxCount = values ? values->ParseInt(MaxCountKey, MaxCountDefault) : MaxCountDefault;
    SetText(m_getCardCount, std::to_string(logic->dbData()->dayLeftNum) + "/" + std::to_string(maxCount));
}

void GetCardUI::UpdateGMRoots() {
    for (const Ref<GetCardUIItem>& panel : items)
        if (panel)
            panel->UpdateGMRoots();
}

void GetCardUI::UpdateTitle(const Ref<Banner>&) {
    if (!topMoneyTitle)
        return;
    const Ref<IGetCardClientLogic> logic = GetPlayerLogic<IGetCardClientLogic>();
    List<Currency> currencies;
    for (const Ref<Banner>& banner : logic->Banners())
        if (const Ref<getCard_ITEM> row = banner->tmp(); row && row->exclusiveMoneyId > 0)
            currencies.Add(static_cast<Currency>(row->exclusiveMoneyId));
    if (m_getCardRoot && m_getCardRoot->active())
        m_getCardRoot->SetActive(false);
    if (logic->getCardLimter)
        currencies.Add(Currency::YinShi);
    currencies.Add(Currency::OneGetCard);
    currencies.Add(Currency::SystemYB);
    topMoneyTitle->ShowMoneys(currencies);
}

void GetCardUI::ChangePage(int v) {
    for (const Ref<GetCardUIItem>& panel : items)
        if (panel && panel->page == v) {
            panel->DoStartTween();
            UpdateTitle(panel->getCardDataItem);
            return;
        }
}

int GetCardUI::GetNowPage() const {
    return m_pageList ? m_pageList->nowPage() : 1;
}

void GetCardUI::ReturnMain() {
    const Ref<GetCardUIItem> panel = FindNowItem();
    if (!panel || panel->CheckClose())
        Close();
}

Ref<GetCardUIItem> GetCardUI::FindItem(Guid id) const {
    for (const Ref<GetCardUIItem>& panel : items)
        if (panel && panel->getCardDataItem && panel->getCardDataItem->record()->id == id)
            return panel;
    return nullptr;
}

Ref<GetCardUIItem> GetCardUI::FindNowItem() const {
    const int now = GetNowPage();
    for (const Ref<GetCardUIItem>& panel : items)
        if (panel && panel->page == now)
            return panel;
    return nullptr;
}

void GetCardUI::DestroyImp() {
    View::DestroyImp();
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<IGetCardClientLogic> logic = FindPlayerLogic<IGetCardClientLogic>())
        logic->ClearReward();
}

} // namespace game::summon
