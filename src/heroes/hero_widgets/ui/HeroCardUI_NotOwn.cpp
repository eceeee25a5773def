/*
 * Draws the card of a hero the player does not own yet: grayed art, the fragment count against the
 * number needed, and a summon button once there are enough. SetData stores the template and
 * refreshes that state; ZhaoHuan sends the summon request, and its answer is passed on through an
 * event of the hero logic instead of changing the card. Each late update also hides the button's
 * effects when the button leaves the viewport.
 */
#include "heroes/hero_widgets/ui/HeroCardUI_NotOwn.h"

#include "economy/backpack/api/IBackPackLogic.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/RawImage.h"
#include "framework/log/MyLog.h"
#include "heroes/grow_up/api/IHeroGrowUp.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "heroes/hero_widgets/ui/HeroCardShared.h"
#include "records/hero/Remote.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/HeroTexts.h"
#include "ui/core/Setters.h"
#include "ui/effects/UIEffect.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/effects/UINodeEffects.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/windows/UIMgr.h"
#include "ui/windows/View.h"

namespace game::hero_widgets {

namespace {

void LoadQuality(const Ref<Image>& image, std::string_view name) {
    if (image)
        UIResourceMgr::singleton()->LoadQualityHeroCardImg(image, name);
}

} // namespace

void HeroCardUI_NotOwn::Describe(Class<HeroCardUI_NotOwn>& c) {
    c.Base<UIItemWidget>();
    c.Implements<IHeroCard>();
    c.Implements<INotOwnedHeroCard>();
    c.Field<&HeroCardUI_NotOwn::zhaoHuanBtn>();
    c.Field<&HeroCardUI_NotOwn::zhaoHuanImg>();
    c.Field<&HeroCardUI_NotOwn::zhaoHuanEffect>();
    c.Field<&HeroCardUI_NotOwn::HeroImg>();
    c.Field<&HeroCardUI_NotOwn::nameTxt>();
    c.Field<&HeroCardUI_NotOwn::animRoot>();
    c.Field<&HeroCardUI_NotOwn::pinZhiBg>();
    c.Field<&HeroCardUI_NotOwn::pinZhiDi>();
    c.Field<&HeroCardUI_NotOwn::pieceNotEnough>();
    c.Field<&HeroCardUI_NotOwn::curPieceCount>();
    c.Field<&HeroCardUI_NotOwn::needPieceCount>();
    c.Method<&HeroCardUI_NotOwn::ZhaoHuan>();
    c.Method<&HeroCardUI_NotOwn::HeroCardClick>();
}

// An id without a row reaches the other overload as null, which logs it and keeps the card's
// former content.
void HeroCardUI_NotOwn::SetData(int id) {
    SetData(HeroTable::Find(id));
}

void HeroCardUI_NotOwn::SetData(const Ref<hero_ITEM>& heroITEM) {
    if (!heroITEM) {
        MyLog::LogError("heroITEM is null");
        return;
    }
    heroItem = heroITEM;
    heroID = heroITEM->id;
    // The template at its starting values; it joins no list of the player's.
    hero = GetPlayerLogic<hero::IHeroLogic>()->GetTemplateHero(heroID);
    // The id and the needed count must both be set before the refresh, which reads them to compare
    // with the backpack.
    pieceUnlockCount = heroITEM->Synthesis;
    RefreshZhaoHuanState();
    // Grayed only when the art could be requested; without its rows the image is left alone.
    if (LoadCardArt(heroID, HeroImg, *this))
        UIEffectMgr::singleton()->ShowGray(HeroImg, true);
    if (const Ref<Hero_s_Item> text = TableMgr::singleton()->_Heros->GetItemByID(heroID))
        SetText(nameTxt, text->real_name);
}

int HeroCardUI_NotOwn::Job() const {
    // Gives 0 as long as no hero has been set.
    return hero ? hero->job() : 0;
}

int HeroCardUI_NotOwn::PieceCount() const {
    return GetPlayerLogic<backpack::IBackPackLogic>()->GetItemCount(heroID, backpack::ItemType::Item_Fragment);
}

void HeroCardUI_NotOwn::RefreshZhaoHuanState() {
    const int count = PieceCount();
    SetText(curPieceCount, count);
    SetText(needPieceCount, pieceUnlockCount);
    // Having exactly the needed number is enough: with 30 needed, 30 shows the button and the
    // coloured frame, while 29 shows the shortage mark and the two neutral pictures.
    const bool enough = count >= pieceUnlockCount;
    ShowZhaohuanBtn(enough);
    SetActive(pieceNotEnough, !enough);
    const int rarity = heroItem ? heroItem->rarity : 0;
    LoadQuality(pinZhiBg, enough ? Numbered("card_quality_bg_", rarity) : "card_quality_bg_no");
    LoadQuality(pinZhiDi, enough ? Numbered("card_quality_di_", rarity) : "card_quality_di_empty");
}

// Hides both the shortage mark and the button. RefreshZhaoHuanState turns one of them on again, so
// after a refill this has to be called once more.
void HeroCardUI_NotOwn::ShowPiece() {
    SetActive(pieceNotEnough, false);
    ShowZhaohuanBtn(false);
}

void HeroCardUI_NotOwn::ShowZhaohuanBtn(bool show) {
    SetActive(zhaoHuanBtn, show);
}

void HeroCardUI_NotOwn::ZhaoHuan() {
    const Ref<hero::IHeroLogic> heroes = GetPlayerLogic<hero::IHeroLogic>();
    const Ref<hero_ITEM> row = HeroTable::Find(heroID);
    // Checked again at the tap, since the hero may have arrived or fragments may have been spent
    // after the last refresh. The needed count is read from the row, not from the card.
    if (heroes->FindHeroByResID(heroID) || !row || PieceCount() < row->Synthesis)
        return;
    // The card does not wait: the hero arrives through the hero pushes, and the listeners of the event refresh.
    auto call = Player::Me()->SendR(hero::IHeroServer::SummonHero, heroID);
    // The answer may come after the card is gone, so the callback does not capture it. It holds
    // the hero logic weakly and does nothing if that has been destroyed or the call was not
    // delivered.
    call.SetCallback(Bind(heroes.get(), [heroes = Weak<hero::IHeroLogic>(heroes)](bool delivered, int result) {
        const Ref<hero::IHeroLogic> logic = heroes.Lock();
        if (!delivered || !logic)
            return;
        // A result of -1 is logged and still raised below, so listeners of the event have to
        // expect it.
        if (result == -1)
            MyLog::LogError("ZhaoHuan Default,hero:{0}", result);
        logic->ZhaoHuanEvent.Raise(result);
    }));
}

void HeroCardUI_NotOwn::HeroCardClick() {
    // Unlike the owned card, this one raises onClick even after opening the growth screen, so
    // listeners hear each tap in both modes.
    if (canClickToGrow)
        ShowHeroGrowUp(hero::HeroGrowUpMenuType::ZongLan, {});
    onClick.Raise(Ref<IHeroCard>(this));
}

void HeroCardUI_NotOwn::ShowHeroGrowUp(hero::HeroGrowUpMenuType menuType, const List<int>& heroList) {
    const Ref<View> view = UIMgr::singleton()->Open(grow_up::HeroGrowUpName);
    // If the window did not open or is of another type, the cast gives null and nothing is
    // initialised.
    if (const Ref<grow_up::IHeroGrowUp> growUp = As<grow_up::IHeroGrowUp>(view))
        growUp->Init(heroID, grow_up::HeroGrowUpInfoState::NotOwn, menuType, heroList);
}

void HeroCardUI_NotOwn::OnLateUpdate() {
    // Without a camera and a viewport the effects are never clipped and stay as they are.
    if (!rootCamera || !viewport || !zhaoHuanEffect || !zhaoHuanImg)
        return;
    const Vector3 at = zhaoHuanImg->position();
    // The projection is done only when the image has moved since the last check, which spares
    // cards at rest the work in each frame.
    if (at == lastZhaoHuanImgPos)
        return;
    const Vector2 screen = WorldToScreen(at, rootCamera);
    const bool inside = ContainsScreenPoint(*viewport, screen, rootCamera);
    // The test uses the single point of the image's position, so the effects switch as a whole
    // when that point crosses the viewport's edge.
    for (const Ref<UIEffect>& effect : zhaoHuanEffect->m_showUIEffects)
        SetActive(effect, inside);
    lastZhaoHuanImgPos = at;
}

void HeroCardUI_NotOwn::PlayAni(float waitTime, float scale, float scaleTime) {
    PlayCardAppear(*this, animRoot, waitTime, scale, scaleTime);
}

void HeroCardUI_NotOwn::Show() {
    if (!node()->active())
        node()->SetActive(true);
}

void HeroCardUI_NotOwn::Hide() {
    if (node()->active())
        node()->SetActive(false);
}

void HeroCardUI_NotOwn::OpenButton() {
    // Only the button on the card's own node is switched; the summon button keeps its state.
    if (const Ref<Button> button = node()->Get<Button>())
        button->SetInteractable(true);
}

void HeroCardUI_NotOwn::CloseButton() {
    if (const Ref<Button> button = node()->Get<Button>())
        button->SetInteractable(false);
}

void HeroCardUI_NotOwn::CloseRaycast() {
    // Looks for the image on the card's own node; a card without one there is left unchanged.
    if (const Ref<Image> image = node()->Get<Image>())
        image->hittable = false;
}

void HeroCardUI_NotOwn::OpenRaycast() {
    if (const Ref<Image> image = node()->Get<Image>())
        image->hittable = true;
}

void HeroCardUI_NotOwn::ScaleSelf(float scale) {
    ScaleCard(node(), scale);
}

void HeroCardUI_NotOwn::SetParentObj(const Ref<Node>& parent) {
    // A null parent is ignored and the card stays where it is, whereas the owned card would move
    // to the top of the scene.
    if (parent)
        node()->SetParent(parent, Keep::World);
}

void HeroCardUI_NotOwn::SetLocalPostion(Vector3 pos) {
    // Relative to the current parent, so set it after SetParentObj, which changes the local
    // position to keep the card in place.
    node()->SetLocalPosition(pos);
}

void HeroCardUI_NotOwn::SetWH(float width, float height) {
    node()->SetSizeDelta({width, height});
}

} // namespace game::hero_widgets
