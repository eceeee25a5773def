// The skill items of a run: whether one may be used now, its use on the server, and the count of items gained.

#include "battle/team/api/ITeamLogic.h"
#include "framework/log/MyLog.h"
#include "modes/oracle/OracleLogic.h"
#include "modes/oracle/rules/BaseSceneLogic.h"
#include "modes/oracle/rules/GridRules.h"
#include "modes/oracle/rules/Tables.h"
#include "modes/oracle/rules/Values.h"
#include "records/hero/DBHero.h"
#include "records/hero/HeroPercentPros.h"
#include "records/oracle/Remote.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::oracle {

using OracleEnum::eOracleGridType;
using OracleEnum::OracleItemSkillType;

namespace {

// Message ids for the tips of CheckItemCanUse, shown when the item finds no target.
constexpr int NoMonsterBeside = 827;
constexpr int NoBoxBeside = 828;
constexpr int NobodyHurt = 840;
constexpr int NobodyShortOfEnergy = 841;

void Tip(int message) {
    MessageBoxMgr::singleton()->ShowTipMsg(message);
}

} // namespace

// Checks before any call goes out whether the item would have an effect now. Where the player
// merely lacks a target a tip is shown; the other refusals in the switch are only logged. Only
// Cross and Medicine look at heroId, and a type without a case passes.
bool OracleLogic::CheckItemCanUse(const Oracle_item_effect& item, Guid heroId) const {
    const Ref<FightDataTemp> run = publicData->serverFightData;
    if (!run)
        return false;
    // Without a map or its logic the list is empty, so Lightning and FourLeaf end in their tip
    // instead of touching a null.
    const auto besideAvatar = [&](const List<eOracleGridType>& types) {
        const Ref<BaseScene> map = CurrentMap();
        return map && map->logicScene ? map->logicScene->GetNearOpenGridByType(CurrentGridPos(), types)
                                      : List<Ref<OracleMapGrid>>();
    };
    switch (item.skillType()) {
    case OracleItemSkillType::Lightning:
        if (besideAvatar({eOracleGridType::Monster, eOracleGridType::StartMonster, eOracleGridType::Boss}).Count() > 0)
            return true;
        Tip(NoMonsterBeside);
        return false;
    // A box nearby is not enough: its table row needs an upToId above 0, otherwise the search goes
    // on to the next box.
    case OracleItemSkillType::FourLeaf:
        for (const Ref<OracleMapGrid>& box : besideAvatar({eOracleGridType::Box}))
            if (const Ref<BoxGridData> data = box->BoxData())
                if (const Ref<Oracle_box_item> row = BoxTableItem(*data); row && row->upToId > 0)
                    return true;
        Tip(NoBoxBeside);
        return false;
    case OracleItemSkillType::Cross:
        if (run->HeroIsDead(heroId))
            return true;
        MyLog::LogError("OracleLogic CheckItemCanUse is not dead");
        return false;
    case OracleItemSkillType::Money:
        MyLog::LogError("OracleLogic CheckItemCanUse type=Money");
        return false;
    case OracleItemSkillType::Medicine:
        if (run->HeroIsDead(heroId)) {
            MyLog::LogError("OracleLogic CheckItemCanUse is dead");
            return false;
        }
        // Health is a share of the maximum, so 1 is full: a living hero at 0.4 passes, one at 1 is
        // refused.
        if (run->GetHeroHp(heroId) == 1) {
            MyLog::LogError("OracleLogic CheckItemCanUse hp fill");
            return false;
        }
        return true;
    // One dead or hurt hero is enough: shares of 1, 1 and 0.6 pass at the third, while 1, 1 and 1
    // end in the tip.
    case OracleItemSkillType::BigMedicine:
        if (run->heroProsPercent)
            for (const auto& [hero, shares] : run->heroProsPercent->allHeroPros) {
                const double hp = run->GetHeroHp(hero);
                if (run->HeroIsDead(hero) || (hp > 0 && hp < 1))
                    return true;
            }
        Tip(NobodyHurt);
        return false;
    case OracleItemSkillType::Energy: {
        const Ref<team::ITeam> team = GetPlayerLogic<team::ITeamLogic>()->GetTeam(Values::Get().teamMapType);
        if (!team) {
            MyLog::LogError("OracleLogic CheckItemCanUse GetTeam==null TeamMapType.NewOracle");
            return false;
        }
        // Looks for a living hero of the team whose energy share is not yet 1; entries without a
        // hero record are skipped.
        for (const Ref<hero::HeroBattleDataExt>& hero : team->GetHeroBattleDataExts())
            if (hero && hero->dbHero && !run->HeroIsDead(hero->guid()) && run->GetHeroMp(hero->guid()) != 1)
                return true;
        Tip(NobodyShortOfEnergy);
        return false;
    }
    default:
        return true;
    }
}

// Checks the held count and the item's own condition before asking the server. A refusal by the
// server returns its result with isSucceed false and leaves the held count as it was.
Task<Ref<UseItemSkillResult>> OracleLogic::UseItemSkill(Ref<Oracle_item_effect> item, Guid heroId) {
    const Ref<FightDataTemp> run = publicData->serverFightData;
    const int count = run ? run->GetItemCount(item->id) : 0;
    if (count < 1) {
        MyLog::LogError("OracleLogic UseItemSkill count={0},id={1}", count, item->id);
        co_return nullptr;
    }
    if (!CheckItemCanUse(*item, heroId))
        co_return nullptr;
    const Ref<BaseScene> map = CurrentMap();
    const Ref<UseItemData> data = New<UseItemData>();
    data->posData = GridPosData::Make(map ? map->layer : 0, CurrentGridPos());
    data->heroId = heroId;
    data->efItemId = item->id;
    const Ref<UseItemSkillResult> result = co_await SendAsync(IOracleServer::UseItem, data);
    if (!result || !result->isSucceed)
        co_return result;
    // The answer carries the count that remains, not the count used: 2 is stored as 2, and 0
    // removes the entry so that no item stays listed with none held.
    if (result->count != 0)
        run->getItemDic.Set(item->id, result->count);
    else
        run->getItemDic.Remove(item->id);
    // Awaited after the count is stored, so the window's show already finds the new number.
    if (!useSkillItemCallBack.IsEmpty())
        co_await useSkillItemCallBack.Raise(item, result, heroId);
    co_return result;
}

// Keeps only gains: from {3:1, 5:2} to {3:4, 5:1, 7:2} it stores {3:3, 7:2}. Item 5 shrank and is
// left out, and the earlier gains are cleared first.
void OracleLogic::UpdateAddSkillItemCount(const Dict<int, int>& oldItems, const Dict<int, int>& newItems) {
    addSkillItemDic.Clear();
    for (const auto& [id, count] : newItems) {
        if (const int* held = oldItems.Find(id)) {
            if (*held < count)
                addSkillItemDic.Add(id, count - *held);
        } else {
            addSkillItemDic.Add(id, count);
        }
    }
}

} // namespace game::oracle
