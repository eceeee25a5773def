#pragma once

// Everything that crosses the connection is a message of one of four kinds. Each has two forms: the binary one of a
// frame's body (Load, Save), and a Protocol Buffers one for travelling inside another message (Read, Write).
//
// A message has a count of its own, apart from that of Ref. Ref keeps its memory; the count says who still needs its
// content. When it drops to zero the message is reset, which lets go of arguments, results and waiting callers even
// while handles to it remain. Hold it in a MessageRef, which keeps both counts.

#include "base/Callback.h"

namespace game {

class BinaryReader;
class BinaryWriter;
class MethodCallInfo;
class RecordReader;
class RecordWriter;
class RemoteRegistry;

enum class MessageType { ReturnEvent, Call, Return, SerialNumber, TotolNumber };

class IMessage : public Object {
public:
    /// 0 for a message that is sent once and never confirmed.
    uint32_t id() const { return mID; }
    void SetID(uint32_t id) { mID = id; }
    bool isValidateID() const { return mID != 0; }

    /// Null where there is none, or it is not known.
    const Ref<MethodCallInfo>& method() const { return mMethod; }

    virtual MessageType GetMsgType() const = 0;
    /// Whether it may be queued for sending.
    virtual bool iaValidata() const = 0;
    /// One line for the log.
    virtual std::string contexInfo() const = 0;
    std::string ToString() const final { return contexInfo(); }

    virtual void Load(BinaryReader& reader, const RemoteRegistry& registry) = 0;
    virtual void Save(BinaryWriter& writer) const = 0;
    virtual void Read(RecordReader& reader, const RemoteRegistry& registry) = 0;
    virtual void Write(RecordWriter& writer) const = 0;

    // Safe on any thread.
    void AddRef() { refCount.fetch_add(1, std::memory_order_relaxed); }
    void SubRef();

    /// Runs once the message has been reset.
    void (*onNonRef)(IMessage&) = nullptr;

protected:
    /// Resets the message for reuse.
    virtual void Destroy();
    /// Logs a missing method.
    void SetMethodCall(Ref<MethodCallInfo> method);
    /// Throws when there is none.
    const MethodCallInfo& RequireMethod() const;

    Ref<MethodCallInfo> mMethod;

private:
    std::atomic<int> refCount = 0;
    uint32_t mID = 0;
};

/// A holder of a message's content.
template <class T = IMessage>
class MessageRef {
public:
    MessageRef() = default;
    template <class U>
        requires std::is_convertible_v<U*, T*>
    MessageRef(Ref<U> held) : message(std::move(held)) {
        if (!message.IsNull())
            message->AddRef();
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    MessageRef(const MessageRef<U>& other) : MessageRef(other.ref()) {}
    MessageRef(const MessageRef& other) : MessageRef(other.message) {}
    MessageRef(MessageRef&& other) noexcept = default;
    MessageRef& operator=(MessageRef other) noexcept {
        std::swap(message, other.message);
        return *this;
    }
    ~MessageRef() {
        if (!message.IsNull())
            message->SubRef();
    }

    T* operator->() const { return message.operator->(); }
    T& operator*() const { return *message; }
    explicit operator bool() const { return !message.IsNull(); }

    const Ref<T>& ref() const { return message; }
    template <class U>
        requires std::is_convertible_v<T*, U*>
    operator Ref<U>() const {
        return message;
    }

private:
    Ref<T> message;
};

} // namespace game
