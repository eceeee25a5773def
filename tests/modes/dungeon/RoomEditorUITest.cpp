#include "base/Format.h"
#include "battle/stage/fighters/RoleSimple.h"
#include "battle/team/api/HeroPicker.h"
#include "battle/team/api/SlotBoxes.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/text/Label.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "heroes/hero/api/IHero.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "heroes/hero_widgets/ui/HeroHeadImgUI.h"
#include "modes/dungeon/ui/main/StageUI.h"
#include "modes/dungeon/ui/room/PlayerHeadImgSlot.h"
#include "modes/dungeon/ui/room/StageMsgInTeam_DiXiaCheng.h"
#include "modes/dungeon/ui/room/TeamEditorUI_DiXiaCheng.h"
#include "modes/dungeon/ui/room/TeamOrganizeUI_DiXiaCheng.h"
#include "shell/player/Player.h"
#include "standin/hero/HeroAnswers.h"
#include "standin/money/MoneyAnswers.h"
#include "tests/battle/replay/Framing.h"
#include "tests/battle/team/HeroListRows.h"
#include "tests/battle/team/LockFloors.h"
#include "tests/modes/dungeon/NameFit.h"
#include "tests/modes/dungeon/RoomEditorTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/ui/support/Drawn.h"
#include "tests/ui/support/ScreenUser.h"
#include "ui/effects/UIEffect.h"
#include "ui/widgets/buttons/AButton.h"
#include "ui/widgets/numbers/ANumberImgUI.h"

#include <array>

namespace game::dungeon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using framing::ScreenBoundsOf;

class RoomEditorUITest : public RoomEditorTest {
protected:
    void ClickBox(int slot) {
        editor->BoxClick(formation->GetBox(slot));
        Settle();
    }
    bool Locked(int slot) const { return formation->GetBox(slot)->IsLock(); }
    bool HasModel(int slot) const { return formation->GetBox(slot)->IsHaveHero(); }
};

// The room's power stands twice: as text on the stage panel and as the formation's digits, which stand clear of the
// panels, the boxes and their fighters; both follow a hero placed and one taken out.
TEST_F(RoomEditorUITest, TheRoomShowsItsPowerOnItsStagePanelAndInTheFormationsDigits) {
    const auto power = [this] { return Logic()->allRoomsSet->GetAllBattleValueByRoomID(RoomOf(102)); };
    const auto digits = [this] {
        const Ref<ANumberImgUI> shown = formation->SumBattleValue->GetBelow<ANumberImgUI>(Search::All);
        return shown ? shown->NowNum() : -1;
    };
    const auto expectBoth = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(TextOf("roomValue"), Format("{0}", static_cast<double>(power())));
        EXPECT_EQ(digits(), power());
    };
    EXPECT_EQ(TextOf("roomValueName"), "Room power");
    expectBoth("at the opening");
    const int64_t opening = power();
    Pick(1006);
    ClickBox(4);
    ASSERT_GT(power(), opening);
    expectBoth("with a hero placed");
    // Oren takes his front hero out.
    const int64_t placed = power();
    gate.Push(IDiXiaChengClient::RemoveCard, RoomOf(102), 0);
    Settle();
    ASSERT_LT(power(), placed);
    expectBoth("with a hero taken out");

    const Ref<Camera> camera = CanvasCameraOf(*formation->node());
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        backend.size = size;
        Screenshot(Format("RoomMainUI{0}", size.x));
        const std::optional<Rect> figure = DrawnRectOf(*formation->SumBattleValue);
        ASSERT_TRUE(figure);
        NamedBoxes boxes{{"digits", *figure}};
        for (const auto& [name, node] : {std::pair{"stage panel", editor->teamMsgShow->node()},
                                         std::pair{"countdown", editor->EditTeamTimeOutParent},
                                         std::pair{"seats", NodeAt(editor->node()->Path() + "/Seats")},
                                         std::pair{"hero list", editor->heroBackPack->node()}})
            if (const std::optional<Rect> drawn = DrawnRectOf(*node))
                boxes.emplace_back(name, *drawn);
        for (int slot = 0; slot < Values::MaxCardInRoom; ++slot) {
            const Ref<team::BoxUI_2> box = formation->GetBox(slot);
            if (const std::optional<Rect> floor = DrawnRectOf(*box->node()))
                boxes.emplace_back(Format("box {0}", slot), *floor);
            if (box->IsHaveHero())
                boxes.emplace_back(Format("fighter {0}", slot), ScreenBoundsOf(*box->Model()->node(), *camera));
        }
        EXPECT_THAT(OffTheScreen(boxes), testing::IsEmpty());
        std::vector<std::string> overlaps;
        for (const std::string& overlap : OverlapsAmong(boxes))
            if (overlap.find("digits") != std::string::npos)
                overlaps.push_back(overlap);
        EXPECT_THAT(overlaps, testing::IsEmpty());
    }
}

/// The player owns Garrick the Bowyer too, the strongest of the list, whose name is longer than a card.
class RoomEditorLongNameTest : public RoomEditorTest {
protected:
    void SetUp() override {
        server.Get<standin::HeroAnswers>()->Own(Garrick, 40, 3, 3);
        RoomEditorTest::SetUp();
    }
    static constexpr int Garrick = 1013;
    /// The width of the outline of a card's name.
    static constexpr float Outline = 1.5f;
};

// The card writes the name as it is; its layout is what makes a long one fit.
TEST_F(RoomEditorLongNameTest, ANameLongerThanItsCardFitsByTheCardsLayout) {
    const std::string name = "Garrick the Bowyer";
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        SCOPED_TRACE(size.x);
        backend.size = size;
        Step(2);
        Ref<Label> label;
        for (const Ref<Label>& shown :
             UIMgr::singleton()->FindView<View>(RoomMainUIName)->node()->GetAllBelow<Label>(Search::All))
            if (shown->text() == name && shown->node()->activeInTree())
                label = shown;
        ASSERT_TRUE(label);
        // The whole name, with the outline around it, stands inside the cell that would cut it.
        const float cell = label->node()->size().x;
        const Rect whole = label->BoxesOf(0, static_cast<int>(name.size()))[0];
        EXPECT_GE(whole.x - Outline, -cell / 2) << label->preferredWidth() << " in " << cell;
        EXPECT_LE(whole.right() + Outline, cell / 2) << label->preferredWidth() << " in " << cell;
        Screenshot(Format("RoomMainUILongName{0}", size.x));
    }
}

/// The player bears one of the long names.
class RoomEditorLongPlayerNameTest : public RoomEditorTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        server.player->baseInfo->name = GetParam();
        RoomEditorTest::SetUp();
    }
};

// A lane's name shows whole inside its label, which keeps clear of the boxes and of the hero list; so does the name on
// the player's seat, beside the head, inside the seat.
TEST_P(RoomEditorLongPlayerNameTest, ALaneNameFitsItsLabel) {
    const std::string name = GetParam();
    ASSERT_EQ(name.size(), 14u);
    const std::string lane = editor->node()->Path() + "/Name1";
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        SCOPED_TRACE(size.x);
        backend.size = size;
        Step(2);
        ExpectWholeAndLegible(*At<Label>(lane), name);
        const Rect pill = ScreenRectOf(*NodeAt(lane));
        const Rect list = ScreenRectOf(*editor->heroBackPack->node());
        EXPECT_LE(pill.right(), list.x);
        for (const int slot : {1, 4, 7}) {
            const Rect box = ScreenRectOf(*formation->GetBox(slot)->node());
            EXPECT_TRUE(box.right() <= pill.x || pill.right() <= box.x) << slot;
        }

        const Ref<Node> seat = editor->playerHeads[1]->node();
        const Ref<Node> plate = seat->FindBelow("textName");
        ASSERT_TRUE(plate);
        ExpectWholeAndLegible(*plate->Get<Label>(), name);
        const Rect inside = ScreenRectOf(*seat);
        const Rect lines = ScreenRectOf(*plate);
        EXPECT_GE(lines.x, ScreenRectOf(*editor->playerHeads[1]->playerHead).right()) << "beside the head";
        EXPECT_LE(lines.right(), inside.right());
        EXPECT_GE(lines.y, inside.y);
        EXPECT_LE(lines.top(), inside.top());
        const char* dotted = name.find('.') != std::string::npos ? "Dot" : "";
        Screenshot(Format("RoomMainUILaneName{0}{1}{2}", name.front(), dotted, size.x));
    }
}

INSTANTIATE_TEST_SUITE_P(Names, RoomEditorLongPlayerNameTest, testing::ValuesIn(LongNames), LongNameCase);

/// The player's teammates, Oren in lane 0 and Tamsin in lane 2, bear one of the long names, each his own: Tamsin's
/// starts with a narrower letter.
class RoomEditorLongTeammateNameTest : public RoomEditorTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        answers->Player("Oren")->name = names[0];
        answers->Player("Tamsin")->name = names[2];
        RoomEditorTest::SetUp();
    }
    static std::string Narrower(std::string name) {
        name.front() = name.front() == 'W' ? 'V' : 'N';
        return name;
    }
    const std::array<std::string, 3> names{GetParam(), "", Narrower(GetParam())};
};

// The other players' lanes show their names as the own lane does, each in its player's lane: whole inside the label,
// which keeps clear of the boxes and of the hero list; Tamsin's once she has come.
TEST_P(RoomEditorLongTeammateNameTest, TheOtherLanesNamesFitTheirLabels) {
    Pick(1006);
    editor->BoxClick(formation->GetBox(4));
    Settle();
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Step(2);
        for (const int laneIndex : {0, 2}) {
            SCOPED_TRACE(Format("lane {0} at {1}", laneIndex, size.x));
            const std::string lane = editor->node()->Path() + Format("/Name{0}", laneIndex);
            ASSERT_TRUE(IsShown(lane));
            ExpectWholeAndLegible(*At<Label>(lane), names[laneIndex]);
            const Rect pill = ScreenRectOf(*NodeAt(lane));
            EXPECT_LE(pill.right(), ScreenRectOf(*editor->heroBackPack->node()).x);
            for (int slot = 0; slot < Values::MaxCardInRoom; ++slot) {
                EXPECT_FALSE(ScreenRectOf(*formation->GetBox(slot)->node()).Overlaps(pill)) << slot;
            }
        }
        Screenshot(Format("RoomMainUITeammateNames{0}{1}", LongNameCase({GetParam(), 0}), size.x));
    }
}

INSTANTIATE_TEST_SUITE_P(Names, RoomEditorLongTeammateNameTest, testing::ValuesIn(LongNames), LongNameCase);

TEST_F(RoomEditorUITest, TheOtherLanesAreLockedAndTheCountdownRuns) {
    for (int slot : {0, 2, 3, 5, 6, 8})
        EXPECT_TRUE(Locked(slot)) << slot;
    for (int slot : {1, 4, 7})
        EXPECT_FALSE(Locked(slot)) << slot;
    for (int slot : {0, 3, 6})
        EXPECT_TRUE(HasModel(slot)) << slot;
    EXPECT_EQ(editor->EditTeamTimeOutTxt->text(), "05:00");
    EXPECT_FALSE(editor->goToBattleBtn->ShowEnable());
    Screenshot("RoomMainUI");
    StepSeconds(65);
    // The text is rewritten once a second.
    const int left = editor->EndEditTeamTime - DiXiaChengLogic::Now();
    EXPECT_THAT(editor->EditTeamTimeOutTxt->text(),
                testing::AnyOf(TeamEditorUI_DiXiaCheng::TimeText(left), TeamEditorUI_DiXiaCheng::TimeText(left + 1)));
    EXPECT_LE(left, 236);
    EXPECT_EQ(TeamEditorUI_DiXiaCheng::TimeText(300), "05:00");
    EXPECT_EQ(TeamEditorUI_DiXiaCheng::TimeText(235), "03:55");
    EXPECT_EQ(TeamEditorUI_DiXiaCheng::TimeText(65), "01:05");
    EXPECT_EQ(TeamEditorUI_DiXiaCheng::TimeText(0), "00:00");
    EXPECT_EQ(TeamEditorUI_DiXiaCheng::TimeText(600), "10:00");
}

TEST_F(RoomEditorUITest, ABackHeroLightsTheOwnBackSlotsAndGoesIntoOne) {
    const auto panelSum = [this] { return editor->teamMsgShow->sumBattleValue->text(); };
    const auto roomSum = [this] {
        int64_t sum = 0;
        for (const RoomData::Slot& slot : Logic()->allRoomsSet->GetRoomByID(RoomOf(102))->heroes)
            if (slot.hero)
                sum += slot.hero->battleValue;
        return sum;
    };
    const int64_t before = roomSum(); // Oren's three
    EXPECT_EQ(panelSum(), Format("{0}", static_cast<double>(before)));
    EXPECT_EQ(editor->teamMsgShow->nowBattleValue->text(), "0");
    Pick(1006);
    EXPECT_TRUE(Lit(4));
    EXPECT_TRUE(Lit(7));
    EXPECT_FALSE(Lit(1));
    ClickBox(1);
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::AddHero), 0);
    ClickBox(0);
    EXPECT_THAT(Tips(), testing::Contains(HasSubstr("own lane")));
    ClickBox(4);
    EXPECT_THAT(gate.CallsOf(IDiXiaChengService::AddHero),
                ElementsAre(std::tuple{answers->Room(102)->netGuid, Own(1006)->guid(), 4}));
    EXPECT_TRUE(HasModel(4));
    // The stage panel follows: the room's sum, and the player's own share.
    EXPECT_GT(roomSum(), before);
    EXPECT_EQ(panelSum(), Format("{0}", static_cast<double>(roomSum())));
    EXPECT_EQ(editor->teamMsgShow->nowBattleValue->text(), ToText(Own(1006)->BattleValue()));
    // Tamsin came with the first hero: her three stand in lane 2.
    for (int slot : {2, 5, 8})
        EXPECT_TRUE(HasModel(slot)) << slot;
    Screenshot("RoomMainUIPlaced");
}

// The list form lights or puts out only the boxes listed, within the nine, and leaves the models' looks; the form
// without a list makes every model see-through or solid as well. Either locks or unlocks every model's touches.
TEST_F(RoomEditorUITest, TheListFormOfTheHighlightLightsOnlyTheListedBoxes) {
    Pick(1006);
    ClickBox(4);
    const Ref<team::BoxUI_2> own = formation->GetBox(4);
    ASSERT_TRUE(own->IsHaveHero());
    const auto alpha = [&] { return own->Model()->_alpha; };
    const auto touchable = [this] {
        std::vector<int> slots;
        for (int slot = 0; slot < Values::MaxCardInRoom; ++slot)
            if (const Ref<Collider> collider = formation->GetBox(slot)->ModelCollider();
                collider && collider->enabled())
                slots.push_back(slot);
        return slots;
    };
    const auto lit = [this] {
        std::vector<int> slots;
        for (int slot = 0; slot < Values::MaxCardInRoom; ++slot)
            if (Lit(slot))
                slots.push_back(slot);
        return slots;
    };
    ASSERT_THAT(touchable(), testing::Contains(4));

    // The other lanes' boxes are locked, and stay dark.
    formation->PlaceHeroState(true, nullptr);
    EXPECT_THAT(lit(), ElementsAre(1, 4, 7));
    EXPECT_FLOAT_EQ(alpha(), 0.5f);
    EXPECT_THAT(touchable(), testing::IsEmpty());
    formation->PlaceHeroState(false, nullptr);
    EXPECT_THAT(lit(), testing::IsEmpty());
    EXPECT_FLOAT_EQ(alpha(), 1);
    EXPECT_THAT(touchable(), testing::Contains(4));

    const List<int> listed{4, 7, 9, -1};
    formation->PlaceHeroState(true, &listed);
    EXPECT_THAT(lit(), ElementsAre(4, 7));
    EXPECT_FLOAT_EQ(alpha(), 1);
    EXPECT_THAT(touchable(), testing::IsEmpty());
    const List<int> one{7};
    formation->PlaceHeroState(false, &one);
    EXPECT_THAT(lit(), ElementsAre(4));
    EXPECT_THAT(touchable(), testing::Contains(4));
}

// A placed hero's card says "In battle" beside its row's pill, clear of it: the sign inside the frame's coloured edge,
// where the head's background begins, the pill within the card; the list's rows stand whole, the raised card too, on a
// 16:9 and a 4:3 screen.
TEST_F(RoomEditorUITest, APlacedCardsInBattleStandsClearOfItsRowPill) {
    Pick(1006);
    ClickBox(4);
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        SCOPED_TRACE(Format("{0}x{1}", size.x, size.y));
        backend.size = size;
        StepSeconds(0.5);
        Screenshot(Format("RoomMainUIInBattle{0}", size.x));
        int placed = 0;
        for (const Ref<hero_widgets::HeroHeadImgUI>& card :
             editor->heroBackPack->node()->GetAllBelow<hero_widgets::HeroHeadImgUI>()) {
            if (!card->InBattleSign->activeInTree())
                continue;
            ++placed;
            ASSERT_TRUE(card->HeroPositionObj->activeInTree());
            const Rect frame = ScreenRectOf(*card->node());
            const Rect border = ScreenRectOf(*card->headBg->node());
            const std::optional<Rect> drawnSign = DrawnRectOf(*card->InBattleSign);
            const std::optional<Rect> drawnPill = DrawnRectOf(*card->HeroPositionObj);
            ASSERT_TRUE(drawnSign && drawnPill);
            const Rect sign = *drawnSign, pill = *drawnPill;
            EXPECT_FALSE(sign.Overlaps(pill));
            EXPECT_GE(sign.x, border.x) << "the sign begins on the frame's coloured edge";
            EXPECT_LE(sign.right(), border.right());
            EXPECT_GE(sign.y, border.y);
            EXPECT_LE(sign.top(), border.top());
            EXPECT_GE(pill.x, frame.x);
            EXPECT_LE(pill.right(), frame.right());
            EXPECT_GE(pill.y, frame.y);
            EXPECT_LE(pill.top(), frame.top());
        }
        EXPECT_EQ(placed, 1);
        const team::HeroListRows shown = team::ShownRowsOf(*editor->heroBackPack);
        EXPECT_EQ(shown.rows, 3) << "three rows at once, the third whole too";
        EXPECT_EQ(shown.raised, 1);
        EXPECT_THAT(shown.outside, testing::IsEmpty());
    }
}

TEST_F(RoomEditorUITest, AModelOnALitBoxIsDrawnUnderTheWindowAsTheOthersAre) {
    // A model on a lit box is made see-through, so it is drawn among the window's pictures by its distance: in front
    // of the window's plane it came out whole over the floors and panels, taller than the solid models beside it.
    Pick(1006);
    ClickBox(4);
    Pick(1007);
    ASSERT_TRUE(Lit(4));
    ASSERT_TRUE(HasModel(4));
    const Ref<Camera> camera = CanvasCameraOf(*formation->node());
    ASSERT_TRUE(camera);
    const float plane = editor->RootCanvas()->planeDistance();
    for (int slot = 0; slot < Values::MaxCardInRoom; ++slot)
        if (HasModel(slot)) {
            const Vector3 at = formation->GetBox(slot)->Model()->node()->position();
            EXPECT_GT(-camera->view().TransformPoint(at).z, plane) << slot;
        }
    Screenshot("RoomMainUILit");
}

// With every lane filled, each fighter stands clear of every floor drawn, the locked ones included: none crosses into
// the row above or below, and a teammate's fighter stands on the lock of its own box, drawn over it, on a 16:9 and a
// 4:3 screen. A lock's floor is a sprite in the world, found where the camera draws it.
TEST_F(RoomEditorUITest, EachFighterStaysClearOfTheFloors) {
    Step(3);
    ASSERT_FALSE(HasModel(2));
    EXPECT_TRUE(IsShown(formation->GetBox(2)->lockDiBan->node()->Path())) << "an empty teammate's box shows its lock";
    Pick(1006);
    ClickBox(4);
    for (int slot : {0, 2, 3, 4, 5, 6, 8})
        ASSERT_TRUE(HasModel(slot)) << slot;
    // Past the flashes of the fighters going up.
    StepSeconds(1);
    const Ref<Camera> camera = CanvasCameraOf(*formation->node());
    ASSERT_TRUE(camera);
    for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
        backend.size = size;
        Step(3);
        for (int slot = 0; slot < Values::MaxCardInRoom; ++slot) {
            if (!HasModel(slot))
                continue;
            SCOPED_TRACE(Format("fighter {0} at {1}x{2}", slot, size.x, size.y));
            const Ref<team::BoxUI_2> box = formation->GetBox(slot);
            const Rect fighter = ScreenBoundsOf(*box->Model()->node(), *camera);
            ASSERT_GT(fighter.height, 40);
            NamedBoxes boxes;
            for (int other = 0; other < Values::MaxCardInRoom; ++other)
                if (other != slot) {
                    if (const std::optional<Rect> floor = DrawnRectOf(*formation->GetBox(other)->effectRoot))
                        boxes.emplace_back(Format("floor {0}", other), *floor);
                    if (const std::optional<Rect> lock = team::LockFloorOf(*formation->GetBox(other), *camera))
                        boxes.emplace_back(Format("lock {0}", other), *lock);
                }
            std::vector<std::string> under;
            for (const auto& [name, floor] : boxes)
                if (!OverlapsAmong({{"fighter", fighter}, {name, floor}}).empty())
                    under.push_back(name);
            EXPECT_THAT(under, testing::IsEmpty());
        }
        // Its own box's ring and lock lie under a teammate's feet: where the lock meets the fighter, he shows.
        std::vector<int> standing;
        for (const team::FighterOnFloor& seen : team::FightersOnTheirFloors(formation->Boxes, *camera)) {
            standing.push_back(seen.slot);
            EXPECT_GE(seen.meet, 5) << seen.slot;
            EXPECT_GE(seen.shown, seen.meet * 9 / 10) << "fighter " << seen.slot << " under his own lock";
        }
        EXPECT_THAT(standing, ElementsAre(0, 2, 3, 5, 6, 8));
        Screenshot(Format("RoomLocks{0}", size.x));
    }
}

TEST_F(RoomEditorUITest, AFallenHerosCardIsPutDownAgain) {
    editor->data->myPros.Set(Own(1006)->guid(), team::ProValues{{battle::ProType::HP_Current, 0}});
    Pick(1006);
    EXPECT_THAT(Tips(), testing::Contains(HasSubstr("has fallen")));
    EXPECT_FALSE(editor->HighLightCard());
    for (int slot : {1, 4, 7})
        EXPECT_FALSE(Lit(slot)) << slot;
    // A hero with HP left is picked as before.
    Pick(1007);
    EXPECT_TRUE(editor->HighLightCard());
    EXPECT_TRUE(Lit(1) || Lit(4) || Lit(7));
}

TEST_F(RoomEditorUITest, ADropInTheOwnLaneAsksTheRoomCentreAndAFrontHeroMayNotGoBack) {
    Pick(1006);
    ClickBox(4);
    EXPECT_TRUE(editor->CanDragDown(4, 7));
    Await(editor->ModelDragScussess(4, 7));
    ASSERT_EQ(gate.calls.Count() > 0, true);
    EXPECT_THAT(gate.CallsOf(IRoomCenter::ChangeCardPos), ElementsAre(std::tuple{RoomOf(102), 4, 7}));
    const auto tunnelled = gate.calls.FindAll(
        [](const standin::Gate::ReceivedCall& call) { return call.call->Is(IRoomCenter::ChangeCardPos); });
    ASSERT_EQ(tunnelled.Count(), 1);
    EXPECT_EQ(tunnelled.First().appId, std::optional<int>(standin::DungeonAnswers::CenterApp));
    Pick(1001);
    ClickBox(1);
    EXPECT_FALSE(editor->CanDragDown(1, 4));
    EXPECT_THAT(Tips(), testing::Contains(HasSubstr("cannot stand")));
}

TEST_F(RoomEditorUITest, ApplyingWithTwoHeroesAsksForThreeAndWithThreeTheRoomGoesOnHook) {
    const ObjectNetGuid room = answers->Room(102)->netGuid;
    Pick(1006);
    ClickBox(4);
    Pick(1007);
    ClickBox(7);
    editor->Apply();
    Settle();
    EXPECT_THAT(Tips(), testing::Contains(HasSubstr("Place 3 heroes")));
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::Applay), 0);
    Pick(1009);
    ClickBox(1);
    Ledger ledger(*this);
    editor->Apply();
    StepUntil([] { return IsOpen(DiXiaChengMainName) && !IsOpen(RoomMainUIName); });
    Settle();
    EXPECT_THAT(gate.CallsOf(IDiXiaChengService::Applay), ElementsAre(std::tuple{room}));
    // The room's waves spent one of the three challenges that the stages showed.
    ledger.ExpectChanged({{"DiXiaChengChallengeCount", -1}});
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::ExitRoom), 0);
    EXPECT_TRUE(Logic()->isStageOnHook(1));
    // Back on the stages one of two teams is on hook. The Old Mine's card is marked once a stage's room list has been
    // left for the stages, not as the window opens.
    const Ref<DiXiaChengMainUI> main = UIMgr::singleton()->FindView<DiXiaChengMainUI>();
    ASSERT_TRUE(main);
    for (const Ref<StageUI>& stage : main->Stages())
        EXPECT_FALSE(stage->StageState->active()) << stage->StageID();
    main->EnterStage(3);
    Settle();
    main->RoomToChaterWithoutApply();
    Settle();
    for (const Ref<StageUI>& stage : main->Stages())
        EXPECT_EQ(stage->StageState->active(), stage->StageID() == 1) << stage->StageID();
    EXPECT_EQ(main->CanChallengeTeamCount->text(), "1/2");
    EXPECT_EQ(main->LeftChallengeCount->text(), "2/3");
    Screenshot("DiXiaChengMainOnHook");
}

TEST_F(RoomEditorUITest, WithoutAChallengeLeftTheTeamIsNotReadied) {
    Pick(1006);
    ClickBox(4);
    Pick(1007);
    ClickBox(7);
    Pick(1009);
    ClickBox(1);
    server.Get<standin::MoneyAnswers>()->Add(money::MoneyEnum::TypeEnum::DiXiaChengChallengeCount, -3);
    Settle();
    Ledger ledger(*this);
    // The editor does not ask, and the stand-in refuses one who asks all the same.
    editor->Apply();
    Settle();
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::Applay), 0);
    const Ref<ApplyResult> refused =
        Await<Ref<ApplyResult>>(Player::Me()->SendR(IDiXiaChengService::Applay, answers->Room(102)->netGuid));
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->result);
    Settle();
    EXPECT_FALSE(Logic()->isStageOnHook(1));
    EXPECT_TRUE(IsOpen(RoomMainUIName));
    ledger.ExpectChanged();
}

TEST_F(RoomEditorUITest, AChallengePromisedToAWaitingRoomIsNotPromisedAgain) {
    Pick(1006);
    ClickBox(4);
    Pick(1007);
    ClickBox(7);
    Pick(1009);
    ClickBox(1);
    server.Get<standin::MoneyAnswers>()->Add(money::MoneyEnum::TypeEnum::DiXiaChengChallengeCount, -2);
    // The player also sits in the room of two who have not readied, and readies there with his only challenge.
    const Ref<RoomData> waiting = answers->Room(103);
    const Ref<PlayerRoomData> seat = New<PlayerRoomData>();
    seat->plyInfo = server.player->baseInfo;
    seat->PosInRoom = 1;
    seat->state = eState::Enter;
    waiting->players.Add(seat);
    Settle();
    Ledger ledger(*this);
    const Ref<ApplyResult> readied =
        Await<Ref<ApplyResult>>(Player::Me()->SendR(IDiXiaChengService::Applay, waiting->netGuid));
    ASSERT_TRUE(readied);
    EXPECT_TRUE(readied->result);
    // This room would start at once, with the challenge that the waiting room holds.
    const Ref<ApplyResult> refused =
        Await<Ref<ApplyResult>>(Player::Me()->SendR(IDiXiaChengService::Applay, answers->Room(102)->netGuid));
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->result);
    Settle();
    EXPECT_FALSE(Logic()->isStageOnHook(1));
    EXPECT_TRUE(answers->Room(102));
    ledger.ExpectChanged();
}

TEST_F(RoomEditorUITest, AKickOutClosesTheEditorWithATip) {
    gate.Push(IDiXiaChengClient::ExitRoom, RoomOf(102), server.player->baseInfo->guid, ExitRoomType::KickOut);
    StepUntil([] { return IsOpen(DiXiaChengMainName) && !IsOpen(RoomMainUIName); });
    EXPECT_THAT(Tips(), testing::Contains(HasSubstr("removed from the room")));
    EXPECT_EQ(gate.CountOf(IDiXiaChengService::ExitRoom), 0);
}

/// A second formation in the room editor: with or without its plane of drags, and with or without its window.
struct FormationStart {
    const char* name;
    bool plane;
    bool window;
};

class RoomFormationStartTest : public RoomEditorTest, public testing::WithParamInterface<FormationStart> {};

// The formation's start draws the room's power from its window's slots once it has its plane; without a plane it says
// so and stops there, and without a window it has no slots to draw.
TEST_P(RoomFormationStartTest, TheFormationsStartStopsWithoutItsPlane) {
    const Ref<Node> node = Node::Create("Formation", editor->node());
    const Ref<Node> figure = Node::Create("Power", node);
    const Ref<TeamOrganizeUI_DiXiaCheng> second = node->Add<TeamOrganizeUI_DiXiaCheng>();
    second->SumBattleValue = figure;
    if (GetParam().plane)
        second->rectTrans = node;
    if (GetParam().window)
        second->teamEditUI = editor;
    Step(2);
    const Ref<ANumberImgUI> drawn = figure->GetBelow<ANumberImgUI>(Search::All);
    if (!GetParam().plane)
        log.ExpectError("rectTrans is null");
    if (GetParam().plane && GetParam().window) {
        ASSERT_TRUE(drawn);
        EXPECT_EQ(drawn->NowNum(), Logic()->allRoomsSet->GetAllBattleValueByRoomID(RoomOf(102)));
    } else {
        EXPECT_FALSE(drawn);
    }
}

INSTANTIATE_TEST_SUITE_P(Planes, RoomFormationStartTest,
                         testing::Values(FormationStart{"WithItsPlane", true, true},
                                         FormationStart{"WithoutAPlane", false, true},
                                         FormationStart{"WithoutAWindow", true, false}),
                         [](const testing::TestParamInfo<FormationStart>& info) { return info.param.name; });

} // namespace
} // namespace game::dungeon
