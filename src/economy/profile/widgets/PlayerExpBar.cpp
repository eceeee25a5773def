/*
 * Animates the own player's experience from the events of the player logic. ExpChangeHandler turns
 * a gain into one target for the tween, counted in fills of the bar; EnterLevel renames the bar as
 * fills complete, and ShowEnd replaces the animated state with the exact figures. What a level
 * needs comes from player_lv_Table.
 */
#include "economy/profile/widgets/PlayerExpBar.h"

#include "economy/profile/Tables.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "economy/profile/api/PlayerUserClientPlugin.h"
#include "engine/canvas/controls/Slider.h"
#include "framework/log/MyLog.h"
#include "shell/player/Player.h"
#include "ui/tweens/values/UINodeSliderTextTween.h"

namespace game::profile {
namespace {

constexpr int MostFills = 80;
constexpr const char* NoRowForGain = "PlayerExpBar-ExpChangeHandler:player_lv_ITEM-GetItemByID {0} is null";

// An empty result means that the level has no row, which callers must keep apart from a need of 0.
// The complaint takes the level at {0}.
std::optional<int> NeededAt(int level, const char* complaint) {
    if (const Ref<player_lv_ITEM> row = player_lv_Table::Find(level))
        return row->needexp;
    MyLog::LogError(complaint, level);
    return std::nullopt;
}

Ref<PlayerInfo> Me() {
    return GetPlayerLogic<IPlayerUserLogic>()->GetPlayerUserData();
}

} // namespace

void PlayerExpBar::Describe(Class<PlayerExpBar>& c) {
    c.Base<ASlider>();
}

void PlayerExpBar::OnCreate() {
    ASlider::OnCreate();
    // Without a player, as before the login, the bar follows nothing.
    const Ref<IPlayerUserLogic> logic = FindPlayerLogic<IPlayerUserLogic>();
    if (!logic)
        return;
    logic->onExpAddEvent.Add<&PlayerExpBar::ExpChangeHandler>(this);
    logic->onLevelUpEvent.Add<&PlayerExpBar::LevelChangeHandler>(this);
    expNeeded = NeededAt(Me()->level, "PlayerExpBar-Awake:player_lv_ITEM GetItemByID {0} is null").value_or(0);
    sliderTween->m_valueOffset = 0;
    // A gain's target goes above 1, as each level gained adds a whole fill, so this limit is
    // counted in fills.
    sliderTween->m_upperLimit = MostFills;
}

void PlayerExpBar::ExpChangeHandler(int oldLevel, int level, int) {
    // Looked up before the bar is touched, so a missing row leaves label and count as they were.
    const std::optional<int> needed = NeededAt(level, NoRowForGain);
    if (!needed)
        return;
    expNeeded = *needed;
    SetTargetContent(ToText(oldLevel));
    SetSliderCount(expNeeded);

    // The tween counts from its last target, in which the fills of the last gain would count again.
    sliderTween->OnlySliderValue(sliderTween->m_slider()->value());
    // From level 5 to 7 with 30 of 120 points, the share is 0.25 and the target 2.25: two whole
    // fills and a quarter. A need of 0 counts as a full share instead of a division by zero.
    const float share = expNeeded == 0 ? 1 : static_cast<float>(Me()->exp) / static_cast<float>(expNeeded);
    // Reaching a last level 10 from 9 gives the target 2, and two fills would name level 11
    // without the std::min.
    ChangeProgress(share + static_cast<float>(level - oldLevel),
                   Bind(this, [=, this](int fills) { EnterLevel(std::min(oldLevel + fills, level)); }),
                   Bind(this, [=, this] { ShowEnd(level); }));
}

// Leaves expNeeded alone, which already belongs to the level where the gain ends.
void PlayerExpBar::EnterLevel(int level) {
    SetTargetContent(ToText(level));
    if (const std::optional<int> needed = NeededAt(level, NoRowForGain))
        SetSliderCount(*needed);
}

void PlayerExpBar::ShowEnd(int level) {
    SetTargetContent(ToText(level));
    expNeeded = NeededAt(Me()->level, NoRowForGain).value_or(expNeeded);
    SetSliderCount(expNeeded);
    if (expNeeded != 0)
        return SetSliderValue(Me()->exp, expNeeded);
    SetSliderValue(1.0f);
    SetText(CountLabel(), "");
}

// Only stores the new need and draws nothing. A missing row keeps the old one.
void PlayerExpBar::LevelChangeHandler(int level, int) {
    expNeeded =
        NeededAt(level, "PlayerExpBar-LevelChangeHandler:player_lv_ITEM-GetItemByID {0} is null").value_or(expNeeded);
}

void PlayerExpItem::Describe(Class<PlayerExpItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&PlayerExpItem::expRoot>();
    c.Field<&PlayerExpItem::hideCount>();
}

void PlayerExpItem::OnStart() {
    progress = PlayerUserClientPlugin::CreatePlayerUserExp(expRoot, PlayerUIStyle::Main);
    if (progress)
        progress->SetCountVisible(!hideCount);
}

} // namespace game::profile
