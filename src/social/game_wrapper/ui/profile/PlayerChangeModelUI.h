#pragma once

// The choice of the hero that stands for the player: the owned heroes as cards, those that may not be chosen greyed.
// The current model is marked at the start; confirming sends the new one to the server.

#include "ui/windows/View.h"

namespace game::hero_list {
class IHeroCardList;
}

namespace game::hero_widgets {
class IHeroCard;
}

namespace game::game_wrapper {

class PlayerChangeModelUI final : public View {
public:
    static constexpr const char* UIName = "PlayerChangeModelUI";

    static void Describe(Class<PlayerChangeModelUI>& c);

    void OnClickMyHeroCard(const Ref<hero_widgets::IHeroCard>& card);
    void OnClickNotownCard(const Ref<hero_widgets::IHeroCard>& card);
    void OnConfirm();
    void OnCancel();
    void OnClickClose();

    const Ref<hero_widgets::IHeroCard>& selected() const { return cardSelected; }

private:
    void CreateImp() override;
    void OnStart() override;

    Ref<Node> objSeleceted;
    Ref<hero_list::IHeroCardList> cardList;
    Ref<hero_widgets::IHeroCard> cardSelected;
};

} // namespace game::game_wrapper
