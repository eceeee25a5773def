/*
 * Keeps the node tree consistent although component callbacks may change it in the middle of an
 * operation. A move goes through Unlink and Link, which keep sibling lists, canvas part counts and
 * revisions in step, and then through RefreshActivity, which updates the cached activity and only
 * afterwards tells the components. Destruction first deactivates the subtree, then announces the
 * end to it while it is still whole, and then takes it apart from the bottom up. Walks that run
 * callbacks go over copies or look at the list afresh each round.
 */
#include "engine/scene/Node.h"

#include "engine/scene/Engine.h"
#include "engine/scene/ScratchList.h"

namespace game {

namespace {

int NextInstanceId() {
    static int last = 0;
    return ++last;
}

} // namespace

void Node::Describe(Class<Node>& c) {
    c.Property<&Node::name, &Node::SetName>();
    c.Property<&Node::active, &Node::SetActive>();
    c.Property<&Node::layer, &Node::SetLayerOfSubtree>();
    c.Property<&Node::pivot, &Node::SetPivot>();
    c.Property<&Node::anchoredPosition3D, &Node::SetAnchoredPosition3D>().Named("pos");
    c.Property<&Node::sizeDelta, &Node::SetSizeDelta>().Named("size");
    c.Property<&Node::localAngles, &Node::SetLocalAngles>().Named("angles");
    c.Property<&Node::localScale, &Node::SetLocalScale>().Named("scale");
    // After "angles", so that a copy turns exactly as its original.
    c.Property<&Node::localRotation, &Node::SetLocalRotation>().Named("rotation");
    c.Method<&Node::SetActive>();
}

Node::Node(bool isPrototype) : instanceId(NextInstanceId()), prototype(isPrototype) {}

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
    Ref<Node> node = New<Node>(parent && parent->prototype);
    node->nodeName = std::move(name);
    if (parent)
        node->nodeLayer = parent->nodeLayer;
    node->Link(parent);
    // Must follow Link, because activity is worked out from the parent.
    node->RefreshActivity();
    return node;
}

std::string Node::Path() const {
    return parentNode ? parentNode->Path() + "/" + nodeName : nodeName;
}

void Node::SetLayer(Layer layer) {
    if (std::exchange(nodeLayer, layer) != layer)
        MarkChanged();
}

void Node::SetLayerOfSubtree(Layer layer) {
    SetLayer(layer);
    for (const Ref<Node>& child : childNodes)
        child->SetLayerOfSubtree(layer);
}

void Node::MarkChanged() {
    if (SeenByCanvas())
        RaiseRevisions();
    else
        ++changes;
}

void Node::RaiseRevisions() {
    for (Node* node = this; node; node = node->parentNode.get())
        ++node->changes;
}

bool Node::SeenByCanvas() const {
    return HoldsCanvasParts() || (parentNode && parentNode->HoldsCanvasParts());
}

void Node::CountCanvasParts(int count) {
    for (Node* node = this; node; node = node->parentNode.get())
        node->canvasParts += count;
}

void Node::SetActive(bool active) {
    if (std::exchange(ownActive, active) == active)
        return;
    MarkChanged();
    RefreshActivity();
}

// A root counts as having an active parent and a template's root as having an inactive one, so a
// whole template stays inactive by the ordinary rule.
void Node::RefreshActivity() {
    // The callbacks below may change activity in their turn.
    const ScratchList<Ref<Component>> scratch;
    List<Ref<Component>>& affected = *scratch;
    // All flags first: the callbacks then see a consistent tree, and may change it as they like.
    SpreadActivity(parentNode ? parentNode->treeActive : !prototype, affected);
    for (const Ref<Component>& component : affected)
        component->RefreshLifeCycle();
}

// Descendants depend on what lies above only through this node's `treeActive`, so the walk stops
// where that stays the same. A node's components are listed before those of its children.
void Node::SpreadActivity(bool parentActive, List<Ref<Component>>& affected) {
    const bool active = parentActive && ownActive && !dying;
    if (std::exchange(treeActive, active) == active)
        return;
    ++changes;
    affected.AddRange(ownComponents);
    for (const Ref<Node>& child : childNodes)
        child->SpreadActivity(active, affected);
}

void Node::Attach(const Ref<Component>& component) {
    // IsNull instead of a truth test: a reference to a destroyed node tests false, yet its
    // component must not be attached again.
    if (!component->life.node.IsNull())
        Throw(ErrorKind::InvalidOperation, component->ClassName() + " already has a node");
    component->life.node = this;
    // A destroyed node takes nothing into its list, so the component is finished at once; no later
    // walk would reach it.
    if (IsDestroyed()) {
        component->FinishDestruction();
        return;
    }
    ownComponents.Add(component);
    if (component->AsCanvasComponent())
        CountCanvasParts(1);
    MarkChanged();
    // Comes last, when list, count and revision already agree, because it may run callbacks.
    component->RefreshLifeCycle();
}

Ref<Node> Node::Root() {
    return parentNode ? parentNode->Root() : Ref(this);
}

bool Node::IsAtOrBelow(const Node& ancestor) const {
    return this == &ancestor || (parentNode && parentNode->IsAtOrBelow(ancestor));
}

void Node::SetParent(const Ref<Node>& parent, Keep keep) {
    if (dying || parent == parentNode)
        return;
    // Without this check the branch would become its own ancestor, and the walks up the parents
    // would never end.
    if (parent && parent->IsAtOrBelow(*this))
        Throw(ErrorKind::Argument, "cannot put " + Path() + " below itself");
    if (prototype != (parent && parent->prototype))
        Throw(ErrorKind::InvalidOperation, "cannot move " + Path() + " into or out of a template; clone it");

    // Unlink removes the sibling list's reference, which may be the last one to this node.
    const Ref<Node> self = this;
    const Ref<Node> newParent = parent; // `parent` may refer into a list that is about to change
    // Read while the old parent still applies and written back after Link, since the local values
    // that give the same world placement depend on the parent.
    const WorldPlacement before = keep == Keep::World ? worldPlacement() : WorldPlacement{};
    Unlink();
    Link(newParent);
    if (keep == Keep::World)
        SetWorldPlacement(before);
    RefreshActivity();
}

void Node::KeepAcrossScenes() {
    SetParent(nullptr, Keep::World);
    keptAcrossScenes = true;
}

// A node with a parent is in the parent's list and a live root in the engine's. A template's root
// and a destroyed node are in none, hence the null that callers check for.
List<Ref<Node>>* Node::Siblings() const {
    if (!parentNode.IsNull())
        return &parentNode->childNodes;
    return prototype || IsDestroyed() ? nullptr : &Engine::Current().rootNodes;
}

void Node::Link(const Ref<Node>& parent) {
    // A destroyed parent tests false without being null. The node is then linked as if it had no
    // parent, and the last lines queue it for destruction.
    if (parent)
        parentNode = parent;
    if (List<Ref<Node>>* siblings = Siblings())
        siblings->Add(this);
    // The branch brings its whole count: one with 3 canvas parts adds 3 to the new parent and to
    // each ancestor above.
    if (parentNode && canvasParts)
        parentNode->CountCanvasParts(canvasParts);
    FitRect();
    ForgetWorldMatrices();
    MarkChanged();
    // Typically a load that ended after its window closed: the result must not stay behind as a root.
    if (!parent && !parent.IsNull())
        Destroy();
}

void Node::Unlink() {
    const bool drawn = HoldsCanvasParts();
    if (List<Ref<Node>>* siblings = Siblings()) {
        // Children are mostly removed from the back.
        int index = siblings->Count() - 1;
        while (index >= 0 && (*siblings)[index].get() != this)
            --index;
        if (index >= 0)
            siblings->RemoveAt(index);
    }
    if (parentNode) {
        // The ancestors' revisions are raised directly here. With the branch's count taken off,
        // MarkChanged might find no canvas parts left around the parent and raise only the
        // parent's own revision, so a canvas higher up would miss the loss.
        if (drawn) {
            parentNode->CountCanvasParts(-canvasParts);
            parentNode->RaiseRevisions();
        } else
            parentNode->MarkChanged();
    }
    parentNode = nullptr;
}

int Node::siblingIndex() const {
    const List<Ref<Node>>* siblings = Siblings();
    return siblings ? siblings->FindIndex([this](const Ref<Node>& node) { return node.get() == this; }) : 0;
}

void Node::SetSiblingIndex(int index) {
    List<Ref<Node>>* siblings = Siblings();
    if (!siblings)
        return;
    if (!siblings->HasIndex(index))
        index = siblings->Count() - 1;
    if ((*siblings)[index].get() == this)
        return;
    // The node is taken out before the insertion, so `index` is its final place: moving a to 2 in
    // [a, b, c] gives [b, c] and then [b, c, a].
    siblings->Insert(index, siblings->RemoveAt(siblingIndex()));
    if (parentNode)
        parentNode->MarkChanged();
}

void Node::DestroyAfter(float scaledSeconds) {
    // Game time stands still within a frame, so a delay of 0 is already due when DestroyDoomed
    // next runs. The queued entry holds a reference to the node until then.
    if (!dying)
        Engine::Current().doomed.Add({this, nullptr, GameTime::now() + scaledSeconds});
}

void Node::DestroyNow() {
    if (dying)
        return;
    const Ref<Node> self = this;
    // Set before RefreshActivity, which therefore finds the subtree inactive and lets its
    // components react while the tree is whole. It also makes a DestroyNow or SetParent on this
    // node from a callback return at once.
    dying = true;
    RefreshActivity();
    AnnounceDestruction();
    FinishDestruction();
}

void Node::AnnounceDestruction() {
    // From here on SetParent refuses the node, so a child can be rescued only before its own
    // announcement.
    dying = true;
    // Walked from kept copies, since the callbacks may change both lists.
    {
        const ScratchList<Ref<Component>> components;
        components->AddRange(ownComponents);
        for (const Ref<Component>& component : *components)
            component->AnnounceDestruction();
    }
    const ScratchList<Ref<Node>> children;
    children->AddRange(childNodes);
    // A callback may rescue a child by moving it elsewhere.
    for (const Ref<Node>& child : *children)
        if (child->parentNode == this)
            child->AnnounceDestruction();
}

void Node::FinishDestruction() {
    if (IsDestroyed())
        return;
    dying = true;
    treeActive = false;
    // The lists are read afresh in each round, since finishing one entry may change them. The Ref
    // keeps an entry alive while it takes itself out of the list, and starting at the back lets
    // Unlink find a child at once.
    while (!childNodes.IsEmpty() || !ownComponents.IsEmpty()) {
        if (!childNodes.IsEmpty())
            Ref(childNodes.Last())->FinishDestruction();
        else
            Ref(ownComponents.Last())->FinishDestruction();
    }
    // Must come before MarkDestroyed: Siblings gives no list for a destroyed root, which would
    // then stay among the engine's roots.
    Unlink();
    MarkDestroyed();
}

} // namespace game
