#pragma once

// The map widget of "UI/Common/MapWindow" (see api/IMapUI.h). The widget's node is the map: its local position in
// `mapWindow` is the offset, `mapScaleBind` zooms it, and its places (`PlaceInMapUI`) are found by name under
// `posRoot`. Every frame it zooms by the fingers' spread, follows the marker while a walk is pending and keeps the map
// inside the window (`MapPanClamp`).

#include "engine/input/PointerEvents.h"
#include "engine/scene/Routine.h"
#include "modes/map/api/IMapUI.h"
#include "ui/core/UIItemWidget.h"
#include "ui/widgets/map/MapPanClamp.h"

namespace game {
class ARectBind;
class ARectSizeBind;
class Canvas;
class SoundAudio;
} // namespace game

namespace game::map {

class MapTxt;
class PlaceInMapUI;
class PlayerInMap;

class MapUI final : public UIItemWidget, public IMapUI, public IPointerClickHandler, public IDragHandler {
public:
    static void Describe(Class<MapUI>& c);
    static constexpr const char* DiXiaChengPosPath = "UI/DiXiaCheng/MapPos";
    static constexpr const char* ExplorePosPath = "UI/Explore/MapPos";
    static constexpr const char* BoxModelPath = "UI/Oracle/shenyubaoxiang3";
    static constexpr float ArriveSettle = 0.05f;
    static constexpr int LongRoute = 6;

    // IMapUI
    void SetData(MapType mapType, bool dragEnable, bool clickEnable, bool isScale) override;
    /// Shows the main line's own objects only on its map.
    void ShowMapPoint();
    void OpenMapOperate() override;
    void CloseMapOperate() override;
    void LoadDoXiaChengPos() override { LoadPos(DiXiaChengPosPath); }
    void LoadExplorePos() override { LoadPos(ExplorePosPath); }
    void SetNewMapPlayer(const Ref<ARectSizeBind>& mapP, const Ref<IPlayerInMap>& playerP, bool isExplore,
                         bool is3D) override;
    Ref<IPlayerInMap> playerInMap() const override;
    void SetPlayerSpeed(float speed) override { playerSpeed_ = speed; }
    float playerSpeed() const override { return playerSpeed_; }
    float playerTelesportSpeed() const override { return playerTelesportSpeed_; }
    void SetMapScale(float width, float height) override;
    void SetPlayerInitPos(const std::string& name) override;
    Vector3 GetPostByName(const std::string& name) const override;
    void WalkTo(const std::string& name, float speed, bool isClickTo) override;
    void EnterStage(const std::string& name) override;
    void ExploreWalkTo(const std::string& name, float speed, int limitTime) override;
    void ExploreWalkTo(Vector3 position, float speed) override;
    bool WalkToNode(const std::string& place, float speed, bool isCreate, const std::string& nextPlace) override;
    void SetLine(const Dict<std::string, bool>& places) override;
    void AdjustPlyPos() override;
    void SetPlayerArriveAtSpeed(Action<float> arrive) override;
    void ExploreLoadBox(Vector3 position) override;
    void PlayBox() override;
    bool IsPlayBox() const override;
    float FadeOutBox() override;

    // Pointer
    void OnPointerClick(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    /// Show or hide the walking lines and the places' points together.
    void ShowLineAddPoints() { ShowLineAndPoints(true); }
    void HideLineAddPoints() { ShowLineAndPoints(false); }
    bool following() const { return isFollow || isFastFollow; }
    const MapPanClamp& pan() const { return panClamp; }

    Ref<PlayerInMap> player;
    Ref<ARectBind> mapScaleBind;
    Ref<Node> mapWindow;
    bool DragEnable = true;
    bool ClickEnable = true;
    bool IsScale = true;
    List<Ref<Node>> MainLinePoint;
    Ref<Node> lineRenderObj;
    float MapScaleSpeed = 1;
    Ref<Node> diXiaChengPosRoot;
    float playerSpeed_ = 200;
    float playerTelesportSpeed_ = 200;
    float cameraSpeed = 0.1f;
    float cameraFastSpeed = 0.3f;
    bool isDrag = false;
    bool isFollow = false;
    int noArriveAmount = 0;
    bool isFastFollow = false;
    Ref<Node> myTransform;
    /// The map's rectangle and the window's.
    Ref<Node> mapRect;
    Ref<Node> mapWinRect;
    Ref<Node> posRoot;
    MapType curMapType = MapType::DiXiaCheng;
    Ref<Canvas> mainCanvas;
    Dict<std::string, Ref<PlaceInMapUI>> MapNodesDic;
    List<Ref<Node>> LineList;
    List<Ref<MapTxt>> mapTxtList;
    Ref<Node> Box;
    Ref<Node> BoxAnimModel;
    Ref<Node> BoxLightEffect;
    Ref<Node> BoxBaoZhaEffect;
    Ref<SoundAudio> OpenBoxAudio;
    float MapScaleMinRate = 1;
    float MapScaleMaxRate = 3.5f;
    bool isShow = true;

private:
    void ShowLineAndPoints(bool show);
    void OnCreate() override;
    void OnUpdate() override;
    void DestroyImp() override;
    /// Joins the figure, sets the smallest zoom by the window's shape and centres the map on the figure.
    void FirstFrame();

    bool ResizeMapSize();
    void AjustMapPos();
    void CameraToPlayer(float zoom);
    void SetAllMapTxtSize();
    void ApplyZoom();
    void LoadPos(const char* path);
    Ref<Node> FindPlace(const std::string& name) const;
    /// The place a walk by name goes to: null for no name or no places, and a missing place is logged.
    Ref<Node> WalkTarget(const std::string& name) const;
    bool TwoTouches() const;
    void FollowPlayer();
    void StopFollow();
    Routine StopFollowLater();
    Routine DrawLine(Dict<std::string, bool> places);
    void MakeLine(const List<Vector3>& points);

    MapPanClamp panClamp;
    bool started = false;
    /// A second finger came down while dragging: the finger left once it lifts takes the map up again where it is.
    bool regrip = false;
};

} // namespace game::map
