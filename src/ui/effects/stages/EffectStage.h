#pragma once

// A stage shows effects and character models inside a window: they stand before a camera of its own, far from the
// scene, which draws them into a texture. Camera, texture and nodes exist only while it shows.
//
// UGuiEffect is a stage with its own picture; UUEffect is one that any number of pictures share.

#include "base/Callback.h"
#include "base/List.h"
#include "engine/math/Color.h"

namespace game {

class Camera;
class EffectEntry;
class Node;
class RenderTexture;

class EffectStage {
public:
    virtual ~EffectStage();

    void RemoveEffectData(const Ref<EffectEntry>& data);
    void RemoveEffectDataAt(int index) { RemoveEffectData(EntryAt(index)); }
    /// Switches the entry in that slot, or all of them for a negative index.
    void SetEffectShow(bool show, int index);
    int EffectCount() const { return Entries().Count(); }

    /// Half the height that is seen, in world units.
    float CameraSize() const { return m_cameraSize; }
    void SetCameraSize(float size);
    Color CameraColor() const { return m_cameraColor; }
    void SetCameraColor(Color color);

    bool IsShow() const { return m_bShow; }
    int CameraId() const { return m_cameraId; }
    const Ref<RenderTexture>& RenderTarget() const { return m_renderTexture; }

    Weak<Camera> EffectCamera; // set by the manager
    Action<> OnEffectShow;

protected:
    explicit EffectStage(Color cameraColor) : m_cameraColor(cameraColor) {}

    /// Takes the first free slot.
    void _addEffect(const Ref<EffectEntry>& data);
    Ref<EffectEntry> EntryAt(int index) const;
    /// In slot order.
    List<Ref<EffectEntry>> Entries() const;
    static Ref<Node> LoadTemplate(const std::string& id);

    /// The last step of showing, once there is a camera.
    void ShowEntries();
    void HideEntries();
    void DestroyTexture();
    virtual void OnEmptied() = 0;
    /// Lets go of the entries and of every callback that may lead back to the stage.
    void ForgetEntries();

    int m_cameraId = -1;
    Ref<RenderTexture> m_renderTexture;
    float m_cameraSize = 1;
    Color m_cameraColor;
    bool m_bShow = false;

private:
    List<Ref<EffectEntry>> _effectList; // null where an entry was removed
};

} // namespace game
