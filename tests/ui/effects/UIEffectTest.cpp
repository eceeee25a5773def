/*
 * Follows effects from their creation by the manager to their end, and the greying that the
 * manager applies to whole trees of nodes. Effects are made by table row, by name or by language,
 * and then changed through their own methods. The tests look at the renderers and materials below
 * an effect, since depth, fading and offsets show up there. Node trees are partly inactive on
 * purpose: a change must reach hidden nodes too, and Search::All is needed to find them.
 */
#include "ui/effects/UIEffect.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Outline.h"
#include "engine/canvas/text/Label.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "tests/ui/effects/PresentationTest.h"
#include "ui/ColorUtils.h"
#include "ui/widgets/buttons/SoundAudio.h"

namespace game {

namespace {

using UIEffectTest = PresentationTest;

} // namespace

TEST_F(UIEffectTest, AreMadeByNameRowOrLanguage) {
    LoadTables();
    const auto parent = Build("");
    const auto timed = effects()->CreateEffect(1, parent);
    timed->destroyCallBack = [&](const Ref<UIEffect>&) { ++calls; };
    Step(14);
    // The effect from the table lives on its own clock: it is there after 1.4 s and gone after 1.6
    // s, when its callback has run.
    EXPECT_TRUE(timed);
    Step(2);
    EXPECT_EQ(calls, 1);

    EXPECT_FALSE(effects()->CreateEffect(-5, parent));
    // An unknown id yields null and an error that names it, which the test has to account for.
    log.ExpectError("UIEffectMgr CreateEffect UIEffectItem==null, id:-5");
    EXPECT_FALSE(effects()->CreateEffect("Nothing", parent));

    // The file lies in the folder of a language, while the caller asks only for "Title".
    Assets::Get().AddFile("Effect/en/Title.xml", "<Node pos='5 5'/>");
    const auto loading = effects()->CreateLanguageEffectAsync("Title", parent);
    StepUntil([&] { return loading.IsCompleted(); });
    EXPECT_EQ(loading.Result()->node()->parent(), parent);
    // The position 5 5 from the file is dropped; the effect is placed at its parent's origin.
    EXPECT_EQ(loading.Result()->node()->localPosition(), Vector3::Zero);
}

TEST_F(UIEffectTest, DepthIsAbsoluteUnlessItIsAdditive) {
    const auto node = Build("<UIEffect m_depth='50'/><Node active='false'><ParticleSystem sortingOrder='3'/></Node>");
    const auto effect = node->Get<UIEffect>();
    // A reference to the field, so the checks below read the current order without searching
    // again.
    const int& order = node->GetBelow<ParticleSystem>(Search::All)->sortingOrder;
    effect->SetDepth(0);
    Step();
    // A depth of 0 leaves the particles' own order alone, and the 50 from the text isn't applied
    // in the following frame either.
    EXPECT_EQ(order, 3);
    effect->m_addDepth = 100;
    effect->SetDepth(6);
    effect->SetDepth(6);
    // With m_addDepth set, each call adds to the present order, even when the depth is the same: 3
    // + 106 + 106 = 215. Calling it repeatedly is therefore not harmless.
    EXPECT_EQ(order, 215);
    effect->m_addDepth = 0;
    effect->SetDepth(110);
    // Without the addition the depth replaces whatever has built up before.
    EXPECT_EQ(order, 110);
}

TEST_F(UIEffectTest, FadesAndOffsetsLeaveOtherCopiesAlone) {
    const auto materialOf = [](const Ref<UIEffect>& of) { return of->node()->GetBelow<Renderer>()->sharedMaterial(); };
    const auto faded = effects()->CreateEffect("Sparkle", nullptr);
    const auto other = effects()->CreateEffect("Sparkle", nullptr);
    faded->SetTextureOffset("_MainTex", 0.25f, 0);
    // A -1 leaves that axis as it is, so x keeps its 0.25 while y changes to 0.5.
    faded->SetTextureOffset("_MainTex", -1, 0.5f);
    faded->FadeOut(0.4f, [&](const Ref<UIEffect>&) { ++calls; });
    Step();
    EXPECT_NEAR(materialOf(faded)->GetColor("_TintColor").a, 0.75f, 1e-4);
    EXPECT_EQ(materialOf(faded)->GetTextureOffset("_MainTex"), Vector2(0.25f, 0.5f));
    // The fade works on a material that belongs to one copy. Changing a shared one would fade the
    // other effect as well.
    EXPECT_EQ(materialOf(other)->GetColor("_TintColor").a, 1);
    faded->DestroyComponentNow();
    Step(5);
    // Removing the component stops the fade, and its callback never comes although the 0.4 s have
    // passed.
    EXPECT_EQ(calls, 0);
}

TEST_F(UIEffectTest, ClipsAreAwaitedAndTheirCuesForwarded) {
    const auto effect = Build(R"(<UIEffect/><Animation><clips><AnimationClip name="open" length="0.45">
          <cues><Cue time="0.15" method="DoEvent" argument="E3"/></cues>
        </AnimationClip></clips></Animation>)")
                            ->Get<UIEffect>();
    effect->eventCallBack = [&](EffectEvent event) { calls += ToNumber(event); };
    // An unknown clip gives a task that is already complete, so a caller that waits for it doesn't
    // hang.
    EXPECT_TRUE(effect->PlayAnimation("unknown").IsCompleted());
    const Task<> playing = effect->PlayAnimator("open");
    Step(4);
    // The clip lasts 0.45 s, so the fourth frame is still inside it and the fifth is past its end.
    EXPECT_FALSE(playing.IsCompleted());
    Step();
    EXPECT_TRUE(playing.IsCompleted());
    // The cue's E3 has the number 2, so a sum of 2 means that it arrived exactly once.
    EXPECT_EQ(calls, 2);
}

TEST_F(UIEffectTest, GreyingReachesHiddenNodesMutesButtonsAndCanBeUndone) {
    const auto node = Build(R"(<Node name="button" active="false"><Image/><Button/>
        <Node><Label color="#f00"/><Outline color="#00f"/></Node></Node>)");
    const auto sound = node->Find("button")->Add<SoundAudio>();
    const auto image = node->GetBelow<Image>(Search::All);
    const auto label = node->GetBelow<Label>(Search::All);

    effects()->ShowLockGray(node, true);
    EXPECT_EQ(image->material(), effects()->LockGrayMaterial());
    // Locked grey changes the look but leaves the button's sound on; plain grey mutes it too.
    EXPECT_FALSE(sound->CloseAudio);
    // Greys a tree that is already greyed, so the second material has to replace the first.
    effects()->ShowGray(node, true);
    EXPECT_EQ(image->material(), effects()->GrayMaterial());
    EXPECT_EQ(label->color(), ColorUtils::GrayColor);
    EXPECT_EQ(node->GetBelow<Outline>(Search::All)->color(), ColorUtils::OutLineGrayColor) << "the outline greys too";
    EXPECT_TRUE(sound->CloseAudio);

    // Shown before the greying is undone, so the undo works on nodes whose active state has
    // changed since. The last search also finds the outline without Search::All.
    node->Find("button")->SetActive(true);
    effects()->ShowGray(node, false);
    EXPECT_FALSE(image->material() || label->material() || sound->CloseAudio);
    // The colours from the text come back, although the tree was greyed twice in between.
    EXPECT_EQ(label->color(), Color::Red);
    EXPECT_EQ(node->GetBelow<Outline>()->color(), Color::Blue);
}

} // namespace game
