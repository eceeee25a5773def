#include "shell/main/TempObjectCache.h"

#include "engine/scene/Node.h"

namespace game {

void TempObjectCache::RegistTempGameObj(const std::string& name, const Ref<Node>& obj) {
    if (TempObjectRoot)
        TempObjDic.TryAdd(name, {.nodes = {obj}});
}

Ref<Node> TempObjectCache::GetTempObj(const std::string& name) {
    Kind* kind = TempObjectRoot ? TempObjDic.Find(name) : nullptr;
    if (!kind)
        return nullptr;
    if (kind->useCount < kind->nodes.Count()) {
        const Ref<Node> parked = kind->nodes[kind->useCount++];
        parked->SetActive(true);
        return parked;
    }
    if (!kind->nodes.First())
        return nullptr;
    const Ref<Node> copy = kind->nodes.First()->Clone();
    // The copy's components may have registered other kinds, which moves this one.
    TempObjDic[name].nodes.Add(copy);
    ++TempObjDic[name].useCount;
    return copy;
}

void TempObjectCache::RecoverTempObjs(const std::string& name) {
    Kind* kind = TempObjectRoot ? TempObjDic.Find(name) : nullptr;
    if (!kind)
        return;
    kind->useCount = 1;
    for (const Ref<Node>& node : List(kind->nodes))
        if (node) {
            node->SetParent(TempObjectRoot);
            node->SetActive(false);
        }
}

} // namespace game
