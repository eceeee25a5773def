#pragma once

// The small parts of the map: a place with its marker, the marker, a label that keeps its size on the screen however
// the map is zoomed, and a layer that moves with the map.

#include "ui/core/UIItemWidget.h"

namespace game {
class ARectBind;
class Image;
class Label;
class Material;
class SizeFitter;
} // namespace game

namespace game::map {

/// The marker of a place: its own colours, or grey.
class MapNodePoint final : public UIItemWidget {
public:
    static void Describe(Class<MapNodePoint>& c);
    static constexpr const char* GrayMaterial = "Materials/ImgGray";

    /// True greys the marker; false gives it back the material it had before the first change.
    void SetOverState(bool isOver);
    void HidePoint();
    void ShowPoint();

    Ref<Image> OverObj;
    Ref<Material> ma_gray;
    Ref<Material> ma_ori;
    bool IsFirst = true;
};

/// A named place of the map. Its marker comes from the shell's pool of "MapPoint" nodes, or is made on first use.
class PlaceInMapUI final : public UIItemWidget {
public:
    static void Describe(Class<PlaceInMapUI>& c);
    static constexpr const char* PointPool = "MapPoint";
    static constexpr const char* PointPath = "UI/Mainline/Mainline_map_point";

    /// A place that is over shows its marker in its own colours, any other grey.
    void SetOverState(bool isOver);
    void ShowPoint();
    void HidePoint();

    Ref<MapNodePoint> point;
};

/// A label whose font grows with the zoom while its scale shrinks by as much.
class MapTxt final : public UIItemWidget {
public:
    static void Describe(Class<MapTxt>& c);

    void SetTxtFontSize(float scale);

    Ref<Label> txt;
    int initSize = 0;
    Ref<SizeFitter> csF;

private:
    void OnCreate() override;
    void ReadText();
};

/// Copies the place of `followTrans` every frame, and takes the map's zoom through `SetBind`.
class CopyMap final : public UIItemWidget {
public:
    static void Describe(Class<CopyMap>& c);

    void SetBind(float w, float h);

    Ref<Node> followTrans;
    Ref<ARectBind> bindMap;

private:
    void OnUpdate() override;
};

} // namespace game::map
