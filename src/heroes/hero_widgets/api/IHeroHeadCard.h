#pragma once

// The head card of one hero ("UI/Hero/HeroHeadCard"), which teams, modes, summoning and the profile show. What a
// screen sees is chosen by the flags of a HeroHeadData; afterwards it drives the card through IHeroHeadCard:
//
//     const Ref<IHeroHeadCard> card = hero->CreateHeadCard(slot, resources());
//     card->onClick.Add(this, [this](const Ref<IHeroHeadCard>& tapped) { Pick(tapped->hero()); });
//     card->ShowHpMsg(hp, hpMax, true);
//
// A recycled list binds a cell to a HeroHeadData per row (ILoopItem). Every factory gives null, after an error line,
// when the template lacks the card.

#include "base/Enum.h"
#include "base/Event.h"
#include "base/List.h"
#include "battle/rules/properties/PlaceFightEnum.h"
#include "economy/reward/api/ICountableGrid.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <string>

namespace game {
class Camera;
}

namespace game::hero {
class IHero;
}

namespace game::hero_widgets {

class IHeroHeadCard;

/// Which origin text the link label shows.
GAME_ENUM(LianXieType, None = 0, God = 1, Country = 2, Blood = 3, Identity = 4);
GAME_ENUM(HeroHeadBgImg, blue = 1, grew = 2);

using HeadCardAction = Event<const Ref<IHeroHeadCard>&>;

/// What a head card shows; everything but isPlayerHero is off at creation. A card keeps the record it was given and
/// writes isHighLight and isShowRelation back into it.
class HeroHeadData final : public Object {
public:
    /// Raises clickEvent.
    void Click(const Ref<IHeroHeadCard>& card) { clickEvent.Raise(card); }
    /// Raises heroGrowUpClose.
    void HeroGrowUpClose(const Ref<IHeroHeadCard>& card) { heroGrowUpClose.Raise(card); }

    /// Null: the card only keeps the record.
    Ref<hero::IHero> hero;
    bool IsShowPosition = false;
    bool isShowLevel = false;
    bool isInFightState = false;
    bool ChuZhengZhong = false;
    bool isHighLight = false;
    bool isShowStar = false;
    /// Only without a link label.
    bool isShowBattleValue = false;
    bool isDead = false;
    /// The bar reads HP_Current over HP_Max of pros, full unless both are there.
    bool isShowHp = false;
    bool isShowRelation = false;
    bool isShowJobSign = false;
    LianXieType LianXie = LianXieType::None;
    battle::PropertySet pros;
    bool canClickToPortity = false;
    bool canPressToPortity = false;
    HeadCardAction clickEvent;
    /// The hero is looked up among the player's own by its GUID; otherwise it is shown as given.
    bool isPlayerHero = true;
    /// All four channels 0 keeps the template's colour.
    Color headNameColor{0, 0, 0, 0};
    std::string headBgId;
    /// Raised when a grow-up window that a long press opened closes.
    HeadCardAction heroGrowUpClose;
    Vector3 lowHpEffPos;
    bool IsShowLianXie = false;
    bool IsSimpleLianXie = false;
    /// The team (0-2) of the simple fetter layout.
    int NowTeamIndex = 0;
    bool isSpecial = false;
    List<std::string> skillIcons_1;
    List<std::string> skillIcons_2;
    List<std::string> skillIcons_3;
    bool IsForceHeadGray = false;
};

class IHeroHeadCard : public ICountableGrid {
public:
    /// The record of the last SetData; null before.
    virtual Ref<HeroHeadData> headData() const = 0;
    virtual Ref<hero::IHero> hero() const = 0;
    /// The hero's relation value, as the card last read it.
    virtual int relationValue() const = 0;
    /// Where a drag puts the card back.
    virtual Ref<Node> OriParent() const = 0;
    virtual void OriParent(const Ref<Node>& parent) = 0;

    /// A tap no longer opens the grow-up window.
    virtual void CloseOnClickEvent() = 0;
    /// Raises the portrait while fighting; nothing happens when the state does not change.
    virtual void SwitchFightState(bool toFight) = 0;
    virtual void HighLight() = 0;
    virtual void HighLightOff() = 0;
    virtual void ShowRelation() = 0;
    /// Keeps the world position.
    virtual void SetParentObj(const Ref<Node>& parent) = 0;
    virtual void SetLocalPostion(Vector3 pos) = 0;
    virtual void ChangeBGImg(HeroHeadBgImg type) = 0;
    virtual void OpenRaycast() = 0;
    virtual void CloseRaycast() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void ScaleSelf(float scale) = 0;
    virtual void ShowCloseIcon() = 0;
    virtual void SetDeadState(bool isDead) = 0;
    virtual void ShowBattleValueForMyCard() = 0;
    virtual void HideBattleValueShow() = 0;
    virtual void ShowBattleValueForOtherPlayerCard(int64_t battleValue) = 0;
    /// Destroys the card at once.
    virtual void Clear() = 0;
    virtual void ShowHpMsg(float currentHp, float MaxHp, bool isDoTween) = 0;
    /// The low-HP overlay follows the bar from now on; call it once per card.
    virtual void ShowLowHpEffect(int depth) = 0;
    /// Keeps the low-HP effect inside a scroll rect.
    virtual void SetEffectInRect(const Ref<Camera>& rootCamera, const Ref<Node>& rect) = 0;
    virtual void ShowSpecial(bool b) = 0;
    virtual void ChangeHeadNameColor(Color color) = 0;
    /// Whole bars above the first show as a count: 2.5 shows "*2" and half a bar.
    virtual void ShowMpMsg(float mpPrcent, bool isDoTween) = 0;

    // Presets: what screens set together.

    /// A plain portrait: the grey background, no battle value.
    void ShowPlain() {
        ChangeBGImg(HeroHeadBgImg::grew);
        HideBattleValueShow();
    }
    /// A fighter's HP bar, the head greyed once no HP is left.
    void ShowFighterHp(double currentHp, double maxHp, bool isDoTween) {
        SetDeadState(currentHp <= 0);
        ShowHpMsg(static_cast<float>(currentHp), static_cast<float>(maxHp), isDoTween);
    }
    /// A fighter's first showing: the low-HP effect, which then follows the bar, and the bar at once.
    void ShowFighter(double currentHp, double maxHp, int lowHpDepth = 0) {
        SetDeadState(currentHp <= 0);
        ShowLowHpEffect(lowHpDepth);
        ShowHpMsg(static_cast<float>(currentHp), static_cast<float>(maxHp), false);
    }

    /// Raised with the card on a tap of its close icon.
    HeadCardAction closeIconEvent;
    /// Raised with the card on a tap, unless OnClickOnlyAction is set.
    HeadCardAction onClick;
};

/// The head of a template that the player does not own ("UI/Hero/HeroNotOwnHeadCard").
class IHeroNotOwnHeadCard {
public:
    virtual ~IHeroNotOwnHeadCard() = default;

    Event<const Ref<IHeroNotOwnHeadCard>&> onClick;
};

} // namespace game::hero_widgets
