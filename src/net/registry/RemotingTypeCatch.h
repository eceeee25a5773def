#pragma once

#include "net/registry/MethodCallInfo.h"

namespace game {

/// What the registry knows of one remote interface.
class RemotingTypeCatch : public Object {
public:
    static constexpr int NoId = -1;

    explicit RemotingTypeCatch(const RemoteInterface& type) : type(type) {}

    int id() const { return mID; }
    std::string_view fullName() const { return type.fullName; }
    /// By rising id.
    List<Ref<MethodCallInfo>> methods() const;
    /// Null for a key of another interface, and for an id that is not declared.
    Ref<MethodCallInfo> FindByID(MethodKey key) const;
    std::string ToString() const override;

    const RemoteInterface& type;
    /// Whether the bytes of its methods are counted.
    std::atomic<bool> starReport = false;

private:
    friend class RemoteRegistry;

    int mID = NoId;
    /// Indexed by method id, with gaps. The methods refer back to this object, so the registry empties it at the end.
    List<Ref<MethodCallInfo>> mCatchMethods;
};

} // namespace game
