/*
 * Tracks which keepsake parts a player has collected, which can be collected now, and the hero
 * attributes they give. Bag events and server pushes update CanCollectKeepsakeList, from which
 * HandleRedPoint derives the page dots. The server confirms a collection before it is marked in
 * `data`; the attribute cache, the total count and the dots are then brought up to date. The
 * attribute sums are a pure function of the collected parts, so they are cached per hero and must
 * be recomputed whenever those parts change.
 */
#include "heroes/keepsake/KeepSakeLogic.h"

#include "heroes/keepsake/api/KeepsakeRules.h"
#include "heroes/keepsake/api/KeepsakeShare.h"
#include "records/keepsake/Remote.h"
#include "social/city_walk/api/ICityWalkPublicLogic.h"
#include "ui/red_points/RedPointManager.h"

namespace game::keepsake {
namespace {

using backpack::ItemType;

} // namespace

// Answers only whether the bag holds enough for one part; whether that part is already collected
// is left to the caller, as IsCollectable does. With a required count of 3, holding 2 gives false
// and holding 3 gives true. An index outside the row's components gives false.
bool KeepsakePublicTool::IsKeepsakeCanCollected(backpack::IBackPackPublicLogic* backPackPublic, int keepsakeID,
                                                int index) {
    if (index < 0)
        return false;
    if (!backPackPublic) {
        MyLog::LogError("KeepsakePublicTool:IBackPackPublicLogic is null");
        return false;
    }
    const Ref<Keepsake_ITEM> row = Keepsake_Table::Find(keepsakeID);
    if (!row || index >= row->components.Count())
        return false;
    const KeepsakeComponent& part = row->components[index];
    const int count = backPackPublic->GetItemCount(part.itemID, ItemType::Item_Normal);
    if (count < 0) {
        MyLog::LogError("KeepsakeServer-ItemCount < 0,count:{0},id:{1},type:{2}", count, part.itemID,
                        ToNumber(ItemType::Item_Normal));
        return false;
    }
    return count >= part.count;
}

hero::PropertySet KeepsakePublicTool::GetPros(const List<int>& allRelationSkills, hero::IHeroPublic* hero,
                                              const Dict<int, Ref<KeepsakeData>>* collect,
                                              hero::PropertySet* basePros) {
    // The optional `basePros` is only emptied; the result is returned by value.
    if (basePros)
        basePros->Clear();
    hero::PropertySet sums;
    if (!collect)
        return sums;
    for (const auto& [id, state] : *collect) {
        const Ref<Keepsake_ITEM> row = Keepsake_Table::Find(id);
        if (!row || !state)
            continue;
        for (int i = 0; i < row->components.Count(); ++i) {
            if (!state->CollectStateDic.Get(i))
                continue;
            const double value = row->components[i].attr_value;
            // Type 0 means the value goes to every listed relation type instead of a single one.
            // With a value of 5 and the list 3, 0, 7, types 3 and 7 each gain 5 and the 0 entry is
            // skipped.
            if (row->attr_tpye == 0) {
                for (const int type : allRelationSkills)
                    if (type != 0)
                        sums.GetOrAdd(hero::ProType{type}) += value;
            } else {
                sums.GetOrAdd(hero::ProType{row->attr_tpye}) += value;
            }
        }
    }
    return sums;
}

hero::PropertySet KeepsakeShare(const Dict<int, Ref<KeepsakeData>>& collected) {
    const Ref<Keepsake_Table> table = Keepsake_Table::singleton();
    if (!table)
        return {};
    return KeepsakePublicTool::GetPros(table->GetRelationSkillsList(), nullptr, &collected, nullptr);
}

void KeepSakeLogic::BindPushes(PushTable& pushes) {
    pushes.On<&KeepSakeLogic::SetAllInitData>(IKeepSakeClient::SetAllInitData);
    pushes.On<&KeepSakeLogic::KeepsakeCanCollecStateChange>(IKeepSakeClient::KeepsakeCanCollecStateChange);
}

void KeepSakeLogic::Awake() {
    PlayerLogicPublic::Awake();
    // The parent point reports 0 itself; the pages are added below as its children, numbered from
    // 1.
    RedPointManager::RegisterRedData(PointType::KeepsakePageItem, this, [] { return 0; });
    const Ref<RedPointManager> points = RedPointManager::singleton();
    const Ref<Keepsake_Table> table = Keepsake_Table::singleton();
    // Each child captures its own page by value and reads the figure HandleRedPoint last stored,
    // so a dot changes only after that method has run.
    if (points && table)
        for (int page = 1; page <= table->MaxPage; ++page)
            points->AddRedChildData(PointType::KeepsakePageItem, page, false, this,
                                    [this, page] { return GetRedPoint(page); });
}

void KeepSakeLogic::OnStart() {
    PlayerLogicPublic::OnStart();
    // The bag logic must be fetched before InitCanCollectState below, whose scan counts items
    // through it.
    backPackPublicLogic = GetPlayerLogic<backpack::IBackPackPublicLogic>();
    backPackLogic = GetPlayerLogic<backpack::IBackPackLogic>();
    moneyLogic = GetPlayerLogic<money::IMoneyLogic>();
    playerUserLogic = GetPlayerLogic<profile::IPlayerUserLogic>();
    backPackLogic->addItemEvent.Add<&KeepSakeLogic::ItemCheck>(this);
    backPackLogic->removeItemEvent.Add<&KeepSakeLogic::ItemCheck>(this);
    backPackLogic->changeItemCountEvent.Add<&KeepSakeLogic::ItemCheck>(this);
    playerUserLogic->onLevelUpEvent.Add<&KeepSakeLogic::OnLevelUp>(this);
    InitCanCollectState();
    const Ref<hero::IHeroLogic> heroLogic = GetPlayerLogic<hero::IHeroLogic>();
    // `heroes` is locked at each later use and may come back null, so those uses test it.
    heroes = heroLogic;
    // The cache is filled before this object is registered as an attribute source, so the
    // RefreshBattle that follows can be served from it.
    UpdateAddtionProsDic();
    heroLogic->RegisterCalculateProsTemplates(hero::ProFrom_Type::Keepsake, Ref<hero::ICalculateProsTemplates>(this));
    heroLogic->RefreshBattle();
    GetPlayerLogic<city_walk::ICityWalkPublicLogic>()->GetCollectCount.Add(
        this, [this](int heroID) { return GetCollectCount(heroID); });
}

void KeepSakeLogic::SetAllInitData(Ref<KeepsakeInitData> pushed) {
    // A null push becomes an empty record, so the other methods can read `data` without testing
    // it.
    data = pushed ? pushed : New<KeepsakeInitData>();
    // The flag asks for a full rescan of what can be collected, and is cleared so that one push
    // causes one scan.
    if (data->isGM) {
        InitCanCollectState();
        data->isGM = false;
    }
    CalculateCollectItemsCount();
}

float KeepSakeLogic::GetCollectRate() const {
    const Ref<Keepsake_Table> table = Keepsake_Table::singleton();
    return table ? CollectRate(CollectedCount(), table->SumComponetCount) : 0;
}

int KeepSakeLogic::GetCollectCountByKeepsakeID(int keepsakeID) const {
    const Ref<KeepsakeData>* state = data->CollectKeepsakesDic.Find(keepsakeID);
    // The entry may be absent or present with a null state; both count as nothing collected.
    if (!state || !*state)
        return 0;
    int count = 0;
    for (const auto& [index, collected] : (*state)->CollectStateDic)
        count += collected ? 1 : 0;
    return count;
}

// Goes from hero to keepsake row to count; a hero without a keepsake gives 0.
int KeepSakeLogic::GetCollectCount(int heroID) const {
    const Ref<Keepsake_Table> table = Keepsake_Table::singleton();
    const Ref<Keepsake_ITEM> row = table ? table->GetItemByHeroID(heroID) : nullptr;
    return row ? GetCollectCountByKeepsakeID(row->id) : 0;
}

double KeepSakeLogic::GetKeepsakeAddition(int keepsakeID) const {
    const Ref<KeepsakeData>* state = data->CollectKeepsakesDic.Find(keepsakeID);
    const Ref<Keepsake_ITEM> row = Keepsake_Table::Find(keepsakeID);
    if (!state || !*state || !row)
        return 0;
    double sum = 0;
    for (const auto& [index, collected] : (*state)->CollectStateDic)
        if (collected)
            sum += row->GetAttrValue(index);
    return sum;
}

// True only when each component of the row is marked, so a single gap gives false. A keepsake with
// no stored state is never complete.
bool KeepSakeLogic::IsAlreadyCollect(int keepsakeID) const {
    const Ref<KeepsakeData>* state = data->CollectKeepsakesDic.Find(keepsakeID);
    const Ref<Keepsake_ITEM> row = Keepsake_Table::Find(keepsakeID);
    if (!state || !*state || !row)
        return false;
    for (int i = 0; i < row->components.Count(); ++i)
        if (!(*state)->CollectStateDic.Get(i))
            return false;
    return true;
}

// The hero is ignored, as collected parts give every hero the same sums. The counter records how
// often the sums were really computed rather than taken from the cache.
hero::PropertySet KeepSakeLogic::ComputePros(hero::IHeroPublic*) {
    ++prosComputations;
    return KeepsakeShare(data->CollectKeepsakesDic);
}

// Fills the cache on a miss, which covers heroes gained since the last UpdateAddtionProsDic. A
// cached entry is returned as it stands.
hero::PropertySet KeepSakeLogic::GetPros(hero::IHeroPublic& hero) {
    if (const hero::PropertySet* cached = addtionProsDic.Find(hero.resID()))
        return *cached;
    hero::PropertySet sums = ComputePros(&hero);
    addtionProsDic.Set(hero.resID(), sums);
    return sums;
}

void KeepSakeLogic::UpdateAddtionProsDic() {
    const Ref<hero::IHeroLogic> heroLogic = heroes.Lock();
    if (!heroLogic)
        return;
    for (const Ref<hero::IHeroPublic>& hero : heroLogic->heros())
        addtionProsDic.Set(hero->resID(), ComputePros(hero.get()));
}

// One part that is uncollected and affordable is enough. The player's level is not considered
// here; HandleRedPoint applies it.
bool KeepSakeLogic::IsCollectable(const Keepsake_ITEM& row) const {
    const Ref<KeepsakeData>* state = data->CollectKeepsakesDic.Find(row.id);
    for (int i = 0; i < row.components.Count(); ++i) {
        const bool collected = state && *state && (*state)->CollectStateDic.Get(i);
        if (!collected && KeepsakePublicTool::IsKeepsakeCanCollected(backPackPublicLogic.get(), row.id, i))
            return true;
    }
    return false;
}

void KeepSakeLogic::InitCanCollectState() {
    CanCollectKeepsakeList.Clear();
    if (const Ref<Keepsake_Table> table = Keepsake_Table::singleton())
        for (const Ref<Keepsake_ITEM>& row : table->items())
            if (IsCollectable(*row))
                CanCollectKeepsakeList.Add(row->id);
    HandleRedPoint();
}

// While a collect request is waiting, the changed item is only kept, and the answer's callback
// evaluates it. Otherwise the list could change before the part is marked as collected.
void KeepSakeLogic::ItemCheck(const Ref<backpack::IItem>& item) {
    if (PrepareHandlePoint)
        handlePointItem = item;
    else
        RefreshCollectState(item);
}

void KeepSakeLogic::RefreshCollectState(const Ref<backpack::IItem>& item) {
    PrepareHandlePoint = false;
    const Ref<Keepsake_Table> table = Keepsake_Table::singleton();
    if (!item || !table)
        return;
    // Only keepsakes that use this item are tested again, so a bag change does not cost a scan of
    // the whole table.
    const List<Ref<Keepsake_ITEM>>* rows = table->keepsakeRelationItems.Find(item->I_templateID());
    if (!rows)
        return;
    // The loop runs over a copy, so listeners of the event raised inside it cannot disturb the
    // iteration.
    for (const Ref<Keepsake_ITEM>& row : List<Ref<Keepsake_ITEM>>(*rows)) {
        const bool listed = CanCollectKeepsakeList.Contains(row->id);
        const bool collectable = IsCollectable(*row);
        if (listed && !collectable)
            KeepsakeCanCollecStateChange(false, row->id);
        else if (!listed && collectable)
            KeepsakeCanCollecStateChange(true, row->id);
    }
}

// Serves both as the server's push handler and as the local update. The list keeps each id at most
// once, but the event and the dots are refreshed even when the list did not change.
void KeepSakeLogic::KeepsakeCanCollecStateChange(bool isCanCollect, int keepsakeID) {
    const bool listed = CanCollectKeepsakeList.Contains(keepsakeID);
    if (!isCanCollect && listed)
        CanCollectKeepsakeList.Remove(keepsakeID);
    else if (isCanCollect && !listed)
        CanCollectKeepsakeList.Add(keepsakeID);
    OnCollectStateChange.Raise(keepsakeID);
    HandleRedPoint();
}

void KeepSakeLogic::OnLevelUp(int curLevel, int oldLevel) {
    InitCanCollectState();
}

int KeepSakeLogic::GetRedPoint(int page) const {
    return KeepsakeItemPageRedPointDic.Get(page);
}

void KeepSakeLogic::HandleRedPoint() {
    const Ref<Keepsake_Table> table = Keepsake_Table::singleton();
    if (!table)
        return;
    // Every page is cleared first, so a page whose last collectable keepsake is gone loses its
    // dot.
    for (int page = 1; page <= table->MaxPage; ++page)
        KeepsakeItemPageRedPointDic.Set(page, 0);
    const int level = ply() ? baseInfo()->level : 0;
    for (const int id : CanCollectKeepsakeList) {
        const Ref<Keepsake_ITEM> row = Keepsake_Table::Find(id);
        if (!row) {
            LogError("keepsakeItem is null,id:{0}", id);
            continue;
        }
        // A collectable keepsake lights its page only from the required level on. With
        // need_playerlv 30, reaching level 30 lights it through OnLevelUp although the list itself
        // is the same.
        if (level >= row->need_playerlv)
            KeepsakeItemPageRedPointDic.Set(row->page, 1);
    }
}

void KeepSakeLogic::CalculateCollectItemsCount() {
    CollectItemCount = 0;
    for (const auto& [id, state] : data->CollectKeepsakesDic)
        if (state)
            for (const auto& [index, collected] : state->CollectStateDic)
                CollectItemCount += collected ? 1 : 0;
}

void KeepSakeLogic::MarkCollected(int keepsakeID, int index) {
    // This is a reference into the dictionary, so the new state assigned below is stored there
    // directly.
    Ref<KeepsakeData>& state = data->CollectKeepsakesDic.GetOrAdd(keepsakeID);
    if (!state)
        state = New<KeepsakeData>();
    state->CollectStateDic.Set(index, true);
}

void KeepSakeLogic::CollectKeepsake(int keepsakeID, int index) {
    const Ref<Keepsake_ITEM> row = Keepsake_Table::Find(keepsakeID);
    if (!row || baseInfo()->level < row->need_playerlv)
        return;
    // The bag changes that handing in the items causes wait for the answer.
    PrepareHandlePoint = true;
    // The callback holds a reference, which keeps this object alive until the answer arrives.
    const Ref<KeepSakeLogic> self(this);
    SendR(IKeepSakeServer::Collect, keepsakeID, index)
        .SetCallback([self, keepsakeID, index](bool isScu, const bool& ok) {
            const Ref<backpack::IItem> held = self->handlePointItem;
            self->handlePointItem = nullptr;
            // Every answer ends the hold, so that later bag changes are decided again.
            self->PrepareHandlePoint = false;
            // The part is marked before the held item is evaluated; otherwise IsCollectable would
            // still treat it as uncollected.
            if (isScu && ok)
                self->MarkCollected(keepsakeID, index);
            // The held item is evaluated after a refusal too, since the bag may have changed in
            // the meantime.
            if (held)
                self->RefreshCollectState(held);
            if (!isScu || !ok)
                return;
            if (const Ref<hero::IHeroLogic> heroLogic = self->heroLogic())
                heroLogic->RefreshBattle();
            self->UpdateAddtionProsDic();
            self->CalculateCollectItemsCount();
            self->OnCollectKeepsake.Raise(keepsakeID, index);
            self->HandleRedPoint();
        });
}

Task<> KeepSakeLogic::CollectKeepsake_UseCollecPoint(int keepsakeID) {
    if (data->CollectPoints <= 0 || !Keepsake_Table::Find(keepsakeID))
        co_return;
    const int index = GetCollectCountByKeepsakeID(keepsakeID);
    // The point is deducted and the part marked only once the server agrees; a refusal leaves
    // `data` as it was.
    if (!co_await SendAsync(IKeepSakeServer::CollectUseCollectPoints, keepsakeID))
        co_return;
    --data->CollectPoints;
    MarkCollected(keepsakeID, index);
    if (const Ref<hero::IHeroLogic> heroLogic = heroes.Lock())
        heroLogic->RefreshBattle();
    UpdateAddtionProsDic();
    CalculateCollectItemsCount();
    OnCollectKeepsake.Raise(keepsakeID, index);
    HandleRedPoint();
}

} // namespace game::keepsake
