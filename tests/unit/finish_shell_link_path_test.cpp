/*
 * Checks the longest path that ShellLinkPathFits accepts.
 */
#include <gtest/gtest.h>

#include <string>

#include "finish/shell_link_path.h"

namespace zantu {
namespace {

TEST(ShellLinkPathTest, FitsOnlyWithRoomForTheTerminatingNul) {
  struct Case {
    std::size_t length;
    bool fits;
  };
  // 259 characters and the NUL make 260, the most that fits; 260 characters would need 261.
  for (const Case& c : {Case{0, true}, Case{1, true}, Case{258, true}, Case{259, true}, Case{260, false},
                        Case{261, false}, Case{1000, false}}) {
    EXPECT_EQ(ShellLinkPathFits(std::u16string(c.length, u'a')), c.fits) << c.length;
  }
}

}  // namespace
}  // namespace zantu
