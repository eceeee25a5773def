#pragma once

// What rows and tables check themselves against. A failed check writes one error line that names the table and the
// row, and changes nothing. The client loads its tables without a context; tests and tools bring one.

#include "base/NullableString.h"
#include "base/Ref.h"
#include "tables/TableItem.h"
#include "tables/binding/ConvertTool.h"

#include <string>
#include <string_view>

namespace game {

class AssertContont : public Object {
public:
    /// Begins nearly every error line about a table.
    static constexpr const char* TableError = "表配置错误:";

    // Whether a resource exists.
    virtual void CheckAtlas(const std::string& path, const std::string& msg) = 0;
    virtual void CheckSound(const std::string& path, const std::string& msg) = 0;
    virtual void CheckModel(const std::string& path, const std::string& msg) = 0;
    virtual void CheckTexture(const std::string& path, const std::string& msg) = 0;
    virtual void CheckEffect(const std::string& id, const std::string& msg) = 0;

    void Equal(int v1, int v2, std::string_view msg) { True(v1 == v2, msg); }
    void Equal(float v1, float v2, std::string_view msg) { True(v1 == v2, msg); }
    void Equal(const NullableString& v1, const NullableString& v2, std::string_view msg) { True(Same(v1, v2), msg); }
    void NotEqual(int v1, int v2, std::string_view msg) { False(v1 == v2, msg); }
    void NotEqual(float v1, float v2, std::string_view msg) { False(v1 == v2, msg); }
    void NotEqual(const NullableString& v1, const NullableString& v2, std::string_view msg) {
        False(Same(v1, v2), msg);
    }
    void True(bool v, std::string_view msg);
    void False(bool v, std::string_view msg) { True(!v, msg); }

    // NaN passes these.
    void Less(float v1, float v2, std::string_view msg) { False(v1 >= v2, msg); }
    void LessEquel(float v1, float v2, std::string_view msg) { False(v1 > v2, msg); }
    void Grate(float v1, float v2, std::string_view msg) { False(v1 <= v2, msg); }
    void GrateEquel(float v1, float v2, std::string_view msg) { False(v1 < v2, msg); }

    /// The table, given by the last part of its path or as an object, has a row with this id.
    void CheckTable(const std::string& tableName, int rowId, std::string_view msg = {});
    void CheckTable(TableBase& other, int rowId, std::string_view msg = {});

    template <class T>
    void CheckEnum(std::string_view value, std::string_view msg) {
        CheckEnum(EnumOf<T>(), value, msg);
    }

    TableInitType initType() const { return side; }
    void SetInitType(TableInitType value) { side = value; }
    void SetTable(std::string name) { table = std::move(name); }
    void SetID(int value) { id = value; }

private:
    static bool Same(const NullableString& a, const NullableString& b) { return a.IsNull() == b.IsNull() && a == b; }
    void CheckEnum(const EnumInfo& type, std::string_view value, std::string_view msg);
    void Fail(std::string_view msg) const;

    std::string table;
    int id = 0;
    TableInitType side = TableInitType::Client;
};

} // namespace game
