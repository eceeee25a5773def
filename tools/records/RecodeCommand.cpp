#include "base/Parse.h"
#include "base/Text.h"
#include "net/messages/MessageCall.h"
#include "net/messages/MessageSerialNumber.h"
#include "records/codec/PublicSerializer.h"
#include "tools/Command.h"
#include "tools/records/WholeModel.h"

#include <algorithm>
#include <iostream>

namespace game::tool {

namespace {

/// Under any of the message keys it is the bytes that tell the kind.
Bytes RecodeMessage(const PublicSerializer& model, ByteView bytes) {
    Ref<IMessage> message;
    model.Merge(bytes, message);
    // A call that has only been read refuses to be written until its arguments have their run form too.
    if (const Ref<MessageCall> call = As<MessageCall>(message))
        call->transe_to_run(nullptr);
    return model.ToBytes(message);
}

Bytes Recode(const PublicSerializer& model, int key, ByteView bytes) {
    const bool isMessage = key >= model.GetTypeKey<IMessage>() && key <= model.GetTypeKey<MessageSerialNumber>();
    return isMessage ? RecodeMessage(model, bytes) : model.Recode(key, bytes);
}

std::string Answer(const PublicSerializer& model, std::string_view line) {
    try {
        const size_t keyEnd = std::min(line.find_first_of(" \t"), line.size());
        return ToHex(Recode(model, ParseInt(line.substr(0, keyEnd)), FromHex(line.substr(keyEnd))));
    } catch (const std::exception& error) {
        // The text may quote the input, and the answer has to stay one printable line.
        std::string text = "ERROR " + ErrorText(error);
        std::ranges::replace_if(text, [](unsigned char c) { return c < ' ' || c > '~'; }, '?');
        return text;
    }
}

} // namespace

void DefineRecodeCommand(Command& command) {
    command.Name("recode", "For each input line KEY HEX, read the bytes as that type and print them written again");
    command.Run([] {
        const PublicSerializer& model = WholeModel();
        for (std::string line; std::getline(std::cin, line);)
            std::cout << Answer(model, Trim(line)) << '\n';
        return 0;
    });
}

} // namespace game::tool
