// The map's walks, its pointer, its route lines and the exploration's treasure box.

#include "engine/animation/Animation.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/input/Input.h"
#include "framework/log/MyLog.h"
#include "modes/map/ui/MapParts.h"
#include "modes/map/ui/MapUI.h"
#include "modes/map/ui/PlayerInMap.h"
#include "ui/effects/UIEffectMgr.h"
#include "ui/widgets/buttons/SoundAudio.h"
#include "ui/widgets/layout/RectBinds.h"

#include <cmath>
#include <numbers>

namespace game::map {

namespace {

constexpr float BoxFadeTime = 0.2f;
// Map units to the side of the given position.
constexpr float BoxBesidePlayer = 10;
constexpr float BoxDepth = -50;
constexpr const char* BoxLight = "baoxiang_radada_01";
constexpr const char* BoxBurst = "baoxiang_radada_02";
constexpr const char* BoxClip = "Take 001";
constexpr const char* LinePiece = "piece";

} // namespace

Ref<Node> MapUI::FindPlace(const std::string& name) const {
    if (name.empty() || !posRoot)
        return nullptr;
    return posRoot->FindBelow(name, Search::All);
}

// Walks

void MapUI::FollowPlayer() {
    // Counts one more pending walk. `StopFollowLater` takes one off per arrival, so following
    // lasts until the last of several overlapping walks has ended.
    isFollow = true;
    ++noArriveAmount;
}

void MapUI::StopFollow() {
    StartRoutine(StopFollowLater());
}

// The count drops before the pause and is tested after it, so a walk begun within those 0.05 s
// keeps the map following and no event is raised. With two walks pending, the first arrival leaves
// 1 and changes nothing; the second leaves 0 and ends the follow.
Routine MapUI::StopFollowLater() {
    --noArriveAmount;
    co_await Seconds(ArriveSettle);
    if (noArriveAmount < 1) {
        isFollow = false;
        isFastFollow = false;
        CameraArriveOk.Raise();
    }
}

Ref<Node> MapUI::WalkTarget(const std::string& name) const {
    if (name.empty() || !posRoot)
        return nullptr;
    const Ref<Node> place = FindPlace(name);
    if (!place)
        MyLog::LogError("DiXiaCheng WalkTo can not find the stage Place;stageName:{0}", name);
    return place;
}

void MapUI::WalkTo(const std::string& name, float speed, bool isClickTo) {
    const Ref<Node> place = WalkTarget(name);
    if (!place)
        return;
    // In the exploration and the dungeon the figure decides whether a walk begins, and the map
    // follows only if it does. On the main line this call starts the following and does not move
    // the figure.
    switch (curMapType) {
    case MapType::Explore:
        if (player && player->MoveToForExplore(place, speed, 0))
            FollowPlayer();
        break;
    case MapType::MainLine:
        FollowPlayer();
        break;
    case MapType::DiXiaCheng:
        if (player && player->MoveToForDiXiaCheng(place, speed, isClickTo))
            FollowPlayer();
        break;
    }
}

void MapUI::EnterStage(const std::string& name) {
    // Set on top of the `isFollow` that the walk sets; both are cleared together.
    isFastFollow = true;
    WalkTo(name, playerTelesportSpeed_, false);
}

void MapUI::ExploreWalkTo(const std::string& name, float speed, int limitTime) {
    const Ref<Node> place = WalkTarget(name);
    if (!place)
        return;
    if (curMapType != MapType::Explore)
        FollowPlayer();
    else if (player && player->MoveToForExplore(place, speed, limitTime))
        FollowPlayer();
}

void MapUI::ExploreWalkTo(Vector3 position, float speed) {
    if (!player)
        return;
    // A target straight above or below, with the same x, counts as left.
    const bool direcLeft = !(position.x > player->node()->anchoredPosition().x);
    player->ExploreMoveTo(position.xy(), speed, false, direcLeft);
    FollowPlayer();
}

bool MapUI::WalkToNode(const std::string& place, float speed, bool isCreate, const std::string& nextPlace) {
    if (place.empty() || !posRoot)
        return false;
    const Ref<Node> target = FindPlace(place);
    if (!target) {
        MyLog::LogError("DiXiaCheng WalkToNode can not find the stage Place;stageName:{0}", place);
        return false;
    }
    const Ref<Node> next = FindPlace(nextPlace);
    // Without a next place the figure faces left. With the target at x 300, a next place at 450
    // turns it right and one at 300 or less left.
    const bool faceRight = next && next->anchoredPosition().x > target->anchoredPosition().x;
    if (player)
        player->MoveTo(target->anchoredPosition(), speed, isCreate, !faceRight);
    // Speed 0 is a placement and not a walk, so it must not add to the pending count.
    if (speed != 0)
        FollowPlayer();
    // True tells that the place was found, even when there is no figure to move.
    return true;
}

Vector3 MapUI::GetPostByName(const std::string& name) const {
    const Ref<Node> place = FindPlace(name);
    if (!place) {
        MyLog::LogError("DiXiaCheng WalkTo can not find the stage Place;stageName:{0}", name);
        return Vector3::Zero;
    }
    return place->localPosition();
}

void MapUI::SetPlayerInitPos(const std::string& name) {
    const Ref<Node> place = FindPlace(name);
    if (!place) {
        MyLog::LogError("DiXiaCheng SetPlayerInitPos can not find the stage Place;stageName:{0}", name);
        return;
    }
    if (!player)
        return;
    player->node()->SetLocalPosition(place->localPosition());
    CameraToPlayer(mapScaleBind ? mapScaleBind->BindWidthScale() : 1);
}

// The count of pending walks is left alone: a walk still under way can raise `CameraArriveOk` when
// it ends, but the map does not follow it any further.
void MapUI::AdjustPlyPos() {
    isFollow = false;
    isFastFollow = false;
    CameraToPlayer(mapScaleBind ? mapScaleBind->BindWidthScale() : 1);
}

// Pointer

bool MapUI::TwoTouches() const {
    // Exactly two, so a third finger ends the pinch as far as dragging is concerned.
    return Input::Current().touches().Count() == 2;
}

void MapUI::OnBeginDrag(const PointerEvent& event) {
    if (TwoTouches() || !DragEnable)
        return;
    // Holds off the follow step in `OnUpdate` until the drag ends.
    isDrag = true;
    regrip = false;
    panClamp.BeginDrag(event.position);
}

void MapUI::OnDrag(const PointerEvent& event) {
    if (TwoTouches()) {
        regrip = true;
        return;
    }
    // While a walk is followed the pointer cannot move the map, or the two would pull against each
    // other.
    if (!DragEnable || following())
        return;
    // The last step was another finger's or from before the pinch; measured from it, the map would jump.
    if (regrip) {
        regrip = false;
        isDrag = true;
        panClamp.BeginDrag(event.position);
        return;
    }
    // The step is taken before the pointer is tested against the canvas, so a move that finds no
    // point there is not added to the next one.
    const Vector3 moved = panClamp.Drag(myTransform->localPosition(), event.position);
    if (mainCanvas && ScreenToWorld(*mainCanvas->node(), event.position, event.pressCamera))
        myTransform->SetLocalPosition(moved);
}

void MapUI::OnEndDrag(const PointerEvent&) {
    isDrag = false;
}

void MapUI::OnPointerClick(const PointerEvent& event) {
    if (!ClickEnable || !event.hit)
        return;
    // The hit may be a graphic inside the place, so the place is searched for upwards. It must
    // belong to this map, as another map's place could bear the same name.
    const Ref<PlaceInMapUI> place = event.hit->GetAbove<PlaceInMapUI>();
    if (!place || !place->node()->IsAtOrBelow(*node()))
        return;
    if (following())
        return;
    WalkTo(place->node()->name(), playerSpeed_, true);
}

// Route lines and markers

void MapUI::SetLine(const Dict<std::string, bool>& places) {
    StartRoutine(DrawLine(places));
}

// `places` is taken by value, because the routine goes on in a later frame, when the caller's
// dictionary may be gone.
Routine MapUI::DrawLine(Dict<std::string, bool> places) {
    co_await NextFrame();
    // The index is built once, so a layout has to be loaded before the first line is drawn. Of
    // places with the same name the first found is kept.
    if (MapNodesDic.IsEmpty())
        for (const Ref<PlaceInMapUI>& place : node()->GetAllBelow<PlaceInMapUI>(Search::All)) {
            const std::string& name = place->node()->name();
            if (MapNodesDic.ContainsKey(name))
                MyLog::LogError("have the repeat map node name:{0}", name);
            else
                MapNodesDic.Add(name, place);
        }
    List<Vector3> points;
    for (const auto& [name, reached] : places) {
        const Ref<PlaceInMapUI>* place = MapNodesDic.Find(name);
        if (!place || !*place)
            continue;
        points.Add((*place)->node()->localPosition());
        (*place)->SetOverState(reached);
    }
    // From seven places on, both ends get an extra line over three points: p6-p5-p4 and p0-p1-p2
    // for p0 to p6. Names that were not found add no point, so the points are counted separately
    // to keep the indices in range.
    if (places.Count() > LongRoute && points.Count() >= 3) {
        const int last = points.Count() - 1;
        MakeLine({points[last], points[last - 1], points[last - 2]});
        MakeLine({points[0], points[1], points[2]});
    }
    MakeLine(points);
}

void MapUI::MakeLine(const List<Vector3>& points) {
    if (!lineRenderObj)
        return;
    const Ref<Node> line = lineRenderObj->Clone(lineRenderObj->parent());
    LineList.Add(line);
    line->SetLocalScale(Vector3::One);
    // A line made while the zoom hides the lines starts hidden and appears with the others.
    line->SetActive(isShow);
    // The line is drawn on the map's canvas, one piece from each point to the next, so the window's clip cuts it.
    const Ref<Node> piece = line->Find(LinePiece);
    if (!piece)
        return;
    // Fewer than two points make no segment, so the template's piece is hidden.
    piece->SetActive(points.Count() > 1);
    for (int i = 0; i + 1 < points.Count(); ++i) {
        // The line's own piece serves as the first segment and is the pattern for the rest. Its
        // height survives the resizing, so all segments are equally thick.
        const Ref<Node> part = i == 0 ? piece : piece->Clone(line);
        const Vector2 from = points[i].xy();
        const Vector2 to = points[i + 1].xy();
        const Vector2 way = to - from;
        part->SetAnchoredPosition((from + to) * 0.5f);
        // One thickness is added to the length so that neighbours overlap at a bend. From (0, 0)
        // to (30, 40) at thickness 4 the piece lies at (15, 20), is 54 long and is turned by about
        // 53 degrees.
        part->SetSize({Distance(from, to) + part->size().y, part->size().y});
        part->SetLocalAngles({0, 0, std::atan2(way.y, way.x) * 180 / std::numbers::pi_v<float>});
    }
}

// A pinch may ask for the same state frame after frame; only a change walks the lists. Points are
// reached through `MapNodesDic`, which stays empty until a route has been drawn.
void MapUI::ShowLineAndPoints(bool show) {
    if (isShow == show)
        return;
    for (const auto& [name, place] : MapNodesDic)
        if (place) {
            if (show)
                place->ShowPoint();
            else
                place->HidePoint();
        }
    for (const Ref<Node>& line : LineList)
        if (line)
            line->SetActive(show);
    isShow = show;
}

// The treasure box

void MapUI::ExploreLoadBox(Vector3 position) {
    if (!Box)
        return;
    Box->SetActive(true);
    const bool left = player && player->isLeft();
    // The box stands on the side the figure faces: for x 100 at 90 when it faces left, else at
    // 110.
    Box->SetLocalPosition({left ? position.x - BoxBesidePlayer : position.x + BoxBesidePlayer, position.y, BoxDepth});
    // Later calls only move and show the box; model and light are made once and last until
    // `FadeOutBox`.
    if (BoxAnimModel)
        return;
    BoxAnimModel = AddGameInstance(BoxModelPath, Box);
    if (BoxLightEffect)
        UIEffectMgr::singleton()->CreateEffect(BoxLight, BoxLightEffect);
}

void MapUI::PlayBox() {
    const Ref<Animation> animation = BoxAnimModel ? BoxAnimModel->GetBelow<Animation>(Search::All) : nullptr;
    if (animation) {
        // An effect still there from an earlier opening is not made a second time.
        if (BoxBaoZhaEffect && BoxBaoZhaEffect->childCount() == 0)
            UIEffectMgr::singleton()->CreateEffect(BoxBurst, BoxBaoZhaEffect);
        animation->Play(BoxClip);
    }
    // The sound does not depend on the model and plays even when there is nothing to animate.
    if (OpenBoxAudio)
        OpenBoxAudio->Play();
}

bool MapUI::IsPlayBox() const {
    const Ref<Animation> animation = BoxAnimModel ? BoxAnimModel->GetBelow<Animation>(Search::All) : nullptr;
    return animation && animation->IsPlaying();
}

// The box disappears at once; the returned time is for the caller to wait and is the same without
// a box. Clearing `BoxAnimModel` lets the next `ExploreLoadBox` build model and light anew.
float MapUI::FadeOutBox() {
    if (Box) {
        Box->SetActive(false);
        DeleteInstance(BoxAnimModel);
        BoxAnimModel = nullptr;
        DestroySubTrans(BoxLightEffect);
        DestroySubTrans(BoxBaoZhaEffect);
    }
    return BoxFadeTime;
}

} // namespace game::map
