#include "battle/replay/api/BattleHooks.h"
#include "battle/replay/fighter/PlaceRoleAIData.h"
#include "battle/replay/idle/DxcHookFightManager.h"
#include "battle/team/api/Windows.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "engine/render/ScreenBounds.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "modes/dungeon/Tables.h"
#include "modes/dungeon/ui/main/ChallengeRoomIconUI.h"
#include "modes/dungeon/ui/main/DiXiaChengMainUI.h"
#include "modes/dungeon/ui/main/StageUI.h"
#include "modes/dungeon/ui/main/TeamHeadInfoUI.h"
#include "records/login/LoginData.h"
#include "records/reward/RewardGroupSet.h"
#include "shell/plugins/FeaturePlugin.h"
#include "tables/TableMgr.h"
#include "tables/rows/battle/monster_ITEM.h"
#include "tables/rows/heroes/hero_ITEM.h"
#include "tables/rows/texts/StringSimple_TableItem.h"
#include "tests/modes/dungeon/DungeonTest.h"
#include "tests/modes/dungeon/NameFit.h"
#include "tests/shell/platform/ChannelTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/ui/support/Drawn.h"
#include "ui/red_points/RedPointManager.h"
#include "ui/widgets/layout/UIBind3D.h"
#include "ui/widgets/text/ImgBindStringID.h"
#include "ui/windows/UIMgr.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace game::dungeon {
namespace {

using testing::ElementsAre;

TEST(WaveTimeTest, TheElapsedTimeFindsItsWaveAndThePartOfItThatHasPassed) {
    offstage_ITEM row;
    for (int time : {100, 200, 300})
        row.Wellens.Add(Wellen{.Time = time});
    ChallengeRoomData room;
    room.room = New<RoomData>();
    struct Case {
        int allTime;
        int wave;
        float part;
    };
    for (const Case& c :
         {Case{0, 0, 0}, Case{50, 0, 0.5f}, Case{100, 0, 1}, Case{200, 1, 0.5f}, Case{600, 2, 1}, Case{700, 2, 1}}) {
        float part = -1;
        EXPECT_EQ(GetWaveIndexByTime(room, &row, c.allTime, part), c.wave) << c.allTime;
        EXPECT_FLOAT_EQ(part, c.part) << c.allTime;
    }
    float part = -1;
    EXPECT_EQ(GetWaveIndexByTime(room, nullptr, 50, part), 0);
    EXPECT_FLOAT_EQ(part, 1);
    // A room that a player created runs each wave for half its time.
    room.room->owner = Guid::NewGuid();
    EXPECT_EQ(GetWaveIndexByTime(room, &row, 60, part), 1);
    EXPECT_FLOAT_EQ(part, 0.1f);
    room.firstWaveTime = 1000;
    EXPECT_EQ(GetCurHookTime(room, &row, 1150), 150);
}

TEST(WaveTimeTest, SwappingRowsSwapsTheirSlotsAndTheLanesOfTheirPlayers) {
    ChallengeRoomData room;
    room.room = New<RoomData>();
    for (int i = 0; i < Values::MaxCardInRoom; ++i) {
        const Ref<hero::HeroBattleDataExt> hero = New<hero::HeroBattleDataExt>();
        hero->battleValue = i;
        room.room->heroes.Add({{}, hero});
    }
    for (int lane : {0, 1, 2}) {
        const Ref<PlayerRoomData> player = New<PlayerRoomData>();
        player->PosInRoom = lane;
        room.room->players.Add(player);
    }
    const auto values = [&] {
        List<int64_t> shown;
        for (const RoomData::Slot& slot : room.room->heroes)
            shown.Add(slot.hero->battleValue);
        return shown;
    };
    room.ExchangeTeamRow(0, 2);
    room.ExchangeTeamRow(1, 4);
    EXPECT_THAT(values(), ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8));
    room.ExchangeTeamRow(1, 3);
    EXPECT_THAT(values(), ElementsAre(2, 1, 0, 5, 4, 3, 8, 7, 6));
    EXPECT_EQ(room.room->players[0]->PosInRoom, 2);
    EXPECT_EQ(room.room->players[1]->PosInRoom, 1);
    EXPECT_EQ(room.room->players[2]->PosInRoom, 0);
}

/// The player's room 105 on the Old Mine with Oren and Guard Bot, its first wave (30 s) ten seconds from its end.
class OnHookTest : public DungeonTest {
protected:
    static constexpr int WaveLeft = 10;

    void SetUp() override {
        const List<Guid> heroes = OwnHeroes();
        room = answers->AddStartedRoom(105, 1, {"Oren", "Guard Bot"}, {heroes[0], heroes[1], heroes[2]}, WaveLeft);
        EnterGame();
    }
    void OpenMain() {
        main = OpenHub();
        ASSERT_TRUE(main);
        ASSERT_EQ(main->Challenges().Count(), 1);
        icon = main->Challenges()[0];
    }
    Guid RoomGuid() const { return room->netGuid.guid; }
    Ref<ChallengeRoomData> Held() const { return Logic()->challengeRoomsSet->GetChallengeRoomByID(RoomGuid()); }

    /// The template of the monster that the hub's show puts up; 0 without one.
    static int ShownMonster(const replay::DxcHookFightManager& show) {
        const Ref<replay::PlaceRoleAIData> monster = show.FindFighter(replay::DxcHookFightManager::MonsterKey);
        return monster && monster->monsterItem() ? monster->monsterItem()->id : 0;
    }

    /// The outline's id that the icon's background shows; -1 when none of them is.
    static int Outline(const ChallengeRoomIconUI& icon) {
        const Ref<Image> image = icon.backgroundOutLine->node()->Get<Image>();
        for (const ImgBindStringID::IDImg& entry : icon.backgroundOutLine->m_list)
            if (image && image->sprite() == entry.m_sprite)
                return entry.m_id;
        return -1;
    }

    Ref<ChallengeRoomSimpleData> room;
    Ref<DiXiaChengMainUI> main;
    Ref<ChallengeRoomIconUI> icon;
};

TEST_F(OnHookTest, TheHubShowsTheRoomsWaveThenItsRewardThenItsBoss) {
    OpenMain();
    EXPECT_EQ(main->Stages()[0]->nameTxt->text(), "Old Mine");
    EXPECT_EQ(main->CurrentChallengeRoom, RoomGuid());
    EXPECT_TRUE(icon->selectedNow());
    EXPECT_EQ(icon->State(), OnHookState::offLine);
    EXPECT_EQ(icon->challengeState->text(), "On hook");
    EXPECT_EQ(Outline(*icon), 0);
    EXPECT_EQ(icon->playerCountText->text(), "3/3");
    ASSERT_TRUE(main->HookAction());
    EXPECT_GT(main->fightRoot->children().Count(), 0);
    EXPECT_TRUE(main->teamHeadInfoUI->node()->active());
    int heads = 0;
    for (const Ref<Node>& root : main->teamHeadInfoUI->playerHeadRoots)
        heads += root->children().Count();
    EXPECT_EQ(heads, 3);
    EXPECT_FALSE(IsShown("rewardBox"));
    StepSeconds(1.2);
    EXPECT_EQ(icon->time->text(), "00:0" + std::to_string(icon->OffLineEndTime - DiXiaChengLogic::Now()));
    // The show: the player's three heroes of the room against the wave's monster.
    const Wellen& wave = OffStageTable::Find(1)->Wellens[0];
    const Ref<replay::DxcHookFightManager> show = main->fightRoot->GetBelow<replay::DxcHookFightManager>();
    ASSERT_TRUE(show);
    List<int> templates, shown;
    for (const Guid& hero : room->myHeros)
        templates.Add(Logic()->heroes()->GetHero(hero)->resID());
    for (int slot : show->heroIDs_())
        shown.Add(show->FindFighter(slot)->heroItem()->id);
    EXPECT_EQ(shown, templates);
    EXPECT_EQ(templates.Count(), 3);
    EXPECT_EQ(ShownMonster(*show), wave.MonsterID);
    EXPECT_EQ(show->dxcId(), 1);
    EXPECT_FALSE(show->isBoss());
    // Nothing to take from the room yet, but the stage's achievement (1, 0) waits, and the button counts it; and the
    // notice of the room's end.
    const Ref<RedPointManager> points = RedPointManager::singleton();
    EXPECT_EQ(Logic()->GetFubenRedCount(), 0);
    EXPECT_EQ(points->GetRedChildCount(PointType::Fuben_Btn, 1), 1);
    EXPECT_EQ(points->GetRedCount(PointType::Fuben_Btn), 1);
    Logic()->RegisterPushMessage();
    const DateTime due = TimeMgr::makeTimeInfoBySecond(room->startTime + 30 + 40 + 60).Now;
    EXPECT_TRUE(log.Saw(Format("推送日志 : ：{0}时候 推送地下城", due)));
    Screenshot("DiXiaChengMainOnHook");

    // The wave runs out: the monster falls and the box waits.
    StepUntil([this] { return icon->State() == OnHookState::offLineOver; });
    EXPECT_EQ(icon->challengeState->text(), "Reward ready");
    StepUntil([] { return IsShown("rewardBox"); });
    EXPECT_TRUE(IsShown("fetchBubble"));
    EXPECT_TRUE(Logic()->IsChallengeRoomCanFatchRewardOrChallengeBoss());
    EXPECT_EQ(Logic()->GetFubenRedCount(), 1);
    StepUntil([points] { return points->GetRedCount(PointType::Fuben_Btn) == 2; });
    Screenshot("DiXiaChengMainReward");

    Tap("rewardBox");
    StepUntil([this] { return icon->State() == OnHookState::challengeBossReady; });
    Settle();
    EXPECT_THAT(gate.CallsOf(IDiXiaChengService::FetchOfflineRewards), ElementsAre(std::tuple{RoomGuid()}));
    EXPECT_EQ(Held()->wave->state, eChallengeState::ChallengeBoss);
    EXPECT_FALSE(Held()->rewardGroupSet->groups.IsEmpty());
    EXPECT_EQ(icon->challengeState->text(), "Boss ready");
    EXPECT_TRUE(icon->backgroundOutLine->node()->active());
    EXPECT_EQ(Outline(*icon), 2);
    EXPECT_FALSE(IsShown("rewardBox"));
    EXPECT_TRUE(IsShown("bossBubble"));
    EXPECT_TRUE(IsShown("giveUpBubble"));
    EXPECT_FLOAT_EQ(icon->slider->value(), icon->CalculateSliderValue(1, 0));
    // The boss stands in the show, and both bubbles follow its model.
    const Ref<replay::DxcHookFightManager> bossShow = main->fightRoot->GetBelow<replay::DxcHookFightManager>();
    EXPECT_EQ(ShownMonster(*bossShow), wave.BossID);
    EXPECT_TRUE(bossShow->isBoss());
    const Ref<Node> boss = main->HookAction()->GetMonster();
    ASSERT_TRUE(boss);
    EXPECT_EQ(main->bind3D->m_trans_3D, boss);
    EXPECT_EQ(main->GiveUpbind3D->m_trans_3D, boss);
    EXPECT_TRUE(main->bind3D->m_camera_3D);
    // The show is drawn once, by the window's camera, whose layers take in the fighters' too; the bubbles follow the
    // boss through it.
    const Ref<Camera> windowCamera = main->RootCanvas()->camera();
    ASSERT_TRUE(windowCamera);
    EXPECT_EQ(windowCamera->cullingMask, MaskOf(Layer::Role) | MaskOf(Layer::UI) | MaskOf(Layer::Default));
    std::vector<Ref<Camera>> seeing;
    for (const Ref<Camera>& camera : Engine::Current().cameras())
        if (camera->running() && camera->Sees(boss->layer()))
            seeing.push_back(camera);
    EXPECT_EQ(seeing, std::vector<Ref<Camera>>{windowCamera});
    EXPECT_EQ(main->bind3D->m_camera_3D, windowCamera);
    EXPECT_EQ(main->GiveUpbind3D->m_camera_3D, windowCamera);
    // On either screen both bubbles stand over the boss.
    for (const Vector2 size : {Vector2{1024, 768}, Vector2{1280, 720}}) {
        SCOPED_TRACE(size.x);
        backend.size = size;
        StepSeconds(0.5);
        const Vector3 foot = main->bind3D->m_camera_3D->WorldToScreen(boss->position());
        for (const char* bubble : {"bossBubble", "giveUpBubble"}) {
            const Rect shown = ScreenRectOf(*NodeAt(bubble));
            EXPECT_LE(shown.x, foot.x) << bubble;
            EXPECT_GE(shown.right(), foot.x) << bubble;
            EXPECT_GT(shown.y, foot.y) << bubble;
        }
        Screenshot(Format("DiXiaChengMainBoss{0}", size.x));
    }

    // The boss's room, left again: the room's record from the server marks Guard Bot as a robot.
    Tap("bossBubble");
    StepUntil([] { return IsOpen(team::BattlePreviewName); });
    Settle();
    Tap("PreviewWarUI/Back");
    StepUntil([] { return !IsOpen(team::BattlePreviewName); });
    Settle();
    EXPECT_TRUE(IsShown("bossBubble"));
    Tap("heads/head1/imgPhoto");
    EXPECT_THAT(Tips(), testing::Contains("This is a robot. It cannot be liked or visited."));

    // Closed, the window gives its camera back the window's layer alone.
    UIMgr::singleton()->Close(DiXiaChengMainName);
    Step(2);
    EXPECT_EQ(windowCamera->cullingMask, MaskOf(Layer::UI));
}

TEST_F(OnHookTest, FromTheMainLineTheRoomsWaveEndsInItsBox) {
    Open("MainLine");
    StepUntil([] { return IsOpen("MainLine"); });
    Settle();
    Tap("actions/Dungeon");
    StepUntil([] { return IsOpen(DiXiaChengMainName); });
    Settle();
    StepUntil([] { return IsShown("rewardBox"); });
    EXPECT_FALSE(IsOpen("MainLine"));
}

TEST_F(OnHookTest, ANewWaveRestartsTheCountdownAndTheBarsStayWithinTheirRange) {
    OpenMain();
    const Ref<WaveInfo> next = New<WaveInfo>();
    next->wave_index = 1;
    next->state = eChallengeState::Offline;
    next->start_wave_time = DiXiaChengLogic::Now();
    gate.Push(IDiXiaChengClient::StartOnhook, RoomGuid(), next);
    Settle();
    EXPECT_EQ(icon->State(), OnHookState::offLine);
    EXPECT_EQ(icon->OffLineEndTime, next->start_wave_time + 40);
    EXPECT_EQ(icon->challengeState->text(), "On hook");
    EXPECT_TRUE(icon->waves[0]->node()->active());
    EXPECT_FALSE(icon->waves[1]->node()->active());
    EXPECT_FLOAT_EQ(icon->CalculateSliderValue(5, 0), 1);
    EXPECT_FLOAT_EQ(icon->CalculateSliderValue(-5, 1), 0);
    EXPECT_NEAR(icon->CalculateSliderValue(0.5f, 1), 0.5f, 0.01f);
    // Another room's wave leaves the icon as it is.
    gate.Push(IDiXiaChengClient::StartOnhook, Guid::NewGuid(), next);
    Settle();
    log.ExpectError("challengeRoom not find the onhOokRoom");
    // A tap on the room already shown does nothing; leaving through the title bar ends the show.
    const Ref<replay::BattleDxcHookAction> shown = main->HookAction();
    icon->OnClickSelectTeamBtn();
    EXPECT_EQ(main->HookAction(), shown);
    Await(main->ReturmAdvanture());
    EXPECT_FALSE(main->HookAction());
}

TEST_F(OnHookTest, TheWavesBoxPaysWhatTheRoomKeepsForItsReport) {
    OpenMain();
    Ledger ledger(*this);
    StepUntil([] { return IsShown("rewardBox"); });
    ledger.ExpectChanged(); // nothing until the box is taken
    Tap("rewardBox");
    StepUntil([this] { return icon->State() == OnHookState::challengeBossReady; });
    Settle();
    Ledger::Changes kept;
    for (const Ref<RewardGroup>& group : *Held()->rewardGroupSet)
        kept = kept + Ledger::Of(*group->rewards);
    ASSERT_FALSE(kept.empty());
    // The wave's drop is a row of the drop table: its first template always, 200 to 300 gold (the reward row of the
    // same id would pay 500), and of its second template at most two kinds of material.
    ASSERT_TRUE(kept.contains("Gold")) << kept.ToString();
    EXPECT_GE(kept.at("Gold"), 200);
    EXPECT_LE(kept.at("Gold"), 300);
    EXPECT_LE(kept.size(), 3) << kept.ToString();
    ledger.ExpectChanged(kept);
    ledger.ExpectSameAfterRelogin();
}

TEST_F(OnHookTest, RewardsAddUpAndOnlyAReadyReplyOpensTheBoss) {
    const Ref<OffLineRewardData> early = New<OffLineRewardData>();
    early->rewards = New<RewardGroupSet>();
    const Ref<RewardSet> gold = New<RewardSet>();
    gold->Add(Reward{eRewardType::Money, -1, 1, 300});
    early->rewards->AddRewardSet(eRewardGroupType::Default, gold);
    gate.Answer(IDiXiaChengService::FetchOfflineRewards, early);
    int raised = 0;
    const EventToken counting = Logic()->FetchOffLineRewardEvent.Add(Logic(), [&](Guid) { ++raised; });
    Await(Logic()->C_FetchOffLineReward(RoomGuid()));
    Await(Logic()->C_FetchOffLineReward(RoomGuid()));
    EXPECT_EQ(Held()->wave->state, eChallengeState::Offline);
    ASSERT_EQ(Held()->rewardGroupSet->groups.Count(), 1);
    EXPECT_EQ(Held()->rewardGroupSet->groups[0]->rewards->rewards.First().count, 600);
    EXPECT_EQ(raised, 0);

    early->fetchState = true;
    Await(Logic()->C_FetchOffLineReward(RoomGuid()));
    EXPECT_EQ(Held()->wave->state, eChallengeState::ChallengeBoss);
    EXPECT_EQ(raised, 1);

    // A room that has left meanwhile gets nothing; a reply without a record is a failed call.
    Await(Logic()->C_FetchOffLineReward(Guid::NewGuid()));
    log.ExpectError("房间不存在");
    gate.Answer(IDiXiaChengService::FetchOfflineRewards, Ref<OffLineRewardData>());
    Await(Logic()->C_FetchOffLineReward(RoomGuid()));
    EXPECT_EQ(raised, 1);
    Logic()->FetchOffLineRewardEvent.Remove(counting);
}

/// Two of the player's rooms on the hub: 105 on the Old Mine, and 106 on the second stage with other heroes.
class TwoRoomsOnHookTest : public DungeonTest {
protected:
    void SetUp() override {
        const List<Guid> heroes = OwnHeroes();
        first =
            answers->AddStartedRoom(105, 1, {"Oren", "Guard Bot"}, {heroes[0], heroes[1], heroes[2]}, 10)->netGuid.guid;
        second = answers->AddStartedRoom(106, 2, {"Mara", "Lio"}, {heroes[3], heroes[4], heroes[5]}, 10)->netGuid.guid;
        EnterGame();
    }

    Guid first;
    Guid second;
};

// A room's ready reward readies its own icon's boss, and leaves the other room's icon as it stood.
TEST_F(TwoRoomsOnHookTest, AReadyRewardChangesOnlyTheIconOfItsOwnRoom) {
    const Ref<DiXiaChengMainUI> main = OpenHub();
    ASSERT_TRUE(main);
    ASSERT_EQ(main->Challenges().Count(), 2);
    Ref<ChallengeRoomIconUI> own;
    Ref<ChallengeRoomIconUI> other;
    for (const Ref<ChallengeRoomIconUI>& icon : main->Challenges())
        (icon->roomId() == first ? own : other) = icon;
    ASSERT_TRUE(own && other && other->roomId() == second);
    StepUntil([&] { return own->State() == OnHookState::offLineOver && other->State() == OnHookState::offLineOver; });
    const std::string otherText = other->challengeState->text();

    const auto ready = New<OffLineRewardData>();
    ready->rewards = New<RewardGroupSet>();
    ready->fetchState = true;
    gate.Answer(IDiXiaChengService::FetchOfflineRewards, ready);
    Await(Logic()->C_FetchOffLineReward(first));
    Settle();
    EXPECT_EQ(own->State(), OnHookState::challengeBossReady);
    EXPECT_EQ(other->State(), OnHookState::offLineOver);
    EXPECT_EQ(other->challengeState->text(), otherText);
}

TEST_F(OnHookTest, AnAchievementIsTakenOnceAndOnlyWhenComplete) {
    EXPECT_FALSE(Await(Logic()->C_RequestFatchAchievementReward(1, 1)));
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::RequestFatchAcievementReward), 0);
    EXPECT_TRUE(Await(Logic()->C_RequestFatchAchievementReward(1, 0)));
    EXPECT_TRUE(Logic()->achievementData->IsFatchReward(1, 0));
    EXPECT_FALSE(Await(Logic()->C_RequestFatchAchievementReward(1, 0)));
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::RequestFatchAcievementReward), 1);
    Settle();
}

// The room's heads show each name beside its head, and the line that a name may fill inside the screen, on a 16:9 and
// a 4:3 screen.
TEST_F(OnHookTest, TheHeadsNamesStayInsideTheScreen) {
    OpenMain();
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        backend.size = size;
        Step(3);
        int names = 0;
        for (const Ref<Node>& root : main->teamHeadInfoUI->playerHeadRoots) {
            const Ref<Node> name = root->FindBelow("textName");
            if (!name || !name->activeInTree())
                continue;
            ++names;
            const Rect line = ScreenRectOf(*name);
            EXPECT_LE(line.right(), size.x) << name->Get<Label>()->text();
            EXPECT_GE(line.x, ScreenRectOf(*root).right()) << "beside the head";
        }
        EXPECT_EQ(names, 3);
    }
}

/// The player of the on-hook room bears one of the long names.
class OnHookLongNameTest : public OnHookTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        server.player->baseInfo->name = GetParam();
        OnHookTest::SetUp();
    }
};

// The player's head in the hub shows the whole name beside it, inside the screen and clear of the stage cards, on a
// 16:9 and a 4:3 screen.
TEST_P(OnHookLongNameTest, TheOwnHeadShowsTheWholeName) {
    const std::string name = GetParam();
    OpenMain();
    Ref<Node> own;
    for (const Ref<Node>& root : main->teamHeadInfoUI->playerHeadRoots)
        if (const Ref<Node> label = root->FindBelow("textName"); label && label->Get<Label>()->text() == name)
            own = label;
    ASSERT_TRUE(own);
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        SCOPED_TRACE(size.x);
        backend.size = size;
        Step(3);
        ExpectWholeAndLegible(*own->Get<Label>(), name);
        const Rect lines = ScreenRectOf(*own);
        EXPECT_LE(lines.right(), size.x);
        EXPECT_FALSE(lines.Overlaps(ScreenRectOf(*main->StageParent))) << "clear of the stage cards";
    }
}

INSTANTIATE_TEST_SUITE_P(Names, OnHookLongNameTest, testing::ValuesIn(LongNames), LongNameCase);

// The room's heads stand beside the monster of the show, right of it and at its height, with names as tall as on a 16:9
// screen: the show keeps to the middle of the screen on a 4:3 one too.
TEST_F(OnHookTest, TheHeadsStandBesideTheMonsterOnEveryScreen) {
    OpenMain();
    const Ref<Node> monster = main->HookAction() ? main->HookAction()->GetMonster() : nullptr;
    ASSERT_TRUE(monster);
    Ref<Camera> drawing;
    for (const Ref<Camera>& camera : Engine::Current().cameras())
        if (camera->Sees(monster->layer()))
            drawing = camera;
    ASSERT_TRUE(drawing);
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        backend.size = size;
        Step(3);
        const Rect figure = ScreenBoundsOf(*monster, *drawing);
        ASSERT_GT(figure.width, 0);
        std::optional<Rect> heads;
        for (const Ref<Node>& root : main->teamHeadInfoUI->playerHeadRoots) {
            const Rect head = ScreenRectOf(*root);
            heads =
                heads ? Rect::FromCorners({std::min(heads->x, head.x), std::min(heads->y, head.y)},
                                          {std::max(heads->right(), head.right()), std::max(heads->top(), head.top())})
                      : head;
            if (const Ref<Node> name = root->FindBelow("textName"); name && name->activeInTree())
                EXPECT_GE(DrawnRectOf(*name)->height, 10) << name->Get<Label>()->text();
        }
        ASSERT_TRUE(heads);
        EXPECT_GE(heads->x, figure.right() - 4) << "right of the monster";
        EXPECT_LE(heads->x - figure.right(), 80) << "beside it";
        EXPECT_LT(heads->y, figure.y + figure.height);
        EXPECT_GT(heads->y + heads->height, figure.y);
    }
}

// Once the wave is over, the reward box and its "Tap to collect" bubble stand over the show beside the room's heads,
// each head with its name clear of them, on a 16:9 and a 4:3 screen.
TEST_F(OnHookTest, TheRewardBoxAndItsBubbleStandClearOfTheHeads) {
    OpenMain();
    StepUntil([] { return IsShown("rewardBox"); });
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        backend.size = size;
        Step(3);
        ASSERT_TRUE(IsShown("fetchBubble"));
        const Rect bubble = *DrawnRectOf(*main->FetchRewardQiPao);
        const Rect box = *DrawnRectOf(*main->RewardBox);
        int heads = 0;
        for (const Ref<Node>& root : main->teamHeadInfoUI->playerHeadRoots) {
            const std::optional<Rect> head = root->activeInTree() ? DrawnRectOf(*root) : std::nullopt;
            if (!head)
                continue;
            ++heads;
            EXPECT_FALSE(bubble.Overlaps(*head)) << "the bubble over head " << heads;
            EXPECT_FALSE(box.Overlaps(*head)) << "the box under head " << heads;
        }
        EXPECT_EQ(heads, 3);
        Screenshot(Format("DiXiaChengMainReward{0}x{1}", static_cast<int>(size.x), static_cast<int>(size.y)));
    }
}

TEST_F(OnHookTest, TheHeadsFollowTheirRoomAndMarkRobots) {
    OpenMain();
    const Ref<TeamHeadInfoUI> heads = main->teamHeadInfoUI;
    heads->Show(nullptr);
    EXPECT_EQ(heads->refChallengeRoom, Held());
    Held()->room->players.RemoveAt(0);
    Logic()->onChallengeRoomPlayerChange.Raise(Guid::NewGuid());
    EXPECT_EQ(heads->playerHeadRoots[2]->children().Count(), 1);
    Logic()->onChallengeRoomPlayerChange.Raise(RoomGuid());
    EXPECT_EQ(heads->playerHeadRoots[2]->children().Count(), 0);
    EXPECT_EQ(icon->playerCountText->text(), "2/3");
    heads->Close();
    EXPECT_FALSE(heads->node()->active());
    EXPECT_FALSE(heads->refChallengeRoom);
}

/// A table that the client fills last, on its worker, and only once the stand-in has polled a few times meanwhile.
struct SlowTable : Table<StringSimple_TableItem> {
    void InitImp(TableInitType) override {
        waiting = true;
        // Bounded, so that frames that never come fail the test instead of holding its worker; but only after as long
        // as the fixture waits for rest however few frames ran, as a machine that stalls for minutes runs none.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(600);
        while (pollsMeanwhile < 3 && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::yield();
        waiting = false;
    }

    static inline std::atomic<bool> waiting = false;
    static inline std::atomic<int> pollsMeanwhile = 0;
};

class SlowTablePlugin final : public FeaturePlugin {
    Task<> ReadyResources() override {
        TableMgr::singleton()->WillLoadPublic<SlowTable>("slow");
        return {};
    }
};

using OnHookValuesTest = DungeonTest;

// The stand-in values the room's heroes by the client's tables, which a worker fills while the frames go on: it waits
// for the whole pass, and reads no table that a worker may be filling just then.
TEST_F(OnHookValuesTest, TheRoomsHeroesAreValuedOnceTheClientsTablesAreAllFilled) {
    SetTable("slow", "id|value\n1|x");
    AddPlugin<SlowTablePlugin>();
    const List<Guid> heroes = OwnHeroes();
    const Ref<RoomData> room = answers->startedRooms.Get(
        answers->AddStartedRoom(105, 1, {"Oren", "Guard Bot"}, {heroes[0], heroes[1], heroes[2]}, 10)->netGuid.guid);
    const auto valued = [room] {
        int count = 0;
        for (const RoomData::Slot& slot : room->heroes)
            count += slot.hero && slot.hero->battleValue > 0;
        return count;
    };
    SlowTable::pollsMeanwhile = 0;
    bool valuedMeanwhile = false;
    gate.onPoll.Add(login, [&] {
        if (!SlowTable::waiting)
            return;
        valuedMeanwhile |= valued() > 0;
        ++SlowTable::pollsMeanwhile;
    });
    EnterGame();
    EXPECT_GE(SlowTable::pollsMeanwhile, 3);
    EXPECT_FALSE(valuedMeanwhile);
    EXPECT_EQ(valued(), 9) << "three heroes of each of the room's players";
}

/// Room 105 again, on a channel whose native side writes down the reminders it is given.
using OnHookNoticeTest = ChannelTest;

TEST_F(OnHookNoticeTest, TheRoomsEndIsAReminderWithTheDungeonsText) {
    List<Guid> heroes;
    for (const auto& [guid, hero] : server.Get<standin::HeroAnswers>()->heroes->allHeroData)
        heroes.Add(guid);
    const Ref<ChallengeRoomSimpleData> room = server.Get<standin::DungeonAnswers>()->AddStartedRoom(
        105, 1, {"Oren", "Guard Bot"}, {heroes[0], heroes[1], heroes[2]}, 10);
    StartOn(Sorvel);
    const auto answer = New<LoginData_V1>();
    answer->servers.Add(New<LoginServerInfo>())->app_id = 1;
    LoginModel()->OnGameLogin(answer);
    EnterGame();
    Settle();
    host->TakeCalls();

    DiXiaChengLogic::singleton()->RegisterPushMessage();
    // Push text 2, due when the room's three waves (30, 40 and 60 s) have run.
    const DateTime due = TimeMgr::makeTimeInfoBySecond(room->startTime + 30 + 40 + 60).Now;
    const int64_t delay = (due - TimeMgr::singleton()->Now()).ticks() / TimeSpan::TicksPerSecond;
    EXPECT_GT(delay, 100);
    EXPECT_THAT(
        host->TakeCalls(),
        ElementsAre(Format("GetSdk.AddLocalPushMessage(The dungeon waits,A room has been cleared.,{0},0)", delay)));
}

} // namespace
} // namespace game::dungeon
