/*
 * Keeps the player's personalities through their changes: a countdown, a payment or met conditions
 * unlock one, a paid step raises its level, and a hero's slot wears it. Requests arrive through
 * the gate and work on the saved block db. Wearing is recorded twice, as equipedHeroId on the
 * personality and as its id in the hero's slot, so both sides must change together. The three
 * unlock requests end in Unlock, which also starts the countdowns of the personalities that
 * follow.
 */
#include "standin/personality/PersonalityAnswers.h"

#include "base/Text.h"
#include "framework/time/Clock.h"
#include "heroes/personality/api/QuickUnlockPrice.h"
#include "heroes/personality/api/ValueRows.h"
#include "records/personality/Remote.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/statistics/StatisticsAnswers.h"
#include "tables/CellLists.h"

#include <algorithm>

namespace game::standin {
namespace {

using personality::IGodGridServer;
using personality::NewPersonalityData;
using Currency = MoneyAnswers::Currency;

constexpr Guid GodGridLogicId{"1264C934-8061-4F8D-AB1D-D00423CC4522"};

Ref<NewPersonalityData> Made(int id, int level) {
    const Ref<NewPersonalityData> data = New<NewPersonalityData>();
    data->personalityID = id;
    data->level = level;
    // -1 means worn by nobody; an emptied slot holds the same value.
    data->equipedHeroId = -1;
    return data;
}

} // namespace

PersonalityAnswers::PersonalityAnswers(GameServer& server)
    : Answers(server), db(Save<personality::GodGridPublicDatas>(GodGridLogicId)) {
    // The worn personality is entered on both sides, in its own record and in slot 1 of its
    // wearer, as EquipPersonality would leave it.
    db->unlockedPersonaltyDic.Set(Worn, Made(Worn, 4));
    db->unlockedPersonaltyDic[Worn]->equipedHeroId = Wearer;
    db->heroEquipedPersonaltyDic.GetOrAdd(Wearer).Set(1, Worn);
    db->unlockedPersonaltyDic.Set(Free, Made(Free, 1));
    const int unlockTime = this->server.Table("personality").Int(Unlocking, "unlock_time");
    // The start is shifted so that 60 seconds remain whatever the table says: with an unlock_time
    // of 3600, the countdown began 3540 seconds ago.
    db->unlockingPersonaltyDic.Set(Unlocking, Clock::Current().LocalNow().AddSeconds(60 - unlockTime));

    gate.On(IGodGridServer::UpgradePersonality, [this](int id) {
        const Ref<NewPersonalityData>* held = db->unlockedPersonaltyDic.Find(id);
        if (!held)
            return false;
        const SampleTable& prices = this->server.Table("Personalitylv");
        // The row of the current level holds the price of the step up from it. A level without a
        // row falls through to false, which is what bounds the level.
        for (const int row : prices.ids())
            if (prices.Int(row, "personality_id") == id && prices.Int(row, "level") == (*held)->level) {
                // Both prices or neither, in the order of the step's two currencies: the faith gold, then the gold.
                // A step that either cannot pay, or whose price the purse refuses (below 0), keeps both, and the
                // client is told what lacks.
                // Read checked: a price of no number would read as 0, a step for nothing.
                const std::optional<int> faith = prices.Number(row, "XPrice1");
                const std::optional<int> gold = faith ? prices.Number(row, "MPrice1") : std::nullopt;
                // gold is empty when either cell is no number, so this one test covers both values
                // before they are read.
                if (!gold || !this->server.Get<MoneyAnswers>()->Spend(
                                 {{Currency::GodGridFaithGold, *faith}, {Currency::Gold, *gold}}))
                    return false;
                ++(*held)->level;
                return true;
            }
        return false;
    });
    gate.On(IGodGridServer::EquipPersonality, [this](int heroId, int pos, int id) {
        const Ref<NewPersonalityData>* held = db->unlockedPersonaltyDic.Find(id);
        if (!held || !SlotTakes(heroId, pos, id))
            return false;
        // The former slot is emptied first, since a personality is worn in one place. Moving 7002
        // from slot 1 to slot 3 of a hero writes -1 into slot 1, then 7002 into slot 3.
        if ((*held)->equipedHeroId > 0)
            if (Dict<int, int>* old = db->heroEquipedPersonaltyDic.Find((*held)->equipedHeroId))
                for (auto& [slot, worn] : *old)
                    if (worn == id) {
                        worn = -1;
                        break;
                    }
        Dict<int, int>& slots = db->heroEquipedPersonaltyDic.GetOrAdd(heroId);
        // Whatever the slot held becomes free again; without this its record would still name the
        // hero.
        if (const int* previous = slots.Find(pos))
            if (const Ref<NewPersonalityData>* other = db->unlockedPersonaltyDic.Find(*previous))
                (*other)->equipedHeroId = -1;
        (*held)->equipedHeroId = heroId;
        slots.Set(pos, id);
        return true;
    });
    gate.On(IGodGridServer::UnEquipPersonality, [this](int heroId, int pos) {
        Dict<int, int>* slots = db->heroEquipedPersonaltyDic.Find(heroId);
        int* worn = slots ? slots->Find(pos) : nullptr;
        if (!worn || *worn < 0)
            return false;
        // The record is freed before the slot is overwritten, because the slot's value is the key
        // of this lookup.
        if (const Ref<NewPersonalityData>* held = db->unlockedPersonaltyDic.Find(*worn))
            (*held)->equipedHeroId = -1;
        *worn = -1;
        return true;
    });
    gate.On(IGodGridServer::UnLockPersonality, [this](int id) {
        if (!CountdownOver(id))
            return false;
        Unlock(id);
        return true;
    });
    gate.On(IGodGridServer::QuickUnLockPersonality, [this](int id) {
        const DateTime* start = db->unlockingPersonaltyDic.Find(id);
        if (!start)
            return false;
        // The price that the box asks, but a countdown that is over costs none. A charge that cannot price the time
        // left (none, or one below nothing) makes a price below 0, which is refused as the box showed it.
        const double left = std::max(this->server.Table("personality").Int(id, "unlock_time") -
                                         (Clock::Current().LocalNow() - *start).totalSeconds(),
                                     0.0);
        // The price is reckoned in minutes: 90 seconds left are passed on as 1.5.
        const int price =
            personality::QuickUnlockPrice(left / 60, this->server.FloatValue(personality::rows::PersonalityUnlockCharge,
                                                                             personality::rows::UnlockChargeOtherwise));
        // Charged before the unlock, so a purse that cannot pay leaves the countdown running.
        if (!this->server.Get<MoneyAnswers>()->Spend(Currency::SystemYB, price))
            return false;
        Unlock(id);
        return true;
    });
    gate.On(IGodGridServer::CheckStatisticsUnlockPersonality, [this]() {
        List<int> unlocked;
        const SampleTable& rows = this->server.Table("personality");
        // Rows marked "-1" have no conditions and are left to Unlock. Those unlocked already are
        // skipped, so the answer lists only what this request unlocked.
        for (const int id : rows.ids())
            if (rows.Text(id, "new_statics_id") != "-1" && !db->unlockedPersonaltyDic.ContainsKey(id) &&
                ConditionsMet(rows.Text(id, "new_statics_id"))) {
                Unlock(id);
                unlocked.Add(id);
            }
        return unlocked;
    });
}

bool PersonalityAnswers::SlotTakes(int heroId, int pos, int id) const {
    // The slots that a hero's quality opens, and the qualities of personality that each slot takes.
    constexpr int HighestQuality = 5, Slots = 3;
    const Ref<hero::DBHeroData> hero = server.Get<HeroAnswers>()->Find(heroId);
    const SampleTable& values = server.Table("value");
    // A value row that is missing lists nothing, and so refuses the slot.
    const auto listed = [&](int key, int wanted) {
        return values.HasRow(key) && CommonUtils::SplitArrayInt(values.Text(key, "value"), '#').Contains(wanted);
    };
    const SampleTable& rows = server.Table("personality");
    // The hero, the slot's range and the personality's row are tested first because the lookups
    // after them depend on all three. The rows are found by offset: a hero of quality 3 reads the
    // second row after QualityUnlockSlots, and slot 2 reads the row after SlotQualities.
    if (!hero || pos < 1 || pos > Slots || !rows.HasRow(id) ||
        !listed(personality::rows::QualityUnlockSlots + HighestQuality - hero->dbhero->quality, pos) ||
        !listed(personality::rows::SlotQualities + pos - 1, rows.Int(id, "quality")))
        return false;
    // A slot that holds this personality already keeps it.
    const Dict<int, int>* slots = db->heroEquipedPersonaltyDic.Find(heroId);
    const int* worn = slots ? slots->Find(pos) : nullptr;
    return !worn || *worn != id;
}

bool PersonalityAnswers::ConditionsMet(const std::string& conditions) const {
    const Ref<StatisticsAnswers> counters = server.Get<StatisticsAnswers>();
    // The first unmet condition ends the search. For "12#-1##15" only 12 and 15 are asked of the
    // counters, and a list that names no condition counts as met.
    for (const std::string& piece : Split(conditions, '#'))
        if (const int condition = piece.empty() ? -1 : std::stoi(piece);
            condition != -1 && !counters->Finished(condition))
            return false;
    return true;
}

// An id that is not counting down is never over, which also refuses a second unlock once Unlock
// has removed the start. The limit itself counts: with 3600, 3599 seconds are too few and 3600 are
// enough.
bool PersonalityAnswers::CountdownOver(int id) const {
    const DateTime* start = db->unlockingPersonaltyDic.Find(id);
    return start &&
           (Clock::Current().LocalNow() - *start).totalSeconds() >= server.Table("personality").Int(id, "unlock_time");
}

// One that is unlocked already keeps its record, and with it its level and wearer.
void PersonalityAnswers::Unlock(int id) {
    db->unlockingPersonaltyDic.Remove(id);
    if (!db->unlockedPersonaltyDic.ContainsKey(id))
        db->unlockedPersonaltyDic.Set(id, Made(id, 1));
    const SampleTable& rows = server.Table("personality");
    // Starts the followers that wait for this personality and have no conditions of their own. One
    // already counting down is passed over, or its countdown would begin again.
    for (const int next : rows.ids())
        if (rows.Text(next, "new_statics_id") == "-1" && rows.Int(next, "front_personality") == id &&
            !db->unlockedPersonaltyDic.ContainsKey(next) && !db->unlockingPersonaltyDic.ContainsKey(next))
            db->unlockingPersonaltyDic.Set(next, Clock::Current().LocalNow());
}

} // namespace game::standin
