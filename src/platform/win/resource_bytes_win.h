#pragma once
// The bytes of a custom resource (a "PNG" picture, an "RTF" document) as the
// module holds them.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <span>

namespace zantu {

// The resource `identifier` of that type in `module`, read-only and valid for
// as long as the module stays loaded; nullopt when it is missing, empty or
// cannot be loaded or locked.
std::optional<std::span<const std::uint8_t>> ResourceBytes(HMODULE module, int identifier, const wchar_t* type);

}  // namespace zantu
