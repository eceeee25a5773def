#pragma once

// What the hero logic shares with the server: the registries of attribute and skill sources, the Card source itself,
// the Relation and Rarity sources, and the relation and heart states of every template. The client logic derives from
// it and supplies the heroes.

#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero/api/RelationTables.h"
#include "shell/player/PlayerLogicPublic.h"

#include <optional>

namespace game::backpack {
class IBackPackPublicLogic;
}

namespace game::system_open {
class ISystemOpenPublicLogic;
}

namespace game::hero {

class HeroPublicLogic;

/// The relation bonus of a hero's template.
class HeroRelationPros final : public Object, public ICalculateProsTemplates {
public:
    explicit HeroRelationPros(HeroPublicLogic& logic);
    PropertySet GetPros(IHeroPublic& hero) override;

private:
    Weak<HeroPublicLogic> heroPublicLogic;
};

/// The total percents of a hero's quality.
class HeroRarityPros final : public Object, public ICalculateProsTemplates {
public:
    explicit HeroRarityPros(HeroPublicLogic& logic);
    PropertySet GetPros(IHeroPublic& hero) override;

private:
    Weak<HeroPublicLogic> heroPublicLogic;
};

class HeroPublicLogic : public PlayerLogicPublic,
                        public IHeroLogic,
                        public ICalculateProsTemplates,
                        public IGetSkillTemplates {
public:
    void RegisterCalculateProsTemplates(ProFrom_Type type, const Ref<ICalculateProsTemplates>& contributor) override;
    void RegisterGetSkillTemplates(SkillFrom_Type type, const Ref<IGetSkillTemplates>& contributor) override;
    Ref<HeroRelationData> GetRelationData(int heroID) const override { return HeroRelationDataDic.Get(heroID); }
    Ref<HeroHeartUpData> GetHeartUpData(int heroID) override;
    void RefreshBattle() override;
    int GetHeroMaxMP(int heroID) const override;

    /// The Card source: the hero's card base attributes, recomputed when its card flag is set.
    PropertySet GetPros(IHeroPublic& hero) override;
    /// The Card skill source: the skills that the hero's star has unlocked, at level 1.
    SkillLevels GetSkills(IHeroPublic& hero) override;
    bool GetHeroInTeamFormationFunc(int heroID) const;

    /// Rebuilds every template's relation state, from the relation records.
    void InitHeroRelationData();
    /// Recomputes one template's relation state from its record, then raises OnHeroRelationValueChanged.
    void HeroRelationValueChange(int heroID, int value);
    void HeroHeartUpValueChange(int heroID, int value);
    /// The function ids that the template's current relation stage unlocks; empty for none.
    List<int> GetHeroCardUnlockFuncID(int heroID) const;

    /// Every change of a hero is announced here.
    virtual void OnHeroChange(eHeroChangeType flag, const Ref<IHeroPublic>& hero, const Ref<HeroSynBaseData>& value);

    // The sources in the order of their first registration; a dead one counts as absent.
    const Dict<ProFrom_Type, Weak<ICalculateProsTemplates>>& ProsTemplates() const { return calculateProsTemplates; }
    const Dict<SkillFrom_Type, Weak<IGetSkillTemplates>>& SkillTemplates() const { return getSkillTemplates; }

    /// The player's level, which caps the heroes' levels.
    int PlayerLevel() const;
    Ref<backpack::IBackPackPublicLogic> BackPack() const { return backPackPublicLogic.Lock(); }
    Ref<system_open::ISystemOpenPublicLogic> SystemOpen() const { return systemOpenLogic.Lock(); }

    /// The registered equip checkers, in order.
    const List<Ref<IHeroItem>>& HeroItems() const { return heroItemList; }

protected:
    /// A relation level with its row and the row of its name.
    struct FavourLevel {
        int level = 0;
        Ref<favour_ITEM> row;
        Ref<favour_s_ITEM> name;
    };

    void Load() override;
    /// The relation level that `value` reaches for a hero of `job`; nothing, with an error line, where its row or the
    /// row of its name is missing.
    std::optional<FavourLevel> ReachedFavourLevel(const favour_Table& favours, int job, int value) const;

    Dict<int, Ref<CityRelationData>> HeroRelationMsges;
    Dict<int, Ref<HeartUpValueData>> HeroHeartUpValueMsges;
    List<int> newHeros;
    List<Ref<IHeroItem>> heroItemList;

private:
    Ref<HeroRelationData> CaluateHeroRelationData(int heroID) const;
    Ref<HeroHeartUpData> CaluateHeroHeartUpData(int heroID) const;

    Weak<backpack::IBackPackPublicLogic> backPackPublicLogic;
    Weak<system_open::ISystemOpenPublicLogic> systemOpenLogic;
    Dict<ProFrom_Type, Weak<ICalculateProsTemplates>> calculateProsTemplates;
    Dict<SkillFrom_Type, Weak<IGetSkillTemplates>> getSkillTemplates;
    Dict<int, Ref<HeroRelationData>> HeroRelationDataDic;
    Dict<int, Ref<HeroHeartUpData>> HeroHeartUpDataDic;
    SkillLevels skillsDic;
    Ref<HeroRelationPros> relationPros;
    Ref<HeroRarityPros> rarityPros;
};

} // namespace game::hero
