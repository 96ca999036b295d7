#pragma once
// CTextProgressCtrl: the progress bar painted with a PNG skin (a track with
// two ends, a fill column repeated up to the position, or a moving block in
// marquee mode) and a percentage text whose colour changes where it crosses
// the fill. It answers the standard PBM_* messages and its own TPM_*
// messages itself (progress_state.h), so workers drive it with SendMessage.
// Horizontal bars only: PBS_VERTICAL is painted like a horizontal bar.
#include <windows.h>

#include "controls/progress_state.h"
#include "controls/smart_bitmap_win.h"
#include "platform/win/subclassed_window_win.h"

namespace zantu {

class CTextProgressCtrl : public SubclassedWindow {
 public:
  static constexpr UINT_PTR kMarqueeTimer = 1;

  // Skin pictures: PNG resources of ResourceModule(); a missing one leaves a gap.
  static constexpr int kTrackImage = 1250;
  static constexpr int kLeftEndImage = 1251;
  static constexpr int kRightEndImage = 1252;
  static constexpr int kFillImage = 1249;
  static constexpr int kMarqueeImage = 221;

  CTextProgressCtrl();
  ~CTextProgressCtrl() override;

  const ProgressState& state() const { return state_; }

 protected:
  void PreSubclassWindow() override;
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void Paint(HDC dc);
  void OnMarqueeTimer();

  ProgressState state_;
  SmartBitmap track_;
  SmartBitmap left_end_;
  SmartBitmap right_end_;
  SmartBitmap fill_;
  SmartBitmap marquee_;
};

}  // namespace zantu
