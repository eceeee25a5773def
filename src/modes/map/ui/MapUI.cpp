/*
 * Runs the frame of a map that can be zoomed and dragged. `OnCreate` gathers the labels and hands
 * the zoom settings to `panClamp`; the first update does the setup that needs the figure and the
 * window's size. After that an update takes the pinch, measures map and window, moves the offset
 * towards the figure and clamps it last. Walks share state with this: they set `isFollow` and
 * `isFastFollow`, and the figure's `CameraArrive` leads through `StopFollow` to clearing them.
 * `SetData` and `SetNewMapPlayer` belong before the first update, which reads the map kind and
 * listens to the figure held by then.
 */
#include "modes/map/ui/MapUI.h"

#include "base/Class.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/ScreenSpace.h"
#include "engine/input/Input.h"
#include "framework/log/MyLog.h"
#include "modes/dungeon/api/IDiXiaChengLogic.h"
#include "modes/map/ui/MapParts.h"
#include "modes/map/ui/PlayerInMap.h"
#include "shell/main/GameMain.h"
#include "shell/player/Player.h"
#include "ui/widgets/buttons/SoundAudio.h"
#include "ui/widgets/layout/RectBinds.h"

namespace game::map {

void MapUI::Describe(Class<MapUI>& c) {
    c.Base<UIItemWidget>();
    c.Implements<IMapUI>();
    c.Field<&MapUI::player>();
    c.Field<&MapUI::mapScaleBind>();
    c.Field<&MapUI::mapWindow>();
    c.Field<&MapUI::DragEnable>();
    c.Field<&MapUI::ClickEnable>();
    c.Field<&MapUI::IsScale>();
    c.Field<&MapUI::MainLinePoint>();
    c.Field<&MapUI::lineRenderObj>();
    c.Field<&MapUI::MapScaleSpeed>();
    c.Field<&MapUI::diXiaChengPosRoot>();
    c.Field<&MapUI::playerSpeed_>();
    c.Field<&MapUI::playerTelesportSpeed_>();
    c.Field<&MapUI::cameraSpeed>();
    c.Field<&MapUI::cameraFastSpeed>();
    c.Field<&MapUI::Box>();
    c.Field<&MapUI::BoxLightEffect>();
    c.Field<&MapUI::BoxBaoZhaEffect>();
    c.Field<&MapUI::OpenBoxAudio>();
    c.Field<&MapUI::MapScaleMinRate>();
    c.Field<&MapUI::MapScaleMaxRate>();
}

// Creation and the frame

void MapUI::OnCreate() {
    UIItemWidget::OnCreate();
    for (const Ref<MapTxt>& label : node()->GetAllBelow<MapTxt>(Search::All))
        mapTxtList.Add(label);
    myTransform = node();
    posRoot = node();
    mapRect = node();
    mapWinRect = mapWindow;
    // `panClamp` keeps its own copies, so changing these three members after creation does not
    // reach the zoom.
    panClamp.MapScaleSpeed = MapScaleSpeed;
    panClamp.MapScaleMinRate = MapScaleMinRate;
    panClamp.MapScaleMaxRate = MapScaleMaxRate;
    if (!mapWindow) {
        MyLog::LogError("mapWindow is null");
        return;
    }
    ResizeMapSize();
    // A pinch starts from the zoom the binder already shows; without this the first one would
    // jump.
    if (mapScaleBind)
        panClamp.NowMapScale = mapScaleBind->BindWidthScale();
    mainCanvas = node()->GetAbove<Canvas>();
}

void MapUI::FirstFrame() {
    started = true;
    if (player)
        player->CameraArrive.Add<&MapUI::StopFollow>(this);
    // Fits the smallest zoom to the window's shape: a window twice as wide as high keeps the rate
    // (500 / 1000 * 2 = 1), one of 800 by 600 raises it by 1.5. A width of zero would divide by
    // zero.
    if (mapWindow && mapWindow->size().x > 0)
        panClamp.MapScaleMinRate *= mapWindow->size().y / mapWindow->size().x * 2;
    ResizeMapSize();
    // The figure is put on the dungeon's start before the map is centred below, so the map opens
    // on that place.
    if (curMapType == MapType::DiXiaCheng && player)
        // The map widget is also shown with no player, and so no dungeon to ask where it starts.
        if (const auto dungeon = FindPlayerLogic<dungeon::IDiXiaChengLogic>())
            if (const Ref<Node> begin = FindPlace(dungeon->BeginTarget()))
                player->node()->SetLocalPosition(begin->localPosition());
    CameraToPlayer(mapScaleBind ? mapScaleBind->BindWidthScale() : 1);
    SetAllMapTxtSize();
}

void MapUI::OnUpdate() {
    if (!started)
        FirstFrame();

    if (IsScale && mapScaleBind)
        if (const std::optional<float> spread = panClamp.Pinch(Input::Current().touches())) {
            const MapPanClamp::Ceiling ceiling = panClamp.ScaleMap(*spread);
            ApplyZoom();
            // Between the two answers lies a third in which the lines and points stay as they are.
            if (ceiling == MapPanClamp::Ceiling::Reached)
                ShowLineAddPoints();
            else if (ceiling == MapPanClamp::Ceiling::Below)
                HideLineAddPoints();
        }
    // Measured again after the pinch, so that the clamp at the end of the frame works with the new
    // zoom and window size.
    ResizeMapSize();
    if (!isDrag && player) {
        const Vector3 target = MapPanClamp::CentreOn(player->node()->localPosition(), panClamp.NowMapScale);
        Vector3 offset = myTransform->localPosition();
        // Both steps run on a stage jump, since its walk sets `isFollow` too. With the default
        // speeds 0.7 * 0.9 = 0.63 of the distance is left after a frame, against 0.9 on a plain
        // walk.
        if (isFastFollow)
            offset = Lerp(offset, {target.x, target.y, offset.z}, cameraFastSpeed);
        if (isFollow)
            offset = Lerp(offset, {target.x, target.y, offset.z}, cameraSpeed);
        myTransform->SetLocalPosition(offset);
    }
    // Last, because following a figure near the border would otherwise pull the map's edge into
    // the window.
    AjustMapPos();
}

bool MapUI::ResizeMapSize() {
    if (!mapWinRect || !mapRect)
        return false;
    const Vector2 zoom =
        mapScaleBind ? Vector2{mapScaleBind->BindWidthScale(), mapScaleBind->BindHeightScale()} : Vector2{1, 1};
    panClamp.ResizeMapSize(mapRect->size(), zoom, mapWinRect->size());
    return true;
}

void MapUI::AjustMapPos() {
    if (myTransform)
        myTransform->SetLocalPosition(panClamp.Clamp(myTransform->localPosition()));
}

// Jumps there without easing and keeps the map's depth. The result is not clamped until the next
// update.
void MapUI::CameraToPlayer(float zoom) {
    if (!player || !myTransform)
        return;
    const Vector3 centre = MapPanClamp::CentreOn(player->node()->localPosition(), zoom);
    myTransform->SetLocalPosition({centre.x, centre.y, myTransform->localPosition().z});
}

// At a zoom of 2 a label made at size 20 gets font 40 and scale 0.25, which the map's doubling
// brings back to 20 on the screen.
void MapUI::SetAllMapTxtSize() {
    if (!mapScaleBind)
        return;
    for (const Ref<MapTxt>& label : mapTxtList)
        if (label)
            label->SetTxtFontSize(mapScaleBind->BindHeightScale());
}

// The caller must have checked `mapScaleBind`. One factor for both axes keeps the map's
// proportions.
void MapUI::ApplyZoom() {
    mapScaleBind->SetBindScale(panClamp.NowMapScale, panClamp.NowMapScale);
    SetAllMapTxtSize();
}

void MapUI::DestroyImp() {
    UIItemWidget::DestroyImp();
    // Points hidden by the zoom are shown again before the pool takes them back, since
    // `PlaceInMapUI` does not show a point it draws from there.
    ShowLineAddPoints();
    if (const Ref<GameMain> shell = GameMain::singleton())
        shell->RecoverTempObjs(PlaceInMapUI::PointPool);
    // A figure that the host handed over may outlive the map.
    if (player)
        player->CameraArrive.Remove<&MapUI::StopFollow>(this);
}

// Settings

void MapUI::SetData(MapType mapType, bool dragEnable, bool clickEnable, bool isScale) {
    // Set first, because `ShowMapPoint` reads it.
    curMapType = mapType;
    ShowMapPoint();
    DragEnable = dragEnable;
    ClickEnable = clickEnable;
    IsScale = isScale;
}

void MapUI::ShowMapPoint() {
    for (const Ref<Node>& point : MainLinePoint)
        SetActive(point, curMapType == MapType::MainLine);
}

void MapUI::OpenMapOperate() {
    DragEnable = true;
    ClickEnable = true;
}

void MapUI::CloseMapOperate() {
    DragEnable = false;
    ClickEnable = false;
}

void MapUI::LoadPos(const char* path) {
    if (!diXiaChengPosRoot)
        return;
    const Ref<Node> made = AddGameInstance(path, diXiaChengPosRoot);
    if (!made)
        return;
    // Places are looked up under the loaded layout from here on, no longer under the whole map.
    posRoot = made;
    // The search covers the whole map again, so labels known since `OnCreate` are skipped and only
    // the layout's own are added.
    for (const Ref<MapTxt>& label : node()->GetAllBelow<MapTxt>(Search::All))
        if (!mapTxtList.Contains(label))
            mapTxtList.Add(label);
}

void MapUI::SetNewMapPlayer(const Ref<ARectSizeBind>& mapP, const Ref<IPlayerInMap>& playerP, bool isExplore,
                            bool is3D) {
    if (mapP)
        mapP->SetBindRect(node());
    // The map's own figure is hidden while `player` still points to it; the next line replaces it.
    if (isExplore && player)
        player->node()->SetActive(false);
    player = As<PlayerInMap>(playerP);
    if (player) {
        player->isExplore = isExplore;
        player->is3D = is3D;
    }
}

Ref<IPlayerInMap> MapUI::playerInMap() const {
    return player;
}

void MapUI::SetMapScale(float width, float height) {
    if (mapScaleBind)
        mapScaleBind->SetBindScale(width, height);
    // The map follows its figure at the zoom a pinch starts from; left at the old zoom, a walk would leave the figure
    // off the middle of the window, or out of it, and the first pinch would jump back.
    panClamp.NowMapScale = width;
    SetAllMapTxtSize();
}

// The callback is stored on the figure, so it has to be set after `SetNewMapPlayer`; without a
// figure it is dropped.
void MapUI::SetPlayerArriveAtSpeed(Action<float> arrive) {
    if (player)
        player->PlayerArriveAtSpeed = std::move(arrive);
}

} // namespace game::map
