// Making, refining and feeding a core: the checks made before sending, and what the answers change.

#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/money/api/MoneyPublicPlugin.h"
#include "economy/reward/api/Rewards.h"
#include "heroes/holy_mark/HolyMarkLogic.h"
#include "heroes/holy_mark/Tables.h"
#include "heroes/holy_mark/api/Windows.h"
#include "heroes/holy_mark/ui/core/HolyMarkStrengthUI.h"
#include "records/holy_mark/Remote.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/text/ClientString.h"
#include "ui/windows/OpenView.h"

namespace game::holy_mark {
namespace {

using Result = HolyMarkEnum::eHolyMarkResult;

constexpr int ReturnedGoodsTip = 619;
constexpr int RefineRefusedTip = 620;
constexpr int ReturnedGoodsLine = 978;
// Lines of at least this rarity are counted when looking up what a fed mark gives back.
constexpr int GoldQuality = 5;

} // namespace

// Reports the first obstacle it meets: a missing row, then the player's level, then the costs in
// table order. Holding exactly the amount asked is enough.
MolyMarkCanMakeResult HolyMarkLogic::HolyMarkCanMake(int holyMarkType, int lv) const {
    const Ref<makemark_Table> makes = makemark_Table::singleton();
    const Ref<makemark_ITEM> row = makes ? makes->GetMakeMarkItemByLvAndMod(lv, holyMarkType) : nullptr;
    if (!row)
        return MolyMarkCanMakeResult::Error;
    if (row->player_lv > baseInfo()->level)
        return MolyMarkCanMakeResult::PlayerLvNotEnough;
    for (const MakeItem& cost : row->MakeItems) {
        const std::optional<Reward> kind = reward::TranslateRewardType(cost.type);
        // A cost of an unknown kind, or one that is neither money nor a backpack item, does not
        // stand in the way.
        if (!kind)
            continue;
        if (kind->mainType == eRewardType::Money) {
            const Ref<money::IMoneyDBData> held =
                moneyClientLogic ? moneyClientLogic->GetMoneyDBData(money::Currency{cost.item}) : nullptr;
            // A currency without a record is an Error, not a shortage, whereas a missing backpack
            // logic counts as holding 0 items and so reads as ItemNotEnough.
            if (!held)
                return MolyMarkCanMakeResult::Error;
            if (moneyClientLogic->GetMoneyCount(money::Currency{cost.item}) < cost.count)
                return MolyMarkCanMakeResult::MoneyNotEnough;
        } else if (kind->mainType == eRewardType::BackPack) {
            const int held = backPackClientLogic
                                 ? backPackClientLogic->GetItemCount(cost.item, backpack::ItemType{kind->subType})
                                 : 0;
            if (held < cost.count)
                return MolyMarkCanMakeResult::ItemNotEnough;
        }
    }
    return MolyMarkCanMakeResult::Success;
}

// If makeable levels run from 1 to 5 and the player reaches 3, levels 5 and 4 are passed over and
// 3 decides. Lacking the money for 3 gives false, even if level 2 could be paid for.
bool HolyMarkLogic::CanMakeHolyMark(int holyMarkType) const {
    const Ref<makemark_Table> makes = makemark_Table::singleton();
    if (!makes)
        return false;
    // The first level from the top that the player reaches, or that lacks a row, decides.
    for (int lv = makes->GetMaxMakeLv(); lv >= makes->GetMinMakeLv(); --lv) {
        const MolyMarkCanMakeResult result = HolyMarkCanMake(holyMarkType, lv);
        if (result != MolyMarkCanMakeResult::PlayerLvNotEnough)
            return result == MolyMarkCanMakeResult::Success;
    }
    return false;
}

Task<> HolyMarkLogic::MakeHolyMark(int lv, int mod, bool isSenior) {
    const Ref<MakeHolyMarkResult> answer = co_await SendR(IHolyMarkServer::MakeHolyMark, lv, mod, isSenior);
    if (!answer || !answer->isSuccess)
        co_return;
    if (!db)
        db = New<HolyMarkDatas>();
    // Stored before the events, so that listeners already read the new luck of this level.
    db->luckyDic.Set(lv, answer->lucky);
    MakeHolyMarkEvent.Raise(answer->holyMarkList);
    HolyMarkChangeEvent.Raise();
    EquipRefreshEvent.Raise();
}

// Joins one ClientText line per entry and adds no separator of its own. Entries with no positive
// count, of another kind or without a template are left out, so the text can be empty even for a
// filled list.
std::string HolyMarkLogic::ReturnText(const List<Ref<backpack::ItemData>>& returns) const {
    std::string text;
    const Ref<backpack::BackPackPublicPlugin> items = backpack::BackPackPublicPlugin::singleton();
    for (const Ref<backpack::ItemData>& entry : returns) {
        if (entry->count <= 0)
            continue;
        const std::optional<Reward> kind = reward::TranslateRewardType(static_cast<int>(entry->itemType));
        if (!kind)
            continue;
        std::string name;
        if (kind->mainType == eRewardType::Money) {
            const Ref<money::IMoneySTemplate> row =
                money::MoneyPublicPlugin::GetMoneySTemplate(money::Currency{entry->templateID});
            if (!row)
                continue;
            name = row->I_name();
        } else if (kind->mainType == eRewardType::BackPack) {
            const Ref<backpack::IITemSTemplate> row =
                items ? items->GetItemSTemplate(backpack::ItemType{kind->subType}, entry->templateID) : nullptr;
            if (!row)
                continue;
            name = row->I_name();
        } else {
            continue;
        }
        text += ClientText(ReturnedGoodsLine, name, entry->count);
    }
    return text;
}

// Feeds the listed marks to the hero's core. All of them are checked before anything is sent, and
// a single unknown or worn mark stops the whole request.
Task<> HolyMarkLogic::HolyCoreStrength(Guid heroGuid, List<Guid> list) {
    if (list.IsEmpty()) {
        LogError("HolyMarkLogic HolyCoreStrength holymark_list is null!");
        co_return;
    }
    for (const Guid guid : list) {
        const Ref<DBHolyMarkData> mark = GetHolyMarkData(guid);
        if (!mark) {
            LogError("HolyMarkLogic HolyCoreStrength has no holymark:{0}!", guid);
            co_return;
        }
        if (!mark->heroGuid.IsEmpty()) {
            LogError("HolyMarkLogic HolyCoreStrength holymark:{0} is equip!", guid);
            co_return;
        }
    }
    // The goods given back are reckoned before the request, while the marks' data can still be
    // looked up; after a success the marks are used up. The sum is for the tip alone and is not
    // sent.
    List<Ref<backpack::ItemData>> returns;
    const Ref<resolve_Table> resolves = resolve_Table::singleton();
    for (const Guid guid : list) {
        const Ref<DBHolyMarkData> mark = GetHolyMarkData(guid);
        const Ref<holymark_ITEM> row = mark ? holymark_Table::Find(mark->templateID) : nullptr;
        if (!row || !resolves)
            continue;
        // The row depends on the mark's level, its quality and how many of its lines reach gold. A
        // mark without a matching row adds nothing to the tip but is still fed.
        const std::optional<ResolveItem> entry = resolves->GetResolveItemByLvAndQuality(
            row->level, static_cast<int>(mark->quality), HolyMarkPublic::GetNumOfQualityPros(GoldQuality, mark));
        if (!entry)
            continue;
        const int amount = entry->count + GetRefineMoneyReturnChangeCount(mark);
        Ref<backpack::ItemData> same;
        // Goods of the same type and template share one entry, so two marks giving 30 and 20 of
        // one item are shown as 50.
        for (const Ref<backpack::ItemData>& listed : returns)
            if (static_cast<int>(listed->itemType) == entry->type && listed->templateID == entry->item)
                same = listed;
        if (!same) {
            same = New<backpack::ItemData>();
            same->itemType = backpack::ItemType{entry->type};
            same->templateID = entry->item;
            returns.Add(same);
        }
        same->count += amount;
    }
    const Ref<HolyCoreResult> answer = co_await SendR(IHolyMarkServer::HolyCoreStrength, heroGuid, list);
    if (!answer || answer->result != Result::Success)
        co_return;
    // Raised before the record is written: a listener has to take the new level from the argument,
    // as the record still holds the old one.
    CoreLevelUp.Raise(answer->level);
    Ref<HolyMarkData> data = GetHeroHolyMarkData(heroGuid);
    // A hero that had no core data gets a record first, stored and watched like one from the
    // server, so that the level below has somewhere to go.
    if (!data) {
        data = New<HolyMarkData>();
        allHeroHolyMarkData().Set(heroGuid, data);
        WatchRecord(heroGuid, data);
        data->InvokeChange();
    }
    // Level and exp are copied from the answer; the client does not work them out itself.
    data->Level(answer->level);
    data->exp = answer->exp;
    if (!returns.IsEmpty())
        ShowTip(ReturnedGoodsTip, ReturnText(returns));
    HolyCoreSuccEvent.Raise();
    RemoveAllHighestHolyMarkData();
    EquipRefreshEvent.Raise();
}

// Asks for new lines and keeps the result as a candidate, leaving the mark itself unchanged until
// SaveRefineHolyMark. The callback runs on success only. Without a lockList, no line is locked.
Task<> HolyMarkLogic::RefineHolyMark(Guid holyMarkGuid, std::optional<List<int>> lockList, Action<> callback) {
    const int locked = lockList ? lockList->Count() : 0;
    const Ref<DBHolyMarkData> mark = GetHolyMarkData(holyMarkGuid);
    if (!mark) {
        LogError("HolyMarkLogic RefineHolyMark holyMarkGuid:{0} has not!", holyMarkGuid);
        co_return;
    }
    if (!HolyMarkPublic::IsCanRefine(mark, backPackLogic.get()))
        co_return;
    if (!holymark_Table::Find(mark->templateID)) {
        LogError("HolyMarkLogic RefineHolyMark holyMarkGuid:{0} holymarkItem is null!", holyMarkGuid);
        co_return;
    }
    // At least one line must stay unlocked. Of 4 lines, 3 may be locked and 4 may not; a mark
    // without lines is refused even with no locks.
    if (locked >= mark->prosList.Count()) {
        LogError("HolyMarkLogic RefineHolyMark lockList.Count:{0} is out of prosList size:{1}", locked,
                 mark->prosList.Count());
        co_return;
    }
    const Ref<RefineHolyMarkResult> answer =
        co_await SendR(IHolyMarkServer::RefineHolyMark, holyMarkGuid, lockList.value_or(List<int>{}));
    if (!answer)
        co_return;
    // A refusal by the server is shown to the player, while a missing answer ends quietly above.
    if (answer->result != Result::Success) {
        ShowTip(RefineRefusedTip);
        co_return;
    }
    if (!db)
        db = New<HolyMarkDatas>();
    // There is room for one candidate, so a new refine replaces one that was not saved. The
    // charges, in contrast, are kept for each mark.
    db->refineMarkData = answer->dBHolyMarkData;
    db->refineMarkChargeDic.Set(holyMarkGuid, answer->refineCharge);
    RefineHolyMarkEvent.Raise(answer->dBHolyMarkData);
    if (callback)
        callback();
}

// Puts the stored candidate in place of the worn record. For a mark nobody wears, the hero part is
// skipped and just the candidate is dropped and the events raised.
Task<> HolyMarkLogic::SaveRefineHolyMark(Action<> callback) {
    const Result answer = co_await SendR(IHolyMarkServer::SaveRefineHolyMark);
    if (answer != Result::Success)
        co_return;
    const Ref<DBHolyMarkData> candidate = db ? db->refineMarkData : nullptr;
    if (candidate && !candidate->heroGuid.IsEmpty()) {
        if (SlotViews* worn = allHeroEquipedLocalHolyMarkData.Find(candidate->heroGuid))
            for (auto& [slot, view] : *worn)
                if (view->dBHolyMarkData && view->dBHolyMarkData->UUID == candidate->UUID) {
                    view->dBHolyMarkData = candidate;
                    // The view's pros are a stored sum that the slot scoring reads instead of the
                    // record, so they must be reckoned anew along with the swap.
                    view->pros = HolyMarkPublic::ComputeHolyMarkPros(candidate);
                }
        // Stored strength and power are dropped before InvokeChange, so that nothing reckoned by
        // its listeners rests on the old lines.
        ForgetStrength(candidate->heroGuid);
        ForgetPowers(candidate->heroGuid);
        const Ref<HolyMarkData> data = GetHeroHolyMarkData(candidate->heroGuid);
        if (data && heroLogic && heroLogic->GetHeroPublic(candidate->heroGuid)) {
            WatchRecord(candidate->heroGuid, data);
            data->InvokeChange();
            RemoveHighestHolyMarkData(candidate->heroGuid);
        }
    }
    // Set to null, never cleared in place: a worn view may hold that very record.
    if (db)
        db->refineMarkData = nullptr;
    SaveRefineMarkSuccResult.Raise();
    // Runs after the candidate has been dropped, so the callback finds no refine pending.
    if (callback)
        callback();
    CreateHeroBattleChange();
    EquipRefreshEvent.Raise();
}

Task<Ref<View>> HolyMarkLogic::EnterMake(int mod, int lv, bool isOpenMakeUI) {
    const Ref<MakeHolyMarkWindowData> data = New<MakeHolyMarkWindowData>();
    data->mod = mod;
    data->level = lv;
    data->isOpenMakeUI = isOpenMakeUI;
    co_return co_await UIMgr::singleton()->OpenAsync(HolyMarkMakeName, data);
}

void HolyMarkLogic::EnterStrength(const Ref<hero::IHero>& hero) {
    // Init is skipped when the window could not be opened.
    if (const Ref<HolyMarkStrengthUI> view = OpenView<HolyMarkStrengthUI>(HolyMarkStrengthName))
        view->Init(hero);
}

void HolyMarkLogic::EnterRefine(const Ref<hero::IHero>& hero, Guid guid) {
    if (!db)
        db = New<HolyMarkDatas>();
    // The flag is set without waiting for an answer, so the request goes out on the first opening
    // and not on later ones.
    if (!db->isOpenRefineUI) {
        SendR(IHolyMarkServer::RecordRefineUIState);
        db->isOpenRefineUI = true;
    }
    const Ref<RefineHolyMarkWindowData> data = New<RefineHolyMarkWindowData>();
    data->hero = hero;
    data->guid = guid;
    UIMgr::singleton()->OpenAsync(HolyMarkRefineName, data);
}

// Works like the flag in EnterRefine but has one of its own, so either can be recorded without the
// other. The request and the event happen the first time; later calls return early.
void HolyMarkLogic::RecordRefineUIStateOut() {
    if (!db)
        db = New<HolyMarkDatas>();
    if (db->isOpenRefineUIOut)
        return;
    SendR(IHolyMarkServer::RecordRefineUIStateOut);
    db->isOpenRefineUIOut = true;
    CloseRefineBubbleOutEvent.Raise();
}

} // namespace game::holy_mark
