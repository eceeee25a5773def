#include "base/Parse.h"
#include "base/Text.h"
#include "records/codec/PublicSerializer.h"
#include "tools/Command.h"
#include "tools/records/WholeModel.h"

#include <algorithm>
#include <iostream>

namespace game::tool {

namespace {

std::string Answer(const PublicSerializer& model, std::string_view line) {
    try {
        const size_t keyEnd = std::min(line.find_first_of(" \t"), line.size());
        return ToHex(model.Recode(ParseInt(line.substr(0, keyEnd)), FromHex(line.substr(keyEnd))));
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
