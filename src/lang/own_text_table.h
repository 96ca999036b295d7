#pragma once
// Tables of the installer's own texts: the ones outside the text catalogue,
// such as the messages the installer writes itself and the names a screen
// reader reads. A table has one row per language, in ELanguage order (English
// first), and one column per text. "%1" to "%9" in a text stand for the
// arguments that FillText puts in; every language of a column must take the
// same ones, which EveryLanguageTakesTheSameArguments checks at compile time.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "lang/lang_types.h"

namespace zantu {

inline constexpr std::size_t kOwnTextLanguageCount = kLastLanguage - kFirstLanguage + 1;

template <std::size_t Columns>
using OwnTextTable = std::array<std::array<std::u16string_view, Columns>, kOwnTextLanguageCount>;

// The text of `column` in `language`. A number outside 1 to 5 (ELanguage_None
// among them) reads English, the default language.
template <std::size_t Columns>
constexpr std::u16string_view OwnText(const OwnTextTable<Columns>& table, std::int32_t language, std::size_t column) {
  if (language < kFirstLanguage || language > kLastLanguage) language = ELanguage_English;
  return table[static_cast<std::size_t>(language - kFirstLanguage)].at(column);
}

// The pattern with each "%N" (N from 1 to 9) replaced by the Nth argument. A
// mark without an argument is left out; any other "%" stays as it is. An
// argument is put in as it is, so a "%1" inside it is not replaced again.
std::u16string FillText(std::u16string_view pattern, std::initializer_list<std::u16string_view> arguments = {});

// The set of marks "%1" to "%9" a text holds, one bit per mark.
constexpr std::uint32_t ArgumentMarks(std::u16string_view text) {
  std::uint32_t marks = 0;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == u'%' && text[i + 1] >= u'1' && text[i + 1] <= u'9') marks |= 1u << (text[i + 1] - u'1');
  }
  return marks;
}

// True when no text is empty and, in every column, each language holds the
// same marks as English.
template <std::size_t Columns>
constexpr bool EveryLanguageTakesTheSameArguments(const OwnTextTable<Columns>& table) {
  for (std::size_t column = 0; column < Columns; ++column) {
    const std::uint32_t english = ArgumentMarks(table[0][column]);
    for (const auto& row : table) {
      if (row[column].empty() || ArgumentMarks(row[column]) != english) return false;
    }
  }
  return true;
}

}  // namespace zantu
