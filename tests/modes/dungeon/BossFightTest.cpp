#include "battle/replay/api/IBattleClientLogic.h"
#include "battle/replay/api/IBattleField.h"
#include "battle/replay/api/Windows.h"
#include "battle/team/api/HeroPicker.h"
#include "battle/team/api/SlotBoxes.h"
#include "battle/team/api/Windows.h"
#include "battle/team/ui/editor/TeamEditorUI.h"
#include "battle/team/ui/editor/TeamOrganizeUI_2.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/scene/Camera.h"
#include "framework/time/TimeMgr.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/ui/HeroHeadImgUI.h"
#include "modes/dungeon/BossPreviewLogic.h"
#include "modes/dungeon/Tables.h"
#include "modes/dungeon/ui/boss/BossWindows.h"
#include "modes/dungeon/ui/main/ChallengeRoomIconUI.h"
#include "modes/dungeon/ui/main/DiXiaChengMainUI.h"
#include "modes/dungeon/ui/main/StageUI.h"
#include "modes/dungeon/ui/room/StageMsgInTeam_DiXiaCheng.h"
#include "records/battle/record/PlaceFightData.h"
#include "records/battle/record/PlaceRoleData.h"
#include "records/hero/Remote.h"
#include "records/reward/RewardGroupSet.h"
#include "standin/profile/ProfileAnswers.h"
#include "tests/battle/replay/Framing.h"
#include "tests/battle/team/HeroListRows.h"
#include "tests/battle/team/LockFloors.h"
#include "tests/modes/dungeon/DungeonTest.h"
#include "tests/modes/dungeon/NameFit.h"
#include "tests/shell/support/Ledger.h"
#include "tests/ui/support/Drawn.h"
#include "ui/effects/UIEffect.h"
#include "ui/windows/UIMgr.h"

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace game::dungeon {
namespace {

using testing::ElementsAre;

TEST(BossAchievementTest, RoundsCountInPairsOfHalvesAndFightersLeftStandingCountMonstersToo) {
    struct Case {
        int type;
        int value;
        int halfRounds;
        int dead;
        bool met;
    };
    for (const Case& c : {Case{1, 3, 5, 0, true}, Case{1, 3, 4, 0, true}, Case{1, 3, 7, 0, false},
                          Case{2, 7, 1, 2, true}, Case{2, 7, 1, 3, false}, Case{3, 1, 1, 0, false}}) {
        Wellen wave;
        wave.achievementType = c.type;
        wave.achievementValue = c.value;
        battle::PlaceFightData record;
        for (int i = 0; i < c.halfRounds; ++i)
            record.roundDatas.Set(i, nullptr);
        for (int i = 0; i < 12; ++i) {
            const Ref<battle::PlaceRoleData> role = New<battle::PlaceRoleData>();
            role->endNowHp = i < c.dead ? 0 : 50;
            record.roles.Add(role);
        }
        EXPECT_EQ(DiXiaChengLogic::IsAchievementMet(wave, record), c.met)
            << c.type << " " << c.value << " " << c.halfRounds << " " << c.dead;
    }
}

/// Room 105 on the Old Mine (Oren, Guard Bot and the player in lane 2), its first wave over and its boss ready.
class BossFightTest : public DungeonTest {
protected:
    void SetUp() override {
        const List<Guid> heroes = OwnHeroes();
        room = answers->AddStartedRoom(105, 1, {"Oren", "Guard Bot"}, {heroes[0], heroes[1], heroes[2]}, -1);
        LoseFirstBossOfEachRoom();
        if (startWave > 0) {
            room->wave->wave_index = startWave;
            room->wave->start_wave_time = standin::DungeonAnswers::Now() - answers->WaveTime(*room, startWave);
        }
        EnterGame();
        Await(Logic()->C_FetchOffLineReward(RoomGuid()));
        ASSERT_EQ(Held()->wave->state, eChallengeState::ChallengeBoss);
    }
    Guid RoomGuid() const { return room->netGuid.guid; }
    Ref<ChallengeRoomData> Held() const { return Logic()->challengeRoomsSet->GetChallengeRoomByID(RoomGuid()); }
    void EnterBoss(bool first = true) {
        Await(Logic()->EnterChallengeRoom(RoomGuid(), [this](Guid guid) { returned.Add(guid); }, !first, first));
        StepUntil([] { return IsOpen(team::BattlePreviewName); });
        Settle();
    }
    /// Enters the boss's first fight and opens its team editor from the preview, as the player taps it.
    Ref<team::TeamEditorUI> EditTeam() {
        EnterBoss();
        Tap("PreviewWarUI/EditTeamBtn");
        StepUntil([] { return IsOpen(team::TeamEditorName); });
        Settle();
        return UIMgr::singleton()->FindView<team::TeamEditorUI>();
    }

    /// The report on screen, once it shows.
    Ref<DiXiaChengReport> Report() {
        StepUntil([] { return IsOpen(DiXiaChengReportName); });
        Settle();
        return UIMgr::singleton()->FindView<DiXiaChengReport>();
    }
    /// The boss marks of an open report: "1" where the boss was reached, "2" where not.
    static std::vector<std::string> Marks(const DiXiaChengReport& report) {
        std::vector<std::string> marks;
        for (const Ref<ReportBossItem>& boss : report.bosss) {
            const Ref<Image>& icon = boss->bossIcon;
            const std::string picture = icon && icon->sprite() ? icon->sprite()->name : "";
            marks.push_back(picture.substr(picture.size() - 1));
        }
        return marks;
    }

    int startWave = 0;
    Ref<ChallengeRoomSimpleData> room;
    List<Guid> returned;
};

/// Room 105 on the Old Mine's last wave, whose boss ends the stage.
class LastBossTest : public BossFightTest {
protected:
    LastBossTest() { startWave = 2; }
};

TEST_F(BossFightTest, ThePreviewShowsTheRoomsNineWithTheOthersLockedAndARowSwapAsksTheServer) {
    EnterBoss();
    EXPECT_THAT(gate.CallsOf(IDiXiaChengService::EnterChallengeRoom), ElementsAre(std::tuple{RoomGuid()}));
    EXPECT_EQ(Logic()->EditRoomID, RoomGuid());
    EXPECT_EQ(Logic()->TeamRoomType, RoomForTeamType::BossRoom);
    const Ref<BossPreviewLogic> preview = Logic()->bossPreview;
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->attackerTeamData.Count(), 9);
    EXPECT_THAT(preview->lockPosList, ElementsAre(0, 1, 3, 4, 6, 7));
    EXPECT_EQ(preview->battleType, team::BattlePreviewType::Special_PVE);
    EXPECT_EQ(preview->stageID, OffStageTable::Find(1)->Wellens[0].stage_id);
    Screenshot("DiXiaChengBossPreview");

    EXPECT_TRUE(Await(preview->CanExchangeTeamRow(1, 3)));
    EXPECT_THAT(gate.CallsOf(IDiXiaChengService::ExchangeTeamRow), ElementsAre(std::tuple{RoomGuid(), 1, 3}));
    EXPECT_THAT(preview->lockPosList, ElementsAre(1, 2, 4, 5, 7, 8));
    const Ref<PlayerRoomData> oren =
        Held()->room->players.Find([&](const Ref<PlayerRoomData>& p) { return p->plyInfo->name == "Oren"; });
    EXPECT_EQ(oren->PosInRoom, 2);
    gate.Answer(IDiXiaChengService::ExchangeTeamRow, false);
    EXPECT_FALSE(Await(preview->CanExchangeTeamRow(1, 2)));
    EXPECT_EQ(oren->PosInRoom, 2);

    // Leaving the preview ends the visit, and with it the room's panel for the editor.
    const Ref<Node> panel = Logic()->curRoomInfo ? Logic()->curRoomInfo->node() : nullptr;
    ASSERT_TRUE(panel);
    Tap("PreviewWarUI/Back");
    StepUntil([] { return !IsOpen(team::BattlePreviewName); });
    EXPECT_THAT(returned, ElementsAre(RoomGuid()));
    EXPECT_FALSE(Logic()->curRoomInfo);
    EXPECT_TRUE(panel->IsDestroyed());
}

TEST_F(BossFightTest, AnEditBelowTheStagesValueIsRefusedAndAnAcceptedOneRebuildsThePreview) {
    EnterBoss();
    const Ref<BossPreviewLogic> preview = Logic()->bossPreview;
    const auto teams = Logic()->FindPlayerLogic<team::ITeamLogic>();
    const Ref<team::ITeam> team = teams->CreateEditTeam(preview->attackerTeamData);
    team::HeroBattleDataExts& heros = team->GetHeroBattleDataExts();
    for (int pos : {2, 5, 8}) {
        const Ref<hero::HeroBattleDataExt> weak = New<hero::HeroBattleDataExt>();
        weak->dbHero = heros[pos]->dbHero;
        weak->battleValue = 10;
        heros[pos] = weak;
    }
    preview->OnEditTeamOver(team);
    Settle();
    EXPECT_THAT(Tips(), testing::Contains(testing::HasSubstr("below what this boss asks for")));
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::UpdateRoomHeroData), 0);

    for (int pos : {2, 5, 8})
        heros[pos]->battleValue = 500;
    preview->OnEditTeamOver(team);
    StepUntil([preview] { return Logic()->bossPreview != preview; });
    ASSERT_EQ(gate.CountOf(IDiXiaChengService::UpdateRoomHeroData), 1);
    const auto [sentRoom, sent] = gate.CallsOf(IDiXiaChengService::UpdateRoomHeroData).First();
    EXPECT_EQ(sentRoom, RoomGuid());
    EXPECT_THAT(sent.Keys(), ElementsAre(2, 5, 8));
}

/// What each of the time manager's frame steps finds as it starts: whether the team editor is still the logic's, and
/// the logic's boss preview.
class FrameSteps {
public:
    struct Seen {
        bool editing;
        Ref<BossPreviewLogic> preview;
    };
    FrameSteps() { Watch(state); }
    ~FrameSteps() { state->stopped = true; }
    const std::vector<Seen>& seen() const { return state->seen; }

private:
    struct State {
        std::vector<Seen> seen;
        bool stopped = false;
    };
    static void Watch(const std::shared_ptr<State>& state) {
        TimeMgr::singleton()->NextFrame([state] {
            if (state->stopped)
                return;
            state->seen.push_back(
                {bool(DiXiaChengLogic::singleton()->teamEditViewUI), DiXiaChengLogic::singleton()->bossPreview});
            Watch(state);
        });
    }
    const std::shared_ptr<State> state = std::make_shared<State>();
};

TEST_F(BossFightTest, TheEditorStaysOnATeamTheServerRefusesAndClosesOnceItTakesOneRebuildingThePreviewAFrameLater) {
    EditTeam();
    const Ref<BossPreviewLogic> preview = Logic()->bossPreview;
    ASSERT_TRUE(Logic()->teamEditViewUI);
    const Ref<TeamEditRoomInfoUI> panel = Logic()->curRoomInfo;
    ASSERT_TRUE(panel);
    gate.Answer(IDiXiaChengService::UpdateRoomHeroData, DiXiaChengUpdateRoomHerosState::HeroPositionInvalidate);
    Tap("TeamEditorUI/Back");
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::UpdateRoomHeroData), 1);
    EXPECT_TRUE(IsOpen(team::TeamEditorName));
    EXPECT_EQ(Logic()->bossPreview, preview);

    gate.Answer(IDiXiaChengService::UpdateRoomHeroData, DiXiaChengUpdateRoomHerosState::Success);
    const FrameSteps steps;
    Tap("TeamEditorUI/Back");
    StepUntil([preview] { return Logic()->bossPreview != preview; });
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::UpdateRoomHeroData), 2);
    // The answer closes the editor at once; the preview is rebuilt at the frame step after it, not while it is handled.
    const auto closed = std::ranges::find_if(steps.seen(), [](const FrameSteps::Seen& s) { return !s.editing; });
    ASSERT_NE(closed, steps.seen().end());
    EXPECT_EQ(closed->preview, preview);
    ASSERT_NE(closed + 1, steps.seen().end());
    EXPECT_NE((closed + 1)->preview, preview);
    EXPECT_EQ((closed + 1)->preview, Logic()->bossPreview);
    EXPECT_FALSE(IsOpen(team::TeamEditorName));
    EXPECT_FALSE(Logic()->teamEditViewUI);
    EXPECT_TRUE(IsOpen(team::BattlePreviewName));
    EXPECT_TRUE(panel->node()->IsDestroyed());
    EXPECT_TRUE(Logic()->curRoomInfo);
}

// A hero of the player's grown while the boss team is edited reaches the room at once: its slot, the editor's team and
// the room panel's sums, the room's and the player's own.
TEST_F(BossFightTest, AHeroGrownWhileTheTeamIsEditedRaisesTheRoomPanelsSums) {
    EditTeam();
    const Ref<TeamEditRoomInfoUI> panel = Logic()->curRoomInfo;
    const Ref<team::TeamEditorUI> editor = UIMgr::singleton()->FindView<team::TeamEditorUI>();
    ASSERT_TRUE(panel && editor);
    const RoomData& room = *Held()->room;
    const auto sums = [&room] {
        double all = 0;
        double own = 0;
        for (int i = 0; i < room.heroes.Count(); ++i)
            if (const Ref<hero::HeroBattleDataExt>& hero = room.heroes[i].hero) {
                all += static_cast<double>(hero->battleValue);
                own += i % 3 == 2 ? static_cast<double>(hero->battleValue) : 0;
            }
        return std::pair{Format("{0}", all), Format("{0}", own)};
    };
    const auto [sum, own] = sums();
    EXPECT_EQ(panel->sumBattleValueText->text(), sum);
    EXPECT_EQ(panel->nowBattleValueText->text(), own);
    const int slot = 2;
    const Ref<hero::IHero> hero = GetPlayerLogic<hero::IHeroLogic>()->GetHero(room.heroes[slot].hero->guid());
    ASSERT_TRUE(hero);
    const int64_t before = room.heroes[slot].hero->battleValue;

    server.Get<standin::ProfileAnswers>()->saved->permission = PlayerPermissonEnum::GM; // to grow a hero at will
    Player::Me()->SendR(hero::IHeroServer::AddExp, hero->resID(), 5000);
    Settle();
    Step(2);
    ASSERT_GT(room.heroes[slot].hero->battleValue, before);
    const auto [grownSum, grownOwn] = sums();
    EXPECT_NE(grownSum, sum);
    EXPECT_EQ(panel->sumBattleValueText->text(), grownSum);
    EXPECT_EQ(panel->nowBattleValueText->text(), grownOwn);
    const team::HeroBattleDataExts edited = editor->GetHeroExts();
    ASSERT_EQ(edited.Count(), Values::MaxCardInRoom);
    ASSERT_TRUE(edited[slot]);
    EXPECT_EQ(edited[slot]->battleValue, room.heroes[slot].hero->battleValue);
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Screenshot(Format("TeamEditorUI.bossRoomGrown{0}", size.x));
    }
}

// The room's panel reads the player's own power and, right after it, the "/" and the power the stage asks for, as one
// figure on one line, on a 16:9 and a 4:3 screen.
TEST_F(BossFightTest, TheRoomPanelShowsTheOwnPowerBeforeTheNeededOne) {
    EditTeam();
    const Ref<TeamEditRoomInfoUI> panel = Logic()->curRoomInfo;
    ASSERT_TRUE(panel);
    ASSERT_TRUE(panel->nowBattleValueText && panel->adviceBattleValueText);
    EXPECT_EQ(panel->adviceBattleValueText->text(), Format("/{0}", panel->adviceBattleValue));
    EXPECT_FALSE(panel->nowBattleValueText->text().empty());
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        backend.size = size;
        Step(3);
        const std::optional<Rect> own = DrawnRectOf(*panel->nowBattleValueText->node());
        const std::optional<Rect> advice = DrawnRectOf(*panel->adviceBattleValueText->node());
        ASSERT_TRUE(own && advice);
        const float middle = own->y + own->height / 2;
        EXPECT_GT(middle, advice->y);
        EXPECT_LT(middle, advice->y + advice->height);
        const float gap = advice->x - (own->x + own->width);
        EXPECT_GE(gap, -1);
        EXPECT_LT(gap, 12);
    }
}

// The boss's team editor raises the cards of the heroes in battle; the list's rows shown at opening stand whole inside
// it, the raised cards too, on a 16:9 and a 4:3 screen.
TEST_F(BossFightTest, ACardRaisedInBattleStandsWholeInsideTheList) {
    EnterBoss();
    Tap("PreviewWarUI/EditTeamBtn");
    StepUntil([] { return IsOpen(team::TeamEditorName); });
    Settle();
    const Ref<team::TeamEditorUI> editor = UIMgr::singleton()->FindView<team::TeamEditorUI>();
    ASSERT_TRUE(editor);
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        backend.size = size;
        StepSeconds(0.5);
        Screenshot(Format("DiXiaChengBossTeamInBattle{0}", size.x));
        const team::HeroListRows shown = team::ShownRowsOf(*editor->heroBackPack);
        EXPECT_EQ(shown.rows, 3) << "three rows at once, the third whole too";
        EXPECT_GE(shown.raised, 1);
        EXPECT_THAT(shown.outside, testing::IsEmpty());
    }
}

/// The player, in lane 2 of the boss's room, bears one of the long names.
class BossTeamLongNameTest : public BossFightTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        server.player->baseInfo->name = GetParam();
        BossFightTest::SetUp();
    }
};

// In the boss's team editor the player's lane name shows whole inside its label, which keeps clear of the boxes and of
// the hero list, and so does the player's name on the room panel, inside the panel; on a 16:9 and a 4:3 screen.
TEST_P(BossTeamLongNameTest, TheLaneAndThePanelShowTheWholeName) {
    const std::string name = GetParam();
    const Ref<team::TeamEditorUI> editor = EditTeam();
    const Ref<TeamEditRoomInfoUI> panel = Logic()->curRoomInfo;
    ASSERT_TRUE(editor && panel);
    const Ref<Node> lane = editor->node()->FindBelow("Name2");
    const Ref<Node> plate = panel->playerHeadRoots[2]->FindBelow("textName");
    ASSERT_TRUE(lane && plate);
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        SCOPED_TRACE(size.x);
        backend.size = size;
        Step(2);
        ExpectWholeAndLegible(*lane->GetBelow<Label>(), name);
        // Every lane's pill, sized for the longest name, keeps clear of the boxes and of the hero list.
        for (const char* pillName : {"Name0", "Name1", "Name2"}) {
            const Rect pill = ScreenRectOf(*editor->node()->FindBelow(pillName));
            EXPECT_LE(pill.right(), ScreenRectOf(*editor->heroBackPack->node()).x) << pillName;
            for (int slot = 0; slot < Values::MaxCardInRoom; ++slot) {
                const std::optional<Rect> box = DrawnRectOf(*editor->teamOrganizeUI->GetBox(slot)->node());
                ASSERT_TRUE(box);
                EXPECT_FALSE(box->Overlaps(pill)) << pillName << " " << slot;
            }
        }
        ExpectWholeAndLegible(*plate->Get<Label>(), name);
        const Rect lines = ScreenRectOf(*plate);
        const Rect inside = ScreenRectOf(*panel->node());
        EXPECT_LE(lines.right(), inside.right());
        EXPECT_GE(lines.y, inside.y);
        const char* dotted = name.find('.') != std::string::npos ? "Dot" : "";
        Screenshot(Format("TeamEditorUI.bossRoomName{0}{1}{2}", name.front(), dotted, size.x));
    }
}

INSTANTIATE_TEST_SUITE_P(Names, BossTeamLongNameTest, testing::ValuesIn(LongNames), LongNameCase);

/// The player's teammates in the boss's room, Oren in lane 0 and Guard Bot in lane 1, bear one of the long names, each
/// his own: Guard Bot's starts with a narrower letter.
class BossTeamLongTeammateNameTest : public BossFightTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        answers->Player("Oren")->name = names[0];
        answers->Player("Guard Bot")->name = names[1];
        BossFightTest::SetUp();
    }
    static std::string Narrower(std::string name) {
        name.front() = name.front() == 'W' ? 'V' : 'N';
        return name;
    }
    const std::array<std::string, 2> names{GetParam(), Narrower(GetParam())};
};

// In the boss's team editor the other players' lanes show their names whole inside their labels, each in its
// player's lane, as the own lane does; on a 16:9 and a 4:3 screen.
TEST_P(BossTeamLongTeammateNameTest, TheOtherLanesShowTheWholeNames) {
    const Ref<team::TeamEditorUI> editor = EditTeam();
    ASSERT_TRUE(editor);
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Step(2);
        for (int laneIndex = 0; laneIndex < 2; ++laneIndex) {
            SCOPED_TRACE(Format("lane {0} at {1}", laneIndex, size.x));
            const Ref<Node> lane = editor->node()->FindBelow(Format("Name{0}", laneIndex));
            ASSERT_TRUE(lane && lane->activeInTree());
            ExpectWholeAndLegible(*lane->GetBelow<Label>(), names[laneIndex]);
        }
        Screenshot(Format("TeamEditorUI.bossRoomTeammates{0}{1}", LongNameCase({GetParam(), 0}), size.x));
    }
}

INSTANTIATE_TEST_SUITE_P(Names, BossTeamLongTeammateNameTest, testing::ValuesIn(LongNames), LongNameCase);

// The teammates' boxes stay locked, and each lock's floor lies under the fighter who stands on it, drawn where the two
// meet, and clear of the other slots' fighters: every fighter of the room's nine stands clear of the other rows'
// locks, on a 16:9 and a 4:3 screen. A lock's floor is a sprite in the world, found where the camera draws it.
TEST_F(BossFightTest, TheTeamEditorDrawsNoLockOverTheTeammatesFighters) {
    const Ref<team::TeamEditorUI> editor = EditTeam();
    ASSERT_TRUE(editor);
    const Ref<team::TeamOrganizeUI_2> formation = editor->teamOrganizeUI;
    const Ref<Camera> camera = CanvasCameraOf(*formation->node());
    ASSERT_TRUE(camera);
    std::vector<int> locked;
    for (int slot = 0; slot < Values::MaxCardInRoom; ++slot) {
        const Ref<team::BoxUI_2> box = formation->GetBox(slot);
        if (box->IsLock())
            locked.push_back(slot);
        EXPECT_TRUE(box->IsHaveHero()) << slot;
    }
    EXPECT_EQ(locked.size(), 6);
    // Past the flashes of the fighters going up.
    StepSeconds(1);
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Step(3);
        for (int slot = 0; slot < Values::MaxCardInRoom; ++slot)
            if (const std::optional<Rect> floor = team::LockFloorOf(*formation->GetBox(slot), *camera))
                EXPECT_GT(floor->width * floor->height, 0) << "the lock of slot " << slot << " is drawn";
        for (int slot = 0; slot < Values::MaxCardInRoom; ++slot) {
            SCOPED_TRACE(Format("fighter {0} at {1}x{2}", slot, size.x, size.y));
            const Rect fighter = framing::ScreenBoundsOf(*formation->GetBox(slot)->Model()->node(), *camera);
            ASSERT_GT(fighter.height, 40);
            std::vector<std::string> under;
            for (int other = 0; other < Values::MaxCardInRoom; ++other)
                if (other != slot)
                    if (const int pixels = team::FighterPixelsOnFloor(formation->GetBox(slot)->Model()->node(),
                                                                      *formation->GetBox(other), *camera))
                        under.push_back(Format("lock {0}: {1} pixels", other, pixels));
            EXPECT_THAT(under, testing::IsEmpty());
        }
        std::vector<int> standing;
        for (const team::FighterOnFloor& seen : team::FightersOnTheirFloors(formation->Boxes, *camera)) {
            standing.push_back(seen.slot);
            EXPECT_GE(seen.meet, 5) << seen.slot;
            EXPECT_GE(seen.shown, seen.meet * 9 / 10) << "fighter " << seen.slot << " under his own lock";
        }
        EXPECT_EQ(standing, locked);
    }
    Screenshot("TeamEditorUI.bossRoom");
}

TEST_F(BossFightTest, ALostBossIsFoughtAgainInTheSameFieldAndAWinStartsTheNextWave) {
    EnterBoss();
    Logic()->bossPreview->StartFight();
    StepUntil([] { return IsOpen(DiXiaChengChallengeFailName); });
    EXPECT_THAT(gate.CallsOf(IDiXiaChengService::StartChallengeBoss), ElementsAre(std::tuple{RoomGuid()}));
    EXPECT_FALSE(Logic()->isBossBattleVictory);
    Screenshot("DiXiaChengChallengeFail");

    Tap("Again");
    StepUntil([this] { return gate.CountOf(IDiXiaChengService::EnterChallengeRoom) == 2; });
    StepUntil([] { return IsOpen(team::BattlePreviewName); });
    Settle();
    EXPECT_FALSE(Logic()->bossPreview->isFirstChallenge);
    // The win marks the achievement of the wave that was fought, not of the wave the stand-in moves the room on to.
    Logic()->achievementData->achievementDic[1].Clear();
    Logic()->bossPreview->StartFight();
    StepUntil([] { return IsOpen(replay::BattleVictoryUIName); });
    EXPECT_TRUE(Logic()->isBossBattleVictory);
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::StartChallengeBoss), 2);
    ASSERT_TRUE(Held());
    EXPECT_EQ(Held()->wave->wave_index, 1);
    EXPECT_FALSE(Held()->rewardGroupSet->groups.IsEmpty());
    EXPECT_TRUE(Logic()->achievementData->IsComplete(1, 0));
    EXPECT_FALSE(Logic()->achievementData->IsComplete(1, 1));
    // The window shows the boss's rewards with their counts.
    std::vector<std::string> counts;
    ASSERT_TRUE(Logic()->rewardsTemp);
    for (const Ref<RewardGroup>& group : *Logic()->rewardsTemp)
        for (const Reward& reward : *group->rewards)
            counts.push_back(std::to_string(reward.count));
    ASSERT_FALSE(counts.empty());
    // The boss's drop is a row of the drop table, whose first template gives 200 to 300 gold (the reward row of the
    // same id would pay 2000).
    Ledger::Changes won;
    for (const Ref<RewardGroup>& group : *Logic()->rewardsTemp)
        won = won + Ledger::Of(*group->rewards);
    ASSERT_TRUE(won.contains("Gold")) << won.ToString();
    EXPECT_GE(won.at("Gold"), 200);
    EXPECT_LE(won.at("Gold"), 300);
    StepSeconds(2);
    EXPECT_THAT(TextsOf("BattleVictoryUI/items"), testing::IsSupersetOf(counts));
    Screenshot("DiXiaChengBossWon");

    // Back home the hub opens, and the room's icon runs the next wave on hook.
    Tap("BattleVictoryUI/shade");
    StepUntil([] { return IsOpen(DiXiaChengMainName); });
    Settle();
    const Ref<DiXiaChengMainUI> main = UIMgr::singleton()->FindView<DiXiaChengMainUI>();
    ASSERT_TRUE(main);
    ASSERT_EQ(main->Challenges().Count(), 1);
    const Ref<ChallengeRoomIconUI> icon = main->Challenges()[0];
    EXPECT_EQ(icon->State(), OnHookState::offLine);
    EXPECT_EQ(icon->challengeState->text(), "On hook");
    EXPECT_EQ(icon->OffLineEndTime, Held()->wave->start_wave_time + OffStageTable::Find(1)->Wellens[1].Time);
}

TEST_F(BossFightTest, GivingUpRemovesTheRoomAndItsReportWaitsForTheHub) {
    EnterBoss();
    Logic()->bossPreview->StartFight();
    StepUntil([] { return IsOpen(DiXiaChengChallengeFailName); });
    EXPECT_TRUE(replay::IBattleField::singleton());
    Tap("GiveUp");
    StepUntil([] { return IsOpen("DiXiaChengReport"); });
    Settle();
    EXPECT_THAT(gate.CallsOf(IDiXiaChengService::GiveUpChallengeBoss), ElementsAre(std::tuple{RoomGuid()}));
    // The fight's field is cleared.
    EXPECT_FALSE(replay::IBattleField::singleton());
    EXPECT_FALSE(Held());
    EXPECT_TRUE(IsOpen(DiXiaChengMainName));
    EXPECT_TRUE(Logic()->challengeRoomsSet->ShowRoomReports.IsEmpty());
    Screenshot("DiXiaChengReport");
}

TEST_F(BossFightTest, ABossBeforeItsTimeAndAMissingWaveSendNothing) {
    Held()->wave->start_wave_time = DiXiaChengLogic::Now();
    Logic()->EditRoomID = RoomGuid();
    Await(Logic()->C_StartChallengeBoss(true));
    Logic()->EditRoomID = Guid::NewGuid();
    Logic()->StartFight(true);
    log.ExpectError("WaveInfo is null");
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::StartChallengeBoss), 0);

    Held()->wave->wave_index = 3;
    EXPECT_FALSE(Logic()->GetMonsters(RoomGuid()));
    log.ExpectError("arr length out of border");
    Held()->wave->wave_index = 0;
    EXPECT_TRUE(Logic()->GetMonsters(RoomGuid()));
}

TEST_F(LastBossTest, AgainFightsInTheSameFieldAndAWinThatEndsTheStageReportsTheRoomOnceTheHubIsOpen) {
    EnterBoss();
    EXPECT_TRUE(IsShown("PreviewWarUI/Back"));
    const auto battle = Logic()->FindPlayerLogic<replay::IBattleClientLogic>();
    Logic()->bossPreview->StartFight();
    StepUntil([] { return IsOpen(DiXiaChengChallengeFailName); });
    EXPECT_FALSE(Logic()->curRoomInfo) << "the room's panel goes with the fight";
    int handedOver = 0;
    const EventToken leaving =
        battle->OnBattleOverSceneHandle.Add(Logic(), [&](const Ref<SceneBase>&) { ++handedOver; });
    const int overHooks = battle->BattleOverEvent.Count();
    const int sceneHooks = battle->OnBattleOverSceneHandle.Count();
    Tap("Again");
    StepUntil([this] { return gate.CountOf(IDiXiaChengService::EnterChallengeRoom) == 2; });
    StepUntil([] { return IsOpen(team::BattlePreviewName); });
    Settle();
    EXPECT_FALSE(IsShown("PreviewWarUI/Back"));
    Logic()->bossPreview->StartFight();
    // The last boss's three waves outlast one wait.
    for (int i = 0; i < 6 && !IsOpen(replay::BattleVictoryUIName); ++i)
        StepSeconds(20);
    ASSERT_TRUE(IsOpen(replay::BattleVictoryUIName));
    // The fight was played again without a way home in between, and the hooks of the first fight still hold.
    EXPECT_EQ(handedOver, 0);
    EXPECT_FALSE(IsOpen(DiXiaChengMainName));
    EXPECT_EQ(battle->BattleOverEvent.Count(), overHooks);
    EXPECT_EQ(battle->OnBattleOverSceneHandle.Count(), sceneHooks);
    battle->OnBattleOverSceneHandle.Remove(leaving);

    // The stage is over: the room has left both sets, and its report waits for the way home.
    EXPECT_FALSE(Held());
    EXPECT_FALSE(Logic()->allRoomsSet->GetRoomByID(RoomGuid()));
    ASSERT_EQ(Logic()->challengeRoomsSet->ShowRoomReports.Count(), 1);
    const Ref<ChallengeRoomData> report = Logic()->challengeRoomsSet->ShowRoomReports.First();
    EXPECT_TRUE(report->isAllVictory);
    EXPECT_FALSE(IsOpen(DiXiaChengReportName));
    StepSeconds(2);
    Tap("BattleVictoryUI/shade");
    const Ref<DiXiaChengReport> shown = Report();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(IsOpen(DiXiaChengMainName));
    EXPECT_TRUE(Logic()->challengeRoomsSet->ShowRoomReports.IsEmpty());
    EXPECT_EQ(shown->controller->data->roomData, report);

    // A full bar, the earlier bosses reached, and what the room collected (the last wave's drop and its boss's) with
    // the counts.
    EXPECT_FLOAT_EQ(shown->process->value(), 1);
    EXPECT_THAT(Marks(*shown), ElementsAre("1", "1", "2"));
    std::vector<std::string> counts;
    for (const Ref<RewardGroup>& group : *report->rewardGroupSet)
        for (const Reward& reward : *group->rewards)
            counts.push_back(std::to_string(reward.count));
    EXPECT_GE(counts.size(), 2u);
    EXPECT_EQ(shown->rewardRoot->children().Count(), static_cast<int>(counts.size()));
    EXPECT_THAT(TextsOf("Report/rewards"), testing::IsSupersetOf(counts));
    Screenshot("DiXiaChengReportStageOver");
}

/// Beside room 105, room 106 on the Sunken Vault with its first wave running, and room 107 on the Ash Gate with its
/// first wave over.
class ThreeRoomsTest : public BossFightTest {
protected:
    void SetUp() override {
        const List<Guid> heroes = OwnHeroes();
        ended = answers->AddStartedRoom(106, 2, {"Mara", "Lio"}, {heroes[3], heroes[4], heroes[5]}, 20)->netGuid.guid;
        other = answers->AddStartedRoom(107, 3, {"Mara", "Lio"}, {heroes[3], heroes[4], heroes[5]}, -1)->netGuid.guid;
        BossFightTest::SetUp();
    }

    Guid ended;
    Guid other;
};

TEST_F(ThreeRoomsTest, TwoWaitingReportsTakeTwoWaysHomeAndARefusedGiveUpKeepsTheRoomButLeavesTheFight) {
    // The server ends room 106.
    gate.Push(IDiXiaChengClient::RemoveChallengeRoom, ended);
    Settle();
    ASSERT_EQ(Logic()->challengeRoomsSet->ShowRoomReports.Count(), 1);

    // The first way home, after giving up 105, shows the report that waited longest; 105's waits.
    EnterBoss();
    Logic()->bossPreview->StartFight();
    StepUntil([] { return IsOpen(DiXiaChengChallengeFailName); });
    Tap("GiveUp");
    Ref<DiXiaChengReport> shown = Report();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->controller->data->roomData->room->netGuid.guid, ended);
    ASSERT_EQ(Logic()->challengeRoomsSet->ShowRoomReports.Count(), 1);
    EXPECT_EQ(Logic()->challengeRoomsSet->ShowRoomReports.First()->room->netGuid.guid, RoomGuid());
    // Stopped on its first wave, unfinished: no boss reached, the bar ending at the first boss.
    EXPECT_THAT(Marks(*shown), ElementsAre("2", "2", "2"));
    const float w = shown->process->node()->sizeDelta().x;
    EXPECT_FLOAT_EQ(shown->process->value(), (w / 2 + shown->bosss[0]->node()->anchoredPosition().x) / w);
    EXPECT_LT(shown->process->value(), 0.5f);
    Screenshot("DiXiaChengReportFirstWave");
    Tap("Report/OK");
    StepUntil([] { return !IsOpen(DiXiaChengReportName); });

    // The second, after a give-up that the server refuses: the fight is left all the same, 107 stays, 105's report.
    Await(Logic()->C_FetchOffLineReward(other));
    Await(Logic()->EnterChallengeRoom(other, {}, false, true));
    StepUntil([] { return IsOpen(team::BattlePreviewName); });
    Settle();
    Logic()->bossPreview->StartFight();
    StepUntil([] { return IsOpen(DiXiaChengChallengeFailName); });
    gate.Answer(IDiXiaChengService::GiveUpChallengeBoss, false);
    Tap("GiveUp");
    shown = Report();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->controller->data->roomData->room->netGuid.guid, RoomGuid());
    EXPECT_TRUE(Logic()->challengeRoomsSet->ShowRoomReports.IsEmpty());
    EXPECT_TRUE(Logic()->challengeRoomsSet->GetChallengeRoomByID(other));
    EXPECT_FALSE(IsOpen(DiXiaChengChallengeFailName));
}

/// A room that the player created on the Ash Gate, whose first wave lasts 301 s in the table.
class CreatedRoomBossTest : public DungeonTest {
protected:
    void SetUp() override {
        const List<Guid> heroes = OwnHeroes();
        room = answers->AddStartedRoom(108, 3, {"Mara", "Guard Bot"}, {heroes[0], heroes[1], heroes[2]}, 0);
        room->roomOwnerGuid = server.player->baseInfo->guid;
        EnterGame();
    }
    Guid RoomGuid() const { return room->netGuid.guid; }

    Ref<ChallengeRoomSimpleData> room;
};

TEST_F(CreatedRoomBossTest, HalfTheWavesTimeReadiesTheBossAndAPressBeforeSendsNothing) {
    ASSERT_EQ(OffStageTable::Find(3)->Wellens[0].Time, 301);
    const Ref<ChallengeRoomData> held = Logic()->challengeRoomsSet->GetChallengeRoomByID(RoomGuid());
    ASSERT_TRUE(held && held->room->isCreateRoom());
    // 149 s into the wave on both ends.
    for (const Ref<WaveInfo>& wave : {held->wave, room->wave})
        wave->start_wave_time = DiXiaChengLogic::Now() - 149;
    EXPECT_FALSE(Logic()->IsChallengeRoomCanFatchRewardOrChallengeBoss());
    Logic()->EditRoomID = RoomGuid();
    Await(Logic()->C_StartChallengeBoss(true));
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::StartChallengeBoss), 0);

    StepUntil([&] { return DiXiaChengLogic::Now() == held->wave->start_wave_time + 150; });
    EXPECT_TRUE(Logic()->IsChallengeRoomCanFatchRewardOrChallengeBoss());
    Await(Logic()->C_FetchOffLineReward(RoomGuid()));
    EXPECT_EQ(held->wave->state, eChallengeState::ChallengeBoss);
    Await(Logic()->C_StartChallengeBoss(true));
    EXPECT_THAT(gate.CallsOf(IDiXiaChengService::StartChallengeBoss), ElementsAre(std::tuple{RoomGuid()}));
    EXPECT_TRUE(Logic()->currentFightData);
}

} // namespace
} // namespace game::dungeon
