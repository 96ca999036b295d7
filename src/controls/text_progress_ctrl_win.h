#pragma once
// CTextProgressCtrl: the progress bar painted with a PNG skin (a track with
// two ends, a fill column repeated up to the position, or a moving block in
// marquee mode) and a percentage text whose colour changes where it crosses
// the fill. It answers the standard PBM_* messages and its own TPM_*
// messages itself (progress_state.h), so workers drive it with SendMessage.
// Horizontal bars only: PBS_VERTICAL is painted like a horizontal bar.
#include <windows.h>

#include <string>

#include "controls/mem_dc_win.h"
#include "controls/progress_layout.h"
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
  // What a paint shows that the position decides: a position message that
  // changes neither the fill's edge nor the text changes no pixel, and is
  // not repainted.
  struct Look {
    bool draws = false;
    int fill_edge = 0;
    std::u16string text;
    bool operator==(const Look&) const = default;
  };
  ProgressLayout CurrentLayout() const;
  Look CurrentLook(const ProgressLayout& layout) const;
  void Paint(HDC dc, bool on_screen);
  // The immediate, synchronous repaint of the table's messages.
  void RepaintNow();
  void DrawTrack(HDC dc, const Rect& client);
  void OnMarqueeTimer();

  // The window text and the control's own font, kept as WM_SETTEXT and
  // WM_SETFONT set them: under Wine asking the common control for either
  // costs about 0.1 ms, more than deciding whether to repaint.
  std::u16string text_;
  HFONT font_ = nullptr;
  Look painted_;  // the look of the last paint on the screen
  bool painted_valid_ = false;

  ProgressState state_;
  SmartBitmap track_;
  SmartBitmap left_end_;
  SmartBitmap right_end_;
  SmartBitmap fill_;
  SmartBitmap marquee_;
};

}  // namespace zantu
