/*
 * Shows one hero's portrait and voice credit for the template id that the window is opened with.
 * Build starts the portrait's load and a routine that widens the view camera, and DestroyImp
 * narrows the camera again. While the window is enabled it also listens to the hero logic's
 * request to hide the decorations.
 */
#include "heroes/grow_up/ui/CardShowUI.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Camera.h"
#include "heroes/grow_up/api/Windows.h"
#include "heroes/grow_up/ui/HeroArtView.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/framing/AdjustTransformManager.h"
#include "ui/widgets/cards/ICardModel.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/ViewCameraMask.h"

namespace game::grow_up {

namespace {

constexpr int VoiceText = 853;
constexpr float PlaneDistance = 80;

} // namespace

void CardShowUI::Describe(Class<CardShowUI>& c) {
    c.Base<View>();
    c.Field<&CardShowUI::CVText>();
    c.Field<&CardShowUI::HeroLiHuiObj>();
    c.Field<&CardShowUI::HeroLiHuiAnimObj>();
    c.Field<&CardShowUI::playerRoot>();
    c.Field<&CardShowUI::hideObjs>();
    c.Field<&CardShowUI::greenBg>();
    c.Field<&CardShowUI::showUIBtn>();
    c.Method<&CardShowUI::CloseLiHuiClick>();
    c.Method<&CardShowUI::ShowHeroCardShowUI>();
}

void CardShowUI::CreateImp(const Value& value) {
    // A null value builds the window without a portrait; any other value is read as the template
    // id.
    Build(value.IsNull() ? std::nullopt : std::optional<int>(value.Get<int>()));
}

void CardShowUI::Build(std::optional<int> heroID) {
    if (heroID)
        LiHuiHero(*heroID);
    if (const Ref<Canvas> root = RootCanvas())
        root->SetPlaneDistance(PlaneDistance);
    StartRoutine(InitCamera());
}

Routine CardShowUI::InitCamera() {
    // The widening is tried again at the end of each frame until WidenViewCamera reports success,
    // since the flag is set from its result.
    while (!_initCamera) {
        co_await EndOfFrame();
        _initCamera = WidenViewCamera(*this);
    }
}

void CardShowUI::DestroyImp() {
    View::DestroyImp();
    NarrowViewCamera(*this);
}

void CardShowUI::OnEnable() {
    GetPlayerLogic<hero::IHeroLogic>()->OnHideHeroCardShowUI.Add<&CardShowUI::HideHeroCardShowUI>(this);
}

void CardShowUI::OnDisable() {
    // It also runs at a relogin's teardown, when the player has gone.
    if (const Ref<hero::IHeroLogic> heroes = FindPlayerLogic<hero::IHeroLogic>())
        heroes->OnHideHeroCardShowUI.Remove<&CardShowUI::HideHeroCardShowUI>(this);
}

// The portrait and the voice credit come from separate tables, so a missing row in one still lets
// the other show.
void CardShowUI::LiHuiHero(int resID) {
    const Ref<TableMgr> tables = TableMgr::singleton();
    if (const Ref<model_ITEM> model = tables && tables->_Model ? tables->_Model->GetItemByID(resID) : nullptr) {
        SetActive(HeroLiHuiObj, true);
        ShowHeroModel(model);
    }
    if (const Ref<Hero_s_Item> texts = tables && tables->_Heros ? tables->_Heros->GetItemByID(resID) : nullptr)
        SetText(CVText, ClientText(VoiceText, texts->cv));
}

Task<> CardShowUI::ShowHeroModel(Ref<model_ITEM> modelItem) {
    // A model that is already there is switched to the new painting, so the window keeps a single
    // card model.
    if (_playerLihui) {
        co_await _playerLihui->ChangeModel(modelItem->paintingName);
        co_return;
    }
    if (loading)
        co_return;
    // The task stays in the member after it ends, and its presence is what stops a second
    // creation.
    loading =
        GetPlayerLogic<hero::IHeroLogic>()->CreateCardModelByName(playerRoot, resources(), modelItem->paintingName);
    const Task<Ref<ICardModel>> made = *loading;
    const Ref<ICardModel> model = co_await made;
    // The window may have closed during the load, so its members are left alone then.
    if (IsDestroyed() || !model)
        co_return;
    _playerLihui = model;
    _playerLihui->SetAdjustTransformType(AdjustType::HeadGrowUpImage);
}

void CardShowUI::CloseLiHuiClick() {
    if (const Ref<UIMgr> windows = UIMgr::singleton())
        windows->Close(CardShowUIName);
}

void CardShowUI::HideHeroCardShowUI(bool showGreenBg) {
    HideForHeroArt(hideObjs, greenBg, showUIBtn, showGreenBg);
}

void CardShowUI::ShowHeroCardShowUI() {
    ShowAfterHeroArt(hideObjs, greenBg, showUIBtn);
}

} // namespace game::grow_up
