#pragma once
// PngButton: an owner-drawn push button showing one of three PNG pictures
// (normal, hover, pressed) with its caption drawn over it in its own font and
// colour. Attach it to a template button; its WM_DRAWITEM arrives at the
// parent, which routes it with RouteOwnerDraw.
#include <windows.h>

#include "controls/button_state.h"
#include "controls/smart_bitmap_win.h"
#include "platform/win/gdi_handles_win.h"
#include "platform/win/subclassed_window_win.h"

namespace zantu {

class PngButton : public SubclassedWindow {
 public:
  // Caption font Tahoma, height 15, weight 400, grey 187, 187, 187.
  PngButton();

  // Loads the three PNG resources (a failed load does not stop the others)
  // and makes the normal picture current. True only if all three loaded.
  bool SetImages(int normal, int hover, int pressed);

  // Recreates the caption font from a zeroed description with this face,
  // height, weight and antialiased quality, and sets the text colour.
  // Returns whether the font was made.
  bool SetTextFont(const wchar_t* face, int height, int weight, COLORREF colour);

  // The description the caption font was made from; change it and call
  // RecreateFont to apply it.
  LOGFONTW& font_description() { return font_description_; }
  bool RecreateFont();

  COLORREF text_colour() const { return text_colour_; }
  void set_text_colour(COLORREF c) { text_colour_ = c; }
  COLORREF disabled_text_colour() const { return disabled_text_colour_; }
  void set_disabled_text_colour(COLORREF c) { disabled_text_colour_ = c; }
  int text_offset_x() const { return text_offset_x_; }
  void set_text_offset_x(int x) { text_offset_x_ = x; }
  int text_offset_y() const { return text_offset_y_; }
  void set_text_offset_y(int y) { text_offset_y_ = y; }
  UINT text_format() const { return text_format_; }
  void set_text_format(UINT f) { text_format_ = f; }
  int draw_mode() const { return draw_mode_; }
  void set_draw_mode(int m) { draw_mode_ = m; }
  bool repaint_parent() const { return repaint_parent_; }
  void set_repaint_parent(bool r) { repaint_parent_ = r; }

  // The picture now current.
  ButtonPicture current_picture() const { return state_.current(); }

  // For users who rely on the keyboard (png_button_keyboard_win.cpp): Space
  // and Enter press the focused button as on a standard push button (the
  // pressed picture on key down, the click on key up), and the focused
  // button draws the focus cue over its picture. Off, the default, the
  // keyboard neither presses nor releases the button and the focus changes
  // no pixel.
  void set_keyboard_mode(bool on);
  bool keyboard_mode() const { return keyboard_mode_; }

  bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

 protected:
  // Draws by the draw mode: picture, then caption.
  virtual void DrawItem(const DRAWITEMSTRUCT& item);
  virtual void DrawButtonImage(HDC dc, const RECT& rect, UINT item_state);
  virtual void DrawButtonText(HDC dc, const RECT& rect, UINT item_state);

  // Makes the button owner-drawn and notifying.
  void PreSubclassWindow() override;
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  SmartBitmap* CurrentImage();
  // Invalidates the parent behind the button when repaint_parent is set.
  void RepaintParentBehind();
  // Before a partly transparent picture is drawn: what the parent shows
  // behind the button, so the picture never blends with its last drawing.
  void RestoreWhatLiesUnder(HDC dc, const SmartBitmap& picture);

  // The keyboard mode (png_button_keyboard_win.cpp).
  LRESULT OnKey(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT OnGetDlgCode(WPARAM wparam, LPARAM lparam);
  void OnKillFocus();
  void EndKeyPress();
  void DrawFocusCue(HDC dc, const RECT& item, UINT item_state);

  SmartBitmap normal_;
  SmartBitmap hover_;
  SmartBitmap pressed_;
  ButtonPictureState state_;
  UINT text_format_ = DT_CENTER;
  ScopedFont caption_font_;
  COLORREF text_colour_ = RGB(187, 187, 187);
  int text_offset_x_ = 0;
  int text_offset_y_ = 0;
  LOGFONTW font_description_{};
  bool repaint_parent_ = false;
  COLORREF disabled_text_colour_ = RGB(170, 170, 170);
  int draw_mode_ = 0;
  bool keyboard_mode_ = false;
  ButtonKeyPress key_press_;
};

}  // namespace zantu
