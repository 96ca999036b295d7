#pragma once
// The installation's progress while the installer runs: the bar counts polls
// of 50 ms against a range of 0 to 140 (full after about 7 seconds), and the
// banner moves on once, when the poll accumulator first gives step 50 (the
// 70th poll, half of the range).
#include <cstdint>

namespace zantu {

inline constexpr std::uint32_t kInstallPollMs = 50;
inline constexpr std::int32_t kInstallProgressMaximum = 140;
inline constexpr std::int32_t kInstallAccumulatorStep = 100;
inline constexpr std::int32_t kInstallBannerStep = 50;

class InstallPollCounter {
 public:
  struct Poll {
    std::int32_t position;  // sent with PBM_SETPOS
    bool next_banner;       // ask for the next banner
  };
  // One poll that timed out.
  Poll OnPoll();

 private:
  std::int32_t polls_ = 0;
  std::int32_t accumulator_ = 0;
  std::int32_t last_banner_step_ = -1;
};

}  // namespace zantu
