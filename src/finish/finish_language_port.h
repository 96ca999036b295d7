#pragma once
// What the finish needs of the wizard's language: its code for the report and
// the thank-you page, and storing it as "Language" once more.
#include <string>

namespace zantu {

class FinishLanguagePort {
 public:
  // "en", "fr", "de", "es" or "it" for the current language; "en" while none
  // is chosen.
  [[nodiscard]] virtual std::u16string LanguageCode() const = 0;
  // Stores the current language as "Language" in the product settings key.
  // Silent on failure.
  virtual void SaveCurrentLanguage() = 0;

 protected:
  ~FinishLanguagePort() = default;
};

}  // namespace zantu
