/*
 * Shows one opponent of the arena's list and turns a tap into a pre-battle window.
 * ShowOrReShowPlayerMsg keeps a copy of the entry, and a tap reads its place, guid and app id from
 * there. The model comes in two steps: CreateModel notes what to load and places the stage, then
 * LoadModel runs at once or when the stage starts showing. A tap first passes the checks on
 * challenges left and on the wait, then fetches the enemy team by one of two ways, which both end
 * in OpenPreview.
 */
#include "modes/arena/ui/players/ArenaChallengePlayerItem.h"

#include "battle/stage/api/DisplayModels.h"
#include "battle/team/api/ITeamLogic.h"
#include "economy/money/api/IMoneyLogic.h"
#include "modes/arena/ArenaPreviewLogic.h"
#include "modes/arena/api/ArenaRules.h"
#include "modes/arena/api/IArenaLogic.h"
#include "modes/arena/ui/players/ArenaModelStage.h"
#include "records/arena/Remote.h"
#include "records/team/Remote.h"
#include "shell/player/Player.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/widgets/text/MillionText.h"

namespace game::arena {
namespace {

constexpr int NoChallengesMsg = 505;
constexpr int WaitMsg = 511;
constexpr const char* RefreshEffect = "Common_ShuaXin_01";

} // namespace

void ArenaChallengePlayerItem::Describe(Class<ArenaChallengePlayerItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&ArenaChallengePlayerItem::Ranking>();
    c.Field<&ArenaChallengePlayerItem::Name>();
    c.Field<&ArenaChallengePlayerItem::battleValue>();
    c.Field<&ArenaChallengePlayerItem::ModelRoot>();
    c.Method<&ArenaChallengePlayerItem::ChallenegePlayer>();
}

void ArenaChallengePlayerItem::OnCreate() {
    UIItemWidget::OnCreate();
    GetPlayerLogic<IArenaLogic>()->ChallengeReturm.Add<&ArenaChallengePlayerItem::ChallengeReturn>(this);
}

// A load still under way is not stopped here: LoadModel finds the item destroyed when its model
// arrives and drops that model itself.
void ArenaChallengePlayerItem::DestroyImp() {
    UIItemWidget::DestroyImp();
    RemoveModel();
}

void ArenaChallengePlayerItem::ShowOrReShowPlayerMsg(const ArenaPlayerData& player) {
    PlayerMsg = player;
    SetText(Ranking, player.ranking);
    SetText(Name, player.info ? player.info->name.str() : std::string());
    SetText(battleValue, MillionText::GetMillionValue(player.battleValue));
}

// The model can already be gone, since it is destroyed along with the stage camera it stood
// before, so only a living one is destroyed here.
void ArenaChallengePlayerItem::RemoveModel() {
    if (model && !model->IsDestroyed())
        model->node()->Destroy();
    model = nullptr;
}

Task<> ArenaChallengePlayerItem::CreateModel(int model_id, float ModelScale) {
    if (!ModelRoot)
        co_return;
    RemoveModel();
    // Kept in fields because LoadModel may run much later, from the stage's callback, and again
    // each time the stage shows anew.
    modelID = model_id;
    modelScale = ModelScale;
    if (!modelStage)
        modelStage = New<ArenaModelStage>();
    // A stage made now loads the model once it shows; one showing already takes it at once.
    if (modelStage->Place(ModelRoot, Bind(this, [this] { LoadModel(); })))
        co_await LoadModel();
}

Task<> ArenaChallengePlayerItem::LoadModel() {
    const Ref<Node> turntable = modelStage ? modelStage->turntable() : nullptr;
    if (!turntable)
        co_return;
    // Numbers the loads so that the latest wins whatever the order of arrival. If loads 1 and 2
    // overlap, the counter stands at 2 when model 1 arrives, so model 1 is destroyed and model 2
    // stays.
    const int load = ++loads;
    const Ref<stage::RoleSimple> loaded =
        co_await stage::LoadDisplayModelAsync(modelID, turntable, Vector3::Zero, Vector3::Zero);
    if (!loaded)
        co_return;
    if (load != loads || IsDestroyed() || turntable->IsDestroyed()) {
        loaded->node()->Destroy();
        co_return;
    }
    // CreateModel has cleared the old model already, but a load started by the stage's callback
    // has not.
    RemoveModel();
    model = loaded;
    // Opponents face the player's model, which is not mirrored.
    model->node()->SetLayerOfSubtree(turntable->layer());
    model->node()->SetLocalScale({-modelScale, modelScale, modelScale});
    model->node()->SetLocalAngles({0, 90, 0});
    model->ShowShadow();
    model->SetAction("stand", true);
    model->AddEffect(RefreshEffect, -1);
}

// Until a tap has opened a preview there is no logic, and the event passes without effect.
void ArenaChallengePlayerItem::ChallengeReturn() {
    if (logic)
        logic->Return();
}

Task<> ArenaChallengePlayerItem::ChallenegePlayer() {
    const Ref<IArenaLogic> arena = GetPlayerLogic<IArenaLogic>();
    if (!HasChallengesLeft(GetPlayerLogic<money::IMoneyLogic>()->GetMoneyCount(money::Currency::ArenaChallengeCount))) {
        ShowTip(NoChallengesMsg);
        co_return;
    }
    if (!ChallengeWaitOver(IArenaLogic::ClockSecond(), arena->challenegLimitSecond)) {
        ShowTip(WaitMsg);
        co_return;
    }
    // Copied before any request goes out: the item may be given another opponent while the answer
    // is on its way, and the preview must still belong to the one tapped.
    const int place = PlayerMsg.ranking;
    const Guid guid = PlayerMsg.info ? PlayerMsg.info->guid : Guid();
    const int appId = PlayerMsg.info ? PlayerMsg.info->app_id : 0;
    // The logic's list decides: one no longer listed is fetched as a player.
    const ArenaPlayerData* listed = arena->playersSet->Find(guid);
    if (listed && listed->isAI) {
        // The callback holds a reference to the item, so the object outlives the wait for the
        // answer.
        Player::Me()
            ->SendR(IArenaServer::GetRobotHerosData, guid)
            .SetCallback([self = Ref<ArenaChallengePlayerItem>(this), place,
                          guid](bool ok, const List<Ref<hero::HeroBattleDataExt>>& heroes) {
                if (!ok)
                    return;
                if (heroes.IsEmpty()) {
                    MyLog::LogError("robot herosData is null,:{0}", guid);
                    return;
                }
                self->OpenPreview(heroes, place, guid);
            });
        co_return;
    }
    const List<Ref<hero::HeroBattleDataExt>> heroes = co_await Player::ToApp(appId).SendAsync(
        team::ITeamServiceSurportToClient::GetHeroBattleDataExt, guid, team::TeamMapType::ArenaDefense);
    if (heroes.IsEmpty()) {
        MyLog::LogError("heros is null, ply；{0}", guid);
        co_return;
    }
    OpenPreview(heroes, place, guid);
}

void ArenaChallengePlayerItem::OpenPreview(const List<Ref<hero::HeroBattleDataExt>>& enemies, int place, Guid guid) {
    const Ref<IArenaLogic> arena = GetPlayerLogic<IArenaLogic>();
    logic = New<ArenaPreviewLogic>(team::TeamMapType::ArenaMain, enemies, false, team::HeroProValues{}, true);
    // The action captures the arena logic and copies of place and guid, not the item, so a later
    // change of PlayerMsg does not alter who is fought.
    logic->starFightAction = [arena, place, guid] { arena->C_StartBattleLockedPlayer(place, guid); };
    GetPlayerLogic<team::ITeamLogic>()->OpenBattlePreview(logic);
}

} // namespace game::arena
