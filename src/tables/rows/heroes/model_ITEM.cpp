#include "tables/rows/heroes/model_ITEM.h"

#include "base/Parse.h"
#include "tables/AssertContont.h"
#include "tables/CellLists.h"
#include "tables/binding/Columns.h"

namespace game {

void model_ITEM::CollectCustomFields(Columns& c) {
    c.FieldTitle(id, "id");
    c.FieldTitle(prefabName, "prefabName");
    c.FieldTitle(modelScale, "modelScale");
    c.FieldTitle(modelRadius, "modelRadius");
    c.FieldTitle(modelHigh, "modelHigh");
    c.FieldTitle(headset, "headset");
    c.FieldTitle(headimg, "headimg");
    c.FieldTitle(paintingName, "paintingName");
    c.FieldTitle(bindActions, "bindActions");
    c.FieldTitle(noBindEffectActions, "noBindEffectActions");
    c.FieldTitle(speakid, "speakid");
}

void model_ITEM::Init(TableInitType initType) {
    TableItem::Init(initType);
    m_bindActions = CommonUtils::SplitArrayInt(bindActions);
    speakIDs = CommonUtils::SplitArrayInt(speakid);

    const List<std::string> pieces = CommonUtils::SplitArray(noBindEffectActions);
    if (pieces.Count() != 2)
        return;
    bindEffectID = ParseIntOr(pieces[0], 0);
    for (const std::string& action : CommonUtils::SplitArray(pieces[1], '|'))
        noBindEffectAction.Add(action);
}

void model_ITEM::CheckImp(AssertContont& check) {
    if (check.initType() != TableInitType::Client)
        return;
    // What the screens that show this figure load: the fighter, its illustration and painting, and its head; and
    // what a fight loads for its ultimate: the painting and the effect of the gathering power.
    check.CheckModel("Character\\Prefabs\\" + prefabName, "prefabName");
    check.CheckModel("Lihui\\Prefabs\\" + paintingName, "paintingName");
    check.CheckTexture("Texture\\RoleImg\\" + paintingName, "paintingName");
    check.CheckEffect("Effect\\" + paintingName + "_ult_ready", "paintingName");
    check.CheckTexture("UI\\Dynamic\\HeadIcon\\" + headimg, "headimg");
}

} // namespace game
