#include "modes/map/ui/MapParts.h"

#include "base/Class.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/layout/SizeFitter.h"
#include "engine/canvas/text/Label.h"
#include "engine/render/Material.h"
#include "framework/log/MyLog.h"
#include "shell/main/GameMain.h"
#include "ui/widgets/layout/RectBinds.h"

namespace game::map {

void MapNodePoint::Describe(Class<MapNodePoint>& c) {
    c.Base<UIItemWidget>();
    c.Field<&MapNodePoint::OverObj>();
}

void MapNodePoint::SetOverState(bool isOver) {
    if (!OverObj)
        return;
    if (IsFirst) {
        ma_ori = OverObj->material();
        IsFirst = false;
    }
    if (!isOver) {
        OverObj->SetMaterial(ma_ori);
        return;
    }
    if (!ma_gray)
        ma_gray = As<Material>(AddInstance(GrayMaterial));
    OverObj->SetMaterial(ma_gray);
}

void MapNodePoint::HidePoint() {
    if (OverObj)
        OverObj->node()->SetActive(false);
}

void MapNodePoint::ShowPoint() {
    if (OverObj)
        OverObj->node()->SetActive(true);
}

void PlaceInMapUI::Describe(Class<PlaceInMapUI>& c) {
    c.Base<UIItemWidget>();
}

void PlaceInMapUI::SetOverState(bool isOver) {
    if (!point) {
        const Ref<GameMain> shell = GameMain::singleton();
        Ref<Node> made = shell ? shell->GetTempObj(PointPool) : nullptr;
        if (!made) {
            made = AddGameInstance(PointPath, node());
            if (!made) {
                MyLog::LogError("UI/Mainline/Mainline_map_point is null");
                return;
            }
            if (shell)
                shell->RegistTempGameObj(PointPool, made);
        }
        made->SetParent(node());
        made->SetLocalScale(Vector3::One);
        made->SetLocalPosition(Vector3::Zero);
        point = made->Get<MapNodePoint>();
        if (!point) {
            MyLog::LogError("UI/Mainline/Mainline_map_point not have the component: MapNodePoint");
            return;
        }
    }
    point->SetOverState(!isOver);
}

void PlaceInMapUI::ShowPoint() {
    if (point)
        point->ShowPoint();
}

void PlaceInMapUI::HidePoint() {
    if (point)
        point->HidePoint();
}

void MapTxt::Describe(Class<MapTxt>& c) {
    c.Base<UIItemWidget>();
    c.Field<&MapTxt::txt>();
}

void MapTxt::OnCreate() {
    UIItemWidget::OnCreate();
    csF = node()->GetOrAdd<SizeFitter>();
    csF->SetFitWidth(true);
    csF->SetFitHeight(true);
    // A label shown only later may have been sized by the map already, from the size it was made with.
    if (initSize == 0)
        ReadText();
}

void MapTxt::ReadText() {
    if (!txt)
        txt = node()->Get<Label>();
    if (txt)
        initSize = txt->fontSize();
}

void MapTxt::SetTxtFontSize(float scale) {
    if (initSize == 0 || !txt)
        ReadText();
    // A binder's factor that is not positive leaves the map as it is, and would turn the label inside out.
    if (!txt || !(scale > 0))
        return;
    txt->SetFontSize(static_cast<int>(static_cast<float>(initSize) * scale));
    // The zoom is the map's own scale, which the label is drawn under: it undoes that as well as its font's growth,
    // so it stays on the screen at the size it was made at, 1 / scale of its font.
    const float shrink = 1 / (scale * scale);
    node()->SetLocalScale({shrink, shrink, 1});
}

void CopyMap::Describe(Class<CopyMap>& c) {
    c.Base<UIItemWidget>();
    c.Field<&CopyMap::followTrans>();
    c.Field<&CopyMap::bindMap>();
}

void CopyMap::OnUpdate() {
    if (followTrans)
        node()->SetLocalPosition(followTrans->localPosition());
}

void CopyMap::SetBind(float w, float h) {
    if (bindMap)
        bindMap->SetBindScale(w, h);
}

} // namespace game::map
