/*
 * Gives the chat its waiting routines, delayed actions and optional settings. TaskUtil::Execute
 * starts a routine that waits on the engine's clock or, for real time, on a WaitForRealtimeSeconds
 * polled by RadicalRoutine::Run, and then calls the action. ProjectConfig stands apart and reads
 * its values once, when it is made.
 */
#include "social/chat/manager/ChatUtilities.h"

#include "base/Class.h"
#include "base/Json.h"
#include "engine/assets/Asset.h"
#include "engine/scene/GameTime.h"
#include "engine/scene/Node.h"
#include "framework/log/MyLog.h"
#include "resources/_ResourceMgr.h"
#include "resources/sets/ResourceMgr.h"

namespace game::chat {
namespace {

/// The keys of "config" that the chat reads; others are left alone.
struct ConfigFile {
    static void Describe(Class<ConfigFile>& c) {
        c.Field<&ConfigFile::imTestModel>();
        c.Field<&ConfigFile::voiceTestModel>();
        c.Field<&ConfigFile::isShangWu>();
    }

    int imTestModel = 0;
    int voiceTestModel = 0;
    int isShangWu = 0;
};

// Weak, because the node owns the component. Once the node is destroyed, Lock gives null and
// Instance makes a new one.
Weak<TaskUtil> taskUtil;

} // namespace

WaitForRealtimeSeconds::WaitForRealtimeSeconds(float seconds) : s(seconds), startTime(GameTime::unscaledNow()) {}

bool WaitForRealtimeSeconds::finished() const {
    // Made at 12.0 with 2.5 seconds, it finishes at the first check at or after 14.5.
    return GameTime::unscaledNow() >= startTime + s;
}

Routine RadicalRoutine::Run(Ref<CoroutineReturn> condition, Action<> then) {
    if (condition->cancel())
        co_return;
    // Also wakes on a cancel, as a cancelled condition might never finish. The check after the
    // wait gives the cancel priority when both are true.
    co_await Until([condition] { return condition->finished() || condition->cancel(); });
    if (!condition->cancel() && then)
        then();
}

void TaskUtil::Describe(Class<TaskUtil>& c) {
    c.Base<Component>();
}

Ref<TaskUtil> TaskUtil::Instance() {
    if (const Ref<TaskUtil> current = taskUtil.Lock())
        return current;
    const Ref<Node> node = Node::Create("_TaskUtil");
    // Without this a scene change would take the node, and the waiting actions with it.
    node->KeepAcrossScenes();
    const Ref<TaskUtil> made = node->Add<TaskUtil>();
    taskUtil = made;
    return made;
}

void TaskUtil::Release() {
    // Locks the weak reference instead of calling Instance, which would make a node just to
    // destroy it.
    if (const Ref<TaskUtil> made = taskUtil.Lock())
        made->node()->DestroyNow();
    taskUtil = nullptr;
}

void TaskUtil::Execute(Action<> action, float delay, bool isRealTime) {
    StartRoutine(DoAction(std::move(action), delay, isRealTime));
}

Routine TaskUtil::DoAction(Action<> action, float delay, bool isRealTime) {
    // An empty action is passed because only the wait is needed; the real one runs below for both
    // clocks. The time starts when the condition is made here.
    if (isRealTime)
        co_await RadicalRoutine::Run(New<WaitForRealtimeSeconds>(delay), {});
    else
        co_await Seconds(delay);
    if (action)
        action();
}

Ref<ProjectConfig> ProjectConfig::Instance() {
    if (Ref<ProjectConfig> current = singleton())
        return current;
    const Ref<ProjectConfig> made = New<ProjectConfig>();
    made->Load();
    return made;
}

void ProjectConfig::Load() {
    const Ref<ResourceMgr> resources = ResourceMgr::singleton();
    const Ref<_ResourceMgr> store = _ResourceMgr::singleton();
    // A missing resource manager or file gives null, and the members keep their defaults.
    const Ref<BytesAsset> text =
        resources && store && store->Exists("config") ? resources->LoadText("config") : nullptr;
    if (text && !text->text().empty()) {
        try {
            // Parsed into a local first, so text that fails to parse leaves all the members
            // unchanged.
            const auto file = FromJson<ConfigFile>(text->text());
            imTestModel = file.imTestModel;
            voiceTestModel = file.voiceTestModel;
            isSWVersion = file.isShangWu > 0;
        } catch (const Error& error) {
            MyLog::LogWarning("ProjectConfig: {0}", error);
        }
    }
    MyLog::LogError("imTestModel:{0}", imTestModel);
    MyLog::LogError("voiceTestModel:{0}", voiceTestModel);
    MyLog::LogError("isSWVersion:{0}", isSWVersion ? "True" : "False");
}

} // namespace game::chat
