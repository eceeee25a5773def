#pragma once

// Each hero's illustration needs its own framing in each kind of screen. The framings are authored in one template: a
// group node for each kind, whose children, the anchors, are named after the pictures they frame.

#include "base/Dict.h"
#include "base/Enum.h"
#include "ui/NodeSingleton.h"

#include <string>

namespace game {

GAME_ENUM(AdjustType, None, LiHuiModel, LiHuiImage, TalkImage, HeadGrowUpImage, ZongLanModel, LoadingModel);

/// Marks a group of anchors.
class AdjustTransformType final : public Component {
public:
    static void Describe(Class<AdjustTransformType>& c);

    AdjustType type = AdjustType::None;
};

class AdjustTransformManager final : public NodeSingleton<AdjustTransformManager> {
public:
    static void Describe(Class<AdjustTransformManager>& c);

    static constexpr const char* TemplatePath = "Prefabs/AdjustTransform/AdjustTransformManager";

    static Ref<AdjustTransformManager> singion() { return singleton(); }

    // Null when there is none.
    Ref<Node> FindChildRect(AdjustType type, const std::string& childName) const;
    Ref<Node> FindChildScaleExt(const std::string& childName) const;
    Ref<Node> GetAdjustTransformByType(AdjustType type) const;

    List<Ref<AdjustTransformType>> allAdjustTransformType;
    /// Rectangles, named like anchors, that give the size and scale at which a model matches its picture.
    List<Ref<Node>> allScaleExtTransform;

private:
    void OnCreate() override;

    Dict<AdjustType, Dict<std::string, Ref<Node>>> adjustDatas;
    Dict<std::string, Ref<Node>> texExtScaleData;
};

} // namespace game
