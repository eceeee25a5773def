#pragma once

#include "engine/scene/Routine.h"
#include "ui/windows/View.h"

#include <optional>

namespace game {
class ICardModel;
class Label;
struct model_ITEM;
} // namespace game

namespace game::grow_up {

/// A hero's full portrait with its voice credit, opened from the grow-up window's card panel with the template id as
/// its value. Its camera draws the portrait's layers while it is open.
class CardShowUI final : public View {
public:
    static void Describe(Class<CardShowUI>& c);

    void LiHuiHero(int resID);
    Task<> ShowHeroModel(Ref<model_ITEM> modelItem);
    void CloseLiHuiClick();
    void HideHeroCardShowUI(bool showGreenBg);
    void ShowHeroCardShowUI();

    const Ref<ICardModel>& playerLihui() const { return _playerLihui; }

    Ref<Label> CVText;
    Ref<Node> HeroLiHuiObj;
    Ref<Node> HeroLiHuiAnimObj;
    Ref<Node> playerRoot;
    List<Ref<Node>> hideObjs;
    Ref<Node> greenBg;
    Ref<Node> showUIBtn;

private:
    void CreateImp() override { Build({}); }
    void CreateImp(const Value& value) override;
    void OnEnable() override;
    void OnDisable() override;
    void DestroyImp() override;

    void Build(std::optional<int> heroID);
    Routine InitCamera();

    Ref<ICardModel> _playerLihui;
    std::optional<Task<Ref<ICardModel>>> loading;
    bool _initCamera = false;
};

} // namespace game::grow_up
