#pragma once

// The window over the team editor before a chapter starts: its challenge button starts the run with the heroes
// placed, asking first when the team is not full, except in the tutorial chapter.

#include "ui/windows/View.h"

namespace game::team {
class ITeamEditView;
}

namespace game::oracle {

struct OracleTeamUIWindowData final : WindowData {
    Ref<team::ITeamEditView> teamView;
};

class OracleTeamUI final : public View {
public:
    static void Describe(Class<OracleTeamUI>& c);

    Task<> Challenge();
    void Close() override;

    Ref<team::ITeamEditView> teamView;

private:
    void CreateImp() override;
    /// However the window closes, the editor under it goes with it.
    void DestroyImp() override;
    void CloseEditor();
};

} // namespace game::oracle
