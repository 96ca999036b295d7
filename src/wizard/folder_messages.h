#pragma once
// The message of page 3 when the destination folder cannot be used, in the
// five languages. A table of its own, beside the text catalogue.
#include <cstdint>
#include <string>

namespace zantu {

// The text in the language (ELanguage; 0 or any other number gives English).
std::u16string RefusedFolderText(std::int32_t language);

}  // namespace zantu
