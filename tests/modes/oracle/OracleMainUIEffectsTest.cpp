/*
 * Checks what the board's windows show when items are used, gained or refused, and when the
 * goddess appears. OpenBoard arranges a run and opens the board on it; a test then taps the
 * widgets, going through the server, or hands the board a prepared answer through Use. Animations
 * are followed by stepping frames, so many checks come between the start of a movement and its
 * end. Effects are also checked for their layer, since one made on a layer that no camera draws
 * would exist but stay invisible.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Engine.h"
#include "modes/oracle/OracleLogic.h"
#include "modes/oracle/api/Windows.h"
#include "modes/oracle/rules/Tables.h"
#include "modes/oracle/ui/board/OracleSkillItem.h"
#include "modes/oracle/ui/main/GoddessUI.h"
#include "modes/oracle/ui/main/OracleBoard3D.h"
#include "modes/oracle/ui/main/OracleHeroHeadItem.h"
#include "modes/oracle/ui/main/OracleMainUI.h"
#include "records/hero/HeroPercentPros.h"
#include "records/oracle/Remote.h"
#include "standin/oracle/OracleAnswers.h"
#include "tables/TableMgr.h"
#include "tables/rows/media/Effects.h"
#include "tests/modes/oracle/OracleBoardTest.h"
#include "ui/effects/UIEffect.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

namespace game::oracle {
namespace {

using OracleEnum::eOracleGridState;
using testing::ElementsAre;

// Keys of Oracle_effect_Table, which also serve as keys of the run's getItemDic and of the board's
// oracleSkillItems.
constexpr int Lightning = 1, Cross = 3, Money = 4, Medicine = 5, Energy = 7, Goddess = 8;

// Adds item and hero helpers to the board tests. OpenBoard has to run first: it fills heroes, and
// the other helpers need the open board or its run.
class OracleMainUIEffectsTest : public OracleBoardTest {
protected:
    void OpenBoard(const std::function<void(FightDataTemp&)>& arrange = {}) {
        const Ref<FightDataTemp> run = Board()->NewRun(1);
        // The run is changed before the board opens on it, so the widgets are built from the
        // arranged state and need no refresh.
        if (arrange)
            arrange(*run);
        OpenBoardOn(run);
        // Taken from the head widgets. Tests also address heroes by their index in the run and
        // rely on both orders being the same.
        heroes = board->allHeroHeads.Keys();
    }
    static void SetHp(FightDataTemp& run, int index, double hp) {
        // The index must lie within the run's heroes; it is not checked here.
        const Guid hero = run.heroProsPercent->allHeroPros.Keys()[index];
        run.heroProsPercent->UpdatePercent(hero, hero::EPercentType::HP, hp);
    }
    static Ref<Oracle_item_effect> Item(int id) { return Oracle_effect_Table::Find(id); }
    // A hero can be chosen when the cure button on the head is active. The hero must have a head
    // widget, as the result of the lookup is used at once.
    bool Selectable(Guid hero) { return board->allHeroHeads.Get(hero)->cureBtn->active(); }
    bool Use(int id, Ref<UseItemSkillResult> result) {
        // Skips the request and gives the board an answer made by the test, with no hero named.
        // This allows answers such as null or a success without effect.
        return Await(board->UseSkillItemSuccess(Item(id), std::move(result), Guid{}));
    }

    List<Guid> heroes;
};

TEST_F(OracleMainUIEffectsTest, AHealingItemOffersOnlyTheHeroesItCanHelp) {
    OpenBoard();
    // Nobody is hurt or fallen yet, so neither item may open the choice of heroes.
    board->OpenReplyHeroHpUI(Item(Medicine));
    board->OpenReplyHeroHpUI(Item(Cross));
    EXPECT_THAT(Tips(), ElementsAre("No hero needs healing."));
    EXPECT_FALSE(IsShown("OracleMainUI/chooseHero"));

    // Three heroes for the three cases: slightly hurt at 0.999, fallen at 0, and the third left at
    // full health. Medicine must offer the first alone and the cross the second alone.
    SetHp(*Run(), 0, 0.999);
    SetHp(*Run(), 1, 0);
    board->OpenReplyHeroHpUI(Item(Medicine));
    EXPECT_TRUE(IsShown("OracleMainUI/chooseHero"));
    EXPECT_TRUE(Selectable(heroes[0]));
    EXPECT_FALSE(Selectable(heroes[1])); // fallen: only a cross helps
    EXPECT_FALSE(Selectable(heroes[2])); // unhurt
    // Called while the choice is still open from the medicine, so the buttons of the earlier item
    // have to be withdrawn as well as new ones offered.
    board->OpenReplyHeroHpUI(Item(Cross));
    EXPECT_FALSE(Selectable(heroes[0]));
    EXPECT_TRUE(Selectable(heroes[1]));
    Screenshot("OracleMainUIChooseHero");

    // The fallen hero's cure goes to the server; its answer closes the choice and heals the head.
    // A second click while the first is on its way uses nothing more.
    NodeAt("OracleMainUI/head1")->GetBelow<OracleHeroHeadItem>()->OnClickReplyHeroHpBtn();
    NodeAt("OracleMainUI/head1")->GetBelow<OracleHeroHeadItem>()->OnClickReplyHeroHpBtn();
    Settle();
    Step(10);
    ASSERT_EQ(gate.CountOf(IOracleServer::UseItem), 1);
    EXPECT_EQ(std::get<0>(gate.CallsOf(IOracleServer::UseItem)[0])->heroId, heroes[1]);
    EXPECT_FALSE(IsShown("OracleMainUI/chooseHero"));
    EXPECT_FALSE(Selectable(heroes[1]));
    // Read from the head itself, so this covers the display and not just the run's numbers.
    EXPECT_GT(board->allHeroHeads.Get(heroes[1])->hpPrcent(), 0);

    // With nobody fallen a cross is refused.
    Run()->heroProsPercent->UpdatePercent(heroes[1], hero::EPercentType::HP, 0.5);
    board->OpenReplyHeroHpUI(Item(Cross));
    EXPECT_THAT(Tips(), testing::Contains("No hero has fallen."));
}

TEST_F(OracleMainUIEffectsTest, AnItemWithoutEffectTipsForLightningAndCloverAndIsAnErrorOtherwise) {
    OpenBoard();
    const auto failed = New<UseItemSkillResult>();
    // isEffect is left unset: the server accepted the use, but nothing came of it.
    failed->isSucceed = true;
    // For lightning this is an ordinary outcome: the player gets a tip and the use counts as done.
    // The same answer for the money item is an error and gives false.
    EXPECT_TRUE(Use(Lightning, failed));
    EXPECT_THAT(Tips(), ElementsAre("The lightning found nothing to strike."));
    EXPECT_FALSE(Use(Money, failed));
    EXPECT_FALSE(Use(Lightning, nullptr));
    failed->isSucceed = false;
    EXPECT_FALSE(Use(Lightning, failed));
    // One error for each of the three failed uses, in the order of the calls. The lightning that
    // merely found nothing adds none.
    EXPECT_THAT(log.TakeErrors(), ElementsAre("OracleMainUI UseSkillItem isEffect == false, id:4 type=Money",
                                              "OracleMainUI UseSkillItem UseItemSkillResult == null, id:1",
                                              "OracleMainUI UseSkillItem isSucceed == false, id:1"));
}

TEST_F(OracleMainUIEffectsTest, LightningStrikesTheListedMonstersAfterTheTilesAreReplaced) {
    OpenBoard();
    const auto struck = New<UseItemSkillResult>();
    struck->isSucceed = struck->isEffect = true;
    struck->allGridDic = Run()->allScene[1]->allGridDic;
    // The answer names the struck tiles by position; the board finds the widgets for its effects
    // from this list.
    struck->posidList = {2};
    Ref<OracleGrid3D> monster;
    board->curLayer3D->TryGetOracleGrid3D(2, monster);
    EXPECT_TRUE(Use(Lightning, struck));
    Step(3);
    EXPECT_EQ(Logic()->CurrentMap()->allGridDic.Get(2), struck->allGridDic.Get(2));
    // Exactly one tip, on the tile named in the list.
    EXPECT_EQ(monster->uiGrid->floatTipRoot->childCount(), 1);
    EXPECT_EQ(TextOf("OracleMainUI/grid2/Tips/OracleFloatTip/text"), "-20% HP");
    Screenshot("OracleMainUILightning");
}

TEST_F(OracleMainUIEffectsTest, LightningFromTheItemsAsksForAMonsterBesideAndItsLastUseRemovesTheButton) {
    // No monster beside the start at first: the one on 2 is already beaten.
    OpenBoard([](FightDataTemp& run) { run.allScene[1]->allGridDic[2]->state = eOracleGridState::Pass; });
    Tap("OracleMainUI/item1");
    // The first tap opens the question whether to use the item; nothing is checked or refused
    // until Use is tapped.
    EXPECT_TRUE(Tips().empty());
    Tap("UseSkillItemTip/Use");
    Settle();
    EXPECT_THAT(Tips(), ElementsAre("Lightning needs a monster beside you."));
    // The refusal is made on the client, so the item is not spent and its button stays.
    EXPECT_EQ(gate.CountOf(IOracleServer::UseItem), 0);
    EXPECT_TRUE(IsShown("OracleMainUI/item1"));

    // Opened on both ends: the client needs a monster beside the avatar before it sends, and the
    // server looks at its own tiles when it answers.
    for (const Ref<FightDataTemp>& run : {Run(), Board()->db->serverFightData})
        run->allScene[1]->allGridDic[2]->state = eOracleGridState::Opened;
    Ref<OracleGrid3D> monster;
    board->curLayer3D->TryGetOracleGrid3D(2, monster);
    Tap("OracleMainUI/item1");
    Tap("UseSkillItemTip/Use");
    Settle();
    Step(3);
    const auto sent = gate.CallsOf(IOracleServer::UseItem);
    ASSERT_EQ(sent.Count(), 1);
    const Ref<UseItemData> use = std::get<0>(sent[0]);
    // 11 stands for layer 1, position 1: the avatar's own tile is sent, not the monster's.
    EXPECT_EQ(use->posData->layer * 10 + use->posData->pos, 11);
    EXPECT_EQ(use->efItemId, Lightning);
    EXPECT_EQ(use->heroId, Guid{});
    EXPECT_EQ(use->oldId, -1);
    EXPECT_FALSE(IsShown("OracleMainUI/item1")); // the only one is used
    // The widget is dropped from the board's dictionary as well as hidden, so a later gain has to
    // build a new one.
    EXPECT_FALSE(board->oracleSkillItems.Get(Lightning));
    // Looks for the strike among the children of the tile's root, by the prefab name in the effect
    // table.
    bool struck = false;
    for (const Ref<Node>& child : monster->rootTrans->children())
        struck |= child->name() == TableMgr::singleton()->_UIEffect->GetItemByID(900010)->m_prefabName;
    EXPECT_TRUE(struck);
    EXPECT_EQ(TextOf("OracleMainUI/grid2/Tips/OracleFloatTip/text"), "-20% HP");
}

TEST_F(OracleMainUIEffectsTest, TheGoddessItemStartsThePaidOfferWithItsWeapons) {
    OpenBoard();
    const auto called = New<UseItemSkillResult>();
    called->isSucceed = called->isEffect = true;
    called->goddessRandomWeaponList = {1, 2, 3};
    EXPECT_TRUE(Use(Goddess, called));
    // The logic holds the goddess weakly, so the reference has to be locked and checked before its
    // fields are read.
    const Ref<GoddessUI> goddess = Logic()->goddessUI.Lock();
    ASSERT_TRUE(goddess);
    // Called by an item, the goddess asks to be paid, and the run's magicalWeapon has to agree
    // with the window on that. The weapons are those of the answer, in its order.
    EXPECT_FALSE(goddess->isFree);
    EXPECT_EQ(goddess->starTalk, 30008);
    EXPECT_EQ(goddess->endTalk, 30009);
    EXPECT_THAT(goddess->weaponList, ElementsAre(1, 2, 3));
    EXPECT_FALSE(Run()->magicalWeapon->isFree);
}

TEST_F(OracleMainUIEffectsTest, GainedItemsFlyFromTheTileAndAStarLightsItsPlace) {
    OpenBoard([](FightDataTemp& run) { run.getItemDic.Set(Lightning, 2); });
    // Takes the medicine's widget away and then puts the item back in the run without a refresh.
    // At the start of the flight the run has an item for which the board shows nothing.
    Run()->getItemDic.Remove(Medicine);
    board->RefreshSkillItem();
    Run()->getItemDic.Set(Medicine, 1);
    // The task is kept and not awaited at once, so the state in the middle of the flight can be
    // checked.
    const Task<> flight = board->PlaySkillItemAni(4, {{Lightning, 1}, {Medicine, 1}});
    Step(2);
    const Ref<OracleSkillItem> held = board->oracleSkillItems.Get(Lightning);
    const Ref<OracleSkillItem> fresh = board->oracleSkillItems.Get(Medicine);
    // The run already holds 2, including the one still flying, so the label shows 2 - 1 = 1 until
    // it lands.
    EXPECT_EQ(held->countTxt->text(), "1");
    // The new item's widget exists from the start, as the target of the flight, but at scale 0 so
    // that it is not seen too early.
    EXPECT_EQ(fresh->node()->localScale().x, 0);
    Await(flight);
    EXPECT_EQ(held->countTxt->text(), "2");
    EXPECT_EQ(fresh->node()->localScale().x, 1);

    // An item without its widget stops the flight before anything moves.
    const Task<> none = board->PlaySkillItemAni(4, {{Lightning, 1}, {99, 1}});
    Step(1);
    EXPECT_TRUE(none.IsCompleted());
    // The label did not drop to 1, so the missing widget is noticed before the counts are lowered
    // for the flight.
    EXPECT_EQ(held->countTxt->text(), "2");

    // The won star flies at the scale of its layout, from its first frame on.
    Run()->star = 3;
    const Task<> star = board->PlayFlyStarAni(2);
    Step(1);
    const Ref<OracleStarItem> flying = board->oracleGridItemUIDic.Get(2)->StarRoot()->GetBelow<OracleStarItem>();
    ASSERT_TRUE(flying);
    EXPECT_EQ(flying->node()->localScale(), (Vector3{1, 1, 1}));
    // Nothing refreshed the other places, so the flight must light its own place and leave the
    // rest as they were.
    Await(star);
    for (int i = 0; i < board->oracleStarItems.Count(); ++i)
        EXPECT_EQ(board->oracleStarItems[i]->starObj->active(), i == 2) << i;
}

TEST_F(OracleMainUIEffectsTest, TheCurseSignShowsOverTheAvatarWithAnEffectDrawnOnTheWindow) {
    OpenBoard();
    board->ShowMysticalPersonCacodemonStatus();
    // One frame is needed before the effect can be looked up under the avatar's head.
    Step();
    EXPECT_TRUE(board->mysticalPersonCacodemonStatus->active());
    const Ref<ParticleSystem> effect = board->playerHeadUIEffectRoot->GetBelow<ParticleSystem>();
    ASSERT_TRUE(effect);
    // On the window's layer, which the window's camera draws; a look made for the default layer is drawn by no camera
    // there.
    EXPECT_EQ(effect->node()->layer(), Layer::UI);
    // The effect must sit at the head's position; a small tolerance absorbs rounding.
    EXPECT_LT(Distance(effect->node()->position(), board->playerHeadUIEffectRoot->position()), 0.001f);
    // The sign hides by itself; after 1.2 seconds it has to be gone without another call.
    StepSeconds(1.2);
    EXPECT_FALSE(board->mysticalPersonCacodemonStatus->active());
}

TEST_F(OracleMainUIEffectsTest, HealAndEnergyShowOnTheHeadsWithEffectsDrawnOnTheWindow) {
    OpenBoard();
    const auto energy = New<UseItemSkillResult>();
    energy->isSucceed = energy->isEffect = true;
    // The answer repeats the health and energy that the run already holds, so this case is about
    // the effect and not about changed values.
    energy->heroProsPercent = Run()->heroProsPercent;
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"heal", [&] { board->PlayReplyHeroHpAni(heroes[0]); }},
        {"energy", [&] { EXPECT_TRUE(Use(Energy, energy)); }},
    };
    for (const auto& [name, play] : cases) {
        play();
        Step();
        const Ref<OracleHeroHeadItem> head = board->allHeroHeads.Get(heroes[0]);
        const Ref<ParticleSystem> effect = head->effectRoot->GetBelow<ParticleSystem>();
        ASSERT_TRUE(effect) << name;
        // A fighter's look made under the head lies on the default layer, which none of the cameras draws.
        EXPECT_EQ(effect->node()->layer(), Layer::UI) << name;
        // Asks the cameras directly: at least one must draw the layer, as the right layer alone
        // would not make the effect visible.
        EXPECT_TRUE(Engine::Current().cameras().Find([&](const Ref<Camera>& camera) {
            return camera->Sees(effect->node()->layer());
        })) << name;
        // Both cases look under the same hero's head. The first effect has to be gone before the
        // second starts, or the second case could find the wrong one.
        StepSeconds(2);
        EXPECT_FALSE(head->effectRoot->GetBelow<ParticleSystem>()) << name; // gone once its time is up
    }
}

TEST_F(OracleMainUIEffectsTest, TheTauntAndTheBurnShowOnTheAvatarWithEffectsDrawnOnTheWindow) {
    OpenBoard();
    // Both makers return the effect they create, so each case looks under its own effect and needs
    // no waiting for the earlier one to end.
    const std::pair<const char*, std::function<Ref<UIEffect>()>> cases[] = {
        {"taunt", [&] { return board->CreatePlayerHead3DEffect(900008); }}, // a monster found
        {"burn", [&] { return board->CreatePlayerBottomEffect(900017); }},  // a step on a burning layer
    };
    for (const auto& [name, make] : cases) {
        const Ref<UIEffect> made = make();
        ASSERT_TRUE(made) << name;
        Step();
        // Looked up a frame after the effect was made, and below its own node, so that another
        // effect on the avatar cannot be taken for it.
        const Ref<ParticleSystem> effect = made->node()->GetBelow<ParticleSystem>();
        ASSERT_TRUE(effect) << name;
        // A fighter's look made on the board lies on the default layer, which none of the cameras draws.
        EXPECT_EQ(effect->node()->layer(), Layer::UI) << name;
        EXPECT_TRUE(Engine::Current().cameras().Find([&](const Ref<Camera>& camera) {
            return camera->Sees(effect->node()->layer());
        })) << name;
    }
}

TEST_F(OracleMainUIEffectsTest, GoddessWithoutTalksOffersAtOnceAndEndsAtOnce) {
    OpenBoard();
    const auto goddess = New<GoddessUI>();
    int ended = 0;
    goddess->End.Add(goddess, [&] { ++ended; });
    // The offer has to be in the run first: Start is given the talks and whether it is free, but
    // no weapons, and finds the list there.
    Run()->magicalWeapon->GoddessStart({4, 5, 6}, true);
    // With -1 for both talks there is nothing to say, so the weapons are offered straight away.
    goddess->Start(-1, -1, true);
    EXPECT_EQ(Logic()->goddessUI.Lock(), goddess);
    EXPECT_THAT(goddess->weaponList, ElementsAre(4, 5, 6));
    Settle();
    goddess->InvokeEnd();
    EXPECT_EQ(ended, 1);
    // The end both calls the handler and clears the logic's reference, so nothing keeps pointing
    // to a finished goddess.
    EXPECT_FALSE(Logic()->goddessUI.Lock());
    log.TakeErrors(); // the weapon offer's window belongs to the weapon screens

    // Talks that do not exist are passed over: the offer opens, and the end comes.
    UIMgr::singleton()->Close(OracleWeaponChooseName);
    Settle();
    const auto unknown = New<GoddessUI>();
    unknown->End.Add(unknown, [&] { ++ended; });
    // Unlike -1, these ids ask for talks, but no such talks exist. Waiting on one would keep both
    // the offer and the end from coming.
    unknown->Start(99999, 99998, false);
    StepUntil([] { return IsOpen(OracleWeaponChooseName); });
    unknown->InvokeEnd();
    // The counter is shared by both goddesses: one end from the first and one from this one.
    EXPECT_EQ(ended, 2);
    log.TakeErrors();
}

} // namespace
} // namespace game::oracle
