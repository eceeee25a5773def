/*
 * Combines a hero's record with the shares of attributes and skills that registered contributors
 * supply, and derives the battle value from them. Results are cached: a change marks them stale,
 * and they are computed again on the next read or, after a change of the record, in the next frame
 * at the latest. Changes go out through Notify to the logic that manages the heroes. That logic is
 * held weakly, so methods lock it first and do without it once it has gone.
 */
#include "heroes/hero/Hero.h"

#include "base/Numeric.h"
#include "battle/rules/properties/PlaceFightEnum.h"
#include "framework/log/MyLog.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/HeroPublicLogic.h"
#include "heroes/hero/api/BattleProperty.h"
#include "heroes/hero/api/HeroPublic.h"
#include "heroes/hero/api/HeroShares.h"
#include "heroes/hero/api/HeroTables.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game::hero {

// The table fields are copied once here; without a row they keep their initial values.
Hero::Hero(Ref<DBHeroData> heroData, HeroPublicLogic& logic) : data(std::move(heroData)), mgr(&logic) {
    if (const Ref<hero_ITEM> row = HeroTable::Find(resID())) {
        _gender = row->gender;
        _job = row->job;
        _from = row->from;
        battlePosition = row->position;
        _species = row->species;
        _country = row->country;
    }
    if (const Ref<TableMgr> tables = TableMgr::singleton())
        if (const Ref<Hero_s_Item> texts = tables->_Heros->GetItemByID(resID()))
            real_Name = texts->real_name;
}

void Hero::OnConstructed() {
    data->dbhero->DbHeroChangeCallBack.Add<&Hero::OnRecordChanged>(this);
}

void Hero::OnRecordChanged() {
    _cardBattleChange = true;
    RefreshBattle();
}

// A stale value is recomputed on reading, so a caller need not wait for the next frame.
int64_t Hero::BattleValue() {
    if (_battleChang)
        RecomputeBattleValue();
    return battleValue;
}

int64_t Hero::OriginalBattleValue() {
    if (_battleChang)
        RecomputeBattleValue();
    return originalBattleValue;
}

// Several changes within one frame lead to one computation: the first sets the flag and schedules
// it, the others return at once.
void Hero::RefreshBattle() {
    if (_battleChang)
        return;
    _battleChang = true;
    // The weak reference lets the hero go before the next frame. The flag is tested again because
    // a read in between may have done the work already.
    TimeMgr::singleton()->NextFrame([hero = Weak<Hero>(this)] {
        if (const Ref<Hero> alive = hero.Lock(); alive && alive->_battleChang)
            alive->RecomputeBattleValue();
    });
}

// Marks the caches stale without scheduling anything; the parameter is not used.
void Hero::SetProsFlg(bool) {
    _battleChang = true;
    _cardBattleChange = true;
}

void Hero::RecomputeBattleValue() {
    // Cleared first, so that a listener that reads the battle value below gets the previous one.
    _battleChang = false;
    // This also refreshes the cached attributes and sends their notification, even if the battle
    // value turns out unchanged.
    const PropertySet final = CalculatePros(ProFrom_Type::All);
    originalBattleValue = battle::PlaceFightEnum::GetCombatPower(final, 1);
    // A value past a 64-bit count stops at its bound, as the stand-in's does, rather than reading as the lowest.
    const int64_t value = SaturateToLong(battle::PlaceFightEnum::CalculatePowerBySkills(
        static_cast<double>(originalBattleValue), GetSkills(SkillFrom_Type::All)));
    // Listeners hear of the battle value just when it differs. It is stored before the
    // notification, so they read the new one.
    if (value == battleValue)
        return;
    battleValue = value;
    Notify(eHeroChangeType::battleValue, HeroSynDataValue::make(AsyncValueInt64::make(value)));
}

// The two common masks are served from caches; other combinations are summed on each call.
PropertySet Hero::GetPro(ProFrom_Type mask) {
    if (mask == ProFrom_Type::Card)
        return CardProView();
    if (mask == ProFrom_Type::All)
        return PublicProView();
    return CalculatePros(mask);
}

// Filling the cache does not clear the stale flag, so the battle value is still recomputed later.
const PropertySet& Hero::PublicProView() {
    if (pros.Count() == 0 || _battleChang)
        CalculatePros(ProFrom_Type::All);
    return pros;
}

// The result of the calculation is ignored here because CalculatePros stores the card share in
// cardPros on its way.
const PropertySet& Hero::CardProView() {
    if (cardPros.Count() == 0 || _cardBattleChange)
        CalculatePros(ProFrom_Type::Card);
    return cardPros;
}

// Collects the shares of the contributors whose type overlaps the mask and adds them up. A
// contributor that has been destroyed is skipped. Partial masks return the flat sums and send no
// notification; the full mask also replaces the cached sets.
PropertySet Hero::CalculatePros(ProFrom_Type mask) {
    List<SourceShare> shares;
    if (const Ref<HeroPublicLogic> logic = mgr.Lock())
        for (const auto& [type, weak] : logic->ProsTemplates()) {
            const Ref<ICalculateProsTemplates> contributor = weak.Lock();
            if (!contributor || !SharesBits(type, mask))
                continue;
            shares.Add({type, contributor->GetPros(*this)});
            if (type == ProFrom_Type::Card)
                cardPros = shares.Last().pros;
        }
    HeroPros sums = CombineShares(shares);
    if (mask != ProFrom_Type::All)
        return sums.flat;

    prosOriginal = std::move(sums.raw);
    pros = std::move(sums.final);
    shwoCardPros = std::move(sums.shownCard);
    // Sent after the caches are stored, so a listener that reads the attributes sees the new ones.
    Notify(eHeroChangeType::attributeValue, HeroSynAttributeValue::make(pros));
    return pros;
}

SkillLevels Hero::GetSkills(SkillFrom_Type type) {
    if (type != SkillFrom_Type::All)
        return CalculateSkills(type);
    return SkillsView();
}

// The first read fills the cache; later ones return it as it is until a full calculation replaces
// it.
const SkillLevels& Hero::SkillsView() {
    if (!skills)
        CalculateSkills(SkillFrom_Type::All);
    return *skills;
}

// A partial type is merged and returned without touching the cache or telling listeners.
SkillLevels Hero::CalculateSkills(SkillFrom_Type type) {
    List<SkillShare> shares;
    if (const Ref<HeroPublicLogic> logic = mgr.Lock())
        for (const auto& [key, weak] : logic->SkillTemplates()) {
            const Ref<IGetSkillTemplates> contributor = weak.Lock();
            if (contributor && SharesBits(key, type))
                shares.Add({key, contributor->GetSkills(*this)});
        }
    SkillLevels merged = CombineSkills(shares, type);
    if (type == SkillFrom_Type::All) {
        skills = merged;
        Notify(eHeroChangeType::skill, HeroSynSkillValue::make(merged));
    }
    return merged;
}

Ref<HeroBattleDataExt> Hero::GetHeroBattleDataExt() {
    const Ref<HeroBattleDataExt> snapshot = New<HeroBattleDataExt>();
    snapshot->dbHero = data->dbhero;
    // Read before the attributes, since a stale battle value recomputes them as well.
    snapshot->battleValue = BattleValue();
    snapshot->pros = GetPublicPro();
    snapshot->skills = GetSkills(SkillFrom_Type::All);
    return snapshot;
}

Ref<ProTypeItem> Hero::GetCardProValueByType(const Ref<ProTypeItem>& item) {
    return HeroBasePublic::GetCardProValueByType(*this, item);
}

// The star level finds a rising row, whose colour number becomes the star type.
StarType Hero::starType() const {
    const Ref<Tables> tables = Tables::singleton();
    const Ref<rising_ITEM> rising = tables ? tables->risingTable->GetItemByID(data->dbhero->dbStarLevel()) : nullptr;
    if (!rising) {
        MyLog::LogError("Hero StarType rising_ITEM is null");
        return StarType::None;
    }
    return StarType{rising->colour};
}

// Goes from the hero row to its model row and from there to the head picture. If a row is missing,
// the image stays as it was.
void Hero::LoadImg(int cardId, const Ref<Image>& image) const {
    const Ref<hero_ITEM> row = HeroTable::Find(cardId);
    const Ref<model_ITEM> model = row ? TableMgr::singleton()->_Model->GetItemByID(row->model) : nullptr;
    if (model && image)
        UIResourceMgr::singleton()->LoadHeroHeadImg(image, model->headimg);
}

// One checker that accepts the item is enough; with no checkers the answer is false.
bool Hero::CanEquip(const Ref<backpack::IITemTemplate>& itemTemplate) {
    if (const Ref<HeroPublicLogic> logic = mgr.Lock())
        for (const Ref<IHeroItem>& checker : logic->HeroItems())
            if (checker->CanEquip(itemTemplate, *this))
                return true;
    return false;
}

bool Hero::UpdateExp(int64_t change) {
    const Ref<HeroPublicLogic> logic = mgr.Lock();
    if (!logic)
        return false;
    // Taken before the update, which changes the record in place. A gain from level 10 to 12 sends
    // one notification with 12, and a gain within a level sends none.
    const int before = data->dbhero->dbLevel();
    const int cap =
        HeroPublic::GetCardMaxLv(logic->PlayerLevel(), data->dbhero->dbQuality(), data->dbhero->dbStarLevel());
    if (!HeroPublic::UpdateExp(logic->guid(), guid(), change, *data, cap))
        return false;
    if (data->dbhero->dbLevel() != before)
        NotifyLevel();
    return true;
}

// Takes over given values without applying the cap used in UpdateExp. Both are stored before
// listeners are told.
void Hero::UpdateLevelExp(int level, int64_t exp) {
    const int before = data->dbhero->dbLevel();
    data->dbhero->dbLevel(level);
    data->exp = exp;
    if (level != before)
        NotifyLevel();
}

void Hero::NotifyLevel() {
    Notify(eHeroChangeType::level, HeroSynDataValue::make(AsyncValueInt64::make(data->dbhero->dbLevel())));
    // The attributes and the battle value are marked stale, so their next read takes the new level
    // into account.
    SetProsFlg(true);
}

void Hero::Notify(eHeroChangeType flag, const Ref<HeroSynBaseData>& value) {
    if (const Ref<HeroPublicLogic> logic = mgr.Lock())
        logic->OnHeroChange(flag, Ref<Hero>(this), value);
}

} // namespace game::hero
