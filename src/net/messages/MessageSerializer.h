#pragma once

#include "net/messages/IMessage.h"

namespace game {

class PublicSerializer;

/// A message as a value inside another: its kind as a bare varint, then its Protocol Buffers form.
namespace MessageSerializer {

void s_Write(const IMessage& message, RecordWriter& writer);
/// Reads into `old` if that is of the kind found, else into a new message.
Ref<IMessage> s_Read(Ref<IMessage> old, RecordReader& reader, const RemoteRegistry& registry);

} // namespace MessageSerializer

/// Gives the five message classes their keys in the record model. They are read with the process's registry.
void RegisterMessages(PublicSerializer& model);

} // namespace game
