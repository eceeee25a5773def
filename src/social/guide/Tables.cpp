/*
 * Binds the columns of the tutorial's tables to fields, and derives from them the chains that the
 * tutorial runs along. The data builds up in layers: guideNode rows split their id lists, guide
 * rows follow the links between those steps, and guide_Table links the guides into one line. Each
 * layer reads the one before, so guideNode has to be loaded ahead of guide. GetStepGuideNode and
 * GetNextStepGuideNode then only read the finished chains.
 */
#include "social/guide/Tables.h"

#include "base/Format.h"
#include "social/guide/api/GuideEnum.h"
#include "tables/AssertContont.h"
#include "tables/CellLists.h"
#include "tables/binding/Columns.h"

namespace game::guide {

using CommonUtils::SplitArrayInt;

void guideNode_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(cIDs, "cIDs");
    c.FieldTitle(eventIDs, "eventIDs");
    c.FieldTitle(triggerID, "triggerID");
    c.FieldTitle(guideUIType, "guideUIType");
    c.FieldTitle(guideDirect, "guideDirect");
    c.FieldTitle(isServerSave, "isServerSave");
    c.FieldTitle(jumpGuideID, "jumpGuideID");
    c.FieldTitle(rewardID, "rewardID");
    c.FieldTitle(offlinegoonID, "offlinegoonID");
    c.FieldTitle(onlyName, "onlyName");
    // Title and field differ here: this is the next step within the same guide, while jumpGuideID
    // names another guide.
    c.FieldTitle(jumpGuideNodeID, "nextGuideNodeID");
    c.FieldTitle(endLockTipID, "endLockTipID");
    c.FieldTitle(isBubble, "isBubble");
    c.FieldTitle(bubbleClickEnd, "bubbleClickEnd");
    c.FieldTitle(bubbleEndCIDs, "bubbleEndCIDs");
}

void guideNode_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    conditionArr = SplitArrayInt(cIDs);
    eventArr = SplitArrayInt(eventIDs);
    endConditionArr = SplitArrayInt(bubbleEndCIDs);
    // A step that leads to another guide or has an offlinegoonID is marked for saving whatever its
    // column says: a row with isServerSave 0 and jumpGuideID 2 ends up with 1.
    if (jumpGuideID > 0 || offlinegoonID > 0)
        isServerSave = 1;
}

void guideNode_ITEM::CheckImp(AssertContont& check) {
    if (check.initType() != TableInitType::Server)
        return;
    const auto checkReference = [&](const char* table, int rowId) {
        if (rowId > 0)
            check.CheckTable(table, rowId);
    };
    checkReference("guide", jumpGuideID);
    checkReference("guideNode", offlinegoonID);
    checkReference("guideNode", jumpGuideNodeID);
    checkReference("reward", rewardID);
    checkReference("guideNodeTip", endLockTipID);
    check.CheckEnum<GuideEnum::Direct>(ToText(guideDirect), "guideDirect");
}

// The value is true for each id in it, so the keys alone carry the meaning, in the form that
// GuideManager::GuideBubbles takes.
Dict<int, bool> guideNode_Table::GetBubbleIDs() {
    Dict<int, bool> ids;
    for (const Ref<guideNode_ITEM>& row : items())
        if (row->isBubble > 0)
            ids.Set(row->id, true);
    return ids;
}

void guide_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.ArrayTitles(nodes, {"nodeID0"});
}

void guide_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    // Only the first positive entry starts the chain; the others do not become steps by being
    // listed. With nodes {0, 5, 9}, nodeIDs is {5, 9} and the walk starts at 5, reaching 9 only if
    // the links lead there.
    nodeIDs = nodes.FindAll([](int nodeId) { return nodeId > 0; });
    for (int next = nodeIDs.IsEmpty() ? 0 : nodeIDs.First(); next > 0;) {
        const Ref<guideNode_ITEM> row = guideNode_Table::singleton()->GetItemByID(next);
        // The test for a repeated row is what ends a circular chain: links 5 to 6 to 5 give the
        // steps 5 and 6, where the loop would otherwise never finish.
        if (!row || guideNodes.Contains(row))
            break;
        guideNodes.Add(row);
        next = row->jumpGuideNodeID;
    }
}

void guide_ITEM::CheckImp(AssertContont& check) {
    if (check.initType() == TableInitType::Server)
        for (const int nodeId : nodeIDs)
            check.CheckTable("guideNode", nodeId);
}

void guide_Table::InitImp(TableInitType initType) {
    SingletonTable::InitImp(initType);
    guideIDs.Clear();
    // Only the last step's jumpGuideID extends the line, and a guide without steps ends it. If
    // guide 1 jumps to 2 and 2 back to 1, the line is 1, 2 and the walk stops at the repeat.
    for (int next = FirstGuide; next > 0 && !guideIDs.Contains(next);) {
        const Ref<guide_ITEM> guide = GetItemByID(next);
        if (!guide)
            break;
        guideIDs.Add(next);
        next = guide->guideNodes.IsEmpty() ? 0 : guide->guideNodes.Last()->jumpGuideID;
    }
}

Ref<guideNode_ITEM> guide_Table::GetStepGuideNode(int id, int step) {
    const Ref<guide_ITEM> guide = GetItemByID(id);
    return guide && guide->guideNodes.HasIndex(step) ? guide->guideNodes[step] : nullptr;
}

// Stays in the guide while it has a further step, and only then looks at the jump, so a
// jumpGuideID on an earlier step has no effect here. With three steps in guide 1, the last jumping
// to guide 2, (1, 1) gives (1, 2) and (1, 2) gives (2, 0). An unknown place, or a jump to a guide
// without steps, gives id 0.
guide_Table::Step guide_Table::GetNextStepGuideNode(int id, int step) {
    const Ref<guideNode_ITEM> row = GetStepGuideNode(id, step);
    if (!row)
        return {};
    if (const Ref<guideNode_ITEM> next = GetStepGuideNode(id, step + 1))
        return {id, step + 1, next};
    if (row->jumpGuideID < 1)
        return {-1, 0, nullptr};
    const Ref<guideNode_ITEM> first = GetStepGuideNode(row->jumpGuideID, 0);
    return first ? Step{row->jumpGuideID, 0, first} : Step{};
}

void guideEvent_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(eventType, "eventType");
    c.FieldTitle(eventParams, "params");
}

void guideEvent_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    paramArr = SplitArrayInt(eventParams);
}

void guideTrigger_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(triggerType, "triggerType");
    c.FieldTitle(triggerParams, "params");
}

void guideTrigger_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    paramArr = SplitArrayInt(triggerParams);
}

void guideNodeTip_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(guideLockTime, "guideLockTime");
    c.FieldTitle(showTime, "showTime");
}

// This row type serves both guideNode_s and guideNodeTip_s, so a column added here applies to both
// tables.
void GuideText_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(guideMsg, "guideMsg");
}

} // namespace game::guide
