#pragma once

// The player's heroes. The server owns them: every change arrives as a push or as the answer to a request, and is
// announced once through onHeroChanged. Every player has the logic; look it up where it is needed:
//
//     GetPlayerLogic<hero::IHeroLogic>()->onHeroChanged.Add<&TeamUI::OnHeroChanged>(this);
//
// A hero has two identities: its GUID (one owned hero) and its template id (the row of the hero table). Relation and
// heart values, badges and new marks belong to the template.

#include "base/Callback.h"
#include "base/Event.h"
#include "base/Guid.h"
#include "base/List.h"
#include "heroes/hero/api/HeroData.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroWidgets.h"
#include "records/hero/AllHeroDatasInfo.h"
#include "records/hero/HeroSynData.h"
#include "records/reward/Reward.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game::backpack {
class IItem;
}

namespace game::hero {

struct rising_ITEM;

constexpr Guid HeroLogicId{"3709F914-F5E4-4CA0-AABA-8C127831AF7E"};

/// flag, hero, the new value: HeroSynDataValue for level, star, quality and battleValue, HeroSynAttributeValue for
/// attributeValue, HeroSynSkillValue for skill.
using HeroAttributeChangedFunc = Event<eHeroChangeType, const Ref<IHeroPublic>&, const Ref<HeroSynBaseData>&>;
/// A tab's badge count for a hero.
using RedPointFunc = std::function<int(IHero& hero)>;

/// What may be asked of the hero feature without a player.
class IHeroPublicPlugin {
public:
    virtual ~IHeroPublicPlugin() = default;

    /// Null while the hero feature is not in the game.
    static Ref<IHeroPublicPlugin> Find();

    /// The starting quality of a template; 3, after an error line, for an unknown one.
    virtual int GetHeroTemplateQuality(int resID) const = 0;
};

/// What the server shares with the client.
class IHeroPublicLogic {
public:
    virtual ~IHeroPublicLogic() = default;

    /// A later contributor under the same bit replaces the earlier one and keeps its place in the order. The registry
    /// holds it weakly, so the registering logic must outlive its use.
    virtual void RegisterCalculateProsTemplates(ProFrom_Type type, const Ref<ICalculateProsTemplates>& contributor) = 0;
    virtual void RegisterGetSkillTemplates(SkillFrom_Type type, const Ref<IGetSkillTemplates>& contributor) = 0;

    // Null when no such hero is owned.
    virtual Ref<IHeroPublic> GetHeroPublic(Guid id) const = 0;
    virtual Ref<IHeroPublic> GetHeroPublic(int resid) const = 0;
    /// The owned heroes.
    virtual List<Ref<IHeroPublic>> heros() const = 0;
    virtual int heroCount() const = 0;

    /// Null for a template that has none.
    virtual Ref<HeroRelationData> GetRelationData(int heroID) const = 0;
    /// Computed on first use; null for a template without a hero row or heart rows.
    virtual Ref<HeroHeartUpData> GetHeartUpData(int heroID) = 0;

    /// Marks every hero dirty, to recompute in the next frame.
    virtual void RefreshBattle() = 0;
    /// The energy that the template's special skill costs; -1 for an unknown template.
    virtual int GetHeroMaxMP(int heroID) const = 0;

    /// (template id, the new total).
    Event<int, int> OnHeroRelationValueChanged;
    Event<int, int> OnHeroHeartUpValueChanged;
    HeroAttributeChangedFunc onHeroChanged;
    /// Whether the template stands in a team; true while nobody answers.
    Event<bool(int heroID)> GetHeroInTeamFormation;
};

class IHeroLogic : public IHeroPublicLogic {
public:
    // Queries.

    virtual Ref<IHero> GetHero(Guid id) const = 0;
    /// The newest owned hero of the template, or null.
    virtual Ref<IHero> FindHeroByResID(int resID) const = 0;
    virtual List<Ref<IHero>> GetMyHeros() const = 0;
    /// The collectible templates that no owned hero has, in table order.
    virtual List<int> GetNotOwnHeros() const = 0;
    /// The template ids still marked new.
    virtual const List<int>& NewHeros() const = 0;
    /// Takes the template's new mark off, once the server has agreed that the player looked at it.
    virtual void RemoveNewHero(int heroID) = 0;
    /// A hero for a record that is not registered; it raises no event.
    virtual Ref<IHero> GetTempHero(const Ref<DBHero>& dbhero) = 0;
    /// A hero of the template at its starting values; null for an unknown template.
    virtual Ref<IHero> GetTempHero(int heroID) = 0;
    /// The template at level 1 with its own rarity and star, as the card of a hero that the player lacks shows it; null
    /// for an unknown template. One for each template, kept while the logic lives, so that the cards of a scrolled list
    /// make none: read it only.
    virtual Ref<IHero> GetTemplateHero(int heroID) = 0;
    /// The sum of the best team's battle values.
    virtual int64_t TeamMaxBattleValue() = 0;
    /// The combat power of a template at level 1, with the skills of the owned hero.
    virtual int GetCombatPower(int heroID) = 0;
    virtual int GetCombatPower(const PropertySet& pros, const SkillLevels& skillItems) const = 0;
    /// The jobs of a job group; empty for none.
    virtual List<int> GetJobsByjobID(int job) const = 0;
    /// Null for a star without a row.
    virtual Ref<rising_ITEM> GetRisingItem(int star) const = 0;
    /// The exp cards in the bag.
    virtual List<Ref<backpack::IItem>> itemExps() = 0;
    /// Whether the template stands in one of the normal teams; false while nobody answers.
    virtual bool IsHeroInBattleTeam(int id) const = 0;
    /// The text of quality 3, 4 or 5; empty otherwise.
    virtual std::string GetQueryStrById(int query) const = 0;
    /// The queued quality result of the template, dropping those before it; null when there is none.
    virtual Ref<RewardResult> GetAddRewardRestlt(int heroid) = 0;

    // Growth requests. Each answers through the events below.

    /// With `send` false it only previews the gain.
    virtual void UseExpCard(Guid heroGuid, int expCardID, int useNum, bool send) = 0;
    virtual void OneKeyUpLevel(Guid heroGuid) = 0;
    virtual void HeroBreaktThrough(Guid heroGuid) = 0;
    virtual void HeroAwaken(Guid heroGuid) = 0;
    virtual void GetRelationReward(int heroID, int relationStage) = 0;
    virtual bool TuPoGoldIsEnough(IHero& hero) const = 0;
    virtual bool JueXingGoldIsEnough(IHero& hero) const = 0;
    /// Exp items are being fed to a hero.
    virtual bool IsDoingLevelUp() const = 0;
    virtual void SetDoingLevelUp(bool value) = 0;

    // Relations and hearts.

    /// Where the relation would stand after adding `addRelationValue`; null without relation data.
    virtual Ref<WillRelationLevelUpData> CalculateWillRelationLevel(int heroID, int addRelationValue) = 0;
    /// Whether the owned hero of the template has a relation reward to claim.
    virtual bool HaveRelationReward(int heroID) const = 0;
    /// The picture of a relation stage; empty for an unknown stage.
    virtual std::string RelationImgName(int relationStage) const = 0;
    /// The index of the relation voice line that the template's stage unlocks, 0 to 3.
    virtual int GetHeroSound(int heroId) const = 0;
    /// The relation pop-up that waits to be shown, or null.
    virtual Ref<AttributeUpData> relationAttributeUpData() const = 0;
    virtual void relationAttributeUpData(const Ref<AttributeUpData>& value) = 0;

    // Badges and the grow-up window.

    /// A later counter of the tab replaces the earlier one. A tab without a counter counts 0.
    virtual void RegisterRedPointFuncs(HeroGrowUpMenuType type, RedPointFunc func) = 0;
    /// The tab's counter applied to the hero; 0 when the tab has none, or for no hero.
    virtual int GetHeroRedDataByType(HeroGrowUpMenuType type, IHero* hero) const = 0;
    /// The hero that the grow-up window shows, or null; set and cleared by that window.
    virtual Ref<IHero> currentRedPointHero() const = 0;
    virtual void currentRedPointHero(const Ref<IHero>& hero) = 0;
    /// The shown hero's battle values before and after its last change; -1 when not set.
    virtual int64_t currentRedPointHeroPreBattle() const = 0;
    virtual int64_t currentRedPointHeroCurBattle() const = 0;
    virtual void SetCurrentRedPointHeroBattle(int64_t preBattle, int64_t curBattle) = 0;
    /// Shows the shown hero's last change, once.
    virtual void CreateHeroBattleChange() = 0;
    virtual void CreateHeroBattleChange(int64_t preBattle, int64_t curBattle) = 0;
    /// Raises ChangeHeroEvent, then ChangeHeroIDEvent.
    virtual void ChangeHero(int id) = 0;
    virtual void HideHeroInfoUI(bool showGreenBg) = 0;
    virtual void HideHeroCardShowUI(bool showGreenBg) = 0;
    virtual void ShowGMUI() = 0;

    // The widgets of the hero screens; null, or false, while they are not in the game.

    Ref<hero_widgets::ISimpleHeroHeadCard> CreateSimpleHeroHeadCard(int heroId, const Ref<Node>& parent,
                                                                    const Ref<ResourceSet>& res) const {
        const Ref<IHeroWidgets> widgets = IHeroWidgets::singleton();
        return widgets ? widgets->CreateSimpleHeroHeadCard(heroId, parent, res) : nullptr;
    }
    Ref<hero_widgets::ISimpleHeroHeadCard> CreateSimpleHeroHeadCard(const Ref<IHero>& hero, const Ref<Node>& parent,
                                                                    const Ref<ResourceSet>& res) const {
        const Ref<IHeroWidgets> widgets = IHeroWidgets::singleton();
        return widgets ? widgets->CreateSimpleHeroHeadCard(hero, parent, res) : nullptr;
    }
    bool LoadHeroHead(int heroID, const Ref<Image>& headImg) const {
        const Ref<IHeroWidgets> widgets = IHeroWidgets::singleton();
        return widgets && widgets->LoadHeroHead(heroID, headImg);
    }

    Ref<hero_widgets::IHeroCard> CreateNotOwnHeroCard(const Ref<Node>& parent, const Ref<ResourceSet>& res,
                                                      int heroID) const {
        const Ref<IHeroWidgets> widgets = IHeroWidgets::singleton();
        return widgets ? widgets->CreateNotOwnHeroCard(parent, res, heroID) : nullptr;
    }
    Ref<hero_widgets::IHeroHeadCard> CreateEmptyHeroHeadCard(const Ref<Node>& parent,
                                                             const Ref<ResourceSet>& res) const {
        const Ref<IHeroWidgets> widgets = IHeroWidgets::singleton();
        return widgets ? widgets->CreateEmptyHeroHeadCard(parent, res) : nullptr;
    }
    /// Null, after an error line, for a template without a hero row.
    Ref<hero_widgets::IHeroHeadCard> CreateHeroHeadCard_NotOwn(int heroID, const Ref<Node>& parent,
                                                               const Ref<ResourceSet>& res) const {
        const Ref<IHeroWidgets> widgets = IHeroWidgets::singleton();
        return widgets ? widgets->CreateHeroHeadCard_NotOwn(heroID, parent, res) : nullptr;
    }
    Ref<hero_widgets::IHeroNotOwnHeadCard> CreateNotOwnHeroHeadCard(const Ref<Node>& parent,
                                                                    const Ref<ResourceSet>& res, int heroID) const {
        const Ref<IHeroWidgets> widgets = IHeroWidgets::singleton();
        return widgets ? widgets->CreateNotOwnHeroHeadCard(parent, res, heroID) : nullptr;
    }
    Ref<Node> CreateSpecialRewardHeroCard(const Reward& reward, const Ref<Node>& parent) const {
        const Ref<IHeroWidgets> widgets = IHeroWidgets::singleton();
        return widgets ? widgets->CreateSpecialRewardHeroCard(reward, parent) : nullptr;
    }
    /// Gives null while the hero screens are not in the game.
    Task<Ref<hero_widgets::ISkillGrid>> CreatGridAsync(const Ref<ISkill>& item, const Ref<Node>& pTransform) const {
        if (const Ref<IHeroWidgets> widgets = IHeroWidgets::singleton())
            return widgets->CreatGridAsync(item, pTransform);
        return Task<Ref<hero_widgets::ISkillGrid>>::FromResult(nullptr);
    }
    static Ref<ISkill> GetSkillItem(int ID, int star, const std::string& typeName, SkillType skillType) {
        return New<SkillItemData>(ID, star, typeName, skillType);
    }
    void ShowHeroTips(const Ref<hero_widgets::IHeroHeadCard>& card) const {
        if (const Ref<IHeroWidgets> widgets = IHeroWidgets::singleton())
            widgets->ShowHeroTips(card);
    }
    /// The model by name in "UI/Hero/HeroCardModel", the painting first.
    Task<Ref<ICardModel>> CreateCardModelByName(const Ref<Node>& parent, const Ref<ResourceSet>& resource,
                                                const std::string& modelName,
                                                CardModelLoaded onModelLoadEnd = {}) const {
        if (const Ref<IHeroWidgets> widgets = IHeroWidgets::singleton())
            return widgets->CreateCardModelByName(parent, resource, modelName, std::move(onModelLoadEnd));
        return Task<Ref<ICardModel>>::FromResult(nullptr);
    }
    /// The model by name in "UI/Public/CardModel", the 2D picture first.
    Task<Ref<ICardModel>> CreateCardModel2DByName(const Ref<Node>& parent, const Ref<ResourceSet>& resource,
                                                  const std::string& modelName,
                                                  CardModelLoaded onModelLoadEnd = {}) const {
        if (const Ref<IHeroWidgets> widgets = IHeroWidgets::singleton())
            return widgets->CreateCardModel2DByName(parent, resource, modelName, std::move(onModelLoadEnd));
        return Task<Ref<ICardModel>>::FromResult(nullptr);
    }
    /// Opens "RelationUI" on the template; the caller does not wait.
    void ShowHeroRelationUI(int heroID) const {
        if (const Ref<IHeroWidgets> widgets = IHeroWidgets::singleton())
            widgets->ShowHeroRelationUI(heroID);
    }
    /// Shows the attribute pop-up, unless one is open.
    Task<> OpenAttributeUpUIAsync(const Ref<AttributeUpData>& attributeUpData) const {
        if (const Ref<IHeroWidgets> widgets = IHeroWidgets::singleton())
            return widgets->OpenAttributeUpUIAsync(attributeUpData);
        return {};
    }
    /// Shows the relation pop-up that waits, and drops it.
    Task<> OpenRelationUpUIAsync() const {
        if (const Ref<IHeroWidgets> widgets = IHeroWidgets::singleton())
            return widgets->OpenRelationUpUIAsync();
        return {};
    }
    /// Asks the server to drop a new hero's mark first; then opens the window, when it is in the game.
    void OpenHeroGrowUp(int heroID, grow_up::HeroGrowUpInfoState state, HeroGrowUpMenuType menuType,
                        const List<int>& heroList = {}) const {
        if (const Ref<IHeroWidgets> widgets = IHeroWidgets::singleton())
            widgets->OpenHeroGrowUp(heroID, state, menuType, heroList);
    }

    // Registries of other features.

    virtual void RegisterHeroItem(const Ref<IHeroItem>& item) = 0;
    template <class Owner, class Function>
    void RegisterZhaoHuanEvent(Owner* owner, Function action) {
        ZhaoHuanEvent.Add(owner, std::move(action));
    }

    // Events.

    /// A hero's growth data changed, or an exp request was refused.
    Event<> RefreshHeroGrowUpEvent;
    /// Exp items were used or refused.
    Event<> UseCardEvent;
    /// A hero was registered, also for each hero of a full replacement.
    Event<const Ref<IHero>&> AddHeroEvent;
    /// The answer of a summon from fragments.
    Event<int> ZhaoHuanEvent;
    /// (template id) lost its new mark.
    Event<int> RemoveNewHeroEvent;
    Event<> ChangeHeroEvent;
    Event<int> ChangeHeroIDEvent;
    /// (template id, the new level).
    Event<int, int> OnHeroRelationLevelUp;
    /// (template id, the stage before).
    Event<int, int> OnHeroRelationStageUp;
    Event<bool> GetRelationRewardAct;
    Event<const Ref<IHeroPublic>&> LevelUpEndEvent;
    /// Whether the template stands in one of the normal teams.
    Event<bool(int heroID)> IsHeroInBattle;
    Event<bool> OnHideHeroInfoUI;
    Event<bool> OnHideHeroCardShowUI;
    Event<> OnShowGMUIEvent;
    /// (template id, the new level).
    Event<int, int> OnHeroHeartUpLevelUp;
};

} // namespace game::hero
