#pragma once

// The price ladder of card-point goods, and the player's payments for real money.

#include "records/shop/Purchases.h"
#include "ui/windows/View.h"

namespace game {
class ScrollView;
}

namespace game::shop {

/// "ShopChipDescription": every step of a ladder, with its purchases and its price.
class ShopChipDescription final : public View {
public:
    static void Describe(Class<ShopChipDescription>& c);

    Ref<Node> itemRoot;
    Ref<ScrollView> scroll;

protected:
    void CreateImp() override;
    void OnStart() override;

private:
    Task<> DelayShow();
};

/// One step of the ladder: "UI/Shop/UIShopChipItem".
class UIShopChipItem final : public UIItemWidget {
public:
    static void Describe(Class<UIShopChipItem>& c);

    void SetData(int min, int max, int cost);

    Ref<Label> chipMin;
    Ref<Label> chipMax;
    Ref<Label> chipCost;
};

/// "ShopChipUpdate": the price of the step that a purchase has just reached.
class ShopChipUpdate final : public View {
public:
    static void Describe(Class<ShopChipUpdate>& c);

    Ref<Label> cardDesc;
    Ref<Label> price;

protected:
    void CreateImp() override;
};

/// The list of payments inside the shop's description box.
class PayRecordRootUI final : public UIItemWidget {
public:
    static void Describe(Class<PayRecordRootUI>& c);

    Ref<Node> recordRoot;

protected:
    void OnCreate() override;
};

/// One payment: "UI/Public/RechargeItemUI".
class PayRecordItemUI final : public UIItemWidget {
public:
    static void Describe(Class<PayRecordItemUI>& c);

    void SetData(const Ref<ShopRecord>& record);

    Ref<Label> moneth;
    Ref<Label> day;
    Ref<Label> cost;
    Ref<Label> get;
    Ref<Label> eWaiGet;
    Ref<ShopRecord> data;
};

} // namespace game::shop
