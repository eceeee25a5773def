/*
 * Tracks which personalities are unlocked, counting down or worn by a hero, all in one saved
 * block. The free functions change that block, while the Can methods only judge and show a tip.
 * The client's requests ask the server first and repeat the change locally only after it agrees.
 * Unlocking one personality can start the countdown of those that follow it in the table. A worn
 * personality is recorded twice, as a hero id in its own data and as an id in that hero's slots,
 * so both sides have to change together.
 */
#include "heroes/personality/GodGridLogic.h"

#include "base/Parse.h"
#include "base/Text.h"
#include "framework/time/TimeMgr.h"
#include "heroes/personality/Values.h"
#include "heroes/personality/api/PersonalityShare.h"
#include "heroes/personality/api/QuickUnlockPrice.h"
#include "records/personality/Remote.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/red_points/RedPointManager.h"

namespace game::personality {
namespace {

constexpr int LevelTooLowTip = 1307;
constexpr int LockedTip = 1308;
constexpr int MaxLevelTip = 1310;
constexpr int QuickUnlockBox = 1328;
constexpr int SlotLockedTip = 1329;
constexpr int NotAllowedTip = 1331;
constexpr int SameInSlotTip = 1332;
constexpr int EmptySlotTip = 1333;
constexpr int CountingDownTip = 1335;

// Lets one check serve both a player's request, which explains a refusal, and a silent query.
void Tip(bool showTips, int id) {
    if (showTips)
        ShowTip(id);
}

double SecondsSince(DateTime start) {
    return (TimeMgr::singleton()->Now() - start).totalSeconds();
}

// Gives null both for a missing id and for an empty entry, so callers need one test. The pointer
// is borrowed from the block and allows writing even when the block is const.
NewPersonalityData* Unlocked(const GodGridPublicDatas& data, int personalityID) {
    const Ref<NewPersonalityData>* found = data.unlockedPersonaltyDic.Find(personalityID);
    return found && *found ? found->get() : nullptr;
}

} // namespace

// The saved block.

Ref<NewPersonalityData> MakePersonalityData(int personalityID) {
    // A hero id of -1 means that no hero wears it, which is also what the red point looks for.
    const Ref<NewPersonalityData> made = New<NewPersonalityData>();
    made->personalityID = personalityID;
    made->level = Values::Get().PersonalityDefaultLv;
    made->equipedHeroId = -1;
    return made;
}

// Raises the level without comparing it to the table's maximum; CanUpgradePersonality has to pass
// beforehand.
bool UpgradePersonality(GodGridPublicDatas& data, int personalityID) {
    NewPersonalityData* personality = Unlocked(data, personalityID);
    if (!personality) {
        MyLog::LogError("GodGridPublicDatas UpgradePersonality personality is locked, personalityID:{0}",
                        personalityID);
        return false;
    }
    ++personality->level;
    return true;
}

// Moves a personality into a slot and repairs both sides of the record. Suppose hero 5 holds 30 in
// slot 2, and 31 sits in slot 1 of hero 7. Equipping 31 to hero 5, slot 2, sets hero 7's slot 1 to
// -1, points 31 at hero 5, sets 30's hero to -1 and writes 31 into slot 2.
void EquipPersonality(GodGridPublicDatas& data, int heroId, int pos, int personalityID) {
    data.heroEquipedPersonaltyDic.GetOrAdd(heroId);
    if (NewPersonalityData* personality = Unlocked(data, personalityID)) {
        // The old slot is emptied before the hero id is overwritten, since that id is the only way
        // to find it. This also covers a move between two slots of the same hero.
        if (personality->equipedHeroId >= 1)
            if (Dict<int, int>* old = data.heroEquipedPersonaltyDic.Find(personality->equipedHeroId))
                for (auto& [slot, id] : *old)
                    if (id == personalityID) {
                        id = -1;
                        break;
                    }
        personality->equipedHeroId = heroId;
    }
    Dict<int, int>& slots = data.heroEquipedPersonaltyDic[heroId];
    // Whatever the slot held is now worn by nobody. The id comparison keeps the personality being
    // equipped from losing the hero it was just given.
    if (const int* held = slots.Find(pos))
        if (NewPersonalityData* previous = Unlocked(data, *held); previous && *held != personalityID)
            previous->equipedHeroId = -1;
    slots.Set(pos, personalityID);
}

// Returns the id that was taken out, or -1 if the hero has no such slot entry. The entry stays
// with the value -1 instead of being removed, so readers of the slots must skip negative ids.
int UnEquipPersonality(GodGridPublicDatas& data, int heroId, int pos) {
    Dict<int, int>* slots = data.heroEquipedPersonaltyDic.Find(heroId);
    int* held = slots ? slots->Find(pos) : nullptr;
    if (!held)
        return -1;
    const int id = *held;
    if (NewPersonalityData* personality = Unlocked(data, id))
        personality->equipedHeroId = -1;
    *held = -1;
    return id;
}

// Walks from the given personality back through front_personality and requires each one on the way
// to be unlocked. If 30 follows 20 and 20 follows 10, asking about 30 tests 20 and 10 but not 30
// itself. A front of 0 or less ends the chain.
bool CanUnlockNextPersonality(const GodGridPublicDatas& data, int personalityID) {
    const Ref<personality_ITEM> row = personality_Table::Find(personalityID);
    if (!row) {
        MyLog::LogError("NewDatas CanUnlockNextPersonality personalityItem == null, id:{0}", personalityID);
        return false;
    }
    // A bad chain in the table ends the walk rather than looping.
    List<int> walked;
    for (int front = row->front_personality; front > 0 && !walked.Contains(front);) {
        if (!Unlocked(data, front))
            return false;
        walked.Add(front);
        const Ref<personality_ITEM> frontRow = personality_Table::Find(front);
        front = frontRow ? frontRow->front_personality : 0;
    }
    return true;
}

// Starts the countdown of the personalities that directly follow the given one and adds their ids
// to the list. Followers that are already unlocked are passed through: with 10 and 20 unlocked,
// and 20 and 21 both following 10, 21 starts now and the search goes on behind 20.
void UnLockingPersonality(GodGridPublicDatas& data, int prePersonalityID, List<int>& list) {
    const Ref<personality_Table> table = personality_Table::singleton();
    if (!table)
        return;
    for (const Ref<personality_ITEM>& row : table->items()) {
        // Rows with a statistics condition are left out, because they unlock through
        // CheckStatisticsUnlockPersonality and not by countdown.
        if (row->new_statics_id != "-1" || row->front_personality != prePersonalityID)
            continue;
        if (Unlocked(data, row->id)) {
            // A row that names itself as its front would otherwise recurse into itself.
            if (row->id != prePersonalityID)
                UnLockingPersonality(data, row->id, list);
        } else if (!data.unlockingPersonaltyDic.ContainsKey(row->id)) {
            data.unlockingPersonaltyDic.Set(row->id, TimeMgr::singleton()->Now());
            list.Add(row->id);
        }
    }
}

// Ends the countdown, stores the personality as unlocked and returns the ids whose countdown began
// as a result. One that is already unlocked keeps its data, so a repeated call does not reset its
// level or hero.
List<int> UnLockPersonality(GodGridPublicDatas& data, int personalityID,
                            const Ref<NewPersonalityData>& newPersonalityData) {
    data.unlockingPersonaltyDic.Remove(personalityID);
    if (!Unlocked(data, personalityID))
        data.unlockedPersonaltyDic.Set(personalityID,
                                       newPersonalityData ? newPersonalityData : MakePersonalityData(personalityID));
    List<int> list;
    // Followers start only if the whole chain before this personality is unlocked, which matters
    // when one is unlocked out of order.
    if (CanUnlockNextPersonality(data, personalityID))
        UnLockingPersonality(data, personalityID, list);
    return list;
}

// The rules.

void GodGridPublicLogic::Load() {
    PlayerLogicPublic::Load();
    const Ref<hero::IHeroPublicLogic> heroLogic = GetPlayerLogic<hero::IHeroPublicLogic>();
    heroes = heroLogic;
    statisticsPublicLogic = GetPlayerLogic<statistics::IStatisticsPublicLogic>();
    // Registers this object with the hero logic as a source of properties and skills, which is how
    // changes made here reach a hero's calculation.
    heroLogic->RegisterCalculateProsTemplates(hero::ProFrom_Type::GodGrid, Ref<hero::ICalculateProsTemplates>(this));
    heroLogic->RegisterGetSkillTemplates(hero::SkillFrom_Type::WenZhang, Ref<hero::IGetSkillTemplates>(this));
}

bool GodGridPublicLogic::CanUpgradePersonality(int personalityID, bool showTips) const {
    const Ref<personality_ITEM> row = personality_Table::Find(personalityID);
    if (!row) {
        LogError("GodGridPublicLogic CanUpgradePersonality personality_ITEM is null, personalityID:{0}", personalityID);
        return false;
    }
    const NewPersonalityData* personality = Unlocked(*publicData, personalityID);
    if (!personality) {
        Tip(showTips, LockedTip);
        return false;
    }
    if (personality->level < 1) {
        Tip(showTips, LevelTooLowTip);
        return false;
    }
    // With a maximum of 10, level 9 can still be raised and level 10 is refused.
    if (personality->level < row->maxLevel())
        return true;
    Tip(showTips, MaxLevelTip);
    LogError("GodGridPublicLogic CanUpgradePersonality, the peronality level is max, personalityID:{0}", personalityID);
    return false;
}

bool GodGridPublicLogic::CanUnLockPersonality(int personalityID, bool showTips) const {
    const Ref<personality_ITEM> row = personality_Table::Find(personalityID);
    if (!row) {
        LogError("GodGridPublicLogic CanUnLockPersonality personality_ITEM is null, personalityID:{0}", personalityID);
        return false;
    }
    // Only a personality that is counting down can qualify. One that never started, or that is
    // already unlocked and so has left this dictionary, gets the other tip.
    if (const DateTime* start = publicData->unlockingPersonaltyDic.Find(personalityID)) {
        if (SecondsSince(*start) >= row->unlock_time)
            return true;
        Tip(showTips, CountingDownTip);
        return false;
    }
    Tip(showTips, NotAllowedTip);
    return false;
}

// Tests from the general to the particular: slot number 1 to 4, table row, personality unlocked,
// slot open for this hero, quality accepted by the slot. A slot holding another personality is no
// obstacle, since EquipPersonality replaces it.
bool GodGridPublicLogic::CanEquipPersonality(int heroId, int pos, int personalityID, bool showTips) const {
    if (pos < 1 || pos > 4) {
        LogError("GodGridPublicLogic CanEquipPersonality pos is invalid, pos:{0}", pos);
        return false;
    }
    const Ref<personality_ITEM> row = personality_Table::Find(personalityID);
    if (!row) {
        LogError("GodGridPublicLogic CanEquipPersonality personality_ITEM is null, personalityID:{0}", personalityID);
        return false;
    }
    if (!Unlocked(*publicData, personalityID)) {
        Tip(showTips, LockedTip);
        return false;
    }
    if (!IsPersonalitySlotUnlock(heroId, pos)) {
        Tip(showTips, SlotLockedTip);
        return false;
    }
    if (!Values::CanEquipPersonalityToSlot(pos, row->quality)) {
        Tip(showTips, NotAllowedTip);
        return false;
    }
    // A hero without an entry has never worn a personality, so nothing can clash.
    const Dict<int, int>* slots = publicData->heroEquipedPersonaltyDic.Find(heroId);
    if (!slots)
        return true;
    if (const int* held = slots->Find(pos); held && *held == personalityID) {
        Tip(showTips, SameInSlotTip);
        return false;
    }
    return true;
}

bool GodGridPublicLogic::CanUnEquipPersonality(int heroId, int pos, bool showTips) const {
    if (pos < 1 || pos > 4) {
        LogError("GodGridPublicLogic CanUnEquipPersonality pos is invalid, pos:{0}", pos);
        return false;
    }
    // An emptied slot still has an entry with -1, so finding the key is not enough.
    if (const Dict<int, int>* slots = publicData->heroEquipedPersonaltyDic.Find(heroId))
        if (const int* held = slots->Find(pos); held && *held >= 0)
            return true;
    Tip(showTips, EmptySlotTip);
    return false;
}

// The hero's quality decides which slots are open. A hero that cannot be found counts as having
// them all locked.
bool GodGridPublicLogic::IsPersonalitySlotUnlock(int heroId, int pos) const {
    const Ref<hero::IHeroPublicLogic> heroLogic = heroPublicLogic();
    const Ref<hero::IHeroPublic> hero = heroLogic ? heroLogic->GetHeroPublic(heroId) : nullptr;
    return hero && hero->dbHero() && Values::IsPersonalitySlotUnlock(hero->dbHero()->quality, pos);
}

// Finds the wearer from the personality's own data, then searches that hero's slots for the
// position. On false both outputs are -1; on true pos can still be -1 if no slot holds the id.
bool GodGridPublicLogic::GetPersonalityHeroAndPos(int personalityID, int& heroID, int& pos) const {
    heroID = -1;
    pos = -1;
    const NewPersonalityData* personality = Unlocked(*publicData, personalityID);
    if (!personality || personality->equipedHeroId < 0)
        return false;
    const Dict<int, int>* slots = publicData->heroEquipedPersonaltyDic.Find(personality->equipedHeroId);
    if (!slots)
        return false;
    heroID = personality->equipedHeroId;
    for (const auto& [slot, id] : *slots)
        if (id == personalityID) {
            pos = slot;
            break;
        }
    return true;
}

// Conditions are joined with '#' and must all be finished: "12#-1#15" needs 12 and 15, as -1
// pieces are skipped. The whole string "-1" means there is no unlock by statistics, so it counts
// as locked.
bool GodGridPublicLogic::IsStatisticLock(const std::string& statisString) const {
    if (statisString == "-1")
        return true;
    for (const std::string& piece : Split(statisString, '#')) {
        if (piece.empty())
            continue;
        const int condition = ParseInt(piece);
        // Without the statistics logic a real condition cannot be confirmed and stays locked.
        if (condition != -1 && (!statisticsPublicLogic || !statisticsPublicLogic->CheckFinish(condition)))
            return true;
    }
    return false;
}

bool GodGridPublicLogic::IsMeetPersonalityLv(int personalityID, int lv) const {
    // AnyPersonality asks whether at least one unlocked personality has reached the level; another
    // id asks about that one alone.
    if (personalityID != AnyPersonality) {
        const NewPersonalityData* personality = Unlocked(*publicData, personalityID);
        return personality && personality->level >= lv;
    }
    for (const auto& [id, personality] : publicData->unlockedPersonaltyDic)
        if (personality && personality->level >= lv)
            return true;
    return false;
}

void GodGridPublicLogic::RefreshHeroBattle(int heroId) const {
    const Ref<hero::IHeroPublicLogic> heroLogic = heroPublicLogic();
    if (const Ref<hero::IHeroPublic> hero = heroLogic ? heroLogic->GetHeroPublic(heroId) : nullptr) {
        // Skills are recalculated before the battle refresh so that it can take the changed
        // personalities into account.
        hero->CalculateSkills(hero::SkillFrom_Type::All);
        hero->RefreshBattle();
    }
}

// Maps each worn personality's effect to its level: one with effect 900 at level 3 gives skill 900
// at level 3. Emptied slots are skipped silently, while ids that are locked or have no row are
// logged and skipped.
hero::SkillLevels PersonalitySkills(const GodGridPublicDatas& data, int heroId) {
    hero::SkillLevels skills;
    const Dict<int, int>* slots = data.heroEquipedPersonaltyDic.Find(heroId);
    if (!slots)
        return skills;
    for (const auto& [slot, id] : *slots) {
        if (id < 0)
            continue;
        const Ref<personality_ITEM> row = personality_Table::Find(id);
        if (!row) {
            MyLog::LogError("GodGridPublicLogic GetSkills personality_ITEM==null, id:{0}", id);
            continue;
        }
        const NewPersonalityData* personality = Unlocked(data, id);
        if (!personality) {
            MyLog::LogError("GodGridPublicLogic GetSkills personalty is lock, id:{0}", id);
            continue;
        }
        skills.Set(row->effect, personality->level);
    }
    return skills;
}

hero::SkillLevels GodGridPublicLogic::GetSkills(hero::IHeroPublic& hero) {
    return PersonalitySkills(*publicData, hero.resID());
}

hero::PropertySet GodGridPublicLogic::GetPros(hero::IHeroPublic& hero) {
    if (const Dict<int, int>* slots = publicData->heroEquipedPersonaltyDic.Find(hero.resID()))
        for (const auto& [slot, id] : *slots) {
            if (id < 0)
                continue;
            const Ref<personality_ITEM> row = personality_Table::Find(id);
            if (!row) {
                LogError("GodGridPublicLogic GetPros personality_ITEM==null, id:{0}", id);
                continue;
            }
            const NewPersonalityData* personality = Unlocked(*publicData, id);
            if (!personality) {
                LogError("GodGridPublicLogic GetPros personalty is lock, id:{0}", id);
                continue;
            }
            row->GetPersonalityLevelInfo(personality->level);
        }
    return {};
}

// The client.

void GodGridLogic::BindPushes(PushTable& pushes) {
    pushes.On<&GodGridLogic::ForceUnlockPersonality>(IGodGridClient::ForceUnlockPersonality);
}

void GodGridLogic::Load() {
    GodGridPublicLogic::Load();
    moneyLogic = GetPlayerLogic<money::IMoneyLogic>();
    playerUserLogic = GetPlayerLogic<profile::IPlayerUserLogic>();
    playerUserLogic->onBattleValueChangeEvent.Add<&GodGridLogic::OnBattleValueChange>(this);
    // Starting from the current value means the first change is reported against it and not
    // against 0.
    preBattle = baseInfo()->battleValue;
    systemOpenClinetLogic = GetPlayerLogic<system_open::ISystemOpenPublicLogic>();
    RedPointManager::RegisterRedData(PointType::GodGridBtn, this, [this] { return GetGodGridRedCount(); });
}

void GodGridLogic::OnBattleValueChange(int64_t battle) {
    if (battle == preBattle)
        return;
    const int64_t before = preBattle;
    // Stored before the event is raised, so a handler that causes another change is measured from
    // the new value. Going from 1000 to 1200 raises (1000, 1200).
    preBattle = battle;
    OnCreateBattleChangeUIEvent.Raise(before, battle);
}

// The local check saves a pointless request and tells the player why; after the server agrees, the
// same step is applied here. Hero values are refreshed only if somebody wears the personality.
Task<bool> GodGridLogic::RequestUpgradePersonality(int personalityID) {
    if (!CanUpgradePersonality(personalityID, true))
        co_return false;
    if (!co_await SendR(IGodGridServer::UpgradePersonality, personalityID))
        co_return false;
    UpgradePersonality(*publicData, personalityID);
    if (const NewPersonalityData* personality = Unlocked(*publicData, personalityID);
        personality && personality->equipedHeroId > 0) {
        const int hero = personality->equipedHeroId;
        RefreshHeroBattle(hero);
        OnHeroBattleChangedEvent.Raise(hero);
    }
    OnUpgradePersonalityEvent.Raise(personalityID);
    co_return true;
}

Task<bool> GodGridLogic::RequestEquipPersonality(int heroId, int pos, int personalityID) {
    if (!CanEquipPersonality(heroId, pos, personalityID, true))
        co_return false;
    if (!co_await SendR(IGodGridServer::EquipPersonality, heroId, pos, personalityID))
        co_return false;
    const NewPersonalityData* personality = Unlocked(*publicData, personalityID);
    // Must be read before EquipPersonality, which overwrites it; otherwise the hero losing the
    // personality would keep outdated battle values.
    const int oldHero = personality ? personality->equipedHeroId : -1;
    // Raised while the slot still holds its former id. That id is -1 if the slot had been emptied
    // earlier, so listeners have to accept it.
    if (const Dict<int, int>* slots = publicData->heroEquipedPersonaltyDic.Find(heroId))
        if (const int* held = slots->Find(pos))
            OnUnEquipPersonalitySuccessEvent.Raise(heroId, pos, *held);
    EquipPersonality(*publicData, heroId, pos, personalityID);
    if (oldHero > 0) {
        RefreshHeroBattle(oldHero);
        OnHeroBattleChangedEvent.Raise(oldHero);
    }
    RefreshHeroBattle(heroId);
    OnHeroBattleChangedEvent.Raise(heroId);
    OnEquipPersonalitySuccessEvent.Raise(heroId, pos, personalityID);
    // The choice made through OpenEquipState is now used up, so the equip state ends here; a
    // refused request leaves it open.
    CloseEquipState();
    co_return true;
}

Task<bool> GodGridLogic::RequestUnEquipPersonality(int heroId, int pos) {
    if (!CanUnEquipPersonality(heroId, pos, true))
        co_return false;
    if (!co_await SendR(IGodGridServer::UnEquipPersonality, heroId, pos))
        co_return false;
    const int id = UnEquipPersonality(*publicData, heroId, pos);
    RefreshHeroBattle(heroId);
    OnHeroBattleChangedEvent.Raise(heroId);
    OnUnEquipPersonalitySuccessEvent.Raise(heroId, pos, id);
    co_return true;
}

Task<bool> GodGridLogic::RequestUnLockPersonality(int personalityID) {
    if (!CanUnLockPersonality(personalityID, true))
        co_return false;
    if (!co_await SendR(IGodGridServer::UnLockPersonality, personalityID))
        co_return false;
    // The returned ids are the followers that just began counting down, and they are announced
    // after the unlock itself.
    const List<int> started = UnLockPersonality(*publicData, personalityID);
    OnUnlockPersonalityEvent.Raise(personalityID);
    OnUnlockingPersonalityEvent.Raise(started);
    co_return true;
}

Task<bool> GodGridLogic::RequestQuickUnLockPersonality(int personalityID) {
    const Ref<personality_ITEM> row = personality_Table::Find(personalityID);
    if (!row) {
        LogError("GodGridLogic QuickUnLockPersonality personality_ITEM is null, personalityID:{0}", personalityID);
        co_return false;
    }
    const DateTime* start = publicData->unlockingPersonaltyDic.Find(personalityID);
    if (!start)
        co_return false;
    // Both times are in seconds, so 3600 with 1800 already passed leaves 30 minutes as the basis
    // of the price.
    const double minutes = (row->unlock_time - SecondsSince(*start)) / 60;
    const int price = QuickUnlockPrice(minutes, Values::Get().PersonalityUnlockCharge);
    // Declining the box ends here, before anything is sent.
    if (!co_await Confirm(QuickUnlockBox, price))
        co_return false;
    const bool ok = co_await SendR(IGodGridServer::QuickUnLockPersonality, personalityID);
    if (ok) {
        const List<int> started = UnLockPersonality(*publicData, personalityID);
        OnUnlockPersonalityEvent.Raise(personalityID);
        OnUnlockingPersonalityEvent.Raise(started);
    }
    co_return ok;
}

// Looks for at least one locked personality whose statistics are finished before it troubles the
// server. The server's reply, not the local finding, decides which ones are unlocked.
Task<> GodGridLogic::CheckStatisticsUnlockPersonality() {
    const Ref<personality_Table> table = personality_Table::singleton();
    if (!table)
        co_return;
    bool due = false;
    for (const Ref<personality_ITEM>& row : table->items())
        if (!Unlocked(*publicData, row->id) && row->new_statics_id != "-1" && !IsStatisticLock(row->new_statics_id)) {
            due = true;
            break;
        }
    if (!due)
        co_return;
    if (const auto unlocked = co_await SendAsync(IGodGridServer::CheckStatisticsUnlockPersonality).Reply())
        for (const int id : *unlocked)
            UnLockPersonality(*publicData, id);
}

void GodGridLogic::OpenEquipState(int personalityID) {
    // Set before the event so that handlers can already read the chosen personality; closing
    // resets it to -1 in the same order.
    UIPersonalityID = personalityID;
    OnOpenEquipStateEvent.Raise(personalityID);
}

void GodGridLogic::CloseEquipState() {
    UIPersonalityID = -1;
    OnCloseEquipStateEvent.Raise();
}

// Answers 1 or 0, not a true count. It is 1 if an unlocked personality is worn by nobody or a
// countdown has run out, and 0 as long as the system is not open.
int GodGridLogic::GetGodGridRedCount() const {
    if (!systemOpenClinetLogic || !systemOpenClinetLogic->GetOpenState(Values::Get().SystemOpenId))
        return 0;
    for (const auto& [id, personality] : publicData->unlockedPersonaltyDic)
        if (personality && personality->equipedHeroId < 0)
            return 1;
    for (const auto& [id, start] : publicData->unlockingPersonaltyDic) {
        const Ref<personality_ITEM> row = personality_Table::Find(id);
        if (!row) {
            LogError("GodGridLogic GetGodGridRedCount personality_ITEM==null, id:{0}", id);
            continue;
        }
        // The same limit as in CanUnLockPersonality: a countdown that ends exactly now already
        // counts.
        if (start.AddSeconds(row->unlock_time) <= TimeMgr::singleton()->Now())
            return 1;
    }
    return 0;
}

// Applies an unlock that the server pushes, so neither a check nor a request precedes it.
void GodGridPublicClientLogic::ForceUnlockPersonality(int personalityID) {
    UnLockPersonality(*publicData, personalityID);
}

} // namespace game::personality
