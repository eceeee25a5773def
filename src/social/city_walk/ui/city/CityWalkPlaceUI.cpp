/*
 * Fills one place of the city with hero figures and picks random walking spots on its ground.
 * OnStart measures the ground from its four corners and builds the collider that the walking rays
 * are tested against. InitHeros throws the old figures away, hands the heroes out to the slots
 * through PutHero and keeps the camera that GetPatrolPos projects with, so both have to run before
 * a spot can be found. The figures made are kept in cityHeros, the list on which item signs and
 * invited heroes are later switched.
 */
#include "social/city_walk/ui/city/CityWalkPlaceUI.h"

#include "engine/canvas/ScreenSpace.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Collider.h"
#include "framework/BaseRandom.h"
#include "framework/log/MyLog.h"
#include "records/city_walk/CityWalkPublicDatas.h"
#include "shell/player/Player.h"
#include "social/city_walk/CityWalkHero.h"
#include "social/city_walk/Values.h"
#include "social/city_walk/api/ICityWalkLogic.h"
#include "social/city_walk/ui/city/CityHeroUI.h"
#include "social/guide/api/GuideManager.h"

#include <algorithm>

namespace game::city_walk {

void CityWalkPlaceUI::Describe(Class<CityWalkPlaceUI>& c) {
    c.Base<UIItemWidget>();
    c.Field<&CityWalkPlaceUI::PlaceID>();
    c.Field<&CityWalkPlaceUI::heroUIRoots>();
    c.Field<&CityWalkPlaceUI::leftDown>();
    c.Field<&CityWalkPlaceUI::leftUp>();
    c.Field<&CityWalkPlaceUI::rightUp>();
    c.Field<&CityWalkPlaceUI::rightDown>();
    c.Field<&CityWalkPlaceUI::meshObj>();
    c.Field<&CityWalkPlaceUI::patrolTargetObj>();
    c.Method<&CityWalkPlaceUI::HideAllHero>();
}

// Without all four corners the bounds stay zero and no collider is built, so GetPatrolPos uses up
// its attempts and returns null.
void CityWalkPlaceUI::OnStart() {
    UIItemWidget::OnStart();
    if (!leftDown || !leftUp || !rightUp || !rightDown)
        return;
    const Vector3 corners[] = {leftDown->position(), rightUp->position(), leftUp->position(), rightDown->position()};
    min_x = max_x = corners[0].x;
    min_y = max_y = corners[0].y;
    for (const Vector3& corner : corners) {
        min_x = std::min(min_x, corner.x);
        max_x = std::max(max_x, corner.x);
        min_y = std::min(min_y, corner.y);
        max_y = std::max(max_y, corner.y);
    }
    if (!meshObj)
        return;
    // The ground as two triangles, in the mesh object's space, for the walking rays to hit.
    const auto local = [&](const Ref<Node>& corner) { return meshObj->InverseTransformPoint(corner->position()); };
    meshCollider = meshObj->Add<MeshCollider>();
    meshCollider->vertices = {local(leftDown), local(leftUp), local(rightUp), local(rightDown)};
    meshCollider->triangles = {0, 1, 2, 0, 2, 3};
}

void CityWalkPlaceUI::InitHeros(const Ref<Camera>& camera, const List<Ref<CityEventHeroData>>* heros,
                                HeroClick heroClick, const Ref<Node>& GuideHeroRoot) {
    tongXunHero = nullptr;
    cityHeros.Clear();
    worldCamera = camera;
    // The children are walked through a copy of the list, since deleting a figure changes the
    // slot's own children. A child without a CityHeroUI stays where it is.
    for (const Ref<Node>& root : heroUIRoots)
        if (root)
            for (const Ref<Node>& child : List<Ref<Node>>(root->children()))
                if (child->Get<CityHeroUI>())
                    DeleteInstance(child, true);
    // The tutorial's figure does not stand in a slot; without this each redraw would add another one.
    for (const Ref<CityHeroUI>& figure : guideFigures)
        if (figure)
            DeleteInstance(figure->node(), true);
    guideFigures.Clear();
    if (!heros)
        return;
    const Values& values = Values::Get();
    const Ref<ICityWalkLogic> logic = GetPlayerLogic<ICityWalkLogic>();
    // With four slots and the heroes A, B (invited) and C, A goes on slot 0, B is held back and C
    // goes on slot 1; after the loop B goes on slot 3. Just the first invited hero is held back, a
    // second one is placed like the others.
    int i = 0;
    for (const Ref<CityEventHeroData>& hero : *heros) {
        if (!hero)
            continue;
        // A hero the logic does not know is still placed. One it knows but who has no event left
        // is passed over and uses up no slot.
        if (const Ref<CityWalkHero> walker = logic->GetHero(hero->heroId); walker && !walker->HaveAnyEvent())
            continue;
        if (hero->isInviteHero && !tongXunHero) {
            tongXunHero = hero;
            continue;
        }
        // Once the slots are full the pass goes on only for an invited hero, who takes the last slot after it: a hero
        // called to a full place would otherwise stay out of sight.
        if (i >= heroUIRoots.Count())
            continue;
        if (GuideHeroRoot && hero->heroId == values.GuideHero)
            PutHero(GuideHeroRoot, hero, heroClick, true);
        else
            PutHero(heroUIRoots[i], hero, heroClick, false);
        // The index moves on for the tutorial hero too, so the slot it would have had stays empty.
        ++i;
    }
    if (tongXunHero && !heroUIRoots.IsEmpty())
        PutHero(heroUIRoots.Last(), tongXunHero, heroClick, false);
}

void CityWalkPlaceUI::PutHero(const Ref<Node>& root, const Ref<CityEventHeroData>& cityHero, const HeroClick& click,
                              bool isInGuide) {
    const Values& values = Values::Get();
    // While the guide for this place is being done, a hero other than the tutorial's gets no
    // figure here.
    if (const Ref<guide::GuideManager> guides = guide::GuideManager::singleton();
        guides && guides->GetGuideStatus(values.GuideID) == guide::GuideEnum::Status::Doing &&
        PlaceID == values.GuidePlaceID && cityHero->heroId != values.GuideHero)
        return;
    const Ref<Node> made = root ? AddGameInstance(CityHeroUI::Path, root) : nullptr;
    if (!made) {
        MyLog::LogError("UI/CityWalk/CityHeroUI create error");
        return;
    }
    const Ref<CityHeroUI> figure = made->Get<CityHeroUI>();
    if (!figure)
        return;
    figure->InitHero(cityHero, this, isInGuide);
    if (click)
        figure->onClick.Add(this, click);
    cityHeros.Add(figure);
    if (isInGuide)
        guideFigures.Add(figure);
}

// The spot is drawn from the box around the corners, at z 0. Slanted ground is smaller than that
// box, so a spot can lie beside it and GetPatrolPos has to test each one.
Vector2 CityWalkPlaceUI::RandomScreentPos() const {
    const Vector3 world{static_cast<float>(BaseRandom::NextDouble(min_x, max_x)),
                        static_cast<float>(BaseRandom::NextDouble(min_y, max_y)), 0};
    return WorldToScreen(world, worldCamera);
}

Ref<Node> CityWalkPlaceUI::GetPatrolPos() {
    for (int attempt = 0; attempt < PatrolAttempts; ++attempt) {
        const Vector2 screen = RandomScreentPos();
        ray = ScreenRay(screen, worldCamera);
        hitInfo = CastRay(ray);
        // The ray must meet the ground's own collider: a miss, or another collider hit first,
        // costs one attempt.
        if (!hitInfo || !meshCollider || hitInfo->collider != Ref<Collider>(meshCollider))
            continue;
        const std::optional<Vector2> local = ScreenToLocal(*node(), screen, worldCamera);
        if (!local) {
            MyLog::LogError("ScreenPointToLocalPointInRectangle error");
            continue;
        }
        if (!patrolTargetObj)
            return nullptr;
        // The same marker node is moved and handed out on each success, so a caller still holding
        // it sees it jump to the next spot.
        patrolTargetObj->SetLocalPosition({local->x, local->y, 0});
        return patrolTargetObj;
    }
    MyLog::Log("No Result");
    return nullptr;
}

// A null list takes the sign off each figure, as CloseCanProduceItemHero does.
void CityWalkPlaceUI::ShowCanProduceItemHero(const List<int>* heros, int itemID) {
    for (const Ref<CityHeroUI>& figure : cityHeros)
        if (figure) {
            if (heros && heros->Contains(figure->heroID))
                figure->ShowItemSign(itemID);
            else
                figure->CloseItemSign();
        }
}

void CityWalkPlaceUI::CloseCanProduceItemHero() {
    for (const Ref<CityHeroUI>& figure : cityHeros)
        if (figure)
            figure->CloseItemSign();
}

void CityWalkPlaceUI::ShowInviteHeros() {
    for (const Ref<CityHeroUI>& figure : cityHeros)
        if (figure && figure->eventHero() && figure->eventHero()->isInviteHero)
            figure->Show();
}

// Turns the slots off and keeps the figures, so cityHeros stays filled; a figure on the tutorial
// root is not touched.
void CityWalkPlaceUI::HideAllHero() {
    for (const Ref<Node>& root : heroUIRoots)
        SetActive(root, false);
}

} // namespace game::city_walk
