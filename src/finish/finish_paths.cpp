#include "finish/finish_paths.h"

#include "config/product_names.h"

namespace zantu {

namespace {
constexpr char16_t kQuote = u'"';
constexpr char16_t kHiddenStartSwitch[] = u" -h";
}  // namespace

std::u16string ProductExecutablePath(std::u16string_view folder) {
  return std::u16string(folder) + u'\\' + product_names::kExecutable;
}

std::u16string DesktopLinkPath(std::u16string_view desktop_folder) {
  return std::u16string(desktop_folder) + u'\\' + product_names::kDesktopLink;
}

std::u16string MonitoringCommandLine(std::u16string_view folder) {
  // The quotes keep a path with spaces together as one program name, and the switch must stay
  // outside them to be read as an argument.
  return kQuote + ProductExecutablePath(folder) + kQuote + kHiddenStartSwitch;
}

}  // namespace zantu
