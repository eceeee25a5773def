/*
 * Shows the room's line-up as models in boxes and turns presses and drags on them into exchanges
 * of slots. The slots themselves belong to the editor window, held weakly in teamEditUI and locked
 * anew for each use: it supplies the heroes, the battle values and the own lane. Boxes hold only
 * the models, so a change of slots and a change of models are separate steps. The drawn total is
 * summed from the editor's slots, so these must be up to date before a method that redraws it is
 * called.
 */
#include "modes/dungeon/ui/room/TeamOrganizeUI_DiXiaCheng.h"

#include "battle/stage/api/DisplayModels.h"
#include "battle/team/api/HeroPicker.h"
#include "battle/team/api/SlotBoxes.h"
#include "battle/team/api/TeamSlots.h"
#include "engine/canvas/text/Label.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "modes/dungeon/Values.h"
#include "modes/dungeon/api/DungeonRules.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/dungeon/rooms/ChallengeRoomsSet.h"
#include "modes/dungeon/rooms/RoomsSet.h"
#include "modes/dungeon/ui/room/TeamEditorUI_DiXiaCheng.h"
#include "records/dungeon/LoginInitData.h"
#include "records/dungeon/RoomResults.h"
#include "records/hero/DBHero.h"
#include "shell/player/Player.h"
#include "ui/core/Setters.h"
#include "ui/widgets/numbers/ANumberImgUI.h"

namespace game::dungeon {

using team::BoxUI_2;
using team::TeamPosition;
using team::TeamRegularManager::GetPositionByPos;
using team::TeamRegularManager::GetTeamRowByPos;

constexpr const char* DigitPictures = "zlcard_";
/// The room's own box set: its rows stand further apart than a team's.
constexpr const char* RoomBoxesPath = "UI/DiXiaCheng/RoomShowObj";

// teamEditUI is not among the fields described, and no method here sets it. Until it is set, no
// total is drawn and no press is taken.
void TeamOrganizeUI_DiXiaCheng::Describe(Class<TeamOrganizeUI_DiXiaCheng>& c) {
    c.Base<team::FormationDrag>();
    c.Field<&TeamOrganizeUI_DiXiaCheng::teamShowObjRoot>();
    c.Field<&TeamOrganizeUI_DiXiaCheng::SumBattleValue>();
    c.Field<&TeamOrganizeUI_DiXiaCheng::sumBattleValueScale>();
    c.Field<&TeamOrganizeUI_DiXiaCheng::teamSumBattleValueScale>();
}

void TeamOrganizeUI_DiXiaCheng::OnCreate() {
    FormationDrag::OnCreate();
    if (teamShowObjRoot)
        TakeBoxes(AddGameInstance(RoomBoxesPath, teamShowObjRoot), Values::MaxCardInRoom);
}

void TeamOrganizeUI_DiXiaCheng::OnStart() {
    // Without its plane the formation starts no further: the base has said so.
    FormationDrag::OnStart();
    if (!rectTrans)
        return;
    UpdateBattleValue();
}

// Gives -1 without a window or its team data. PlaceHeroState reads the same -1 as "no lane limit".
int TeamOrganizeUI_DiXiaCheng::MyPos() const {
    const Ref<TeamEditorUI_DiXiaCheng> editor = teamEditUI.Lock();
    return editor && editor->specialTeamData ? editor->specialTeamData->myPos : -1;
}

// List index and box index are the same. Heroes are built from the entry's own record with
// GetTempHero, not looked up by Guid as in ShowMyTeam. An empty entry is skipped, so its box keeps
// the model it had.
void TeamOrganizeUI_DiXiaCheng::ShowTeam(const team::HeroBattleDataExts& heros) {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const Ref<hero::IHeroLogic> heroes = logic->heroes();
    for (int i = 0; i < heros.Count(); ++i) {
        // An entry beyond the boxes gives null and is logged: with nine boxes, index 9 is never
        // read from Boxes.
        const Ref<BoxUI_2> box = i < Boxes.Count() ? Boxes[i] : nullptr;
        if (!box) {
            MyLog::LogError("TeamEditorUI-ShowTeamView-box not have BoxUI;id:{0}", i);
            continue;
        }
        const Ref<hero::HeroBattleDataExt>& entry = heros[i];
        if (!entry || !entry->dbHero || entry->guid().IsEmpty())
            continue;
        const Ref<hero::IHero> hero = heroes ? heroes->GetTempHero(entry->dbHero) : nullptr;
        if (!hero) {
            MyLog::LogError("TeamEditorUI-ShowTeamView-ihero is null");
            continue;
        }
        box->Create3DModel(hero->resID(), false);
    }
    UpdateBattleValue();
}

// Fill the editor's slot before this call, since the total redrawn at the end comes from there and
// not from the model.
void TeamOrganizeUI_DiXiaCheng::AddModel(int pos, int heroID) {
    if (pos < 0 || pos >= Boxes.Count() || !Boxes[pos])
        return;
    Boxes[pos]->Create3DModel(heroID, false);
    UpdateBattleValue();
}

// The drawn total stays as it was until UpdateBattleValue runs.
void TeamOrganizeUI_DiXiaCheng::RemoveModel(int pos) {
    if (pos >= 0 && pos < Boxes.Count() && Boxes[pos])
        Boxes[pos]->Remove3DModel();
}

void TeamOrganizeUI_DiXiaCheng::ExchangeModel(int fPos, int tPos) {
    if (fPos < 0 || fPos >= Boxes.Count() || tPos < 0 || tPos >= Boxes.Count() || !Boxes[fPos] || !Boxes[tPos])
        return;
    // Both models are read before either box is reset; otherwise the second box would be given
    // back its own model. The total needs no redraw, as a swap leaves the sum unchanged.
    const Ref<stage::RoleSimple> from = Boxes[fPos]->Model();
    const Ref<stage::RoleSimple> to = Boxes[tPos]->Model();
    Boxes[fPos]->ResetModel(to);
    Boxes[tPos]->ResetModel(from);
}

// Showing only adds light: boxes outside the filter are left as they are, so a narrower filter
// needs a call with false first. Hiding ignores pos and limitRow and resets every box.
void TeamOrganizeUI_DiXiaCheng::PlaceHeroState(bool isShow, TeamPosition pos, int limitRow) {
    if (isShow)
        LockModelEvent();
    else
        UnLockModelEvent();
    for (int i = 0; i < Boxes.Count(); ++i) {
        const Ref<BoxUI_2>& box = Boxes[i];
        if (!box)
            continue;
        if (!isShow) {
            box->ModelBanTou(false);
            box->CloseEffect();
            continue;
        }
        // The lane is read from the box ID, the position from the index, so both must number the
        // slots alike.
        if (limitRow != -1 && GetTeamRowByPos(box->GetBoxID()) != limitRow)
            continue;
        if (pos == TeamPosition::All || GetPositionByPos(i) == pos) {
            box->ModelBanTou(true);
            box->OpenEffect();
        }
    }
}

void TeamOrganizeUI_DiXiaCheng::PlaceHeroState(bool isShow, const List<int>* indexs) {
    if (isShow)
        LockModelEvent();
    else
        UnLockModelEvent();
    const auto light = [isShow](BoxUI_2& box) {
        if (isShow)
            box.OpenEffect();
        else
            box.CloseEffect();
    };
    if (!indexs) {
        for (const Ref<BoxUI_2>& box : Boxes)
            if (box) {
                box->ModelBanTou(isShow);
                light(*box);
            }
        return;
    }
    // Boxes not listed keep their light, so putting out takes the same list, or null for all. An
    // index out of range is passed over: of {2, 9} with nine boxes, only 2 changes.
    for (const int index : *indexs)
        if (index >= 0 && index < Boxes.Count() && Boxes[index])
            light(*Boxes[index]);
}

void TeamOrganizeUI_DiXiaCheng::UpdateBattleValue() {
    // The slots come from the window: without one there is nothing to draw.
    const Ref<TeamEditorUI_DiXiaCheng> editor = teamEditUI.Lock();
    if (!editor)
        return;
    // Summed in 64 bits, so the total may exceed the range of an int. Null slots add nothing.
    int64_t sum = 0;
    for (const Ref<hero::HeroBattleDataExt>& ext : editor->GetHeroExts())
        if (ext)
            sum += ext->battleValue;
    if (!SumBattleValue)
        return;
    // The old digits must go first, or the new ones would be drawn over them.
    ClearChildren(SumBattleValue);
    if (const Ref<ANumberImgUI> digits =
            ANumberImgUI::Create(SumBattleValue, DigitPictures, sum, Vector2(0, teamSumBattleValueScale)))
        digits->node()->SetLocalScale(Vector3(sumBattleValueScale, sumBattleValueScale, sumBattleValueScale));
}

// Takes the player's own heroes by Guid. A list shorter than the boxes leaves the remaining models
// alone: three Guids touch boxes 0 to 2. An unknown hero is logged and its box keeps its old
// model.
void TeamOrganizeUI_DiXiaCheng::ShowMyTeam(const List<Guid>& heros, float) {
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const Ref<hero::IHeroLogic> heroes = logic->heroes();
    for (int i = 0; i < heros.Count() && i < Boxes.Count(); ++i) {
        const Ref<BoxUI_2>& box = Boxes[i];
        if (!box) {
            MyLog::LogError("TeamEditorUI-ShowTeamView-box not have BoxUI;id:{0}", i);
            continue;
        }
        if (heros[i].IsEmpty()) {
            box->Remove3DModel();
            continue;
        }
        const Ref<hero::IHero> hero = heroes ? heroes->GetHero(heros[i]) : nullptr;
        if (!hero) {
            MyLog::LogError("TeamEditorUI-ShowTeamView-ihero is null");
            continue;
        }
        box->Create3DModel(hero->resID(), false);
    }
    UpdateBattleValue();
}

void TeamOrganizeUI_DiXiaCheng::ShowHeroAtPos(int pos, const Ref<hero::HeroBattleDataExt>& hero, bool, float) {
    if (pos < 0 || pos >= Boxes.Count() || !Boxes[pos] || !hero || !hero->dbHero)
        return;
    // The model is made straight from the card ID. The lookup below comes afterwards and only
    // logs, so a failure there does not take the model away.
    Boxes[pos]->Create3DModel(hero->dbHero->cardId, false);
    const Ref<IDiXiaChengLogic> logic = GetPlayerLogic<IDiXiaChengLogic>();
    const Ref<hero::IHeroLogic> heroes = logic->heroes();
    if (!hero->guid().IsEmpty() && (!heroes || !heroes->GetTempHero(hero->dbHero)))
        MyLog::LogError("TeamEditorUI-ShowTeamView-ihero is null");
}

bool TeamOrganizeUI_DiXiaCheng::TakesPress(BoxUI_2& box) {
    const Ref<TeamEditorUI_DiXiaCheng> editor = teamEditUI.Lock();
    if (!editor) {
        MyLog::LogError("teamEditUI  is null");
        return false;
    }
    // The editor's slot decides whether a hero is there, not the model in the box.
    return InOwnLane(box.GetBoxID(), MyPos()) && editor->GetHero(box.GetBoxID());
}

bool TeamOrganizeUI_DiXiaCheng::StartsDrag(BoxUI_2&) {
    // A card chosen for placing keeps the press from dragging; the card list's filter does not.
    const Ref<TeamEditorUI_DiXiaCheng> editor = teamEditUI.Lock();
    return editor && !editor->HighLightCard();
}

Ref<hero::IHeroPublic> TeamOrganizeUI_DiXiaCheng::DraggedHero(BoxUI_2& box) {
    const Ref<TeamEditorUI_DiXiaCheng> editor = teamEditUI.Lock();
    return editor ? editor->GetHero(box.GetBoxID()) : nullptr;
}

// With myPos 1, only matching boxes of row 1 light up. Hiding needs no lane, because
// PlaceHeroState then clears every box.
void TeamOrganizeUI_DiXiaCheng::Highlight(bool isShow, TeamPosition pos) {
    PlaceHeroState(isShow, pos, isShow ? MyPos() : -1);
}

void TeamOrganizeUI_DiXiaCheng::PlaceGhost(BoxUI_2& box, const Ref<Node>& ghost) {
    // The copy stands where the model stands, in the world.
    if (const Ref<stage::RoleSimple> model = box.Model())
        ghost->SetPosition(model->node()->position());
}

// Only passes the drop on; neither slots nor models change here. Without a window the drop has no
// effect.
void TeamOrganizeUI_DiXiaCheng::Exchange(int from, int to) {
    if (const Ref<TeamEditorUI_DiXiaCheng> editor = teamEditUI.Lock())
        editor->ExchangeHero(from, to);
}

} // namespace game::dungeon
