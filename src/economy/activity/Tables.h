#pragma once

#include "economy/activity/api/IActivityClientLogic.h"
#include "tables/SingletonTable.h"

namespace game::activity {

/// How one kind of activity is presented. Its texts may name "zh_ch" for the language's folder.
struct Activity_Item : TableItem, IActivityTemplate {
    int t_id() const override { return id; }
    void CollectCustomFields(Columns& c) override;

    std::string I_prefabImg() const override { return prefabImg; }
    std::string I_actInnerRes() const override { return actInnerRes; }

    int I_id() const { return id; }
    int I_type() const { return type; }
    int I_showType() const { return showType; }
    const std::string& I_mainBordImg() const { return mainBordImg; }
    const std::string& I_actSideImg() const { return actSideImg; }
    int I_actText() const { return actText; }
    int I_actLink() const { return actLink; }
    int I_mainLink() const { return mainLink; }
    int I_resident() const { return resident; }
    int I_openCondition() const { return openCondition; }
    int I_isCustom() const { return isCustom; }
    int I_isShowBigImage() const { return IsShowBigImage; }
    const std::string& I_bigImageUrl() const { return BigImageUrl; }
    int I_systemSwitchID() const { return SystemSwitchID; }

    EActivityShoweType activityType() const { return EActivityShoweType{showType}; }
    bool bResident() const { return resident > 0; }
    bool bCustom() const { return isCustom > 0; }
    bool bIsShowBigImage() const { return IsShowBigImage > 0; }

    int id = 0;
    int type = 0; // an ActivityEnum
    int showType = 0;
    std::string mainBordImg; // the banner on the hub's board; empty: none
    std::string actSideImg;  // beside the name on the tab
    int actText = 0;         // the name, on the tab and above the panel
    int actLink = 0;
    std::string actInnerRes; // the panel
    int mainLink = 0;        // the switch that the banner opens; below 1 the welfare window
    int resident = 0;
    int openCondition = 0; // the system that the tab follows
    int isCustom = 0;
    int IsShowBigImage = 0;
    std::string BigImageUrl; // the full-screen picture when the activity brings none
    int SystemSwitchID = 0;
    std::string prefabImg;
};

struct Activity_Table : SingletonTable<Activity_Table, Activity_Item> {
    /// The first row of that kind in the file, or null.
    static Ref<Activity_Item> GetItemByType(ActivityEnum type);
};

} // namespace game::activity
