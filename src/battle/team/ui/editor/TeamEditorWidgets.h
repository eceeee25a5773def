#pragma once

#include "base/Callback.h"
#include "base/Task.h"
#include "engine/scene/Routine.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class InputField;
class Label;
} // namespace game

namespace game::team {

class TeamEditorUI;

/// Renames a normal team.
class TeamRenameUI final : public UIItemWidget {
public:
    static void Describe(Class<TeamRenameUI>& c);

    void OpenUI(int teamID, Action<> closeCallback);
    /// Checks the name and asks the server; an accepted name shows in the editor and closes the panel.
    Task<> Confirm();
    void Cancle();

    Ref<InputField> nameInput;
    Weak<TeamEditorUI> teamEditorUI;
    Ref<Label> limitTxt;
    int currentTeamID = 0;
    Action<> closeCallback;

private:
    void OnEnable() override;
};

/// At which player levels more heroes may fight.
class TeamBattleHeroCountTipUI final : public UIItemWidget {
public:
    static void Describe(Class<TeamBattleHeroCountTipUI>& c);

    void Show();
    void Hide();

    Ref<Label> tip_1;
    Ref<Label> tip_2;
    Ref<Label> tip_3;
    Ref<Label> tip_4;

private:
    void OnCreate() override;
};

/// A text that goes away by itself.
class TeamTipUI final : public UIItemWidget {
public:
    static void Describe(Class<TeamTipUI>& c);

    static constexpr float ShownSeconds = 1.3f;

    void Show(const std::string& content);

    Ref<Label> contentTxt;

private:
    Routine HideLater();
    Ref<RoutineHandle> hiding;
};

} // namespace game::team
