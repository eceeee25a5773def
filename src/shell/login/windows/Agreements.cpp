#include "shell/login/windows/Agreements.h"

#include "engine/canvas/controls/ScrollView.h"
#include "framework/time/TimeMgr.h"

namespace game {

void AgreementView::Describe(Class<AgreementView>& c) {
    c.Base<View>();
    c.Field<&AgreementView::content>();
    c.Field<&AgreementView::scroll>();
}

void AgreementView::CreateImp(const Value&) {
    // By then the text has been laid out.
    TimeMgr::singleton()->NextFrame(Bind(this, [this] {
        if (scroll)
            scroll->SetNormalizedPosition(Vector2(1, 1));
    }));
}

} // namespace game
