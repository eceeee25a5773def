#pragma once

#include "battle/team/TeamLogic.h"
#include "ui/core/UIItemWidget.h"

#include <optional>

namespace game {
class Image;
class Label;
class Slider;
struct hero_ITEM;
} // namespace game

namespace game::team {

/// A hero in a slot of the pre-battle window: head, quality, level and, where the mode keeps it, the HP left. It keeps
/// only what its last Init gave it; its owner makes a new one on every refresh.
class BattlePreviewHeroHeadUI final : public UIItemWidget {
public:
    static void Describe(Class<BattlePreviewHeroHeadUI>& c);

    /// An empty entry hides the head. `isSp` marks a hero that the mode singles out.
    void Init(const Ref<hero::HeroBattleDataExt>& hero, bool isShowHp, bool isSp, std::optional<ProValues> pros);
    void Init(const Ref<hero::IHero>& hero, bool isShowHp, std::optional<ProValues> pros);

    void ShowHead();
    void ShowQuality();
    void ShowLevel();
    /// Without values the bar is full; a hero at 0 HP is greyed.
    void ShowHp(bool isShowHp, const std::optional<ProValues>& pros);

    Ref<hero::IHero> hero;
    Ref<hero::HeroBattleDataExt> heroData;
    Ref<hero_ITEM> heroItem;

private:
    void ShowAll(bool isShowHp, const std::optional<ProValues>& pros);

    Ref<Image> qualityBox;
    Ref<Image> headIcon;
    Ref<Label> level;
    Ref<Node> levelRoot;
    Ref<Slider> hpSlider;
    Ref<Node> spImg;
};

/// A stage monster in a wave of the pre-battle window. A tap opens its details beside it.
class BattlePreviewMonsterHeadUI final : public UIItemWidget, public IMonsterHeadInit {
public:
    static constexpr double UnknownHP = -1;

    static void Describe(Class<BattlePreviewMonsterHeadUI>& c);

    /// `currentHP` is UnknownHP when the mode does not keep it; the bar is then full.
    void Init(const Ref<replay::BattleMsgData>& monster, bool isShowHp, double currentHP) override;
    void InitEmptyMonster();
    void ShowMsg();

    Ref<replay::BattleMsgData> monsterData;

private:
    Ref<Image> head;
    Ref<Slider> hp;
    Ref<Label> level;
    Ref<Node> levelRoot;
    Ref<Node> specialSign;
};

} // namespace game::team
