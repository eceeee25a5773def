#pragma once

#include "base/Callback.h"
#include "base/Task.h"

#include <string>

namespace game {

class IBubbleTip;
class ICardModel;
class IProgress;
class Node;
class ResourceSet;

using OnModelLoadEnd = Action<const Ref<ICardModel>&>;

/// Makes the shared widgets that screens place at run time. An empty `resPath` stands for the common template.
namespace UIItemWidgetCreator {

// Through the global resource set. A failure is logged, and gives null.
Ref<IProgress> CreateProgress(const Ref<Node>& parent, const std::string& resPath = {});
Ref<IBubbleTip> CreateBubble(const Ref<Node>& parent);

/// Ends, and calls back, once the hero is shown. An empty name gives null; a template that is no card fails the task.
Task<Ref<ICardModel>> CreateCardModelByName(Ref<Node> parent, Ref<ResourceSet> resource, std::string modelName,
                                            std::string resPath = {}, OnModelLoadEnd onModelLoadEnd = {});
/// The same with the painting. Here every failure is logged, calls back with null and gives null.
Task<Ref<ICardModel>> CreateCardModel2DByName(Ref<Node> parent, Ref<ResourceSet> resource, std::string modelName,
                                              std::string resPath = {}, OnModelLoadEnd onModelLoadEnd = {});

} // namespace UIItemWidgetCreator

} // namespace game
