/*
 * Hands the gains of an event to the reward window and moves the heart-up gauge to its new value.
 * RefreshSlider works out the target and whether the gauge has just become full, and the tween it
 * starts ends in OnGaugeArrived, which shows the keepsakes earned and settles the gauge. The two
 * share justFilled and IsHeartUpLevelUp, which stay set until the keepsakes are shown. ReLevel
 * holds a relation stage reached until the next reward window takes it.
 */
#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/reward/api/IRewardLogic.h"
#include "engine/canvas/controls/Slider.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "records/reward/RewardSet.h"
#include "shell/player/Player.h"
#include "social/city_walk/api/ICityWalkLogic.h"
#include "social/city_walk/ui/event/CityWalkActionMainUI.h"
#include "social/city_walk/ui/event/CityWalkActionRewardUI.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/hero_keepsake_Table.h"
#include "ui/tweens/UITween.h"

namespace game::city_walk {
namespace {

// Goes from the hero's row to its keepsake row; null when either is absent.
Ref<hero_keepsake_ITEM> KeepsakeRowOf(int heroID) {
    const Ref<hero_ITEM> hero = HeroTable::Find(heroID);
    return hero ? hero_keepsake_Table::Find(hero->hero_keepsake_id) : nullptr;
}

/// The keepsake of a heart-up level, which is at index level - 1; 0 for none.
int KeepsakeOfLevel(int heroID, int level) {
    // Level 3 reads keepsakes[2]. Level 0, or a level past the end of the list, gives 0, which the
    // callers leave out.
    const Ref<hero_keepsake_ITEM> row = KeepsakeRowOf(heroID);
    if (!row || level < 1 || level > row->keepsakes.Count())
        return 0;
    return row->keepsakes[level - 1].keepsakeID;
}

Reward ItemReward(int id, int count) {
    Reward reward;
    reward.mainType = eRewardType::BackPack;
    reward.subType = static_cast<int>(backpack::ItemType::Item_Normal);
    reward.id = id;
    reward.count = count;
    return reward;
}

} // namespace

// ReLevel is read after the window has opened, so a stage reached during that wait is still passed
// on.
Task<> CityWalkActionMainUI::AddHeartUpValueAndRelationValueAsync(int heartUpValue, int reValue, int level,
                                                                  eCityEvent eCity, Action<> callBack) {
    const Ref<CityWalkActionRewardUI> reward = co_await GetPlayerLogic<ICityWalkLogic>()->OpenRewardUI(this, HeroID());
    if (reward) {
        reward->AddHaoGanDu(reValue, level, std::move(callBack), ReLevel, HeroID());
        reward->AddHeartUpValue(heartUpValue);
        reward->ReduveActionPoint(eCity);
    }
    // The gauge moves even when no reward window opened, since it reads the hero's data and not
    // the window.
    RefreshSlider(false);
    // Back to -1, so the next event does not show this stage again.
    ReLevel = -1;
}

// For gains without a heart-up value, so the gauge is left as it is.
Task<> CityWalkActionMainUI::AddRelationValueAsync(int value, int level, eCityEvent eCity, Action<> callBack) {
    const Ref<CityWalkActionRewardUI> reward = co_await GetPlayerLogic<ICityWalkLogic>()->OpenRewardUI(this, HeroID());
    if (reward) {
        reward->AddHaoGanDu(value, level, std::move(callBack), ReLevel, HeroID());
        reward->ReduveActionPoint(eCity);
    }
    ReLevel = -1;
}

void CityWalkActionMainUI::AddXinWuRewardAsync(const Dict<int, int>& items) {
    if (items.IsEmpty())
        return;
    const Ref<RewardSet> rewards = New<RewardSet>();
    for (const auto& [id, count] : items)
        rewards->Add(ItemReward(id, count));
    const auto shower = GetPlayerLogic<reward::IRewardLogic>();
    shower->ShowRewardList(rewards, eRewardDisplayType::KeepsakeRegive);
}

// Ids of 0 stand for levels without a keepsake and are dropped: {0, 12} shows one item, and {0}
// opens nothing.
void CityWalkActionMainUI::ShowKeepsakes(const List<int>& ids, int displayType) {
    const Ref<RewardSet> rewards = New<RewardSet>();
    for (const int id : ids)
        if (id > 0)
            rewards->Add(ItemReward(id, 1));
    if (rewards->rewards.IsEmpty())
        return;
    const auto shower = GetPlayerLogic<reward::IRewardLogic>();
    shower->ShowRewardList(rewards, static_cast<eRewardDisplayType>(displayType));
}

void CityWalkActionMainUI::RefreshSlider(bool IsInit) {
    const auto heroes = GetPlayerLogic<hero::IHeroLogic>();
    const Ref<hero::HeroHeartUpData> heart = heroes->GetHeartUpData(HeroID());
    if (!heart)
        return;
    // 30 of 120 gives 0.25. A limit of 0 gives 0 and avoids the division.
    const float target = heart->levelLimit > 0 ? static_cast<float>(heart->levelValue) / heart->levelLimit : 0;
    // justFilled is worked out anew on each call, while IsHeartUpFill stays set, so a full gauge
    // is noticed once. If the IsInit call already finds it full, no tween follows and the next
    // call clears justFilled, so no keepsake is shown for it.
    justFilled = false;
    if (!IsHeartUpFill && heart->IsFill) {
        justFilled = true;
        IsHeartUpFill = true;
    }
    if (IsInit) {
        SetActive(heartUpValuesTxt, !heart->IsFill);
        if (!heart->IsFill)
            SetText(heartUpValuesTxt, Format("{0}/{1}", heart->levelValue, heart->levelLimit));
        SetActive(FillObj, heart->IsFill);
        SetActive(RewardKeepsakeRoot, !heart->IsFill);
        if (HeartUpVSlider)
            HeartUpVSlider->SetValue(target);
    } else if (HeartUpVSlider) {
        // A level passed runs the gauge full first.
        UITween::SliderTo(HeartUpVSlider, HeartUpVSlider->value(), IsHeartUpLevelUp ? target + 1 : target, 1, {},
                          Bind<&CityWalkActionMainUI::OnGaugeArrived>(this));
    } else {
        // Without a slider there is no tween to wait for, so the keepsakes and the text follow at
        // once.
        OnGaugeArrived();
    }
    // Emptied first, because each refresh adds a new cell. The item shown is the one that
    // completing the present level gives.
    if (RewardKeepsakeRoot) {
        ClearChildren(RewardKeepsakeRoot);
        const auto bag = GetPlayerLogic<backpack::IBackPackLogic>();
        if (const int keepsake = KeepsakeOfLevel(HeroID(), heart->level); keepsake > 0)
            if (const Ref<backpack::IItem> item = bag->GeBackPackItem(keepsake, 0, backpack::ItemType::Item_Normal))
                bag->CreatGrid(item, RewardKeepsakeRoot);
    }
}

// Reads the hero's data again, since it may have changed while the tween ran.
void CityWalkActionMainUI::OnGaugeArrived() {
    const auto heroes = GetPlayerLogic<hero::IHeroLogic>();
    Ref<hero::HeroHeartUpData> heart = heroes->GetHeartUpData(HeroID());
    if (!heart)
        return;
    SetText(heartUpValuesTxt, Format("{0}/{1}", heart->levelValue, heart->levelLimit));
    if (!IsHeartUpLevelUp && !justFilled)
        return;
    // A keepsake belongs to the level completed. Going from 3 to 4 gives that of level 3, while a
    // gauge that fills without passing on gives that of the present level. When both happen, both
    // are shown together.
    List<int> keepsakes;
    if (IsHeartUpLevelUp)
        keepsakes.Add(KeepsakeOfLevel(HeroID(), heart->level - 1));
    if (justFilled)
        keepsakes.Add(KeepsakeOfLevel(HeroID(), heart->level));
    ShowKeepsakes(keepsakes, static_cast<int>(eRewardDisplayType::Common));
    // Cleared once shown, so the next arrival does not show the same keepsakes again.
    IsHeartUpLevelUp = false;
    justFilled = false;
    heart = heroes->GetHeartUpData(HeroID());
    if (!heart)
        return;
    SetActive(heartUpValuesTxt, !heart->IsFill);
    SetActive(FillObj, heart->IsFill);
    SetActive(RewardKeepsakeRoot, !heart->IsFill);
    // After a level passed, the tween aimed at target + 1, such as 1.25; this puts the gauge at
    // its place within the new level, 0.25.
    if (!heart->IsFill && HeartUpVSlider)
        HeartUpVSlider->SetValue(heart->levelLimit > 0 ? static_cast<float>(heart->levelValue) / heart->levelLimit : 0);
}

} // namespace game::city_walk
