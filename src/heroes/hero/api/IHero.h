#pragma once

// One hero as every feature sees it. The hero logic builds one per owned hero; growth systems never write a hero's
// attributes, they register a contributor (below) and mark the hero dirty:
//
//     heroes->RegisterCalculateProsTemplates(ProFrom_Type::Weapon, this);   // once, from Awake or Load
//     hero->CalculateSkills(SkillFrom_Type::All);                            // when its skills changed
//     hero->RefreshBattle();                                                 // when its attributes changed
//
// Attributes, skills and the battle value are computed lazily and cached: several changes in one frame cost one
// recomputation in the next frame, unless something reads the battle value in between. A map that a hero handed out
// is never changed afterwards; the next recomputation makes new ones.
//
// A contributor's GetPros gives flat amounts under base types, and card percents (33, 34, 40, 41) and total percents
// (36-39) as fractions. Card percents scale the card's own base value, total percents the whole sum after the card
// percents. It may be asked many times per frame, must not change the hero, and may give nothing (an empty map).

#include "base/Dict.h"
#include "base/Guid.h"
#include "base/Ref.h"
#include "battle/rules/properties/PlaceFightEnum.h"
#include "battle/rules/properties/ProTypeItem.h"
#include "heroes/hero/api/HeroEnum.h"
#include "heroes/hero/api/IHeroWidgets.h"
#include "records/hero/DBHero.h"

#include <cstdint>
#include <string>

namespace game {
class Image;
}

namespace game::backpack {
class IITemTemplate;
}

namespace game::hero {

using battle::PropertySet;
using battle::ProType;
using battle::ProTypeItem;
/// Skill id to level.
using SkillLevels = Dict<int, int>;

class IHeroPublic {
public:
    virtual ~IHeroPublic() = default;

    /// The stored record, shared with the hero logic.
    virtual Ref<DBHero> dbHero() const = 0;
    /// The template's battle position class.
    virtual int BattlePostion() const = 0;
    virtual Guid guid() const = 0;
    /// The template id.
    virtual int resID() const = 0;
    virtual int gender() const = 0;
    virtual int job() const = 0;
    virtual int from() const = 0;
    virtual int species() const = 0;
    virtual int country() const = 0;

    // Both recompute first when the hero is dirty.
    virtual int64_t BattleValue() = 0;
    /// Without the skills.
    virtual int64_t OriginalBattleValue() = 0;
    /// Marks the hero dirty and recomputes it in the next frame.
    virtual void RefreshBattle() = 0;

    /// The card attributes must be recomputed.
    virtual bool cardBattleChange() const = 0;
    virtual void cardBattleChange(bool value) = 0;

    /// The final attributes of all sources.
    virtual PropertySet GetPublicPro() = 0;
    /// The card's own base attributes.
    virtual PropertySet GetCardPro() = 0;
    /// The card attributes with only the card percents applied, as last computed.
    virtual PropertySet GetShowCardPro() const = 0;
    /// The sums of all sources per type before any percent is applied, as last computed: call GetPublicPro() first
    /// when it must be current.
    virtual PropertySet GetAllOriginaPro() const = 0;
    /// A snapshot for a battle or for another player's view.
    virtual Ref<HeroBattleDataExt> GetHeroBattleDataExt() = 0;
    /// The base-type attributes of the sources in `mask`. Card and All are cached; any other mask is computed afresh.
    virtual PropertySet GetPro(ProFrom_Type mask = ProFrom_Type::All) = 0;
    /// All is cached; any other source is computed afresh.
    virtual SkillLevels GetSkills(SkillFrom_Type type = SkillFrom_Type::All) = 0;

    // The same caches read in place, for loops that weigh many changes against one hero: each is brought up to date
    // as its copy would be, and what it refers to changes when the hero is recomputed.

    virtual const PropertySet& PublicProView() = 0;
    virtual const PropertySet& CardProView() = 0;
    virtual const PropertySet& AllOriginaProView() const = 0;
    /// The skills of all sources.
    virtual const SkillLevels& SkillsView() = 0;
    /// With All it replaces the cached skills and announces them.
    virtual SkillLevels CalculateSkills(SkillFrom_Type type = SkillFrom_Type::All) = 0;

    /// The card attributes that the Card source computed last.
    virtual PropertySet tempPros() const = 0;
    virtual void tempPros(PropertySet value) = 0;

    /// The flat amount that a percent gives this hero, against its card attributes; a base type comes back as it is.
    /// Null for null.
    virtual Ref<ProTypeItem> GetCardProValueByType(const Ref<ProTypeItem>& item) = 0;
};

class IHero : public IHeroPublic {
public:
    /// The display name.
    virtual std::string name() const = 0;
    /// The colour class of its star; None, after an error line, for a star without a star-up row.
    virtual StarType starType() const = 0;
    /// The experience inside the current level.
    virtual int64_t exp() const = 0;
    virtual int quality() const = 0;
    /// Writes the experience inside the level on the client only, as a screen's undo does.
    virtual void SetExp(int64_t exp) = 0;
    /// Marks the attributes and the battle value for recomputing.
    virtual void SetProsFlg(bool flag) = 0;

    /// Puts the head picture of a template into `image`; nothing for a template without rows.
    virtual void LoadImg(int cardId, const Ref<Image>& image) const = 0;
    /// Whether any registered equip checker lets this hero wear the item.
    virtual bool CanEquip(const Ref<backpack::IITemTemplate>& itemTemplate) = 0;

    /// This hero's card, made through the caller's set; null while the hero screens are not in the game.
    Ref<hero_widgets::IHeroCard> CreateCard(const Ref<Node>& parent, const Ref<ResourceSet>& res) {
        const Ref<IHeroWidgets> widgets = IHeroWidgets::singleton();
        return widgets ? widgets->CreateCard(Ref<IHero>(this), parent, res) : nullptr;
    }
    /// This hero's head card with its name hidden; with `isMine` false it shows a temporary copy of the record.
    Ref<hero_widgets::IHeroHeadCard> CreateHeadCard(const Ref<Node>& parent, const Ref<ResourceSet>& res,
                                                    bool isMine = true) {
        const Ref<IHeroWidgets> widgets = IHeroWidgets::singleton();
        return widgets ? widgets->CreateHeadCard(Ref<IHero>(this), parent, res, isMine) : nullptr;
    }
    Ref<hero_widgets::IHeroHeadCard> CreateHeadCard_2(const Ref<Node>& parent, const Ref<ResourceSet>& res) {
        const Ref<IHeroWidgets> widgets = IHeroWidgets::singleton();
        return widgets ? widgets->CreateHeadCard_2(Ref<IHero>(this), parent, res) : nullptr;
    }
    Ref<hero_widgets::IHeroHeadCard> CreateHeadCard_3(const Ref<Node>& parent, const Ref<ResourceSet>& res) {
        const Ref<IHeroWidgets> widgets = IHeroWidgets::singleton();
        return widgets ? widgets->CreateHeadCard_3(Ref<IHero>(this), parent, res) : nullptr;
    }
    /// The head card of another template that carries one.
    Ref<hero_widgets::IHeroHeadCard> CreateCustomHeadCard(const Ref<Node>& parent, const std::string& resourcePath,
                                                          const Ref<ResourceSet>& res) {
        const Ref<IHeroWidgets> widgets = IHeroWidgets::singleton();
        return widgets ? widgets->CreateCustomHeadCard(Ref<IHero>(this), parent, resourcePath, res) : nullptr;
    }
    /// Opens "HeroMessageUI" on this hero; nothing while it is not in the game.
    void ShowHeroMessage() {
        if (const Ref<IHeroWidgets> widgets = IHeroWidgets::singleton())
            widgets->ShowHeroMessage(Ref<IHero>(this));
    }
};

/// A source of attributes, registered under its bit.
class ICalculateProsTemplates {
public:
    virtual ~ICalculateProsTemplates() = default;
    virtual PropertySet GetPros(IHeroPublic& hero) = 0;
};

/// A source of skills. When two sources name the same skill, the one registered later wins.
class IGetSkillTemplates {
public:
    virtual ~IGetSkillTemplates() = default;
    virtual SkillLevels GetSkills(IHeroPublic& hero) = 0;
};

/// Says whether a hero may wear an item of the feature that registered it.
class IHeroItem {
public:
    virtual ~IHeroItem() = default;
    virtual bool CanEquip(const Ref<backpack::IITemTemplate>& itemTemplate, IHero& hero) = 0;
};

} // namespace game::hero
