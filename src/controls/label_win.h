#pragma once
// CLabel: a static control that paints its own text in its own font and
// colour, over a solid or gradient background drawn off-screen, or
// transparently over the parent's picture. It can also be a web or e-mail
// link, flash, and draw raised or rotated text. Every setter returns the
// label so calls can be chained; setters made before the window is attached
// only store their values.
#include <windows.h>

#include <string>
#include <string_view>

#include "platform/win/gdi_handles_win.h"
#include "platform/win/subclassed_window_win.h"

namespace zantu {

class CLabel : public SubclassedWindow {
 public:
  static constexpr UINT_PTR kFlashTimer = 1;
  static constexpr UINT kFlashIntervalMs = 500;
  // WM_NOTIFY code sent to the parent by a notify-only link click.
  static constexpr UINT kLinkClickedCode = 0x8200;

  enum class LinkKind { kNone = 0, kWeb = 1, kMail = 2 };
  enum class FlashKind { kNone = 0, kText = 1, kBackground = 2 };

  CLabel();
  ~CLabel() override;

  // Without gradient a solid background of `colour`; with it a left-to-right
  // gradient from `colour` to `gradient_end`.
  virtual CLabel& SetBackground(COLORREF colour, COLORREF gradient_end = 0, bool gradient = false);
  virtual CLabel& SetTextColour(COLORREF colour);
  virtual CLabel& SetCaption(std::u16string_view text);
  virtual CLabel& SetBold(bool bold);
  // At most 31 characters of the face are kept.
  virtual CLabel& SetFaceName(std::u16string_view face, BYTE char_set);
  virtual CLabel& SetUnderline(bool underline);
  virtual CLabel& SetItalic(bool italic);
  // Height of a font of that many points with the current face, on the screen.
  virtual CLabel& SetPointSize(int points);
  virtual CLabel& SetSunkenEdge(bool sunken);
  virtual CLabel& SetBorderLine(bool border);
  virtual CLabel& SetTransparentMode(bool transparent);
  virtual CLabel& SetTextFlashing(bool flashing);
  virtual CLabel& SetBackgroundFlashing(bool flashing);
  // A click opens the link address (or the text), or with notify_only sends
  // the parent WM_NOTIFY kLinkClickedCode instead.
  virtual CLabel& SetUrlLink(bool link, bool notify_only);
  virtual CLabel& SetLinkCursor(HCURSOR cursor);
  // A second copy of the text in the raised colour, offset by (+1, +1) when
  // down_right, else by (-1, -1).
  virtual CLabel& SetRaisedText(bool raised, bool down_right);
  virtual CLabel& SetTextAngle(int degrees, bool rotate);
  virtual CLabel& SetRaisedTextColour(COLORREF colour);
  virtual CLabel& SetLogFont(const LOGFONTW& font);
  // A click opens "mailto:" and the text.
  virtual CLabel& SetMailLink(bool link, bool notify_only);
  virtual CLabel& SetLinkAddress(std::u16string_view address);
  // Changes invalidate this window's area instead of repainting the parent.
  virtual CLabel& SetRepaintWindow(HWND window);
  virtual CLabel& SetWidthAdjust(int adjust);

  const LOGFONTW& font_description() const { return font_description_; }
  COLORREF text_colour() const { return text_colour_; }
  bool transparent() const { return transparent_; }

 protected:
  void PreSubclassWindow() override;
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  void RecreateFont();
  // The repaint after a change; none while the label is hidden.
  void Update();
  void Paint(HDC dc);
  void DrawBackground(HDC dc, const RECT& r);
  void DrawLabelText(HDC dc, const RECT& r, const std::u16string& caption);
  void OnLeftButtonDown();
  void ChangeStyle(int which, DWORD bits, bool on, bool redraw_frame);

  COLORREF text_colour_;
  COLORREF raised_text_colour_ = RGB(255, 255, 255);
  ScopedBrush default_background_;
  ScopedBrush background_;
  LOGFONTW font_description_{};
  ScopedFont font_;
  bool flash_state_ = false;
  bool flash_timer_running_ = false;
  LinkKind link_kind_ = LinkKind::kNone;
  bool transparent_ = false;
  bool raised_ = false;
  bool notify_only_ = false;
  bool rotated_ = false;
  FlashKind flash_kind_ = FlashKind::kNone;
  HCURSOR link_cursor_ = nullptr;
  bool raised_down_right_ = true;
  bool gradient_ = false;
  COLORREF gradient_end_ = 0;
  COLORREF background_colour_ = 0;
  std::u16string link_address_;
  HWND repaint_window_ = nullptr;
  int width_adjust_ = 0;
};

// The wizard's label presets: transparent, Arial (character set 0), then for
// presets 1 to 7 their point size, weight and colour.
void ApplyLabelStyle(CLabel& label, int preset);

}  // namespace zantu
