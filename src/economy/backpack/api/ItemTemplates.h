#pragma once

// What an item looks like and what it is worth comes from two rows: a template and its texts. Each kind of item has
// tables of its own, in the feature that owns the kind. Their rows derive from the two classes at the end, bind the
// columns they have, and are registered with BackPackPublicPlugin.

#include "economy/backpack/api/Enums.h"
#include "tables/TableItem.h"
#include "ui/pictures/IconPath.h"

namespace game::backpack {

class IITemTemplate {
public:
    virtual ~IITemTemplate() = default;

    virtual int I_id() const = 0;
    virtual ItemQualityEnum I_qlty() const = 0;
    virtual std::string I_iconset() const = 0;
    virtual std::string I_iconimg() const = 0;
    virtual std::string I_frameset() const = 0;
    virtual std::string I_frameimg() const = 0;
    virtual int I_model() const = 0;
    /// What one piece sells for.
    virtual int I_price() const = 0;
    /// The currency of that price.
    virtual int I_rmb_price() const = 0;
    /// 1 makes every piece an item of its own.
    virtual int I_stack() const = 0;
    /// The row of the access table that says which sources may be offered.
    virtual int I_access_type() const = 0;
    virtual std::string I_iconsetB() const = 0;
    virtual std::string I_iconimgB() const = 0;

    std::string iconPath() const { return IconPath(I_iconset(), I_iconimg()); }
};

class IITemSTemplate {
public:
    virtual ~IITemSTemplate() = default;

    virtual int I_id() const = 0;
    virtual std::string I_name() const = 0;
    virtual std::string I_tips() const = 0;
    virtual std::string I_usepath() const = 0;
    virtual std::string I_getpath() const = 0;
    virtual std::string I_funcTips() const = 0;
};

/// A template of a kind that is divided further.
class IItemChildType {
public:
    virtual ~IItemChildType() = default;
    virtual ItemChildType I_itemChildType() const = 0;
};

struct ItemTemplateRow : TableItem, IITemTemplate {
    int t_id() const override { return id; }

    int I_id() const override { return id; }
    ItemQualityEnum I_qlty() const override { return ItemQualityEnum{qlty}; }
    std::string I_iconset() const override { return iconset; }
    std::string I_iconimg() const override { return iconimg; }
    std::string I_frameset() const override { return frameset; }
    std::string I_frameimg() const override { return frameimg; }
    int I_model() const override { return model; }
    int I_price() const override { return price; }
    int I_rmb_price() const override { return rmb_price; }
    int I_stack() const override { return stack; }
    int I_access_type() const override { return access_type; }
    std::string I_iconsetB() const override { return iconsetB; }
    std::string I_iconimgB() const override { return iconimgB; }

    int id = 0;
    int qlty = 0;
    std::string iconset;
    std::string iconimg;
    std::string iconsetB;
    std::string iconimgB;
    std::string frameset;
    std::string frameimg;
    int model = 0;
    int price = 0;
    int rmb_price = 0;
    int stack = 0;
    int access_type = 0;
};

struct ItemTextRow : TableItem, IITemSTemplate {
    int t_id() const override { return id; }
    /// Binds id, name, tips, usepath and getpath.
    void CollectCustomFields(Columns& c) override;
    /// Takes every space out of `tips`, and what follows a "$" into `funcTips`.
    void Init(TableInitType initType) override;

    int I_id() const override { return id; }
    std::string I_name() const override { return name; }
    std::string I_tips() const override { return tips; }
    std::string I_usepath() const override { return usepath; }
    std::string I_getpath() const override { return getpath; }
    std::string I_funcTips() const override { return funcTips; }

    int id = 0;
    std::string name;
    std::string tips;
    std::string usepath;
    std::string getpath;
    std::string funcTips;
};

} // namespace game::backpack
