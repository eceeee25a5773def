#pragma once

// The phone: choose one of the player's heroes, then a place of the city, and call the hero there for a price that
// rises with the calls of the period. The city holds one hero that came by a call; a new call replaces it.

#include "ui/windows/View.h"

namespace game::money {
class MoneyIconUI;
}

namespace game::city_walk {

class CityWalkPlaceItem;
class CityWalkTongXunUIData;

class CityWalkTongXunUI final : public View {
public:
    static void Describe(Class<CityWalkTongXunUI>& c);

    /// The price of the next call: the list's entry for the calls made, the last one from then on.
    static int Price(int callsMade);

    void OnHeroSelect(int heroID);
    void OnPlaceSelect(const Ref<CityWalkPlaceItem>& item);
    void TongXunHero();

    Ref<Node> SelectHeroObj;
    Ref<Node> cardRoot;
    Ref<Node> SelectPlaceObj;
    Ref<Node> placeRoot;
    Ref<Node> selectPlaceDownObj;
    Ref<money::MoneyIconUI> moneyIcon;
    Ref<Label> costTxt;
    Ref<Node> tongXunBtn;

private:
    void CreateImp() override;
    void CreateImp(const Value&) override { CreateImp(); }
    Task<> TongXunHeroAsync();
    Task<> SendCall();
    bool CanPay() const;

    Ref<CityWalkTongXunUIData> data;
    int heroID = 0;
    Ref<CityWalkPlaceItem> SelectPlaceItem;
    bool IsSelectPlace = false;
};

} // namespace game::city_walk
