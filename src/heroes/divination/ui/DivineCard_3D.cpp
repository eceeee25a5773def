/*
 * Shows one carousel cell from the DivineCardData it is bound to and reports clicks through that
 * entry's onClick. The indexed SetData is the way in: it releases the earlier binding, makes the
 * cell's own materials once, sets their render queues, applies the highlight and then loads the
 * hero's pictures and the frame for its state. The queues have to come before the pictures,
 * because ShowCard copies one of them. Bindings are counted per hero in the window's cardUIs, and
 * Unbind counts them down.
 */
#include "heroes/divination/ui/DivineCard_3D.h"

#include "engine/canvas/graphics/Image.h"
#include "engine/render/Material.h"
#include "framework/log/MyLog.h"
#include "heroes/divination/ui/DivineCardMgrUI.h"
#include "heroes/divination/ui/DivineUI.h"
#include "heroes/hero/api/IHeroLogic.h"
#include "shell/player/Player.h"
#include "tables/TableMgr.h"
#include "tables/rows/heroes/HeroTable.h"
#include "tables/rows/heroes/model_ITEM.h"
#include "ui/core/Setters.h"
#include "ui/pictures/UIResourceMgr.h"
#include "ui/touch/RayEventMgr.h"
#include "ui/widgets/buttons/SoundAudio.h"

#include <cmath>

namespace game::divination {
namespace {

constexpr const char* CardMaterial = "UI/Divine/divineSprite";
constexpr const char* GrayMaterial = "Materials/ImgGray";
// Alphas written on a scale of 0 to 255: about 0.43 for a dimmed hero and 0.71 for a grayed one.
constexpr float DimAlpha = 110.0f / 255;
constexpr float LockAlpha = 180.0f / 255;
constexpr int StarsShown = 5;

void SetAlpha(const Ref<Image>& image, float alpha) {
    if (image)
        image->SetAlpha(alpha);
}

} // namespace

void DivineCard_3D::Describe(Class<DivineCard_3D>& c) {
    c.Base<UIItemWidget>();
    c.Field<&DivineCard_3D::heroSprite>();
    c.Field<&DivineCard_3D::HeroKuangSprite>();
    c.Field<&DivineCard_3D::highLightRes>();
    c.Field<&DivineCard_3D::UnLockNormalRoot>();
    c.Field<&DivineCard_3D::UnlockLimitRoot>();
    c.Field<&DivineCard_3D::UnLockSoonRoot>();
    c.Field<&DivineCard_3D::LockRoot>();
    c.Field<&DivineCard_3D::EmptyRoot>();
    c.Field<&DivineCard_3D::AniRoot>();
    c.Field<&DivineCard_3D::selectUpValue>();
    c.Field<&DivineCard_3D::meshObj>();
    c.Field<&DivineCard_3D::clickAudio>();
    c.Field<&DivineCard_3D::qualitySprite>();
    c.Field<&DivineCard_3D::jobSprite>();
    c.Field<&DivineCard_3D::jobDiSpriter>();
    c.Field<&DivineCard_3D::CardCanYingAlpha>();
    c.Field<&DivineCard_3D::stars>();
    c.Field<&DivineCard_3D::stars_di>();
    c.Method<&DivineCard_3D::OnClick>();
}

void DivineCard_3D::OnCreate() {
    UIItemWidget::OnCreate();
    if (meshObj)
        if (const Ref<RayEventMgr> rays = RayEventMgr::singleton()) {
            clickListener = rays->AddEventListener(meshObj, RayEventType::Click, Bind(this, [this] { OnClick(); }));
            if (clickListener)
                clickListener->SortZ(true);
        }
    // Kept before ShowCard first replaces the sprite's material, so that a cell which showed a
    // gray hero can go back to the normal look.
    if (heroSprite)
        orMat = heroSprite->material();
}

// The mesh that takes the clicks follows the depth of the cell's node while keeping its own x and
// y. The alpha is capped on each update as well: whatever raises the picture above the limit of
// its state is cut back here, while a lower alpha, as in a fade, is left alone.
void DivineCard_3D::OnUpdate() {
    if (meshObj) {
        const Vector3 at = meshObj->localPosition();
        meshObj->SetLocalPosition({at.x, at.y, node()->localPosition().z});
    }
    if (heroSprite && heroSprite->alpha() > alphaLimit)
        heroSprite->SetAlpha(alphaLimit);
}

void DivineCard_3D::OnClick() {
    if (onClick)
        onClick(this);
    if (clickAudio)
        clickAudio->Play();
}

void DivineCard_3D::InvokeClick() {
    if (onClick)
        onClick(this);
}

// Has to run while data still names the old hero. Several cells may be bound to one hero, so the
// window's entry goes only with the last of them: with two cells bound, the first release lowers
// the count to 1 and the second removes the entry.
void DivineCard_3D::Unbind() {
    if (!data)
        return;
    if (const Ref<DivineUI> window = data->divineUI.Lock())
        if (DivineUI::Info* info = window->cardUIs.Find(data->heroID)) {
            if (info->RefCount == 1)
                window->cardUIs.Remove(data->heroID);
            else
                --info->RefCount;
        }
}

void DivineCard_3D::SetData(const Value& entry, int index) {
    Unbind();
    const Ref<DivineCardData> card = entry.Is<Ref<DivineCardData>>() ? entry.Get<Ref<DivineCardData>>() : nullptr;
    // A wrong or null entry leaves the cell unbound. Data is cleared so that the next Unbind does
    // not release the old hero a second time.
    if (!card) {
        data = nullptr;
        MyLog::Log("DivineCardData is null,index:{0}", index);
        return;
    }
    data = card;
    // The materials are copies, so the queues set below affect this cell alone. The flag is set
    // before loading, so a failed load is logged once and not tried again at each binding.
    if (!madeMaterials) {
        madeMaterials = true;
        const Ref<Material> made = As<Material>(AddResource(CardMaterial));
        if (!made) {
            MyLog::LogDebugError("UI/Divine/divineSprite create error");
        } else {
            qualityMal = made->Copy();
            QualityFlagMal = qualityMal->Copy();
        }
    }
    UseMaterials();
    ShowStars();

    // The centre card gets the highest queue and each step away from it lowers the queue by 2,
    // which leaves room for the flag material one above the frame. With the centre at 5 and a base
    // of Q, index 4 gets Q-2 and Q-1, index 3 gets Q-4 and Q-3, so the flags of a card stay below
    // the frame of the next one inward. Without a carousel, index 0 counts as the centre.
    const int queue =
        initRenderQuality - 2 * std::abs(data->cardMgr.Lock() ? data->cardMgr.Lock()->CenterIndex() - index : index);
    if (qualityMal)
        qualityMal->renderQueue = queue;
    if (QualityFlagMal)
        QualityFlagMal->renderQueue = queue + 1;

    data->index = index;
    if (data->isHighLight)
        HighLight();
    else
        HideHighLight();
    SetData(data->heroID, static_cast<int>(data->state));

    onClick = data->onClick;
    if (const Ref<DivineUI> window = data->divineUI.Lock()) {
        DivineUI::Info& info = window->cardUIs.GetOrAdd(data->heroID);
        ++info.RefCount;
        info.card_3D = this;
    }
    data->invokeClick = Bind(this, [this] { InvokeClick(); });
}

void DivineCard_3D::UseMaterials() {
    for (const Ref<Image>& image : {qualitySprite, jobSprite})
        if (image)
            image->SetMaterial(QualityFlagMal);
    if (jobDiSpriter)
        jobDiSpriter->SetMaterial(qualityMal);
    for (const Ref<Image>& frame : HeroKuangSprite)
        if (frame)
            frame->SetMaterial(qualityMal);
    for (const Ref<Image>& backing : stars_di)
        if (backing)
            backing->SetMaterial(QualityFlagMal);
}

// A hero the player does not own shows no stars. For an owned one the count starts again after
// every five levels, and the star type picks the picture: level 7 shows 2 stars.
void DivineCard_3D::ShowStars() {
    if (stars.IsEmpty())
        return;
    const Ref<hero::IHero> owned = GetPlayerLogic<hero::IHeroLogic>()->FindHeroByResID(data->heroID);
    int shown = 0;
    if (owned) {
        shown = (owned->dbHero() ? owned->dbHero()->dbStarLevel() : 0) % StarsShown;
        // Levels 5 and 10 leave a remainder of 0 but stand for a full row, so they show 5.
        if (shown == 0)
            shown = StarsShown;
    }
    for (int i = 0; i < stars.Count(); ++i) {
        const Ref<Image>& star = stars[i];
        if (!star)
            continue;
        star->node()->SetActive(i < shown);
        if (i < shown) {
            star->SetMaterial(QualityFlagMal);
            LoadImage(star, "UI/Dynamic/HeroPublic/herostar" + std::to_string(ToNumber(owned->starType())));
        }
    }
}

// The id and state are stored first, even when the pictures cannot be loaded. An id of -1, or a
// missing hero or model row, returns before ShowCard, so the cell keeps the pictures and frame it
// had.
void DivineCard_3D::SetData(int heroID, int cardState) {
    resID = heroID;
    state = static_cast<DivineCardState>(cardState);
    if (heroID == -1 || !heroSprite)
        return;
    const Ref<hero_ITEM> hero = HeroTable::Find(heroID);
    if (!hero) {
        MyLog::Log("heroItem is null,id:{0}", heroID);
        return;
    }
    const Ref<model_ITEM> model = TableMgr::singleton()->_Model->GetItemByID(hero->model);
    if (!model) {
        MyLog::Log("modelItem is null,modelID:{0},hero:{1}", hero->model, heroID);
        return;
    }
    LoadImage(heroSprite, "UI/Dynamic/Divine/" + model->headimg);
    if (jobSprite)
        LoadImage(jobSprite, "UI/Dynamic/HeroJob/" + Format("herojob_{0}", hero->job));
    if (qualitySprite) {
        const char* flag = hero->rarity == 5   ? "Hero_ssr"
                           : hero->rarity == 4 ? "Hero_sr"
                           : hero->rarity == 3 ? "Hero_r"
                                               : nullptr;
        // A rarity outside 3 to 5 clears the sprite, or a reused cell would keep the flag of its
        // previous hero.
        if (flag)
            LoadImage(qualitySprite, UIResourceMgr::singleton()->LANGUAGE_PATH() + flag);
        else
            qualitySprite->SetSprite(nullptr);
    }
    ShowCard();
}

// All frames are switched off first, because the cell may still show the one from its previous
// binding.
void DivineCard_3D::ShowCard() {
    for (const Ref<Node>& frame : {UnLockNormalRoot, UnlockLimitRoot, UnLockSoonRoot, LockRoot, EmptyRoot})
        SetActive(frame, false);
    const auto show = [&](const Ref<Node>& frame, const Ref<Material>& material, float alpha) {
        SetActive(frame, true);
        if (heroSprite)
            heroSprite->SetMaterial(material);
        SetAlpha(heroSprite, alpha);
        // Stored along with the alpha, since OnUpdate would otherwise hold the picture to the
        // limit of the previous state.
        alphaLimit = alpha;
    };
    switch (state) {
    case DivineCardState::UnLock_Normal:
        show(UnLockNormalRoot, orMat, 1);
        break;
    case DivineCardState::UnLock_Limit:
        show(UnlockLimitRoot, orMat, DimAlpha);
        break;
    case DivineCardState::SoonUnLock:
        show(UnLockSoonRoot, orMat, DimAlpha);
        break;
    case DivineCardState::Lock:
    case DivineCardState::Empty: {
        const Ref<Material> gray = As<Material>(AddResource(GrayMaterial));
        show(UnLockNormalRoot, gray ? gray->Copy() : nullptr, LockAlpha);
        break;
    }
    default:
        break;
    }
    // The picture gets its own copy before the queue is set, so neither orMat nor another cell's
    // picture changes with it. Taking the queue of qualityMal keeps the hero level with its frame,
    // below the flags and stars.
    if (heroSprite && heroSprite->material() && qualityMal) {
        const Ref<Material> own = heroSprite->material()->Copy();
        own->renderQueue = qualityMal->renderQueue;
        heroSprite->SetMaterial(own);
    }
}

// Can be called again on a highlighted cell: the clone is made only when there is none, and the
// height is set outright rather than added, so the card does not climb.
void DivineCard_3D::HighLight() {
    if (!CanYinCard && AniRoot) {
        CanYinCard = AniRoot->Clone(node());
        CanYinCard->SetName("CanYinCard");
        for (const Ref<Image>& image : CanYinCard->GetAllBelow<Image>(Search::All))
            image->SetAlpha(CardCanYingAlpha / 255);
        // As the first sibling, the faded clone comes before the card's other children in drawing
        // order and so lies behind them.
        CanYinCard->SetAsFirstSibling();
    }
    SetActive(CanYinCard, true);
    SetActive(highLightRes, true);
    if (AniRoot) {
        const Vector3 at = AniRoot->localPosition();
        AniRoot->SetLocalPosition({at.x, selectUpValue, at.z});
    }
}

// Undoes HighLight and does no harm on a cell that was never highlighted, which SetData relies on
// when it binds a plain card. Deleting the clone makes the next highlight copy the card as it
// looks then.
void DivineCard_3D::HideHighLight() {
    if (CanYinCard) {
        DeleteInstance(CanYinCard);
        CanYinCard = nullptr;
    }
    SetActive(highLightRes, false);
    if (AniRoot) {
        const Vector3 at = AniRoot->localPosition();
        AniRoot->SetLocalPosition({at.x, 0, at.z});
    }
}

} // namespace game::divination
