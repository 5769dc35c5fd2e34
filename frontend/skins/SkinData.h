#pragma once

namespace Skins {

// An entry of the skins catalogue.
struct SkinData {};

}  // namespace Skins
