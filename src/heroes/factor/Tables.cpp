/*
 * Ties the factor tables to their row types: the columns that fill each field, the checks on the
 * rows, and the queueing with the table manager. Ids lead from a plan to its links and from a link
 * to its factors, and the checks confirm that each of these targets exists, so the board rules can
 * follow them. Tables::Load puts the tables in the queue, and the lookups depend on it. Factor and
 * fragment rows also serve the backpack as item templates, through the getters at the end.
 */
#include "heroes/factor/Tables.h"

#include "base/Format.h"
#include "economy/backpack/api/BackPackPublicPlugin.h"
#include "tables/AssertContont.h"
#include "tables/TableMgr.h"
#include "tables/binding/Columns.h"

namespace game::factor {

// In slot order: CheckImp reports a bad factors[i] under the name at the same index.
const std::array<const char*, 5> factor_link_ITEM::factorsNames{"factor1_id", "factor2_id", "factor3_id", "factor4_id",
                                                                "factor5_id"};

// In step order, three nid columns and then one sid column. A board's step, counted from 0,
// indexes the list built from these names, so step 3 reads factor_link_sid1 and step 4
// factor_link_nid4. Moving a name would change the link of boards at that step.
const std::array<const char*, 16> factor_mod_ITEM::factor_linksNames{
    "factor_link_nid1",  "factor_link_nid2",  "factor_link_nid3",  "factor_link_sid1",
    "factor_link_nid4",  "factor_link_nid5",  "factor_link_nid6",  "factor_link_sid2",
    "factor_link_nid7",  "factor_link_nid8",  "factor_link_nid9",  "factor_link_sid3",
    "factor_link_nid10", "factor_link_nid11", "factor_link_nid12", "factor_link_sid4"};

void factor_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(iconset, "iconset");
    c.FieldTitle(iconimg, "iconimg");
    c.FieldTitle(frameset, "frameset");
    c.FieldTitle(frameimg, "frameimg");
    c.FieldTitle(rarity, "rarity");
    c.FieldTitle(rank, "rank");
    c.FieldTitle(level_lim, "level_lim");
    c.FieldTitle(ap, "ap");
    c.FieldTitle(hp, "hp");
    c.FieldTitle(ap_a, "ap_a");
    c.FieldTitle(hp_a, "hp_a");
    c.FieldTitle(stack, "stack");
    c.FieldTitle(access_type, "access_type");
    // Binds all three material groups, used or not; Init picks out those that name an item.
    c.ClassTitles(_CombinItems, 3, [&](CombinItem& item, int n) {
        c.FieldTitle(item.itemtype, {"itemtype{0}", n});
        c.FieldTitle(item.item, {"item{0}", n});
        c.FieldTitle(item.count, {"amount{0}", n});
    });
}

// Keeps the order of the groups and drops those without an item: items 501, 0 and 502 leave two
// entries. Counts are not filtered, so a negative one reaches the synthesis rule, which refuses
// it. Clearing first keeps a repeated call from doubling the recipe.
void factor_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    CombinItems.Clear();
    for (const CombinItem& item : _CombinItems)
        if (item.item > 0)
            CombinItems.Add(item);
}

// A stack of 0 fails as well as a negative one, and the factor needs a text row under its own id.
void factor_ITEM::CheckImp(AssertContont& check) {
    check.Grate(static_cast<float>(stack), 0, std::string("因子:") + TableMgr::DataError() + " stack 数量必须大于0");
    check.True(factor_s_Table::Find(id) != nullptr,
               Format("因子:{0}字段:id数据:{1}在factor_s表不存在", TableMgr::DataError(), id));
}

void factor_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(name, "name");
    c.FieldTitle(tips, "tips");
}

void factor_link_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(rank, "rank");
    c.ArrayTitles(factors, {factorsNames[0], factorsNames[1], factorsNames[2], factorsNames[3], factorsNames[4]});
    c.FieldTitle(ap, "ap");
    c.FieldTitle(hp, "hp");
    c.FieldTitle(ap_a, "ap_a");
    c.FieldTitle(hp_a, "hp_a");
}

void factor_link_ITEM::CheckImp(AssertContont& check) {
    check.True(factor_link_s_Table::Find(id) != nullptr,
               Format("因子链:{0}字段:id数据:{1}在factor_link_s表不存在", TableMgr::DataError(), id));
    // The second bound keeps i within the five names, should the list ever be longer.
    for (int i = 0; i < factors.Count() && i < static_cast<int>(factorsNames.size()); ++i)
        check.True(
            factor_Table::Find(factors[i]) != nullptr,
            Format("因子:{0}字段:{1}数据:{2}在factor表不存在", TableMgr::DataError(), factorsNames[i], factors[i]));
}

void factor_link_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(name, "name");
}

// Adds one entry for each name, so factor_links[i] belongs to column i and the list has 16
// entries. Without the Clear a second call would make it 32 and break that match.
void factor_mod_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    factor_links.Clear();
    for (const char* title : factor_linksNames)
        c.FieldTitle(factor_links.Add(0), title);
}

// Indexing the names by i relies on CollectCustomFields adding one link for each name. There is no
// exception for an unused step: a 0 is looked up like any other id.
void factor_mod_ITEM::CheckImp(AssertContont& check) {
    for (int i = 0; i < factor_links.Count(); ++i)
        check.True(factor_link_Table::Find(factor_links[i]) != nullptr,
                   Format("因子:{0}字段:{1}数据:{2}在factor_link表不存在!", TableMgr::DataError(),
                          factor_linksNames[static_cast<size_t>(i)], factor_links[i]));
}

void factor_piece_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(rarity, "rarity");
    c.FieldTitle(iconset, "iconset");
    c.FieldTitle(iconimg, "iconimg");
    c.FieldTitle(frameset, "frameset");
    c.FieldTitle(frameimg, "frameimg");
    c.FieldTitle(stack, "stack");
    c.FieldTitle(usepath, "usepath");
    c.FieldTitle(getpath, "getpath");
    c.FieldTitle(access_type, "access_type");
}

void factor_piece_ITEM::CheckImp(AssertContont& check) {
    check.Grate(static_cast<float>(stack), 0,
                std::string("因子碎片:") + TableMgr::DataError() + " stack 数量必须大于0");
}

void factor_piece_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(name, "name");
    c.FieldTitle(tips, "tips");
}

// The factor_Table instance stands for all seven tables, so a table added here is skipped too once
// that one exists.
void Tables::Load() {
    // Once per start; the table manager forgets nothing between the calls of one start.
    if (factor_Table::singleton())
        return;
    const Ref<TableMgr> tables = TableMgr::singleton();
    tables->WillLoadPublic<factor_Table>("factor");
    tables->WillLoadPublic<factor_mod_Table>("factor_mod");
    tables->WillLoadPublic<factor_link_Table>("factor_link");
    tables->WillLoadPublic<factor_piece_Table>("factor_piece");
    // The three text tables go through the localized queue, the four rule tables through the
    // public one.
    tables->WillLoadLocalized<factor_s_Table>("factor_s");
    tables->WillLoadLocalized<factor_link_s_Table>("factor_link_s");
    tables->WillLoadLocalized<factor_piece_s_Table>("factor_piece_s");
}

// Each kind of item gets a pair of getters, the first for its rule row and the second for its text
// row. They look the row up when called, so no row is held here.
void Tables::RegisterItemTemplates() {
    const Ref<backpack::BackPackPublicPlugin> backpack = backpack::BackPackPublicPlugin::singleton();
    backpack->RegisterItemTemplates(backpack::ItemType::Item_Factor, &GetTemplateFactor, &GetSTemplateFactor);
    backpack->RegisterItemTemplates(backpack::ItemType::Item_Factor_Fragment, &GetTemplateFactorFragment,
                                    &GetSTemplateFactorFragment);
}

// Null for an id without a row.
Ref<backpack::IITemTemplate> Tables::GetTemplateFactor(int id) {
    return factor_Table::Find(id);
}

Ref<backpack::IITemSTemplate> Tables::GetSTemplateFactor(int id) {
    return factor_s_Table::Find(id);
}

// Fragments have a table of their own, so one number can name both a factor and a fragment; the
// item type decides which getter applies.
Ref<backpack::IITemTemplate> Tables::GetTemplateFactorFragment(int id) {
    return factor_piece_Table::Find(id);
}

Ref<backpack::IITemSTemplate> Tables::GetSTemplateFactorFragment(int id) {
    return factor_piece_s_Table::Find(id);
}

} // namespace game::factor
