#pragma once

// One hero: the object around a stored record that answers every question about it. It caches its final attributes,
// card attributes, skills and battle value, and recomputes them lazily. The hero logic makes one per owned hero and
// holds it; a temporary hero (another player's, a preview) belongs to whoever asked for it and announces nothing.
//
// Two flags say what is stale. The battle-value flag (set at creation, by RefreshBattle and by SetProsFlg) is cleared
// only when the battle value is recomputed, so while it is set every GetPro(All) aggregates afresh. The card flag (set
// at creation, when level, quality or star change, and by SetProsFlg) is cleared by the Card source when it recomputes.

#include "heroes/hero/api/IHero.h"
#include "records/hero/AllHeroDatasInfo.h"
#include "records/hero/HeroSynData.h"

#include <optional>

namespace game::hero {

class HeroPublicLogic;

class Hero final : public Object, public IHero {
public:
    Hero(Ref<DBHeroData> data, HeroPublicLogic& logic);

    // IHeroPublic.
    Ref<DBHero> dbHero() const override { return data->dbhero; }
    int BattlePostion() const override { return battlePosition; }
    Guid guid() const override { return data->dbhero->guid; }
    int resID() const override { return data->dbhero->cardId; }
    int gender() const override { return _gender; }
    int job() const override { return _job; }
    int from() const override { return _from; }
    int species() const override { return _species; }
    int country() const override { return _country; }
    int64_t BattleValue() override;
    int64_t OriginalBattleValue() override;
    void RefreshBattle() override;
    bool cardBattleChange() const override { return _cardBattleChange; }
    void cardBattleChange(bool value) override { _cardBattleChange = value; }
    PropertySet GetPublicPro() override { return PublicProView(); }
    PropertySet GetCardPro() override { return CardProView(); }
    PropertySet GetShowCardPro() const override { return shwoCardPros; }
    PropertySet GetAllOriginaPro() const override { return prosOriginal; }
    const PropertySet& PublicProView() override;
    const PropertySet& CardProView() override;
    const PropertySet& AllOriginaProView() const override { return prosOriginal; }
    const SkillLevels& SkillsView() override;
    Ref<HeroBattleDataExt> GetHeroBattleDataExt() override;
    PropertySet GetPro(ProFrom_Type mask = ProFrom_Type::All) override;
    SkillLevels GetSkills(SkillFrom_Type type = SkillFrom_Type::All) override;
    SkillLevels CalculateSkills(SkillFrom_Type type = SkillFrom_Type::All) override;
    PropertySet tempPros() const override { return _tempPros; }
    void tempPros(PropertySet value) override { _tempPros = std::move(value); }
    Ref<ProTypeItem> GetCardProValueByType(const Ref<ProTypeItem>& item) override;

    // IHero.
    std::string name() const override { return real_Name; }
    StarType starType() const override;
    int64_t exp() const override { return data->exp; }
    int quality() const override { return data->dbhero->dbQuality(); }
    void LoadImg(int cardId, const Ref<Image>& image) const override;
    bool CanEquip(const Ref<backpack::IITemTemplate>& itemTemplate) override;

    /// Adds experience on the client, under the hero's level cap; whether anything changed.
    bool UpdateExp(int64_t change);
    void SetExp(int64_t exp) override { data->exp = exp; }
    /// The server's level and experience.
    void UpdateLevelExp(int level, int64_t exp);
    /// Marks everything stale, and queues nothing.
    void SetProsFlg(bool flag) override;
    /// Whether the battle value waits to be recomputed.
    bool IsBattleValueStale() const { return _battleChang; }

    const Ref<DBHeroData> data;

private:
    void OnConstructed() override;
    void OnRecordChanged();
    void RecomputeBattleValue();
    /// Combines the sources of `mask`; with All it also refreshes the card, display and original maps.
    PropertySet CalculatePros(ProFrom_Type mask);
    void Notify(eHeroChangeType flag, const Ref<HeroSynBaseData>& value);
    void NotifyLevel();

    Weak<HeroPublicLogic> mgr;
    bool _battleChang = true;
    bool _cardBattleChange = true;
    std::string real_Name;
    int battlePosition = 0;
    int _gender = 0;
    int _job = 0;
    int _from = 0;
    int _species = 0;
    int _country = 0;
    PropertySet _tempPros;
    int64_t battleValue = 0;
    int64_t originalBattleValue = 0;
    PropertySet pros;
    PropertySet cardPros;
    PropertySet shwoCardPros;
    PropertySet prosOriginal;
    std::optional<SkillLevels> skills;
};

} // namespace game::hero
