/*
 * Builds a message from a pattern in a single pass from left to right, copying plain characters
 * and expanding marks.
 */
#include "lang/own_text_table.h"

namespace zantu {

std::u16string FillText(std::u16string_view pattern, std::initializer_list<std::u16string_view> arguments) {
  std::u16string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool is_mark =
        pattern[i] == u'%' && i + 1 < pattern.size() && pattern[i + 1] >= u'1' && pattern[i + 1] <= u'9';
    if (!is_mark) {
      text += pattern[i];
      continue;
    }
    const auto index = static_cast<std::size_t>(pattern[i + 1] - u'1');
    if (index < arguments.size()) text += arguments.begin()[index];
    // Steps over the digit; without this, "%2" would leave a "2" behind its argument.
    ++i;
  }
  return text;
}

}  // namespace zantu
