/*
 * Walks the keys of the whole model in ascending order and prints a line for each numbered field
 * in the type's own class description.
 */
#include "records/codec/PublicSerializer.h"
#include "tools/Command.h"
#include "tools/records/WholeModel.h"

#include <cstdio>

namespace game::tool {

void DefineFieldsCommand(Command& command) {
    command.Name("fields", "Print KEY NUMBER MEMBER for the fields that each record declares itself");
    command.Run([] {
        const PublicSerializer& model = WholeModel();
        for (int key = 0; key < model.KeyCount(); ++key) {
            const TypeInfo* type = model.TypeOfKey(key);
            // A key without a type, or a type without a class description, has no fields to list.
            if (!type || !type->classInfo)
                continue;
            for (const FieldInfo& field : type->classInfo().fields)
                if (field.number != 0)
                    std::printf("%d %d %s\n", key, field.number, field.name.c_str());
        }
        return 0;
    });
}

} // namespace game::tool
