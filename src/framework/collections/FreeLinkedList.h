#pragma once

// A doubly linked list whose nodes come from a pool, so that a list which changes every frame allocates nothing.
// AddLast gives a handle for removal in constant time; it is dead once its value has been removed.
//
// Range-for throws when the list changes under it. To call out while walking, use ForEach or a Cursor.

#include "base/Error.h"
#include "framework/collections/Pool.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace game {

template <class T>
class FreeLinkedList;
template <class T>
class FreeLinkedListNodePool;

template <class T>
class FreeLinkedListNode {
public:
    FreeLinkedListNode* Next() const { return next; }
    FreeLinkedListNode* Previous() const { return previous; }

    T Value{};

private:
    friend class FreeLinkedList<T>;
    friend class FreeLinkedListNodePool<T>;

    FreeLinkedListNode* previous = nullptr;
    FreeLinkedListNode* next = nullptr;
    const FreeLinkedList<T>* list = nullptr;
};

/// Spare nodes of one list, reused oldest first.
template <class T>
class FreeLinkedListNodePool final : public IPool<std::unique_ptr<FreeLinkedListNode<T>>> {
    using Node = FreeLinkedListNode<T>;

public:
    /// A negative size means no limit; 0 keeps no node.
    explicit FreeLinkedListNodePool(int max_pool_size = -1) : max_pool_size(max_pool_size) {}
    FreeLinkedListNodePool(const FreeLinkedListNodePool&) = delete;
    ~FreeLinkedListNodePool() override {
        while (count > 0)
            Pop();
    }

    std::unique_ptr<Node> Pop() override {
        if (count == 0)
            return std::make_unique<Node>();
        --count;
        std::unique_ptr<Node> node(first);
        first = std::exchange(node->next, nullptr);
        return node;
    }

    void Push(std::unique_ptr<Node> node) override {
        if (max_pool_size >= 0 && count >= max_pool_size)
            return;
        Node*& link = count++ == 0 ? first : last->next;
        link = last = node.release();
    }

private:
    const int max_pool_size;
    int count = 0;
    Node* first = nullptr;
    Node* last = nullptr;
};

template <class T>
class FreeLinkedList {
public:
    using Node = FreeLinkedListNode<T>;
    using NodePool = IPool<std::unique_ptr<Node>>;

    /// A position that moves on to the following node when its own is removed. It must not outlive the list.
    class Cursor {
    public:
        explicit Cursor(FreeLinkedList& list)
            : node(list.first), list(list), older(std::exchange(list.cursors, this)) {}
        Cursor(const Cursor&) = delete;
        ~Cursor() {
            Cursor** link = &list.cursors;
            while (*link != this)
                link = &(*link)->older;
            *link = older;
        }

        bool AtEnd() const { return node == nullptr; }
        void Rewind() { node = list.first; }
        /// A copy of the value here; the cursor is already past it when the caller gets to use it.
        T Take() { return std::exchange(node, node->next)->Value; }

    private:
        friend class FreeLinkedList;

        Node* node;
        FreeLinkedList& list;
        Cursor* older;
    };

    class Iterator {
    public:
        Iterator(const FreeLinkedList& list, Node* node) : list(&list), node(node), version(list.version) {}

        const T& operator*() const { return node->Value; }
        Iterator& operator++() {
            if (version != list->version)
                ThrowChanged();
            node = node->next;
            return *this;
        }
        bool operator==(const Iterator& other) const { return node == other.node; }

    private:
        const FreeLinkedList* list;
        Node* node;
        uint32_t version;
    };

    FreeLinkedList() : ownPool(std::make_unique<FreeLinkedListNodePool<T>>()), pool(*ownPool) {}
    /// The pool must outlive the list.
    explicit FreeLinkedList(NodePool& sharedPool) : pool(sharedPool) {}
    FreeLinkedList(const FreeLinkedList&) = delete;
    ~FreeLinkedList() { Clear(); }

    int Count() const { return count; }
    Node* First() const { return first; }
    Node* Last() const { return last; }

    Node* AddLast(T value) {
        Node* node = pool.Pop().release();
        node->Value = std::move(value);
        node->list = this;
        node->previous = last;
        (last ? last->next : first) = node;
        last = node;
        ++count;
        ++version;
        return node;
    }

    /// Adds before `next`, or last when that is null. A walk that stands at `next` visits the new value first.
    Node* AddBefore(Node* next, T value) {
        if (!next)
            return AddLast(std::move(value));
        if (next->list != this)
            Throw(ErrorKind::InvalidOperation, "the node does not belong to this list");
        Node* node = pool.Pop().release();
        node->Value = std::move(value);
        node->list = this;
        node->previous = next->previous;
        node->next = next;
        (next->previous ? next->previous->next : first) = node;
        next->previous = node;
        ++count;
        ++version;
        for (Cursor* cursor = cursors; cursor; cursor = cursor->older)
            if (cursor->node == next)
                cursor->node = node;
        return node;
    }

    void Remove(Node* node) {
        if (!node || node->list != this)
            Throw(ErrorKind::InvalidOperation, "the node does not belong to this list");
        for (Cursor* cursor = cursors; cursor; cursor = cursor->older)
            if (cursor->node == node)
                cursor->node = node->next;
        (node->previous ? node->previous->next : first) = node->next;
        (node->next ? node->next->previous : last) = node->previous;
        node->previous = node->next = nullptr;
        node->list = nullptr;
        --count;
        ++version;
        // The value dies last: its destructor may come back to this list.
        [[maybe_unused]] const T removed = std::exchange(node->Value, T{});
        pool.Push(std::unique_ptr<Node>(node));
    }

    void Clear() {
        while (first)
            Remove(first);
    }

    /// Visits the values in order; `visit` may add and remove any entries. The next node is chosen before each call,
    /// so what the visit of the last value appends waits for the next walk.
    template <class Visit>
    void ForEach(Visit visit) {
        for (Cursor cursor(*this); !cursor.AtEnd();)
            visit(cursor.Take());
    }

    Iterator begin() const { return {*this, first}; }
    Iterator end() const { return {*this, nullptr}; }

private:
    std::unique_ptr<NodePool> ownPool;
    NodePool& pool;
    Node* first = nullptr;
    Node* last = nullptr;
    Cursor* cursors = nullptr;
    int count = 0;
    uint32_t version = 0;
};

} // namespace game
