/*
 * Shows one personality in a popup and lets the player fetch, equip, take off or upgrade it.
 * SetData must come first: it finds the table rows, then RefreshLevelState fills the level texts
 * and RefreshState works out the lock state from the player's saved data and passes it to
 * RefreshLockState. The click handlers only ask IGodGridLogic for a change or open its equip
 * state. After an unlock or upgrade the panel is redrawn by the events subscribed in OnEnable,
 * which read the saved data again.
 */
#include "heroes/personality/ui/PersonalityTip.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "battle/rules/BattlePublic.h"
#include "battle/rules/tables/ISkillMsg.h"
#include "economy/money/api/MoneyPublicPlugin.h"
#include "economy/money/api/MoneyTemplates.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/personality/Tables.h"
#include "heroes/personality/Values.h"
#include "heroes/personality/api/IGodGridLogic.h"
#include "heroes/personality/ui/GodGridUI.h"
#include "shell/player/Player.h"
#include "social/statistics/api/IStatisticsLogic.h"
#include "social/statistics/api/Tables.h"
#include "ui/ColorUtils.h"
#include "ui/effects/UINodeEffects.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/widgets/buttons/AButton.h"

#include <algorithm>

namespace game::personality {
namespace {

// Text ids for ClientText. PredecessorText takes one name; CountdownText takes days, hours,
// minutes and seconds in that order.
constexpr int PredecessorText = 4126;
constexpr int CountdownText = 4131;
// Message box ids for Confirm. The arguments given with each id must keep the order that its text
// expects.
constexpr int UpgradeBox = 1316;
constexpr int MoveBox = 1327;

// A missing template gives an empty name, so the upgrade box can still be built.
std::string MoneyName(money::MoneyEnum::TypeEnum type) {
    const Ref<money::IMoneySTemplate> text = money::MoneyPublicPlugin::GetMoneySTemplate(type);
    return text ? text->I_name() : std::string();
}

// Gives an empty string when the skill has no message, which clears the label instead of leaving
// the text of an earlier personality.
std::string SkillTip(int skill, int level) {
    const Ref<battle::ISkillMsg> msg = battle::BattlePublic::GetSkillMsgData(skill);
    return msg ? msg->GetLevelTip(level) : std::string();
}

} // namespace

// Lists the members that belong to the class description. A new widget field or click handler has
// to be added here to be part of it.
void PersonalityTip::Describe(Class<PersonalityTip>& c) {
    c.Base<View>();
    c.Field<&PersonalityTip::finishColor>();
    c.Field<&PersonalityTip::notFinishColor>();
    c.Field<&PersonalityTip::nameText>();
    c.Field<&PersonalityTip::levelText>();
    c.Field<&PersonalityTip::quality1>();
    c.Field<&PersonalityTip::quality2>();
    c.Field<&PersonalityTip::iconImage>();
    c.Field<&PersonalityTip::descText>();
    c.Field<&PersonalityTip::nextDescText>();
    c.Field<&PersonalityTip::nextGroupObj>();
    c.Field<&PersonalityTip::maxLevelObj>();
    c.Field<&PersonalityTip::lockGroupObj>();
    c.Field<&PersonalityTip::unlockingGroupObj>();
    c.Field<&PersonalityTip::unlockedGroupObj>();
    c.Field<&PersonalityTip::goldCostText>();
    c.Field<&PersonalityTip::failthCostText>();
    c.Field<&PersonalityTip::unlockConditionText>();
    c.Field<&PersonalityTip::unlockingTimeText>();
    c.Field<&PersonalityTip::unlockingObjs>();
    c.Field<&PersonalityTip::fetchPersonalityBtn>();
    c.Field<&PersonalityTip::equipBtn>();
    c.Field<&PersonalityTip::unequipBtn>();
    c.Field<&PersonalityTip::upgradeEffect>();
    c.Field<&PersonalityTip::upgradeObjs>();
    c.Method<&PersonalityTip::OnClickFetchPersonalityBtn>();
    c.Method<&PersonalityTip::OnClickQuickFetchPersonalityBtn>();
    c.Method<&PersonalityTip::OnClickEquipBtn>();
    c.Method<&PersonalityTip::OnClickUnEquipBtn>();
    c.Method<&PersonalityTip::OnClickUpgradeBtn>();
}

void PersonalityTip::OnEnable() {
    View::OnEnable();
    const Ref<IGodGridLogic> logic = GetPlayerLogic<IGodGridLogic>();
    logic->OnUnlockPersonalityEvent.Add<&PersonalityTip::OnUnlockPersonality>(this);
    logic->OnUpgradePersonalityEvent.Add<&PersonalityTip::OnUpgradePersonality>(this);
}

void PersonalityTip::OnDisable() {
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<IGodGridLogic> logic = FindPlayerLogic<IGodGridLogic>()) {
        // Drops the handlers bound to this object, so an event raised while the tip is disabled
        // does not reach it.
        logic->OnUnlockPersonalityEvent.RemoveAll(this);
        logic->OnUpgradePersonalityEvent.RemoveAll(this);
    }
    View::OnDisable();
}

// With equip true an unlocked personality shows the equip button, with false the unequip button.
// An id missing from either table is logged and the widgets are left as they were.
void PersonalityTip::SetData(int id, bool equip) {
    // The id and rows are stored before the check, so after a failed lookup personalityItem may be
    // null. Both event handlers test it for that reason.
    personalityID = id;
    personalityItem = personality_Table::Find(id);
    personalitySItem = personality_s_Table::Find(id);
    isEquip = equip;
    if (!personalityItem || !personalitySItem) {
        MyLog::LogError("PersonalityTip SetData personality_ITEM==null or personality_s_ITEM==null, id:{0}", id);
        return;
    }
    // Find returns a pointer into the dictionary, or null if the personality is not unlocked; then
    // the texts are shown for the default level.
    const Ref<NewPersonalityData>* unlocked =
        GetPlayerLogic<IGodGridLogic>()->GetPublicData()->unlockedPersonaltyDic.Find(id);
    const int level = unlocked ? (*unlocked)->level : Values::Get().PersonalityDefaultLv;
    SetText(nameText, personalitySItem->name);
    SetActive(quality1, personalityItem->personalityQuality() == PersonalityQuality::Low);
    SetActive(quality2, personalityItem->personalityQuality() == PersonalityQuality::High);
    if (iconImage)
        UIResourceMgr::singleton()->LoadImg(iconImage, personalityItem->icon, personalityItem->tv);
    RefreshLevelState(level);
    RefreshState();
}

// The unlocked records are searched first, so they win if an id is in both dictionaries. An id in
// neither is locked. Only the unlocking case carries a date, the moment it started.
void PersonalityTip::RefreshState() {
    const Ref<GodGridPublicDatas> saved = GetPlayerLogic<IGodGridLogic>()->GetPublicData();
    if (const Ref<NewPersonalityData>* unlocked = saved->unlockedPersonaltyDic.Find(personalityID))
        RefreshLockState(static_cast<int>(PersonalityState::Unlocked), *unlocked, {});
    else if (const DateTime* start = saved->unlockingPersonaltyDic.Find(personalityID))
        RefreshLockState(static_cast<int>(PersonalityState::Unlocking), nullptr, *start);
    else
        RefreshLockState(static_cast<int>(PersonalityState::Lock), nullptr, {});
}

void PersonalityTip::RefreshLevelState(int level) {
    SetText(levelText, level);
    SetText(descText, SkillTip(personalityItem->effect, level));
    // With a maximum of 5, level 4 shows the upgrade parts and the text for level 5, while level 5
    // hides them and shows the maximum marker. The text for level + 1 is therefore not looked up
    // past the maximum.
    const bool below = level < personalityItem->maxLevel();
    SetActive(nextGroupObj, below);
    for (const Ref<Node>& part : upgradeObjs)
        SetActive(part, below);
    SetActive(maxLevelObj, !below);
    if (below)
        SetText(nextDescText, SkillTip(personalityItem->effect, level + 1));
}

// The record is read only for Unlocked and the date only for Unlocking; callers pass null or an
// empty date otherwise.
void PersonalityTip::RefreshLockState(int stateValue, const Ref<NewPersonalityData>& record, DateTime date) {
    const auto state = PersonalityState{stateValue};
    SetActive(lockGroupObj, state == PersonalityState::Lock);
    SetActive(unlockingGroupObj, state == PersonalityState::Unlocking);
    SetActive(unlockedGroupObj, state == PersonalityState::Unlocked);
    // A countdown from an earlier call must end before the new state is applied. Otherwise two
    // routines would write the same label, or an old one would enable the fetch button too early.
    if (countdown) {
        StopRoutine(countdown);
        countdown = nullptr;
    }
    if (state == PersonalityState::Unlocked && record) {
        const Ref<Personalitylv_Table> prices = Personalitylv_Table::singleton();
        // Prices are stored under the current level, so the row for level 3 holds the cost of
        // going from 3 to 4. OnClickUpgradeBtn looks it up the same way.
        const Ref<Personalitylv_ITEM> price =
            prices ? prices->GetItemByIDAndLv(record->personalityID, record->level) : nullptr;
        if (!price) {
            MyLog::LogError("PersonalityTip SetData Personalitylv_ITEM==null, id:{0} level:{1}", record->personalityID,
                            record->level);
            return;
        }
        // XPrice1 belongs to failthCostText and MPrice1 to goldCostText. OnUpgradePersonality
        // repeats this pairing, so change both together.
        SetText(failthCostText, price->XPrice1);
        SetText(goldCostText, price->MPrice1);
        SetActive(equipBtn, isEquip);
        SetActive(unequipBtn, !isEquip);
    } else if (state == PersonalityState::Unlocking) {
        countdown = StartRoutine(Countdown(date, personalityItem->unlock_time));
    } else if (state == PersonalityState::Lock && personalityItem->new_statics_id != "-1") {
        const auto statistics = GetPlayerLogic<statistics::IStatisticsPublicLogic>();
        std::string text;
        // The ids are separated by '#'. Empty pieces, -1 and ids without a row are skipped:
        // "12#-1#30" gives two lines, for 12 and 30, each coloured by whether its condition is
        // finished.
        for (const std::string& piece : Split(personalityItem->new_statics_id, '#')) {
            if (piece.empty())
                continue;
            const int condition = ParseInt(piece);
            if (condition == -1)
                continue;
            const Ref<statistics::Achievement_condition_s_ITEM> row =
                statistics::Achievement_condition_s_Table::Find(condition);
            if (!row)
                continue;
            // The break goes before each line except the first one kept, so skipped pieces leave
            // no blank lines.
            if (!text.empty())
                text += "\n";
            const bool done = statistics->CheckFinish(condition);
            text += ColorUtils::GetColorContent(row->des, done ? finishColor : notFinishColor);
        }
        SetText(unlockConditionText, text);
    } else if (state == PersonalityState::Lock && personalityItem->front_personality >= 1 && unlockConditionText) {
        // Reached only when new_statics_id is "-1", so a list of conditions takes precedence over
        // a required earlier personality.
        if (const Ref<personality_s_ITEM> front = personality_s_Table::Find(personalityItem->front_personality))
            SetText(unlockConditionText, ClientText(PredecessorText, front->name));
    }
}

// Time left is start plus unlock_time minus now. A start at 10:00:00 with 3600 seconds, seen at
// 10:59:30, leaves 30. A negative result becomes 0 and fractions are cut off.
Routine PersonalityTip::Countdown(DateTime dateTime, int unlock_time) {
    const double seconds = (dateTime.AddSeconds(unlock_time) - TimeMgr::singleton()->Now()).totalSeconds();
    int64_t left = std::max<int64_t>(0, static_cast<int64_t>(seconds));
    const bool over = left < 1;
    if (fetchPersonalityBtn) {
        // The fetch button stays disabled while time is left. If none is left, the loop is skipped
        // and the lines after it run at once.
        fetchPersonalityBtn->SetShowEnable(over);
        fetchPersonalityBtn->SetEnable(over);
    }
    for (const Ref<Node>& part : unlockingObjs)
        SetActive(part, true);
    while (left >= 1) {
        // Each unit is taken from the remainder of the larger one: 90061 seconds gives 1 day, 1
        // hour, 1 minute and 1 second.
        SetText(unlockingTimeText,
                ClientText(CountdownText, left / 86400, left % 86400 / 3600, left % 3600 / 60, left % 60));
        // The clock is read only at the start; from here the routine counts its own one-second
        // waits.
        --left;
        co_await Seconds(1);
    }
    // Reaching zero only enables fetching. The unlocking group stays visible until the unlock
    // event makes RefreshState run.
    if (fetchPersonalityBtn) {
        fetchPersonalityBtn->SetShowEnable(true);
        fetchPersonalityBtn->SetEnable(true);
    }
    for (const Ref<Node>& part : unlockingObjs)
        SetActive(part, false);
}

// Nothing on the panel changes here; the redraw comes through OnUnlockPersonality.
void PersonalityTip::OnClickFetchPersonalityBtn() {
    GetPlayerLogic<IGodGridLogic>()->RequestUnLockPersonality(personalityID);
}

void PersonalityTip::OnClickQuickFetchPersonalityBtn() {
    GetPlayerLogic<IGodGridLogic>()->RequestQuickUnLockPersonality(personalityID);
}

// Does not equip anything itself: it opens the equip state, where the slot is chosen, and closes
// the tip. If a hero already wears the personality, the player must confirm the move first.
Task<> PersonalityTip::OnClickEquipBtn() {
    const Ref<IGodGridLogic> logic = GetPlayerLogic<IGodGridLogic>();
    const Ref<NewPersonalityData>* unlocked = logic->GetPublicData()->unlockedPersonaltyDic.Find(personalityID);
    if (!unlocked)
        co_return;
    // Both values are copied before the wait. The pointer leads into the saved dictionary and
    // SetData could change personalityID while the box is open, so neither should be read after
    // it.
    const int wearer = (*unlocked)->equipedHeroId;
    const int shown = personalityID;
    // A hero id below 1 means nobody wears it, so no question is needed.
    if (wearer < 1) {
        logic->OpenEquipState(shown);
        Close();
        co_return;
    }
    const Ref<hero::IHero> hero = GetPlayerLogic<hero::IHeroLogic>()->FindHeroByResID(wearer);
    if (!hero)
        co_return;
    if (!co_await Confirm(MoveBox, hero->name()))
        co_return;
    logic->OpenEquipState(shown);
    Close();
}

// The tip knows only the personality, so the logic fills in the hero and slot that hold it. If it
// finds none, no request is sent and the tip stays open. Otherwise it closes without waiting for
// the answer.
void PersonalityTip::OnClickUnEquipBtn() {
    const Ref<IGodGridLogic> logic = GetPlayerLogic<IGodGridLogic>();
    int heroID = -1, pos = -1;
    if (!logic->GetPersonalityHeroAndPos(personalityID, heroID, pos))
        return;
    logic->RequestUnEquipPersonality(heroID, pos);
    Close();
}

// Checks that the upgrade is possible, shows its price, and sends the request only after the
// player agrees.
Task<> PersonalityTip::OnClickUpgradeBtn() {
    const Ref<IGodGridLogic> logic = GetPlayerLogic<IGodGridLogic>();
    if (!logic->CanUpgradePersonality(personalityID, false))
        co_return;
    const Ref<NewPersonalityData>* unlocked = logic->GetPublicData()->unlockedPersonaltyDic.Find(personalityID);
    if (!unlocked)
        co_return;
    // The id is copied so that the request after the box is for the personality whose price was
    // shown, even if SetData has run meanwhile.
    const int id = personalityID;
    const int level = (*unlocked)->level;
    const Ref<Personalitylv_Table> prices = Personalitylv_Table::singleton();
    const Ref<Personalitylv_ITEM> price = prices ? prices->GetItemByIDAndLv(id, level) : nullptr;
    if (!price) {
        MyLog::LogError("OnClickUpgradeBtn Personalitylv_ITEM==null, id:{0} level:{1}", id, level);
        co_return;
    }
    const Values& values = Values::Get();
    // Each amount is followed by the name of its currency, XPrice1 with the first type and MPrice1
    // with the second; the personality's name comes last.
    if (!co_await Confirm(UpgradeBox, price->XPrice1, MoneyName(values.UpgradePersonalitySpendMoneyType1),
                          price->MPrice1, MoneyName(values.UpgradePersonalitySpendMoneyType2),
                          personalitySItem ? personalitySItem->name : std::string()))
        co_return;
    // The effect plays only if the request succeeds. The new level and prices are not set here but
    // in OnUpgradePersonality.
    if (co_await logic->RequestUpgradePersonality(id) && upgradeEffect)
        upgradeEffect->DoEffect();
}

// The event is raised for any personality, so other ids are ignored, as is an event that comes
// before SetData has found a row.
void PersonalityTip::OnUnlockPersonality(int id) {
    if (id == personalityID && personalityItem)
        RefreshState();
}

void PersonalityTip::OnUpgradePersonality(int id) {
    const Ref<NewPersonalityData>* unlocked =
        GetPlayerLogic<IGodGridLogic>()->GetPublicData()->unlockedPersonaltyDic.Find(id);
    if (id != personalityID || !unlocked || !personalityItem)
        return;
    // The event carries only an id and the level comes from the saved data, so that data must be
    // updated before the event is raised.
    RefreshLevelState((*unlocked)->level);
    const Ref<Personalitylv_Table> prices = Personalitylv_Table::singleton();
    const Ref<Personalitylv_ITEM> price = prices ? prices->GetItemByIDAndLv(id, (*unlocked)->level) : nullptr;
    if (!price) {
        MyLog::LogError("PersonalityTip OnUpgradePersonality Personalitylv_ITEM==null, id:{0} level:{1}", id,
                        (*unlocked)->level);
        return;
    }
    // These are now the prices of the following upgrade: after going from 3 to 4, the row for
    // level 4 is shown. The lock state is unchanged, so RefreshLockState is not needed.
    SetText(failthCostText, price->XPrice1);
    SetText(goldCostText, price->MPrice1);
}

} // namespace game::personality
