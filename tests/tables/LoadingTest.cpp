#include "framework/calendar/RefreshMgr.h"
#include "framework/calendar/ResTimerMgr.h"
#include "tables/rows/calendar/Refresh_Table.h"
#include "tables/rows/texts/StringSimple_TableItem.h"
#include "tables/values/Value_Table.h"
#include "tests/tables/TableTest.h"

#include <atomic>
#include <thread>

namespace game {
namespace {

/// Notes how it was initialised, and fails there if its first text says so.
struct ProbeTable : Table<StringSimple_TableItem> {
    void InitImp(TableInitType) override {
        if (itemCount() > 0 && items().First()->m_value == "throw")
            throw Error("bad index");
        initThread = std::this_thread::get_id();
    }
    void InitOnMainThread() override { finishThread = std::this_thread::get_id(); }

    std::thread::id initThread;
    std::thread::id finishThread;
};

/// Fills itself on its worker only once it is let go.
struct HeldTable : Table<StringSimple_TableItem> {
    void InitImp(TableInitType) override {
        held = true;
        while (!released)
            std::this_thread::yield();
    }

    std::atomic<bool> held = false;
    std::atomic<bool> released = false;
};

struct Loading : TableTest {
    Ref<ProbeTable> Queue(const std::string& name, const std::string& value) {
        files->replaced.Set("Table/" + name, TableFile({"id,value", "1," + value}));
        return tables->WillLoadPublic<ProbeTable>(name);
    }
};

TEST_F(Loading, TheClientsPassesLoadEachSharedTableOnce) {
    EXPECT_TRUE(LoadClientTables());
    EXPECT_THAT(log.TakeWarnings(), testing::AllOf(testing::SizeIs(4), testing::Each(HasSubstr("same table"))));
    EXPECT_EQ(std::ranges::count(files->requests, "Table/en/string"), 1);
    EXPECT_TRUE(ResTimerMgr::singleton()->FindTimerByResID(1));
    EXPECT_TRUE(RefreshMgr::singleton()->LoopItemMap(Refresh_Table::EveryDayFourClick));
}

TEST_F(Loading, BadFilesCostOnlyTheirOwnTables) {
    for (const bool async : {false, true}) {
        const std::string pass = async ? "async_" : "sync_";
        tables->WillLoadPublic<ProbeTable>(pass + "missing");
        tables->WillLoadPublic<ProbeTable>(pass + "unreadable");
        Queue(pass + "long", "a,b");
        const auto good = Queue(pass + "good", "x");

        EXPECT_FALSE(async ? Await(tables->LoadTableAsync(false, workers)) : tables->LoadTables());
        EXPECT_THAT(log.TakeErrors(), testing::UnorderedElementsAre(
                                          HasSubstr("missing] is empty!"), HasSubstr("unreadable error:no access"),
                                          HasSubstr("unreadable] is empty!"), HasSubstr("long] type:")));
        EXPECT_TRUE(tables->HasTableItem(pass + "good", 1));
        EXPECT_EQ(good->initThread != std::this_thread::get_id(), async);
        EXPECT_EQ(good->finishThread, std::this_thread::get_id());
    }
}

TEST_F(Loading, AFailedInitEndsTheBlockingPassButNotTheOther) {
    Queue("first", "throw");
    const auto second = Queue("second", "x");
    EXPECT_ERROR(tables->LoadTables(), General);
    EXPECT_EQ(second->initThread, std::thread::id());

    EXPECT_FALSE(Await(tables->LoadTableAsync(false, workers)));
    log.ExpectError("BaseTableMgr name=Table/first ex=");
    EXPECT_NE(second->initThread, std::thread::id());
    EXPECT_TRUE(tables->LoadTables());
}

// Until its last table is filled, another reader on the main thread would meet rows that a worker is writing.
TEST_F(Loading, APassOnTheWorkersIsUnderWayUntilItsLastTableIsFilled) {
    Queue("first", "x");
    files->replaced.Set("Table/held", TableFile({"id,value", "1,x"}));
    const auto held = tables->WillLoadPublic<HeldTable>("held");
    EXPECT_FALSE(tables->IsLoading());
    const Task<bool> pass = tables->LoadTableAsync(false, workers);
    while (!held->held)
        RunFrame();
    RunFrame();
    EXPECT_TRUE(tables->IsLoading());
    EXPECT_TRUE(tables->HasTableItem("first", 1));
    held->released = true;
    EXPECT_TRUE(Await(pass));
    EXPECT_FALSE(tables->IsLoading());

    Queue("blocking", "x");
    EXPECT_TRUE(tables->LoadTables());
    EXPECT_FALSE(tables->IsLoading());
}

TEST_F(Loading, ProgressRisesThroughItsPhases) {
    std::vector<float> reports;
    const auto note = [&](float value) { reports.push_back(value); };
    EXPECT_TRUE(Await(tables->LoadTableAsync(false, workers, note)));
    EXPECT_THAT(reports, IsEmpty());

    Queue("a", "x");
    Queue("b", "x");
    EXPECT_TRUE(Await(tables->LoadTableAsync(false, workers, note)));
    EXPECT_TRUE(std::ranges::is_sorted(reports));
    EXPECT_THAT(reports, testing::IsSupersetOf({0.0f, 0.1f, 0.2f, 0.7f, 1.0f}));
}

TEST_F(Loading, Registration) {
    const auto first = Queue("words", "common");
    files->replaced.Set("Table/en/words", TableFile({"id,value", "1,english"}));
    const auto second = tables->WillLoadLocalized<ProbeTable>("words");
    tables->LoadTables();
    EXPECT_TRUE(tables->Item("words") == second);

    first->Clear();
    files->replaced.Clear();
    tables->WillReLoad(first);
    EXPECT_TRUE(tables->LoadTables());
    EXPECT_EQ(first->GetItemByID(1)->m_value.str(), "common");

    tables->WillReLoad(New<ProbeTable>());
    EXPECT_FALSE(tables->HasTableItem("nothing", 1));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("not load "), "表配置错误: not find table nothing "));
}

TEST_F(Loading, ChecksNameTheirRowAndOneThatThrowsSparesTheOthers) {
    files->replaced.Set("Table/platform", SampleWith("Table/platform", {{"id", "8"}, {"logic", "1#77"}}));
    files->replaced.Set("Table/platform_zone", TableFile({"id,language,systemOpenTime", "1,en,soon"}));
    files->replaced.Set("Table/Sound", SampleWith("Table/Sound", {{"id", "9999"}, {"volume", "-1"}}));
    LoadClientTables();
    tables->Check();
    EXPECT_THAT(log.TakeErrors(),
                testing::IsSupersetOf<testing::Matcher<std::string>>({
                    "表配置错误:   [Table/platform].id:8,check table:platform_logic,77,platform_logic:77",
                    "表配置错误: table Table/platform_zone check error 检查区域表1,必须设置正确的时间格式",
                    "表配置错误:   [Table/Sound].id:9999,volume",
                    HasSubstr("[Table/hero].id:1001,not find table table:piece,1001,"),
                }));
}

struct Values : TuningValues<Values> {
    int fixed = 9;
    int cost = Int(9001, 50, 100);
    float rate = Float(9002, 0.5);
    std::string label = String(9003, "default");
    List<int> tabs = Ints(9004, "");
};

TEST_F(Loading, TuningValuesGoFromTheirStartToTheTableOrTheirDefaultAndBack) {
    EXPECT_EQ(Values::Get().cost, 100);
    EXPECT_THAT(Values::Get().tabs, ElementsAre());

    tables->values->ReadFromString("value", TableFile({"id,value", "9001,12abc", "9002, 2e1 ", "9003,", "9004,4#5"}));
    Values::Init();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Value Table ParseInt  error. id:9001.value:12abc"));
    EXPECT_EQ(Values::Get().cost, 50);
    EXPECT_EQ(Values::Get().rate, 20);
    EXPECT_EQ(Values::Get().label, "");
    EXPECT_THAT(Values::Get().tabs, ElementsAre(4, 5));

    tables->ClearSingleton();
    tables = nullptr;
    EXPECT_EQ(Values::Get().cost, 100);
}

TEST_F(Loading, GlobalValues) {
    EXPECT_EQ(tables->values->F_R_H_T, 0.3f);
    const auto values = Read<Value_Table>({"id,value", "6,5000", "9,3000", "23,30", "32,7"});
    log.ExpectError("Value Table ParseFloat  error. id:1006.value:");
    log.TakeErrors();
    EXPECT_EQ(values->F_R_H_T, 10);
    EXPECT_EQ(values->MidMemSize, 5242880000u);
    EXPECT_EQ(values->IOSLowMem + values->AndroidLowMem, 6000);
    EXPECT_EQ(values->downloadTimeOut, 30000);
    EXPECT_EQ(values->game_client_alive_timeout(), 21);
}

} // namespace
} // namespace game
