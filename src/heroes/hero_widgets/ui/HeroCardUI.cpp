/*
 * Draws the card of an owned hero from the hero's live record and table row, and handles its tap,
 * its new-hero mark and its place in the scene. SetData fills the labels, art, stars and quality
 * frames, then decides on the mark; the camera and viewport should be set before it, since the
 * mark's shine takes them at that moment. The mark goes away either by the hero logic's event or
 * through HideNew. Most parts are optional and are skipped when the template lacks them.
 */
#include "heroes/hero_widgets/ui/HeroCardUI.h"

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/RawImage.h"
#include "framework/log/MyLog.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/api/Windows.h"
#include "heroes/hero_widgets/ui/HeroCardShared.h"
#include "heroes/hero_widgets/ui/HeroStarGroup.h"
#include "shell/player/Player.h"
#include "tables/rows/heroes/HeroTable.h"
#include "ui/core/Setters.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/red_points/RedPointParent.h"
#include "ui/widgets/layout/EffectInRect.h"
#include "ui/widgets/text/MillionText.h"

namespace game::hero_widgets {

namespace {

constexpr const char* NewHeroShine = "Ui_NewHeroShine_Ty_01";

void LoadQuality(const Ref<Image>& image, const char* prefix, int quality) {
    if (image)
        UIResourceMgr::singleton()->LoadQualityHeroCardImg(image, Numbered(prefix, quality));
}

} // namespace

void HeroCardUI::Describe(Class<HeroCardUI>& c) {
    c.Base<UIItemWidget>();
    c.Implements<IHeroCard>();
    c.Implements<IOwnedHeroCard>();
    c.Implements<IDragItem>();
    c.Field<&HeroCardUI::qualityCardBg>();
    c.Field<&HeroCardUI::qualityCardDi>();
    c.Field<&HeroCardUI::qualityQuanQuan>();
    c.Field<&HeroCardUI::qualityKuang>();
    c.Field<&HeroCardUI::qualitySign>();
    c.Field<&HeroCardUI::jobImg>();
    c.Field<&HeroCardUI::level>();
    c.Field<&HeroCardUI::HeroImg>();
    c.Field<&HeroCardUI::heroNameTxt>();
    c.Field<&HeroCardUI::starTrans>();
    c.Field<&HeroCardUI::animRoot>();
    c.Field<&HeroCardUI::RedPointParent>();
    c.Field<&HeroCardUI::newSign>();
    c.Field<&HeroCardUI::BattleValueTxt>();
    c.Field<&HeroCardUI::mainImg>();
    c.Field<&HeroCardUI::effectInRect>();
    c.Field<&HeroCardUI::InBattleSign>();
    c.Method<&HeroCardUI::HeroCardClick>();
}

// The star group is made once here and refilled by each SetData; a template without starTrans
// shows no stars.
void HeroCardUI::OnCreate() {
    UIItemWidget::OnCreate();
    if (starTrans)
        heroStarGroup = AddWidget<HeroStarGroup>(HeroStarGroupPath, starTrans);
}

// When the lookup gives no hero, the other overload logs it and the card keeps its former content.
void HeroCardUI::SetData(Guid id) {
    SetData(GetPlayerLogic<hero::IHeroLogic>()->GetHero(id));
}

void HeroCardUI::SetData(const Ref<hero::IHero>& value) {
    // The check comes before any field is written, so a null hero leaves the previous one fully on
    // show.
    if (!value) {
        MyLog::LogError("HeroCardUI-InitInfo-Hero为空");
        return;
    }
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    hero = value;
    guid = value->guid();
    const int heroID = value->resID();
    SetActive(InBattleSign, heroes->IsHeroInBattleTeam(heroID));
    // Each fill with a new hero listens once more; the mark's removal, or HideNew, lets go of one.
    if (heroes->NewHeros().Contains(heroID))
        heroes->RemoveNewHeroEvent.Add<&HeroCardUI::HideNewSign>(this);
    // Taken again on each fill, so filling the card while it hangs under another node records that
    // node as the original parent.
    OriParent = node()->parent();

    // Without a record the level reads 0, and the stars further down keep their former value.
    const Ref<hero::DBHero> record = value->dbHero();
    SetText(level, record ? record->dbLevel() : 0);
    SetText(heroNameTxt, value->name());
    SetText(BattleValueTxt, MillionText::GetMillionValue(value->BattleValue()));
    // Without a table row the art and the job icon are not touched, so a reused card keeps those
    // of its previous hero.
    if (const Ref<hero_ITEM> row = HeroTable::Find(heroID)) {
        LoadCardArt(heroID, HeroImg, *this);
        UIResourceMgr::singleton()->LoadImg(jobImg, Numbered("herojob_", row->job), UIResourceMgr::HEROJOB_PATH);
    }
    if (heroStarGroup && record)
        heroStarGroup->SetData(record->dbStarLevel());
    SetQualityHeadBg(value->quality());
    ShowNewSign(heroes && heroes->NewHeros().Contains(heroID));
}

void HeroCardUI::ShowNewSign(bool isNew) {
    SetActive(newSign, isNew);
    // The shine is created under newSign, so a child there means it already exists; without this
    // check each refill of a recycled card would add another.
    if (!isNew || !newSign || newSign->childCount() > 0)
        return;
    if (const Ref<UIEffect> shine = UIEffectMgr::singleton()->CreateEffect(NewHeroShine, newSign))
        SetEffectInRect(rootCamera, viewport, shine);
}

void HeroCardUI::SetEffectInRect(const Ref<Camera>& camera, const Ref<Node>& rect, const Ref<UIEffect>& effect) {
    // Without the clipping component the effect is not registered for clipping, but it has already
    // been created under the mark.
    if (!effectInRect)
        return;
    effectInRect->rootCamera = camera;
    effectInRect->rect = rect;
    effectInRect->AddUIEffect(effect);
}

void HeroCardUI::SetQualityHeadBg(int quality) {
    LoadQuality(qualityCardBg, "card_quality_bg_", quality);
    LoadQuality(qualityCardDi, "card_quality_di_", quality);
    LoadQuality(qualityQuanQuan, "card_quality_lever_", quality);
    LoadQuality(qualityKuang, "card_quality_di_", quality);
    LoadQuality(qualitySign, "card_quality_biaoqian_", quality);
}

void HeroCardUI::HideNewSign(int resID) {
    // The event reports removals for whichever hero lost its mark. A card showing hero 1001
    // ignores a call with 1002 and keeps both its mark and its handler.
    if (!hero || resID != hero->resID())
        return;
    SetActive(newSign, false);
    GetPlayerLogic<hero::IHeroLogic>()->RemoveNewHeroEvent.Remove<&HeroCardUI::HideNewSign>(this);
}

void HeroCardUI::HideNew() {
    // Passes the card's own id, so the check in HideNewSign lets it through.
    if (hero)
        HideNewSign(hero->resID());
}

void HeroCardUI::HideBattleSign() {
    SetActive(InBattleSign, false);
}

void HeroCardUI::PlayAni(float waitTime, float scale, float scaleTime) {
    PlayCardAppear(*this, animRoot, waitTime, scale, scaleTime);
}

void HeroCardUI::Show() {
    if (!node()->active())
        node()->SetActive(true);
}

void HeroCardUI::Hide() {
    if (node()->active())
        node()->SetActive(false);
}

// The button sits on the node of mainImg, not on the card's root.
void HeroCardUI::OpenButton() {
    if (const Ref<Button> button = mainImg ? mainImg->node()->Get<Button>() : nullptr)
        button->SetInteractable(true);
}

void HeroCardUI::CloseButton() {
    if (const Ref<Button> button = mainImg ? mainImg->node()->Get<Button>() : nullptr)
        button->SetInteractable(false);
}

void HeroCardUI::ShowRedPoint() {
    // The hero must be set first, so this call belongs after SetData; before that it does nothing.
    if (RedPointParent && hero)
        RedPointParent->SetID(hero->resID());
}

void HeroCardUI::HideRedPoint() {
    // Replaces the hero's id with -1, so the red point no longer follows this hero.
    if (RedPointParent)
        RedPointParent->SetID(-1);
}

void HeroCardUI::HeroCardClick() {
    // On by default, and then the tap opens the growth screen without raising onClick. A screen
    // that wants the tap for itself has to call SetClickToGrow(false) first.
    if (canClickToGrow) {
        ShowHeroGrowUp(hero::HeroGrowUpMenuType::ZongLan, ShownHeroList());
        return;
    }
    onClick.Raise(Ref<IHeroCard>(this));
}

void HeroCardUI::ShowHeroGrowUp(hero::HeroGrowUpMenuType menuType, const List<int>& heroList) {
    if (hero)
        GetPlayerLogic<hero::IHeroLogic>()->OpenHeroGrowUp(hero->resID(), grow_up::HeroGrowUpInfoState::GrowUp,
                                                           menuType, heroList);
}

// Grays only the background and the hero's art; the frames, labels and icons keep their colours.
void HeroCardUI::SetGray(bool isGray) {
    const Ref<UIEffectMgr> effects = UIEffectMgr::singleton();
    if (qualityCardBg)
        effects->ShowGray(qualityCardBg, isGray);
    if (HeroImg)
        effects->ShowGray(HeroImg, isGray);
}

// Changes whether the image can be hit, not the button's interactable state, so this and
// CloseButton are undone separately.
void HeroCardUI::CloseRaycast() {
    if (mainImg)
        mainImg->hittable = false;
}

void HeroCardUI::OpenRaycast() {
    if (mainImg)
        mainImg->hittable = true;
}

void HeroCardUI::ScaleSelf(float scale) {
    ScaleCard(node(), scale);
}

void HeroCardUI::SetParentObj(const Ref<Node>& parent) {
    // Without a parent the card goes to the top of the scene.
    node()->SetParent(parent, Keep::World);
}

// The position is relative to the current parent. Call this after SetParentObj, which keeps the
// world position and so recomputes the local one.
void HeroCardUI::SetLocalPostion(Vector3 pos) {
    node()->SetLocalPosition(pos);
}

void HeroCardUI::SetWH(float width, float height) {
    node()->SetSizeDelta({width, height});
}

} // namespace game::hero_widgets
