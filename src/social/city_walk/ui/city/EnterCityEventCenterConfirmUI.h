#pragma once

// The panel that comes up over the city when a hero is touched: who it is, its favour, its mood and its keepsakes with
// the collected ones marked. Enter plays the hero's greeting over its place and opens the event player.

#include "ui/core/UIItemWidget.h"

namespace game {
class Slider;
}
namespace game::backpack {
class IItemGrid;
}

namespace game::city_walk {

class CityWalkMainUI;
class CityWalkActionMainUI;

class EnterCityEventCenterConfirmUI final : public UIItemWidget {
public:
    static void Describe(Class<EnterCityEventCenterConfirmUI>& c);

    void Show(int heroID);
    void Hide() { node()->SetActive(false); }
    /// Draws the panel for that hero, when it stands in the city.
    void InitMsg(int heroID, int newValue);
    void SetCollectState();
    void EnterCenter();
    void ShowHeroRelationReward();

    int HeroID() const { return heroID; }
    const List<Ref<backpack::IItemGrid>>& Grids() const { return grids; }

    Ref<CityWalkMainUI> mainUI;
    Ref<Node> heroHeadRoot;
    Ref<Label> name;
    Ref<Label> godName;
    Ref<Slider> relationNumSlider;
    Ref<Label> relationNumTxt;
    Ref<Label> RelationName;
    Ref<Label> relationLevelTxt;
    Ref<Image> NextRelationLevelImg;
    Ref<Node> xinWuRoot;
    Ref<Image> mood;

private:
    void OnCreate() override;
    Task<> EnterCenterAsync();
    /// Only the hero shown is drawn again.
    void OnRelationChanged(int heroID, int value);

    int heroID = 0;
    Ref<CityWalkActionMainUI> actionMainObj;
    bool greetingOver = false;
    List<Ref<backpack::IItemGrid>> grids;
};

} // namespace game::city_walk
