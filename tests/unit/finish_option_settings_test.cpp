/*
 * Runs the functions that store the wizard's two finish options against a fake registry. Both
 * tests loop over one table that pairs a function with the value name it has to write, so a new
 * option is covered by adding a row.
 */
#include <gtest/gtest.h>

#include "fakes/fake_registry.h"
#include "finish/option_settings.h"

namespace zantu {
namespace {

using testing::FakeRegistry;

const std::u16string kProductKey = u"HKCU\\Software\\ZANTU PC Utilities\\ZANTU PC Cleaner";

struct Option {
  const char* what;
  void (*apply)(RegistryPort&, bool);
  const char16_t* value;
};
const Option kOptions[] = {{"tray", ApplyTrayIconOption, u"Tray"},
                           {"update check", ApplyUpdateCheckOption, u"update_auto_check"}};

TEST(WizardOptionSettings, WritesOneOrZeroAsDword) {
  for (const auto& option : kOptions) {
    FakeRegistry reg;
    reg.AddKey(kProductKey);
    // Starts at 7, a number neither call writes, so the check for 0 shows that the value was read
    // back.
    std::uint32_t value = 7;
    option.apply(reg, false);
    ASSERT_TRUE(reg.GetDword(kProductKey, option.value, &value)) << option.what;
    EXPECT_EQ(value, 0u) << option.what;
    option.apply(reg, true);
    ASSERT_TRUE(reg.GetDword(kProductKey, option.value, &value)) << option.what;
    EXPECT_EQ(value, 1u) << option.what;
    EXPECT_EQ(reg.Get(kProductKey, option.value)->type, reg_type::kDword) << option.what;
    // Still one value after two calls: the second overwrites the first under the same name.
    EXPECT_EQ(reg.ValueCount(kProductKey), 1u) << option.what;
    EXPECT_EQ(reg.OpenHandles(), 0u) << option.what;
  }
}

TEST(WizardOptionSettings, MissingOrRefusedKeyWritesNothingAndCreatesNothing) {
  for (const auto& option : kOptions) {
    FakeRegistry missing;
    option.apply(missing, true);
    EXPECT_FALSE(missing.HasKey(kProductKey)) << option.what;
    EXPECT_EQ(missing.writes(), 0) << option.what;

    FakeRegistry refused;
    refused.AddKey(kProductKey);
    // The key is there but cannot be opened, which must end like a missing key.
    refused.RefuseOpen(kProductKey);
    option.apply(refused, true);
    EXPECT_EQ(refused.writes(), 0) << option.what;
    EXPECT_EQ(refused.OpenHandles(), 0u) << option.what;
  }
}

}  // namespace
}  // namespace zantu
