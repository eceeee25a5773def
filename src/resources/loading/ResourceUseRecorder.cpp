/*
 * Records call stacks for asset loads and created instances, and writes them to the log on
 * request. Begin opens two stores, loads by key and instances by weak reference, and until then
 * the record methods do nothing. Dump lists the loads, drops instances that no longer exist, and
 * describes the rest with the reference chains that lead to objects of their class.
 */
#include "resources/loading/ResourceUseRecorder.h"

#include "engine/assets/Asset.h"
#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"
#include "framework/types/FindTypeInstance.h"
#include "resources/config/GameConfig.h"

#include <execinfo.h>
#include <memory>

namespace game {

namespace {

int InstanceId(const Ref<Object>& object) {
    // Only nodes have an id here; other objects are shown as 0.
    const Ref<Node> node = As<Node>(object);
    return node.IsNull() ? 0 : node->id();
}

/// Every chain of references that leads to an object of the same class.
std::string DescribeHolders(const Object& instance) {
    std::string text;
    // The search goes by the object's runtime type, so the text covers other objects of that class
    // as well as this one.
    for (const auto& [found, paths] : FindTypeInstance::FindInstance(typeid(instance)).finds) {
        const Object& object = *found;
        text += Format("find {0} id:{1},source:", FullTypeName(typeid(object)), InstanceId(found));
        for (const FindTypePath& path : paths) {
            text += "\n";
            for (const Ref<Object>& link : path.paths)
                text += Format("t{0}:{1}->", link->ClassName(), link);
            text += "\n";
        }
        text += "\n";
    }
    return text;
}

} // namespace

std::string ResourceUseRecorder::CallStack() {
    void* frames[32];
    // Deeper stacks are cut off at 32 frames.
    const int count = backtrace(frames, std::size(frames));
    // backtrace_symbols allocates the array and its strings as one block, so a single free
    // releases them all.
    const std::unique_ptr<char*[], decltype(&std::free)> names(backtrace_symbols(frames, count), &std::free);
    std::string text;
    // Frame 0 is this function itself and is left out: 5 frames give 4 lines. If the names could
    // not be allocated, the text is empty.
    for (int i = 1; names && i < count; ++i)
        text += std::string(names[i]) + "\n";
    return text;
}

std::string ResourceUseRecorder::CallStackIfLogging() {
    return GameConfig::Current().isOutPutResourceLog ? CallStack() : "";
}

void ResourceUseRecorder::Begin() {
    MyLog::Log("Begin Record Use resource");
    // Starting again discards what was recorded before.
    Record_use_reources.emplace();
    Record_use_instance.emplace();
}

void ResourceUseRecorder::RecordLoad(const std::string& key) {
    if (Record_use_reources)
        Record_use_reources->Set(key, CallStack());
}

void ResourceUseRecorder::ForgetLoad(const std::string& key) {
    if (Record_use_reources)
        Record_use_reources->Remove(key);
}

void ResourceUseRecorder::RecordInstance(const Ref<Object>& obj, std::string stack) {
    if (!Record_use_instance || !obj || !GameConfig::Current().isOutPutResourceLog)
        return;
    const Ref<Node> node = As<Node>(obj);
    // The name is taken now, so that the dump shows where a node was when it was recorded. The
    // weak reference does not keep the object alive.
    Record_use_instance->Add({obj, node ? node->Path() : obj->ToString(), std::move(stack)});
}

void ResourceUseRecorder::Dump() {
    // Once StopRecordingLoads has been called, Dump ends here and lists no instances either.
    if (!Record_use_reources) {
        MyLog::Log("please use Start Record Use resource ");
        return;
    }
    MyLog::Log("End Record Use resource start");
    for (const auto& [key, stack] : *Record_use_reources)
        MyLog::Log("use resouce :type:{0},{1},stack:{2}", "string", key, stack);
    // The dead entries leave the store for good, so a later dump starts from the shorter list.
    Record_use_instance->RemoveAll([](const InstanceInfo& instance) { return instance.objRef.Lock().IsNull(); });
    for (const InstanceInfo& instance : *Record_use_instance)
        DumpInstance(instance);
    MyLog::Log("End Record Use resource end");
}

void ResourceUseRecorder::DumpInstance(const InstanceInfo& instance) {
    const Ref<Object> object = instance.objRef;
    if (Is<Node>(object) || Is<Component>(object) || Is<Asset>(object)) // a copy of an asset too
        MyLog::Log("use instance id:{0},{1} , hasDestroy:{2} , findInfo:{3} stack:{4}", InstanceId(object),
                   instance.orgName, object->IsDestroyed(), DescribeHolders(*object), instance.stack);
    else
        MyLog::Log("use instance :{0} , hasDestroy:{1} , stack:{2} ", instance.orgName, false, instance.stack);
}

} // namespace game
