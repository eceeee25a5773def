/*
 * Builds card entries from the idle stage and fragment tables, hands those that pass the job
 * filter to the loop list, and passes card clicks on to the draw window. The state lives in the
 * entries: a widget reads the state, highlight and callbacks from the entry it is bound to.
 * OnCreate sets up input and the filter buttons before OnStart builds the cards. Later filter
 * clicks, and the draw that uses up a hero's allowance, go through UpdatePosByJob again.
 */
#include "heroes/divination/ui/DivineCardMgrUI.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/scene/GameTime.h"
#include "framework/log/MyLog.h"
#include "heroes/divination/ui/DivineCard_3D.h"
#include "heroes/divination/ui/DivineUI.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero/api/ItemTables.h"
#include "modes/main_line/api/IMainLineLogic.h"
#include "modes/main_line/api/Tables.h"
#include "shell/player/Player.h"
#include "social/guide/api/GuideManager.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/touch/RayEventMgr.h"
#include "ui/tweens/groups/UINodeChildsTween.h"
#include "ui/widgets/input/MoveEventNode.h"
#include "ui/widgets/items/ObjSwitchItem.h"
#include "ui/widgets/lists/ALoops3DAngleList.h"

#include <cctype>

namespace game::divination {
namespace {

constexpr const char* FilterFolder = "UI/Dynamic/Public/";

// Without a guide manager this is false, so dragging is not held back.
bool GuideRunning() {
    const Ref<guide::GuideManager> guides = guide::GuideManager::singleton();
    return guides && guides->GetGuideStatus() == guide::GuideEnum::Status::Doing;
}

// The job group is the last character of the button's node name: a name ending in "3" gives 3, one
// ending in "10" gives 0. No node, an empty name or a last character that is no digit also gives
// 0, the filter that shows every card. The cast is needed because isdigit is undefined for
// negative char values.
int LastDigit(const Ref<Node>& node) {
    const std::string& name = node ? node->name() : std::string();
    return !name.empty() && std::isdigit(static_cast<unsigned char>(name.back())) ? name.back() - '0' : 0;
}

} // namespace

void DivineCardMgrUI::Describe(Class<DivineCardMgrUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&DivineCardMgrUI::divineUI>();
    c.Field<&DivineCardMgrUI::m_moveEvent>();
    c.Field<&DivineCardMgrUI::m_testLoopList>();
    c.Field<&DivineCardMgrUI::showCardTween>();
    c.Field<&DivineCardMgrUI::filterBtns>();
    c.Field<&DivineCardMgrUI::MoveOffset>();
    c.Field<&DivineCardMgrUI::block1>();
    c.Field<&DivineCardMgrUI::block2>();
    c.Method<&DivineCardMgrUI::OpenOrCloseFilterList>();
    c.Method<&DivineCardMgrUI::ClearFilterBtn>();
}

void DivineCardMgrUI::OnCreate() {
    UIItemWidget::OnCreate();
    const Ref<Image> dragArea = m_moveEvent ? m_moveEvent->node()->Get<Image>() : nullptr;
    // A tutorial that runs at this moment keeps the drag area from being hit; OnUpdate gives it
    // back once the tutorial is over.
    if (GuideRunning()) {
        isCanDrag = false;
        if (dragArea)
            dragArea->hittable = false;
    } else {
        isCanDrag = true;
    }
    if (m_moveEvent) {
        m_moveEvent->SetAttenuation(true);
        m_moveEvent->onMove = Bind(this, [this](Vector3 move) { OnDrag(move); });
    }
    if (const Ref<RayEventMgr> rays = RayEventMgr::singleton())
        for (const Ref<Node>& block : {block1, block2})
            if (block)
                if (const Ref<IRayEvent> listener =
                        rays->AddEventListener(block, RayEventType::Click, [](const RayHit&) {}))
                    listener->SortZ(true);
    // The folded state, which has to match isFilterListOpen being false: only the first button is
    // shown, in its selected look (Obj2).
    for (int i = 0; i < filterBtns.Count(); ++i)
        if (const Ref<ObjSwitchItem>& button = filterBtns[i]) {
            button->node()->SetActive(i == 0);
            i == 0 ? button->SwitchToObj2() : button->SwitchToObj1();
        }
    if (!filterBtns.IsEmpty())
        selectFilterBth = filterBtns.First();
}

void DivineCardMgrUI::OnStart() {
    UIItemWidget::OnStart();
    InitCards();
}

// Waits for the end of a tutorial that ran at creation. Once isCanDrag is true the first test
// returns at once, so the drag area is switched on a single time, and a tutorial that starts later
// does not lock it again.
void DivineCardMgrUI::OnUpdate() {
    if (isCanDrag || GuideRunning() || !m_moveEvent)
        return;
    if (const Ref<Image> dragArea = m_moveEvent->node()->Get<Image>()) {
        dragArea->hittable = true;
        isCanDrag = true;
    }
}

// Walks the stages in table order and sorts their drawable heroes into two lists. Only the first
// locked hero becomes SoonUnLock, the later ones Lock. With heroes A, B, C, D in stage order and A
// and C unlocked, the cards are A, C, B (SoonUnLock), D (Lock). If either table is not there, the
// carousel is filled with no cards.
void DivineCardMgrUI::InitCards() {
    Cards.Clear();
    List<Ref<DivineCardData>> unlocked, locked;
    bool lockedMade = false;
    const Ref<main_line::OnhookTable> stages = main_line::OnhookTable::singleton();
    const Ref<hero::piece_Table> pieces = hero::piece_Table::singleton();
    const Ref<IDivineLogic> logic = GetPlayerLogic<IDivineLogic>();
    const int current = GetPlayerLogic<main_line::IMainLinePublicLogic>()->OnHookStageID();
    if (stages && pieces)
        for (const Ref<main_line::onhook_ITEM>& stage : stages->OrderItems) {
            const List<Ref<hero::piece_ITEM>>* rows = pieces->GetPiecesByOnHookID(stage->ID);
            if (!rows)
                continue;
            for (const Ref<hero::piece_ITEM>& row : *rows) {
                if (row->isCanDivine == 0)
                    continue;
                const Ref<DivineCardData> card = New<DivineCardData>();
                // The entry holds the window and the carousel weakly, so the entries kept in Cards
                // do not keep their owners alive.
                card->divineUI = divineUI;
                card->cardMgr = this;
                card->heroID = row->id;
                const Ref<hero_ITEM> hero = HeroTable::Find(row->id);
                card->job = hero ? hero->job : 0;
                card->onClick = Bind(this, [this](const Ref<DivineCard_3D>& cardUI) { OnCardClick(cardUI); });
                // An unlocked hero is dimmed from the start when its draws are used up. The count
                // is read only while building; afterwards Refresh carries it into the entry.
                if (stages->CanHeroUnlockByOnHookID(current, row->id)) {
                    card->state = logic->GetLeftDivineCount(row->id) < 1 ? DivineCardState::UnLock_Limit
                                                                         : DivineCardState::UnLock_Normal;
                    unlocked.Add(card);
                } else {
                    card->state = lockedMade ? DivineCardState::Lock : DivineCardState::SoonUnLock;
                    lockedMade = true;
                    locked.Add(card);
                }
            }
        }
    Cards = unlocked;
    Cards.AddRange(locked);
    UpdatePosByJob(0, true);
}

// Cards keeps the full set and only a filtered copy goes to the list, so another filter can be
// applied without rebuilding the entries. A job stands for a group of hero jobs here, and a card
// is shown when its hero's job is in that group.
void DivineCardMgrUI::UpdatePosByJob(int job, bool isReset) {
    currentJob = job;
    List<Ref<ILoopData>> shown;
    if (job == 0) {
        for (const Ref<DivineCardData>& card : Cards)
            shown.Add(card);
    } else {
        const List<int> jobs = GetPlayerLogic<hero::IHeroLogic>()->GetJobsByjobID(job);
        if (jobs.IsEmpty()) {
            MyLog::Log("jobs is null,jobID:{0}", job);
            return;
        }
        for (const Ref<DivineCardData>& card : Cards)
            if (jobs.Contains(card->job))
                shown.Add(card);
    }
    if (m_testLoopList)
        m_testLoopList->SetData(shown, isReset);
    if (showCardTween)
        showCardTween->RunTween();
}

// The draw must already be booked, since this reads the count that is left. With 2 left nothing
// changes; at 0 the state moves to UnLock_Limit and the list is set again under the current
// filter, without a reset. A card in another state is left alone, so a repeated call does no
// further work.
void DivineCardMgrUI::Refresh(int heroID) {
    const Ref<DivineCardData> card = Cards.Find([&](const Ref<DivineCardData>& c) { return c->heroID == heroID; });
    if (!card || card->state != DivineCardState::UnLock_Normal ||
        GetPlayerLogic<IDivineLogic>()->GetLeftDivineCount(heroID) != 0)
        return;
    card->state = DivineCardState::UnLock_Limit;
    UpdatePosByJob(currentJob, false);
}

// The flag is kept on the entry, so a widget that is bound to it later picks the highlight up in
// SetData. The index is the one from the last binding, so the card should have been bound before
// it is highlighted.
void DivineCardMgrUI::HighLight(const Ref<DivineCardData>& card, bool isHighLight, bool) {
    if (!card)
        return;
    card->isHighLight = isHighLight;
    if (isHighLight && m_testLoopList)
        m_testLoopList->ShowIndex(card->index);
}

void DivineCardMgrUI::OnCardClick(const Ref<DivineCard_3D>& cardUI) {
    if (!cardUI) {
        MyLog::Log("hit.transform not find DivineCard_3D");
        return;
    }
    if (const Ref<DivineUI> window = divineUI)
        window->PrepareToDivine(cardUI);
}

Ref<DivineCard_3D> DivineCardMgrUI::GetFirstCard() const {
    if (!m_testLoopList || m_testLoopList->node()->childCount() == 0)
        return nullptr;
    return m_testLoopList->node()->Child(0)->Get<DivineCard_3D>();
}

int DivineCardMgrUI::CenterIndex() const {
    return m_testLoopList ? m_testLoopList->GetCenterIndex() : 0;
}

void DivineCardMgrUI::OnDrag(Vector3 move) {
    lastMove = move;
    if (!m_testLoopList)
        return;
    // A real movement clicks each highlighted card again, which reaches the window through
    // OnCardClick just as a touch does. An event of zero length must not do this, or a finger at
    // rest would trigger the click too.
    if (move.Length() != 0)
        for (const Ref<DivineCardData>& card : Cards)
            if (card->isHighLight && card->invokeClick)
                card->invokeClick();
    // The turn is scaled by the frame time, so MoveOffset acts as a speed factor and not as an
    // angle per event.
    m_testLoopList->ChangeAngle(move.x * GameTime::delta() * MoveOffset);
}

void DivineCardMgrUI::SetFilterLook(const Ref<ObjSwitchItem>& button, bool selected) {
    if (!button)
        return;
    if (const Ref<Image> image = button->node()->Get<Image>())
        LoadImage(image, std::string(FilterFolder) + (selected ? "team_shaixuan2" : "team_shaixuan1"));
    selected ? button->SwitchToObj2() : button->SwitchToObj1();
}

// The same buttons serve to unfold the row and to choose from it. A click while it is folded
// selects the clicked button and shows all of them, with no change to the filter. A click while it
// is open hides the others and applies the job from the clicked node's name. The old selection
// loses its look before the new one gets it, so clicking the selected button again leaves it
// selected.
void DivineCardMgrUI::OpenOrCloseFilterList(const Ref<Node>& clickObj) {
    if (filterBtns.IsEmpty() || !clickObj)
        return;
    const Ref<ObjSwitchItem> clicked = clickObj->Get<ObjSwitchItem>();
    SetFilterLook(selectFilterBth, false);
    selectFilterBth = clicked;
    SetFilterLook(clicked, true);
    if (isFilterListOpen) {
        for (const Ref<ObjSwitchItem>& button : filterBtns)
            if (button && button != clicked) {
                button->node()->SetActive(false);
                button->SwitchToObj1();
            }
        UpdatePosByJob(LastDigit(clickObj), true);
    } else {
        for (const Ref<ObjSwitchItem>& button : filterBtns)
            if (button)
                button->node()->SetActive(true);
    }
    isFilterListOpen = !isFilterListOpen;
}

// Gives the buttons the look they have after OnCreate, with the first shown as selected and the
// rest hidden.
void DivineCardMgrUI::ClearFilterBtn() {
    for (int i = 0; i < filterBtns.Count(); ++i)
        if (const Ref<ObjSwitchItem>& button = filterBtns[i]) {
            SetFilterLook(button, i == 0);
            button->node()->SetActive(i == 0);
        }
}

} // namespace game::divination
