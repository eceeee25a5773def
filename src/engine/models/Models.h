#pragma once

// Models in the glTF format, ".glb" or ".gltf" with its buffers inside, are loaded as templates: one node per node of
// the file's scene under a root named after the file, a MeshRenderer or SkinnedMeshRenderer per mesh part (parts
// after the first on child nodes named "<node>_<part>"), a material per material and a texture per picture. Node
// names serve as ids, so a template can `Use` a model and change its parts.
//
// The file's space is turned into ours by mirroring x and reversing the winding of its triangles: its front, +z, is
// our forward. A material takes the shader
// that its extras name ("shader"), and every other number or colour of its extras as a property; the base colour is
// "_Color". A file that refers to files beside it is refused.

namespace game {

/// Makes ".glb" and ".gltf" files known to the running engine's assets.
void RegisterModels();

} // namespace game
