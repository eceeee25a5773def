/*
 * Checks the binary form of the tables: that written tables read back as the same rows, what small
 * blocks decode to, and how damage, wrong row classes and unwritable data are reported.
 * LoadProtoData decodes the files into a store, and the tables loaded afterwards take their rows
 * from it by name, so it has to finish before the tables load. Most tests supply the bytes as hex;
 * others hand over a store or call the serializer directly.
 */
#include "base/File.h"
#include "records/codec/Serializer.h"
#include "tables/binary/ProtoDataFile.h"
#include "tables/binary/TableProtoData.h"
#include "tables/rows/battle/MonsterTable.h"
#include "tables/rows/rewards/droptemple_ITEM.h"
#include "tables/rows/stages/npcgroup_ITEM.h"
#include "tables/rows/stages/stage_ITEM.h"
#include "tables/rows/texts/StringSimple_TableItem.h"
#include "tests/tables/TableTest.h"

namespace game {
namespace {

struct BinaryFile : TableTest {
    // Waits for the decoding, so that protoData and the log can be checked on return.
    void LoadCommonFile(const std::string& hex) {
        files->replaced.Set("Table/ProtoData.txt", std::string(AsText(FromHex(hex))));
        Await(tables->LoadProtoData(workers));
    }
};

/// The table "T" with one row: id 7, text "x".
const std::string OneTable = "0f0000 0a0154 13 0a08 aa06 05 0807 120178 14";

TEST_F(BinaryFile, GivesTheSameRowsAsTheTexts) {
    // The two loads are compared as encoded bytes, so no row class needs an equality of its own.
    const auto encodeRows = [&] {
        const Ref<TestTableProto> stores = tables->TestProto();
        return std::pair(Serializer::ToBuff(stores->protoData), Serializer::ToBuff(stores->zhchProtoData));
    };
    ASSERT_TRUE(LoadClientTables());
    const auto fromText = encodeRows();

    const std::string folder = Directory::CreateTemporary();
    EXPECT_TRUE(tables->ConvertTable(folder));
    for (const std::string path : {"Table/ProtoData.txt", "Table/en/ProtoData.txt"})
        files->replaced.Set(path, std::string(AsText(File::ReadBytes(Path::Combine(folder, path)))));
    Directory::Remove(folder);

    // The second load gets a new manager, so that its rows come from the files and not from the
    // first load.
    tables->ClearSingleton();
    tables = New<TableMgrClient>();
    tables->SetLanguage("en");
    // These texts have a title line and no rows, so they cannot supply rows that the binary file
    // lacks.
    files->replaced.Set("Table/period", TableFile({"id,depend_id,type,y,m,d,h,mn,s,Interval,keepTime"}));
    files->replaced.Set("Table/refresh", TableFile({"ID,y,m,d,h,mn,s,cycle"}));
    // Forgets the requests of the first load, which did read the texts; the check below is about
    // the second load.
    files->requests.Clear();
    Await(tables->LoadProtoData(workers));
    ASSERT_TRUE(LoadClientTables());

    EXPECT_EQ(encodeRows(), fromText);
    EXPECT_FALSE(files->requests.Contains("Table/stage") || files->requests.Contains("Table/en/blank_str"));
    // isInit is false even on a looked-up row, yet the data derived from the rows must be there.
    EXPECT_FALSE(tables->_Stage->GetItemByID(1)->isInit);
    EXPECT_THAT(tables->_Stage->GetItemByID(1)->GetStageAllNpcMonsters(), ElementsAre(2001, 2001));
    EXPECT_TRUE(tables->_NpcGroup->GetItemByID(3)->npcIds[1]->bossIDs[2005]);
    EXPECT_TRUE(tables->_Monster->CheckTypeMonsterItems(2, 1, -2));
}

TEST_F(BinaryFile, BytesOfOneTable) {
    LoadCommonFile(OneTable);
    const auto row = As<StringSimple_TableItem>(tables->protoData->FindItemsByName("T").First());
    EXPECT_EQ(Format("{0}{1}", row->m_id, row->m_value), "7x");
    // Encoding the decoded store has to give back the same bytes, header included.
    EXPECT_EQ(ProtoDataFile::CombineArr(ProtoDataFile::SerializeData(*tables->protoData)), FromHex(OneTable));
}

TEST_F(BinaryFile, Damage) {
    // Damage to the framing loses the whole store, while a bad block inside correct framing is
    // skipped and OneTable still arrives. In the first case OneTable takes 18 bytes, a header of 3
    // and a body of 15; two more make 20, one short of the next header's end at 21. In the second,
    // a header announces 2 bytes and 1 follows.
    const struct {
        std::string hex;
        int tableCount; // -1 for no store
        std::string error;
    } cases[] = {
        {OneTable + "0000", -1, "buffer.Length(20)< headTempEndPos(21)"},
        {OneTable + "020000 0a", -1, "BaseTableMgr LoadProtoData e="},
        {"020000 0a05" + OneTable, 1, "BaseTableMgr LoadProtoData"},
        {"000000" + OneTable, 1, "protoItemData==null"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.hex);
        LoadCommonFile(test.hex);
        EXPECT_EQ(tables->protoData ? tables->protoData->allData.Count() : -1, test.tableCount);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(test.error)));
    }
}

TEST_F(BinaryFile, RowsOfAnotherClassFailTheirTable) {
    LoadCommonFile(OneTable);
    // Claims the block for the stage table, though its row is of another class. The load reports
    // failure and the table stays empty.
    tables->WillLoad("T", tables->_Stage);
    EXPECT_FALSE(tables->LoadTables());
    log.ExpectError(" load [T] type:");
    EXPECT_EQ(tables->_Stage->itemCount(), 0);
}

TEST_F(BinaryFile, WhatCannotBeWrittenIsReported) {
    struct Derived : stage_ITEM {};
    tables->WillLoad("Table/stage", tables->_Stage);
    tables->WillLoad("Table/monster", tables->_Monster);
    tables->LoadTables();
    // Added after the load, so the rows read before are fine. Derived has no members of its own;
    // its class is enough to make ConvertTable fail.
    tables->_Stage->Add(New<Derived>());
    const std::string folder = Directory::CreateTemporary();
    EXPECT_FALSE(tables->ConvertTable(folder));
    Directory::Remove(folder);
    log.ExpectError("ConvertTable 转换失败，e=");

    // A length has three bytes, which hold up to 16777215; this block is one byte longer, so
    // nothing at all is written.
    EXPECT_THAT(ProtoDataFile::CombineArr({Bytes(1 << 24)}), IsEmpty());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("value(16777216)"), HasSubstr("lengthArr== null")));
}

TEST_F(BinaryFile, ADropTemplateIsInitialisedByItsFirstLookUp) {
    const auto table = tables->WillLoadPublic<Table<droptemple_ITEM>>("drops");
    const auto row = New<droptemple_ITEM>();
    row->type = droptemple_ITEM::WeightedPick;
    // The entry with item 0 is passed over: allRate is 30 + 70 = 100, without its 99, and it takes
    // up no rule.
    for (const auto& [item, chance] : {std::pair{5, 30}, {0, 99}, {6, 70}}) {
        const auto line = row->templateItems.Add(New<DropTemplateItem>());
        line->itemID = item;
        line->chance = chance;
    }
    const auto stores = New<TestTableProto>();
    // The store lists the table under its folder, which WillLoadPublic was not given.
    stores->zhchProtoData->AddItems("Table/drops", {row});
    Await(tables->LoadProtoData(workers, stores));
    tables->LoadTables();

    table->GetItemByID(0);
    const auto decoded = table->GetItemByID(0);
    EXPECT_EQ(decoded->allRate, 100);
    // Item 5 covers 0 to 29 and item 6 covers 30 to 99, so a draw of 30 misses the first rule and
    // hits the second.
    EXPECT_FALSE(decoded->ruleDatas[0].GetDrop(30));
    EXPECT_EQ(decoded->ruleDatas[1].GetDrop(30)->itemID, 6);
}

// A null row is an empty group, a bare row an empty message, and a row of a tag that no table has reads as a bare row.
TEST_F(BinaryFile, BlocksKeepNullRowsAndBareRowsInTheirPlaces) {
    const auto read = [](const std::string& hex) { return Serializer::FromBuff<TableProtoInfoData>(FromHex(hex)); };
    const auto empty = read("");
    EXPECT_TRUE(empty->name.IsNull());
    EXPECT_TRUE(empty->list.IsEmpty());

    const auto table = New<TableProtoInfoData>();
    table->name = "T";
    table->list.Add(nullptr);
    table->list.Add(New<TableItem>());
    EXPECT_EQ(ToHex(Serializer::ToBuff(table), " "), "0a 01 54 13 14 13 0a 00 14");
    const auto back = read("0a 01 54 13 14 13 0a 00 14 13 0a 03 ea 06 00 14");
    ASSERT_EQ(back->list.Count(), 3);
    EXPECT_TRUE(back->list[0].IsNull());
    EXPECT_TRUE(back->list[1] && back->list[1]->GetClass()->name == "TableItem");
    EXPECT_TRUE(back->list[2] && back->list[2]->GetClass()->name == "TableItem");

    Ref<TableProtoInfoData> held = New<TableProtoInfoData>();
    held->list.Add(New<TableItem>());
    // Merging appends to a list that already has entries: one held and one read make two.
    Serializer::Defualt().Merge(FromHex("13 0a 00 14"), held);
    EXPECT_EQ(held->list.Count(), 2);

    const auto store = New<TableProtoData>();
    store->allData.Add("A", {});
    EXPECT_EQ(ToHex(Serializer::ToBuff(store), " "), "0a 03 0a 01 41");
    // A repeated key fails the whole read instead of replacing the first entry, and so does an
    // entry without a key.
    EXPECT_ANY_THROW(Serializer::FromBuff<TableProtoData>(FromHex("0a 03 0a 01 41 0a 03 0a 01 41")));
    EXPECT_ANY_THROW(Serializer::FromBuff<TableProtoData>(FromHex("0a 00")));
    const auto nullRow = New<TableProtoData>();
    nullRow->allData.Add("A", {nullptr});
    // Inside a store a null row cannot be written, unlike the null row of the single table above.
    EXPECT_ANY_THROW(Serializer::ToBuff(nullRow));
}

} // namespace
} // namespace game
