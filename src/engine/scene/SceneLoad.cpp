/*
 * Replaces the current scene through an Operation that uses `source` as its state: empty means the
 * template is still to be found, set means it is ready to swap in. An unknown name throws before
 * any node is destroyed, so the old scene stays.
 */
#include "base/Format.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/templates/Template.h"

namespace game {

/// Reads the template in one frame and swaps the scenes in the next.
class Engine::SceneLoad final : public Operation {
public:
    explicit SceneLoad(std::string name) : name(std::move(name)) {}

private:
    bool Advance() override {
        if (!source) {
            source = Assets::Get().FindScene(name);
            if (!source)
                Throw(ErrorKind::MissingKey, Format("there is no scene \"{0}\"", name));
            fraction = 0.9f;
            return false;
        }
        Engine& engine = Engine::Current();
        // Walks a copy, since destroying roots may change the engine's list.
        for (const Ref<Node>& root : List(engine.rootNodes))
            if (!root->keptAcrossScenes && !root->parent())
                root->DestroyNow();
        engine.scene = source->name;
        // The temporary reference keeps the template alive until Instantiate returns.
        std::exchange(source, nullptr)->Instantiate();
        return true;
    }

    std::string name;
    Ref<Template> source;
};

Ref<Operation> Engine::LoadScene(std::string name) {
    Ref<Operation> load = New<SceneLoad>(std::move(name));
    Start(load);
    return load;
}

} // namespace game
