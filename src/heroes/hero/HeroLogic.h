#pragma once

// The client's hero logic: the player's heroes by GUID and by template, kept in step with the server's pushes, with
// the growth requests (HeroLogicGrowth.cpp), the badge counts (HeroLogicRedPoints.cpp) and the relation and heart
// pushes (HeroLogicRelations.cpp).

#include "framework/entity/Componant.h"
#include "heroes/hero/Hero.h"
#include "heroes/hero/HeroPublicLogic.h"

namespace game::hero {

class HeroLogic final : public Singleton<HeroLogic, HeroPublicLogic>, public IUpdate {
public:
    static constexpr int NotEnoughExpCardsTip = 607;
    static constexpr int BreakThroughRefusedTip = 603;
    static constexpr int AwakenRefusedTip = 601;

    // Queries of IHeroPublicLogic and IHeroLogic.
    Ref<IHeroPublic> GetHeroPublic(Guid id) const override { return heroData.Get(id); }
    Ref<IHeroPublic> GetHeroPublic(int resid) const override { return heroResIdDic.Get(resid); }
    List<Ref<IHeroPublic>> heros() const override;
    int heroCount() const override { return heroData.Count(); }
    Ref<IHero> GetHero(Guid id) const override { return heroData.Get(id); }
    Ref<IHero> FindHeroByResID(int resID) const override { return heroResIdDic.Get(resID); }
    List<Ref<IHero>> GetMyHeros() const override;
    List<int> GetNotOwnHeros() const override;
    const List<int>& NewHeros() const override { return newHeros; }
    void RemoveNewHero(int heroID) override { newHeros.Remove(heroID); }
    Ref<IHero> GetTempHero(const Ref<DBHero>& dbhero) override;
    Ref<IHero> GetTempHero(int heroID) override;
    Ref<IHero> GetTemplateHero(int heroID) override;
    int64_t TeamMaxBattleValue() override;
    int GetCombatPower(int heroID) override;
    int GetCombatPower(const PropertySet& pros, const SkillLevels& skillItems) const override;
    List<int> GetJobsByjobID(int job) const override;
    Ref<rising_ITEM> GetRisingItem(int star) const override;
    List<Ref<backpack::IItem>> itemExps() override;
    bool IsHeroInBattleTeam(int id) const override;
    std::string GetQueryStrById(int query) const override;
    Ref<RewardResult> GetAddRewardRestlt(int heroid) override;

    // HeroLogicGrowth.cpp.
    void UseExpCard(Guid heroGuid, int expCardID, int useNum, bool send) override;
    void OneKeyUpLevel(Guid heroGuid) override;
    void HeroBreaktThrough(Guid heroGuid) override;
    void HeroAwaken(Guid heroGuid) override;
    void GetRelationReward(int heroID, int relationStage) override;
    bool TuPoGoldIsEnough(IHero& hero) const override;
    bool JueXingGoldIsEnough(IHero& hero) const override;
    bool IsDoingLevelUp() const override { return isDoingLevelUp; }
    void SetDoingLevelUp(bool value) override { isDoingLevelUp = value; }
    void CreateHeroBattleChange() override;
    void CreateHeroBattleChange(int64_t preBattle, int64_t curBattle) override;

    // HeroLogicRelations.cpp.
    Ref<WillRelationLevelUpData> CalculateWillRelationLevel(int heroID, int addRelationValue) override;
    std::string RelationImgName(int relationStage) const override;
    int GetHeroSound(int heroId) const override;
    Ref<AttributeUpData> relationAttributeUpData() const override { return _relationAttributeUpData; }
    void relationAttributeUpData(const Ref<AttributeUpData>& value) override { _relationAttributeUpData = value; }

    // HeroLogicRedPoints.cpp.
    bool HaveRelationReward(int heroID) const override;
    void RegisterRedPointFuncs(HeroGrowUpMenuType type, RedPointFunc func) override;
    int GetHeroRedDataByType(HeroGrowUpMenuType type, IHero* hero) const override;
    int GetHeroShuXingRedDataByType(IHero& hero);
    int GetHeroTuPoRedDataByType(IHero& hero);
    int GetHeroJueXingRedDataByType(IHero& hero);
    /// The own count of the hero badges; theirs come from their children.
    int GetHerosRedData() const { return 0; }
    int GetHeroRedData(const List<int>& arguments) const;
    /// The same for one hero or tab, as the badges ask each pass without making a list.
    int HeroRedDataOf(int heroID) const;
    int GetHeroPersonRedDataByType(const List<int>& arguments) const;
    int PersonRedDataOfTab(int tab) const;
    /// One step of the rotation on every third call.
    void UpdateHeroAsync();

    // The grow-up window.
    Ref<IHero> currentRedPointHero() const override { return _currentRedPointHero; }
    void currentRedPointHero(const Ref<IHero>& hero) override { _currentRedPointHero = hero; }
    int64_t currentRedPointHeroPreBattle() const override { return _currentRedPointHeroPreBattle; }
    int64_t currentRedPointHeroCurBattle() const override { return _currentRedPointHeroCurBattle; }
    void SetCurrentRedPointHeroBattle(int64_t preBattle, int64_t curBattle) override;
    void ChangeHero(int id) override;
    void HideHeroInfoUI(bool showGreenBg) override { OnHideHeroInfoUI.Raise(showGreenBg); }
    void HideHeroCardShowUI(bool showGreenBg) override { OnHideHeroCardShowUI.Raise(showGreenBg); }
    void ShowGMUI() override { OnShowGMUIEvent.Raise(); }

    void RegisterHeroItem(const Ref<IHeroItem>& item) override { heroItemList.Add(item); }

    /// Announces a change of a registered hero; those of temporary heroes stay quiet.
    void OnHeroChange(eHeroChangeType flag, const Ref<IHeroPublic>& hero, const Ref<HeroSynBaseData>& value) override;

    void Update(const FrameTimer& ft) override { UpdateHeroAsync(); }

    // The pushes of IHeroClient.
    void SetAllHeroData(const Dict<Guid, Ref<DBHeroData>>& data);
    void AddHeroData(const Ref<DBHeroData>& dbHeroData, bool newHero);
    void SetAllDatasInfo(const Ref<AllHeroDatasInfo>& allHeroDatasInfo, const List<int>& newHeroList);
    void SetHeroLevelExpData(Guid heroGuid, int level, int64_t exp);
    void AddHeroRelationValue(int heroID, int value);
    void RefreshHeroBreakThrough(Guid heroGuid, int star);
    void RefreshHeroQuality(const Ref<RewardResult>& result);
    void SetHeroHeartUpValue(int heroID, int value);

private:
    void Load() override;
    void BindPushes(PushTable& pushes) override;

    void HandleHeroData(const Ref<DBHeroData>& dbHeroData, bool isServer, bool isNew);
    Ref<Hero> OwnedHero(Guid guid) const { return heroData.Get(guid); }
    /// The backpack's exp items, kept until the backpack's items change.
    const List<Ref<backpack::IItem>>& ExpItems();
    void RegisterRedPoints();
    void RegisterFragmentSources();
    void RegisterHeroRedPoint(int heroID);
    void AnnounceStar(Hero& hero);

    Dict<Guid, Ref<Hero>> heroData;
    Dict<int, Ref<IHero>> templateHeroes; // by template, for GetTemplateHero
    Dict<int, Ref<Hero>> heroResIdDic;
    Dict<HeroGrowUpMenuType, RedPointFunc> RedPointFuncs;
    Dict<int, int> allHeroCanStrengthCount;
    /// By template: the count of each grow-up tab, which the frames' pass fills one hero at a time.
    Dict<int, Dict<HeroGrowUpMenuType, int>> allHeroPersonCanStrengthCount;
    static constexpr int GrowUpTabs = ToNumber(HeroGrowUpMenuType::WuQi) - ToNumber(HeroGrowUpMenuType::ZongLan) + 1;
    Ref<AttributeUpData> _relationAttributeUpData;
    Ref<IHero> _currentRedPointHero;
    int64_t _currentRedPointHeroPreBattle = -1;
    int64_t _currentRedPointHeroCurBattle = -1;
    bool isDoingLevelUp = false;
    /// By hero: the level and experience that the server holds, while items fed on screen wait to be sent.
    Dict<Guid, std::pair<int, int64_t>> expBeforeFeeding;
    std::optional<List<Ref<backpack::IItem>>> _itemExps;
    int asyncUpdateIdx = 0;
    int frameIdx = 1;
    List<Ref<RewardResult>> rewardResultList;
};

} // namespace game::hero
