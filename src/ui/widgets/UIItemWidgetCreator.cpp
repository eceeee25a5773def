/*
 * Builds widgets from templates at run time and hands back the component the caller will drive.
 * Progress bars and bubbles share one synchronous path, which takes the node from the global
 * resource set, looks up the component and logs what failed. Both kinds of card share a coroutine
 * that uses the caller's own resource set, waits for the model and then calls back. The 2D entry
 * wraps that coroutine so that an exception also ends in a callback with null.
 */
#include "ui/widgets/UIItemWidgetCreator.h"

#include "framework/log/MyLog.h"
#include "resources/sets/ResourceMgr.h"
#include "ui/widgets/cards/BubbleTip.h"
#include "ui/widgets/cards/ICardModel.h"
#include "ui/widgets/progress/ASlider.h"

namespace game {

namespace {

template <class Widget>
Ref<Widget> CreateShared(const std::string& path, const Ref<Node>& parent, std::string_view what) {
    const Ref<Node> made = ResourceMgr::singleton()->AddGameInstanceAsSubObject(path, parent);
    // A missing template leaves both values null, so it is tested first and the two failures get
    // different log lines.
    const Ref<Widget> widget = made ? made->Get<Widget>() : nullptr;
    if (!made)
        MyLog::LogError("UIItemWidgetCreator-{0}-{1}", what, path);
    else if (!widget)
        MyLog::LogError("UIItemWidgetCreator-{0}上不存在{1}", what, ShortTypeName(typeid(Widget)));
    return widget;
}

// The arguments are taken by value because the coroutine may still use them after the caller's
// statement has ended.
Task<Ref<ICardModel>> CreateCard(Ref<Node> parent, Ref<ResourceSet> resource, std::string modelName,
                                 std::string resPath, OnModelLoadEnd onModelLoadEnd, bool priority2D) {
    if (modelName.empty()) {
        MyLog::LogError("UIItemWidgetCreator-CreateCardModelByName-modelName cannot be null");
        if (priority2D)
            Invoke(onModelLoadEnd, nullptr);
        co_return nullptr;
    }
    const Ref<Node> made =
        resource->AddGameInstanceAsSubObject(resPath.empty() ? "UI/Public/CardModel" : resPath, parent);
    const Ref<ICardModel> card = made->Get<ICardModel>();
    if (!card)
        MyLog::LogWarning("card modelName {0} doesn't have cardModel script,add it ", modelName);
    // False means that the card already had this name, and then there is no callback.
    if (co_await card->ChangeModel(modelName, priority2D))
        Invoke(onModelLoadEnd, card);
    co_return card;
}

} // namespace

Ref<IProgress> UIItemWidgetCreator::CreateProgress(const Ref<Node>& parent, const std::string& resPath) {
    return CreateShared<ASlider>(resPath.empty() ? "UI/Common/ProgressBar" : resPath, parent,
                                 "CreateProgress-progressBar");
}

Ref<IBubbleTip> UIItemWidgetCreator::CreateBubble(const Ref<Node>& parent) {
    return CreateShared<BubbleTip>("UI/Common/BubbleTip", parent, "CreateBubble-bubble");
}

Task<Ref<ICardModel>> UIItemWidgetCreator::CreateCardModelByName(Ref<Node> parent, Ref<ResourceSet> resource,
                                                                 std::string modelName, std::string resPath,
                                                                 OnModelLoadEnd onModelLoadEnd) {
    return CreateCard(parent, resource, modelName, resPath, onModelLoadEnd, false);
}

Task<Ref<ICardModel>> UIItemWidgetCreator::CreateCardModel2DByName(Ref<Node> parent, Ref<ResourceSet> resource,
                                                                   std::string modelName, std::string resPath,
                                                                   OnModelLoadEnd onModelLoadEnd) {
    try {
        // The await has to stand inside the try: returning the inner task as it is would carry its
        // exception past the catch.
        co_return co_await CreateCard(parent, resource, modelName, resPath, onModelLoadEnd, true);
    } catch (const std::exception& failure) {
        MyLog::LogError("Load2DMdel exception {0}", failure.what());
    }
    Invoke(onModelLoadEnd, nullptr);
    co_return nullptr;
}

} // namespace game
