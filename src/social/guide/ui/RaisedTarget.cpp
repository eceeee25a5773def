#include "social/guide/ui/RaisedTarget.h"

#include "base/List.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/text/Label.h"
#include "engine/scene/Node.h"
#include "ui/core/UIItemWidget.h"

namespace game::guide {
namespace {

void Place(Node& node, Vector2 size, Vector2 position) {
    node.SetSize(size);
    node.SetLocalPosition({position, 0});
}

void MirrorGraphic(const Node& from, Node& to) {
    if (const auto label = from.Get<Label>(), twin = to.Get<Label>(); label && twin)
        twin->SetText(label->text());
    if (const auto image = from.Get<Image>(), twin = to.Get<Image>(); image && twin) {
        twin->SetColor(image->color());
        twin->SetSprite(image->sprite());
    }
    if (const auto image = from.Get<RawImage>(), twin = to.Get<RawImage>(); image && twin) {
        twin->SetColor(image->color());
        twin->SetTexture(image->texture());
    }
}

/// The node and the active nodes below it, depth first; nothing when the node itself is off.
void CollectActive(const Ref<Node>& node, List<Ref<Node>>& into) {
    if (!node->active())
        return;
    into.Add(node);
    for (const Ref<Node>& child : node->children())
        CollectActive(child, into);
}

} // namespace

void RaisedTarget::Copy(const Ref<Node>& original, const Ref<Node>& holder, Vector2 position) {
    target = original;

    // The copy is only a picture, and loses its widgets before it wakes. They would take the original's place as a
    // target or as the anchor of a red point, and make once more the children that came with the copy.
    holder->SetActive(false);
    newGuideGameobject = original->Clone(holder);
    for (const auto& widget : newGuideGameobject->GetAllBelow<UIItemWidget>(Search::All))
        widget->DestroyComponentNow();
    holder->SetActive(true);

    Place(*newGuideGameobject, original->size(), position);
}

void RaisedTarget::Borrow(const Ref<Node>& original, const Ref<Node>& holder, Vector2 position) {
    target = original;
    guideGameobjectLastParent = target->parent();
    guideGameobjectLastSiblingIndex = target->siblingIndex();
    guideGameobjectLastPos = target->anchoredPosition3D();
    guideGameobjectLastScale = target->localScale();
    guideGameobjectLastSizeDelta = target->sizeDelta();

    const Vector2 size = target->size();
    target->SetParent(holder);
    Place(*target, size, position);
    target->SetLocalScale(guideGameobjectLastScale);
}

void RaisedTarget::Release() {
    if (newGuideGameobject) {
        newGuideGameobject->SetActive(false);
        newGuideGameobject->Destroy();
    }
    if (target && guideGameobjectLastParent) {
        target->SetParent(guideGameobjectLastParent);
        target->SetSiblingIndex(guideGameobjectLastSiblingIndex);
        target->SetSizeDelta(guideGameobjectLastSizeDelta);
        target->SetAnchoredPosition3D(guideGameobjectLastPos);
        target->SetLocalScale(guideGameobjectLastScale);
    } else if (target && !guideGameobjectLastParent.IsNull()) {
        target->Destroy();
    }
    *this = {};
}

void RaisedTarget::Mirror(Vector2 position) {
    if (!newGuideGameobject || !target)
        return;
    List<Ref<Node>> from, to;
    CollectActive(target, from);
    CollectActive(newGuideGameobject, to);
    if (from.Count() != to.Count()) {
        const Ref<Node> original = target;
        const Ref<Node> holder = newGuideGameobject->parent();
        Release();
        return Copy(original, holder, position);
    }
    // The same number of parts on: they are taken to be the same parts, in the same order.
    for (int i = 0; i < from.Count(); ++i) {
        if (to[i]->active() != from[i]->active())
            to[i]->SetActive(from[i]->active());
        MirrorGraphic(*from[i], *to[i]);
    }
    Place(*newGuideGameobject, target->size(), position);
    newGuideGameobject->SetLocalScale(target->localScale());
}

} // namespace game::guide
