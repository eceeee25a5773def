/*
 * Loads and shows a hero in one of two forms: an illustration prefab under modelroot, or a
 * painting in a raw image. ChangeModel tries the prefab unless 2D is preferred, and falls back to
 * the painting when there is none. modelName is set before the waits and serves as the mark of the
 * newest request: each load compares its own name with it on return and gives way if they differ.
 */
#include "ui/widgets/cards/CardModel.h"

#include "engine/assets/Texture.h"
#include "engine/canvas/graphics/RawImage.h"
#include "framework/log/MyLog.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/pictures/UIResourceMgr.h"

namespace game {

namespace {

// The places in `targetUtil`.
constexpr int Illustration = 0;
constexpr int Painting = 1;

} // namespace

void CardModel::Describe(Class<CardModel>& c) {
    c.Base<UIItemWidget>();
    c.Implements<ICardModel>();
    c.Field<&CardModel::HeroLiHuiSprite>();
    c.Field<&CardModel::talkPoint>();
    c.Field<&CardModel::modelroot>();
    c.Field<&CardModel::targetUtil>();
    c.Field<&CardModel::showTime>();
}

void CardModel::Init() {
    if (std::exchange(bInited, true))
        return;
    heroLiHuiImg = HeroLiHuiSprite->Get<RawImage>();
    for (const Ref<AdjustTransformUtil>& framing : targetUtil)
        framing->SetEnabled(false);
}

void CardModel::DestroyImp() {
    UIItemWidget::DestroyImp();
    CancelHide();
    clickCallback = nullptr;
}

Task<bool> CardModel::ChangeModel(std::string name, bool priority2D) {
    Init();
    if (name == modelName)
        co_return false;
    // Wishes for the former model are dropped; those made during the load are kept for
    // SetModelObj.
    _colorTo.reset();
    _fadeFlage.reset();
    DropModel();
    modelName = name;

    Ref<Node> model;
    if (!priority2D)
        model = co_await resources()->AddGameInstanceAsSubObjectAsync("Lihui/Prefabs/" + name, modelroot);
    if (name != modelName) {
        DeleteInstance(model, true);
    } else if (model) {
        modelroot->SetName(name);
        model->SetName(name);
        heroLiHuiImg->SetTexture(nullptr);
        // After requests for a, b and a again, both loads of a can pass the name test, so the
        // second must remove the model the first one placed.
        DropModel();
        SetModelObj(model);
    } else {
        co_await LoadPainting(name);
    }
    co_return true;
}

void CardModel::ChangeModel(int resId, bool priority2D) {
    const Ref<model_ITEM> row = TableMgr::singleton()->_Model->GetItemByID(resId);
    if (!row)
        return MyLog::LogError("missing element in model resid = {0}", resId);
    // Stored only once the row is found, so an unknown id changes nothing.
    modelId = resId;
    ChangeModel(row->paintingName, priority2D);
}

Task<> CardModel::LoadPainting(std::string name) {
    heroLiHuiImg->SetEnabled(false);
    // Only the load holds the source, so that the wait is dropped with it.
    Task<> loaded;
    {
        const TaskSource<> source;
        loaded = source.task();
        UIResourceMgr::singleton()->LoadLiHuiImg(heroLiHuiImg, name, resources(), [source] { source.SetResult(); });
    }
    co_await loaded;
    // An illustration that arrived during the wait takes precedence over the painting.
    if (name != modelName || objModel)
        co_return;
    heroLiHuiImg->SetEnabled(true);
    SetActive(HeroLiHuiSprite, true);
    Frame(Painting);
}

void CardModel::DropModel() {
    DeleteInstance(std::exchange(objModel, nullptr), true);
}

void CardModel::SetModelObj(const Ref<Node>& o) {
    objModel = o;
    SetActive(HeroLiHuiSprite, false);
    Frame(Illustration);
    PlayLihuiAnim(LihuiAnim_Enum::initial, AniLayer::Base);
    PlayLihuiAnim(LihuiAnim_Enum::idle, AniLayer::Face);
    if (_colorTo)
        ColorTo(*_colorTo);
    if (_fadeFlage)
        FadeAnim(*_fadeFlage);
}

void CardModel::Frame(int form) {
    // Init switched the framings off; the form is an index into targetUtil, so that list needs
    // both entries.
    targetUtil[form]->SetEnabled(true);
    targetUtil[form]->ResetUI(false);
}

void CardModel::SetAdjustTransformType(AdjustType target) {
    // The exchange stores the new type and compares the old one, so ResetUI gets true only on a
    // change.
    for (const Ref<AdjustTransformUtil>& framing : targetUtil)
        framing->ResetUI(std::exchange(framing->adjustType, target) != target);
}

void CardModel::SetCardRaycast(bool bEnable) {
    for (const Ref<Graphic>& graphic : node()->GetAllBelow<Graphic>())
        graphic->hittable = bEnable;
}

void CardModel::OnPointerClick(const PointerEvent&) {
    Invoke(clickCallback, Ref<ICardModel>(this));
}

} // namespace game
