/*
 * Sends a hero's growth requests to the server and applies accepted results to the local hero. The
 * hero and its table row are looked up before a request leaves, and the reply callback then
 * separates a failed call from a refused one, updates the record and raises the refresh events.
 * Feeding experience cards works differently: it shows its effect locally first and keeps the
 * earlier level and experience in expBeforeFeeding, so that a failed call can be undone. The gold
 * checks near the end serve the red point counters, and the battle change popup compares two
 * stored values.
 */
#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "heroes/hero/HeroLogic.h"
#include "heroes/hero/api/HeroPublic.h"
#include "heroes/hero/api/HeroTables.h"
#include "heroes/hero/api/Values.h"
#include "records/hero/Remote.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/widgets/numbers/BattleChangeUI.h"

namespace game::hero {
namespace {

using backpack::ItemType;

/// The player's gold; nothing without its record.
std::optional<int64_t> GoldOf(const PlayerLogicPublic& logic) {
    const Ref<money::IMoneyDBData> gold =
        logic.GetPlayerLogic<money::IMoneyPublicLogic>()->GetMoneyDBData(money::Currency::Gold);
    return gold ? std::optional(gold->I_count()) : std::nullopt;
}

} // namespace

void HeroLogic::UseExpCard(Guid heroGuid, int expCardID, int useNum, bool send) {
    const Ref<item_exp_ITEM> card = Tables::singleton()->item_exp_Table->GetItemByID(expCardID);
    if (!card) {
        LogError("HeroLogic UseExpCard expCardID:{0} is null", expCardID);
        return;
    }
    const Ref<Hero> hero = OwnedHero(heroGuid);
    if (!hero) {
        LogError("HeroLogic UseExpCard hero is null heroGuid:{0}!", heroGuid);
        return;
    }
    // With send false the cards are only fed locally. TryAdd keeps the first entry, so a run of
    // feedings can be undone as a whole: a hero at level 5 with 30 experience that is fed three
    // times still has {5, 30} booked.
    if (!send) {
        expBeforeFeeding.TryAdd(heroGuid, {hero->dbHero()->dbLevel(), hero->exp()});
        // The product is taken in unsigned arithmetic because signed overflow is undefined
        // behaviour; a product too large for the type wraps around. Three cards worth 100 each add
        // 300.
        hero->UpdateExp(static_cast<int>(static_cast<unsigned>(useNum) * static_cast<unsigned>(card->exp)));
        RefreshHeroGrowUpEvent.Raise();
        return;
    }
    const Ref<backpack::IBackPackPublicLogic> backpack = BackPack();
    // A missing backpack is handled like too few cards: the tip appears, both events are raised
    // and nothing is sent.
    if (!backpack || backpack->GetItemCount(expCardID, ItemType::Item_Exp) < useNum) {
        ShowTip(NotEnoughExpCardsTip);
        RefreshHeroGrowUpEvent.Raise();
        UseCardEvent.Raise();
        return;
    }
    // The pair is copied out, since the pointer from Find must not be used once the entry is
    // removed. It stays empty when no local feeding came before this call, and then a failure
    // changes no level or experience.
    const std::optional<std::pair<int, int64_t>> booked =
        expBeforeFeeding.Find(heroGuid) ? std::optional(*expBeforeFeeding.Find(heroGuid)) : std::nullopt;
    // Removing the entry before the reply lets the next local feeding book a new starting point,
    // even while this request is under way.
    expBeforeFeeding.Remove(heroGuid);
    SendR(IHeroServer::UseExpCard, heroGuid, expCardID, useNum)
        .SetCallback([self = Ref<HeroLogic>(this), hero, booked](bool isScu, bool) {
            if (!isScu) {
                // Nothing was fed: the hero goes back to what the server holds, and the feeding has ended.
                if (booked)
                    hero->UpdateLevelExp(booked->first, booked->second);
                self->isDoingLevelUp = false;
                self->RefreshHeroGrowUpEvent.Raise();
                self->UseCardEvent.Raise();
                return;
            }
            self->RefreshHeroGrowUpEvent.Raise();
            self->UseCardEvent.Raise();
            // Cleared before LevelUpEndEvent, so its listeners already find the feeding ended,
            // while listeners of the two events above still find the flag as it was.
            self->isDoingLevelUp = false;
            self->LevelUpEndEvent.Raise(hero);
        });
}

void HeroLogic::OneKeyUpLevel(Guid heroGuid) {
    // The callback changes no hero data itself; on success it only tells listeners to read the
    // heroes again.
    SendR(IHeroServer::OneKeyUpLevel, heroGuid).SetCallback([self = Ref<HeroLogic>(this)](bool isScu, bool) {
        if (!isScu)
            return;
        self->RefreshHeroGrowUpEvent.Raise();
        self->UseCardEvent.Raise();
    });
}

void HeroLogic::HeroBreaktThrough(Guid heroGuid) {
    const Ref<Hero> hero = OwnedHero(heroGuid);
    if (!hero) {
        LogError("HeroLogic HeroBreaktThrough hero is null heroGuid:{0}!", heroGuid);
        return;
    }
    const Ref<hero_ITEM> row = HeroTable::Find(hero->resID());
    if (!row)
        return;
    // The callback holds references to the logic, the hero and the row, which keep all three alive
    // until the reply. A failed call ends silently, while a refusal by the server shows a tip.
    SendR(IHeroServer::HeroBreaktThrough, heroGuid)
        .SetCallback([self = Ref<HeroLogic>(this), hero, row](bool isScu, bool ret) {
            if (!isScu)
                return;
            if (!ret) {
                ShowTip(BreakThroughRefusedTip);
                return;
            }
            // The next star is worked out from the star held when the reply arrives, not when the
            // request was sent. It is written before AnnounceStar, which is given only the hero.
            hero->dbHero()->dbStarLevel(row->GetNextStar(hero->dbHero()->dbStarLevel()));
            self->AnnounceStar(*hero);
            self->RefreshHeroGrowUpEvent.Raise();
        });
}

void HeroLogic::HeroAwaken(Guid heroGuid) {
    const Ref<Hero> hero = OwnedHero(heroGuid);
    if (!hero) {
        LogError("HeroLogic HeroAwaken hero is null heroGuid:{0}!", heroGuid);
        return;
    }
    const Ref<backpack::IBackPackPublicLogic> backpack = BackPack();
    // When this check says no, the method ends without sending a request.
    if (!HeroPublic::IsCanJueXing(hero.get(), backpack.get(), true))
        return;
    const Ref<hero_ITEM> row = HeroTable::Find(hero->resID());
    if (!row)
        return;
    SendR(IHeroServer::HeroAwaken, heroGuid)
        .SetCallback([self = Ref<HeroLogic>(this), hero, row](bool isScu, bool ret) {
            if (!isScu)
                return;
            if (!ret) {
                ShowTip(AwakenRefusedTip);
                return;
            }
            hero->dbHero()->dbQuality(row->GetNextQuality(hero->dbHero()->dbQuality()));
            // The announced value is read back from the record, so the new quality has to be
            // written first.
            self->OnHeroChange(eHeroChangeType::quality, hero,
                               HeroSynDataValue::make(AsyncValueInt64::make(hero->dbHero()->dbQuality())));
            self->RefreshHeroGrowUpEvent.Raise();
        });
}

void HeroLogic::GetRelationReward(int heroID, int relationStage) {
    SendR(IHeroServer::GetRelationReward, heroID, relationStage)
        .SetCallback([self = Ref<HeroLogic>(this), heroID, relationStage](bool isScu, bool ret) {
            // A refused claim stays claimable.
            const bool claimed = isScu && ret;
            // The list takes each stage once, and HaveRelationReward reads the same list, so a
            // claimed stage stops counting there. The event below is raised for success and
            // failure alike.
            if (claimed)
                if (const Ref<Hero> hero = self->heroResIdDic.Get(heroID))
                    if (!hero->dbHero()->getRelationRewardList.Contains(relationStage))
                        hero->dbHero()->getRelationRewardList.Add(relationStage);
            self->GetRelationRewardAct.Raise(claimed);
        });
}

bool HeroLogic::TuPoGoldIsEnough(IHero& hero) const {
    const Ref<hero_ITEM> row = HeroTable::Find(hero.resID());
    // The cost comes from the row of the next star, not the current one. A missing hero row,
    // rising row or gold record each ends in false, and gold equal to the cost is enough.
    const Ref<rising_ITEM> rising = row ? GetRisingItem(row->GetNextStar(hero.dbHero()->dbStarLevel())) : nullptr;
    const std::optional<int64_t> gold = rising ? GoldOf(*this) : std::nullopt;
    return gold && *gold >= rising->consume_gold;
}

bool HeroLogic::JueXingGoldIsEnough(IHero& hero) const {
    const Ref<hero_ITEM> row = HeroTable::Find(hero.resID());
    const std::optional<int64_t> gold = row ? GoldOf(*this) : std::nullopt;
    // The cost is picked by an index derived from the current quality.
    return gold &&
           *gold >= row->GetHeroAwakeGoldNum(Values::Get().GetHeroAwakeItemIndexByRarty(hero.dbHero()->dbQuality()));
}

void HeroLogic::CreateHeroBattleChange(int64_t preBattle, int64_t curBattle) {
    if (const Ref<BattleChangeMgr> changes = BattleChangeMgr::singleton())
        changes->CreateBattleChangeUI(preBattle, curBattle);
}

void HeroLogic::CreateHeroBattleChange() {
    CreateHeroBattleChange(_currentRedPointHeroPreBattle, _currentRedPointHeroCurBattle);
    // Moving the earlier value up prevents the same change from showing twice: after 1000 to 1200
    // is shown, a second call compares 1200 with 1200.
    _currentRedPointHeroPreBattle = _currentRedPointHeroCurBattle;
}

} // namespace game::hero
