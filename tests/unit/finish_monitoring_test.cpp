/*
 * Checks what the monitoring checkbox leaves in the registry: a RunOnce entry that starts the
 * product with -h, and the value "Baloon" as 1 or 0. The two writes are independent, so tests
 * block or omit one key and look at the other.
 */
#include "finish/finish_monitoring.h"

#include <gtest/gtest.h>

#include "fakes/fake_registry.h"
#include "platform/utf16.h"

namespace zantu {
namespace {

using testing::FakeRegistry;

const std::u16string kProductKey = u"HKCU\\Software\\ZANTU PC Utilities\\ZANTU PC Cleaner";
const std::u16string kRunOnce = u"HKCU\\Software\\Microsoft\\Windows\\CurrentVersion\\RunOnce";
const std::u16string kEntry = u"ZANTU PC Cleaner Windows service";
const std::u16string kFolder = u"C:\\Program Files\\ZANTU PC Utilities\\ZANTU PC Cleaner";
// The quotes enclose the path alone because it contains spaces; the switch stays outside them.
const std::u16string kCommand = u"\"C:\\Program Files\\ZANTU PC Utilities\\ZANTU PC Cleaner\\ZANTU PC Cleaner.exe\" -h";

std::uint32_t Baloon(const FakeRegistry& reg) {
  // Starts at 99 so that a missing value cannot pass for 0 or 1.
  std::uint32_t value = 99;
  EXPECT_TRUE(reg.GetDword(kProductKey, u"Baloon", &value));
  return value;
}

TEST(FinishMonitoring, CheckedWritesTheStartUpEntryAndBaloon) {
  FakeRegistry reg;
  reg.AddKey(kProductKey);
  reg.SetString(kRunOnce, u"Other", u"other.exe");
  ApplyMonitoringOption(reg, true, kFolder);
  const auto* value = reg.Get(kRunOnce, kEntry);
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->type, reg_type::kSz);
  auto expected = Utf16LeBytes(kCommand);
  expected.insert(expected.end(), {0, 0});  // the byte count includes the NUL
  EXPECT_EQ(value->data, expected);
  EXPECT_EQ(Baloon(reg), 1u);
  // The entry that was there before plus the new one, so the neighbour was not replaced.
  EXPECT_EQ(reg.ValueCount(kRunOnce), 2u);
  EXPECT_EQ(reg.OpenHandles(), 0u);
}

TEST(FinishMonitoring, MissingRunOnceKeyIsCreated) {
  FakeRegistry reg;
  reg.AddKey(kProductKey);
  ApplyMonitoringOption(reg, true, u"D:\\Z");
  std::u16string text;
  ASSERT_TRUE(reg.GetString(kRunOnce, kEntry, &text));
  EXPECT_EQ(text, u"\"D:\\Z\\ZANTU PC Cleaner.exe\" -h");
}

TEST(FinishMonitoring, RunOnceKeyThatCanBeNeitherOpenedNorCreated) {
  FakeRegistry reg;
  reg.AddKey(kProductKey);
  reg.AddKey(kRunOnce);
  reg.RefuseOpen(kRunOnce);  // the fake then refuses creating the existing key too
  ApplyMonitoringOption(reg, true, kFolder);
  EXPECT_EQ(reg.Get(kRunOnce, kEntry), nullptr);
  // A failure on the RunOnce key must not keep "Baloon" from being written.
  EXPECT_EQ(Baloon(reg), 1u);
  EXPECT_EQ(reg.OpenHandles(), 0u);
}

TEST(FinishMonitoring, UncheckedDeletesTheEntryOnly) {
  FakeRegistry reg;
  reg.AddKey(kProductKey);
  reg.SetString(kRunOnce, u"Other", u"other.exe");
  ApplyMonitoringOption(reg, true, kFolder);
  ApplyMonitoringOption(reg, false, kFolder);
  EXPECT_EQ(reg.Get(kRunOnce, kEntry), nullptr);
  EXPECT_NE(reg.Get(kRunOnce, u"Other"), nullptr);
  EXPECT_EQ(Baloon(reg), 0u);
  // Again, with the value already gone: no error, nothing else changes.
  ApplyMonitoringOption(reg, false, kFolder);
  // Only "Other" is left after the second removal.
  EXPECT_EQ(reg.ValueCount(kRunOnce), 1u);
  EXPECT_EQ(reg.OpenHandles(), 0u);
}

TEST(FinishMonitoring, UncheckedNeverCreatesTheRunOnceKey) {
  FakeRegistry reg;
  reg.AddKey(kProductKey);
  ApplyMonitoringOption(reg, false, kFolder);
  // HasKey reads the key map directly, so it would also reveal a key that was created and left
  // empty.
  EXPECT_FALSE(reg.HasKey(kRunOnce));
  EXPECT_EQ(Baloon(reg), 0u);
}

TEST(FinishMonitoring, BaloonNeedsAnExistingProductKey) {
  for (bool checked : {true, false}) {
    FakeRegistry missing;
    ApplyMonitoringOption(missing, checked, kFolder);
    EXPECT_FALSE(missing.HasKey(kProductKey)) << checked;
    EXPECT_EQ(missing.Get(kProductKey, u"Baloon"), nullptr) << checked;

    FakeRegistry refused;
    refused.AddKey(kProductKey);
    // The key exists but cannot be opened. Get ignores the refusal, so a null result means that
    // nothing was written, not that reading failed.
    refused.RefuseOpen(kProductKey);
    ApplyMonitoringOption(refused, checked, kFolder);
    EXPECT_EQ(refused.Get(kProductKey, u"Baloon"), nullptr) << checked;
    EXPECT_EQ(refused.OpenHandles(), 0u);
  }
}

}  // namespace
}  // namespace zantu
