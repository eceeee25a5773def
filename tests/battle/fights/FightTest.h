#pragma once

// The fixture of the computed fights: the whole client against the stand-in, with the helpers that compare the record
// that the client received with the team that a mode plays with and the monsters that its preview shows.

#include "battle/replay/api/IBattleClientLogic.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/reward/api/RewardListSort.h"
#include "engine/scene/Node.h"
#include "heroes/weapons/api/WeaponShare.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/reward/RewardSet.h"
#include "records/team/Enums.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/system_open/SystemOpenAnswers.h"
#include "standin/team/TeamAnswers.h"
#include "tests/shell/support/GameTest.h"

#include <map>

namespace game {

class FightTest : public GameTest {
protected:
    /// Keeps the weapons closed from the next entry on, so that a fresh hero fights with no more than its card: even a
    /// weapon of level 1 outweighs that.
    void CloseWeapons() { server.Get<standin::SystemOpenAnswers>()->Lock(weapon::WeaponSystemID()); }
    /// Slot to card.
    using Cards = std::map<int, int>;

    static Ref<replay::IBattleClientLogic> Battles() {
        return Player::Me()->GetPlayerLogic<replay::IBattleClientLogic>();
    }
    /// The record that the client replays, or null.
    static Ref<battle::PlaceFightData> Received() { return Battles()->placeFightData(); }

    Ref<team::DBTeam> TeamOf(team::TeamMapType mode) {
        const auto teams = server.Get<standin::TeamAnswers>();
        return teams->Find(teams->teamMap.Get(static_cast<int>(mode)));
    }
    /// The mode's stored team: these heroes from slot 1 on, the empty GUID for an empty place.
    void SetTeam(team::TeamMapType mode, const List<Guid>& places) {
        List<Guid>& stored = TeamOf(mode)->TeamHero;
        for (int place = 0; place < stored.Count(); ++place)
            stored[place] = place < places.Count() ? places[place] : Guid{};
    }
    Guid HeroGuid(int heroID) { return server.Get<standin::HeroAnswers>()->Find(heroID)->dbhero->guid; }
    /// The heroes of the mode's stored team by slot.
    Cards TeamCards(team::TeamMapType mode) {
        Cards cards;
        const List<Guid>& places = TeamOf(mode)->TeamHero;
        for (int place = 0; place < places.Count(); ++place)
            if (places[place] != Guid{})
                cards[place + 1] =
                    server.Get<standin::HeroAnswers>()->heroes->allHeroData.Get(places[place])->dbhero->cardId;
        return cards;
    }

    /// How much of a reward's thing the client holds: a currency, or an item of the backpack.
    static int64_t Held(const Reward& reward) {
        if (reward.mainType == eRewardType::Money)
            return Player::Me()->GetPlayerLogic<money::IMoneyLogic>()->GetMoneyCount(
                money::MoneyEnum::TypeEnum{reward.id});
        return Player::Me()->GetPlayerLogic<backpack::IBackPackLogic>()->GetItemCount(
            reward.id, backpack::BackPackEnum::ItemType{reward.subType});
    }
    /// Every reward of the set has reached the client: it holds that much more than `before` (Held of each reward);
    /// of a currency at least that much, for the client may earn it otherwise meanwhile.
    static void ExpectArrived(const RewardSet& rewards, const std::map<std::pair<int, int>, int64_t>& before) {
        std::map<std::pair<int, int>, int64_t> added;
        for (const Reward& reward : rewards.rewards)
            added[{static_cast<int>(reward.mainType), reward.id}] += reward.count;
        for (const Reward& reward : rewards.rewards) {
            const std::pair<int, int> key{static_cast<int>(reward.mainType), reward.id};
            if (reward.mainType == eRewardType::Money)
                EXPECT_GE(Held(reward), before.at(key) + added[key]) << "currency " << reward.id;
            else
                EXPECT_EQ(Held(reward), before.at(key) + added[key]) << "item " << reward.id;
        }
    }
    static std::map<std::pair<int, int>, int64_t> Holdings(const List<Reward>& rewards) {
        std::map<std::pair<int, int>, int64_t> held;
        for (const Reward& reward : rewards)
            held[{static_cast<int>(reward.mainType), reward.id}] = Held(reward);
        return held;
    }

    /// What the victory band shows, by kind and id, once it has opened; empty when it does not open, or shows no band.
    std::map<std::pair<int, int>, int64_t> BandShows() {
        std::map<std::pair<int, int>, int64_t> shown;
        for (int i = 0; i < 6 && !IsOpen("BattleVictoryUI"); ++i)
            StepSeconds(20);
        if (!IsOpen("BattleVictoryUI"))
            return shown;
        Step(3);
        if (!IsShown("BattleVictoryUI/items"))
            return shown;
        for (const auto& cell : NodeAt("BattleVictoryUI/items")->GetAllBelow<reward::RewardDataBinder>())
            shown[{static_cast<int>(cell->data.mainType), cell->data.id}] += cell->data.count;
        return shown;
    }
    static std::map<std::pair<int, int>, int64_t> Sums(const RewardSet& rewards) {
        std::map<std::pair<int, int>, int64_t> sums;
        for (const Reward& reward : rewards.rewards)
            sums[{static_cast<int>(reward.mainType), reward.id}] += reward.count;
        return sums;
    }

    static Cards CardsOf(const List<Ref<battle::PlaceRoleData>>& roles, int camp) {
        Cards cards;
        for (const auto& role : roles)
            if (role->camp == camp)
                cards[role->id] = role->cardId;
        return cards;
    }
    /// The record's camp 1 is the mode's team, and its waves, monster by monster with its HP, those that the stage's
    /// preview shows with that scaling.
    void ExpectTeamAgainstStage(const battle::PlaceFightData& record, team::TeamMapType mode, int stageID,
                                const Ref<battle::BattleMonsterProChangeData>& scale = nullptr) {
        EXPECT_EQ(CardsOf(record.roles, 1), TeamCards(mode));
        ExpectTeamAgainstStageMonsters(record, stageID, scale);
    }
    /// The record is of the stage, and its waves those of the stage's preview.
    static void ExpectTeamAgainstStageMonsters(const battle::PlaceFightData& record, int stageID,
                                               const Ref<battle::BattleMonsterProChangeData>& scale = nullptr) {
        EXPECT_EQ(record.stageID, stageID);
        const auto waves = Battles()->GetStageMonsters(stageID, scale, -1);
        ASSERT_EQ(record.monsters.Count(), waves.Count());
        for (int wave = 0; wave < waves.Count(); ++wave) {
            std::map<int, std::pair<int, double>> shown, fought;
            for (int slot = 0; slot < waves[wave].Count(); ++slot)
                if (const auto& monster = waves[wave][slot])
                    shown[slot + 1] = {monster->m_tmpid, monster->m_pros.Get(battle::ProType::HP_Max)};
            for (const auto& monster : record.monsters[wave]->monsters)
                fought[monster->id] = {monster->cardId, monster->pros.Get(battle::ProType::HP_Max)};
            EXPECT_EQ(fought, shown) << "wave " << wave;
        }
    }
};

} // namespace game
