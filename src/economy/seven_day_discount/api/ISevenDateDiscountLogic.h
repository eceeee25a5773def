#pragma once

// The seven-day discount: one pack a day for a new character, items of one shop in day order, and a final reward
// once enough packs are bought. What the hub asks of it is activity::ISevenDateDiscountClientLogic.

#include "base/Guid.h"

namespace game::seven_day_discount {

constexpr Guid SevenDateDiscountLogicId{"F88D3B2C-3D4B-4615-B8F1-024481654A38"};

/// The template of the discount's page in the welfare window.
constexpr const char* SevenDateDiscountPagePath = "UI/SevenDateDiscount/SevenDateDiscountUI";

} // namespace game::seven_day_discount
