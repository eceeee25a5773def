#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace game {

class Template;

/// The panel of the scene "MapLoader", for trying out how a map loads. The game never goes there.
class MapLoader final : public Component {
public:
    static void Describe(Class<MapLoader>& c);

    void LoadResource();
    /// Shows the first asset of a bundle among the shipped files, and closes the bundle again.
    void LoadBundle(const std::string& fileName);
    void DestroyMap();

    Ref<Node> obj; // the latest map

private:
    void OnStart() override;
    void Show(const Ref<Template>& map, const std::string& name);
};

} // namespace game
