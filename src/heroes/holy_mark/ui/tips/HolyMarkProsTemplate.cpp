/*
 * Draws the property lines of a mark, the main ones from its table row and the others from the
 * mark's own list. SetData fills the lines already under each content node in order and adds
 * widgets only when these run out, so the same tip can be filled again for another mark.
 * AddSubData and SetSubData do this for a single line, one with a new widget and one with an
 * existing child. Both end in HolyMarkProsTemplateItem, which can look like a property, an empty
 * line or the wenhao line.
 */
#include "heroes/holy_mark/ui/tips/HolyMarkProsTemplate.h"

#include "battle/rules/properties/PlaceFightEnum.h"
#include "heroes/holy_mark/HolyMarkPublic.h"
#include "heroes/holy_mark/Tables.h"
#include "heroes/holy_mark/api/IHolyMarkLogic.h"
#include "shell/player/Player.h"

namespace game::holy_mark {
namespace {

constexpr const char* LinePicture = "UI/Dynamic/Holymark/holymark_shuxing_";
constexpr int TitleTextBase = 870;
constexpr int EmptyTitle = 811;
constexpr int RisingValue = 2613;
constexpr int FallingValue = 2614;

// Null both for a null node and for a node without the line component.
Ref<HolyMarkProsTemplateItem> LineOf(const Ref<Node>& node) {
    return node ? node->Get<HolyMarkProsTemplateItem>() : nullptr;
}

} // namespace

void HolyMarkProsTemplateItem::Describe(Class<HolyMarkProsTemplateItem>& c) {
    c.Base<UIItemWidget>();
    c.Field<&HolyMarkProsTemplateItem::bg>();
    c.Field<&HolyMarkProsTemplateItem::star>();
    c.Field<&HolyMarkProsTemplateItem::titleText>();
    c.Field<&HolyMarkProsTemplateItem::valueText>();
    c.Field<&HolyMarkProsTemplateItem::infoObj>();
    c.Field<&HolyMarkProsTemplateItem::wenhao>();
}

// Sets the visibility of infoObj and wenhao each time, because lines are reused. With isWenHao the
// type, value and quality are not read.
void HolyMarkProsTemplateItem::SetData(int proType, double value, int quality, bool bStar, bool isWenHao) {
    SetPicture(bg, std::string(LinePicture) + (isWenHao ? "kong" : std::to_string(quality)));
    SetActive(infoObj, !isWenHao);
    SetActive(wenhao, isWenHao);
    if (isWenHao)
        return;
    SetActive(star, bStar);
    const auto type = battle::ProType{proType};
    // The quality picks the text: quality 3 uses client text 873, with the property's own message
    // put in.
    SetText(titleText, ClientText(quality + TitleTextBase, battle::PlaceFightEnum::GetProMsg(type, -1, "")));
    // Zero counts as rising: 0 and 5 use text 2613, and -5 uses 2614.
    SetText(valueText,
            ClientText(value >= 0 ? RisingValue : FallingValue, battle::PlaceFightEnum::GetProValue(type, value)));
}

// Has the same "kong" picture as the wenhao line but keeps infoObj on to show the empty title. The
// star and the value are cleared because a reused line may still hold them.
void HolyMarkProsTemplateItem::SetEmptyData() {
    SetPicture(bg, std::string(LinePicture) + "kong");
    SetActive(infoObj, true);
    SetActive(star, false);
    SetText(titleText, ClientText(EmptyTitle));
    SetText(valueText, "");
    SetActive(wenhao, false);
}

void HolyMarkProsTemplate::AddSubData(UIItemWidget& owner, const Ref<Node>& parent, const Ref<DBHolyMarkData>& mark,
                                      const Ref<SubAttrData>& item, bool isWenHao) {
    if (!parent)
        return;
    // A missing mark or item asks for an empty line, whereas an unknown attribute or colour id
    // below adds nothing at all.
    if (!mark || !item) {
        owner.AddWidget<HolyMarkProsTemplateItem>(LinePath, parent)->SetEmptyData();
        return;
    }
    const Ref<subattr_ITEM> attr = subattr_Table::Find(item->subattr_id);
    const Ref<subattr_color_ITEM> color = subattr_color_Table::Find(item->subattr_color_id);
    if (!attr || !color)
        return;
    owner.AddWidget<HolyMarkProsTemplateItem>(LinePath, parent)
        ->SetData(attr->attr_type, HolyMarkPublic::GetProsByID(*mark, item), color->rarity, attr->bRare(), isWenHao);
}

// The child is switched on because an earlier use may have hidden it. With an unknown attribute or
// colour id it is left untouched, so SetData checks the ids before it calls.
void HolyMarkProsTemplate::SetSubData(UIItemWidget&, const Ref<Node>& child, const Ref<DBHolyMarkData>& mark,
                                      const Ref<SubAttrData>& item, bool isWenHao) {
    if (!child)
        return;
    const Ref<HolyMarkProsTemplateItem> line = LineOf(child);
    if (!mark || !item) {
        child->SetActive(true);
        if (line)
            line->SetEmptyData();
        return;
    }
    const Ref<subattr_ITEM> attr = subattr_Table::Find(item->subattr_id);
    const Ref<subattr_color_ITEM> color = subattr_color_Table::Find(item->subattr_color_id);
    if (!attr || !color)
        return;
    child->SetActive(true);
    if (line)
        line->SetData(attr->attr_type, HolyMarkPublic::GetProsByID(*mark, item), color->rarity, attr->bRare(),
                      isWenHao);
}

void HolyMarkProsTemplate::SetData(UIItemWidget& owner, const Ref<Node>& mainProsContent,
                                   const Ref<Node>& subProsContent, const Ref<backpack::IItem>& data) {
    const Ref<holymark_ITEM> row = data ? holymark_Table::Find(data->I_templateID()) : nullptr;
    const Ref<DBHolyMarkData> mark = row ? GetPlayerLogic<IHolyMarkLogic>()->GetHolyMarkData(data->I_UUID()) : nullptr;
    // Without a table row or mark data both contents keep the lines they have.
    if (!mark)
        return;
    if (mainProsContent) {
        int i = 0;
        for (; i < row->mainPros.Count(); ++i) {
            // Three main properties over two children reuse both and add one widget. One property
            // over four children fills child 0, and the loop below hides children 1 to 3.
            const Ref<Node> child = i < mainProsContent->childCount() ? mainProsContent->children()[i] : nullptr;
            const Ref<HolyMarkProsTemplateItem> line =
                child ? LineOf(child) : owner.AddWidget<HolyMarkProsTemplateItem>(LinePath, mainProsContent);
            line->node()->SetActive(true);
            // Main values come straight from the table and take the row's rarity as their quality,
            // without a star. The other lines have their value computed from the mark, and take
            // rarity and star from their own colour and attribute rows.
            line->SetData(row->mainPros[i].main_type, row->mainPros[i].main_value, row->rarity, false, false);
        }
        for (; i < mainProsContent->childCount(); ++i)
            mainProsContent->children()[i]->SetActive(false);
    }
    if (!subProsContent)
        return;
    int used = 0;
    for (const Ref<SubAttrData>& line : mark->prosList) {
        // Skipped before it is counted, so an unknown line leaves no gap: of A, unknown and B, B
        // goes to place 1.
        if (!line || !subattr_Table::Find(line->subattr_id) || !subattr_color_Table::Find(line->subattr_color_id))
            continue;
        if (used < subProsContent->childCount())
            SetSubData(owner, subProsContent->children()[used], mark, line, false);
        else
            AddSubData(owner, subProsContent, mark, line, false);
        ++used;
    }
    // subattr_type sets the least number of lines. With four entries and two known lines, places 2
    // and 3 become empty lines; with four or more known lines nothing is added.
    for (; used < row->subattr_type.Count(); ++used) {
        if (used < subProsContent->childCount())
            SetSubData(owner, subProsContent->children()[used], nullptr, nullptr, false);
        else
            AddSubData(owner, subProsContent, nullptr, nullptr, false);
    }
}

} // namespace game::holy_mark
