#pragma once

// One-line setters for the references of a widget. Each does nothing for a reference that the template lacks or that is
// already destroyed, so they are safe in a reply that arrives after its window closed.

#include "base/Format.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Label.h"

#include <initializer_list>
#include <string_view>

namespace game {

class RawImage;
class Slider;

/// A text, a number, or anything else that Format takes.
void SetText(const Ref<Label>& label, const FormatArg& value);
/// With inline pictures, if the label has a TextImage.
void SetContent(const Ref<Label>& label, const std::string& text);

/// Loads the picture in the background, into the set of the nearest widget. An empty path changes nothing.
void SetPicture(const Ref<Image>& image, std::string_view path);
void SetPicture(const Ref<RawImage>& image, const std::string& path);
void SetColor(const Ref<Graphic>& graphic, Color color);

void SetActive(const Ref<Node>& node, bool active);
/// Of the component's node.
void SetActive(const Ref<Component>& component, bool active);
void SetInteractable(const Ref<Control>& control, bool interactable);
/// Fills a bar to `value / total`; empty when the total is 0.
void SetBar(const Ref<Slider>& bar, double value, double total = 1);

/// The parts joined, or the prefix followed by the number, as a picture's path or name, in one buffer of this thread
/// that the next call of either reuses: a cell that is rebound as its list scrolls then takes no memory for the names
/// of its pictures. Pass it on at once, and never two of them to one call.
std::string_view Joined(std::initializer_list<std::string_view> parts);
std::string_view Numbered(std::string_view prefix, int number);
std::string_view Numbered(std::string_view folder, std::string_view prefix, int number);

/// Destroys the children at once, so that the node can be filled again.
void ClearChildren(const Ref<Node>& parent);

} // namespace game
