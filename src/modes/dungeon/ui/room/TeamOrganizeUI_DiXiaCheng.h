#pragma once

#include "battle/team/api/FormationDrag.h"

namespace game::dungeon {

class TeamEditorUI_DiXiaCheng;

/// The room's formation in the room editor: nine boxes with the models of the heroes placed, of which only the own
/// lane's take presses and drags. A drop swaps the editor's slots at once; the editor then asks the room centre.
class TeamOrganizeUI_DiXiaCheng final : public team::FormationDrag {
public:
    static void Describe(Class<TeamOrganizeUI_DiXiaCheng>& c);

    void ShowTeam(const team::HeroBattleDataExts& heros);
    /// A team given by the player's heroes, one per box; an empty one empties its box.
    void ShowMyTeam(const List<Guid>& heros, float modelScale);
    void ShowHeroAtPos(int pos, const Ref<hero::HeroBattleDataExt>& hero, bool haveEvent, float modelScale);
    void AddModel(int pos, int heroID);
    void RemoveModel(int pos);
    void ExchangeModel(int fPos, int tPos);
    /// Lights the boxes that a hero of that row may use in that lane (-1: every lane); false clears them all.
    void PlaceHeroState(bool isShow, team::TeamPosition pos, int limitRow);
    /// Locks (`isShow`) or unlocks every model's touches. Without a list every box is made see-through or solid and
    /// lit or put out; with one, only the listed boxes are lit or put out.
    void PlaceHeroState(bool isShow, const List<int>* indexs);
    void UpdateBattleValue();

    Weak<TeamEditorUI_DiXiaCheng> teamEditUI;
    Ref<Node> teamShowObjRoot;
    /// The room's battle value is drawn there in digit pictures.
    Ref<Node> SumBattleValue;
    float sumBattleValueScale = 1;
    float teamSumBattleValueScale = 0.5f;

protected:
    /// Only a box of the own lane that holds a hero.
    bool TakesPress(team::BoxUI_2& box) override;
    bool StartsDrag(team::BoxUI_2& box) override;
    Ref<hero::IHeroPublic> DraggedHero(team::BoxUI_2& box) override;
    void Highlight(bool isShow, team::TeamPosition pos) override;
    void PlaceGhost(team::BoxUI_2& box, const Ref<Node>& ghost) override;
    void Exchange(int from, int to) override;

private:
    void OnCreate() override;
    void OnStart() override;
    int MyPos() const;
};

} // namespace game::dungeon
