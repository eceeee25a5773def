#pragma once

namespace game {
class PublicSerializer;
}

namespace game::tool {

/// The model of the process, with the types of every layer.
const PublicSerializer& WholeModel();

} // namespace game::tool
