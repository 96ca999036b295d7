#pragma once
// Whether a static text of the wizard fits its control as the control draws
// it: measured with the control's own font (a skinned label's from its
// settings, a plain static's the dialog's) and its drawing format, wrapped
// to the control's width; every line must lie within its height. A word
// wrapped onto a line below the rectangle, or wider than it, is out of sight.
#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "controls/label_layout.h"
#include "res/resource.h"
#include "support/dialog_driver.h"
#include "wizard/skin_layout.h"

namespace zantu::systest::skin {

inline constexpr int kDialogFontPoints = 8;  // the template's "MS Shell Dlg" 8
inline constexpr wchar_t kDialogFace[] = L"MS Shell Dlg";
inline constexpr int kTenthsPerPoint = 10;
inline constexpr int kPointsPerInch = 72;

// The font a static of the dialog draws with: a skinned label's from its
// settings (Arial, the preset or the row's size and weight; a kept weight is
// the dialog font's), a plain static's the dialog's own.
inline LOGFONTW FontOfStatic(int id, int dots_per_inch) {
  LOGFONTW font{};
  font.lfWeight = FW_NORMAL;
  const LabelSetting* setting = FindLabelSetting(id);
  if (!setting) {
    font.lfHeight = -MulDiv(kDialogFontPoints, dots_per_inch, kPointsPerInch);
    font.lfCharSet = DEFAULT_CHARSET;
    wcscpy_s(font.lfFaceName, LF_FACESIZE, kDialogFace);
    return font;
  }
  int points = setting->points;
  std::optional<bool> bold = setting->bold;
  if (setting->preset != 0) {
    const std::optional<LabelPreset> preset = FindLabelPreset(setting->preset);
    if (preset) {
      points = preset->points;
      bold = preset->bold;
    }
    if (setting->points_after_preset) points = *setting->points_after_preset;
  }
  font.lfHeight = PointFontHeight(points * kTenthsPerPoint, dots_per_inch);
  if (bold) font.lfWeight = *bold ? FW_BOLD : FW_NORMAL;
  font.lfCharSet = ANSI_CHARSET;
  font.lfQuality = ANTIALIASED_QUALITY;
  wcscpy_s(font.lfFaceName, LF_FACESIZE, reinterpret_cast<const wchar_t*>(kLabelFace));
  return font;
}

// The DrawText format a static draws its text with: a skinned label's own
// choice, or the system static's for a left-aligned text.
inline UINT FormatOfStatic(int id, HWND control, const std::wstring& text) {
  const auto style = static_cast<std::uint32_t>(GetWindowLongPtrW(control, GWL_STYLE));
  if (FindLabelSetting(id))
    return LabelTextFormat(style, std::u16string_view(reinterpret_cast<const char16_t*>(text.data()), text.size()));
  return DT_LEFT | DT_EXPANDTABS | DT_WORDBREAK | ((style & SS_NOPREFIX) ? DT_NOPREFIX : 0);
}

struct Misfit {
  int id;
  std::wstring text;
  SIZE needed;
  SIZE has;
};

inline std::string Describe(const Misfit& misfit) {
  std::string text;
  for (wchar_t c : misfit.text) text += c < 0x80 ? static_cast<char>(c) : '?';
  return "control " + std::to_string(misfit.id) + " \"" + text + "\" needs " + std::to_string(misfit.needed.cx) +
         " x " + std::to_string(misfit.needed.cy) + " px, has " + std::to_string(misfit.has.cx) + " x " +
         std::to_string(misfit.has.cy);
}

// Measures texts in this process, which sees the same fonts and resolution
// as the wizard.
class TextMeasure {
 public:
  TextMeasure() : screen_(GetDC(nullptr)), dc_(CreateCompatibleDC(screen_)) {}
  ~TextMeasure() {
    DeleteDC(dc_);
    ReleaseDC(nullptr, screen_);
  }
  TextMeasure(const TextMeasure&) = delete;
  TextMeasure& operator=(const TextMeasure&) = delete;

  int dots_per_inch() const { return GetDeviceCaps(screen_, LOGPIXELSY); }

  // What the text needs when drawn with the format into `width` pixels.
  SIZE Needed(const LOGFONTW& description, const std::wstring& text, UINT format, int width) {
    HFONT font = CreateFontIndirectW(&description);
    HGDIOBJ previous = SelectObject(dc_, font);
    RECT area{0, 0, width, 0};
    DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &area, format | DT_CALCRECT);
    SelectObject(dc_, previous);
    DeleteObject(font);
    return {area.right - area.left, area.bottom - area.top};
  }

 private:
  HDC screen_;
  HDC dc_;
};

inline BOOL CALLBACK CollectChild(HWND child, LPARAM list) {
  reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
  return TRUE;
}

inline std::vector<HWND> Children(HWND dialog) {
  std::vector<HWND> children;
  EnumChildWindows(dialog, &CollectChild, reinterpret_cast<LPARAM>(&children));
  return children;
}

inline bool IsStatic(HWND window) {
  wchar_t name[32] = {};
  GetClassNameW(window, name, 32);
  return lstrcmpiW(name, L"Static") == 0;
}

// The control's text when it does not fit the control; nullopt when it fits
// (or is empty).
inline std::optional<Misfit> MisfitOf(HWND control, TextMeasure& measure) {
  const int id = GetDlgCtrlID(control);
  const std::wstring text = ControlText(control);
  if (text.empty()) return std::nullopt;
  RECT client{};
  GetClientRect(control, &client);
  const SIZE has{client.right - client.left, client.bottom - client.top};
  const SIZE needed =
      measure.Needed(FontOfStatic(id, measure.dots_per_inch()), text, FormatOfStatic(id, control, text), has.cx);
  if (needed.cx <= has.cx && needed.cy <= has.cy) return std::nullopt;
  return Misfit{id, text, needed, has};
}

// Every visible static text of the page that does not fit its control. The
// banner board draws no window text of its own.
inline std::vector<Misfit> MisfitsOf(HWND dialog, TextMeasure& measure) {
  std::vector<Misfit> misfits;
  for (HWND child : Children(dialog)) {
    if (!IsWindowVisible(child) || !IsStatic(child) || GetDlgCtrlID(child) == IDC_BANNER) continue;
    if (const std::optional<Misfit> misfit = MisfitOf(child, measure)) misfits.push_back(*misfit);
  }
  return misfits;
}

}  // namespace zantu::systest::skin
