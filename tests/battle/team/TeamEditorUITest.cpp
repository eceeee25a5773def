#include "battle/team/ui/editor/TeamEditorUI.h"
#include "battle/stage/fighters/RoleSimple.h"
#include "battle/team/Values.h"
#include "battle/team/api/EditorWidgets.h"
#include "battle/team/api/FetterMarks.h"
#include "battle/team/api/HeroPicker.h"
#include "battle/team/api/SlotBoxes.h"
#include "battle/team/api/Windows.h"
#include "battle/team/ui/editor/TeamOrganizeUI_2.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/input/Autopilot.h"
#include "engine/input/Input.h"
#include "heroes/hero_widgets/api/IHeroHeadCard.h"
#include "records/team/Remote.h"
#include "social/guide/api/GuideManager.h"
#include "tests/battle/replay/Framing.h"
#include "tests/battle/team/LockFloors.h"
#include "tests/battle/team/TeamTest.h"
#include "tests/shell/support/Ledger.h"
#include "tests/ui/support/Drawn.h"
#include "ui/effects/UIEffect.h"

namespace game::team {
namespace {

using Texts = std::vector<std::string>;

/// The editor on the main line's team 0: 1001 (front only) in slot 0 before 1006 (back only) in slot 3, 1002 in slot 1
/// and 1007 in slot 7. The player's level allows five heroes; the sixth comes at level 35.
class TeamEditorUITest : public TeamTest {
protected:
    TeamEditorUITest() { EnterGame(); }

    Ref<TeamEditorUI> OpenEditor() {
        editor = As<TeamEditorUI>(Open(TeamEditorName));
        Settle();
        return editor;
    }

    Ref<BoxUI_2> Box(int slot) const { return editor->teamOrganizeUI->GetBox(slot); }
    static Vector2 ScreenOf(const Ref<Node>& node) { return WorldToScreen(node->position(), CanvasCameraOf(*node)); }
    void TapBox(int slot) { TapAt(ScreenOf(Box(slot)->node())); }

    /// Taps the card of the owned hero of that template.
    void TapCard(int heroID) {
        const List<OwnHerosForTeamUI::Card>& cards = editor->heroBackPack->NowShowCards();
        for (int i = 0; i < cards.Count(); ++i)
            if (cards[i]->hero->resID() == heroID) {
                Tap(Format("OwnHerosForTeamUI/item{0}", i));
                return;
            }
        ADD_FAILURE() << "no card of " << heroID;
    }

    /// The templates by slot; 0 for an empty slot.
    std::vector<int> Slots() const {
        std::vector<int> ids;
        for (const Ref<hero::IHeroPublic>& hero : editor->EditTeam()->GetPublicHeros())
            ids.push_back(hero ? hero->resID() : 0);
        return ids;
    }

    /// Presses on a point, moves by the steps given, and lets go.
    void Press(Vector2 at, std::initializer_list<Vector2> moves) { DragThrough(at, moves); }

    int Sent(const MethodBase& method) { return gate.CountOf(method); }

    Ref<TeamEditorUI> editor;
};

TEST_F(TeamEditorUITest, ShowsTeamZeroWithItsModelsValueFetterAndCards) {
    ASSERT_TRUE(OpenEditor());
    StepSeconds(1);
    Screenshot("TeamEditorUI");
    EXPECT_EQ(Slots(), (std::vector<int>{1001, 1002, 0, 1006, 0, 0, 0, 1007, 0}));
    for (int slot = 0; slot < 9; ++slot) {
        EXPECT_EQ(Box(slot)->IsHaveHero(), Slots()[slot] != 0) << slot;
        EXPECT_NE(Box(slot)->effe->node()->name().find(slot < 3 ? "yellow" : "blue"), std::string::npos) << slot;
    }
    EXPECT_EQ(TextOf("TeamEditorUI/teamName"), "Team 1");
    EXPECT_EQ(TextOf("TeamEditorUI/power"), std::to_string(editor->EditTeam()->TeamBattleValue()));
    EXPECT_EQ(TextOf("OwnHerosForTeamUI/count"), "Heroes: 8");
    EXPECT_EQ(TextOf("TeamEditorUI/battleCount"), "Up to 5 heroes in battle") << "four are placed";
    // 1006 behind 1001 forms the fetter: its slot glows and shows the fetter's icon.
    EXPECT_FALSE(Box(3)->skillEffects.IsEmpty());
    EXPECT_TRUE(editor->JiBanShowUI->EffectsUI[3]->effects[0]->node()->active());
    EXPECT_FALSE(editor->JiBanShowUI->EffectsUI[4]->effects[0]->node()->active());
    EXPECT_TRUE(editor->heroBackPack->FindCard(Owned(1001))->isInFightState);
    EXPECT_FALSE(editor->heroBackPack->FindCard(Owned(1008))->isInFightState);
}

TEST_F(TeamEditorUITest, PlacesTheHighlightedHeroWithinPositionAndLimit) {
    OpenEditor();
    // A front-only hero does not go into a back slot.
    TapCard(1008);
    EXPECT_EQ(editor->HighLightCard()->hero->resID(), 1008);
    TapBox(4);
    EXPECT_EQ(Tips(), (Texts{"This hero cannot stand in that slot."}));
    EXPECT_EQ(Slots()[4], 0);

    // Another card, then an empty slot: the hero goes up and the value rises.
    const int64_t before = editor->EditTeam()->TeamBattleValue();
    TapCard(1004);
    TapBox(4);
    EXPECT_EQ(Slots()[4], 1004);
    EXPECT_TRUE(Box(4)->IsHaveHero() || Box(4)->upBattleEffect);
    EXPECT_GT(editor->EditTeam()->TeamBattleValue(), before);
    EXPECT_FALSE(editor->HighLightCard());
    EXPECT_TRUE(editor->heroBackPack->FindCard(Owned(1004))->isInFightState);
    Screenshot("TeamEditorUI.placed");

    // Five heroes is the limit at level 30: the next level of TeamLock says when a sixth may come.
    TapCard(1009);
    TapBox(5);
    EXPECT_EQ(Tips().back(), "Reach level 35 to field one more hero.");
    EXPECT_EQ(Slots()[5], 0);
    // Replacing a placed hero ignores the limit.
    TapBox(4);
    EXPECT_EQ(Slots()[4], 1009);
    EXPECT_FALSE(editor->heroBackPack->FindCard(Owned(1004))->isInFightState);
    EXPECT_EQ(Sent(ITeamServer::UpdateHeros), 0);
}

TEST_F(TeamEditorUITest, ATapSizedDragCancelsAndALongerOneSwapsTheSlots) {
    OpenEditor();
    StepSeconds(1);
    const Vector2 from = ScreenOf(Box(3)->node());
    const Vector2 to = ScreenOf(Box(4)->node());
    // The drag starts once the press has moved more than 23 units; a release 4 units further on is a tap.
    Press(from, {{24, 0}, {4, 0}});
    EXPECT_EQ(Slots()[3], 1006);
    EXPECT_FALSE(editor->teamOrganizeUI->isItemInDrag());
    EXPECT_FALSE(editor->teamOrganizeUI->cloneModel);

    // Over the empty back slot 4 the boxes swap their models and the team its slots.
    const Vector2 step = (to - from) * 0.5f;
    Press(from, {{24, 0}, step, step - Vector2{24, 0}});
    EXPECT_EQ(Slots()[3], 0);
    EXPECT_EQ(Slots()[4], 1006);
    EXPECT_TRUE(Box(4)->IsHaveHero());
    EXPECT_FALSE(Box(3)->IsHaveHero());
    EXPECT_FALSE(editor->teamOrganizeUI->cloneModel);
    // 1006 no longer stands behind 1001: the mark of slot 3 goes.
    EXPECT_FALSE(editor->JiBanShowUI->EffectsUI[3]->effects[0]->node()->active());
}

TEST_F(TeamEditorUITest, RefusesADragThatPutsAFrontHeroBehind) {
    OpenEditor();
    EXPECT_FALSE(editor->CanDragDown(3, 0));
    EXPECT_EQ(Tips(), (Texts{"That move would put a hero where it cannot stand."}));
    EXPECT_TRUE(editor->CanDragDown(1, 4)); // 1002 stands anywhere, slot 4 is empty
    EXPECT_TRUE(editor->CanDragDown(2, 5)); // nobody in slot 2
}

TEST_F(TeamEditorUITest, TheOnlyHeroStaysAndTapsTakeOthersOut) {
    OpenEditor();
    editor->ToEditTeam(1);
    Settle();
    StepSeconds(1);
    EXPECT_EQ(Slots(), (std::vector<int>{1005, 0, 0, 0, 1009, 0, 0, 0, 0}));
    TapBox(4);
    EXPECT_EQ(Slots()[4], 0);
    EXPECT_FALSE(editor->heroBackPack->FindCard(Owned(1009))->isInFightState);
    TapBox(0);
    EXPECT_EQ(Tips(), (Texts{"A team needs at least one hero."}));
    EXPECT_EQ(Slots()[0], 1005);
}

TEST_F(TeamEditorUITest, NextFromTheLastNormalTeamComesBackToTeamZero) {
    OpenEditor();
    editor->ToEditTeam(Values::Get().NormalTeamCount - 1);
    EXPECT_EQ(editor->EditTeam()->TeamID(), 4);
    editor->NextTeam();
    EXPECT_EQ(editor->EditTeam()->TeamID(), 0);
    editor->LastTeam();
    EXPECT_EQ(editor->EditTeam()->TeamID(), 4);
    EXPECT_TRUE(IsShown("TeamEditorUI/Mark4"));
    EXPECT_FALSE(IsShown("TeamEditorUI/Mark0"));
}

TEST_F(TeamEditorUITest, AfterASwitchFromAnEmptyTeamTheNewTeamIsDrawn) {
    OpenEditor();
    editor->ToEditTeam(2);
    Settle();
    EXPECT_FALSE(Box(0)->IsHaveHero());
    // Team 2 is empty: its save is refused at once, before the switch.
    editor->ToEditTeam(1);
    Settle();
    StepSeconds(1);
    EXPECT_EQ(TextOf("TeamEditorUI/teamName"), "Team 2");
    EXPECT_TRUE(Box(0)->IsHaveHero());
    EXPECT_TRUE(Box(4)->IsHaveHero());
    EXPECT_FALSE(Box(3)->IsHaveHero());
    EXPECT_TRUE(editor->heroBackPack->FindCard(Owned(1005))->isInFightState);
    EXPECT_FALSE(editor->heroBackPack->FindCard(Owned(1001))->isInFightState);
    Screenshot("TeamEditorUI.team2");
}

TEST_F(TeamEditorUITest, LeavingAfterASwitchSavesTheTeamAndMakesItTheMainLines) {
    OpenEditor();
    editor->ToEditTeam(1);
    Settle();
    const int saves = Sent(ITeamServer::UpdateHeros);
    Tap("TeamEditorUI/Back");
    Settle();
    EXPECT_FALSE(IsOpen(TeamEditorName));
    const auto sent = gate.CallsOf(ITeamServer::UpdateHeros);
    ASSERT_EQ(sent.Count(), saves + 2);
    EXPECT_EQ(std::get<0>(sent[saves]), 1);
    EXPECT_EQ(std::get<0>(sent[saves + 1]), 1);
    ASSERT_EQ(Sent(ITeamServer::ChangeTeamMapRelation), 1);
    EXPECT_EQ(gate.CallsOf(ITeamServer::ChangeTeamMapRelation)[0], std::make_tuple(101, 1));
    EXPECT_EQ(logic()->GetTeam(TeamMapType::MainLine)->TeamID(), 1);
}

TEST_F(TeamEditorUITest, LeavingOnAnEmptyTeamKeepsTheMainLinesTeamAndItsPower) {
    const int64_t power = Player::Me()->baseInfo()->battleValue;
    ASSERT_GT(power, 0);
    Ledger ledger(*this);
    OpenEditor();
    editor->ToEditTeam(3);
    Settle();
    Tap("TeamEditorUI/Back");
    Settle();
    EXPECT_FALSE(IsOpen(TeamEditorName));
    // The empty team is never sent; the server refuses to let the main line play with it.
    ASSERT_EQ(Sent(ITeamServer::ChangeTeamMapRelation), 1);
    EXPECT_EQ(gate.CallsOf(ITeamServer::ChangeTeamMapRelation)[0], std::make_tuple(101, 3));
    EXPECT_THAT(log.TakeWarnings(), testing::Contains(testing::HasSubstr(
                                        "ChangeTeamMapRelation error,staticTeamID:101,oldTeamID:0,newTeamID:3")));
    EXPECT_EQ(logic()->GetTeam(TeamMapType::MainLine)->TeamID(), 0);
    EXPECT_EQ(answers()->teamMap.Get(static_cast<int>(TeamMapType::MainLine)), 0);
    StepSeconds(1);
    EXPECT_EQ(Player::Me()->baseInfo()->battleValue, power);
    EXPECT_THAT(TextsOf("MainUI/transInfoRoot/battleValueRoot"), testing::Contains(std::to_string(power)));
    ledger.ExpectChanged();
    ledger.ExpectSameAfterRelogin();
}

TEST_F(TeamEditorUITest, RenameChecksTheNameBeforeAsking) {
    OpenEditor();
    Tap("TeamEditorUI/Rename");
    EXPECT_EQ(At<InputField>("TeamEditorUI/nameField")->text(), "Team 1");
    EXPECT_EQ(TextOf("TeamEditorUI/limit"), "At most 10 characters");
    Screenshot("TeamEditorUI.rename");
    const auto confirm = [&](const std::string& name) {
        At<InputField>("TeamEditorUI/nameField")->SetText(name);
        Tap("TeamEditorUI/rename/Confirm");
    };
    for (const auto& [name, tip] : {std::pair{"Elevenchars", "A team name has at most 10 characters."},
                                    {"", "Give the team a name."},
                                    {"admin", "That name is not allowed."}}) {
        confirm(name);
        EXPECT_EQ(Tips(), Texts{tip}) << "each tap's own tip";
        WaitOutTips();
    }
    EXPECT_EQ(Sent(ITeamServer::ChangeName), 0);
    // Ten units pass the length check.
    confirm("Vanguard10");
    Settle();
    EXPECT_EQ(Sent(ITeamServer::ChangeName), 1);
    EXPECT_EQ(TextOf("TeamEditorUI/teamName"), "Vanguard10");
    EXPECT_EQ(answers()->Find(0)->TeamName, "Vanguard10");
    EXPECT_FALSE(IsShown("TeamEditorUI/rename"));
}

TEST_F(TeamEditorUITest, TheGuidePlacesAnOwnedHeroAFrameLater) {
    OpenEditor();
    const auto raise = [](List<int> params) {
        guide::GuideManager::singleton()->DoGuideEvent.Raise(guide::GuideEnum::EventType::PlaceHero, params);
    };
    raise({2, 1005});
    EXPECT_EQ(Slots()[2], 0);
    Step(2);
    EXPECT_EQ(Slots()[2], 1005);
    EXPECT_TRUE(editor->heroBackPack->FindCard(Owned(1005))->isInFightState);
    raise({5, 1003});
    log.ExpectError("GuideManager DoGuideEvent,hero:1003 is not own");
    raise({9, 1005});
    log.ExpectError("GuideManager DoGuideEvent ,arg2 pos:9");
    raise({4});
    log.ExpectError("GuideManager DoGuideEvent arg2.lenth:1<2");
    Step(2);
    EXPECT_EQ(Slots()[5], 0);
}

TEST_F(TeamEditorUITest, HoldingTheInfoButtonShowsEachRowWithWhatItsBackHeroesAdd) {
    OpenEditor();
    const Ref<TeamMessageUI> overlay = editor->msgUI;
    ASSERT_TRUE(overlay);
    overlay->Show(editor->EditTeam()->GetHeroBattleDataExts());
    overlay->Show(editor->EditTeam()->GetHeroBattleDataExts());
    Screenshot("TeamEditorUI.info");
    int entries = 0;
    for (const Ref<Node>& row : overlay->heroMsgItemRoot)
        entries += row->children().Count();
    EXPECT_EQ(entries, 9);
    const auto entry = [&](int slot) {
        return overlay->heroMsgItemRoot[slot % 3]->children()[slot / 3]->Get<TeamHeroMsgUI>();
    };
    // 1001 gains from 1006 behind it and 1002 from 1007; back heroes gain nothing; the empty slot 2 is invisible.
    EXPECT_FALSE(entry(0)->ad_addtionTxt->text().empty());
    EXPECT_FALSE(entry(1)->hp_additionTxt->text().empty());
    EXPECT_TRUE(entry(3)->ad_addtionTxt->text().empty());
    EXPECT_EQ(entry(2)->canvasGroup->alpha(), 0);
    overlay->Hide();
    EXPECT_FALSE(overlay->node()->active());

    // The button shows it while it is held.
    const Vector2 button = *autopilot::TapPoint("TeamEditorUI/holdInfo");
    Input::Current().FeedPointer(0, TouchPhase::Began, button);
    Step(3);
    EXPECT_TRUE(overlay->IsShow);
    Input::Current().FeedPointer(0, TouchPhase::Ended, button);
    Step(3);
    EXPECT_FALSE(overlay->IsShow);
}

TEST_F(TeamEditorUITest, ABoxKeepsItsFetterIdsAndLetsAModelGoWithoutDeletingIt) {
    OpenEditor();
    StepSeconds(1);
    const Ref<BoxUI_2> box = Box(4);
    const List<int> ids{6, 7};
    box->SkillEffect(&ids);
    EXPECT_EQ(box->skillEffects.Count(), 2);
    box->SkillEffect(nullptr);
    EXPECT_TRUE(box->skillEffects.IsEmpty());
    EXPECT_EQ(box->Skills, ids);

    const Ref<stage::RoleSimple> model = Box(3)->Model();
    ASSERT_TRUE(model);
    Box(3)->ResetModel(nullptr);
    EXPECT_FALSE(Box(3)->IsHaveHero());
    EXPECT_FALSE(model->IsDestroyed());
    box->ResetModel(model);
    EXPECT_EQ(model->node()->parent(), box->HeroModel_3D_Root);
}

TEST_F(TeamEditorUITest, CardsHighlightOneAtATimeAndRefuseTheTeamsAndTheBusy) {
    OpenEditor();
    const Ref<OwnHerosForTeamUI> picker = editor->heroBackPack;
    // Each raise with the hero that the highlight names while the listeners hear it.
    using Raised = std::tuple<bool, int, int>;
    std::vector<Raised> raised;
    picker->CardHighLightAction.Add(editor, [&](bool on, int id) {
        raised.emplace_back(on, id, picker->HighLightCard ? picker->HighLightCard->hero->resID() : 0);
    });
    TapCard(1001); // in the team: nothing
    TapCard(1008);
    TapCard(1004);
    TapCard(1004);
    EXPECT_EQ(raised, (std::vector<Raised>{{true, 1008, 1008}, {true, 1004, 1004}, {false, 1004, 1004}}));
    EXPECT_FALSE(picker->HighLightCard);
    EXPECT_FALSE(picker->FindCard(Owned(1008))->isHighLight);

    // A highlighted hero that goes up is still the highlight when the editor hears of it, and is forgotten after.
    raised.clear();
    TapCard(1008);
    Screenshot("TeamEditorUI.highlight");
    backend.size = {1024, 768};
    StepSeconds(0.5);
    Screenshot("TeamEditorUI.highlight_4x3");
    EXPECT_TRUE(picker->HeroUp(Owned(1008)));
    EXPECT_EQ(raised, (std::vector<Raised>{{true, 1008, 1008}, {false, 1008, 1008}}));
    EXPECT_FALSE(picker->HighLightCard);
    EXPECT_FALSE(picker->FindCard(Owned(1008))->isHighLight);
    EXPECT_TRUE(picker->HeroBack(Owned(1008)));

    // A hero dispatched elsewhere says so and stays unpicked.
    const Ref<hero::IHeroLogic> owned = heroes();
    picker->ShowAllMyHeroCard(owned->GetMyHeros(), {1008}, {}, true);
    TapCard(1008);
    EXPECT_EQ(Tips(), (Texts{"This hero is busy elsewhere."}));
    EXPECT_FALSE(picker->HighLightCard);
}

TEST_F(TeamEditorUITest, CardsSortByValueAndFilterByJobUntilReordered) {
    OpenEditor();
    const Ref<OwnHerosForTeamUI> picker = editor->heroBackPack;
    const auto shown = [&] {
        std::vector<int> ids;
        for (const OwnHerosForTeamUI::Card& card : picker->NowShowCards())
            ids.push_back(card->hero->resID());
        return ids;
    };
    const std::vector<int> all = shown();
    ASSERT_EQ(all.size(), 8u);
    for (size_t i = 1; i < all.size(); ++i)
        EXPECT_GE(picker->NowShowCards()[i - 1]->hero->BattleValue(), picker->NowShowCards()[i]->hero->BattleValue());
    // Job 1 takes job 6 with it.
    picker->FilterByJob(1);
    std::vector<int> warriors = shown();
    std::ranges::sort(warriors);
    EXPECT_EQ(warriors, (std::vector<int>{1001, 1006, 1007}));
    EXPECT_EQ(TextOf("OwnHerosForTeamUI/count"), "Heroes: 8");
    picker->Order(-1);
    EXPECT_EQ(shown(), all);
    EXPECT_EQ(picker->NowJob, 0);
    picker->Order(7);
    log.ExpectError("TeamClient-TeamEditorUI:Order:not exisit the values;value:7");
}

TEST_F(TeamEditorUITest, APressBecomesADragOnlyPastTwentyThreeUnits) {
    OpenEditor();
    StepSeconds(1);
    // 23 units is still a tap, which takes the hero out.
    Press(ScreenOf(Box(3)->node()), {{23, 0}});
    EXPECT_FALSE(Box(3)->hasPress);
    EXPECT_EQ(Slots()[3], 0);
    Press(ScreenOf(Box(0)->node()), {{23.5f, 0}});
    EXPECT_TRUE(Box(0)->hasPress);
    EXPECT_EQ(Slots()[0], 1001);
}

TEST_F(TeamEditorUITest, AModesTemporaryTeamCannotBeSwitchedOrEmptied) {
    HeroBattleDataExts exts;
    for (const int id : {1005, 0, 0, 0, 1004, 0, 0, 0, 0})
        exts.Add(id ? heroes()->FindHeroByResID(id)->GetHeroBattleDataExt() : nullptr);
    int over = 0;
    const auto opened =
        logic()->OpenTeamEditAsync(logic()->CreateEditTeam(exts), [&](const Ref<ITeam>&) { ++over; }, {2, 5, 8}, {},
                                   nullptr, {}, {}, {"Ann", "", "", "", "Bo", "", "", "", ""});
    editor = As<TeamEditorUI>(Await(opened));
    ASSERT_TRUE(editor);
    Settle();
    Screenshot("TeamEditorUI.temporary");
    EXPECT_FALSE(IsShown("TeamEditorUI/teamBar"));
    EXPECT_EQ(NodeAt("TeamEditorUI/formation")->localPosition().y, -40 + 70);
    // Row 2 is locked throughout: no fetter mode of one row, the locked slots show their floor.
    EXPECT_FALSE(editor->heroBackPack->IsSimpleLianXie);
    EXPECT_TRUE(Box(5)->IsLock());
    EXPECT_TRUE(Box(5)->lockDiBan);
    EXPECT_TRUE(IsShown("TeamEditorUI/Name0"));
    EXPECT_FALSE(IsShown("TeamEditorUI/Name1"));
    editor->NextTeam();
    editor->ToEditTeam(3);
    EXPECT_EQ(over, 0);
    TapBox(4);
    EXPECT_EQ(Slots()[4], 1004);
    editor->UpdateAttacker(HeroBattleDataExts{nullptr});
    log.ExpectError("heros count != 9");
    Tap("TeamEditorUI/Back");
    EXPECT_EQ(over, 1);
    EXPECT_TRUE(IsOpen(TeamEditorName)); // the mode closes it
    editor->CloseUI();
    Settle();
    EXPECT_FALSE(IsOpen(TeamEditorName));
}

// The rings of the slots are drawn over the models, the floors of locked slots under them, and a fighter's head reaches
// up towards the row behind its own: every fighter, the tallest too, stands clear of the rings and floors of the other
// slots and of the power above them and the tools below, in the team's editor and in a mode's temporary one (whose
// formation stands higher, its top row locked and empty here, with its owners' names beside the lanes), on a 16:9 and
// a 4:3 screen. A floor is a sprite in the world, found where the camera draws it.
TEST_F(TeamEditorUITest, EveryFighterStandsClearOfTheOtherSlotsRingsAndFloors) {
    for (const bool temporary : {false, true}) {
        SCOPED_TRACE(temporary ? "temporary" : "team");
        if (temporary) {
            HeroBattleDataExts exts;
            for (int slot = 0; slot < 9; ++slot)
                exts.Add(slot == 1 ? heroes()->FindHeroByResID(1005)->GetHeroBattleDataExt() : nullptr);
            // A room's three owners, one to a lane.
            editor = As<TeamEditorUI>(Await(logic()->OpenTeamEditAsync(logic()->CreateEditTeam(exts), {}, {0, 3, 6}, {},
                                                                       nullptr, {}, {}, {"Ann", "Bo", "Cy"})));
            Settle();
            EXPECT_THAT(TextsOf("TeamEditorUI/playerNames"), testing::ElementsAre("Ann", "Bo", "Cy"));
        } else {
            OpenEditor();
        }
        ASSERT_TRUE(editor);
        const Ref<Camera> camera = CanvasCameraOf(*editor->teamOrganizeUI->node());
        const std::vector<int> models{1001, 1002, 1003, 1004, 1005, 1006, 1007, 1008, 1009};
        for (int slot = 0; slot < 9; ++slot)
            if (!Box(slot)->IsLock())
                Box(slot)->Create3DModel(models[slot], false);
        StepSeconds(1);
        for (const Vector2 size : {Vector2{1280, 720}, Vector2{1024, 768}}) {
            backend.size = size;
            Step(3);
            NamedBoxes slots{{"power", *DrawnRectOf(*NodeAt("TeamEditorUI/Power"))},
                             {"tools", *DrawnRectOf(*NodeAt("TeamEditorUI/Tools"))}};
            for (int lane = 0; temporary && lane < 3; ++lane)
                if (IsShown(Format("TeamEditorUI/Name{0}", lane)))
                    slots.emplace_back(Format("name {0}", lane),
                                       *DrawnRectOf(*NodeAt(Format("TeamEditorUI/Name{0}", lane))));
            for (int slot = 0; slot < 9; ++slot) {
                slots.emplace_back(Format("ring {0}", slot), *DrawnRectOf(*Box(slot)->effe->node()));
                if (const std::optional<Rect> floor = LockFloorOf(*Box(slot), *camera)) {
                    EXPECT_GT(floor->width * floor->height, 0) << "locked slot " << slot << " shows no floor";
                    slots.emplace_back(Format("floor {0}", slot), *floor);
                }
            }
            EXPECT_EQ(std::ranges::count_if(slots, [](const auto& slot) { return slot.first.starts_with("floor"); }),
                      temporary ? 3 : 0);
            // Fighters overlap one another, the nearer in front, and each stands on its own ring.
            std::vector<std::string> covered;
            for (int slot = 0; slot < 9; ++slot) {
                if (!Box(slot)->Model())
                    continue;
                const Rect fighter = framing::ScreenBoundsOf(*Box(slot)->Model()->node(), *camera);
                ASSERT_GT(fighter.height, 40);
                for (const auto& [name, box] : slots)
                    if (name != Format("ring {0}", slot) && name != Format("floor {0}", slot) &&
                        !OverlapsAmong({{name, box}, {"fighter", fighter}}).empty())
                        covered.push_back(Format("fighter {0} under {1} at {2}x{3}", slot, name, size.x, size.y));
            }
            for (const auto& [name, box] : slots)
                for (const auto& [other, otherBox] : slots)
                    if (name.starts_with("name") && name != other &&
                        !OverlapsAmong({{name, box}, {other, otherBox}}).empty())
                        covered.push_back(Format("{0} over {1} at {2}x{3}", name, other, size.x, size.y));
            EXPECT_THAT(covered, testing::IsEmpty());
        }
        Screenshot(temporary ? "TeamEditorUI.temporaryRows" : "TeamEditorUI.rows");
        editor->CloseUI();
        Settle();
    }
}

} // namespace
} // namespace game::team
