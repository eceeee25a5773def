#pragma once

// The rune cell, alone (weapon holes, tips, the factory pages) or in recycled rune lists; and its small parts.

#include "base/Callback.h"
#include "economy/backpack/api/IItemGrid.h"
#include "heroes/weapons/WeaponRecords.h"
#include "ui/core/UIItemWidget.h"
#include "ui/widgets/lists/ILoopItem.h"

namespace game {
class Canvas;
}

namespace game::weapon {

class AttributeItemUI;
class RuneItemUI;
class SkillSmallItemUI;

/// A property's name on a row of a rune, which shows the value in a text of its own: the property's line without a
/// value, less the room that the line leaves for one ("Base Attack", not "Base Attack ").
std::string RuneRowName(ProType type);
/// Rows of a rune template's rates: percentages times 100 with "%", amounts cut to whole numbers.
void ShowRuneRates(const List<Ref<AttributeItemUI>>& rows, const rune_attribute_ITEM& row);
/// The rows of a rune's rates before and after a change of its row, each beside the other, as ShowRuneRates shows
/// them; a rate that is 0 on both rows has no row.
void ShowRuneRateChange(const List<Ref<AttributeItemUI>>& rows, const rune_attribute_ITEM& before,
                        const rune_attribute_ITEM& after);
/// The special attribute of the rune's type at the top level, grey unless the rune is at the top.
void ShowSpecialAttribute(const Ref<AttributeItemUI>& special, const RuneItem& rune);

/// One cell of a rune list.
struct RuneItemUIData : Object {
    bool isSelected = false;
    Ref<RuneItem> runeItem;
    Action<const Ref<RuneItemUI>&> clickAction;
    Action<Guid> refreshRuneItemEvent;
    /// Set by the cell that shows it, so that the list's owner can move the marker.
    Action<bool> selectChangeAction;
};

class RuneItemUI final : public UIItemWidget, public ILoopItem {
public:
    static void Describe(Class<RuneItemUI>& c);
    static constexpr const char* Path = "UI/Weapon/RuneItemUI";

    /// An empty slot for null.
    void InitOrRefresh(const Ref<RuneItem>& rune, Action<const Ref<RuneItemUI>&> clickAction);
    void SetData(const Value& data, int index) override;
    void SetSelect(bool isSelect);
    bool isSelect() const { return mIsSelect; }
    const Ref<RuneItem>& refRune() const { return mRefRune; }
    /// Its own rectangle, and the root canvas of the window that holds it; each looked up once.
    Ref<Node> rect();
    Ref<Canvas> canvas();

    void RefreshCurrent();
    void RefreshEquip();
    void RefreshHero(const Ref<RuneItem>& rune);
    void RefreshLevel();
    void RefreshEnergy();
    void RefreshFightScore();
    void RefreshAttribute();
    void OnRefreshAction(Guid id);
    /// Shows how much more, or less, this rune scores than the other.
    void CompareFightScore(const Ref<RuneItem>& other);

    void OnClick();
    void AddClick();
    void ChangeClick();

    void InitShow();
    void ShowLock(bool b) { SetActive(m_lock, b); }
    void ShowLevel(bool b) { SetActive(levelBGImage, b); }
    void ShowPlainFlag(bool b) { SetActive(plainFlagObj, b); }
    void ShowChangeFlag(bool b) { SetActive(changeFlagObj, b); }
    void ShowAddObj(bool b) { SetActive(addObj, b); }
    void ShowReplaceObj(bool b) { SetActive(replaceObj, b); }

    Ref<Label> nameText;
    Ref<Label> fightScoreText;
    Ref<Image> runeIcon;
    Ref<Image> qualityFrameimg;
    Ref<Node> rarityImg;
    Ref<Label> levelText;
    Ref<Node> levelBGImage;
    Ref<Image> energyIcon;
    Ref<Label> energyText;
    Ref<Node> select;
    Ref<Node> equip;
    Ref<Node> energyImgItemsRoot;
    List<Ref<AttributeItemUI>> attributes;
    Ref<Node> m_lock;
    Ref<Node> m_conent;
    Ref<Node> m_powerUpObj;
    Ref<Node> m_powerDownObj;
    Ref<Label> m_powerUpText;
    Ref<Label> m_powerDownText;
    Ref<Label> m_countText;
    Ref<Node> heroHeadRoot;
    Ref<Node> changeFlagObj;
    Ref<AttributeItemUI> specialAtt;
    Ref<Node> plainFlagObj;
    /// Before the level.
    std::string m_lvMsg;
    Ref<SkillSmallItemUI> m_skillSmallItemUI;
    /// Handed to the callbacks of an empty slot.
    int itemIndex = 0;
    /// A tap also opens the rune's floating tip.
    bool showTip = false;
    Ref<Node> addObj;
    Ref<Node> replaceObj;

    Action<int> holeClick;
    Action<int> lockClick;
    Action<const Ref<RuneItemUI>&> addClickAction;
    Action<const Ref<RuneItemUI>&> changeClickAction;

private:
    void OnCreate() override;
    void OnDisable() override;

    Ref<RuneItem> mRefRune;
    Action<const Ref<RuneItemUI>&> mClickAction;
    bool mIsSelect = false;
    Ref<RuneItemUIData> mRuneItemUIData;
    Action<Guid> mRefreshRuneItemEvent;
    Weak<Node> _rect;
    Weak<Canvas> _canvas;
};

/// One energy point of a rune.
class EnergyImageItem final : public UIItemWidget {
public:
    static void Describe(Class<EnergyImageItem>& c);
    static constexpr const char* Path = "UI/Weapon/EnergyImageItem";

    void SetData(const Ref<RuneItem>& item);
    /// One pip per energy point under `parent`, made through `resource`.
    static void CreateEnergyImageItems(const Ref<RuneItem>& item, const Ref<Node>& parent, UIItemWidget& owner);

    Ref<Image> iconImage;
};

GAME_ENUM(EEnergyType, Energy_Background = 0, Energy_Normal = 1, Energy_Increase = 2, Energy_Decrease = 3);

/// An energy marker, coloured by kind.
class EnergyItemUI final : public UIItemWidget {
public:
    static void Describe(Class<EnergyItemUI>& c);
    static constexpr const char* Path = "UI/Weapon/EnergyItemUI";

    void SetType(EEnergyType energyType);

    Ref<Image> normalImage;
    Color normalColor = Color::White;
    Color increaseColor = Color::White;
    Color decreaseColor = Color::White;
};

/// The level and rarity over a rune in the backpack's item cell.
class RuneItemGridInfoUI final : public UIItemWidget, public backpack::IItemGridTip {
public:
    static void Describe(Class<RuneItemGridInfoUI>& c);

    void SetData(const Ref<backpack::IItem>& data) override;

    Ref<Node> rarityImg;
    Ref<Label> levelText;
};

} // namespace game::weapon
