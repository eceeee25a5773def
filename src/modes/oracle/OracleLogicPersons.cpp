// The dealings with the mystical persons of the board: their fights, gifts, trades, divinations and curses, leaving
// them, and the shop.

#include "framework/log/MyLog.h"
#include "modes/oracle/OracleLogic.h"
#include "modes/oracle/api/OracleRules.h"
#include "modes/oracle/rules/BaseSceneLogic.h"
#include "modes/oracle/rules/Tables.h"
#include "modes/oracle/rules/Values.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/hero/HeroPercentPros.h"
#include "records/oracle/Remote.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::oracle {

using OracleEnum::eOracleResult;
using OracleEnum::MysticalPersonType;

namespace {

// Message id of the tip for a shop item that costs more than the run can pay.
constexpr int TooDear = 839;

} // namespace

// Fights the person on that tile. Position and items are taken over for every state the server
// answers with, even one that ends in a tip; a null answer changes nothing. Only the won, lost and
// revived cases go on to the battle.
Task<> OracleLogic::MysticalChallenge(int pos) {
    const Ref<FightDataTemp> run = publicData->serverFightData;
    if (!run || !run->curPos)
        co_return;
    const int layer = run->curPos->layer;
    const Ref<ChallengeResult> ret =
        co_await SendAsync(IOracleServer::MysticalChallenge, GridPosData::Make(layer, pos));
    if (!ret) {
        MyLog::LogWarning("OracleLogic StepGrid ChallengeGrid ret is null");
        co_return;
    }
    // Uses the layer noted before the wait, so the answer's tiles go to the layer that was asked
    // about.
    const Ref<BaseScene> scene = SceneOf(layer);
    if (!scene)
        co_return;
    run->curPos->pos = pos;
    run->getItemDic = ret->getItemDic;
    switch (ret->state) {
    case eOracleResult::Success:
        // Set aside instead of applied, as after a won fight against a monster, so the board can
        // take the tiles over once the battle has been shown.
        allGridDataAfterBattle = ret->allGridDic;
        placeFightData = ret->placeFightData;
        run->heroProsPercent = ret->heroPros;
        // A win may bring a further layer. It is stored under its own layer number, replacing an
        // entry already there, and then set up through BaseSceneLogic.
        if (ret->newScene) {
            run->allScene.Set(ret->newScene->layer, ret->newScene);
            New<BaseSceneLogic>()->Init(ret->newScene);
        }
        break;
    case eOracleResult::Failed:
        // Nothing is left to show falling after a loss, so the tiles are applied at once.
        scene->allGridDic = ret->allGridDic;
        placeFightData = ret->placeFightData;
        run->heroProsPercent = ret->heroPros;
        break;
    case eOracleResult::Revive:
        // As after a monster: the board shows the heroes fallen, then plays the revival with the answer's health.
        placeFightData = ret->placeFightData;
        isRevive = true;
        heroProsPercentTemp = ret->heroPros;
        SetAllHeroesFallen();
        break;
    // Any other state started no fight: its tip is shown and the return skips the battle.
    default:
        ShowOracleResultTips(ret->state);
        co_return;
    }
    EnterBattle();
}

// Changes nothing until the server agrees. The callback then stores position and tiles, raises the
// leave event and closes the window last, so listeners already find the new board. When the call
// fails, none of this happens and closeMysticalPersonUI is not called.
void OracleLogic::MysticalLeave(int pos, MysticalPersonType type, Action<> closeMysticalPersonUI) {
    const Ref<FightDataTemp> run = publicData->serverFightData;
    if (!run || !run->curPos)
        return;
    const int layer = run->curPos->layer;
    SendR(IOracleServer::MysticalLeave, GridPosData::Make(layer, pos))
        .SetCallback(Bind(
            this, [this, layer, pos, type, closeMysticalPersonUI](bool ok, const Dict<int, Ref<OracleMapGrid>>& grids) {
                // Read again inside the callback, because the run seen when the call was sent may
                // have ended by now.
                const Ref<FightDataTemp> now = publicData->serverFightData;
                if (!ok || !now)
                    return;
                now->curPos = GridPosData::Make(layer, pos);
                if (const Ref<BaseScene> scene = SceneOf(layer))
                    scene->allGridDic = grids;
                RefreshAfterMysticalLeave(false, type);
                if (closeMysticalPersonUI)
                    closeMysticalPersonUI();
            }));
}

// Differs from a plain leave in that the curse touches the heroes: the answer brings their health
// along with the tiles. The type passed in is ignored.
void OracleLogic::MysticalCurseLeave(int pos, MysticalPersonType, Action<> closeMysticalPersonUI) {
    const Ref<BaseScene> map = CurrentMap();
    if (!map)
        return;
    const int layer = map->layer;
    SendR(IOracleServer::MysticalCurseLeave, GridPosData::Make(layer, pos))
        .SetCallback(
            Bind(this, [this, layer, pos, closeMysticalPersonUI](bool ok, const Ref<MysticalCurseLeaveResult>& ret) {
                const Ref<FightDataTemp> now = publicData->serverFightData;
                if (!ok || !ret || !now)
                    return;
                now->curPos = GridPosData::Make(layer, pos);
                if (const Ref<BaseScene> scene = SceneOf(layer))
                    scene->allGridDic = ret->grid;
                // Stored before the leave event, so whoever reacts to it reads the health after
                // the curse.
                now->heroProsPercent = ret->heroPros;
                // Whatever kind of person was left, the curse is the cacodemon's.
                RefreshAfterMysticalLeave(true, MysticalPersonType::Cacodemon);
                if (closeMysticalPersonUI)
                    closeMysticalPersonUI();
            }));
}

// Sends nothing to the server and leaves the run as it is, so the person stays on the tile.
void OracleLogic::MysticalLeaveTemporarily() {
    MysticalLeaveTemporarilyEvent.Raise();
}

// The shared end of both ways of leaving; isCurseLeave tells the listeners which one it was.
void OracleLogic::RefreshAfterMysticalLeave(bool isCurseLeave, MysticalPersonType type) {
    MysticalLeaveEvent.Raise(isCurseLeave, type);
}

// Hands an item to the person. The answer replaces tiles and items before the window hears which
// item was taken; a failed call returns without raising a result.
void OracleLogic::MysticalGiveItem(int pos) {
    const Ref<FightDataTemp> run = publicData->serverFightData;
    if (!run || !run->curPos)
        return;
    const int layer = run->curPos->layer;
    SendR(IOracleServer::MysticalGiveItem, GridPosData::Make(layer, pos))
        .SetCallback(Bind(this, [this, layer](bool ok, const Ref<GiveItemResult>& ret) {
            const Ref<FightDataTemp> now = publicData->serverFightData;
            if (!ok || !ret || !now)
                return;
            if (const Ref<BaseScene> scene = SceneOf(layer))
                scene->allGridDic = ret->grid;
            now->getItemDic = ret->getItemDic;
            MysticalPersonInteractResultEvent.Raise({.isSuccess = true, .cacodemonItemID = ret->itemId});
        }));
}

void OracleLogic::MysticalTransaction(int pos) {
    const Ref<FightDataTemp> run = publicData->serverFightData;
    if (!run || !run->curPos)
        return;
    const int layer = run->curPos->layer;
    SendR(IOracleServer::MysticalTransaction, GridPosData::Make(layer, pos))
        .SetCallback(Bind(this, [this, layer](bool ok, const Ref<TransactionResult>& ret) {
            const Ref<FightDataTemp> now = publicData->serverFightData;
            if (!ok || !ret || !now) {
                // The default result has isSuccess false, so the window learns of the failure
                // instead of waiting for an answer.
                MysticalPersonInteractResultEvent.Raise({});
                return;
            }
            if (const Ref<BaseScene> scene = SceneOf(layer))
                scene->allGridDic = ret->grid;
            // The whole dictionary is replaced, so what was paid and what was gained arrive
            // together and nothing is added up here.
            now->getItemDic = ret->getItemDic;
            MysticalPersonInteractResultEvent.Raise({.isSuccess = true, .oracleMerchantID = ret->itemId});
        }));
}

void OracleLogic::MysticalDiv(int pos) {
    const Ref<FightDataTemp> run = publicData->serverFightData;
    if (!run || !run->curPos)
        return;
    const int layer = run->curPos->layer;
    SendR(IOracleServer::MysticalDiv, GridPosData::Make(layer, pos))
        .SetCallback(Bind(this, [this, layer](bool ok, const Ref<DivResult>& ret) {
            if (!ok || !ret) {
                MysticalPersonInteractResultEvent.Raise({});
                return;
            }
            // Whatever its name suggests, getItemDic of this answer holds the layer's tiles; the
            // run's items are not touched by a divination.
            if (const Ref<BaseScene> scene = SceneOf(layer))
                scene->allGridDic = ret->getItemDic;
            MysticalPersonInteractResultEvent.Raise({.isSuccess = true, .oracleGridType = ret->divGridType});
        }));
}

// Without a run or a position it gives an empty list, the same as for a failed call, so callers
// need only one check.
Task<List<int>> OracleLogic::ShopRandomItem(int pos) {
    const Ref<FightDataTemp> run = publicData->serverFightData;
    if (!run || !run->curPos)
        co_return {};
    co_return co_await SendAsync(IOracleServer::ShopRandomItem, GridPosData::Make(run->curPos->layer, pos));
}

// An unknown item is logged, and a price beyond the held count ends in a tip, both before any call
// is sent.
Task<bool> OracleLogic::ShopBuyItem(int pos, int id) {
    const Ref<Oracle_item_effect> row = Oracle_effect_Table::Find(id);
    if (!row) {
        MyLog::LogError("OracleLogic ShopBuyItem itemTables == null,id:{0}", id);
        co_return false;
    }
    const Ref<FightDataTemp> run = publicData->serverFightData;
    if (!run || !run->curPos)
        co_return false;
    // The currency is itself an item of the run, found under MysteriousBuyItemId, so the balance
    // is simply its held count.
    if (!Affords(run->GetItemCount(Values::Get().MysteriousBuyItemId), row->price)) {
        MessageBoxMgr::singleton()->ShowTipMsg(TooDear);
        co_return false;
    }
    const Dict<int, int> items =
        co_await SendAsync(IOracleServer::ShopBuyItem, GridPosData::Make(run->curPos->layer, pos), id);
    // A purchase always leaves the bought item held, so an empty answer is a failed call.
    if (items.IsEmpty())
        co_return false;
    // The answer is the complete set of items after the purchase, price included, so nothing is
    // subtracted here as BuyWeapon does with MinusItem.
    run->getItemDic = items;
    co_return true;
}

} // namespace game::oracle
