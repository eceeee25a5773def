// Opens and closes every registered window of the whole game. A new one is covered by being registered; it needs a line
// in Openings() only if it cannot be opened with OpenAsync and the defaults of its data. With DOZIV_SHOTS naming a
// folder, each window is opened once more and photographed at 1280x720 and 1024x768.

#include "base/Format.h"
#include "base/Text.h"
#include "battle/replay/api/BattleHooks.h"
#include "battle/replay/api/IBattleClientLogic.h"
#include "battle/rules/definitions/FightSkillData.h"
#include "battle/team/api/ITeamLogic.h"
#include "battle/team/api/Windows.h"
#include "economy/activity/Tables.h"
#include "economy/activity_stage/api/Windows.h"
#include "economy/backpack/api/IBackPackLogic.h"
#include "economy/backpack/ui/dialogs/ItemChangeUI.h"
#include "economy/backpack/ui/dialogs/SaleDialogs.h"
#include "economy/backpack/ui/dialogs/UseItemChooseUI.h"
#include "economy/backpack/ui/tips/ItemGridTip.h"
#include "economy/money/ui/MoneyBuyUI.h"
#include "economy/reward/api/IRewardLogic.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"
#include "framework/time/Clock.h"
#include "heroes/grow_up/api/IHeroGrowUp.h"
#include "heroes/grow_up/api/Windows.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/holy_mark/api/Windows.h"
#include "heroes/weapons/api/IWeaponLogic.h"
#include "heroes/weapons/api/Windows.h"
#include "modes/arena/ArenaLogic.h"
#include "modes/arena/api/Windows.h"
#include "modes/challenge/api/Windows.h"
#include "modes/dungeon/DiXiaChengLogic.h"
#include "modes/dungeon/Values.h"
#include "modes/oracle/OracleLogic.h"
#include "modes/oracle/api/Windows.h"
#include "modes/oracle/ui/board/OracleTeamUI.h"
#include "records/activity_stage/ActivityStageActivity.h"
#include "records/arena/Remote.h"
#include "resources/_ResourceMgr.h"
#include "social/city_walk/CityWalkLogic.h"
#include "social/city_walk/ui/Windows.h"
#include "social/city_walk/ui/finger/CityWalkFingerPlayMgrUI.h"
#include "social/game_wrapper/api/Windows.h"
#include "social/guild/UnionClientLogic.h"
#include "social/guild/api/Windows.h"
#include "standin/activity/ActivityAnswers.h"
#include "standin/activity_stage/ActivityStageAnswers.h"
#include "standin/arena/ArenaAnswers.h"
#include "standin/backpack/BackPackAnswers.h"
#include "standin/guild/GuildAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "standin/oracle/OracleAnswers.h"
#include "standin/trial_field/TrialFieldAnswers.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "tables/rows/media/Effects.h"
#include "tables/rows/texts/StringTable.h"
#include "tests/engine/shots/Shot.h"
#include "tests/paths/Paths.h"
#include "tests/shell/login/LoginTest.h"
#include "tests/ui/support/Drawn.h"
#include "tests/ui/support/ShownTree.h"
#include "ui/messages/DescriptionBox.h"
#include "ui/messages/MessageBox.h"
#include "ui/messages/MessageBoxMgr.h"
#include "ui/messages/MessageBox_2.h"
#include "ui/messages/MessageTip.h"
#include "ui/text/ClientString.h"
#include "ui/windows/UIMgr.h"

#include <filesystem>

namespace game {
namespace {

using Opening = std::function<void(const std::string& name)>;

Opening WithValue(Value value = {}) {
    return [value](const std::string& name) { UIMgr::singleton()->Open(name, value); };
}

Opening WithData(Ref<WindowData> data = {}) {
    return [data](const std::string& name) { UIMgr::singleton()->OpenAsync(name, data); };
}

Task<> OpenOverTheBoardTeam(std::string window) {
    const auto data = New<oracle::OracleTeamUIWindowData>();
    data->teamView = co_await GetPlayerLogic<team::ITeamLogic>()->OpenTeamEditor(team::TeamMapType::NewOracle);
    co_await UIMgr::singleton()->OpenAsync(window, data);
}

/// For a window that its opener fills.
template <class T>
Opening Filled(auto... arguments) {
    return [=](const std::string& name) { Cast<T>(UIMgr::singleton()->Open(name))->SetData(arguments...); };
}

/// Without what no window owns: table rows and index entries, which are made on first use, cancelled timers until their
/// time comes, and messages under way.
std::string LeftBehind(const LeakCheck& leaks) {
    constexpr const char* Unowned[] = {
        "_ITEM:", "_Item:", "_TableItem:", "::ResourceItem:", "::EventInfo:", "::MessageCall", "::MessageSerial"};
    std::string left;
    for (const std::string& line : SplitLines(leaks.Report()))
        if (std::ranges::none_of(Unowned, [&](const char* name) { return line.find(name) != std::string::npos; }))
            left += line + " ";
    return Trim(left);
}

// Rows of each of the three namings are left out; anything else left is reported, a table too.
TEST(LeftBehindTest, TableRowsAreLeftOutAndAnythingElseIsReported) {
    const LeakCheck leaks;
    const List<Ref<TableItem>> rows = {New<model_ITEM>(), New<activity::Activity_Item>(), New<String_TableItem>()};
    EXPECT_EQ(LeftBehind(leaks), "");
    const Ref<StringTable> table = New<StringTable>();
    EXPECT_EQ(LeftBehind(leaks), "game::StringTable: 1");
}

/// Reads every skill, timeline and buff file into the skill store, which keeps what it has read, and builds every row
/// of the fight effects, which their table builds on first use. A window's idle show draws its heroes and their skills
/// at random, so a first opening need not reach all that a second one does.
void ReadEverySkill() {
    EXPECT_FALSE(TableMgr::singleton()->_FightEffect->items().IsEmpty());
    const Ref<battle::FightSkillData> store = battle::FightSkillData::singleton();
    const auto eachId = [](const char* folder, const auto& read) {
        for (const auto& file : std::filesystem::directory_iterator(ContentDir() + "/Table/" + folder))
            read(std::stoi(file.path().stem().string()));
    };
    eachId("skill", [&](int id) { EXPECT_TRUE(store->GetSkill(id)) << "skill " << id; });
    eachId("action", [&](int id) { EXPECT_TRUE(store->GetSkillAction(id)) << "action " << id; });
    eachId("buff", [&](int id) { EXPECT_TRUE(store->GetBuff(id)) << "buff " << id; });
}

/// The windows are tested in four parts, a part a test, so that the tests' shards share them out.
constexpr int Parts = 4;

class EveryWindowTest : public LoginTest, public testing::WithParamInterface<int> {
protected:
    Dict<std::string, Opening> Openings() {
        using enum backpack::BackPackEnum::ItemType;
        constexpr int QuitMessage = 9, BackPackHelp = 2100, SmallBundle = 13;
        constexpr money::Currency Energy = money::Currency::CityWalkActionPoint;

        const auto item = [this](auto kind, int id) {
            return Ref<backpack::IItem>(server.Get<standin::BackPackAnswers>()->Find(kind, id));
        };
        const auto ore = item(Item_Normal, 2001), crystal = item(Item_Normal, 2021), casket = item(Item_Use, 10004);
        const std::string text = "A few words";

        const auto quit = New<MessageBox_2_WindowData>();
        quit->msgID = QuitMessage;
        const auto offer = New<money::MoneyBuyWindowData>();
        offer->mItem = server.Get<standin::MoneyAnswers>()->Record(Energy);
        const auto markSlot = New<holy_mark::HolyMarkConfigWindowData>();
        markSlot->heroId = 1001;
        markSlot->holymarkType = 2;
        markSlot->holymarkPos = 1;
        const auto teamOf = New<game_wrapper::PlayerUserTeamInfoWindowData>();
        teamOf->info = Player::Me()->baseInfo();
        const Opening showRewards = [](const std::string&) {
            const auto rewards = GetPlayerLogic<reward::IRewardLogic>();
            rewards->ShowRewardList(rewards->GetRewardSet({SmallBundle}), eRewardDisplayType::Common);
        };

        const Opening showPictures = [this](const std::string& name) {
            const auto activities = server.Get<standin::ActivityAnswers>();
            activities->activities = {standin::ActivityAnswers::Samples(Clock::Current().LocalNow())[0]};
            activities->PushOnSelection();
            Settle();
            UIMgr::singleton()->OpenAsync(name);
        };

        // The arena's face-off shows the battle that was just fought: a challenge of the best opponent, fought once.
        const Opening showFaceOff = [this](const std::string& name) {
            const Ref<standin::ArenaAnswers> arena = server.Get<standin::ArenaAnswers>();
            if (arena->Records()->simpleDatas.IsEmpty())
                Await(Player::Me()->SendR(arena::IArenaServer::StartBattlePlayerConfirm, arena->GuidAt(3)).task());
            arena::ArenaLogic::singleton()->currentBattleRecordData = arena->Records()->simpleDatas[0];
            UIMgr::singleton()->OpenAsync(name);
        };

        const Opening showMonster = [](const std::string& name) {
            constexpr int TwoWaveStage = 91;
            const auto monster = New<team::MonterMessageUIData>();
            monster->monsterBattleMsgData =
                GetPlayerLogic<replay::IBattleClientLogic>()->GetStageMonsters(TwoWaveStage, -1)[0][1];
            UIMgr::singleton()->OpenAsync(name, monster);
        };

        // The growth pop-ups show an owned hero after its step.
        const Ref<hero::IHero> grown = GetPlayerLogic<hero::IHeroLogic>()->GetMyHeros().First();
        const auto starUp = New<grow_up::TuPoSuccessWindowData>();
        starUp->hero = grown;
        const auto awakened = New<grow_up::JueXingSuccessWindowData>();
        awakened->hero = grown;
        awakened->oldQuality = grown->quality() - 1;

        const auto trials = New<challenge::ChallengeCommonWindowData>();
        trials->fightType = challenge::eChallengeCommonFightType::Training;
        // The talk line is one of three texts at random: all of them are read before, so the second opening reads
        // none for the first time.
        const Opening talkingTrials = [trials](const std::string& name) {
            for (const int talk : {4701, 4702, 4703})
                ClientText(talk);
            UIMgr::singleton()->OpenAsync(name, trials);
        };
        // The board's guide says one of its lines at random.
        const Opening talkingBoard = [](const std::string& name) {
            for (const int talk : {4791, 4792, 4793})
                ClientText(talk);
            UIMgr::singleton()->OpenAsync(name);
        };

        // The guild boss's windows need a guild whose members have fought.
        const Opening inAGuild = [this](const std::string& name) {
            const auto guilds = server.Get<standin::GuildAnswers>();
            if (!guilds->OwnGuild())
                guilds->JoinAtStart("SilverOaks", guild::EMemberPosition::Member);
            guild::UnionClientLogic::singleton()->selfUnion = New<guild::ClientUnion>(*guilds->OwnGuild());
            UIMgr::singleton()->OpenAsync(name, New<guild::UnionPersonBattleUIData>());
        };

        // The chapter that the Moon Trial holds open.
        const Opening showChapter = [this](const std::string& name) {
            const auto activities = server.Get<standin::ActivityAnswers>();
            List<Ref<activity::BaseActivity>> samples = standin::ActivityAnswers::Samples(Clock::Current().LocalNow());
            samples.RemoveAll(
                [](const Ref<activity::BaseActivity>& act) { return !As<activity_stage::ActivityStageActivity>(act); });
            activities->activities = samples;
            activities->PushOnSelection();
            server.Get<standin::ActivityStageAnswers>()->PushOnSelection();
            Settle();
            auto chapter = New<activity_stage::ActivityStageUIData>();
            chapter->activityStageID = 1;
            UIMgr::singleton()->OpenAsync(name, chapter);
        };

        // The event player visits a hero who stands in the city, and the finger game plays against one.
        const auto visit = New<city_walk::CitywalkActionData>();
        visit->heroID = 1001;
        const Opening playFingers = [](const std::string& name) {
            const Ref<city_walk::CityWalkPublicDatas> saved = city_walk::CityWalkLogic::singleton()->GetPublicData();
            saved->eventRun = New<city_walk::CityWalkRunningEvent>();
            saved->eventRun->heroID = 1001;
            saved->eventRun->fingerData = New<city_walk::RunningFingerEvent>();
            const auto game = New<city_walk::CityWalkFingerPlayUIData>();
            game->heroID = 1001;
            UIMgr::singleton()->OpenAsync(name, game);
        };

        // The room editor edits a room that the player sits in, at position 1.
        const Ref<dungeon::RoomData> room = New<dungeon::RoomData>();
        room->netGuid = ObjectNetGuid::make(9, Guid::NewGuid());
        room->tid = 1;
        for (int slot = 0; slot < dungeon::Values::MaxCardInRoom; ++slot)
            room->heroes.Add({});
        const Ref<dungeon::PlayerRoomData> seat = New<dungeon::PlayerRoomData>();
        seat->plyInfo = Player::Me()->baseInfo();
        seat->PosInRoom = 1;
        room->players.Add(seat);
        const Opening sitInRoom = [room](const std::string&) {
            const Ref<dungeon::DiXiaChengLogic> dungeons = dungeon::DiXiaChengLogic::singleton();
            dungeons->allRoomsSet->AddRoom(room);
            dungeons->EditRoomID = room->netGuid.guid;
            dungeons->OpenRoomEditor(room, 1);
        };

        // The boss room shows the boss of a room on hook that is being edited; the room goes with the window.
        const Ref<dungeon::ChallengeRoomData> bossRoom = New<dungeon::ChallengeRoomData>();
        bossRoom->room = New<dungeon::RoomData>();
        bossRoom->room->netGuid = ObjectNetGuid::make(9, Guid::NewGuid());
        bossRoom->room->tid = 1;
        for (int slot = 0; slot < dungeon::Values::MaxCardInRoom; ++slot)
            bossRoom->room->heroes.Add({});
        bossRoom->wave = New<dungeon::WaveInfo>();
        const Opening atTheBoss = [this, bossRoom](const std::string& name) {
            const Ref<dungeon::DiXiaChengLogic> dungeons = dungeon::DiXiaChengLogic::singleton();
            const Guid id = bossRoom->room->netGuid.guid;
            dungeons->allRoomsSet->AddRoom(bossRoom->room);
            dungeons->challengeRoomsSet->AddChallengeRoom(bossRoom);
            dungeons->EditRoomID = id;
            UIMgr::singleton()->OnUIClose.Add(service, [name, id](const Ref<Window>& window) {
                const Ref<dungeon::DiXiaChengLogic> logic = dungeon::DiXiaChengLogic::singleton();
                if (window->name() != name || !logic)
                    return;
                logic->challengeRoomsSet->RemoveChallengeRoomByID(id, false);
                logic->allRoomsSet->RemoveRoomByID(id);
            });
            UIMgr::singleton()->OpenAsync(name);
        };

        // The board's team window stands over the team editor, and the end of a run shows the run.
        const Opening overTheEditor = [](const std::string& name) { OpenOverTheBoardTeam(name); };
        const Opening endOfRun = [this](const std::string& name) {
            const Ref<oracle::OracleLogic> board = oracle::OracleLogic::singleton();
            if (!board->serverFightData())
                board->publicData->serverFightData = server.Get<standin::OracleAnswers>()->NewRun(1);
            UIMgr::singleton()->OpenAsync(name);
        };
        const auto lightning = New<oracle::OracleUseSkillItemWindowData>();
        lightning->skillID = 1;
        // A mystical person stands on a tile of the run: the shop of the second layer.
        const Opening boardShop = [this](const std::string& name) {
            const Ref<oracle::OracleLogic> board = oracle::OracleLogic::singleton();
            if (!board->serverFightData())
                board->publicData->serverFightData = server.Get<standin::OracleAnswers>()->NewRun(1);
            const auto data = New<oracle::OracleMysticalPersonWindowData>();
            board->serverFightData()->TryGetOracleMapGrid(2, 2, data->oracleMapGrid);
            UIMgr::singleton()->OpenAsync(name, data);
        };
        return {
            {dungeon::RoomMainUIName, sitInRoom},
            {dungeon::BossRoomMainName, atTheBoss},
            // A stage's window shows the stage it is opened with.
            {dungeon::DiXiaChengLevelMsgName, WithValue(Value(1))},
            {oracle::OracleTeamName, overTheEditor},
            {oracle::OracleUseSkillItemTipName, WithData(lightning)},
            {oracle::OracleChallengeOverName, endOfRun},
            {oracle::MysticalPersonName, boardShop},
            {oracle::OracleMainName, endOfRun},
            {city_walk::CityWalkActionMainUIName, WithData(visit)},
            {city_walk::FingerPlayMgrName, playFingers},
            {"MessageBox", WithValue(MessageBox::Param{.mMsgID = QuitMessage})},
            {"MessageBox_2", WithData(quit)},
            {"DescriptionBox", Filled<DescriptionBox>(BackPackHelp)},
            {"DescriptionBox_1", Filled<DescriptionBox>(BackPackHelp)},
            {"MessageTip", Filled<MessageTip>(text)},
            {"MessageSmallTip", Filled<MessageSmallTip>(text)},
            {"ConnectingUI", WithValue()},
            // Without rooms: opened with data of another kind, the chat shows at once.
            {"UIChatRoom", WithValue()},
            {"LoginUI", WithValue()},
            {"PCAccountUI", WithValue(std::string(Account))},
            {"OpUI", WithValue()},
            {"MainScene", WithValue()},
            {"RewardUI", showRewards},
            {"MoneyBuyUI", WithData(offer)},
            {"ItemGridTip", Filled<backpack::ItemGridTip>(ore)},
            {"ItemGridSellTip", Filled<backpack::SaleDialog>(ore, true)},
            {"SuiPianFenJieTip", Filled<backpack::SaleDialog>(ore, false)},
            {"ItemChangeUI", Filled<backpack::ItemChangeUI>(ore, crystal, 2, Action<int>())},
            {"ItemCrystallcChangeTip", WithValue(crystal)},
            {"UseItemChooseUI", WithValue(casket)},
            {"UseItemChooseConfirmUI", Filled<backpack::UseItemChooseConfirmUI>(casket, List{0, 1})},
            {"PlayerUserInfoUI", WithValue(Player::Me()->baseInfo())},
            {"PlayerUserTeamInfoUI", WithData(teamOf)},
            {"HolyMarkConfig", WithData(markSlot)},
            {"ActivityBigImageUI", showPictures},
            {"MonterMessage", showMonster},
            {grow_up::TuPoSuccessUIName, WithData(starUp)},
            {grow_up::JueXingSuccessUIName, WithData(awakened)},
            {challenge::ChallengeCommonName, talkingTrials},
            {oracle::OracleChapterSelectName, talkingBoard},
            {arena::ArenaFightVictoryName, showFaceOff},
            {activity_stage::ActivityStageUIName, showChapter},
            {guild::UnionPersonBattleBossUIName, inAGuild},
            {guild::UnionStarOfKillTipUIName, inAGuild},
        };
    }

    void CloseAll(const std::string& name) {
        for (const Ref<Window>& window : UIMgr::singleton()->Finds(name))
            window->Close();
        StepSeconds(0.5);
    }

    /// A picture of the window at 16:9 and at 4:3, each after a second at that size.
    void Shoot(const std::string& name) {
        for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
            backend.size = size;
            StepSeconds(1);
            SaveShot(Format("{0}-{1}", name, size.x));
        }
        backend.size = {1280, 720};
    }

    void OpenAndClose(const std::string& name, const Opening& open, bool shoot = false) {
        List<std::string> shown;
        for (const Ref<Window>& window : UIMgr::singleton()->windows())
            shown.Add(window->name());
        opened.Clear();
        open(name);
        StepSeconds(0.5);
        EXPECT_TRUE(opened.Contains(name));
        if (shoot)
            Shoot(name);
        CloseAll(name);
        EXPECT_FALSE(UIMgr::singleton()->Find(name));
        // A window that this one opened goes with it (a person's dialogue), so that each round starts alike whatever
        // the windows tested before left open.
        for (const std::string& other : List<std::string>(opened))
            if (other != name && !shown.Contains(other))
                CloseAll(other);
        _ResourceMgr::singleton()->UnLoadAllDelayResource();
        Assets::Get().UnloadUnused();
        Step(2);
    }

    /// The shown nodes of the window, a second after this opening.
    std::vector<std::string> ShownWhenOpened(const std::string& name, const Opening& open) {
        CloseAll(name);
        open(name);
        StepSeconds(1);
        const Ref<Window> window = UIMgr::singleton()->Find(name);
        return window && window->view() ? ShownTree(window->view()->node()) : std::vector<std::string>{};
    }

    List<std::string> opened;
};

TEST_P(EveryWindowTest, OpensAndClosesWithoutAnErrorOrALeak) {
    accounts->GiveCharacter(Account);
    // The hub would put its announcement of the trial field up again whenever it shows.
    server.Get<standin::TrialFieldAnswers>()->bubbleOver = true;
    SignIn();
    Tap("LoginUI/obj_enter");
    StepToHome();
    // The start goes on after the hub shows: in the second after the login's next whole second but one, the
    // stand-in tells the rift's hours used, once the client's calendar has opened the rift, and the client then makes
    // the hub's rift bubble if its start found the rift still closed. How many frames the login takes, and so where
    // the hub stands on the clock, goes by how the workers run: without this wait the rift's bubble came now before
    // the first window, now inside its counted round.
    StepSeconds(2);
    Settle();
    gate.recordCalls = false;
    UIMgr::singleton()->onViewOpenEvent.Add(service,
                                            [this](const Ref<View>& view) { opened.Add(view->window()->name()); });

    ReadEverySkill();

    const Dict<std::string, Opening> openings = Openings();
    for (const std::string& name : openings.Keys())
        EXPECT_TRUE(UIMgr::singleton()->IsRegistered(name)) << name;

    const List<std::string> names = UIMgr::singleton()->RegisteredNames();
    for (int index = GetParam(); index < names.Count(); index += Parts) {
        const std::string& name = names[index];
        SCOPED_TRACE(name);
        const Opening open = openings.ContainsKey(name) ? openings[name] : WithData();
        const bool wasOpen = IsOpen(name);
        CloseAll(name);

        OpenAndClose(name, open); // fills the caches
        const LeakCheck leaks;
        OpenAndClose(name, open);
        EXPECT_EQ(LeftBehind(leaks), "");
        EXPECT_EQ(log.TakeErrors(), std::vector<std::string>());
        if (std::getenv("DOZIV_SHOTS")) {
            OpenAndClose(name, open, true);
            EXPECT_EQ(log.TakeErrors(), std::vector<std::string>());
        }

        if (wasOpen)
            open(name);
    }
}

class BothWaysTest : public EveryWindowTest {};

// The windows that the game opens both at once and awaited, without data of their own, are made alike either way:
// each way runs its own creation hook. The scene opens the hub at once, the tower's and the missions' way back await
// it; the hub and the arena's way back open the competition panel at once, the wheel war's way back awaits it; a
// guild's card is opened at once from the ranking and awaited from a search; the growth window is opened at once for a
// hero not owned and awaited for one owned.
TEST_F(BothWaysTest, AWindowOpenedEitherWayShowsTheSame) {
    accounts->GiveCharacter(Account);
    SignIn();
    Tap("LoginUI/obj_enter");
    StepToHome();
    for (const std::string name :
         {UIMgr::MainSceneName, "MainUI_Arena", guild::LookUnionInfoUIName, grow_up::HeroGrowUpName}) {
        SCOPED_TRACE(name);
        const std::vector<std::string> atOnce = ShownWhenOpened(name, WithValue());
        ASSERT_FALSE(atOnce.empty());
        EXPECT_EQ(ShownWhenOpened(name, WithData()), atOnce);
    }
    EXPECT_EQ(log.TakeErrors(), std::vector<std::string>());
}

class TipPlaceTest : public EveryWindowTest {};

// Over windows whose lists and headings fill the screen, on a 16:9 and a 4:3 screen, three tips, as a step may raise,
// stay on the screen, each newer one a row of 60 below the one before.
TEST_F(TipPlaceTest, TipsStayOnTheScreenARowApart) {
    accounts->GiveCharacter(Account);
    server.Get<standin::TrialFieldAnswers>()->bubbleOver = true;
    SignIn();
    Tap("LoginUI/obj_enter");
    StepToHome();
    const std::vector<std::string> texts{"Hand over the chairmanship before you leave.", "Friend request sent.",
                                         "This hole opens at weapon level 15."};
    Dict<std::string, Opening> openings = Openings();
    // The plans of the first hero's weapon that has one.
    openings.Set(weapon::RunesPlanUIName, [](const std::string& name) {
        for (const Ref<hero::IHero>& hero : GetPlayerLogic<hero::IHeroLogic>()->GetMyHeros())
            if (const auto weapon = GetPlayerLogic<weapon::IWeaponLogic>()->GetWeapon(hero->guid()))
                return void(UIMgr::singleton()->Open(name, Value(weapon)));
    });
    for (const std::string window :
         {"Mission", "AppointMission", "UnionMainUI", "cdkUI", "Mail", "UIActivity", arena::ArenaMainName,
          oracle::MysticalPersonName, oracle::OracleWeaponChooseName, weapon::RunesPlanUIName}) {
        SCOPED_TRACE(window);
        (openings.ContainsKey(window) ? openings[window] : WithData())(window);
        StepSeconds(0.5);
        const Ref<Window> shown = UIMgr::singleton()->Find(window);
        ASSERT_TRUE(shown && shown->view());
        for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
            backend.size = size;
            Step(2);
            SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
            for (int raised = 1; raised <= 3; ++raised) {
                SCOPED_TRACE(Format("{0} raised", raised));
                for (int tip = 0; tip < raised; ++tip)
                    MessageBoxMgr::singleton()->ShowTipMsg(texts[static_cast<size_t>(tip)]);
                Step(2);
                const List<Weak<MessageTip>>& tips = MessageBoxMgr::singleton()->list;
                ASSERT_EQ(tips.Count(), raised);
                EXPECT_THAT(Tips(), testing::UnorderedElementsAreArray(texts.begin(), texts.begin() + raised));
                NamedBoxes boxes;
                for (int tip = 0; tip < raised; ++tip) {
                    boxes.emplace_back(Format("tip {0}", tip), *DrawnRectOf(*tips[tip]->node()));
                    if (tip > 0)
                        EXPECT_NEAR(boxes[tip - 1].second.center().y - boxes[tip].second.center().y,
                                    60 * std::min(size.x / 1280, size.y / 720), 1);
                }
                EXPECT_THAT(OffTheScreen(boxes), testing::IsEmpty());
                CloseAll("MessageTip");
                Step(1);
            }
        }
        backend.size = {1280, 720};
        CloseAll(window);
    }
}

INSTANTIATE_TEST_SUITE_P(Part, EveryWindowTest, testing::Range(0, Parts));

} // namespace
} // namespace game
