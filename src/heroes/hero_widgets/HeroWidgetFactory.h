/*
 * Declares the one object through which the hero logic gets its hero cards, heads, skill grids and
 * models, and through which it opens the hero windows. Creators take the node to build under and
 * hand back an interface, so callers need not know the concrete widget classes. Calls that open a
 * window come in two shapes: some return a task to await, others return void and have a private
 * task counterpart with the same arguments.
 */
#pragma once

#include "base/Task.h"
#include "heroes/hero/api/IHeroWidgets.h"

namespace game::hero_widgets {

/// Makes the hero widgets from their templates, through the caller's resource set.
class HeroWidgetFactory final : public hero::IHeroWidgets {
public:
    // A bare template id is enough here, because the card's own SetData takes just an id, owned or
    // not.
    Ref<ISimpleHeroHeadCard> CreateSimpleHeroHeadCard(int heroId, const Ref<Node>& parent,
                                                      const Ref<ResourceSet>& res) override;
    Ref<ISimpleHeroHeadCard> CreateSimpleHeroHeadCard(const Ref<hero::IHero>& hero, const Ref<Node>& parent,
                                                      const Ref<ResourceSet>& res) override;
    bool LoadHeroHead(int heroID, const Ref<Image>& headImg) override;
    Ref<IHeroCard> CreateCard(const Ref<hero::IHero>& hero, const Ref<Node>& parent,
                              const Ref<ResourceSet>& res) override;
    // Takes an id instead of an IHero, since a hero the player lacks has no owned record to pass.
    Ref<IHeroCard> CreateNotOwnHeroCard(const Ref<Node>& parent, const Ref<ResourceSet>& res, int heroID) override;
    Ref<IHeroHeadCard> CreateHeadCard(const Ref<hero::IHero>& hero, const Ref<Node>& parent,
                                      const Ref<ResourceSet>& res, bool isMine) override;
    Ref<IHeroHeadCard> CreateHeadCard_2(const Ref<hero::IHero>& hero, const Ref<Node>& parent,
                                        const Ref<ResourceSet>& res) override;
    Ref<IHeroHeadCard> CreateHeadCard_3(const Ref<hero::IHero>& hero, const Ref<Node>& parent,
                                        const Ref<ResourceSet>& res) override;
    Ref<IHeroHeadCard> CreateCustomHeadCard(const Ref<hero::IHero>& hero, const Ref<Node>& parent,
                                            const std::string& resourcePath, const Ref<ResourceSet>& res) override;
    Ref<IHeroHeadCard> CreateEmptyHeroHeadCard(const Ref<Node>& parent, const Ref<ResourceSet>& res) override;
    Ref<IHeroHeadCard> CreateHeroHeadCard_NotOwn(int heroID, const Ref<Node>& parent,
                                                 const Ref<ResourceSet>& res) override;
    Ref<IHeroNotOwnHeadCard> CreateNotOwnHeroHeadCard(const Ref<Node>& parent, const Ref<ResourceSet>& res,
                                                      int heroID) override;
    // No resource set is passed, so unlike with the card creators above, the caller does not
    // choose which set is used.
    Ref<Node> CreateSpecialRewardHeroCard(const Reward& reward, const Ref<Node>& parent) override;
    // The refs come by value, so the task holds its own references and the caller may drop its own
    // while the task is pending.
    Task<Ref<ISkillGrid>> CreatGridAsync(Ref<hero::ISkill> item, Ref<Node> pTransform) override;
    void ShowHeroTips(const Ref<IHeroHeadCard>& card) override;
    void ShowHeroMessage(const Ref<hero::IHero>& hero) override;
    Task<Ref<ICardModel>> CreateCardModelByName(Ref<Node> parent, Ref<ResourceSet> resource, std::string modelName,
                                                hero::CardModelLoaded onModelLoadEnd) override;
    Task<Ref<ICardModel>> CreateCardModel2DByName(Ref<Node> parent, Ref<ResourceSet> resource, std::string modelName,
                                                  hero::CardModelLoaded onModelLoadEnd) override;
    void ShowHeroRelationUI(int heroID) override;
    Task<> OpenAttributeUpUIAsync(Ref<hero::AttributeUpData> attributeUpData) override;
    Task<> OpenRelationUpUIAsync() override;
    void OpenHeroGrowUp(int heroID, grow_up::HeroGrowUpInfoState state, hero::HeroGrowUpMenuType menuType,
                        const List<int>& heroList) override;

private:
    // By value, unlike the const reference of ShowHeroTips: a reference parameter could dangle
    // once the void caller has returned and the task is still running.
    Task<> ShowHeroTipsAsync(Ref<IHeroHeadCard> card);
    Task<> ShowHeroMessageAsync(Ref<hero::IHero> hero);
    // The list is copied for the same reason; a caller may pass a temporary to OpenHeroGrowUp.
    Task<> OpenHeroGrowUpAsync(int heroID, grow_up::HeroGrowUpInfoState state, hero::HeroGrowUpMenuType menuType,
                               List<int> heroList);
};

} // namespace game::hero_widgets
