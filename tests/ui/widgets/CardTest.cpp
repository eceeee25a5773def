/*
 * Tests the character card, its talk bubble, the functions that create cards, and saving a picture
 * to a file. Models load over several frames, so most tests issue requests first, step eight
 * frames and then look at what the card shows. Form sums that up as text, which lets one
 * comparison cover both the kind of figure and its name.
 */
#include "base/File.h"
#include "engine/assets/Texture.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Picture.h"
#include "tests/ui/widgets/WidgetTest.h"
#include "ui/effects/UISpriteMeshInstance.h"
#include "ui/widgets/UIItemWidgetCreator.h"
#include "ui/widgets/cards/BubbleTip.h"
#include "ui/widgets/cards/CardModel.h"
#include "ui/widgets/cards/FileHelp.h"

namespace game {

namespace {

class Cards : public WidgetTest {
protected:
    /// What can be seen, such as "model Brann".
    std::string Form() const {
        // If a model and a painting showed together, or two models did, the texts would run
        // together and match no expected form.
        std::string form;
        for (const Ref<Node>& model : card->modelroot->children())
            form += "model " + model->name();
        if (const auto painting = card->node()->GetBelow<RawImage>(); painting && painting->enabled())
            form += "painting " + painting->texture()->name;
        return form;
    }

    // Placed after the base class has built the window layer, which Place needs.
    Ref<CardModel> card = Place<CardModel>("<Use template='UI/Public/CardModel'/>");
};

TEST_F(Cards, TheNewestRequestWinsWhateverItsForm) {
    // Every figure of the sample has its animated illustration, so the painting that stands in for a missing one is
    // this test's own.
    Assets::Get().AddFile(
        "Texture/RoleImg/Unanimated.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' height='8'/></svg>");
    struct Request {
        std::string name;
        bool painting;
    };
    const struct {
        Request first, second;
        std::string form;
    } cases[] = {
        {{"Brann", false}, {"Isolt", false}, "model Isolt"},
        {{"Wren", false}, {"Odo", true}, "painting Odo"},
        {{"MossWolf", false}, {"Sable", true}, "painting Sable"},
        {{"ThornCrow", true}, {"Isolt", false}, "model Isolt"},
        {{"Odo", false}, {"Unanimated", false}, "painting Unanimated"},
    };
    for (const auto& [first, second, form] : cases) {
        // No frame is stepped between the two requests, so the second arrives before the first has
        // had a frame to load in.
        card->ChangeModel(first.name, first.painting);
        const Task<bool> changed = card->ChangeModel(second.name, second.painting);
        Step(8);
        EXPECT_TRUE(changed.Result());
        EXPECT_EQ(Form(), form);
        EXPECT_EQ(card->LihuiAnimAvailable(), form.starts_with("model"));
        // A repeated request for the name already shown returns false, even when it asks for the
        // other form.
        EXPECT_FALSE(card->ChangeModel(second.name, !second.painting).Result());
    }
    // The card is destroyed with a request under way; the frames after it let a late result arrive
    // with no card left.
    card->ChangeModel("Wren", true);
    card->node()->DestroyNow();
    Step(8);
}

TEST_F(Cards, TintAndFadeReachALateModelAndSortingDoesNotAddUp) {
    card->ChangeModel("Brann");
    // Tint and fade are set before any frame is stepped, and the model must take them over when it
    // appears.
    card->ColorTo(Color::Red);
    card->FadeAnim(true);
    StepSeconds(1);
    EXPECT_EQ(card->node()->GetBelow<UISpriteMeshInstance>()->color(), Color::Red);
    card->FadeAnim(false);
    StepSeconds(1);
    EXPECT_EQ(card->node()->GetBelow<UISpriteMeshInstance>()->color().a, 0);

    card->SetSortOrder(10);
    card->SetSortOrder(20);
    // The particles sit one above the card's order: 20 + 1 = 21. If the two calls added up, this
    // would be 31.
    EXPECT_EQ(card->node()->GetBelow<ParticleSystem>(Search::All)->sortingOrder, 21);
}

TEST_F(Cards, OneBubbleAtATimeCallsBackOnlyWhenItRunsOut) {
    card->ChangeModel("Isolt");
    card->SetScale({0.9f, 0.9f});
    int ends = 0;
    card->SetClickCallback(
        [&](auto&) { card->ShowTalk("Mind the lantern. It is hotter than it looks.", 1, Counter(ends)); });
    Step(8);
    Click();
    // The second click comes while the first one's bubble is up, and there must still be just one
    // bubble.
    Click();
    StepSeconds(0.8);
    SaveShot("card");
    ASSERT_EQ(card->node()->GetAllBelow<BubbleTip>().Count(), 1);
    EXPECT_EQ(card->node()->GetBelow<BubbleTip>()->imageBg->node()->size().x, 280);
    // Now 1.2 seconds after the clicks, the talk time of 1 is over, but the callback waits for the
    // fade. By 1.7 seconds it has run once.
    StepSeconds(0.4);
    EXPECT_EQ(ends, 0) << "it is still fading";
    StepSeconds(0.5);
    EXPECT_EQ(ends, 1);

    Click();
    // A bubble that is stopped goes away without its callback, so the count stays at 1.
    card->StopTalk();
    StepSeconds(2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(card->node()->GetBelow<BubbleTip>());
}

TEST_F(Cards, TheCreatorsDifferInHowTheyFail) {
    using namespace UIItemWidgetCreator;
    const Ref<Node>& parent = stage->node();
    int calls = 0;
    // An empty name gives a false result and an error line, and the callback is not run.
    EXPECT_FALSE(CreateCardModelByName(parent, stage->resources(), "", "", Counter(calls)).Result());
    log.ExpectError("modelName cannot be null");
    // A template that does not suit a card fails the task itself here, again without the callback.
    // The 2D creator below instead logs the error, returns false and still runs the callback.
    EXPECT_TRUE(CreateCardModelByName(parent, stage->resources(), "Odo", "UI/Skin/Tip", Counter(calls)).error());
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(CreateCardModel2DByName(parent, stage->resources(), "Odo", "UI/Skin/Tip", Counter(calls)).Result());
    log.ExpectError("Load2DMdel exception");
    EXPECT_EQ(calls, 1);

    const auto made = CreateCardModel2DByName(parent, stage->resources(), "Odo", "", Counter(calls));
    Step(8);
    // Form reads `card`, so the member is pointed at the card just made.
    card = As<CardModel>(made.Result());
    EXPECT_EQ(Form(), "painting Odo");
    EXPECT_EQ(calls, 2);
}

TEST_F(Cards, APictureIsSavedOnce) {
    const std::string path = FileHelp::SaveRtToFile(stage->LoadImageTexture("UI/Dynamic/HeadIcon/Odo"), 1004);
    // The second call has no texture to write, so getting the same path shows that the file saved
    // under 1004 is reused. Number 1005 has no file yet, and the missing texture then gives an
    // empty path and an error line.
    EXPECT_EQ(FileHelp::SaveRtToFile(nullptr, 1004), path);
    EXPECT_EQ(DecodePicture(File::ReadBytes(path)).At(64, 64).a, 1);
    EXPECT_EQ(FileHelp::SaveRtToFile(nullptr, 1005), "");
    log.ExpectError("SaveRtToFile heroid=1005");
}

} // namespace

} // namespace game
