#pragma once

// Windows and world are one tree of nodes. A node has a name, a place and components; the components do the work.
//
// Ownership. A parent owns its children and the engine owns the roots, so a node lives until it is destroyed or its
// scene is replaced, whoever refers to it. A destroyed node tests false and has no parent, children or components;
// its other members stay usable.
//
// Place. Every node is also a rectangle in its own x-y plane. Its two anchors are fractions of the parent's
// rectangle; its size is the distance between them plus `sizeDelta`; its pivot, a fraction of its own size, is its
// origin, and lies `anchoredPosition` away from the matching point between the anchors. All of these and the local
// position agree after every write. A new node is a rectangle of size zero in the middle of its parent, which is all
// that a node of the world ever needs. Writing an equal value changes nothing.
//
// Main thread only.

#include "base/Class.h"
#include "base/List.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

#include <array>
#include <string>
#include <string_view>

namespace game {

/// Whether a search also visits the nodes that are not active.
enum class Search { Active, All };
/// Which placement survives a change of parent.
enum class Keep { Local, World };

class Node final : public Object {
public:
    static void Describe(Class<Node>& c);

    /// An active, empty node on its parent's layer; a root without a parent.
    static Ref<Node> Create(std::string name = {}, const Ref<Node>& parent = {});
    /// A copy of this subtree, last among the children of `parent`. References inside the subtree lead to the
    /// copies. The components are created before the call returns if the copy is active.
    Ref<Node> Clone(const Ref<Node>& parent = {}, Keep keep = Keep::Local) const;

    /// Destroys the subtree at the end of the frame; until then nothing changes.
    void Destroy() { DestroyAfter(0); }
    void DestroyAfter(float scaledSeconds);
    void DestroyNow();
    /// Makes the node a root that scene loads leave alone.
    void KeepAcrossScenes();

    const std::string& name() const { return nodeName; }
    void SetName(std::string name) { nodeName = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string Path() const;
    /// Unique in the process.
    int id() const { return instanceId; }
    Layer layer() const { return nodeLayer; }
    void SetLayer(Layer layer);
    void SetLayerOfSubtree(Layer layer);

    /// The node's own flag.
    bool active() const { return ownActive; }
    /// The node and all its ancestors are active.
    bool activeInTree() const { return treeActive; }
    void SetActive(bool active);
    /// Part of a template: there to be cloned, never active.
    bool isPrototype() const { return prototype; }

    /// Rises with every change to the node's rectangle, flag or components and with every change below it that a
    /// canvas can see. Moving, turning or scaling a node is a change of its parent. A canvas sees the nodes that hold
    /// canvas parts and their children, which its layouts arrange; what changes below those, such as a model's bones,
    /// raises the revision only of the node itself, so that the canvas does not settle again for it.
    uint64_t revision() const { return changes; }
    void MarkChanged();
    /// A canvas component on the node or below it, enabled or not. Counted as canvas components come and go and as
    /// branches that hold them move, so that the canvas's walks can pass over a model's bones in each frame in which
    /// the model moves, and so that taking a tree apart costs what its nodes cost.
    bool HoldsCanvasParts() const { return canvasParts > 0; }

    // The tree

    const Ref<Node>& parent() const { return parentNode; }
    Ref<Node> Root();
    /// Makes the node the last child. Under a parent that is already destroyed, it is destroyed too.
    void SetParent(const Ref<Node>& parent, Keep keep = Keep::Local);
    const List<Ref<Node>>& children() const { return childNodes; }
    int childCount() const { return childNodes.Count(); }
    Ref<Node> Child(int index) const { return childNodes[index]; }
    bool IsAtOrBelow(const Node& ancestor) const;
    int siblingIndex() const;
    /// An index out of range means the last place. Later siblings are drawn on top.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(-1); }

    /// A child by name, or a deeper node by a path of names ("list/cell/icon"), active or not.
    Ref<Node> Find(std::string_view path) const;
    /// The first descendant from whose parent `path` leads somewhere, at any depth.
    Ref<Node> FindBelow(std::string_view path, Search search = Search::All) const;
    /// The same among all nodes of the engine.
    static Ref<Node> FindInScene(std::string_view path, Search search = Search::Active);

    // Components. T is a class or an interface. Searches start with the node itself, active or not; those that go
    // below are depth first.

    const List<Ref<Component>>& components() const { return ownComponents; }
    template <class T>
    Ref<T> Add();
    /// Takes a component that has no node yet.
    void Attach(const Ref<Component>& component);
    template <class T>
    Ref<T> GetOrAdd();
    template <class T>
    Ref<T> Get() const;
    template <class T>
    List<Ref<T>> GetAll() const;
    template <class T>
    Ref<T> GetAbove(Search search = Search::All) const;
    template <class T>
    Ref<T> GetBelow(Search search = Search::Active) const;
    template <class T>
    List<Ref<T>> GetAllBelow(Search search = Search::Active) const;
    /// Calls the described method of that name on each component that has one. False if none has.
    bool CallMethod(std::string_view method);
    bool CallMethod(std::string_view method, const Value& argument);

    // Position, rotation and scale

    Vector3 localPosition() const { return place.position; }
    void SetLocalPosition(Vector3 position);
    Quaternion localRotation() const { return place.rotation; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 localAngles() const { return place.rotation.Angles(); }
    void SetLocalAngles(Vector3 degrees) { SetLocalRotation(Quaternion::FromAngles(degrees)); }
    Vector3 localScale() const { return place.scale; }
    void SetLocalScale(Vector3 scale);
    /// No offset, no rotation, scale one.
    void ResetLocal();

    Vector3 position() const { return localToWorld().columns[3].xyz(); }
    void SetPosition(Vector3 position);
    Quaternion rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 angles() const { return rotation().Angles(); }
    void SetAngles(Vector3 degrees) { SetRotation(Quaternion::FromAngles(degrees)); }
    /// Exact unless a turned node lies below an unevenly scaled one.
    Vector3 worldScale() const;
    Vector3 forward() const { return rotation() * Vector3::Forward; }
    Vector3 right() const { return rotation() * Vector3::Right; }
    Vector3 up() const { return rotation() * Vector3::Up; }
    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::Up);
    /// Turns about the node's own axes.
    void Rotate(Vector3 degrees) { SetLocalRotation(place.rotation * Quaternion::FromAngles(degrees)); }

    Matrix localMatrix() const { return Matrix::Compose(place.position, place.rotation, place.scale); }
    const Matrix& localToWorld() const;
    /// An axis that some scale has flattened maps to zero.
    Matrix WorldToLocal() const;
    Vector3 TransformPoint(Vector3 local) const { return localToWorld().TransformPoint(local); }
    Vector3 InverseTransformPoint(Vector3 world) const;

    // The rectangle

    Vector2 anchorMin() const { return place.anchorMin; }
    Vector2 anchorMax() const { return place.anchorMax; }
    /// Like SetPivot, these keep the anchored position and the size delta, so the rectangle moves.
    void SetAnchors(Vector2 min, Vector2 max);
    void SetAnchorMin(Vector2 min) { SetAnchors(min, place.anchorMax); }
    void SetAnchorMax(Vector2 max) { SetAnchors(place.anchorMin, max); }
    Vector2 pivot() const { return place.pivot; }
    void SetPivot(Vector2 pivot);
    Vector2 anchoredPosition() const { return place.anchoredPosition; }
    void SetAnchoredPosition(Vector2 position);
    /// The same with the local z.
    Vector3 anchoredPosition3D() const { return {place.anchoredPosition, place.position.z}; }
    void SetAnchoredPosition3D(Vector3 position);
    Vector2 sizeDelta() const { return place.sizeDelta; }
    void SetSizeDelta(Vector2 delta);
    /// From the lower left anchor to the lower left corner, and the same for the upper right.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsets(Vector2 min, Vector2 max);
    void SetOffsetMin(Vector2 min) { SetOffsets(min, offsetMax()); }
    void SetOffsetMax(Vector2 max) { SetOffsets(offsetMin(), max); }
    /// Covers the parent, whatever its size.
    void FillParent();

    Vector2 size() const { return ownRect.size(); }
    /// Sets the size delta that gives this size with the present anchors. Axis 0 is the width.
    void SetSize(Vector2 size);
    void SetSize(int axis, float length);
    /// In the node's own space.
    const Rect& rect() const { return ownRect; }
    /// Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> WorldCorners() const;

    /// For Create, Clone and the template reader: a node that is in no tree yet.
    explicit Node(bool isPrototype);

private:
    friend class Cloner;
    friend class Component;
    friend class Engine;

    struct Placement {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale = Vector3::One;
        Vector2 anchorMin{0.5f, 0.5f};
        Vector2 anchorMax{0.5f, 0.5f};
        Vector2 pivot{0.5f, 0.5f};
        Vector2 anchoredPosition;
        Vector2 sizeDelta;
    };

    struct WorldPlacement {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        Vector2 size;
    };

    /// Visits components until `visit` answers true.
    using Visitor = bool (*)(Component& component, void* result);
    enum class Reach { Own, Above, Below };
    bool Visit(Reach reach, Search search, Visitor visit, void* result) const;
    template <class T>
    Ref<T> First(Reach reach, Search search) const;
    template <class T>
    List<Ref<T>> Every(Reach reach, Search search) const;

    List<Ref<Node>>* Siblings() const;
    void Link(const Ref<Node>& parent);
    void Unlink();
    void RefreshActivity();
    void SpreadActivity(bool parentActive, List<Ref<Component>>& affected);
    void AnnounceDestruction();
    void FinishDestruction();

    WorldPlacement worldPlacement() const { return {position(), rotation(), worldScale(), size()}; }
    void SetWorldPlacement(const WorldPlacement& world);
    Vector2 AnchorPoint() const;
    Vector2 AnchorSpan() const;
    void FitRect();
    void MarkMoved();
    void ForgetWorldMatrices() const;
    /// Adds `count` to the canvas components counted here and above.
    void CountCanvasParts(int count);
    /// Whether a canvas would see a change of the node: it or its parent holds canvas parts.
    bool SeenByCanvas() const;
    /// Raises the revision of the node and of every ancestor, for what a canvas saw before it went.
    void RaiseRevisions();

    std::string nodeName;
    Ref<Node> parentNode;
    List<Ref<Node>> childNodes;
    List<Ref<Component>> ownComponents;
    Placement place;
    Rect ownRect;
    mutable Matrix worldMatrix;
    uint64_t changes = 1;
    int canvasParts = 0; // canvas components on the node and below it
    int instanceId;
    Layer nodeLayer = Layer::Default;
    mutable bool worldMatrixStale = true;
    bool ownActive = true;
    bool treeActive = false;
    bool prototype;
    bool keptAcrossScenes = false;
    bool dying = false;
};

template <class T>
Ref<T> Node::Add() {
    ClassOf<T>(); // cloning goes by the table
    Ref<T> component = New<T>();
    Attach(component);
    return component;
}

template <class T>
Ref<T> Node::GetOrAdd() {
    Ref<T> found = Get<T>();
    return found ? found : Add<T>();
}

template <class T>
Ref<T> Node::Get() const {
    return First<T>(Reach::Own, Search::All);
}

template <class T>
List<Ref<T>> Node::GetAll() const {
    return Every<T>(Reach::Own, Search::All);
}

template <class T>
Ref<T> Node::GetAbove(Search search) const {
    return First<T>(Reach::Above, search);
}

template <class T>
Ref<T> Node::GetBelow(Search search) const {
    return First<T>(Reach::Below, search);
}

template <class T>
List<Ref<T>> Node::GetAllBelow(Search search) const {
    return Every<T>(Reach::Below, search);
}

template <class T>
Ref<T> Node::First(Reach reach, Search search) const {
    Ref<T> found;
    const Visitor take = [](Component& component, void* result) {
        return static_cast<bool>(*static_cast<Ref<T>*>(result) = As<T>(&component));
    };
    Visit(reach, search, take, &found);
    return found;
}

template <class T>
List<Ref<T>> Node::Every(Reach reach, Search search) const {
    List<Ref<T>> found;
    const Visitor collect = [](Component& component, void* result) {
        if (Ref<T> match = As<T>(&component))
            static_cast<List<Ref<T>>*>(result)->Add(std::move(match));
        return false;
    };
    Visit(reach, search, collect, &found);
    return found;
}

} // namespace game
