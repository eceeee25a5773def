// The tables of the whole game, as its plugins load them.

#include "base/File.h"
#include "base/Text.h"
#include "economy/backpack/Tables.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Node.h"
#include "engine/templates/Template.h"
#include "records/codec/Serializer.h"
#include "tables/AssertContont.h"
#include "tables/TableMgr.h"
#include "tables/binary/TableProtoData.h"
#include "tables/binding/Columns.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "tables/rows/texts/StringSimple_TableItem.h"
#include "tests/paths/Paths.h"
#include "tests/shell/support/GameTest.h"
#include "tools/tables/TableConverter.h"
#include "ui/behaviours/BindRoleNode.h"

#include <string>
#include <vector>

namespace game {
namespace {

/// Looks for each resource in the content.
struct ContentChecks final : AssertContont {
    void CheckAtlas(const std::string& path, const std::string&) override { Require(path); }
    void CheckSound(const std::string& path, const std::string&) override { Require(path); }
    void CheckModel(const std::string& path, const std::string&) override { Require(path); }
    void CheckTexture(const std::string& path, const std::string&) override { Require(path); }
    void CheckEffect(const std::string& path, const std::string&) override { Require(path); }

    void Require(const std::string& written) {
        const std::string path = Replace(written, "\\", "/");
        True(Assets::Get().Contains(path), "there is no " + path);
    }
};

struct IdRow : TableItem {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override { c.FieldTitle(id, "id"); }

    int id = 0;
};

using SampleTablesTest = GameTest;

TEST_F(SampleTablesTest, EveryRowBuildsAndPassesItsChecks) {
    StartClient();
    const Ref<TableMgr> tables = TableMgr::singleton();
    // Each hero must have a fragment, whose table no plugin loads yet.
    tables->WillLoadPublic<Table<IdRow>>("piece");
    EXPECT_TRUE(tables->LoadTables());

    tables->assertContont = New<ContentChecks>();
    tables->Check();
}

// The hero screens and the fight show the icon of every skill of a hero but its normal attack, the combo among them,
// which the rows' own checks leave out.
TEST_F(SampleTablesTest, EveryHeroSkillThatIsShownHasItsIcon) {
    StartClient();
    for (const Ref<hero_ITEM>& hero : TableMgr::singleton()->_Hero->items()) {
        List<int> skills = {hero->speskill, hero->comboskill, hero->askill, hero->dskill};
        for (const auto& unlock : hero->unLockSkillItems)
            skills.Add(unlock->skillID);
        for (const int skill : skills)
            if (skill > 0)
                EXPECT_TRUE(Assets::Get().Contains("UI/Dynamic/SkillIcon/" + std::to_string(skill)))
                    << "hero " << hero->id << ", skill " << skill;
    }
}

// Two stacks in the backpack that read and look the same would be two items that the player cannot tell apart.
TEST_F(SampleTablesTest, NoTwoItemsShareBothANameAndAPicture) {
    StartClient();
    Dict<std::string, int> seen;
    const auto note = [&](const backpack::ItemTemplateRow& row, const backpack::ItemTextRow* text) {
        ASSERT_TRUE(text) << "item " << row.id << " has no name";
        const std::string key = text->name + " / " + row.iconset + "/" + row.iconimg;
        if (const int* other = seen.Find(key))
            ADD_FAILURE() << "items " << *other << " and " << row.id << " are both " << key;
        else
            seen.Add(key, row.id);
    };
    const Ref<backpack::item_s_Table> names = backpack::item_s_Table::singleton();
    const Ref<backpack::item_use_s_Table> useNames = backpack::item_use_s_Table::singleton();
    const List<Ref<backpack::item_ITEM>>& items = backpack::itemTable::singleton()->items();
    const List<Ref<backpack::item_use_ITEM>>& used = backpack::item_use_Table::singleton()->items();
    ASSERT_FALSE(items.IsEmpty() || used.IsEmpty());
    for (const Ref<backpack::item_ITEM>& row : items)
        note(*row, names->GetItemByID(row->id).get());
    for (const Ref<backpack::item_use_ITEM>& row : used)
        note(*row, useNames->GetItemByID(row->id).get());
}

// Two heroes with one figure, painting or head would look like one hero in the collection, a summon and a fight. The
// card and divination pictures are named by the model row's head, which no row's own check looks for.
TEST_F(SampleTablesTest, EveryHeroHasAFaceOfItsOwn) {
    StartClient();
    Dict<std::string, int> seen;
    const auto note = [&](int hero, const std::string& what, const std::string& name) {
        const std::string key = what + " " + name;
        if (const int* other = seen.Find(key))
            ADD_FAILURE() << "heroes " << *other << " and " << hero << " share the " << key;
        else
            seen.Add(key, hero);
    };
    const List<Ref<hero_ITEM>>& heroes = TableMgr::singleton()->_Hero->items();
    ASSERT_FALSE(heroes.IsEmpty());
    for (const Ref<hero_ITEM>& hero : heroes) {
        const Ref<model_ITEM> model = TableMgr::singleton()->_Model->GetItemByID(hero->model);
        ASSERT_TRUE(model) << "hero " << hero->id << " has no model row " << hero->model;
        note(hero->id, "model", std::to_string(hero->model));
        note(hero->id, "figure", model->prefabName);
        note(hero->id, "painting", model->paintingName);
        note(hero->id, "head", model->headimg);
        note(hero->id, "icon", hero->iconimg);
        for (const std::string& picture :
             {"UI/Dynamic/HeadIcon/" + hero->iconimg, "UI/Dynamic/CardIcon/" + model->headimg,
              "UI/Dynamic/Divine/" + model->headimg})
            EXPECT_TRUE(Assets::Get().Contains(picture)) << "hero " << hero->id << ": there is no " << picture;
    }
}

// Screens outside a fight play "stand" on any figure, and a fight the clips that its prefab names.
TEST_F(SampleTablesTest, EveryFigureHasTheClipsItsPrefabNames) {
    StartClient();
    const Ref<Node> shelf = Node::Create("Shelf");
    shelf->SetActive(false);
    for (const Ref<model_ITEM>& row : TableMgr::singleton()->_Model->items()) {
        SCOPED_TRACE(row->prefabName);
        const Ref<Template> prefab = Assets::Get().Load<Template>("Character/Prefabs/" + row->prefabName);
        ASSERT_TRUE(prefab);
        const Ref<BindRoleNode> bind = prefab->Instantiate(shelf)->Get<BindRoleNode>();
        ASSERT_TRUE(bind);
        EXPECT_TRUE(bind->m_aniNames.Contains("stand"));
        for (const std::string& clip : bind->m_aniNames)
            EXPECT_TRUE(Assets::Get().Contains("Character/Models/" + row->prefabName + "/Animations/" + clip)) << clip;
    }
}

/// A base, because the converter must have ended before the fixture's engine begins.
struct ConvertedSample {
    ~ConvertedSample() { Directory::Remove(output); }

    const std::string output = Directory::CreateTemporary();
    const bool converted = tool::ConvertTables({ContentDir(), output});
};

class BinaryTablesTest : protected ConvertedSample, public GameTest {};

TEST_F(BinaryTablesTest, GiveTheClientTheSameRowsAsTheTexts) {
    const auto encodeRows = [] {
        const Ref<TableMgr> tables = TableMgr::singleton();
        tables->WillReLoad(tables->blackStrings); // which the word filters have emptied
        tables->WillReLoad(tables->chatBlackStrings);
        EXPECT_TRUE(tables->LoadTables());
        const Ref<TestTableProto> rows = tables->TestProto();
        return std::pair(Serializer::ToBuff(rows->protoData), Serializer::ToBuff(rows->zhchProtoData));
    };
    ASSERT_TRUE(converted);
    StartClient();
    const auto fromText = encodeRows();

    Assets::Get().AddFolder(output);
    for (const char* table : {"reward", "droptemple", "stage", "npcgroup", "monster", "en/blank_str", "en/chatshield"})
        SetTable(table, "never read");
    Relogin();
    EXPECT_EQ(encodeRows(), fromText);
    EnterGame();
    // The stand-in's own reward table is set alike: the sample mails find none of their rows, each with its line.
    EXPECT_EQ(log.TakeErrors(),
              (std::vector<std::string>{"reward 1: the table has no such row; nothing of it is paid",
                                        "reward 2: the table has no such row; nothing of it is paid"}));
}

} // namespace
} // namespace game
