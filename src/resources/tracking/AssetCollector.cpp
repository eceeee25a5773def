/*
 * Walks from a root to the assets it refers to and records the fields on the way. Collect starts
 * the walk, and `current` is the component or plain asset that gets the fields. Add records a
 * field and ProcessFiled follows its value, which leads back to Add for the references inside that
 * value. A node outside the root's tree is not walked here but becomes a dependency.
 */
#include "resources/tracking/AssetCollector.h"

#include "engine/assets/Texture.h"
#include "engine/canvas/Clipping.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "resources/tracking/AllResourceAssets.h"
#include "resources/tracking/AssetMgr.h"
#include "resources/tracking/TypeAssertProcess.h"

namespace game {

namespace {

/// Data assets may refer to each other in a circle.
bool IsBeingFollowed(const Ref<Object>& value, Ref<IAssetFieldInfo> owner) {
    // Looks only up the chain of owners. If A refers to B and B back to A, the field in B is
    // recorded but A is not followed again. An asset reached by two separate ways is followed both
    // times.
    for (; owner; owner = owner->target)
        if (owner->obj() == value)
            return true;
    return false;
}

} // namespace

void AssetCollector::Collect() {
    const Ref<Object> rootObj = root.rootObj();
    if (!rootObj)
        return;
    if (root.isGameObject()) {
        for (const Ref<Component>& com : tracking::NodeOf(rootObj)->GetAllBelow<Component>(Search::All))
            ProcessComponent(com);
    } else {
        current = root.Add(rootObj);
        GetResourceAsset(current, rootObj);
    }
}

void AssetCollector::ProcessComponent(const Ref<Component>& com) {
    // Only the component itself is passed over. Collect still visits the components on the nodes
    // below it.
    if (Is<InputField>(com) || Is<Mask>(com) || Is<ScrollView>(com))
        return;
    if (Is<RawImage>(com)) { // its material is not collected
        current = root.Add(com);
        const Ref<AssetFieldInfo> field = Add(
            current, [](Object& image) { return As<RawImage>(&image)->texture(); },
            [](Object& image, const Ref<Object>& value) { As<RawImage>(&image)->SetTexture(As<Texture>(value)); });
        if (field)
            field->canBeEmptied = true;
    } else if (com->GetClass() && manager.makeProcessType(*com->GetClass())) {
        current = root.Add(com);
        ProcessAssetObject(current, com);
    }
}

bool AssetCollector::canAdd(const Ref<Object>& obj) const {
    const Ref<Node> node = tracking::NodeOf(obj);
    // References inside the root's own tree are not recorded. Under a plain asset every node
    // counts as inside, so such a root gets no dependencies from this walk.
    return obj && !(node && root.chack_same_root(node));
}

Ref<AssetFieldInfo> AssetCollector::Add(const Ref<IAssetFieldInfo>& target, AssetFieldInfo::Getter getFun,
                                        AssetFieldInfo::Setter setFun) {
    if (!canAdd(getFun(*target->obj())))
        return nullptr;
    const auto field = New<AssetFieldInfo>(target, std::move(getFun), std::move(setFun));
    field->Refresh(root);
    // However deep the walk is, the field goes to `current`, and `target` tells which object holds
    // it.
    current->assets.Add(field);
    ProcessFiled(field);
    return field;
}

void AssetCollector::ProcessFiled(const Ref<IAssetFieldInfo>& field) {
    const Ref<Object> value = field->obj();
    if (const Ref<Node> node = tracking::NodeOf(value)) {
        if (!root.hasAdded(node))
            root.AddDependObject(manager.AddResource(node, root.resoureDetils()));
    } else if (value && !IsBeingFollowed(value, field->target)) {
        GetResourceAsset(field, value);
    }
}

void AssetCollector::GetResourceAsset(const Ref<IAssetFieldInfo>& target, const Ref<Object>& res) {
    if (const auto material = As<Material>(res))
        ProcessMaterial(target, *material);
    else if (Is<Sprite>(res))
        Add(target, [](Object& sprite) { return As<Sprite>(&sprite)->texture; });
    else
        ProcessAssetObject(target, res);
}

void AssetCollector::ProcessMaterial(const Ref<IAssetFieldInfo>& target, const Material& material) {
    // The functions outlive this loop, so they capture the property name by value.
    for (const std::string& property : material.TextureProperties())
        Add(
            target, [property](Object& owner) { return As<Material>(&owner)->GetTexture(property); },
            [property](Object& owner, const Ref<Object>& value) {
                As<Material>(&owner)->SetTexture(property, As<Texture>(value));
            });
}

void AssetCollector::ProcessAssetObject(const Ref<IAssetFieldInfo>& target, const Ref<Object>& obj) {
    // An object without class information, or of a type without a process, ends the walk here.
    if (const ClassInfo* type = obj->GetClass())
        if (const Ref<ITypeAssertProcess> process = manager.makeProcessType(*type))
            process->Process(*this, target, obj);
}

} // namespace game
