#pragma once
// What a screen reader is told about one window through Microsoft Active
// Accessibility: its name, role, state and value. The role and state numbers
// are MSAA's own (oleacc.h), so the Windows side hands them on unchanged; it
// checks them against the system's constants at compile time.
#include <cstdint>
#include <optional>
#include <string>

namespace zantu {

namespace msaa {
inline constexpr std::int32_t kRoleGraphic = 0x28;
inline constexpr std::int32_t kRoleStaticText = 0x29;
inline constexpr std::int32_t kRoleText = 0x2A;
inline constexpr std::int32_t kRolePushButton = 0x2B;
inline constexpr std::int32_t kRoleCheckButton = 0x2C;
inline constexpr std::int32_t kRoleProgressBar = 0x30;

inline constexpr std::uint32_t kStateUnavailable = 0x1;
inline constexpr std::uint32_t kStateFocused = 0x4;
inline constexpr std::uint32_t kStateChecked = 0x10;
inline constexpr std::uint32_t kStateReadOnly = 0x40;
inline constexpr std::uint32_t kStateInvisible = 0x8000;
inline constexpr std::uint32_t kStateFocusable = 0x100000;
}  // namespace msaa

struct AccessibleAnswer {
  std::u16string name;  // empty: the window has no name
  std::int32_t role = 0;
  std::uint32_t state = 0;
  std::optional<std::u16string> value;  // nullopt: no value
};

}  // namespace zantu
