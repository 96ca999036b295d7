#include "engine/install_progress.h"

#include <limits>

namespace zantu {

InstallPollCounter::Poll InstallPollCounter::OnPoll() {
  // The counters stop short of overflow; an installer would have to run for
  // over a month of polls to get there, and the bar is full long before.
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  if (polls_ < kMax) ++polls_;
  if (accumulator_ <= kMax - kInstallAccumulatorStep) accumulator_ += kInstallAccumulatorStep;
  const std::int32_t step = accumulator_ / kInstallProgressMaximum;
  bool banner = false;
  if (step == kInstallBannerStep && step != last_banner_step_) {
    last_banner_step_ = step;
    banner = true;
  }
  return {polls_, banner};
}

}  // namespace zantu
