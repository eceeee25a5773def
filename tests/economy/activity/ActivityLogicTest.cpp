/*
 * Checks how the client stores the activities that the server pushes, which events it raises for
 * them, and how one record is copied into another. The store is keyed by GUID, and an object once
 * stored is updated in place, so the tests take a reference before a push and compare it
 * afterwards. Heard collects what the events carried, to tell a silent change from an announced
 * one. The record tests need no game and work on objects alone, while the last test changes a
 * table before the game loads it.
 */
#include "records/activity/WelfareSetImage.h"
#include "records/pay_shop/PayShopData.h"
#include "records/seven_day_mission/Activities.h"
#include "records/shop/TimeLimitShopActivity.h"
#include "tables/TableMgr.h"
#include "tests/economy/activity/ActivityTest.h"
#include "tests/shell/support/SampleTables.h"

namespace game::activity {
namespace {

using enum ActivityState;

/// Counts the two events of a state push, and keeps what each carried.
struct Heard final : Object {
    // The handlers write to this object's own vectors, so it is held by a Ref in the fixture for
    // the whole test. The events are kept apart because one push may raise some of them and not
    // others.
    explicit Heard(ActivityClientLogic& logic) {
        logic.onActivityChangeEvent.Add(this, [this](const Ref<IActivity>& a) { changes.push_back(a); });
        logic.onActivityChangeStateEvent.Add(this, [this](const Ref<BaseActivity>& a) { states.push_back(a); });
        logic.onActivityUpdateDataEvent.Add(this, [this](const Ref<BaseActivity>& a) { updates.push_back(a); });
    }
    void Clear() {
        changes.clear();
        states.clear();
        updates.clear();
    }
    // Holds the interface type that the event hands out, which is why the tests wrap a stored
    // record in Ref<IActivity> to compare it.
    std::vector<Ref<IActivity>> changes;
    std::vector<Ref<BaseActivity>> states, updates;
};

class ActivityLogicTest : public ActivityTest {
protected:
    void SetUp() override {
        EnterGame();
        // Drops the warnings of the login, as some tests expect an exact list. Heard is made last
        // for the same reason: it misses what the login raised.
        log.TakeWarnings();
        heard = New<Heard>(*logic());
    }
    Ref<Heard> heard;
};

TEST_F(ActivityLogicTest, AFullListReplacesTheStoreAndStatePushesMoveOnlyTheOwnState) {
    const auto a = Make(1, ActivityEnum::GrowFund), b = Make(2, ActivityEnum::PayRebate),
               c = Make(3, ActivityEnum::ConsumeRebate);
    PushList({b, c});
    // Taken while C is still listed; the second list leaves C out and so drops it from the store.
    const Ref<BaseActivity> heldC = logic()->GetActivityByGuid(c->guid);
    PushList({a, b});
    EXPECT_FALSE(logic()->GetActivityByGuid(c->guid));
    std::vector<Guid> listed;
    for (const Ref<BaseActivity>& activity : logic()->GetActivities())
        listed.push_back(activity->guid);
    EXPECT_THAT(listed, ElementsAre(a->guid, b->guid));

    // The window that still holds C's record sees no more of it.
    const auto newerC = Make(3, ActivityEnum::ConsumeRebate);
    newerC->data = "newer";
    gate.Push(IActivityClient::NotifyUpdateActivity, newerC);
    Settle();
    EXPECT_TRUE(heldC->data.empty());
    EXPECT_NE(logic()->GetActivityByGuid(c->guid), heldC);
    heard->Clear();

    // Fetched before the push, to show that the change event carries the stored object itself.
    const Ref<BaseActivity> storedA = logic()->GetActivityByGuid(a->guid);
    PushState(a, Close);
    ASSERT_EQ(heard->changes.size(), 1u);
    ASSERT_EQ(heard->states.size(), 1u);
    EXPECT_EQ(heard->changes[0], Ref<IActivity>(storedA));
    EXPECT_EQ(heard->states[0]->state, Close);
    // A closed activity leaves the general list but is still found by its kind, now with the state
    // Close.
    EXPECT_FALSE(logic()->GetActivities().Contains(storedA));
    const List<Ref<BaseActivity>> byKind = logic()->GetActivitiesByType(ActivityEnum::GrowFund);
    ASSERT_EQ(byKind.Count(), 1);
    EXPECT_EQ(byKind[0]->act_state(), Close);
    EXPECT_EQ(logic()->GetActivitiesByType(ActivityEnum::GrowFund, true), byKind);

    heard->Clear();
    // The state is already Close, so a repeated push raises nothing.
    PushState(a, Close);
    EXPECT_TRUE(heard->changes.empty() && heard->states.empty());
}

TEST_F(ActivityLogicTest, AnUnknownActivityIsStoredAndAnnouncedOnlyWhenListed) {
    // Both are unknown to the store when their state arrives. Each is stored, but the closed one
    // in silence and the ended one with both events. A known activity is different: the test above
    // hears of its closing.
    const auto closed = Make(1, ActivityEnum::GrowFund, Close), ended = Make(2, ActivityEnum::GrowFund, End);
    gate.Push(IActivityClient::ActivityStateChange, closed);
    Settle();
    EXPECT_TRUE(logic()->GetActivityByGuid(closed->guid));
    EXPECT_TRUE(heard->changes.empty() && heard->states.empty());

    gate.Push(IActivityClient::ActivityStateChange, ended);
    Settle();
    const Ref<BaseActivity> stored = logic()->GetActivityByGuid(ended->guid);
    ASSERT_EQ(heard->changes.size(), 1u);
    ASSERT_EQ(heard->states.size(), 1u);
    // Both carry the pushed record, which is the one stored.
    EXPECT_EQ(heard->changes[0], Ref<IActivity>(stored));
    EXPECT_EQ(heard->states[0], stored);
    EXPECT_EQ(logic()->GetActivitiesByType(ActivityEnum::GrowFund).Count(), 1); // the closed one's player state
}

TEST_F(ActivityLogicTest, AnUpdateKeepsTheStoredObjectAndSetsBothStates) {
    const auto fund = Make(1, ActivityEnum::GrowFund, End);
    PushList({fund});
    const Ref<BaseActivity> stored = logic()->GetActivityByGuid(fund->guid);
    // Made with the number 1 again, so it has the GUID of the stored activity but is another
    // object.
    const auto update = Make(1, ActivityEnum::GrowFund, Processing);
    update->data = "7";
    update->chapterName = "Spring";
    gate.Push(IActivityClient::NotifyUpdateActivity, update);
    Settle();
    // Windows may hold the stored object, so its fields change and the object stays.
    EXPECT_EQ(logic()->GetActivityByGuid(fund->guid), stored);
    EXPECT_EQ(stored->data.str(), "7");
    EXPECT_EQ(stored->chapterName.str(), "Spring");
    EXPECT_EQ(stored->state, Processing);
    ASSERT_EQ(heard->updates.size(), 1u);
    // The state went from End to Processing, yet an update raises its own event and not the one
    // for a state change.
    EXPECT_TRUE(heard->changes.empty());

    gate.Push(IActivityClient::NotifyRemoveActivity, fund->guid);
    Settle();
    EXPECT_FALSE(logic()->GetActivityByGuid(fund->guid));
}

TEST_F(ActivityLogicTest, AnUpdateOfEachKindCarriesItsOwnFieldsIntoTheStoredOne) {
    // Each kind: the activity first listed, its update with its own field changed, and what the stored one reads.
    const auto rebate = New<pay_shop::DBPayRebateItem>();
    rebate->orderid = 3;
    // One row for each kind. The field reader casts to a reference, which throws if the stored
    // object is of another type; a record reduced to its base kind can't pass unnoticed.
    const struct {
        Ref<BaseActivity> listed, update;
        std::function<std::string(const BaseActivity&)> field;
        std::string updated;
    } kinds[] = {
        {Make<shop::TimeLimitShopActivity>(1, ActivityEnum::TimeLimitShop),
         Make<shop::TimeLimitShopActivity>(1, ActivityEnum::TimeLimitShop),
         [](const BaseActivity& a) {
             return std::to_string(dynamic_cast<const shop::TimeLimitShopActivity&>(a).shopGroupID);
         },
         "4"},
        {Make<pay_shop::PayRebateActivity>(2, ActivityEnum::PayRebate),
         Make<pay_shop::PayRebateActivity>(2, ActivityEnum::PayRebate),
         [](const BaseActivity& a) {
             const auto& list = dynamic_cast<const pay_shop::PayRebateActivity&>(a).rebateList;
             return list.IsEmpty() ? std::string("none") : std::to_string(list[0]->orderid);
         },
         "3"},
        {Make<pay_shop::SorvelOfficialPayActivity>(3, ActivityEnum::SorvelOfficialPay),
         Make<pay_shop::SorvelOfficialPayActivity>(3, ActivityEnum::SorvelOfficialPay),
         [](const BaseActivity& a) {
             return Format("{0:f2}", dynamic_cast<const pay_shop::SorvelOfficialPayActivity&>(a).reducedRate);
         },
         "0.75"},
        {Make<seven_day_mission::ActivityLogin>(4, ActivityEnum::ActivityLogin),
         Make<seven_day_mission::ActivityLogin>(4, ActivityEnum::ActivityLogin),
         [](const BaseActivity& a) {
             return std::to_string(dynamic_cast<const seven_day_mission::ActivityLogin&>(a).groupId);
         },
         "9"},
    };
    // Sets the updates' own fields by position, so the indexes must follow the order of the rows
    // above. The listed twins keep their defaults, and the new value can only have come from the
    // update.
    As<shop::TimeLimitShopActivity>(kinds[0].update)->shopGroupID = 4;
    As<pay_shop::PayRebateActivity>(kinds[1].update)->rebateList = {rebate};
    As<pay_shop::SorvelOfficialPayActivity>(kinds[2].update)->reducedRate = 0.75f;
    As<seven_day_mission::ActivityLogin>(kinds[3].update)->groupId = 9;
    List<Ref<BaseActivity>> listed;
    for (const auto& kind : kinds)
        listed.Add(kind.listed);
    // All are listed first, so that each update below meets a stored object and is copied into it.
    PushList(listed);
    for (const auto& kind : kinds) {
        const Ref<BaseActivity> stored = logic()->GetActivityByGuid(kind.listed->guid);
        ASSERT_TRUE(stored) << EnumName(kind.listed->type);
        kind.update->data = "new";
        gate.Push(IActivityClient::NotifyUpdateActivity, kind.update);
        Settle();
        EXPECT_EQ(logic()->GetActivityByGuid(kind.listed->guid), stored);
        EXPECT_EQ(stored->data.str(), "new") << EnumName(kind.listed->type);
        // Read from the stored object, not from the update: a copy of the base fields alone would
        // pass the check on data and fail here.
        EXPECT_EQ(kind.field(*stored), kind.updated) << EnumName(kind.listed->type);
    }

    // From an update of the base kind only the base fields come.
    const auto plain = Make(1, ActivityEnum::TimeLimitShop);
    plain->data = "plain";
    gate.Push(IActivityClient::NotifyUpdateActivity, plain);
    Settle();
    EXPECT_EQ(kinds[0].field(*logic()->GetActivityByGuid(plain->guid)), "4");
    EXPECT_EQ(logic()->GetActivityByGuid(plain->guid)->data.str(), "plain");
}

TEST_F(ActivityLogicTest, AKindIsAvailableByItsFirstActivity) {
    // Nothing of this kind is listed yet, which reads as Unavailable and not as an error.
    EXPECT_EQ(logic()->GetActivityState(ActivityEnum::GrowFund), Unavailable);
    // GrowFund's first activity has ended. The second one runs, but the kind still counts as not
    // available, although both are found by kind.
    PushList({Make(1, ActivityEnum::GrowFund, End), Make(2, ActivityEnum::GrowFund, Processing),
              Make(3, ActivityEnum::PayRebate, Processing)});
    EXPECT_FALSE(logic()->ActivityAvailable(ActivityEnum::GrowFund));
    EXPECT_TRUE(logic()->ActivityAvailable(ActivityEnum::PayRebate));
    EXPECT_FALSE(logic()->ActivityAvailable(ActivityEnum::SignMonth));
    EXPECT_EQ(logic()->GetActivitiesByType(ActivityEnum::GrowFund).Count(), 2);
}

TEST_F(ActivityLogicTest, AListEntryWithoutAPlayerRecordGetsOneAndOneWithoutAnActivityIsSkipped) {
    const auto fund = Make(1, ActivityEnum::GrowFund, End);
    const auto list = New<AllActivityData>();
    // Add() hands back the new entry, which gets its activity here and no player record. The entry
    // after it has no activity, so it is skipped with a warning.
    list->allActivityData.Add(fund->guid, New<ActivityData>())->curActivity = fund;
    list->allActivityData.Add(Guid::NewGuid(), New<ActivityData>());
    gate.Push(IActivityClient::SetActivityList, list);
    Settle();
    EXPECT_EQ(logic()->GetActivitiesByType(ActivityEnum::GrowFund).Count(), 1);
    EXPECT_THAT(log.TakeWarnings(), testing::Contains(testing::HasSubstr("no activity for")));
}

TEST_F(ActivityLogicTest, PicturesAreFiledByKeyAndByTheActivitysGuid) {
    const auto picture = [](const char* url) { return WebResource::MakePackageResouce(url); };
    // Both bring a big picture, but H alone brings a banner. Under the plain key the later
    // activity wins, so T's big picture replaces H's, while under its GUID each keeps its own.
    const auto h = Make(1, ActivityEnum::JumpMenuPage), t = Make(2, ActivityEnum::ActivityStage);
    h->bigImageUrl = picture("Activity/HarvestBig");
    h->scrollImageUrl = picture("Activity/HarvestBanner");
    t->bigImageUrl = picture("Activity/TideBig");
    PushList({h, t});
    EXPECT_EQ(logic()->GetActivityImgUrl(BaseActivity::BigImageKey).str(), "Activity/TideBig");
    EXPECT_EQ(logic()->GetActivityImgUrl(h->guid, BaseActivity::BigImageKey).str(), "Activity/HarvestBig");
    // T brings no banner, so the plain key keeps H's.
    EXPECT_EQ(logic()->GetActivityImgUrl(BaseActivity::ScrollImageKey).str(), "Activity/HarvestBanner");
    EXPECT_EQ(Guid("E62CCC1E-E348-4C2F-A4E2-9764490E8646").ToString(), "e62ccc1e-e348-4c2f-a4e2-9764490e8646");
    EXPECT_TRUE(logic()->GetActivityImgUrl(BaseActivity::BgImageKey).IsNull());
    // T's missing banner reads as null under its own GUID, and H's, still filed under the plain
    // key, doesn't stand in for it.
    EXPECT_TRUE(logic()->GetActivityImgUrl(t->guid, BaseActivity::ScrollImageKey).IsNull());
}

TEST_F(ActivityLogicTest, PanelsTakeTheirRowsTemplateExceptForActivityStages) {
    // Each panel comes with a path of its own, to show who sets it in the end: the stage keeps its
    // path, the events page takes the one from its row, and the third has no row and keeps its
    // path too.
    const auto stage = New<ComplexChild>("UI/Mine/Stage");
    const auto events = New<ComplexChild>("UI/Mine/Events");
    const auto unlisted = New<ComplexChild>("UI/Mine/Fund");
    logic()->RegisterActivity(ActivityEnum::ActivityStage, stage);
    logic()->RegisterActivity(ActivityEnum::JumpMenuPage, events);
    logic()->RegisterActivity(ActivityEnum::TimeGift, unlisted);
    EXPECT_EQ(stage->resPath, "UI/Mine/Stage");
    EXPECT_EQ(events->resPath, "UI/Activity/JumpMenuPage/JumpMenuPageRightUI");
    EXPECT_EQ(unlisted->resPath, "UI/Mine/Fund");
    EXPECT_EQ(logic()->GetActivityData(ActivityEnum::ActivityStage), stage);
    // Replacing the page of its own load: the warning, once for each.
    EXPECT_THAT(log.TakeWarnings(), ElementsAre(testing::HasSubstr("ActivityStage is exist, child will be replaced"),
                                                testing::HasSubstr("JumpMenuPage is exist, child will be replaced")));

    const Ref<IActivityTemplate> row = logic()->GetActivityTemplate(ActivityEnum::JumpMenuPage);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->I_prefabImg(), "Activity/EventCard");
    // The row is found by its id as well as by its kind, and both ways give the same object.
    EXPECT_EQ(logic()->GetActivityTemplate(2), row);
    EXPECT_FALSE(logic()->GetActivityTemplate(ActivityEnum::TimeGift));
}

TEST(ActivityRecords, ChangeStateAndCloneKeepTheStateWhereTheyShould) {
    const auto made = New<BaseActivity>();
    BaseActivity& activity = *made;
    EXPECT_EQ(activity.act_state(), ActivityState::Unavailable);
    EXPECT_EQ(activity.end_time(), DateTime::MinValue);
    // The result tells whether the state moved: true from Unavailable to Processing, false for
    // Processing once more.
    EXPECT_TRUE(activity.ChangeState(ActivityState::Processing));
    EXPECT_FALSE(activity.ChangeState(ActivityState::Processing));
    EXPECT_TRUE(activity.IsState(ActivityState::Processing));

    const auto closedMade = New<BaseActivity>();
    BaseActivity& closed = *closedMade;
    closed.state = ActivityState::Close;
    closed.data = "12";
    closed.bigImageUrl = WebResource::MakePackageResouce("a");
    // Takes the other record's data and picture but keeps its own state, so Clone() alone never
    // closes or opens an activity.
    activity.Clone(closed);
    EXPECT_EQ(activity.state, ActivityState::Processing);
    EXPECT_EQ(activity.data.str(), "12");
    EXPECT_EQ(activity.bigImageUrl, closed.bigImageUrl); // shared, not copied
}

TEST(ActivityRecords, AWelfarePictureListIsCopiedOnlyFromAnother) {
    const auto unit = [](ActivityEnum kind) {
        const auto made = New<WelfareSetImageUnit>();
        made->welfareType = kind;
        made->webImage = WebResource::MakePackageResouce("p");
        return made;
    };
    const auto targetMade = New<WelfareSetImageActivity>();
    WelfareSetImageActivity& target = *targetMade;
    target.menus = {unit(ActivityEnum::GrowFund)};
    // A source of the base kind has no picture list to give, so the target's one entry stays.
    target.Clone(*New<BaseActivity>());
    EXPECT_EQ(target.menus.Count(), 1);

    const auto sourceMade = New<WelfareSetImageActivity>();
    WelfareSetImageActivity& source = *sourceMade;
    source.menus = {unit(ActivityEnum::SignMonth), unit(ActivityEnum::LevelGift), unit(ActivityEnum::PayRebate)};
    target.Clone(source);
    ASSERT_EQ(target.menus.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        // The entries are new objects, so later changes to the source's list don't reach the
        // target, but each pair points to the same picture.
        EXPECT_NE(target.menus[i], source.menus[i]);
        EXPECT_EQ(target.menus[i]->welfareType, source.menus[i]->welfareType);
        EXPECT_EQ(target.menus[i]->webImage, source.menus[i]->webImage);
    }
    // An empty list of the same kind is still a list and replaces the three entries, unlike the
    // base record above.
    target.Clone(*New<WelfareSetImageActivity>());
    EXPECT_TRUE(target.menus.IsEmpty());
}

} // namespace
} // namespace game::activity

namespace game::activity {
namespace {

// A path in the activity table that names the language's folder reads with the language's code.
TEST_F(ActivityTest, APathOfTheLanguagesFolderReadsWithItsCode) {
    // Based on ActivityTest itself, because the table has to be changed before the game is
    // entered, and ActivityLogicTest enters it in SetUp().
    SetTable("Activity", SampleWith("Activity", {{1, {{"ActSide", "UI/Activity/zh_ch/Stage"}}}}));
    EnterGame();
    const std::string language = TableMgr::singleton()->Language();
    // Stops here if no language is set, as the expected path would then have an empty folder name.
    // With the code en it would be UI/Activity/en/Stage.
    ASSERT_FALSE(language.empty());
    EXPECT_EQ(Activity_Table::Find(1)->I_actSideImg(), "UI/Activity/" + language + "/Stage");
}

} // namespace
} // namespace game::activity
