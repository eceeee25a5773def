#include "engine/assets/Assets.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "records/hero_comment/Remote.h"
#include "social/hero_comment/HeroCommentClientLogic.h"
#include "social/hero_comment/ui/HeroCommentUI.h"
#include "social/hero_comment/ui/HeroCommentUIItem.h"
#include "standin/hero_comment/HeroCommentAnswers.h"
#include "standin/players/OtherPlayers.h"
#include "tests/shell/support/GameTest.h"
#include "ui/windows/UIMgr.h"

#include <gmock/gmock.h>

namespace game::hero_comment {
namespace {

using testing::ElementsAre;

class HeroCommentTest : public GameTest {
protected:
    // Call this before the first Refresh, or the emptying delivery goes unrecorded and the
    // expected counts no longer match.
    void Listen() {
        HeroCommentClientLogic::singleton()->GetNewCommentEvent.Add(
            owner, [this](const List<Ref<HeroCommentItemData>>& list, const List<Guid>& hot) {
                std::vector<std::string> names;
                for (const Ref<HeroCommentItemData>& comment : list)
                    names.push_back(comment->name.str());
                deliveries.push_back(names);
                // Pushed in step with deliveries, so the same index in both vectors describes one
                // event.
                hotCounts.push_back(hot.Count());
            });
    }

    const Ref<Object> owner = New<Object>();
    // One entry per event, holding the comment names in delivered order. An empty entry is kept,
    // since it marks the emptying of the tab.
    std::vector<std::vector<std::string>> deliveries;
    std::vector<int> hotCounts;
};

TEST_F(HeroCommentTest, AnotherHeroEmptiesTheTabThenBringsItsComments) {
    EnterGame();
    Listen();
    const Ref<HeroCommentClientLogic> comments = HeroCommentClientLogic::singleton();
    comments->Refresh(1001);
    Settle();
    const std::vector<std::string> three{"Aster", "Briar", "Cobalt"};
    // One Refresh raises the event twice: first with an empty list, then with the answer. The hot
    // counts 0 and 1 belong to those two deliveries.
    EXPECT_THAT(deliveries, ElementsAre(testing::IsEmpty(), three));
    EXPECT_THAT(hotCounts, ElementsAre(0, 1));

    comments->Refresh(1001);
    Settle();
    // Repeating the hero already loaded raises nothing, not even an emptying, so the count stays
    // at 2.
    EXPECT_EQ(deliveries.size(), 2);
    comments->Refresh(1006);
    Settle();
    // The gate saw 1001 once although it was refreshed twice. Hero 1006 then adds its own pair of
    // deliveries, 2 + 2 = 4.
    EXPECT_THAT(gate.CallsOf(IHeroCommentServer::GetComment), ElementsAre(std::tuple{1001}, std::tuple{1006}));
    EXPECT_EQ(deliveries.size(), 4);
    EXPECT_THAT(deliveries.back(), ElementsAre("Dune", "Briar", "Cobalt")) << "the next hero's own comments";
}

TEST_F(HeroCommentTest, AFailedOrUnansweredFetchDeliversOnlyTheEmptying) {
    EnterGame();
    Listen();
    // The handler ignores the hero id and returns a default-constructed result, which stands for
    // the failed fetch.
    gate.On(IHeroCommentServer::GetComment, [](int) { return New<HeroCommentResultData>(); });
    HeroCommentClientLogic::singleton()->Refresh(7);
    Settle();
    EXPECT_THAT(deliveries, ElementsAre(testing::IsEmpty()));

    gate.Withhold(IHeroCommentServer::GetComment);
    HeroCommentClientLogic::singleton()->Refresh(8);
    Settle();
    // The unanswered fetch for hero 8 adds only its emptying to the one from hero 7, making 2.
    // Neither hero may end up in commentHeroIdList.
    EXPECT_EQ(deliveries.size(), 2);
    EXPECT_TRUE(HeroCommentClientLogic::singleton()->db->commentHeroIdList.IsEmpty());
}

TEST_F(HeroCommentTest, ARowShowsItsCommentAndFollowsItsChanges) {
    EnterGame();
    Assets::Get().AddFile("UI/Host.xml", R"(<Node><Canvas/><SimpleView/><Use template="UI/Skin/Backdrop">
        <Node id="rows" rect="0 0 620 440"><ColumnLayout spacing="8"/></Node></Use></Node>)");
    UIMgr::singleton()->RegUI(UIConfig("Host", "UI/Host"));
    const Ref<View> host = Open("Host");
    const List<Ref<HeroCommentItemData>> comments = server.Get<standin::HeroCommentAnswers>()->CommentsOn(1001)->list;
    List<Ref<HeroCommentUIItem>> rows;
    for (const Ref<HeroCommentItemData>& comment : comments) {
        rows.Add(host->AddWidget<HeroCommentUIItem>(HeroCommentUIItem::Path, NodeAt("Host/rows")));
        // The row is already in the list here, so Count() - 1 is its own zero-based index.
        rows.Last()->SetData(Value(comment), rows.Count() - 1);
    }
    Step(3);
    Screenshot("HeroCommentUIItem");
    EXPECT_THAT(TextsOf("Host/rows/name"), ElementsAre("Aster", "Briar", "Cobalt"));
    EXPECT_THAT(TextsOf("Host/rows/likes"), ElementsAre("128", "40", "5"));
    // Each author is the player of that name, at the level that every other answer gives it.
    const auto levelOf = [this](const char* name) {
        return std::to_string(server.Get<standin::OtherPlayers>()->Find(name)->level);
    };
    EXPECT_THAT(TextsOf("Host/rows/level"), ElementsAre(levelOf("Aster"), levelOf("Briar"), levelOf("Cobalt")));
    EXPECT_EQ(comments[0]->plyGuid, server.Get<standin::OtherPlayers>()->Find("Aster")->guid);
    EXPECT_EQ(TextsOf("Host/rows/text")[1], "His shield soaks the whole first volley. Keep him in front.");
    // The authors' heads show their portraits; a comment names no display model to look for.
    for (const std::string& warning : log.TakeWarnings())
        EXPECT_EQ(warning.find("display template"), std::string::npos) << warning;

    // A copy carries the new like count, so the comment object given to the row stays at 40 and
    // only the event can bring 41.
    const auto changed = New<HeroCommentItemData>(*comments[1]);
    changed->likeCount = 41;
    HeroCommentClientLogic::singleton()->RefreshOneCommentEvent.Raise(changed);
    // There is no Step or Settle after Raise: the row has to update while the event is being
    // raised, and its neighbours must keep 128 and 5.
    EXPECT_THAT(TextsOf("Host/rows/likes"), ElementsAre("128", "41", "5"));

    // A value that holds no comment must clear the row's earlier one rather than leave Cobalt's in
    // place.
    rows[2]->SetData(Value(5), 2);
    EXPECT_FALSE(rows[2]->Comment());
}

TEST_F(HeroCommentTest, TheOverviewsCommentTabShowsTheHerosCommentsAndThoseOfTheNextHero) {
    EnterGame();
    FindPlayerLogic<hero::IHeroLogic>()->OpenHeroGrowUp(1001, grow_up::HeroGrowUpInfoState::GrowUp,
                                                        hero::HeroGrowUpMenuType::ZongLan, {1001, 1002});
    StepSeconds(1);
    EXPECT_EQ(gate.CountOf(IHeroCommentServer::GetComment), 0) << "asked only when the tab opens";
    Tap("HeroGrowUpUI/CommentTab");
    Settle();
    Step(3);
    EXPECT_THAT(gate.CallsOf(IHeroCommentServer::GetComment), ElementsAre(std::tuple{1001}));
    EXPECT_THAT(TextsOf("HeroGrowUpUI/comments/name"), ElementsAre("Aster", "Briar", "Cobalt"));
    EXPECT_THAT(TextsOf("HeroGrowUpUI/comments/likes"), ElementsAre("128", "40", "5"));
    EXPECT_FALSE(IsShown("HeroGrowUpUI/overview/ovName"));
    // The same tab object is used for the checks after switching tabs and heroes, so doubled
    // comments would show up in its count.
    const Ref<HeroCommentUI> tab = At<HeroCommentUI>("HeroGrowUpUI/comments");
    EXPECT_EQ(tab->hotComments().Count(), 1);
    Screenshot("HeroCommentUI");

    // Back on the same hero's tab the comments are neither asked again nor doubled.
    Tap("HeroGrowUpUI/OverviewTab");
    Tap("HeroGrowUpUI/CommentTab");
    Settle();
    Step(3);
    EXPECT_EQ(gate.CountOf(IHeroCommentServer::GetComment), 1);
    EXPECT_EQ(tab->comments().Count(), 3);

    // The next hero's comments replace them.
    Tap("HeroInfoGrowUp/right");
    Settle();
    Step(3);
    const auto calls = gate.CallsOf(IHeroCommentServer::GetComment);
    // Stops the test here if the second request is absent, because calls[1] is read next.
    ASSERT_EQ(calls.Count(), 2);
    EXPECT_NE(std::get<0>(calls[1]), 1001);
    EXPECT_EQ(tab->comments().Count(), 3);
    // Comment ids are built from the hero id: hero 1002's first comment would be 1002 * 100 + 1 =
    // 100201. This ties the list to the hero actually requested.
    EXPECT_EQ(tab->comments()[0]->id, std::get<0>(calls[1]) * 100 + 1);
    // Isolt's own, none of Brann's.
    EXPECT_THAT(TextsOf("HeroGrowUpUI/comments/name"), ElementsAre("Dune", "Elm", "Aster"));
    EXPECT_THAT(TextsOf("HeroGrowUpUI/comments/text"),
                ElementsAre("Burns the whole back row before they can move.",
                            "Give her a guardian or she melts in two hits.",
                            "Her lantern fire stacks nicely with the holy marks."));
}

} // namespace
} // namespace game::hero_comment
