#pragma once

// One-line setters for the references of a widget. Each does nothing for a reference that the template lacks or that is
// already destroyed, so they are safe in a reply that arrives after its window closed.

#include "base/Format.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"

namespace game {

class RawImage;
class Slider;

/// A text, a number, or anything else that Format takes.
void SetText(const Ref<Label>& label, const FormatArg& value);
/// With inline pictures, if the label has a TextImage.
void SetContent(const Ref<Label>& label, const std::string& text);

/// Loads the picture in the background, into the set of the nearest widget. An empty path changes nothing.
void SetPicture(const Ref<Image>& image, const std::string& path);
void SetPicture(const Ref<RawImage>& image, const std::string& path);
void SetColor(const Ref<Graphic>& graphic, Color color);

void SetActive(const Ref<Node>& node, bool active);
/// Of the component's node.
void SetActive(const Ref<Component>& component, bool active);
void SetInteractable(const Ref<Control>& control, bool interactable);
/// Fills a bar to `value / total`; empty when the total is 0.
void SetBar(const Ref<Slider>& bar, double value, double total = 1);

/// Destroys the children at once, so that the node can be filled again.
void ClearChildren(const Ref<Node>& parent);

} // namespace game
