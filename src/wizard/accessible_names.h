#pragma once
// The names a screen reader reads for the wizard's controls that carry no
// words of their own: the close box and the licence box. They are the
// installer's own texts, kept beside the text catalogue, in the five
// languages. (The language buttons are read by the words their pictures show,
// kLanguageButtons.)
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zantu {

enum class AccessibleName : std::uint8_t {
  kCloseBox = 0,
  kLicence = 1,
};
inline constexpr std::size_t kAccessibleNameCount = 2;

// The name in the language (ELanguage; 0 or any other number gives English).
std::u16string_view AccessibleNameText(AccessibleName name, std::int32_t language);

}  // namespace zantu
