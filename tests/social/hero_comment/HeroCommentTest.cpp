#include "records/hero_comment/Remote.h"
#include "social/hero_comment/HeroCommentClientLogic.h"
#include "tests/shell/support/GameTest.h"

#include <gmock/gmock.h>

namespace game::hero_comment {
namespace {

using testing::ElementsAre;

class HeroCommentTest : public GameTest {
protected:
    void Listen() {
        HeroCommentClientLogic::singleton()->GetNewCommentEvent.Add(
            owner, [this](const List<Ref<HeroCommentItemData>>& list, const List<Guid>& hot) {
                std::vector<std::string> names;
                for (const Ref<HeroCommentItemData>& comment : list)
                    names.push_back(comment->name.str());
                deliveries.push_back(names);
                hotCounts.push_back(hot.Count());
            });
    }

    const Ref<Object> owner = New<Object>();
    std::vector<std::vector<std::string>> deliveries;
    std::vector<int> hotCounts;
};

TEST_F(HeroCommentTest, AnotherHeroEmptiesTheTabThenBringsItsComments) {
    EnterGame();
    Listen();
    const Ref<HeroCommentClientLogic> comments = HeroCommentClientLogic::singleton();
    comments->Refresh(7);
    Settle();
    const std::vector<std::string> three{"Aster", "Briar", "Cobalt"};
    EXPECT_THAT(deliveries, ElementsAre(testing::IsEmpty(), three));
    EXPECT_THAT(hotCounts, ElementsAre(0, 1));

    comments->Refresh(7);
    Settle();
    EXPECT_EQ(deliveries.size(), 2);
    comments->Refresh(8);
    Settle();
    EXPECT_THAT(gate.CallsOf(IHeroCommentServer::GetComment), ElementsAre(std::tuple{7}, std::tuple{8}));
    EXPECT_EQ(deliveries.size(), 4);
}

TEST_F(HeroCommentTest, AFailedOrUnansweredFetchDeliversOnlyTheEmptying) {
    EnterGame();
    Listen();
    gate.On(IHeroCommentServer::GetComment, [](int) { return New<HeroCommentResultData>(); });
    HeroCommentClientLogic::singleton()->Refresh(7);
    Settle();
    EXPECT_THAT(deliveries, ElementsAre(testing::IsEmpty()));

    gate.Withhold(IHeroCommentServer::GetComment);
    HeroCommentClientLogic::singleton()->Refresh(8);
    Settle();
    EXPECT_EQ(deliveries.size(), 2);
    EXPECT_TRUE(HeroCommentClientLogic::singleton()->db->commentHeroIdList.IsEmpty());
}

} // namespace
} // namespace game::hero_comment
