// Summons and copies joining the field, the cut-in of an ultimate, and the end of the battle.

#include "battle/replay/BattleLogic.h"
#include "battle/replay/api/Windows.h"
#include "battle/replay/field/PlaceFightManager.h"
#include "battle/replay/fighter/PlaceRoleAIData.h"
#include "battle/replay/rounds/PlaceAIManager.h"
#include "battle/rules/BattlePublic.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "battle/stage/DestoryConnect.h"
#include "battle/stage/camera/FightCamera.h"
#include "battle/stage/effects/EffectManager.h"
#include "battle/stage/fighters/Role.h"
#include "battle/stage/fighters/RoleShaders.h"
#include "economy/drop/api/DropData.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "framework/time/TimeMgr.h"
#include "records/battle/impact/InstantImpacts.h"
#include "records/battle/impact/StatusImpacts.h"
#include "records/money/Remote.h"
#include "resources/audio/AudioManager.h"
#include "shell/player/Player.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/View.h"
#include "ui/windows/Window.h"

namespace game::replay {
namespace {

using battle::FightResult;
using battle::ProType;

constexpr int VictorySound = 3004;
constexpr int DefeatSound = 3005;
constexpr float BannerSeconds = 2;
constexpr float ResultDelaySeconds = 2;
// Turning towards the hero and turning back take this long each; ShowTexie takes both out of the
// action's length to get the hold between them.
constexpr float TexieTurnSeconds = 0.05f;
// ShowTexie puts the hero's painting only on renderers whose shader has exactly this name; the
// cut-in's other materials keep their textures.
constexpr const char* MaskShader = "ImageEffect/ImgMask";

// Camp 1 looks along +x and any other camp along -x, so the two sides face each other.
Vector3 FacingOf(int camp) {
    return camp == 1 ? Vector3{1, 0, 0} : Vector3{-1, 0, 0};
}

// The winning pose has two parts, "win" once and then "wining" in a loop. Either counts, so DoWin
// does not restart a pose already running.
bool IsWinning(const std::string& action) {
    return action == "win" || action == "wining";
}

// What the copier gets back when its copy leaves: 0 its own value, 1 its own maximum, 2 the copy's
// value, 3 the copy's maximum. Without a copy, 2 and 3 fall back to its own value: way 3 with
// ownNow 400 and no copy gives 400, not the 0 passed as otherMax.
double Choose(int way, double ownNow, double ownMax, double otherNow, double otherMax, bool haveOther) {
    switch (way) {
    case 0:
        return ownNow;
    case 1:
        return ownMax;
    case 2:
        return haveOther ? otherNow : ownNow;
    case 3:
        return haveOther ? otherMax : ownNow;
    default:
        return ownNow;
    }
}

/// What a copy starts with: the copier's own value or maximum, the source's maximum, and the source's value for any
/// other setting.
double ChooseCopy(int way, double copierNow, double copierMax, double sourceNow, double sourceMax) {
    // Setting 2 has no case of its own and ends in the default. An unknown setting gives the
    // source's value here, while in Choose it gives the fighter's own.
    switch (way) {
    case 0:
        return copierNow;
    case 1:
        return copierMax;
    case 3:
        return sourceMax;
    default:
        return sourceNow;
    }
}

} // namespace

// Puts a summon of the summoner's camp in slot `id` and returns its object id, or 0 when none was
// made. Slot 4 of camp 2 gives 4 + 9 = 13.
int PlaceFightManager::SummonRole(const Ref<PlaceRoleAIData>& roleFight, const Ref<battle::ImpactSummon>& impact,
                                  int id) {
    const int c = roleFight->GetCamp();
    const int k = KeyOf(id, c);
    // Slots must stay within 1 to 9 or the keys of the camps overlap: slot 10 of camp 1 would be
    // key 10, which is slot 1 of camp 2.
    if (id < 1 || id > 9 || (c != 1 && c != 2)) {
        MyLog::LogError("SummonRole outside the field, id:{0} camp:{1}", id, c);
        return 0;
    }
    // The body standing there goes at the next frame; the slot's id is the summon's from now on.
    if (const Ref<PlaceRoleAIData> standing = FindFighter(k); standing && standing->model)
        ReadyRemoveObj(standing->model->node());
    Ref<PlaceRoleAIData> made;
    // The summon starts from a clone of the summoner's entry, so the new slot, type and values are
    // not written into the summoner's own. What is not overwritten below stays as the summoner had
    // it.
    const Ref<battle::PlaceRoleData> entry = roleFight->roleData()->Clone();
    // The entry holds the slot, 1 to 9, not the object id `k`.
    entry->id = id;
    entry->camp = c;
    // Type 0 summons a hero from the hero table; any other type summons a monster from the monster
    // table.
    if (impact->m_SType != 0) {
        const Ref<monster_ITEM> row = MonsterTable::singleton()->GetItemByID(impact->m_NpcID);
        if (!row)
            return 0;
        entry->cardId = impact->m_NpcID;
        entry->roleType = battle::RoleType::Monster;
        // Only type 1 takes the monster's own values, worked out for the record's stage and raid
        // level. The other monster types, and type 1 without a record, fight with the values
        // cloned from the summoner.
        if (impact->m_SType == 1 && placeFightData)
            entry->pros = battle::BattlePublic::GetMonsterPro(impact->m_NpcID, placeFightData->stageID,
                                                              placeFightData->raidStageLv);
        made = CreatMonster(k, row, GetIdToPos(k), FacingOf(c), entry, false);
    } else {
        const Ref<hero_ITEM> row = HeroTable::singleton()->GetItemByID(impact->m_NpcID);
        if (!row)
            return 0;
        entry->roleType = battle::RoleType::Player;
        made = CreatPlayer(k, row, GetIdToPos(k), FacingOf(c), entry, false);
    }
    if (!made)
        return 0;
    made->RoleSkill()->copySummon = true;
    // A monster always counts as a summon, while a hero keeps what its creation set. DoWin reads
    // this flag: a losing summon plays "dead", other losers play "injury".
    made->isSummon = made->isSummon || impact->m_SType != 0;
    // The summon's settings and flags are in place before FightStart, so whatever the start runs
    // already finds them.
    made->SetSummon(impact);
    made->FightStart();
    return k;
}

// With `b` true a copy of the fighter `copyID` takes the copier's place; with `b` false the copier
// comes back. In between, noChangeRoles holds the copier under its formation key, and that entry
// is how the second call finds it.
void PlaceFightManager::CopyRole(const Ref<battle::ImpactCopyRole>& impact, bool b, int copyID,
                                 const Ref<battle::RoleSkill>& fighter) {
    const Ref<PlaceAIManager> rounds = PlaceAIManager::singleton();
    const int camp = fighter->camp();
    const int key = KeyOf(fighter->slot(), camp);
    if (b) {
        const Ref<PlaceRoleAIData> copier = rounds->Living(fighter->slot(), camp);
        // One copy at a time for each place: a second start would store over the waiting copier.
        if (!copier || noChangeRoles.ContainsKey(key))
            return;
        // `copyID` is an object id, so the source may stand in either camp; the copy always joins
        // the copier's.
        const Ref<PlaceRoleAIData> source = FindFighter(copyID);
        if (!source)
            return;
        // Hidden at once: the copy takes its place in the walk of the frame, so nothing syncs its model any more.
        if (copier->model) {
            copier->model->CreateAlpha(0, true);
            copier->model->ScaleModle(0, 0);
        }
        // The motion's scale goes to zero along with the model's; AddRoleFight sets both back to
        // 1.
        copier->motion().scale = 0;
        copier->RoleSkill()->ActionEnd();
        noChangeRoles.Set(key, copier);
        const Ref<battle::PlaceRoleData> entry = source->roleData()->Clone();
        // The source's entry is cloned, then moved to the copier's slot and camp. Copying the
        // fighter of key 13 from slot 2 of camp 1 gives an entry with id 2, camp 1, at key 2.
        entry->id = copier->id;
        entry->camp = camp;
        const Ref<PlaceRoleAIData> copy =
            source->roleType() == battle::RoleType::Player
                ? CreatPlayer(key, source->heroItem(), GetIdToPos(key), FacingOf(camp), entry, true)
                : CreatMonster(key, source->monsterItem(), GetIdToPos(key), FacingOf(camp), entry, true);
        if (!copy)
            return;
        // A monster is made shrunk for its entrance; the copy stands at once.
        if (const auto monster = As<stage::MonsterRole>(copy->model)) {
            monster->CreateAlpha(1, true);
            monster->ScaleModle(1, 0);
        }
        copy->isSummon = true;
        copy->RoleSkill()->copySummon = true;
        // Settings for health and mana are separate. With m_CopyRoleHp 1 and a copier's maximum of
        // 5000 the copy starts at 5000, whatever the source has left.
        const double hp = ChooseCopy(impact->m_CopyRoleHp, copier->GetProValue(ProType::HP_Current),
                                     copier->GetProValue(ProType::HP_Max), source->GetProValue(ProType::HP_Current),
                                     source->GetProValue(ProType::HP_Max));
        const double mp = ChooseCopy(impact->m_CopyRoleMp, copier->GetProValue(ProType::MP_Current),
                                     copier->GetProValue(ProType::MP_Max), source->GetProValue(ProType::MP_Current),
                                     source->GetProValue(ProType::MP_Max));
        copy->SetProValue(ProType::HP_Current, hp);
        copy->SetProValue(ProType::MP_Current, mp);
        // Its entry starts with them too, or the start below would put the source's starting values back.
        entry->pros.Set(ProType::HP_Current, copy->GetProValue(ProType::HP_Current));
        entry->pros.Set(ProType::MP_Current, copy->GetProValue(ProType::MP_Current));
        copy->RoleSkill()->roleSkillImpact.SetCopy(impact);
        // The copy fades in through the clip shader, and makes its recorded attack once it stands.
        copy->AddShader(stage::RoleShaders::ClipShader(), 1, [weak = Weak<PlaceRoleAIData>(copy)](int) {
            const Ref<PlaceRoleAIData> standing = weak.Lock();
            const Ref<PlaceAIManager> sequencer = PlaceAIManager::singleton();
            if (!standing || !sequencer)
                return;
            if (const Ref<battle::PlaceFightRoundData> attack =
                    sequencer->GetRoundAttack(*standing, battle::PlaceRoleFightType::CopyAttack, 0))
                standing->Start(attack);
        });
        // The round of the copying counts as the first: made in round 3 for 2 rounds, the life is
        // 3 + 2 - 1 = 4.
        copy->life = rounds->nowRound() + impact->m_Round - 1;
        // The effect shows on the fighter being copied, not on the copy; at the return below it
        // shows on the copier.
        if (impact->m_EffectID > 0)
            source->AddEffect(impact->m_EffectID, false);
        // The conditions are checked with the copy as both fighters, and only a result above zero
        // lets the buff on.
        if (impact->m_BuffId > 0 &&
            copy->RoleSkill()->CheckConformToCondition(impact->m_CopyConditions, copy->RoleSkill()) > 0)
            if (const auto buff = battle::FightSkillData::singleton()->GetBuff(impact->m_BuffId))
                copy->RoleSkill()->AddBuff(buff, copy->RoleSkill(), true, false);
        // The start comes last, after the values, the copy settings and the buff.
        copy->FightStart();
        return;
    }
    // Nothing stored means no copy was begun here or it has already ended, so a repeated end
    // changes nothing.
    const Ref<PlaceRoleAIData>* stored = noChangeRoles.Find(key);
    if (!stored)
        return;
    // Taken out as a reference of its own, because `stored` points into the dictionary and the
    // entry is removed below.
    const Ref<PlaceRoleAIData> copier = *stored;
    const Ref<PlaceRoleAIData> copy = rounds->Living(copier->id, camp);
    // The copy may have died already, and then no living fighter is found. The comparison keeps
    // the copier from being taken for its own copy.
    const bool haveCopy = copy && copy != copier;
    // With m_ReturnRoleHp 2 and a copy at 1200 the copier returns with 1200; if the copy is dead
    // it keeps the value it had when it stepped out.
    copier->SetProValue(ProType::HP_Current, Choose(impact->m_ReturnRoleHp, copier->GetProValue(ProType::HP_Current),
                                                    copier->GetProValue(ProType::HP_Max),
                                                    haveCopy ? copy->GetProValue(ProType::HP_Current) : 0,
                                                    haveCopy ? copy->GetProValue(ProType::HP_Max) : 0, haveCopy));
    copier->SetProValue(ProType::MP_Current, Choose(impact->m_ReturnRoleMp, copier->GetProValue(ProType::MP_Current),
                                                    copier->GetProValue(ProType::MP_Max),
                                                    haveCopy ? copy->GetProValue(ProType::MP_Current) : 0,
                                                    haveCopy ? copy->GetProValue(ProType::MP_Max) : 0, haveCopy));
    // The copier takes its object id back in the field's tables. `copy` was fetched before this,
    // since a search by slot would no longer lead to it.
    AddRoleFight(copier);
    noChangeRoles.Remove(key);
    // Only the copy's model is left to clear away; it is queued and goes at the next frame.
    if (haveCopy && copy->model)
        ReadyRemoveObj(copy->model->node());
    copier->AddShader(stage::RoleShaders::ClipShader(), 1, {});
    if (impact->m_EffectID > 0)
        copier->AddEffect(impact->m_EffectID, false);
    // Makes up the rounds the copier sat out: stopped at round 3 and back in round 5, its buffs
    // are moved on by 2.
    copier->RoleSkill()->AddBuffsRound(rounds->nowRound() - copier->RoleSkill()->nowRound);
    // Lengthens an offset that is already running; it does not start one.
    if (rounds->rundOffsetTimeing > 0)
        rounds->rundOffsetTimeing += 1;
}

// Brings a fighter that was set aside back into the battle: its step is cleared, it goes to its
// home in the formation, is made visible and is registered again.
void PlaceFightManager::AddRoleFight(const Ref<PlaceRoleAIData>& aiData) {
    if (!aiData)
        return;
    aiData->ClearStep();
    const Vector3 home = GetIdToPos(aiData->objectId());
    aiData->motion().Place(home);
    // The start position moves too, so that it agrees with the place the fighter now stands on.
    aiData->startPos = home;
    aiData->motion().scale = 1;
    // Undoes the hiding in CopyRole, which set the model's alpha and scale to zero.
    if (aiData->model) {
        aiData->model->CreateAlpha(1, true);
        aiData->model->ScaleModle(1, 0);
    }
    // Three registrations belong together: the field's roles, the object table and the round
    // sequencer. With one left out, the fighter would be missing for whatever reads that one.
    _roles.Set(aiData->objectId(), aiData);
    EnterTable(aiData->objectId(), aiData);
    PlaceAIManager::singleton()->AddRoleAi(aiData);
    aiData->motion().SetAction("stand", true);
}

// Plays the cut-in of an ultimate and then calls `over`. Effects and window cameras are hidden
// first, so each way out must show them again: `finish` does it on the early exits, the close-up's
// last callback otherwise.
void PlaceFightManager::ShowTexie(const std::string& hurl, const Ref<PlaceRoleAIData>& hero, Action<> over) {
    SetUIEffectVisible(false);
    hero->motion().SetAction("ult_ready", false);
    // The length of "ult_ready" sets the time of the whole cut-in, the ready effect and the
    // camera's close-up alike.
    const float length = hero->motion().ActionLength("ult_ready");
    const auto finish = [this, over] {
        SetUIEffectVisible(true);
        Invoke(over);
    };
    // Without the camera's map and backdrop the close-up would run neither of its ends, and the field would stay
    // paused with the ultimate never starting: the cut-in ends at once then, as without its model.
    if (!fightCamera || !fightCamera->mapObj || !fightCamera->mapBlackObj)
        return finish();
    Ref<Node> cut;
    try {
        cut = AddGameInstance(UltCutInPath, fieldRoot);
    } catch (const std::exception& error) {
        MyLog::LogWarning("{0}: {1}", UltCutInPath, error.what());
    }
    if (!cut)
        return finish();
    const Ref<Node> camera = fightCamera->node();
    cut->SetPosition({camera->position().x, 0, 6});
    const Ref<stage::AutoDestoryObj> keeper = cut->Add<stage::AutoDestoryObj>();
    // The cut-in starts at the camera's x and is bound to it, so it stays in view when the camera
    // moves sideways.
    keeper->AddBindX(camera);
    // Without the painting the cut-in still plays, with the texture it was made with.
    if (const Ref<Texture> painting = LoadImageTexture("Texture/RoleImg/" + hurl))
        for (const Ref<MeshRenderer>& renderer : cut->GetAllBelow<MeshRenderer>(Search::All)) {
            const Ref<Material>& shared = renderer->sharedMaterial();
            if (shared && shared->shader && shared->shader->name == MaskShader)
                renderer->material()->SetTexture(Material::MainTexture, painting);
        }
    const Ref<stage::EffectManager> effects = stage::EffectManager::singleton();
    if (effects && hero->model)
        effects->AddOtherEffect("Effect/" + hurl + "_ult_ready", hero->model, length, fieldRoot);
    // The cut-in may go before the close-up ends; then it is not destroyed again.
    const Weak<Node> shown = cut;
    keeper->startAction = Bind(this, [this, hero, length, shown, over] {
        SetPause(true);
        // The opposite of the hero's facing: -x for camp 1, which looks along +x.
        const Vector3 direction = hero->camp() == 1 ? Vector3{-1, 0, 0} : Vector3{1, 0, 0};
        // Turn, hold and turn back add up to the action's length: for 1.5 seconds, 0.05 + 1.4 +
        // 0.05. The first callback hides the other fighters, the second puts everything back.
        fightCamera->StartRoutine(fightCamera->SetFeatureEffect(
            direction, hero->model, TexieTurnSeconds, length - 2 * TexieTurnSeconds, TexieTurnSeconds,
            Bind(this, [this, hero] { SetAllRoleActive(hero, false); }),
            Bind(this,
                 [this, hero, shown, over] {
                     // The order matters: fighters, pause and effects are restored before `over`
                     // runs, so what follows the cut-in starts on a running, visible field.
                     SetAllRoleActive(hero, true);
                     SetPause(false);
                     SetUIEffectVisible(true);
                     if (const Ref<Node> still = shown.Lock(); still && !still->IsDestroyed())
                         still->Destroy();
                     Invoke(over);
                 }),
            false));
    });
}

void PlaceFightManager::SetAllRoleAlpha(const Ref<PlaceRoleAIData>& except, float a) {
    for (const auto& [id, fighter] : _roles)
        if (fighter != except && fighter->model)
            fighter->model->CreateAlpha(a, true);
}

void PlaceFightManager::SetAllRoleFade(const Ref<PlaceRoleAIData>& except, bool aOut) {
    for (const auto& [id, fighter] : _roles)
        if (fighter != except && fighter->model)
            fighter->model->AlphaFade(0.1f, aOut, {});
}

void PlaceFightManager::SetUIEffectVisible(bool b) {
    if (const Ref<stage::EffectManager> effects = stage::EffectManager::singleton())
        effects->SetVisible(b);
    // Only the window cameras switched off here are switched on again: the window manager keeps others off.
    if (b) {
        // The list is emptied before the walk, so a second show does nothing. The references are
        // weak, as a window may have closed with its camera meanwhile.
        for (const Weak<Camera>& hidden : std::exchange(hiddenWindowCameras, {}))
            if (const Ref<Camera> camera = hidden.Lock())
                camera->SetEnabled(true);
        return;
    }
    const Ref<UIMgr> ui = UIMgr::singleton();
    if (!ui)
        return;
    for (const Ref<Window>& window : ui->windows()) {
        const Ref<View> view = window ? window->view() : nullptr;
        const Ref<Canvas> canvas = view ? view->RootCanvas() : nullptr;
        const Ref<Camera> camera = canvas ? canvas->camera() : nullptr;
        // A camera already off is not noted, so hiding twice adds no duplicates and the first list
        // stays valid.
        if (camera && camera->enabled()) {
            camera->SetEnabled(false);
            hiddenWindowCameras.Add(camera);
        }
    }
}

void PlaceFightManager::SetAllRoleActive(const Ref<PlaceRoleAIData>& except, bool b) {
    for (const auto& [id, fighter] : _roles)
        if (fighter != except) {
            // The others are hidden by shrinking them to a thousandth, not by taking them off the
            // field; they stay in `_roles` and come back at scale 1.
            fighter->motion().scale = b ? 1 : 0.001f;
            fighter->SyncModel(); // at once, also on a paused field
        }
}

void PlaceFightManager::PlayBanner(bool boss, Action<> end) {
    const std::string path =
        "Effect/" + UIResourceMgr::GetLanguagePath(boss ? "battleshoulingzhan_ui" : "battlebegan_ui");
    Ref<Node> banner;
    try {
        banner = AddGameInstance(path, fieldRoot);
    } catch (const std::exception& error) {
        MyLog::LogWarning("{0}: {1}", path, error.what());
    }
    // A banner that cannot be made does not hold up the battle: `end` runs at once, without the
    // two seconds.
    if (!banner) {
        Invoke(end);
        return;
    }
    TimeMgr::singleton()->AddOnceEvent(BannerSeconds, Bind(this, [banner, end = std::move(end)] {
                                           banner->Destroy();
                                           Invoke(end);
                                       }));
}

// Ends the battle with the recorded result: hides the battle window, poses both sides, clears the
// effects and starts the wait for the result. `_aiDoing` lets only the first call through.
void PlaceFightManager::DoWin(FightResult camp) {
    if (!_aiDoing)
        return;
    const Ref<BattleLogic> battle = BattleLogic::singleton();
    if (const Ref<UIMgr> ui = UIMgr::singleton())
        if (const Ref<IBattleUI> hud = ui->FindView<IBattleUI>(BattleUIName)) {
            hud->SetVisible(false);
            // Skipping costs one JumpFightNum, unless the battle is a playback, the skip is free
            // or the player has the privilege.
            if (hud->jumpFight() && battle && !battle->backPlay() && battle->forceJumpFlage() != JumpFree &&
                !battle->GetPrivilegeIsJump())
                Player::Me()->SendR(money::IMoneyServer::CostMoney, money::MoneyEnum::TypeEnum::JumpFightNum, 1);
        }
    _aiDoing = false;
    // None lets both camps win, and RoundMaxOver gives the win to camp 2. Otherwise the result's
    // number is the winning camp's.
    const auto winnerCamp = [&](int fighterCamp) {
        switch (camp) {
        case FightResult::None:
            return true;
        case FightResult::RoundMaxOver:
            return fighterCamp == 2;
        default:
            return fighterCamp == static_cast<int>(camp);
        }
    };
    // Walks a copy of the dictionary, so a change to `_roles` during the loop cannot upset it.
    for (const auto& [id, fighter] : Dict<int, Ref<PlaceRoleAIData>>(_roles)) {
        FighterMotion& motion = fighter->motion();
        if (winnerCamp(fighter->camp())) {
            fighter->ResetPos();
            if (!IsWinning(motion.action))
                motion.SetOneceLoopAction("win", "wining");
            continue;
        }
        // When the rounds run out, camp 1 has not been beaten down: it keeps its health, place and
        // pose.
        if (camp == FightResult::RoundMaxOver)
            continue;
        fighter->ResetPos();
        // Losers end at zero health whatever they had left, so their state agrees with the result.
        fighter->pros.Set(ProType::HP_Current, 0);
        if (fighter->isSummon) {
            if (motion.action != "dead")
                motion.SetAction("dead", false);
        } else if (motion.action != "injury" && motion.action != "injury_stand") {
            motion.SetOneceLoopAction("injury", "injury_stand");
        }
    }
    if (const Ref<stage::EffectManager> effects = stage::EffectManager::singleton())
        effects->DestroyAll();
    // Only Victory has the victory sound; None and RoundMaxOver play the defeat sound too.
    if (const Ref<AudioManager> audio = AudioManager::singleton())
        audio->PlayAudio(camp == FightResult::Victory ? VictorySound : DefeatSound);
    // Not awaited: DoWin returns at once and the result follows after the delay.
    ShowOver();
}

Task<> PlaceFightManager::ShowOver() {
    // Holds a reference across the wait, so the field object still exists when FightOver is called
    // on it.
    const Ref<PlaceFightManager> self = this;
    co_await TimeMgr::singleton()->TimeAsync(ResultDelaySeconds);
    FightOver();
}

void PlaceFightManager::FightOver() {
    // The game's speed goes back to normal before the result shows, also when there is no battle
    // logic left to show it.
    GameTime::SetScale(1);
    const Ref<BattleLogic> battle = BattleLogic::singleton();
    if (!battle)
        return;
    // A test battle opens the result window directly, with an empty drop; any other ends through
    // DoOver.
    if (!battle->isTest())
        return battle->DoOver();
    battle->ShowBattleOverUI(placeFightData, New<drop::DropData>());
}

} // namespace game::replay
