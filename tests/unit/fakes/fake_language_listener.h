#pragma once
// A listener of the language manager that writes one line per
// Apply_Language into a shared log: its name, the language it was given, and
// what the manager and the stored "Language" value say at that moment, so a
// log of several listeners shows their order and what each saw.
#include <cstdint>
#include <string>
#include <vector>

#include "config/product_settings.h"
#include "fakes/fake_registry.h"
#include "lang/language_manager.h"
#include "lang/multilanguage.h"

namespace zantu::testing {

class RecordingLanguageListener : public IMultilanguage {
 public:
  RecordingLanguageListener(std::string name, std::vector<std::string>& log, const FakeRegistry& registry,
                            const AsLanguage_Manager& manager)
      : name_(std::move(name)), log_(log), registry_(registry), manager_(manager) {}

  void Apply_Language(int language) override {
    std::uint32_t stored = 0;
    const bool has_stored = registry_.GetDword(std::u16string(u"HKCU\\") + product_settings::kKeyPath,
                                               product_settings::kLanguage, &stored);
    log_.push_back(name_ + ":" + std::to_string(language) +
                   " current=" + std::to_string(manager_.Get_Current_Language()) +
                   " default=" + std::to_string(manager_.Get_Default_Language()) +
                   " stored=" + (has_stored ? std::to_string(stored) : "none"));
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
  const FakeRegistry& registry_;
  const AsLanguage_Manager& manager_;
};

}  // namespace zantu::testing
