/*
 * Keeps one factor board per hero, keyed by the hero's guid, and turns it into hero properties. In
 * FactorPublicLogic, GetHeroFactorData builds a board on first request, WatchBoard marks it stale
 * when it changes, and GetPros recomputes only stale boards. FactorLogic adds the client's side:
 * it checks a request locally, sends it, installs the returned board through TakeBoard and then
 * raises events for the windows. It also answers the red point, equip and item level questions of
 * the hero and backpack logics.
 */
#include "heroes/factor/FactorLogic.h"

#include "heroes/factor/api/FactorShare.h"
#include "records/factor/Remote.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/messages/MessageBoxMgr.h"

namespace game::factor {
namespace {

using backpack::ItemType;

constexpr int CannotFillTip = 611;
constexpr int LackMaterialTip = 614;
constexpr int EmptySlotTip = 636;
constexpr int NothingToFillTip = 640;
constexpr int LevelTooLowTip = 641;
constexpr int SynthetisedTip = 648;

} // namespace

// The rules.

Dict<Guid, Ref<FactorData>>& FactorPublicLogic::allHeroFactorData() {
    if (!db)
        db = New<FactorDatas>();
    return db->allHeroFactorData;
}

// Registers this logic as the source of the hero properties that come from factors. A missing
// neighbour is logged and start-up goes on, so these members can be null later and their users
// have to allow for it.
void FactorPublicLogic::Awake() {
    PlayerLogicPublic::Awake();
    const Ref<hero::IHeroPublicLogic> heroes = FindPlayerLogic<hero::IHeroPublicLogic>();
    heroLogic = heroes;
    if (heroes)
        heroes->RegisterCalculateProsTemplates(hero::ProFrom_Type::Factor, Ref<hero::ICalculateProsTemplates>(this));
    else
        LogError("FactorPublicLogic-Load-heroLogic is null");
    backPackLogic = FindPlayerLogic<backpack::IBackPackPublicLogic>();
    if (!backPackLogic)
        LogError("FactorPublicLogic-Load-backPackLogic player:{0} is null", guid());
    statisticsLogic = FindPlayerLogic<statistics::IStatisticsPublicLogic>();
    if (!statisticsLogic)
        LogError("FactorPublicLogic-Load-statisticsLogic player:{0} is null", guid());
}

void FactorPublicLogic::OnLogin() {
    PlayerLogicPublic::OnLogin();
    // Walks a copy of the dictionary, but its entries refer to the same boards, so the handlers
    // end up on the stored ones.
    for (const auto& [heroGuid, board] : Dict<Guid, Ref<FactorData>>(allHeroFactorData()))
        if (board)
            WatchBoard(board, heroGuid);
}

void FactorPublicLogic::WatchBoard(const Ref<FactorData>& board, Guid heroGuid) {
    board->FactorDataChange.Add(this, [this, heroGuid](const Ref<FactorData>& changed) {
        // Marked stale before the refresh; otherwise a GetPros call made during RefreshBattle
        // would still return the old cached properties.
        changed->prosChange = true;
        // The hero is looked up by guid at each change and not captured, so a hero that is gone is
        // simply skipped.
        if (const Ref<hero::IHeroPublicLogic> heroes = Heroes())
            if (const Ref<hero::IHeroPublic> hero = heroes->GetHeroPublic(heroGuid))
                hero->RefreshBattle();
    });
}

// Returns the stored board, or builds one from the hero's resID and keeps it. The result is null
// if the hero is unknown or no board can be built for it, so callers must test it.
Ref<FactorData> FactorPublicLogic::GetHeroFactorData(Guid heroGuid) {
    const Ref<hero::IHeroPublicLogic> heroes = Heroes();
    const Ref<hero::IHeroPublic> hero = heroes ? heroes->GetHeroPublic(heroGuid) : nullptr;
    if (!hero) {
        LogError("FactorLogic GetHeroFactorData hero is null player:{0}, heroguid:{1} ", guid(), heroGuid);
        return nullptr;
    }
    if (const Ref<FactorData>* stored = allHeroFactorData().Find(heroGuid); stored && *stored)
        return *stored;
    const Ref<FactorData> board = FactorPublic::BuildFactorData(hero->resID());
    if (!board)
        return nullptr;
    // The order matters: InvokeChange runs the handler, which refreshes the hero, and a request
    // for the same board during that refresh must find it stored or it would build a second one.
    allHeroFactorData().Set(heroGuid, board);
    WatchBoard(board, heroGuid);
    board->InvokeChange();
    return board;
}

hero::PropertySet FactorPublicLogic::GetPros(hero::IHeroPublic& hero) {
    if (!HeroTable::Find(hero.resID()))
        return {};
    const Ref<FactorData> board = GetHeroFactorData(hero.guid());
    if (!board || !board->factorSlots)
        return {};
    // Two calls with no change in between compute the properties once; the second reuses tempPros.
    if (board->prosChange) {
        board->tempPros = FactorShare(hero.resID(), board);
        board->prosChange = false;
    }
    return hero::PropertySet(board->tempPros);
}

// The client.

void FactorLogic::Awake() {
    FactorPublicLogic::Awake();
    goodsSourceLogic = FindPlayerLogic<goods_source::IGoodsSourceLogic>();
    if (!goodsSourceLogic)
        LogError("FactorLogic-Start-goodsSourceLogic is null");
}

// The hero and backpack logics are required here and used without a check. The system opening
// logic may be absent, which is logged and makes GetRedData answer 0.
void FactorLogic::Load() {
    FactorPublicLogic::Load();
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    heroClientLogic = heroes;
    heroes->RegisterHeroItem(Ref<hero::IHeroItem>(this));
    backPackClientLogic = GetPlayerLogic<backpack::IBackPackLogic>();
    systemOpenClinetLogic = FindPlayerLogic<system_open::ISystemOpenPublicLogic>();
    if (!systemOpenClinetLogic)
        LogError("FactorLogic-Load-systemOpenClinetLogic is null");
    backPackClientLogic->GetLevelEvent.Add<&FactorLogic::GetItemLevel>(this);
    heroes->RegisterRedPointFuncs(hero::HeroGrowUpMenuType::YinZi,
                                  [this](hero::IHero& hero) { return GetRedData(hero); });
}

// Replaces the hero's board with the one from the server, and returns false with the old board
// untouched if the call failed or brought none. The new object does not carry the handler of the
// old one, so it gets its own before the change is announced.
bool FactorLogic::TakeBoard(Guid heroGuid, bool isScu, const Ref<FactorDataResult>& ret) {
    if (!isScu || !ret || !ret->isSuccess || !ret->factorData)
        return false;
    allHeroFactorData().Set(heroGuid, ret->factorData);
    ret->factorData->FactorDataChange.Add(this, [this, heroGuid](const Ref<FactorData>&) {
        if (const Ref<hero::IHeroPublicLogic> heroes = Heroes())
            if (const Ref<hero::IHeroPublic> hero = heroes->GetHeroPublic(heroGuid))
                hero->RefreshBattle();
    });
    ret->factorData->InvokeChange();
    return true;
}

// A refusal by the server raises CombinFactorEvent with false and -1, whereas a call that got no
// answer raises nothing.
void FactorLogic::CombinFactor(Guid heroGuid) {
    if (!FactorPublic::CanCombinFactor(GetHeroFactorData(heroGuid))) {
        ShowTip(EmptySlotTip);
        return;
    }
    // The callback holds a reference to the logic, which keeps it alive until the reply arrives.
    const Ref<FactorLogic> self(this);
    SendR(IFactorServer::CombinFactor, heroGuid)
        .SetCallback([self, heroGuid](bool isScu, const Ref<FactorDataResult>& ret) {
            if (!isScu || !ret)
                return;
            if (!ret->isSuccess) {
                self->CombinFactorEvent.Raise(false, -1);
                return;
            }
            // The board is installed before any event, so listeners that ask for it see the new
            // step. If the server returns a board at step 3, CombinFactorEvent carries true and 3.
            self->TakeBoard(heroGuid, isScu, ret);
            self->RefreshFactorEvent.Raise();
            const Ref<hero::IHeroPublicLogic> heroes = self->Heroes();
            const Ref<hero::IHeroPublic> hero = heroes ? heroes->GetHeroPublic(heroGuid) : nullptr;
            if (hero)
                if (const Ref<FactorData> board = self->GetHeroFactorData(hero->guid()))
                    self->CombinFactorEvent.Raise(true, board->FactorModStep());
            self->FactorModStepChange.Raise(ret->factorData);
        });
}

// Shared by the single and the fast fill. A failed reply ends here without events; otherwise the
// board is in place before the windows refresh, and the battle change is created last.
void FactorLogic::OnFillReply(Guid heroGuid, bool isScu, const Ref<FactorDataResult>& ret) {
    if (!TakeBoard(heroGuid, isScu, ret))
        return;
    RefreshFactorEvent.Raise();
    FillFactorEvent.Raise();
    if (const Ref<hero::IHeroLogic> heroes = ClientHeroes())
        heroes->CreateHeroBattleChange();
}

void FactorLogic::FillFactor(Guid heroGuid, int fillFactorIndex) {
    const Ref<hero::IHeroPublicLogic> heroes = Heroes();
    const Ref<hero::IHeroPublic> hero = heroes ? heroes->GetHeroPublic(heroGuid) : nullptr;
    if (!hero) {
        LogError("FactorLogic FillFactor hero is null player:{0}, heroguid:{1} ", guid(), heroGuid);
        return;
    }
    // The check returns a number, and anything below 1 counts as a refusal. It runs before
    // sending, so a hopeless request never reaches the server.
    if (FactorPublic::CheckCanFillFactor(false, guid(), heroGuid, hero->dbHero(), GetHeroFactorData(hero->guid()),
                                         fillFactorIndex, backPackLogic.get(), false) < 1) {
        ShowTip(CannotFillTip);
        return;
    }
    const Ref<FactorLogic> self(this);
    SendR(IFactorServer::FillFactor, heroGuid, fillFactorIndex)
        .SetCallback([self, heroGuid](bool isScu, const Ref<FactorDataResult>& ret) {
            self->OnFillReply(heroGuid, isScu, ret);
        });
}

void FactorLogic::FastFillFactor(Guid heroGuid) {
    const Ref<hero::IHeroLogic> heroes = ClientHeroes();
    const Ref<hero::IHero> hero = heroes ? heroes->GetHero(heroGuid) : nullptr;
    if (!hero) {
        LogError("FactorLogic FastFillFactor hero is null player:{0}, heroguid:{1} ", guid(), heroGuid);
        return;
    }
    const Ref<FactorData> board = GetHeroFactorData(heroGuid);
    if (!board || !board->factorSlots || board->factorSlots->IsEmpty()) {
        LogError("FactorLogic FastFillFactor factorData is null player:{0}, heroguid:{1} ", guid(), heroGuid);
        return;
    }
    if (FactorPublic::CheckCanFillOrBuildFactor(false, hero.get(), guid(), backPackLogic.get(), board)) {
        const Ref<FactorLogic> self(this);
        SendR(IFactorServer::FastFillFactor, heroGuid)
            .SetCallback([self, heroGuid](bool isScu, const Ref<FactorDataResult>& ret) {
                self->OnFillReply(heroGuid, isScu, ret);
            });
        return;
    }
    // The same check is repeated with true as its first argument, only to choose the tip: if it
    // passes now, LevelTooLowTip is shown, otherwise NothingToFillTip.
    ShowTip(FactorPublic::CheckCanFillOrBuildFactor(true, hero.get(), guid(), backPackLogic.get(), board)
                ? LevelTooLowTip
                : NothingToFillTip);
}

bool FactorLogic::SynthetiseFactor(int factor_id) {
    const Ref<factor_ITEM> factor = factor_Table::Find(factor_id);
    if (!factor) {
        LogError("FactorLogic SynthetiseFactor player:{0},factorid:{1} factor_item is null ", guid(), factor_id);
        return false;
    }
    // An empty recipe must be turned away here, because the loop below would find nothing lacking
    // and accept it.
    if (factor->CombinItems.IsEmpty()) {
        LogError("FactorLogic SynthetiseFactor player:{0},factorid:{1} factor_item.CombinItems is null ", guid(),
                 factor_id);
        return false;
    }
    // Starts false without a backpack and stops asking once one material is short. For a recipe of
    // 3 and 2 pieces, owning 3 and 1 fails on the second entry and shows LackMaterialTip.
    bool enough = backPackLogic != nullptr;
    for (const CombinItem& entry : factor->CombinItems)
        if (enough && backPackLogic->GetItemCount(entry.item, ItemType{entry.itemtype}) < entry.count)
            enough = false;
    if (!enough) {
        ShowTip(LackMaterialTip);
        return false;
    }
    const Ref<FactorLogic> self(this);
    SendR(IFactorServer::SynthetiseFactor, factor_id).SetCallback([self, factor_id](bool isScu, const bool& ok) {
        if (!isScu || !ok)
            return;
        self->RefreshFactorEvent.Raise();
        self->SynthetiseFactorEvent.Raise(factor_id);
        ShowTip(SynthetisedTip);
    });
    // True means that the request was sent, not that the factor exists; success is reported later
    // by SynthetiseFactorEvent.
    return true;
}

// Returns 1 for a red point and 0 for none. The db test comes before GetHeroFactorData, which
// would otherwise create the store and a board just to answer this. A board that has reached the
// last step has nothing left to offer and gives 0.
int FactorLogic::GetRedData(hero::IHero& hero) {
    if (!systemOpenClinetLogic || !systemOpenClinetLogic->GetOpenState(Values::FactorSystemOpenID) || !db)
        return 0;
    const Ref<FactorData> board = GetHeroFactorData(hero.guid());
    if (board && board->FactorModStep() == factor_mod_ITEM::factor_linksCount)
        return 0;
    if (FactorPublic::CanCombinFactor(board))
        return 1;
    return FactorPublic::CheckCanFillOrBuildFactor(false, &hero, guid(), backPackLogic.get(), board) ? 1 : 0;
}

// True if the hero's level suffices and the current step wants this factor in a slot that is still
// empty.
bool FactorLogic::CanEquip(const Ref<backpack::IITemTemplate>& temp, hero::IHero& hero) {
    const Ref<factor_ITEM> factor = As<factor_ITEM>(temp);
    if (!factor)
        return false;
    if (!hero.dbHero() || hero.dbHero()->dbLevel() < factor->level_lim)
        return false;
    const Ref<FactorData> board = GetHeroFactorData(hero.guid());
    if (!board || !board->factorSlots || board->factorSlots->IsEmpty()) {
        LogError("FactorLogic CanEquip factorData is null player:{0}, heroguid:{1} ", guid(), hero.guid());
        return false;
    }
    const Ref<factor_mod_ITEM> plan = factor_mod_Table::Find(hero.resID());
    if (!plan) {
        LogError("FactorPublic CanEquip factor_mod_ITEM is null card id={0}", hero.resID());
        return false;
    }
    // The step is the index of the link being worked on. On a finished board it equals the number
    // of links, so there is no link to look up and nothing can be equipped.
    const int step = board->FactorModStep();
    if (step < 0 || step >= plan->factor_links.Count())
        return false;
    const Ref<factor_link_ITEM> link = factor_link_Table::Find(plan->factor_links[step]);
    if (!link)
        return false;
    const List<int>& slots = *board->factorSlots;
    // Zero marks an empty slot. With slots 0, 5, 0 and a link asking for 4, 5, 7, factor 7 fits
    // the third slot, while factor 5 is refused because its slot is taken. HasIndex covers a link
    // that lists fewer factors than the board has slots.
    for (int i = 0; i < slots.Count(); ++i)
        if (slots[i] == 0 && link->factors.HasIndex(i) && link->factors[i] == factor->id)
            return true;
    return false;
}

// The answer goes through the callback. For other kinds of item it is not called, which leaves the
// question to other handlers of the event.
void FactorLogic::GetItemLevel(const Ref<backpack::IItem>& iitem, const Action<int>& v) {
    if (iitem && v && iitem->I_itemType() == ItemType::Item_Factor)
        v(FactorPublic::GetFactorLevel(iitem->I_templateID()));
}

} // namespace game::factor
