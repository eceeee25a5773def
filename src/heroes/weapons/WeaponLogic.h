#pragma once

// The client's weapon logic: the requests to the server, the pushes, the red points and the queries of the windows.
// Windows reach it as WeaponLogic::singleton().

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

class WeaponLogic final : public PlayerLogicPublicSingleton<WeaponLogic, WeaponLogicPublic> {
public:
    // Requests: each checks first and shows the check's tip, sends only what passes, and applies the answer.

    Task<bool> RequestUpgradeWeapon(Guid weaponID);
    Task<bool> RequestEvolveWeapon(Guid weaponID);
    Task<bool> RequestEquipOrChangeRuneAsync(Guid weaponID, int index, Guid runeID);
    Task<bool> RequestTakeOffRune(Guid weaponID, int index);
    Task<bool> RequestUpgradeRune(Guid mainGuid, Guid materialGuid);
    Task<bool> RequestRefineRune(Guid mainGuid, Guid materialGuid);
    Task<bool> RequestTransChip(List<Guid> runes);
    Task<bool> RequestGetTrans1Rune() { return RequestGetTransRune(1); }
    Task<bool> RequestGetTrans2Rune() { return RequestGetTransRune(2); }
    Task<bool> RequestGetTrans3Rune() { return RequestGetTransRune(3); }
    Task<bool> RequestSavePlan(std::string name, HoleMap runeDic);
    Task<bool> RequestRemoveRunePlan(std::string name);
    Task<bool> RequestUseRunePlan(Guid weaponID, std::string planName);
    Task<bool> RequestNotShowPlanTipsToday();
    /// `count` calls one after the other; the last answer decides. A failed call counts as ItemAddFaile.
    Task<CombinationRune> RequestCombinationRune(Guid mainRuneID, Guid runeID1, Guid runeID2, int count);
    /// Marks the plan seen, here and on the server.
    void LookRunePlan(const std::string& name);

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

    /// Oldest first.
    List<Ref<RunePlan>> GetAllRunePlans() const;
    int GetRunePlanCount() const { return GetAllRulePlans().Count(); }
    bool IsRunePlanAlreadyFull() const;
    bool IsShowPlanTipsToday() const { return data().isShowPlanTipsToday; }
    /// The runes that nobody wears, in bag order, less those listed.
    List<Ref<RuneItem>> GetAllUnEquipRuneItemsWithExcept(const List<Guid>* exceptList) const;
    struct CombinationCount {
        int count = 0;  // pieces of stacks
        int sCount = 0; // single runes
    };
    CombinationCount GetRuneCombintionMaterials(const RuneItem& main, List<Ref<RuneItem>>* mArr,
                                                List<Ref<RuneItem>>* sArr) const;
    bool GetRuneCombintion(const Ref<RuneItem>& main) const;
    /// The bag's combination materials of every rune type and level, counted in one walk.
    class CombinationTotals {
    public:
        void Add(const RuneItem& rune);
        /// As `GetRuneCombintionMaterials` counts them for that main rune, given its record in the bag.
        CombinationCount Of(const RuneItem& main, const RuneItem* inBag) const;

    private:
        static int64_t Key(const RuneItem& rune);
        Dict<int64_t, CombinationCount> byKind;
    };
    CombinationTotals GetRuneCombinationTotals() const;
    /// `GetRuneCombintion` against totals counted before; a bag filter asks it of every rune.
    bool GetRuneCombintion(const Ref<RuneItem>& main, const CombinationTotals& totals) const;
    CombinationRune CheckAndTipCombination(const Ref<RuneItem>& rune) const;
    /// By rune type: the old skills first, then those only the new map has. Null when either is null.
    static std::optional<List<Ref<WeaponSkillCompareData>>> CreateCompareData(const SkillDic* oldSkillDic,
                                                                              const SkillDic* newSkillDic);
    Ref<hero::IHero> GetWeaponRefHero(Guid weaponID) const;
    void AddHeroHead(const Ref<RuneItem>& rune, const Ref<Node>& parent, const Ref<ResourceSet>& resourceSet);
    /// Asks before the runes move from the heroes that wear them, unless the reminder is off; `chooseCallBack` gets
    /// whether to go on. Nothing is called when the window does not open.
    void ShowRuneBindHeroViewUI(const List<Guid>* usedRuneList, Action<bool> chooseCallBack);
    /// The title bar with the currencies under `parent`; null when it cannot be made.
    Ref<money::ITopMoneyTitle> CreateTopMoneyTitle(const Ref<ResourceSet>& res, const Ref<Node>& parent,
                                                   const std::string& title, Action<> returnEvent) const;
    /// Null for an id below 0.
    Ref<backpack::IItem> GetNeedItem(int id, backpack::ItemType kind) const;
    int GetItemCount(int id, backpack::ItemType kind) const;

    Ref<hero::IHeroLogic> heroLogic() const { return FindPlayerLogic<hero::IHeroLogic>(); }
    Ref<backpack::IBackPackLogic> backPackLogic() const { return FindPlayerLogic<backpack::IBackPackLogic>(); }
    Ref<money::IMoneyLogic> moneyLogic() const { return FindPlayerLogic<money::IMoneyLogic>(); }
    Ref<profile::IPlayerUserLogic> playerUserLogic() const { return FindPlayerLogic<profile::IPlayerUserLogic>(); }

    /// After the local weapon or rune state changed through a request or a push.
    Event<> weaponChangeEvent;
    /// The weapon that the weapon tab shows.
    Ref<HeroWeapon> nowUIWeapon;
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
