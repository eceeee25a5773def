#pragma once

// Scene components of the battle that carry data only.

#include "engine/scene/Component.h"
#include "ui/windows/View.h"

namespace game {
class Camera;
class Material;
class MeshRenderer;
} // namespace game

namespace game::replay {

/// The battle scene's camera and the root of its objects, as the scene template sets them.
class BattleSceneRoot final : public Component {
public:
    static void Describe(Class<BattleSceneRoot>& c);

    Ref<Camera> playerCamera;
    Ref<Node> ObjRoot;
};

/// A full-screen black cover, hidden until a fade shows it.
class BlackSceneObj final : public Component {
public:
    static void Describe(Class<BlackSceneObj>& c);
    /// The living one, or null.
    static Ref<BlackSceneObj> I() { return current.Lock(); }

    // Both show the cover at once; the time is not used.
    void FadeIn(float t);
    void FadeOut(float t);

    Ref<Material> bgMaterial;
    Ref<MeshRenderer> bgRender;

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Weak<BlackSceneObj> current;
};

/// A view of the battle scene that shows nothing of its own; it is not a window of the window manager.
class BattleMainView final : public View {
public:
    static void Describe(Class<BattleMainView>& c);

    struct CreateParam {
        Ref<Camera> camera;
    };

protected:
    void CreateImp() override {}
    void CreateImp(const Value&) override {}
};

} // namespace game::replay
