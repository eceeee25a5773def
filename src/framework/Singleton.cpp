#include "framework/Singleton.h"

#include "base/List.h"
#include "framework/log/MyLog.h"

namespace game {

namespace {

struct Member {
    SingletonSlot* slot;
    ISingleton* singleton;
    int priority;
};

/// The filled slots, oldest first.
List<Member>& Members() {
    [[clang::no_destroy]] static List<Member> members;
    return members;
}

void Unlist(const SingletonSlot* slot) {
    Members().RemoveAll([slot](const Member& member) { return member.slot == slot; });
}

} // namespace

Ref<Object> SingletonSlot::Get() const {
    const std::lock_guard lock(mutex);
    return instance;
}

void SingletonSlot::Fill(Object& object, ISingleton& singleton, const std::type_info& type,
                         std::string_view repeatError, int priority, OnRepeat onRepeat) {
    const Ref<Object> replaced = Get();
    if (replaced && onRepeat == OnRepeat::LogError) {
        if (repeatError.empty())
            MyLog::LogError("{0} repeat s_singleton error!", FullTypeName(type));
        else
            MyLog::LogError("{0}", repeatError);
    }
    Unlist(this);
    Members().Add({this, &singleton, priority});
    const std::lock_guard lock(mutex);
    instance = &object;
}

void SingletonSlot::Empty(const Object* object) {
    // Released only after the lock, since its destructor comes back here.
    Ref<Object> released;
    const std::lock_guard lock(mutex);
    if (instance.get() != object)
        return;
    released = std::move(instance);
    Unlist(this);
}

std::vector<Ref<Object>> SingletonMgr::Instances() {
    std::vector<Ref<Object>> instances;
    for (const Member& member : Members())
        instances.push_back(member.slot->Get());
    return instances;
}

void SingletonMgr::ClearSingleton() {
    if (clearing)
        return;
    clearing = true;

    // All stay alive to the end of the pass, so that one's clearing may still use another it knows.
    const std::vector<Ref<Object>> instances = Instances();
    List<Member> members = Members();
    members.Reverse();
    members.Sort([](const Member& a, const Member& b) { return a.priority < b.priority; });
    for (const Member& member : members) {
        const auto* object = dynamic_cast<const Object*>(member.singleton);
        try {
            member.singleton->ClearSingleton();
        } catch (const std::exception& error) {
            MyLog::LogError("ClearSingleton:{0}.ClearSingleton error:{1}", *object, error);
        }
        member.slot->Empty(object);
    }
    // The registry may be among the instances that die with this scope.
    clearing = false;
}

} // namespace game
