/*
 * Builds the login reward page and runs its cards. CreateImpl picks the reward group and guid from
 * the activity's type, adds a card for each row of that group and then sets the spacing and the
 * scroll position. A card fills itself in SetData, which ends in RefreshState, where a reward
 * state becomes signs, tints, a click handler and effects. A tap only sends a request; the card
 * changes when the logic raises GetLoginRewardSuccess with its row id, which a card hears between
 * OnEnable and OnDisable.
 */
#include "economy/seven_day_mission/ui/SevenDateLoginUI.h"

#include "economy/activity/api/UIActivityData.h"
#include "economy/reward/api/ICountableGrid.h"
#include "economy/reward/api/IRewardLogic.h"
#include "economy/reward/api/RewardPublicPlugin.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Outline.h"
#include "engine/canvas/layout/GridLayout.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "records/seven_day_mission/Activities.h"
#include "shell/player/Player.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/effects/stages/UGuiEffect.h"
#include "ui/effects/stages/UGuiEffectManager.h"
#include "ui/text/ClientString.h"
#include "ui/widgets/layout/EffectInRect.h"
#include "ui/windows/View.h"

namespace game::seven_day_mission {
namespace {

constexpr int DayText = 9506;
constexpr int CountText = 322;
const Vector2 ShinePos{0, -1.3f};
const Vector2 ShineSize{104.5f, 290};
constexpr float ShineCamera = 140;

// The sizes must be compared first: this form of std::equal reads b for the whole length of a, so
// a shorter b would be read past its end.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

void SevenDateLoginItem::Describe(Class<SevenDateLoginItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&SevenDateLoginItem::bgs>();
    c.Field<&SevenDateLoginItem::rewardContent>();
    c.Field<&SevenDateLoginItem::rewardCount>();
    c.Field<&SevenDateLoginItem::gotRewardSign>();
    c.Field<&SevenDateLoginItem::canGetRewardSign>();
    c.Field<&SevenDateLoginItem::heroImg>();
    c.Field<&SevenDateLoginItem::heroEff>();
    c.Field<&SevenDateLoginItem::languageTextGroup>();
    c.Field<&SevenDateLoginItem::rewardEff>();
    c.Field<&SevenDateLoginItem::imgColor>();
    c.Field<&SevenDateLoginItem::rewardCountClolor>();
    c.Field<&SevenDateLoginItem::dayOutlineColor>();
    c.Field<&SevenDateLoginItem::effectInRect>();
    c.Field<&SevenDateLoginItem::Bg>();
}

void SevenDateLoginItem::OnEnable() {
    UIItemWidget::OnEnable();
    GetPlayerLogic<ISevenDateMissionLogic>()->GetLoginRewardSuccess.Add<&SevenDateLoginItem::GetLoginRewardSuccess>(
        this);
}

void SevenDateLoginItem::OnDisable() {
    UIItemWidget::OnDisable();
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<ISevenDateMissionLogic> logic = FindPlayerLogic<ISevenDateMissionLogic>())
        logic->GetLoginRewardSuccess.Remove<&SevenDateLoginItem::GetLoginRewardSuccess>(this);
}

void SevenDateLoginItem::SetEffectData(const Ref<Camera>& camera, const Ref<Node>& rect) {
    if (!effectInRect)
        return;
    effectInRect->rootCamera = camera;
    effectInRect->rect = rect;
}

// Group, row and guid are kept because together they are the key for asking the state and claiming
// later, long after this call. They must be set before RefreshState runs at the end.
void SevenDateLoginItem::SetData(int group, const Ref<SevenDays_TableItem>& row, Guid actGuid) {
    groupId = group;
    item = row;
    node()->SetName(Format("Card{0}", row->m_Day));
    guid = actGuid;
    if (languageTextGroup)
        for (const Ref<Label>& label : languageTextGroup->GetAllBelow<Label>(Search::All))
            SetText(label, ClientText(DayText, row->m_Day));
    // The quality is an index into bgs: quality 2 shows bgs[2] and hides the others. A quality
    // outside the list hides them all.
    for (int i = 0; i < bgs.Count(); ++i)
        SetActive(bgs[i], i == row->m_Quality);
    const Ref<reward::IRewardLogic> grids = GetPlayerLogic<reward::IRewardLogic>();
    if (rewardContent)
        if (const Ref<RewardSet> rewards = reward::RewardPublicPlugin::GetRewardsByID(row->m_Reward))
            for (const Reward& reward : *rewards) {
                // A hero takes no part in countableGrid, so the code below that sets up the count
                // and the tap is skipped for it.
                if (reward.mainType == eRewardType::Hero) {
                    SetActive(rewardCount, false);
                    ShowHero(*grids, reward);
                    continue;
                }
                SetActive(rewardCount, true);
                const Ref<ICountableGrid> grid = grids->CreateRewardGrid(reward, rewardContent, false);
                if (!grid)
                    continue;
                grid->OnlyShowIcon();
                SetText(rewardCount, ClientText(CountText, grid->Count()));
                // The card has one count label and one countableGrid, so in a set of several
                // rewards the last grid created gives the count and takes the tap.
                countableGrid = grid;
            }
    // The state comes last because RefreshState hooks the tap to the countableGrid made above.
    RefreshState(GetPlayerLogic<ISevenDateMissionLogic>()->GetLoginRewardState(groupId, row->m_Id, guid));
}

void SevenDateLoginItem::ShowHero(reward::IRewardLogic& grids, const Reward& reward) {
    if (!heroImg)
        return;
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    // The lambda holds heroes by value, so it does not depend on this function's local still
    // existing when the grid code calls it.
    grids.CreateCustomRewardGrid(reward, heroImg, [heroes](const Reward& shown, const Ref<Node>& root) {
        return heroes->CreateSpecialRewardHeroCard(shown, root);
    });
}

// A missing parent, manager or effect each turns into a null shine, so the single check below
// covers all three.
void SevenDateLoginItem::Shine(const Ref<Node>& parent, const std::string& effect) const {
    const Ref<UGuiEffectManager> manager = parent ? UGuiEffectManager::Instance() : nullptr;
    const Ref<UGuiEffect> shine = manager ? manager->Create(effect, parent, ShinePos, ShineSize) : nullptr;
    if (!shine)
        return;
    shine->SetCameraSize(ShineCamera);
    shine->SetEnable(false);
}

// SetData calls this with whatever state the logic reports, GetLoginRewardSuccess with Already
// only. Signs are set both ways on each call, but the tints of a claimed card are never undone
// here, so Already has to be the last state a card reaches.
void SevenDateLoginItem::RefreshState(ERewardState state) {
    SetActive(gotRewardSign, state == ERewardState::Already);
    SetActive(canGetRewardSign, state == ERewardState::Need);
    if (state == ERewardState::Need)
        Shine(heroEff, ClaimShine);
    if (state == ERewardState::Already) {
        // The claim shine sits under heroEff and has to go once there is nothing left to claim.
        // Images without a sprite keep their colour.
        ClearChildren(heroEff);
        for (const Ref<Image>& image : node()->GetAllBelow<Image>(Search::All))
            if (image->sprite())
                image->SetColor(imgColor);
        if (rewardCount)
            rewardCount->SetColor(rewardCountClolor);
        if (languageTextGroup)
            for (const Ref<Outline>& outline : languageTextGroup->GetAllBelow<Outline>(Search::All))
                outline->SetColor(dayOutlineColor);
    }
    // Any state other than these three leaves the grid's click handler as it was.
    if (countableGrid &&
        (state == ERewardState::CanNot || state == ERewardState::Need || state == ERewardState::Already)) {
        // Removing before adding keeps at most one handler of this card on the grid. Without it, a
        // second refresh in the Need state would make one tap claim twice.
        countableGrid->OnClickOnlyAction.RemoveAll(this);
        if (state == ERewardState::Need)
            countableGrid->OnClickOnlyAction.Add(this, [this] { OnClickGetRewardBtn(); });
        if (state == ERewardState::Already) {
            ClearChildren(rewardEff);
            return;
        }
    }
    // The row's own effect shows in every state but Already, so a day that cannot be claimed yet
    // has it too. An empty m_Effect means the row has none.
    if (state == ERewardState::Already || !item || item->m_Effect.empty() || !rewardEff)
        return;
    // The name in the table may differ in case. The constant's spelling is what gets passed to
    // CreateEffect, so such a row still loads the same effect. This one is also registered with
    // effectInRect; other names go through Shine.
    if (SameIgnoringCase(item->m_Effect, ClippedEffect)) {
        const Ref<UIEffect> effect = UIEffectMgr::singleton()->CreateEffect(ClippedEffect, rewardEff);
        if (effect && effectInRect)
            effectInRect->AddUIEffect(effect);
    } else {
        Shine(rewardEff, item->m_Effect);
    }
}

// The state is asked again at the tap, since the handler was attached at an earlier refresh and
// the state may have moved on. The card keeps its look until the success event arrives.
void SevenDateLoginItem::OnClickGetRewardBtn() {
    const Ref<ISevenDateMissionLogic> logic = GetPlayerLogic<ISevenDateMissionLogic>();
    if (item && logic->GetLoginRewardState(groupId, item->m_Id, guid) == ERewardState::Need)
        logic->GetLoginReward(groupId, item->m_Id, guid);
}

// Every enabled card hears each claim and picks out its own by the row id. It goes straight to
// Already without asking the logic again.
void SevenDateLoginItem::GetLoginRewardSuccess(int id) {
    if (item && id == item->m_Id)
        RefreshState(ERewardState::Already);
}

void SevenDateLoginUI::Describe(Class<SevenDateLoginUI>& c) {
    c.Base<ComplexChildWidget>();
    c.Field<&SevenDateLoginUI::content>();
    c.Field<&SevenDateLoginUI::top>();
    c.Field<&SevenDateLoginUI::gridLayoutGroup>();
    c.Field<&SevenDateLoginUI::viewPort>();
}

// Without an activity, or with an event activity that is not an ActivityLogin, the page logs an
// error and adds no cards.
void SevenDateLoginUI::CreateImpl(const Ref<ComplexChildData>& data) {
    ComplexChildWidget::CreateImpl(data);
    const Ref<activity::UIActivityData> activityData = As<activity::UIActivityData>(data);
    if (!activityData || !activityData->activity) {
        MyLog::LogError("SevenDateLoginUI CreateImpl UIActivityData==null");
        return;
    }
    const Ref<activity::BaseActivity> act = activityData->activity;
    const Ref<ISevenDateMissionLogic> logic = GetPlayerLogic<ISevenDateMissionLogic>();
    const Ref<activity::IActivityClientLogic> activities = logic->activityLogic();
    // The header art loads asynchronously, and nothing below waits for it or depends on it.
    if (const Ref<activity::IActivityTemplate> header =
            activities ? activities->GetActivityTemplate(act->type) : nullptr;
        header && top && !header->I_prefabImg().empty())
        AddGameInstanceAsync(header->I_prefabImg(), top, {});

    // The seven-day and fifteen-day tracks have fixed group ids and keep the empty guid. Other
    // types take both values from their ActivityLogin record.
    int group = Value::SevenLoginGroupId;
    Guid guid;
    if (act->type == activity::ActivityEnum::FifteenLogin) {
        group = Value::FiftenLoginGroupId;
    } else if (act->type != activity::ActivityEnum::SevenDateLogin) {
        const Ref<ActivityLogin> login = As<ActivityLogin>(act);
        if (!login) {
            MyLog::LogError("SevenDateLoginUI CreateImpl UIActivityData==null");
            return;
        }
        group = login->groupId;
        guid = login->guid;
    }
    const Ref<View> view = node()->GetAbove<View>();
    // The camera stays null when the page is not under a view with a root canvas; it is handed to
    // the cards as it is.
    const Ref<Camera> camera = view && view->RootCanvas() ? view->RootCanvas()->camera() : nullptr;
    const List<Ref<SevenDays_TableItem>> rows = LoginRows(group);
    // Counted while the cards are made, and used below to scroll past the claimed ones.
    int claimed = 0;
    if (content)
        for (const Ref<SevenDays_TableItem>& row : rows) {
            const Ref<SevenDateLoginItem> card = AddWidget<SevenDateLoginItem>(SevenDateLoginItem::Path, content);
            card->SetData(group, row, guid);
            card->SetEffectData(camera, viewPort);
            if (logic->GetLoginRewardState(group, row->m_Id, guid) == ERewardState::Already)
                ++claimed;
        }
    if (!gridLayoutGroup)
        return;
    // With 7 rows or fewer the cards get the narrow spacing and the content is not moved; from 8
    // rows on the wide spacing and the scroll below apply.
    if (rows.Count() < ManyRows) {
        gridLayoutGroup->SetSpacing({FewSpacing, 0});
        return;
    }
    gridLayoutGroup->SetSpacing({ManySpacing, 0});
    if (content) {
        // Each claimed card takes up its cell and one gap. With 3 claimed and cells 100 wide the
        // offset is 300 + 49.5 = 349.5, so content moves to x -349.5 and the fourth card stands
        // where the first would at x 0. Cards are counted, not located, so this fits a track whose
        // claimed days come first.
        const float offset = gridLayoutGroup->cellSize().x * claimed + ManySpacing * claimed;
        content->SetAnchoredPosition({-offset, content->anchoredPosition().y});
    }
}

} // namespace game::seven_day_mission
