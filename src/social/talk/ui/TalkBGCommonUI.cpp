/*
 * Fills the backdrop's three places: the scene picture and a portrait on either side. Callers may
 * give a short scene name or a full path, and a portrait name or a model id; each short form is
 * resolved and passed to the fuller one. Portraits arrive asynchronously through one shared
 * coroutine, while a place missing from the template is skipped.
 */
#include "social/talk/ui/TalkBGCommonUI.h"

#include "base/Class.h"
#include "framework/log/MyLog.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/widgets/UIItemWidgetCreator.h"
#include "ui/widgets/cards/ICardModel.h"

namespace game::talk {
namespace {

constexpr const char* BgFolder = "Texture/Bg/";

} // namespace

void TalkBGCommonUI::Describe(Class<TalkBGCommonUI>& c) {
    c.Base<UIItemWidget>();
    c.Implements<ITalkBGCommonUI>();
    c.Field<&TalkBGCommonUI::SceneBG>();
    c.Field<&TalkBGCommonUI::heroRight>();
    c.Field<&TalkBGCommonUI::heroLeft>();
}

void TalkBGCommonUI::SetSceneBG(const std::string& scene) {
    // "town" becomes "Texture/Bg/town"; a path that already has its folder belongs in
    // SetSceneBG_Detail.
    SetSceneBG_Detail(BgFolder + scene);
}

void TalkBGCommonUI::SetSceneBG_Detail(const std::string& scene) {
    if (SceneBG)
        resources()->LoadImage(SceneBG, scene, std::string());
}

void TalkBGCommonUI::SetRightPeopleByModelID(int modelID) {
    const Ref<model_ITEM> row = TableMgr::singleton()->_Model->GetItemByID(modelID);
    if (!row) {
        MyLog::LogError("Model Item is null,modelDI:{0}", modelID);
        return;
    }
    // The model row only supplies the portrait's name. An unknown id has returned above, leaving
    // the right side as it was.
    SetPerson_RightAsync(row->paintingName);
}

Task<> TalkBGCommonUI::SetPerson_LeftAsync(std::string path) {
    return SetPersonAsync(heroLeft, std::move(path));
}

Task<> TalkBGCommonUI::SetPerson_RightAsync(std::string path) {
    return SetPersonAsync(heroRight, std::move(path));
}

// Anchor and path are taken by value because they must outlive the caller's arguments while the
// coroutine is suspended.
Task<> TalkBGCommonUI::SetPersonAsync(Ref<Node> anchor, std::string path) {
    if (!anchor)
        co_return;
    const Ref<ICardModel> model = co_await UIItemWidgetCreator::CreateCardModelByName(anchor, resources(), path);
    if (model)
        model->SetAdjustTransformType(AdjustType::TalkImage);
}

} // namespace game::talk
