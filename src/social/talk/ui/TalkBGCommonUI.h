#pragma once

#include "base/Task.h"
#include "social/talk/api/ITalkLogic.h"
#include "ui/core/UIItemWidget.h"

namespace game::talk {

/// A dialogue scene as a still backdrop inside another window: a scene picture, and a portrait on either side. Each
/// portrait call adds another model under its anchor.
class TalkBGCommonUI final : public UIItemWidget, public ITalkBGCommonUI {
public:
    static void Describe(Class<TalkBGCommonUI>& c);

    void SetSceneBG(const std::string& scene) override;
    /// `scene` is the whole path.
    void SetSceneBG_Detail(const std::string& scene);
    /// The painting of that row of the model table.
    void SetRightPeopleByModelID(int modelID);
    Task<> SetPerson_LeftAsync(std::string path);
    Task<> SetPerson_RightAsync(std::string path);

private:
    Task<> SetPersonAsync(Ref<Node> anchor, std::string path);

    Ref<Image> SceneBG;
    Ref<Node> heroRight;
    Ref<Node> heroLeft;
};

} // namespace game::talk
