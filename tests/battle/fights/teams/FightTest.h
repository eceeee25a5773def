#pragma once

// What the fights of the modes have in common in their tests: the record the client received, and who stood where.

#include "battle/replay/api/IBattleClientLogic.h"
#include "battle/replay/api/Windows.h"
#include "battle/team/ui/preview/PreviewWarUI.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "heroes/weapons/api/WeaponShare.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/hero/DBHero.h"
#include "records/reward/RewardSet.h"
#include "records/team/Enums.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/system_open/SystemOpenAnswers.h"
#include "standin/team/TeamAnswers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/scenes/SceneMgr.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

#include <map>

namespace game {

class FightTest : public GameTest {
protected:
    /// Keeps the weapons closed from the next entry on, so that a fresh hero fights with no more than its card: even a
    /// weapon of level 1 outweighs that.
    void CloseWeapons() { server.Get<standin::SystemOpenAnswers>()->Lock(weapon::WeaponSystemID()); }
    static Ref<replay::IBattleClientLogic> Battles() {
        return Player::Me()->GetPlayerLogic<replay::IBattleClientLogic>();
    }
    /// The record of the fight the client entered last, or null.
    static Ref<battle::PlaceFightData> Received() { return Battles()->placeFightData(); }
    /// Slot to card of a camp's starting heroes.
    static std::map<int, int> Cards(const battle::PlaceFightData& record, int camp) {
        std::map<int, int> cards;
        for (const auto& role : record.roles)
            if (role->camp == camp)
                cards[role->id] = role->cardId;
        return cards;
    }
    /// Slot to card of the monsters of a wave.
    static std::map<int, int> WaveCards(const battle::PlaceFightData& record, int wave) {
        std::map<int, int> cards;
        if (record.monsters.HasIndex(wave))
            for (const auto& role : record.monsters[wave]->monsters)
                cards[role->id] = role->cardId;
        return cards;
    }
    Ref<team::DBTeam> StoredTeam(team::TeamMapType mode) {
        const auto teams = server.Get<standin::TeamAnswers>();
        return teams->Find(teams->teamMap.Get(static_cast<int>(mode)));
    }
    /// The mode's stored team: these heroes from slot 1 on, the empty GUID for an empty place.
    void SetTeam(team::TeamMapType mode, const List<Guid>& places) {
        List<Guid>& stored = StoredTeam(mode)->TeamHero;
        for (int place = 0; place < stored.Count(); ++place)
            stored[place] = place < places.Count() ? places[place] : Guid{};
    }
    /// Slot to card of the mode's stored team.
    std::map<int, int> TeamCards(team::TeamMapType mode) {
        std::map<int, int> cards;
        const List<Guid>& places = StoredTeam(mode)->TeamHero;
        for (int place = 0; place < places.Count(); ++place)
            if (places[place] != Guid{})
                cards[place + 1] =
                    server.Get<standin::HeroAnswers>()->heroes->allHeroData.Get(places[place])->dbhero->cardId;
        return cards;
    }
    /// Slot to card of the heroes that the open pre-battle window shows on the other side.
    static std::map<int, int> PreviewEnemies() {
        std::map<int, int> cards;
        const Ref<team::PreviewWarUI> preview = UIMgr::singleton()->FindView<team::PreviewWarUI>("BattlePreview");
        if (!preview)
            return cards;
        const auto& heroes = preview->previewLogic()->defenserTeam;
        for (int place = 0; place < heroes.Count(); ++place)
            if (heroes[place] && heroes[place]->dbHero)
                cards[place + 1] = heroes[place]->dbHero->cardId;
        return cards;
    }
    using Holding = std::map<std::pair<eRewardType, int>, int64_t>;
    /// How much the player holds of each currency and item that the rewards name.
    static Holding Holdings(const List<Reward>& rewards) {
        Holding held;
        const auto purse = Player::Me()->GetPlayerLogic<money::IMoneyLogic>();
        const auto bag = Player::Me()->GetPlayerLogic<backpack::IBackPackLogic>();
        for (const Reward& reward : rewards)
            held[{reward.mainType, reward.id}] =
                reward.mainType == eRewardType::Money
                    ? purse->GetMoneyCount(money::MoneyEnum::TypeEnum(reward.id))
                    : bag->GetItemCount(reward.id, backpack::BackPackEnum::ItemType::Item_Normal);
        return held;
    }
    static Holding Added(Holding held, const List<Reward>& rewards) {
        for (const Reward& reward : rewards)
            held[{reward.mainType, reward.id}] += reward.count;
        return held;
    }
    Guid HeroGuid(int heroID) { return server.Get<standin::HeroAnswers>()->Find(heroID)->dbhero->guid; }
    /// Until the battle scene has the record's fighters on its field.
    void StepIntoFight() {
        StepUntil([] { return SceneMgr::IsIn(SceneMgr::SceneType::BattleScene) && IsOpen(replay::BattleUIName); });
        Step(30);
    }
};

} // namespace game
