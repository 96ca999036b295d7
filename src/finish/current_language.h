#pragma once
// The language manager's current language as the finish sees it.
#include <string>

#include "finish/finish_language_port.h"
#include "lang/language_manager.h"

namespace zantu {

class CurrentLanguage final : public FinishLanguagePort {
 public:
  // The manager must outlive this object.
  explicit CurrentLanguage(AsLanguage_Manager& manager) : manager_(manager) {}
  std::u16string LanguageCode() const override { return manager_.Get_Language_Code(); }
  void SaveCurrentLanguage() override { manager_.Save_Language(manager_.Get_Current_Language()); }

 private:
  AsLanguage_Manager& manager_;
};

}  // namespace zantu
