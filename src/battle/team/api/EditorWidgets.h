#pragma once

// Widgets that every team editor shows: the hero information laid out by row while a button is held, that button,
// and the owner names over the slots of a shared team.
//
//     holdButton->OnPointDownAct = Bind(this, [this] { overlay->Show(team->GetHeroBattleDataExts()); });
//     holdButton->OnPointUpAct = Bind(this, [this] { overlay->Hide(); });

#include "base/Callback.h"
#include "battle/team/api/ITeam.h"
#include "engine/input/PointerEvents.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class CanvasGroup;
class Image;
class Label;
} // namespace game

namespace game::team {

/// One slot's hero in the overlay, with the attack and health that a front hero gains from the two behind it.
class TeamHeroMsgUI final : public UIItemWidget {
public:
    static void Describe(Class<TeamHeroMsgUI>& c);

    /// An empty slot keeps its place and shows nothing.
    void SetData(const Ref<hero::HeroBattleDataExt>& ext, double ad, double hp);
    void UpdateAddition(const Ref<hero::HeroBattleDataExt>& data, double ad, double hp);

    Ref<Image> careerImg;
    Ref<Label> nameTxt;
    Ref<Label> battleValue;
    Ref<Label> ad_aTxt;
    Ref<Label> hp_aTxt;
    Ref<Label> ad_addtionTxt;
    Ref<Label> hp_additionTxt;
    Ref<CanvasGroup> canvasGroup;

private:
    Routine LoadJob(int job);
};

/// The team's heroes by row, while the hold button is pressed.
class TeamMessageUI final : public UIItemWidget {
public:
    static void Describe(Class<TeamMessageUI>& c);

    /// Nine entries by slot; nothing while it is shown already.
    void Show(const HeroBattleDataExts& heros);
    void Hide();

    /// One parent per row.
    List<Ref<Node>> heroMsgItemRoot;
    bool IsShow = false;

private:
    void OnAppFocus(bool focused) override;
};

/// Calls its two actions as it is pressed and released.
class TeamHeroMsgShowBtn final : public UIItemWidget, public IPointerDownHandler, public IPointerUpHandler {
public:
    static void Describe(Class<TeamHeroMsgShowBtn>& c);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Action<> OnPointDownAct;
    Action<> OnPointUpAct;
};

/// The names of the players whose heroes stand in a shared team.
class TeamPlayerNameUI final : public UIItemWidget {
public:
    static void Describe(Class<TeamPlayerNameUI>& c);

    /// Empty names hide everything.
    void Show(const List<std::string>& names);
    void Hide();

    List<Ref<Node>> playerNameObj;
    List<Ref<Label>> playerNameTxt;
};

} // namespace game::team
