#pragma once

// A window that shows one of many pages inside a fixed frame. Features register their kinds of page with a
// ComplexComponent; the view asks it to open one under its child root, and keeps the page to close it later.

#include "records/common/PointType.h"
#include "ui/windows/View.h"

namespace game {

/// The base of what a page is created with.
class ComplexChildData : public Object {};

/// The component on the root of a page's template.
class ComplexChildWidget : public UIItemWidget {
public:
    virtual void CreateImpl(const Ref<ComplexChildData>& data) {}
    void Close();
};

using OnComplexChildOpenEnd = Action<const Ref<ComplexChildWidget>&>;

/// One kind of page.
class ComplexChild : public Object {
public:
    using CreateFunc = std::function<Task<Ref<ComplexChildData>>()>;

    explicit ComplexChild(std::string resPath, CreateFunc createFunc = {})
        : resPath(std::move(resPath)), createFunc(std::move(createFunc)) {}

    /// Opens such a page behind the connecting screen. Every failure is logged, and ends it without the callback.
    static Task<> Open(Ref<ComplexChild> kind, std::string key, Ref<ResourceSet> resources, Ref<Node> root,
                       Ref<ComplexChildData> widData, OnComplexChildOpenEnd onChildOpenEnd);
    static void WarnOfReplacement(const std::string& key);

    std::string resPath;
    /// If set, its result replaces the caller's data.
    CreateFunc createFunc;
    RedPointEnum::PointType redPointType = RedPointEnum::PointType::None;
    int redPointId = -1;
};

template <class T>
class ComplexComponent {
public:
    void RegisterChild(const T& t, Ref<ComplexChild> child) {
        if (dicComplex.ContainsKey(t))
            ComplexChild::WarnOfReplacement(ToText(t));
        dicComplex.Set(t, std::move(child));
    }
    Ref<ComplexChild> GetChild(const T& key) const { return dicComplex.Get(key); }

    /// `resources` owns the page; a view passes its own.
    Task<> OpenChildWithData(const Ref<ResourceSet>& resources, const Ref<Node>& root, const T& key,
                             const Ref<ComplexChildData>& widData, OnComplexChildOpenEnd onChildOpenEnd) const {
        return ComplexChild::Open(GetChild(key), ToText(key), resources, root, widData, std::move(onChildOpenEnd));
    }
    void OpenChild(const Ref<ResourceSet>& resources, const Ref<Node>& root, const T& key,
                   OnComplexChildOpenEnd onChildOpenEnd) const {
        OpenChildWithData(resources, root, key, nullptr, std::move(onChildOpenEnd));
    }

private:
    Dict<T, Ref<ComplexChild>> dicComplex;
};

class ComplexView : public View {
public:
    static void Describe(Class<ComplexView>& c);

    const Ref<Node>& ChildRoot() const { return childRoot; }
    void AddChild(const Ref<ComplexChildWidget>& child) { childs1.Add(child); }
    /// Does nothing for a page that was not added.
    void CloseChild(const Ref<ComplexChildWidget>& child);

private:
    Ref<Node> childRoot;
    List<Weak<ComplexChildWidget>> childs1;
};

} // namespace game
