#pragma once

#include "engine/canvas/CanvasGroup.h"
#include "engine/templates/Template.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/resources/support/ResourceTest.h"
#include "ui/effects/Presentation.h"
#include "ui/effects/UIEffectMgr.h"

namespace game {

/// The sample content and the effect manager, without any windows. A frame lasts a tenth of a second.
class PresentationTest : public ResourceTest {
protected:
    PresentationTest() {
        RegisterPresentation();
        backend.frameSeconds = 0.1;
    }

    /// On the UI layer unless the text says otherwise.
    static Ref<Node> Build(const std::string& content) {
        return Template::Parse("<Node layer='UI'>" + content + "</Node>")->Instantiate();
    }
    static float AlphaOf(const Ref<Node>& node) { return node->Get<CanvasGroup>()->alpha(); }
    static Ref<UIEffectMgr> effects() { return UIEffectMgr::singleton(); }
    Action<> Count() {
        return [this] { ++calls; };
    }

    int calls = 0;

private:
    Weak<UIEffectMgr> manager = New<UIEffectMgr>();
};

} // namespace game
