// Linked into every system test program: the keyboard preference and the
// screen reader flag off before the first test and after the last, as on a
// Windows where the user has turned neither on, so that the wizard keeps the
// mouse-only behaviour and pixels its tests expect.
#include <gtest/gtest.h>

#include "support/assistive_settings.h"

namespace zantu::systest {
namespace {

class AssistiveSettingsOff : public ::testing::Environment {
 public:
  void SetUp() override { ASSERT_TRUE(SetAssistiveSettings(false, false)); }
  void TearDown() override { SetAssistiveSettings(false, false); }
};

const auto* const kRegistered = ::testing::AddGlobalTestEnvironment(new AssistiveSettingsOff);

}  // namespace
}  // namespace zantu::systest
