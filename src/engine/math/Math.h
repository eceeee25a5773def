#pragma once

// The small value types of geometry, together.

#include "engine/math/Color.h"
#include "engine/math/Matrix.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Shapes.h"
#include "engine/math/Vector.h"
