#pragma once

// The rune-type filter of the rune bag: one row per type, and the panel that lists them.

#include "base/Callback.h"
#include "base/Enum.h"
#include "heroes/weapons/WeaponRecords.h"
#include "ui/core/UIItemWidget.h"
#include "ui/widgets/lists/ILoopItem.h"

namespace game {
class ALoopList;
}

namespace game::weapon {

class RuneTypeItemUI;

/// A rune type as the filter shows it.
struct RuneTypeItemData : Object {
    int runeID = 0;     // a rune template of the type
    int runeTypeID = 0; // -1 stands for every type
    int number = 0;     // how many runes of it the bag holds

    std::string name() const { return RuneName(runeID); }
    std::string desc() const { return RuneTypeDesc(runeTypeID); }
    Ref<rune_attribute_ITEM> item() const { return rune_attribute_Table::Find(runeID); }
    /// -1 without a row.
    int type() const;
};

struct RuneTypeItemUIData : Object {
    Ref<RuneTypeItemData> runeTypeData;
    Action<const Ref<RuneTypeItemUI>&> callback;
};

class RuneTypeItemUI final : public UIItemWidget, public ILoopItem {
public:
    static void Describe(Class<RuneTypeItemUI>& c);

    void Show(const Ref<RuneTypeItemData>& data, Action<const Ref<RuneTypeItemUI>&> callback);
    void SetData(const Value& data, int index) override;
    void OnClick();

    static constexpr int CountText = 3924;

    Ref<Label> numberText;
    Ref<Label> nameText;
    Ref<Image> iconImage;
    Ref<Label> descText;
    Ref<Node> maskImg;
    Ref<RuneTypeItemData> refRuneTypeData;
    Action<const Ref<RuneTypeItemUI>&> clickCB;
};

/// The filter's tip panel, no taller than `maxHeight`.
class RuneTypeFilterTipsItemUI final : public UIItemWidget {
public:
    static void Describe(Class<RuneTypeFilterTipsItemUI>& c);

    void InitOrReset(const List<Ref<RuneTypeItemData>>& filterList, Action<const Ref<RuneTypeItemUI>&> callback);

    Ref<Node> runeTypeItemsRoot;
    float maxHeight = 400;
    Ref<ALoopList> runeTypeItemList;

private:
    void OnLateUpdate() override;
};

GAME_ENUM(ERuneButtonType, Fight_Score = 0, Level = 1, Energy = 2, Attack = 3, HP = 4, Attack_Assist = 5,
          HP_Assist = 6);
GAME_ENUM(EEnterType, Change_Rune_View = 0, Upgrade_Rune_View = 1, Refine_Rune_View = 2);

/// A sort button that no window places yet.
class RuneTypeButtonItemUI final : public UIItemWidget {
public:
    static void Describe(Class<RuneTypeButtonItemUI>& c);

    void Init(ERuneButtonType type, EEnterType enterType, const Ref<Node>& parentTransform);
    void OnClickBtn() {}

    Ref<Label> nameText;
    ERuneButtonType mType = ERuneButtonType::Fight_Score;
    EEnterType mEnterType = EEnterType::Change_Rune_View;
    Ref<Node> mParentTransform;
};

} // namespace game::weapon
