#pragma once

// The client's weapon logic: the requests to the server, the pushes, the red points and the queries of the windows.
// Windows reach it through its interface, GetPlayerLogic<IWeaponLogic>().

#include "base/Event.h"
#include "base/Task.h"
#include "economy/money/api/IMoneyLogic.h"
#include "economy/profile/api/IPlayerUserLogic.h"
#include "heroes/weapons/WeaponLogicPublic.h"
#include "records/weapon/Enums.h"

namespace game::weapon {

/// One skill before and after a change; either side may be missing.
struct WeaponSkillCompareData : Object {
    WeaponSkillCompareData(const Ref<WeaponSkillData>& oldSkill, const Ref<WeaponSkillData>& newSkill);
    static Ref<WeaponSkillCompareData> CreateCompareData(const Ref<WeaponSkillData>& oldSkill,
                                                         const Ref<WeaponSkillData>& newSkill) {
        return New<WeaponSkillCompareData>(oldSkill, newSkill);
    }

    /// The skill's name; empty without a type row or its skill texts.
    std::string GetName() const;
    /// The type's description.
    std::string GetDesc() const { return RuneTypeDesc(skillTempID); }
    /// The rune template that stands for the skill; null without one.
    Ref<rune_attribute_ITEM> item() const;

    /// 3 gained, 2 more energy, 1 less or lost, 0 the same, -1 two different skills, -2 nothing.
    int type = -2;
    int skillTempID = -1;
    int runeTempID = -1;
    int oldEnergy = -1;
    int newEnergy = -1;
    int oldLevel = -1;
    int newLevel = -1;
    Ref<WeaponSkillData> oldWeaponSkillData;
    Ref<WeaponSkillData> newWeaponSkillData;
};

class WeaponLogic final : public PlayerLogicPublicSingleton<WeaponLogic, WeaponLogicPublic>, public IWeaponLogic {
public:
    // Requests: each checks first and shows the check's tip, sends only what passes, and applies the answer.

    Task<bool> RequestUpgradeWeapon(Guid weaponID) override;
    Task<bool> RequestEvolveWeapon(Guid weaponID) override;
    Task<bool> RequestEquipOrChangeRuneAsync(Guid weaponID, int index, Guid runeID) override;
    Task<bool> RequestTakeOffRune(Guid weaponID, int index) override;
    Task<bool> RequestUpgradeRune(Guid mainGuid, Guid materialGuid) override;
    Task<bool> RequestRefineRune(Guid mainGuid, Guid materialGuid) override;
    Task<bool> RequestTransChip(List<Guid> runes) override;
    Task<bool> RequestGetTrans1Rune() override { return RequestGetTransRune(1); }
    Task<bool> RequestGetTrans2Rune() override { return RequestGetTransRune(2); }
    Task<bool> RequestGetTrans3Rune() override { return RequestGetTransRune(3); }
    Task<bool> RequestSavePlan(std::string name, HoleMap runeDic) override;
    Task<bool> RequestRemoveRunePlan(std::string name) override;
    Task<bool> RequestUseRunePlan(Guid weaponID, std::string planName) override;
    Task<bool> RequestNotShowPlanTipsToday() override;
    Task<CombinationRune> RequestCombinationRune(Guid mainRuneID, Guid runeID1, Guid runeID2, int count) override;
    void LookRunePlan(const std::string& name) override;

    // Pushes.

    void EquipOrChangeRuneSC(Guid weaponID, int index, Guid g);
    void UpdateRunePlanSC(const std::string& name, const HoleMap& runes);

    // Red points.

    int GetNowHeroUpRune() const;
    int GetNowHeroNoEquipRune(int hole) const;
    int GetHeroNoEquipRune(hero::IHero& hero);
    /// Whether the weapon can level or evolve now, gold and items included; remembered per hero.
    bool CheckLvOrEnvolveWeapon(Guid guid);
    void ItemsChange();

    // Queries.

    List<Ref<RunePlan>> GetAllRunePlans() const override;
    int GetRunePlanCount() const override { return GetAllRulePlans().Count(); }
    bool IsRunePlanAlreadyFull() const override;
    bool IsShowPlanTipsToday() const { return data().isShowPlanTipsToday; }
    List<Ref<RuneItem>> GetAllUnEquipRuneItemsWithExcept(const List<Guid>* exceptList) const override;
    CombinationCount GetRuneCombintionMaterials(const RuneItem& main, List<Ref<RuneItem>>* mArr,
                                                List<Ref<RuneItem>>* sArr) const override;
    bool GetRuneCombintion(const Ref<RuneItem>& main) const override;
    CombinationTotals GetRuneCombinationTotals() const override;
    bool GetRuneCombintion(const Ref<RuneItem>& main, const CombinationTotals& totals) const override;
    CombinationRune CheckAndTipCombination(const Ref<RuneItem>& rune) const override;
    /// By rune type: the old skills first, then those only the new map has. Null when either is null.
    static std::optional<List<Ref<WeaponSkillCompareData>>> CreateCompareData(const SkillDic* oldSkillDic,
                                                                              const SkillDic* newSkillDic);
    Ref<hero::IHero> GetWeaponRefHero(Guid weaponID) const override;
    void AddHeroHead(const Ref<RuneItem>& rune, const Ref<Node>& parent, const Ref<ResourceSet>& resourceSet) override;
    void ShowRuneBindHeroViewUI(const List<Guid>* usedRuneList, Action<bool> chooseCallBack) override;
    Ref<money::ITopMoneyTitle> CreateTopMoneyTitle(const Ref<ResourceSet>& res, const Ref<Node>& parent,
                                                   const std::string& title, Action<> returnEvent) const override;
    Ref<backpack::IItem> GetNeedItem(int id, backpack::ItemType kind) const override;
    int GetItemCount(int id, backpack::ItemType kind) const override;

    // The shared rules, as the windows reach them.

    using WeaponLogicPublic::GetSkillData;
    using WeaponLogicPublic::GetSkills;
    Ref<HeroWeapon> GetWeapon(Guid heroGuid) override { return WeaponLogicPublic::GetWeapon(heroGuid); }
    std::optional<Dict<int, int>> GetEnvolveWeaponCostItems(int step) const override {
        return WeaponLogicPublic::GetEnvolveWeaponCostItems(step);
    }
    double GetWeaponAllAttributeValue(const Ref<HeroWeapon>& weapon, ProType type) override {
        return WeaponLogicPublic::GetWeaponAllAttributeValue(weapon, type);
    }
    PropertySet GetAllEquipBattlePros(const HeroWeapon& weapon) override {
        return WeaponLogicPublic::GetAllEquipBattlePros(weapon);
    }
    std::array<float, 4> GetAllRuneGrowthRates(const HeroWeapon& weapon) const override {
        return WeaponLogicPublic::GetAllRuneGrowthRates(weapon);
    }
    SkillDic* GetWeaponSkillDic(const Ref<HeroWeapon>& weapon) override {
        return WeaponLogicPublic::GetWeaponSkillDic(weapon);
    }
    List<Ref<WeaponSkillData>> GetSkills(const Ref<HeroWeapon>& weapon) override {
        return WeaponLogicPublic::GetSkills(weapon);
    }
    Ref<WeaponSkillData> GetSkillData(Guid runeGuid) override { return WeaponLogicPublic::GetSkillData(runeGuid); }
    Ref<RuneItem> GetRune(Guid runeGuid) const override { return WeaponLogicPublic::GetRune(runeGuid); }
    List<Ref<RuneItem>> GetAllRuneItems(const std::function<bool(const RuneItem&)>& filter = {}) const override {
        return WeaponLogicPublic::GetAllRuneItems(filter);
    }
    Ref<HeroWeapon> GetRuneEquipWeapon(Guid runeGuid) override {
        return WeaponLogicPublic::GetRuneEquipWeapon(runeGuid);
    }
    HoleMap GetSameTypeRune(const HeroWeapon& weapon, Guid runeGuid) const override {
        return WeaponLogicPublic::GetSameTypeRune(weapon, runeGuid);
    }
    HoleMap GetSameTypeRune(const HeroWeapon& weapon, int type) const override {
        return WeaponLogicPublic::GetSameTypeRune(weapon, type);
    }
    int64_t fightScore(const RuneItem& rune) override { return WeaponLogicPublic::fightScore(rune); }
    RuneHeroPro converter() override { return WeaponLogicPublic::converter(); }
    int GetTotalChips() const override { return WeaponLogicPublic::GetTotalChips(); }
    Ref<RuneItemShownData> GetTransRune1() const override { return WeaponLogicPublic::GetTransRune1(); }
    Ref<RuneItemShownData> GetTransRune2() const override { return WeaponLogicPublic::GetTransRune2(); }
    Ref<RuneItemShownData> GetTransRune3() const override { return WeaponLogicPublic::GetTransRune3(); }
    const Dict<std::string, int>* GetRunePlainPosMsg(Guid runeGuid) const override {
        return WeaponLogicPublic::GetRunePlainPosMsg(runeGuid);
    }
    List<Guid> GetPlanEquipRuneList(const std::string& name) override {
        return WeaponLogicPublic::GetPlanEquipRuneList(name);
    }
    Ref<HeroWeapon> GetHeroWeapon(const Ref<RunePlan>& plan, const HeroWeapon& weapon) override {
        return WeaponLogicPublic::GetHeroWeapon(plan, weapon);
    }

    // The other features' logics that the weapons use; every player has them.
    Ref<hero::IHeroLogic> heroLogic() const { return GetPlayerLogic<hero::IHeroLogic>(); }
    Ref<backpack::IBackPackLogic> backPackLogic() const { return GetPlayerLogic<backpack::IBackPackLogic>(); }
    Ref<money::IMoneyLogic> moneyLogic() const { return GetPlayerLogic<money::IMoneyLogic>(); }
    Ref<profile::IPlayerUserLogic> playerUserLogic() const { return GetPlayerLogic<profile::IPlayerUserLogic>(); }

    /// The bag holds a rune stack.
    bool haveNoEquipRune = false;
    Dict<Guid, bool> lvOrEnvolveDics;

    /// The setting that says whether to ask before runes move from other heroes.
    static constexpr int BindReminderSetting = 3927;

private:
    void Awake() override;
    void OnStart() override;
    void BindPushes(PushTable& pushes) override;

    Task<bool> RequestGetTransRune(int index);
    void OnItemAddedOrRemoved(const Ref<backpack::IItem>& item);
    void OnItemChanged(const Ref<backpack::IItem>& item);
    void OnHeroAdded(const Ref<hero::IHero>& hero);
};

} // namespace game::weapon
