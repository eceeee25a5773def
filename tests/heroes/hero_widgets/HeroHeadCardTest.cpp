/*
 * Drives hero head cards in a running game and checks what they draw and which handlers they
 * raise. Cards come by two routes: the hero logic's factories, which fill the card's record
 * themselves, or a card made from its path and given a HeroHeadData by SetData, so that a test can
 * change the record and set it again. Server answers and tables are changed before EnterGame, and
 * heroes are looked up after it. Texts, bar values and visibility are mostly read straight after a
 * call, while pictures are read after a few steps.
 */
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/text/Label.h"
#include "heroes/hero_widgets/api/Windows.h"
#include "heroes/hero_widgets/ui/HeroHeadImgUI.h"
#include "heroes/hero_widgets/ui/HeroNotOwnHeadCard.h"
#include "tests/heroes/hero_widgets/HeroWidgetsTest.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/widgets/text/MillionText.h"

namespace game::hero_widgets {
namespace {

using battle::ProType;

class HeroHeadCardTest : public HeroWidgetsTest {
protected:
    // The holder supplies both the parent node and the resource set. FindHeroByResID's result is
    // used at once, so heroID has to be a hero the player has; templates without one go through
    // the other factories.
    Ref<HeroHeadImgUI> HeadOf(int heroID, bool isMine = true) {
        const Ref<UIItemWidget> holder = Holder();
        return As<HeroHeadImgUI>(
            heroes()->FindHeroByResID(heroID)->CreateHeadCard(holder->node(), holder->resources(), isMine));
    }
    /// A card of the record, made the way lists make theirs.
    Ref<HeroHeadImgUI> CardWith(const Ref<HeroHeadData>& data) {
        const Ref<HeroHeadImgUI> card = Make<HeroHeadImgUI>(HeroHeadCardPath);
        card->SetData(data);
        return card;
    }
    // Only hero is filled. The show flags keep their defaults, so a test turns on just the part it
    // looks at.
    Ref<HeroHeadData> DataOf(int heroID) {
        const Ref<HeroHeadData> data = New<HeroHeadData>();
        data->hero = heroes()->FindHeroByResID(heroID);
        return data;
    }
    // Calls the card's handler directly with a chosen hit node, so the test decides what was hit
    // whatever the layout or the overlap of parts.
    static void ClickOn(HeroHeadImgUI& card, const Ref<Node>& hit) {
        PointerEvent event;
        event.hit = hit;
        card.OnPointerClick(event);
    }
    // A part under a hidden parent counts as hidden, and so does a null one. Use active() instead
    // where the part's own switch is what matters.
    static bool Shown(const Ref<Node>& node) { return node && node->activeInTree(); }
    template <class T>
    static bool Shown(const Ref<T>& part) {
        return part && part->node()->activeInTree();
    }
    // One character per slot, in order: "o" for herostar0, otherwise the last character of the
    // picture's name, so herostar2 gives "2". Slots need their picture before this runs, as substr
    // throws on an empty name.
    static std::string Stars(const HeroHeadImgUI& card) {
        std::string shown;
        for (const Ref<Image>& slot : card.stars) {
            const std::string picture = PictureOf(slot);
            shown += picture == "herostar0" ? "o" : picture.substr(picture.size() - 1);
        }
        return shown;
    }
};

TEST_F(HeroHeadCardTest, TheFactoryCardShowsTheHeroWithoutItsName) {
    // Set before EnterGame, so that the hero is already at star 7 when the game loads it.
    answers->Find(Brann)->dbhero->starLevel = 7;
    // Stars 1 to 5 have colour 1 and stars 6 to 10 colour 2. Star 7 therefore lights 7 - 5 = 2
    // slots and leaves three dark.
    SetTable("rising", "id|colour|consume_1|consume_gold|level_limit\n"
                       "1|1|0|0|20\n2|1|10|0|20\n3|1|10|0|20\n4|1|10|0|20\n5|1|10|0|20\n"
                       "6|2|20|0|30\n7|2|20|0|30\n8|2|20|0|30\n9|2|20|0|30\n10|2|20|0|30\n");
    EnterGame();
    const Ref<HeroHeadImgUI> card = HeadOf(Brann);
    ASSERT_TRUE(card);
    Step(2);
    EXPECT_EQ(card->hero(), heroes()->FindHeroByResID(Brann)) << "the player's own hero";
    EXPECT_TRUE(card->headData()->isPlayerHero);
    // The name is filled in although its label is hidden, so text and visibility are checked
    // separately.
    EXPECT_FALSE(Shown(card->nameTxt));
    EXPECT_EQ(card->nameTxt->text(), card->hero()->name());
    EXPECT_EQ(PictureOf(card->mainImg), "Brann");
    EXPECT_EQ(PictureOf(card->qualityHeadBg), Format("item_quality_bg_{0}", card->hero()->quality()));
    EXPECT_EQ(Stars(*card), "22ooo") << "star 7 is the second of five in colour 2";
    EXPECT_FALSE(Shown(card->TxtBattleValue));
    EXPECT_EQ(card->Count(), 1);
    EXPECT_EQ(card->OriParent(), Holder()->node());

    // With isMine false the card holds another object with the same guid. Compare heroes by guid,
    // not by reference, when a card may hold such a copy.
    const Ref<HeroHeadImgUI> copy = HeadOf(Brann, false);
    EXPECT_NE(copy->hero(), card->hero()) << "a temporary copy";
    EXPECT_EQ(copy->hero()->guid(), card->hero()->guid());
    EXPECT_FALSE(copy->headData()->isPlayerHero);
    Screenshot("HeroHeadCard");
}

TEST_F(HeroHeadCardTest, TheHpBarAndItsLowHpOverlay) {
    EnterGame();
    const Ref<HeroHeadData> data = DataOf(Brann);
    data->isShowHp = true;
    data->pros.Set(ProType::HP_Current, 25);
    data->pros.Set(ProType::HP_Max, 100);
    const Ref<HeroHeadImgUI> card = CardWith(data);
    EXPECT_TRUE(Shown(card->HpSlider));
    EXPECT_FLOAT_EQ(card->HpSlider->value(), 0.25f);
    // HP is already at a quarter here, so it is the missing effect and not the value that keeps
    // the overlay off.
    EXPECT_FALSE(card->LowEffVal->active()) << "not before ShowLowHpEffect";

    card->ShowLowHpEffect(3);
    ASSERT_TRUE(card->LowHpEffect);
    EXPECT_EQ(card->LowHpEffect->node()->parent(), card->LowEffParent);
    EXPECT_EQ(card->LowEffVal->parent(), card->StandardHpRect);
    // The overlay shows for a share above 0 and up to 0.25 inclusive: 25 of 100 shows it, 25.01
    // does not, and 0 hides it again. Its x scale is the share itself, so 10 of 100 gives 0.1.
    const struct {
        float hp;
        bool overlay;
    } cases[] = {{25, true}, {25.01f, false}, {0, false}, {10, true}, {100, false}};
    // All cases run on one card, so the overlay must also come back: 0 hides it and the following
    // 10 shows it again.
    for (const auto& [hp, overlay] : cases) {
        card->ShowHpMsg(hp, 100, false);
        EXPECT_EQ(card->LowEffVal->active(), overlay) << hp;
        if (overlay)
            EXPECT_FLOAT_EQ(card->LowEffVal->localScale().x, hp / 100) << hp;
    }

    // The same record object is changed and set again, so SetData has to reread it even when the
    // reference has not changed.
    data->pros.Remove(ProType::HP_Current);
    card->SetData(data);
    EXPECT_FLOAT_EQ(card->HpSlider->value(), 1) << "only HP_Max: full";
    data->isShowHp = false;
    card->SetData(data);
    EXPECT_FALSE(Shown(card->HpSlider));
    Screenshot("HeroHeadCardHp");
}

TEST_F(HeroHeadCardTest, ThePresetsSetTheirPartsTogether) {
    EnterGame();
    const Ref<HeroHeadImgUI> card = HeadOf(Brann);
    // Reads the material anew at each call, so the same check serves before and after the HP
    // changes.
    const auto grey = [&] { return card->mainImg->material() == UIEffectMgr::singleton()->GrayMaterial(); };

    // This preset turns on the bar, the low HP effect and the grey picture by itself; neither
    // isShowHp nor ShowLowHpEffect is set beforehand.
    card->ShowFighter(0, 100);
    EXPECT_TRUE(grey()) << "no HP left";
    ASSERT_TRUE(card->LowHpEffect);
    EXPECT_TRUE(Shown(card->HpSlider));
    EXPECT_FLOAT_EQ(card->HpSlider->value(), 0);
    // Any HP above 0 must take the grey away again. 20 of 100 is also under the quarter, so the
    // overlay has to show without a second ShowLowHpEffect.
    card->ShowFighterHp(20, 100, false);
    EXPECT_FALSE(grey());
    EXPECT_FLOAT_EQ(card->HpSlider->value(), 0.2f);
    EXPECT_TRUE(card->LowEffVal->active()) << "the overlay follows the bar once the effect is on";

    // The factory card hides its battle value, so it is turned on first to give ShowPlain
    // something to hide.
    card->ShowBattleValueForMyCard();
    card->ShowPlain();
    EXPECT_FALSE(Shown(card->TxtBattleValue));
    EXPECT_FALSE(Shown(card->TxtBattleValue_bg));

    // Moved off the origin first; otherwise the position check would pass even if ShowEmpty left
    // the position alone.
    card->node()->SetLocalPosition({30, 40, 0});
    card->ShowEmpty();
    EXPECT_EQ(card->node()->localPosition(), Vector3{});
    EXPECT_FALSE(Shown(card->mainImg));
    EXPECT_FALSE(Shown(card->qualityHeadBg));
}

TEST_F(HeroHeadCardTest, TheEnergyBarCountsWholeBars) {
    EnterGame();
    const Ref<HeroHeadImgUI> card = CardWith(DataOf(Brann));
    EXPECT_FALSE(Shown(card->mpObj));
    // The label counts the full bars behind the current one. 2.5 gives "*2" and a half bar, but an
    // exact 2.0 gives "*1" and a full bar, not "*2" and an empty one. Below one bar behind, the
    // label is empty. 1.001 still counts as one full bar, so a tiny excess does not start a new
    // one.
    const struct {
        float mp;
        std::string count;
        float bar;
    } cases[] = {{2.5f, "*2", 0.5f}, {1.001f, "", 1.001f}, {1.5f, "*1", 0.5f},
                 {2.0f, "*1", 1.0f}, {3.0f, "*2", 1.0f},   {0.4f, "", 0.4f}};
    for (const auto& [mp, count, bar] : cases) {
        card->ShowMpMsg(mp, false);
        EXPECT_TRUE(Shown(card->mpObj));
        EXPECT_EQ(card->mpCountText->text(), count) << mp;
        // The expected bar is capped at 1, which is where 1.001 ends up. The tolerance allows for
        // the rounding left when whole bars are taken off a float.
        EXPECT_NEAR(card->mpSlider->value(), std::min(bar, 1.0f), 1e-4) << mp;
    }
}

TEST_F(HeroHeadCardTest, ALinkLabelTakesThePlaceOfTheBattleValue) {
    EnterGame();
    const Ref<HeroHeadData> data = DataOf(Brann);
    data->isShowBattleValue = true;
    const Ref<HeroHeadImgUI> card = CardWith(data);
    EXPECT_TRUE(Shown(card->TxtBattleValue));
    EXPECT_EQ(card->TxtBattleValue->text(), MillionText::GetMillionValue(card->hero()->BattleValue()));
    EXPECT_FALSE(Shown(card->LianXieRoot));

    const struct {
        LianXieType type;
        std::string text;
    } cases[] = {{LianXieType::God, "The Marches"}, {LianXieType::Country, "Lowmere"}};
    // isShowBattleValue stays true throughout, so this shows that a link type wins over the flag
    // instead of depending on it being cleared.
    for (const auto& [type, text] : cases) {
        data->LianXie = type;
        card->SetData(data);
        EXPECT_FALSE(Shown(card->TxtBattleValue)) << text;
        EXPECT_TRUE(Shown(card->LianXieRoot));
        EXPECT_EQ(card->LianXieTxt->text(), text);
    }

    // The link has to go back to None first, or its label would still stand in for the battle
    // value. Job, position and level each have their own flag and can show together.
    data->LianXie = LianXieType::None;
    data->isShowJobSign = true;
    data->IsShowPosition = true;
    data->isShowLevel = true;
    card->SetData(data);
    EXPECT_TRUE(Shown(card->JobSign));
    EXPECT_EQ(card->JobTxt->text(), "Gu");
    // The two position plates exclude each other: a front row hero shows frontPosDi and hides
    // backPosDi.
    EXPECT_TRUE(Shown(card->frontPosDi));
    EXPECT_FALSE(Shown(card->backPosDi));
    EXPECT_EQ(card->heroPositionTxt->text(), "Front row");
    EXPECT_EQ(card->LevelTxt->text(), Format("{0}", card->hero()->dbHero()->dbLevel()));
    // The number comes from the argument and not from the card's hero, as needed for another
    // player's hero.
    card->ShowBattleValueForOtherPlayerCard(1000000);
    EXPECT_EQ(card->TxtBattleValue->text(), MillionText::GetMillionValue(1000000));
    Screenshot("HeroHeadCardMarks");
}

TEST_F(HeroHeadCardTest, ATapRaisesTheHandlersItShould) {
    EnterGame();
    const Ref<HeroHeadData> data = DataOf(Brann);
    std::vector<std::string> raised;
    // clickEvent belongs to the record while onClick belongs to the card, so a handler put here
    // travels with the data to whichever card shows it.
    data->clickEvent.Add(Holder(), [&](const Ref<IHeroHeadCard>&) { raised.push_back("clickEvent"); });
    const Ref<HeroHeadImgUI> card = CardWith(data);
    card->onClick.Add(Holder(), [&](const Ref<IHeroHeadCard>& tapped) {
        EXPECT_EQ(tapped, Ref<IHeroHeadCard>(card));
        raised.push_back("onClick");
    });
    card->closeIconEvent.Add(Holder(), [&](const Ref<IHeroHeadCard>&) { raised.push_back("close"); });

    card->ShowCloseIcon();
    Tap("CloseIcon");
    EXPECT_THAT(raised, ElementsAre("close")) << "the close icon alone";

    raised.clear();
    ClickOn(*card, card->mainImg->node());
    // ElementsAre also checks the order: the card's own handlers run before the record's.
    EXPECT_THAT(raised, ElementsAre("onClick", "clickEvent"));

    raised.clear();
    // Once this action has a handler it replaces all the others, even on the close icon: two taps
    // raise "only" twice and neither "close" nor "onClick".
    card->OnClickOnlyAction.Add(Holder(), [&] { raised.push_back("only"); });
    ClickOn(*card, card->mainImg->node());
    ClickOn(*card, card->closeIcon->node());
    EXPECT_THAT(raised, ElementsAre("only", "only"));
}

TEST_F(HeroHeadCardTest, FightStateAndHighlightChangeOnlyOnTransitions) {
    EnterGame();
    const Ref<HeroHeadData> data = DataOf(Brann);
    const Ref<HeroHeadImgUI> card = CardWith(data);
    // The resting height is read before the first switch, because both later checks measure from
    // it.
    const float rest = card->AniRoot->localPosition().y;
    card->SwitchFightState(true);
    // Repeating the state must not add the offset again: the height stays at rest +
    // BattleUpOffset, not rest plus twice that.
    card->SwitchFightState(true);
    EXPECT_FLOAT_EQ(card->AniRoot->localPosition().y, rest + card->BattleUpOffset) << "raised once";
    EXPECT_TRUE(Shown(card->InBattleSign));
    card->SwitchFightState(false);
    EXPECT_FLOAT_EQ(card->AniRoot->localPosition().y, rest);
    EXPECT_FALSE(Shown(card->InBattleSign));

    // The highlight is written to the record as well as shown, so setting that record again can
    // bring it back. Of the two images only xuanZhongImg_2 takes part.
    card->HighLight();
    EXPECT_TRUE(data->isHighLight);
    EXPECT_TRUE(Shown(card->xuanZhongImg_2));
    EXPECT_FALSE(Shown(card->xuanZhongImg));
    card->HighLightOff();
    EXPECT_FALSE(data->isHighLight);
    EXPECT_FALSE(Shown(card->xuanZhongImg_2));

    // A record without a hero only replaces the record.
    const Ref<HeroHeadData> empty = New<HeroHeadData>();
    card->SetData(empty);
    EXPECT_EQ(card->headData(), empty);
    // After a record without a hero, headData() and hero() no longer belong together: the record
    // is the new one, the hero still the old one.
    EXPECT_EQ(card->hero(), heroes()->FindHeroByResID(Brann));
    // A list cell ignores other values.
    card->SetData(Value(7), 0);
    EXPECT_EQ(card->headData(), empty);
    data->headBgId = "herostar3";
    // A Value that holds a record is unwrapped and handled like the record itself, including its
    // headBgId.
    card->SetData(Value(data), 0);
    Step(2);
    EXPECT_EQ(card->headData(), data);
    EXPECT_EQ(PictureOf(card->headBg), "herostar3");
}

TEST_F(HeroHeadCardTest, CardsOfTemplatesThePlayerLacks) {
    EnterGame();
    const Ref<UIItemWidget> holder = Holder();
    const Ref<hero::IHeroLogic> logic = heroes();

    const auto temp = As<HeroHeadImgUI>(logic->CreateHeroHeadCard_NotOwn(Sable, holder->node(), holder->resources()));
    ASSERT_TRUE(temp);
    EXPECT_EQ(temp->hero()->resID(), Sable);
    EXPECT_FALSE(temp->headData()->isPlayerHero);
    EXPECT_FALSE(Shown(temp->TxtBattleValue));
    Step(2);
    EXPECT_EQ(PictureOf(temp->mainImg), "Sable");

    // An id without a hero row yields null and a logged error, not an empty card, so callers have
    // to check the result.
    EXPECT_FALSE(logic->CreateHeroHeadCard_NotOwn(9999, holder->node(), holder->resources()));
    log.ExpectError("hero_ITEM is null ,res_id=9999");

    const auto empty = As<HeroHeadImgUI>(logic->CreateEmptyHeroHeadCard(holder->node(), holder->resources()));
    ASSERT_TRUE(empty);
    // active() reads the part's own switch, which shows that the card turned these parts off and
    // that no parent merely hides them.
    EXPECT_FALSE(empty->mainImg->node()->active());
    EXPECT_FALSE(empty->qualityHeadBg->node()->active());
    EXPECT_FALSE(empty->hero());

    const auto plain =
        As<HeroNotOwnHeadCard>(logic->CreateNotOwnHeroHeadCard(holder->node(), holder->resources(), Odo));
    ASSERT_TRUE(plain);
    Step(2);
    EXPECT_EQ(plain->Name->text(), "Brother Odo");
    EXPECT_EQ(PictureOf(plain->HeadImg), "Odo");
    EXPECT_EQ(PictureOf(plain->HeadQuality), "item_quality_bg_3");
    int taps = 0;
    plain->onClick.Add(holder, [&](const Ref<IHeroNotOwnHeadCard>&) { ++taps; });
    plain->OnClick();
    EXPECT_EQ(taps, 1);
    Screenshot("HeroNotOwnHeadCard");
}

TEST_F(HeroHeadCardTest, AHeroCardThatCannotBeMadeLogsWhyAndGivesNothing) {
    EnterGame();
    const Ref<UIItemWidget> holder = Holder();
    const Ref<hero::IHero> hero = heroes()->FindHeroByResID(Brann);
    struct Case {
        const char* what;
        const char* card; // the template at the card's path, or null to keep the sample's
        Ref<ResourceSet> res;
        const char* error;
    };
    const Case cases[] = {
        {"no resource set", nullptr, nullptr, "HeroLogic-CreateCard-Gameobject-card生成失败"},
        {"a template without the card", "<Node/>", holder->resources(), "HeroLogic-CreateCard-card上不存在HeroCardUI"},
    };
    // The order matters. The second case replaces the template at the card's path and nothing here
    // puts it back, so the case that keeps the sample's template has to run first.
    for (const Case& c : cases) {
        if (c.card)
            Assets::Get().AddFile(std::string(HeroCardPath) + ".xml", c.card);
        EXPECT_FALSE(hero->CreateCard(holder->node(), c.res)) << c.what;
        log.ExpectError(c.error);
    }
}

} // namespace
} // namespace game::hero_widgets
