#pragma once

#include "base/List.h"
#include "base/Ref.h"

namespace game {

class AssetCollector;
class FieldInfo;
class IAssetFieldInfo;

/// Finds the references in the objects of one class.
class ITypeAssertProcess {
public:
    virtual ~ITypeAssertProcess() = default;
    virtual bool empty() const = 0;
    /// `obj` is the value of `target`.
    virtual void Process(AssetCollector& collector, const Ref<IAssetFieldInfo>& target, const Ref<Object>& obj) = 0;
};

/// By the class table: every described strong reference, also within lists and structs, unless it is marked
/// IgnoreCollect. A field that fails is logged, and the next one follows.
class TypeAssertProcess final : public Object, public ITypeAssertProcess {
public:
    explicit TypeAssertProcess(const ClassInfo& type);

    bool empty() const override { return processes.IsEmpty(); }
    void Process(AssetCollector& collector, const Ref<IAssetFieldInfo>& target, const Ref<Object>& obj) override;

private:
    List<const FieldInfo*> processes;
};

} // namespace game
