#pragma once

#include "base/List.h"
#include "base/Ref.h"
#include "records/activity/BaseActivity.h"
#include "records/activity/DBActivity.h"
#include "records/activity/Enums.h"
#include "records/common/WebResource.h"

namespace game::activity {

/// The picture of one welfare page.
class WelfareSetImageUnit : public Object {
public:
    static void Describe(Class<WelfareSetImageUnit>& c);

    ActivityEnum welfareType = {};
    Ref<WebResource> webImage;
};

/// An activity that only gives the welfare pages their pictures.
class WelfareSetImageActivity : public BaseActivity {
public:
    static void Describe(Class<WelfareSetImageActivity>& c);

    /// From a plain activity only the common fields; the menus stay.
    void Clone(const BaseActivity& source) override;

    List<Ref<WelfareSetImageUnit>> menus;
};

/// The stored form of WelfareSetImageUnit.
class DBWelfareSideImageUnit : public Object {
public:
    static void Describe(Class<DBWelfareSideImageUnit>& c);

    ActivityEnum welfareType = {};
    Ref<WebResource> imageUrl;
};

/// The stored form of WelfareSetImageActivity.
class DBWelfareSetImage : public DBActivity {
public:
    static void Describe(Class<DBWelfareSetImage>& c);

    List<Ref<DBWelfareSideImageUnit>> menus;
};

} // namespace game::activity
