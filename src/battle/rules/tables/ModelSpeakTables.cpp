/*
 * Turns the packed text cells of speech and face rows into lists and frame maps while the rows are
 * initialised, so that later look-ups need no parsing. Speech rows are split one by one, whereas
 * face rows are also indexed by model and action. A face look-up then draws one of the row's maps
 * at random.
 */
#include "battle/rules/tables/ModelSpeakTables.h"

#include "base/Text.h"
#include "framework/BaseRandom.h"
#include "framework/log/MyLog.h"
#include "tables/CellLists.h"
#include "tables/binding/Columns.h"

namespace game::battle {
namespace {

std::string WithoutSpaces(std::string_view text) {
    return Replace(text, " ", "");
}

/// "1-2|5-3" gives {1: 2, 5: 3}. A part that is not a pair is logged and skipped.
FaceFrames ReadFaceText(const modelFace_ITEM& row, int index) {
    FaceFrames frames;
    // A frame named twice keeps its last face: "1-2|1-4" gives {1: 4}. If no part is a pair, the
    // map comes back empty, and InitItem still adds it as a choice.
    for (const std::string& part : Split(row.frameFaceArr[index], '|')) {
        const List<int> fields = CommonUtils::SplitArrayInt(part, '-');
        if (fields.Count() == 2)
            frames.Set(fields[0], fields[1]);
        else
            MyLog::LogError("model name ： {0} frameFaceIndex{1}data error！", row.pName, index);
    }
    return frames;
}

} // namespace

void modelspeak_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(type, "type");
    c.FieldTitle(typeparam, "typeparam");
    c.FieldTitle(probability, "probability");
}

void modelspeak_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    typeparams.Clear();
    // "3 # 7" loses its spaces and gives {3, 7}; a null cell leaves the list empty.
    if (!typeparam.IsNull())
        typeparams = CommonUtils::SplitArrayInt(WithoutSpaces(typeparam.str()));
}

void modelspeak_s_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(content, "content");
}

void modelspeak_s_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    contens.Clear();
    // Spaces within a line go as well: "Go on#Stop" gives "Goon" and "Stop".
    if (!content.IsNull())
        contens = CommonUtils::SplitArray(WithoutSpaces(content.str()));
}

void modelFace_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(pName, "pName");
    c.FieldTitle(aName, "aName");
    c.ArrayTitles(frameFaceArr, {"frameFace{0}"}, 4);
    c.FieldTitle(randomTime, "randomTime");
}

void modelFaceTable::InitItem(modelFace_ITEM& row, TableInitType initType) {
    row.Init(initType);
    row.frameEvents.Clear();
    for (int i = 0; i < row.frameFaceArr.Count(); ++i)
        if (!row.frameFaceArr[i].empty())
            row.frameEvents.Add(ReadFaceText(row, i));
    AddFaceData(row.pName + "-" + row.aName, &row);
}

void modelFaceTable::InitImp(TableInitType) {
    // A row is otherwise built by the first look-up of its id, and the faces are looked up by name.
    ProcessAllDatas();
}

void modelFaceTable::AddFaceData(const std::string& id, const Ref<modelFace_ITEM>& item) {
    items.Set(id, item);
}

std::optional<FaceFrames> modelFaceTable::GetFaceData(const std::string& pn, const std::string& an,
                                                      float& rTime) const {
    // Cleared first, so a caller that gets no map never sees an old time.
    rTime = 0;
    const Ref<modelFace_ITEM>* row = items.Find(pn + "-" + an);
    if (!row || (*row)->frameEvents.IsEmpty())
        return std::nullopt;
    rTime = (*row)->randomTime;
    // The check for an empty list above ensures that there is at least one map to draw from.
    return (*row)->frameEvents[BaseRandom::Next((*row)->frameEvents.Count())];
}

} // namespace game::battle
