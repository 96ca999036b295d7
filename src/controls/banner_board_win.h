#pragma once
// BannerBoard: shows one feature banner at a time (a 113 x 80 picture with a
// title and two texts to its right) and fades each new one in. Attach it to
// the template's banner static. All calls on the user-interface thread: the
// workers ask the dialog to call ShowNextBoardItem.
//
// Each step of a fade is drawn over the step before it, the first over what
// the dialog shows behind the board. The board keeps the frame it last drew
// and copies it when it is repainted without a new step, so that its
// partly transparent picture and its smoothed texts are never drawn over
// themselves. Printed (WM_PRINTCLIENT), it draws the current step alone.
#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "controls/banner_state.h"
#include "controls/offscreen_surface_win.h"
#include "controls/smart_bitmap_win.h"
#include "platform/win/gdi_handles_win.h"
#include "platform/win/subclassed_window_win.h"

namespace zantu {

struct BoardItem {
  BoardItem(int picture_id, std::u16string_view title, std::u16string_view first_text, std::u16string_view second_text);

  SmartBitmap picture;
  std::u16string title;
  std::u16string first_text;   // may hold CR LF
  std::u16string second_text;  // may hold CR LF
};

class BannerBoard : public SubclassedWindow {
 public:
  static constexpr UINT_PTR kFadeTimer = 1001;

  BannerBoard();
  ~BannerBoard() override;

  // Appends a banner; its picture is the PNG resource `picture_id`. Shows
  // nothing. Returns true.
  bool AddBoardItem(int picture_id, std::u16string_view title, std::u16string_view first_text,
                    std::u16string_view second_text);
  // Deletes every banner; nothing is current. A running fade goes on; no repaint.
  void RemoveAllBoardItems();
  // Moves to the next banner and fades it in; dropped while a fade runs.
  void ShowNextBoardItem();

  void set_text_top_offset(int offset) {
    text_top_offset_ = offset;
    frame_step_.reset();
  }
  int text_top_offset() const { return text_top_offset_; }

  const BannerFade& fade() const { return fade_; }
  std::size_t item_count() const { return items_.size(); }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  // On the screen from the kept frame; printed into a context of the
  // caller's (WM_PRINTCLIENT), the current step alone over what it holds.
  void Paint(HDC dc, bool printed);
  // Brings the kept frame to the current step; false when it cannot be kept.
  bool UpdateFrame(HDC dc, BoardItem& item, int width, int height);
  void DrawItem(HDC dc, BoardItem& item);
  void DrawTexts(HDC dc, const BoardItem& item);
  void OnFadeTimer();

  std::vector<std::unique_ptr<BoardItem>> items_;
  UINT_PTR fade_timer_ = 0;
  BannerFade fade_;
  int fade_interval_ = kBannerFadeIntervalMs;
  int text_top_offset_ = 0;
  RECT client_{};
  ScopedFont first_text_font_;
  ScopedFont second_text_font_;
  ScopedFont title_font_;

  // The fade (counted by ShowNextBoardItem and RemoveAllBoardItems) and the
  // transparency of the frame kept in frame_; none while nothing is kept.
  struct FrameStep {
    unsigned fade = 0;
    int transparency = 0;
    friend bool operator==(const FrameStep&, const FrameStep&) = default;
  };
  unsigned fade_number_ = 0;
  OffscreenSurface frame_;
  std::optional<FrameStep> frame_step_;
  SIZE frame_size_{};
};

}  // namespace zantu
