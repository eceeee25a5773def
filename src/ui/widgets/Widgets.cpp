/*
 * Hands the widget classes to the class registry in one call, grouped by the folder of their
 * headers. A class that templates are to hold needs its header included here and its name in one
 * of the lists. The Describe method of a class, where it has one, names its base, its fields and
 * the interfaces it implements, so an interface such as IBubbleTip has no entry of its own.
 */
#include "ui/widgets/Widgets.h"

#include "ui/widgets/buttons/AButton.h"
#include "ui/widgets/buttons/AClickWidget.h"
#include "ui/widgets/buttons/ADownButton.h"
#include "ui/widgets/buttons/AToggle.h"
#include "ui/widgets/buttons/SoundAudio.h"
#include "ui/widgets/cards/BubbleTip.h"
#include "ui/widgets/cards/CardModel.h"
#include "ui/widgets/input/DragRootUI.h"
#include "ui/widgets/input/MoveEventNode.h"
#include "ui/widgets/items/CreateGameObjectBindID.h"
#include "ui/widgets/items/GoodsItem.h"
#include "ui/widgets/items/MonsterHead.h"
#include "ui/widgets/items/Npc.h"
#include "ui/widgets/items/ObjSwitchItem.h"
#include "ui/widgets/items/UIChildControl.h"
#include "ui/widgets/layout/AScrollRect.h"
#include "ui/widgets/layout/EffectInRect.h"
#include "ui/widgets/layout/GameObjectMutexVisible.h"
#include "ui/widgets/layout/GridBinds.h"
#include "ui/widgets/layout/RectBinds.h"
#include "ui/widgets/layout/UIBind3D.h"
#include "ui/widgets/layout/UICanvasDepth.h"
#include "ui/widgets/lists/ALoopList.h"
#include "ui/widgets/lists/ALoops3DAngleList.h"
#include "ui/widgets/lists/ALoopsList.h"
#include "ui/widgets/lists/PageList.h"
#include "ui/widgets/numbers/ANumberImg.h"
#include "ui/widgets/numbers/ANumberImgUI.h"
#include "ui/widgets/numbers/BattleChangeUI.h"
#include "ui/widgets/progress/ASlider.h"
#include "ui/widgets/progress/ASliderPoints.h"
#include "ui/widgets/progress/CircularImgs.h"
#include "ui/widgets/progress/FollowSlider.h"
#include "ui/widgets/progress/SpliteImg.h"
#include "ui/widgets/tabs/ITabSimpleBtn.h"
#include "ui/widgets/tabs/TabList.h"
#include "ui/widgets/text/AText.h"
#include "ui/widgets/text/EmojiText.h"
#include "ui/widgets/text/ImgBindStringID.h"
#include "ui/widgets/text/MillionText.h"
#include "ui/widgets/text/TextGroup.h"
#include "ui/widgets/text/TextImage.h"

namespace game {

void RegisterWidgets() {
    RegisterClasses<AClickWidget, AButton, ADownButton, AToggle, SoundAudio>();
    // There are more names than headers in this group: ALoops3List and PagePointChoose come with
    // the header of another widget.
    RegisterClasses<ALoopList, ALoopsList, ALoops3List, ALoops3DAngleList, PageList, PagePointChoose>();
    RegisterClasses<TabList, TabSimpleBtn>();
    // ASlider is the component that CreateProgress looks for on its template.
    RegisterClasses<ASlider, ASliderPoint, ASliderPoints, CircularImgs, FollowSlider, SpliteImg>();
    // AdjustTransformUtil belongs with the card, whose targetUtil field is a list of them.
    // BubbleTip is what CreateBubble looks for.
    RegisterClasses<CardModel, AdjustTransformUtil, BubbleTip>();
    RegisterClasses<ANumberImg, ANumberImgUI, ADirectText, BattleChangeUI>();
    RegisterClasses<AText, EmojiText, ImgBindStringID, LanguageTextGroup, MillionText, TextGroup, TextImage>();
    // CreateGameObjectBindData and UIChildRoot likewise have no header of their own name.
    RegisterClasses<CreateGameObjectBindData, CreateGameObjectBindID, GoodsItem, MonsterHead, Npc, ObjSwitchItem,
                    UIChildControl, UIChildRoot>();
    RegisterClasses<ARectBind, ARectBind3D, ARectSizeBind, AScrollRect, EffectInRect, GameObjectMutexVisible,
                    GridLayoutGroupBindCellSize, GridLayoutGroupBindRect, GridLayoutGroupItem, RectMinGameobject,
                    UIBind3D, UICanvasDepth>();
    RegisterClasses<DragRootUI, MoveEventNode>();
}

} // namespace game
