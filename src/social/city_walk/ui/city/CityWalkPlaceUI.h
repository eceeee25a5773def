#pragma once

// One place of the city: up to one hero figure on each of its slots, the invited hero on the last one, and random
// walking spots inside the four-cornered ground that its corners mark.

#include "base/Callback.h"
#include "engine/scene/Collider.h"
#include "ui/core/UIItemWidget.h"

namespace game {
class Camera;
class MeshCollider;
} // namespace game

namespace game::city_walk {

class CityEventHeroData;
class CityHeroUI;

class CityWalkPlaceUI final : public UIItemWidget {
public:
    static void Describe(Class<CityWalkPlaceUI>& c);
    static constexpr int PatrolAttempts = 49;

    using HeroClick = Action<const Ref<CityHeroUI>&>;

    /// Puts the figures of the place afresh; no list empties it. The tutorial hero goes on `GuideHeroRoot` when given.
    void InitHeros(const Ref<Camera>& camera, const List<Ref<CityEventHeroData>>* heros, HeroClick heroClick,
                   const Ref<Node>& GuideHeroRoot);
    void ShowCanProduceItemHero(const List<int>* heros, int itemID);
    void CloseCanProduceItemHero();
    void ShowInviteHeros();
    /// A spot to walk to, or null.
    Ref<Node> GetPatrolPos();
    Vector2 RandomScreentPos() const;
    void HideAllHero();

    const List<Ref<CityHeroUI>>& CityHeros() const { return cityHeros; }

    int PlaceID = 0;
    List<Ref<Node>> heroUIRoots;
    Ref<Node> leftDown;
    Ref<Node> leftUp;
    Ref<Node> rightUp;
    Ref<Node> rightDown;
    Ref<Node> meshObj;
    Ref<Node> patrolTargetObj;

private:
    void OnStart() override;
    void PutHero(const Ref<Node>& root, const Ref<CityEventHeroData>& cityHero, const HeroClick& click, bool isInGuide);

    float min_x = 0, max_x = 0, min_y = 0, max_y = 0;
    Ref<MeshCollider> meshCollider;
    Ref<Camera> worldCamera;
    List<Ref<CityHeroUI>> cityHeros;
    Ref<CityEventHeroData> tongXunHero;
    /// Figures put on the tutorial root, which is not one of the slots.
    List<Ref<CityHeroUI>> guideFigures;
    Ray ray;
    std::optional<RayHit> hitInfo;
};

} // namespace game::city_walk
