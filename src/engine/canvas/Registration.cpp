/*
 * Makes the canvas components and their controls known to the class system in four groups, then
 * gives fonts a step of their own.
 */
#include "base/Class.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Clipping.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/ScrollBar.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Outline.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/canvas/layout/CoverFitter.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/canvas/layout/LayoutElement.h"
#include "engine/canvas/layout/LinearLayout.h"
#include "engine/canvas/layout/SizeFitter.h"
#include "engine/canvas/text/Font.h"
#include "engine/canvas/text/Label.h"

namespace game {

// `Control` is not listed here, although `Button`, `Dropdown` and `InputField` name it as their
// base in `Describe`.
void RegisterCanvas() {
    RegisterClasses<Canvas, CanvasGroup, Clip, Mask>();
    RegisterClasses<Image, RawImage, Label, Font, Outline>();
    RegisterClasses<RowLayout, ColumnLayout, GridLayout, LayoutElement, SizeFitter, CoverFitter>();
    RegisterClasses<Button, Toggle, ToggleGroup, Slider, ScrollBar, ScrollView, Dropdown, InputField>();
    // The font class itself is registered by the second group above; its loaders are a separate
    // step, taken once that is done.
    Font::AddLoaders();
}

} // namespace game
