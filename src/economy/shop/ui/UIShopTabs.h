#pragma once

// The three levels of the shop window's tabs: roots ("shop_root"), their groups ("shop_group") and the groups' shops
// ("shop_rule"). A tab shows only while something behind it is open, and a selection flows from root to group to shop
// through the shop manager's current ids. The window owns the UIShopRoot and UIShopGroup objects; the toggles are
// components of the tab buttons.

#include "base/Dict.h"
#include "base/List.h"
#include "economy/shop/api/ShopTemplates.h"
#include "records/activity/BaseActivity.h"
#include "records/shop/ShopData.h"
#include "ui/widgets/tabs/ITabSimpleBtn.h"

#include <functional>

namespace game {
class AToggle;
class ToggleGroup;
class UINodeBaseTween;
} // namespace game

namespace game::shop {

class ShopGroupToggle;
class ShopRootToggle;
class ShopToggle;

class UIShopGroup : public Object {
public:
    void Show(bool show);
    bool OpenCheck() { return !openCheck || openCheck(*this); }
    /// The first open shop tab; with `setEntry` the open tabs show, and an empty selection takes that one.
    bool CheckToggleVisible(bool setEntry);
    /// Each of `toggles` in order, as `SetToggle` takes it.
    void SetToggles(const List<Ref<ShopToggle>>& toggles);
    void SetToggle(const Ref<ShopToggle>& toggle);
    bool FindShop(Shop_Enum type) const { return mToggles.ContainsKey(type); }
    void SetEntry(Shop_Enum type);
    /// Selects the current tab again.
    void ResetEntry();
    void SetCurrent(const Ref<ShopToggle>& toggle) { curToggle = toggle; }
    void Selected(bool selected);
    void SerEntry();
    void ActiveEntry();
    const Ref<ShopGroupToggle>& GroupToggle() const { return mGroupToggle; }
    void GroupToggle(const Ref<ShopGroupToggle>& toggle) { mGroupToggle = toggle; }

    int groupId = 0;
    std::function<bool(UIShopGroup&)> openCheck;
    Ref<activity::BaseActivity> activity; // the time-limited-shop activity that opened the group
    Dict<Shop_Enum, Ref<ShopToggle>> mToggles;
    Ref<ShopToggle> curToggle;

private:
    Ref<ShopGroupToggle> mGroupToggle;
};

class UIShopRoot : public Object {
public:
    void Show(bool show);
    bool OpenCheck() { return CheckGroupVisible(false); }
    bool CheckGroupVisible(bool setEntry);
    /// Each of `toggles` in order, as `SetToggle` takes it.
    void SetToggles(const List<Ref<ShopGroupToggle>>& toggles);
    void SetToggle(const Ref<ShopGroupToggle>& toggle);
    bool FindShop(Shop_Enum type) const;
    void SetEntry(Shop_Enum type);
    Ref<UIShopGroup> FindGroupByGroup(int groupId) const;
    void Selected(bool selected);
    void SerEntry();
    void ActiveEntry();
    const Ref<ShopRootToggle>& RootToggle() const { return mRootToogle; }
    void RootToggle(const Ref<ShopRootToggle>& toggle) { mRootToogle = toggle; }
    const Ref<ShopGroupToggle>& CurToggle() const { return curToggle; }

    int rootId = 0;
    Dict<int, Ref<ShopGroupToggle>> mToggles;

private:
    Ref<ShopRootToggle> mRootToogle;
    Ref<ShopGroupToggle> curToggle;
};

/// The button of one shop. Its grids are created on its first selection and shown only while it is on.
class ShopToggle final : public ITabSimpleBtn {
public:
    static void Describe(Class<ShopToggle>& c);

    void ActiveToggle();
    void InActiveToggle();
    void OnValueChanged(bool isOn) override;
    /// Stays in the layout, invisible and not interactive.
    void Hide();
    void SetActive(bool active);
    void Init();
    void CheckNew();
    void EndNew();
    bool EntryCheck() const { return !entryCheck || entryCheck(ShopType); }
    bool OpenCheck() const { return !openCheck || openCheck(ShopID); }
    bool isOn() const;

    Ref<Node> listRoot;
    Weak<UIShopGroup> shopGroup;
    Ref<AToggle> aToggle;
    bool actived = false;
    std::function<bool(Shop_Enum)> entryCheck;
    std::function<bool(int)> openCheck;
    int ShopID = 0;
    Shop_Enum ShopType = Shop_Enum::None;
    Ref<ShopData> mData;
    bool HasNewHint = false;

protected:
    void OnCreate() override;

private:
    void ProcessItemRemove(const Ref<ShopItem>& item);
};

/// The button of one group, with the panel that shows while it is on.
class ShopGroupToggle final : public ITabSimpleBtn {
public:
    static void Describe(Class<ShopGroupToggle>& c);

    void ActiveToggle();
    void InActiveToggle();
    void OnValueChanged(bool isOn) override;
    void Hide();
    void SetActive(bool active);
    bool isOn() const;

    Ref<Node> listRoot;
    Ref<Node> objRoot;
    Ref<UINodeBaseTween> tween;
    Weak<UIShopRoot> shopRoot;
    Weak<UIShopGroup> ShopGroup;
    Shop_Group_Enum groupType = Shop_Group_Enum::None;
};

/// Beside the tab widget of a root tab.
class ShopRootToggle final : public Component {
public:
    static void Describe(Class<ShopRootToggle>& c);

    /// Takes the tab button and listens to its toggle at once: the window may switch it on, by an entry type, before
    /// the tab's first frame.
    void Take(const Ref<ITabSimpleBtn>& button);
    void ActiveToggle();
    void InActiveToggle();
    void OnToggleChange(bool isOn);
    void SetActive() { node()->SetActive(true); }
    bool isOn() const;

    Ref<ITabSimpleBtn> tab;
    int ShopRoot = 0;

protected:
    void OnStart() override;
};

} // namespace game::shop
