#pragma once

// The hero screens make the widgets that show heroes. They register their factories here once they are in the game,
// and the hero logic hands them on (IHeroLogic::CreateSimpleHeroHeadCard and the rest), so that this folder never
// includes a screen. Until then every factory gives null, or false.

#include "base/List.h"
#include "base/Ref.h"
#include "base/Task.h"
#include "framework/Singleton.h"
#include "heroes/grow_up/api/IHeroGrowUp.h"
#include "heroes/hero/api/HeroEnum.h"

#include <functional>
#include <string>

namespace game {
class ICardModel;
class Image;
class Node;
class ResourceSet;
struct Reward;
} // namespace game

namespace game::hero_widgets {
class IHeroCard;
class IHeroHeadCard;
class IHeroNotOwnHeadCard;
class ISimpleHeroHeadCard;
class ISkillGrid;
} // namespace game::hero_widgets

namespace game::hero {

class IHero;
class ISkill;
struct AttributeUpData;

/// Called with the card model once it shows, or with null.
using CardModelLoaded = std::function<void(const Ref<ICardModel>&)>;

class IHeroWidgets : public Singleton<IHeroWidgets> {
public:
    /// A head of a template, owned or not; null after an error line when the template has no such widget.
    virtual Ref<hero_widgets::ISimpleHeroHeadCard> CreateSimpleHeroHeadCard(int heroId, const Ref<Node>& parent,
                                                                            const Ref<ResourceSet>& res) = 0;
    virtual Ref<hero_widgets::ISimpleHeroHeadCard>
    CreateSimpleHeroHeadCard(const Ref<IHero>& hero, const Ref<Node>& parent, const Ref<ResourceSet>& res) = 0;
    /// Whether the head of the template was put into the image.
    virtual bool LoadHeroHead(int heroID, const Ref<Image>& headImg) = 0;
    /// The card of an owned hero; null after an error line.
    virtual Ref<hero_widgets::IHeroCard> CreateCard(const Ref<IHero>& hero, const Ref<Node>& parent,
                                                    const Ref<ResourceSet>& res) = 0;
    /// The card of a template that the player lacks; null when the template has no such widget.
    virtual Ref<hero_widgets::IHeroCard> CreateNotOwnHeroCard(const Ref<Node>& parent, const Ref<ResourceSet>& res,
                                                              int heroID) = 0;
    /// The head card of a hero: with `isMine` the player's own record, otherwise a temporary copy; its name hidden.
    virtual Ref<hero_widgets::IHeroHeadCard> CreateHeadCard(const Ref<IHero>& hero, const Ref<Node>& parent,
                                                            const Ref<ResourceSet>& res, bool isMine) = 0;
    /// The head card of another template ("UI/Hero/HeroHeadCard_2", "_3" or any), of the player's own hero.
    virtual Ref<hero_widgets::IHeroHeadCard> CreateHeadCard_2(const Ref<IHero>& hero, const Ref<Node>& parent,
                                                              const Ref<ResourceSet>& res) = 0;
    virtual Ref<hero_widgets::IHeroHeadCard> CreateHeadCard_3(const Ref<IHero>& hero, const Ref<Node>& parent,
                                                              const Ref<ResourceSet>& res) = 0;
    virtual Ref<hero_widgets::IHeroHeadCard> CreateCustomHeadCard(const Ref<IHero>& hero, const Ref<Node>& parent,
                                                                  const std::string& resourcePath,
                                                                  const Ref<ResourceSet>& res) = 0;
    /// A placeholder slot: the head card without head and quality frame.
    virtual Ref<hero_widgets::IHeroHeadCard> CreateEmptyHeroHeadCard(const Ref<Node>& parent,
                                                                     const Ref<ResourceSet>& res) = 0;
    /// A head card of a template at its starting values, without battle value.
    virtual Ref<hero_widgets::IHeroHeadCard> CreateHeroHeadCard_NotOwn(int heroID, const Ref<Node>& parent,
                                                                       const Ref<ResourceSet>& res) = 0;
    /// The plain head of a template that the player lacks.
    virtual Ref<hero_widgets::IHeroNotOwnHeadCard>
    CreateNotOwnHeroHeadCard(const Ref<Node>& parent, const Ref<ResourceSet>& res, int heroID) = 0;
    /// The node of the card art that a hero reward grants, through the global set.
    virtual Ref<Node> CreateSpecialRewardHeroCard(const Reward& reward, const Ref<Node>& parent) = 0;
    /// The icon of a skill, through the global set.
    virtual Task<Ref<hero_widgets::ISkillGrid>> CreatGridAsync(Ref<ISkill> item, Ref<Node> pTransform) = 0;
    /// The hero's tip beside a head card.
    virtual void ShowHeroTips(const Ref<hero_widgets::IHeroHeadCard>& card) = 0;
    /// The window of a hero's model, attributes and skills.
    virtual void ShowHeroMessage(const Ref<IHero>& hero) = 0;
    virtual Task<Ref<ICardModel>> CreateCardModelByName(Ref<Node> parent, Ref<ResourceSet> resource,
                                                        std::string modelName, CardModelLoaded onModelLoadEnd) = 0;
    virtual Task<Ref<ICardModel>> CreateCardModel2DByName(Ref<Node> parent, Ref<ResourceSet> resource,
                                                          std::string modelName, CardModelLoaded onModelLoadEnd) = 0;
    /// "RelationUI" of a template.
    virtual void ShowHeroRelationUI(int heroID) = 0;
    /// Shows an attribute pop-up, unless one is open already.
    virtual Task<> OpenAttributeUpUIAsync(Ref<AttributeUpData> attributeUpData) = 0;
    /// Shows the relation pop-up that waits, if any, and drops it.
    virtual Task<> OpenRelationUpUIAsync() = 0;
    /// Looks at a new hero first, which drops its new mark, then opens the grow-up window.
    virtual void OpenHeroGrowUp(int heroID, grow_up::HeroGrowUpInfoState state, HeroGrowUpMenuType menuType,
                                const List<int>& heroList) = 0;
};

} // namespace game::hero
