#pragma once

// The boss button of the main-line screen and its countdown: grey while the boss must wait or the player is too weak,
// with an effect once it can be fought. The press itself is the screen's.

#include "engine/scene/Routine.h"
#include "ui/core/UIItemWidget.h"

namespace game::hero {
class IHeroPublic;
class HeroSynBaseData;
enum class eHeroChangeType;
} // namespace game::hero
namespace game::team {
class ITeam;
enum class TeamMapType;
} // namespace game::team

namespace game::main_line {

class MainLineUI;

class DataViewUI final : public UIItemWidget {
public:
    static constexpr const char* EffectName = "Ui_CommonAnNiu_Ty_02";

    static void Describe(Class<DataViewUI>& c);

    /// After a move to a new stage.
    void ShowBthFightTxt(int id);
    /// Once the battle value has been recomputed.
    Task<> UpdateBv();
    void ShowFightBtnEffect();
    void HideFightBtnEffect();
    /// A panel over the screen keeps the effect off until ShowHideEffect.
    void HideShowEffect();
    void ShowHideEffect();
    void UpdateUIShow(bool isInit);
    void UpdateLeftSecond(int leftTimeTemp);

    Ref<Label> LeftSecondText;
    Ref<Node> leftSecondRoot;
    Ref<Node> btn_zhanDou;
    Ref<Node> btnFightEffectRoot;
    Ref<MainLineUI> mainlineUI;
    Ref<Node> effGO;
    bool IsShowFightEffect = false;
    bool isLimitShow = false;

private:
    void OnCreate() override;
    void OnStart() override;

    bool IsOpenBy(int64_t battleValue) const;
    void Grey(bool gray);
    void OnTemaChange(team::TeamMapType type);
    void OnHeroChange(hero::eHeroChangeType flag, const Ref<hero::IHeroPublic>& hero,
                      const Ref<hero::HeroSynBaseData>& value);
    Routine PerSecond();

    Ref<team::ITeam> team;
    int leftSecondUpdateTime = 0;
    int64_t bv = 0;
    bool isOver = false;
};

} // namespace game::main_line
