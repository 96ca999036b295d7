/*
 * Fills and draws a combo box whose items show a picture beside a text. AddIconItem stores the
 * text in the combo box and a pointer to the picture in the item's data, while pictures_ owns the
 * bitmaps; DrawItem reads both back through window messages for the item it is asked to draw. The
 * pointers must not outlive the bitmaps, so the handling of WM_DESTROY clears the item data before
 * it frees them. AddCountryItems fills such a combo box from the country table.
 */
#include "controls/icon_combo_box_win.h"

#include <string>

#include "controls/country_table.h"
#include "controls/ellipsis.h"

namespace zantu {
namespace {

constexpr DWORD kExpandTabsStyle = 0x80;  // the style bit that has tabs expanded
constexpr COLORREF kItemTextColour = RGB(77, 82, 83);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Opaque text output with no text paints just the rectangle in the background colour, so no brush
// has to be made. The previous background colour is put back for the caller.
void Fill(HDC dc, const RECT& r, COLORREF colour) {
  const COLORREF previous = SetBkColor(dc, colour);
  ExtTextOutW(dc, 0, 0, ETO_OPAQUE, &r, nullptr, 0, nullptr);
  SetBkColor(dc, previous);
}

}  // namespace

CIconComboBox::CIconComboBox() = default;
CIconComboBox::~CIconComboBox() = default;

// Needs an attached window, as everything goes through messages to it. The combo box must keep its
// own strings (CBS_HASSTRINGS), because the terminated copy made here ends with the call. Returns
// the item's index, or the negative error code of the combo box.
int CIconComboBox::AddIconItem(std::u16string_view text, int picture_id) {
  SendMessageW(hwnd(), CB_SETITEMHEIGHT, 0, kItemHeight);
  const std::u16string copy(text);
  const auto index = static_cast<int>(
      SendMessageW(hwnd(), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(reinterpret_cast<const wchar_t*>(copy.c_str()))));
  // CB_ERR and CB_ERRSPACE are both negative; leaving here keeps pictures_ free of a bitmap that
  // no item refers to.
  if (index < 0) return index;
  pictures_.push_back(std::make_unique<SmartBitmap>(picture_id));
  // The item gets the address of the bitmap itself, which stays the same when pictures_ grows and
  // moves its owning pointers. The index counts items in the combo box and need not match the
  // place in pictures_, for instance in a sorted list.
  SendMessageW(hwnd(), CB_SETITEMDATA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(pictures_.back().get()));
  return index;
}

bool CIconComboBox::OnDrawItem(const DRAWITEMSTRUCT& item) {
  DrawItem(item);
  return true;
}

// Paints in layers: background, focus frame, text, then picture. The text and the picture are
// drawn for each action, the background only when the whole item or its selection changes.
void CIconComboBox::DrawItem(const DRAWITEMSTRUCT& item) {
  // An empty combo box asks for item -1, which arrives as a large unsigned number; the cast makes
  // it negative again.
  if (static_cast<int>(item.itemID) < 0) return;
  HDC dc = item.hDC;
  const RECT& r = item.rcItem;
  const bool selected = (item.itemState & ODS_SELECTED) != 0;

  if (item.itemAction & ODA_DRAWENTIRE) Fill(dc, r, kWhite);
  if (!selected && (item.itemAction & ODA_SELECT)) Fill(dc, r, kWhite);
  if (selected && (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) Fill(dc, r, GetSysColor(COLOR_HIGHLIGHT));
  // ODA_FOCUS comes both when the focus arrives and when it leaves. DrawFocusRect inverts the
  // pixels, so the second call on the same rectangle takes the frame away again.
  if (item.itemAction & ODA_FOCUS) DrawFocusRect(dc, &r);

  SetBkMode(dc, TRANSPARENT);
  COLORREF colour = kItemTextColour;
  // Selection is tested before the disabled state, so that the text always contrasts with the
  // highlight colour filled in above.
  if (selected) {
    colour = GetSysColor(COLOR_HIGHLIGHTTEXT);
  } else if (item.itemState & ODS_DISABLED) {
    colour = GetSysColor(COLOR_GRAYTEXT);
  }
  SetTextColor(dc, colour);

  const auto length = static_cast<int>(SendMessageW(hwnd(), CB_GETLBTEXTLEN, item.itemID, 0));
  if (length > 0) {
    // The length reported does not count the terminator that CB_GETLBTEXT writes, hence the extra
    // element. The resize below cuts it off again, or empties the text when the call reports an
    // error.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = SendMessageW(hwnd(), CB_GETLBTEXT, item.itemID, reinterpret_cast<LPARAM>(text.data()));
    text.resize(copied > 0 ? static_cast<std::size_t>(copied) : 0);
    // Measures with the same device context that draws the text, so the font is the same for both.
    // The casts rely on wchar_t having 16 bits, as it does on Windows.
    const auto measure = [dc](std::u16string_view s) {
      SIZE extent{};
      GetTextExtentPoint32W(dc, reinterpret_cast<const wchar_t*>(s.data()), static_cast<int>(s.size()), &extent);
      return static_cast<int>(extent.cx);
    };
    const std::u16string shown = FitWithEllipsis({reinterpret_cast<const char16_t*>(text.data()), text.size()},
                                                 r.right - (r.left + kTextLeft), measure);
    RECT text_rect{r.left + kTextLeft, r.top, r.right, r.bottom};
    UINT format = DT_SINGLELINE | DT_VCENTER;
    if (GetWindowLongPtrW(hwnd(), GWL_STYLE) & kExpandTabsStyle) format |= DT_EXPANDTABS;
    DrawTextW(dc, reinterpret_cast<const wchar_t*>(shown.c_str()), static_cast<int>(shown.size()), &text_rect, format);
  }

  auto* picture = reinterpret_cast<SmartBitmap*>(SendMessageW(hwnd(), CB_GETITEMDATA, item.itemID, 0));
  // No picture is drawn when the data is null, as after the clearing in WM_DESTROY, or when the
  // message failed and returned CB_ERR, which is -1 and not an address.
  if (picture && picture != reinterpret_cast<SmartBitmap*>(CB_ERR)) {
    const int height = picture->Height();
    // Centred vertically: in an item 40 pixels high, a picture of 24 starts (40 - 24) / 2 = 8
    // pixels below the top.
    picture->DrawSized(r.left, r.top + ((r.bottom - r.top) - height) / 2, picture->Width(), height, dc);
  }
}

LRESULT CIconComboBox::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_DESTROY) {
    // The pictures go with the window; the items stay until it is gone.
    const auto count = static_cast<int>(SendMessageW(hwnd(), CB_GETCOUNT, 0, 0));
    // The pointers go before the bitmaps, so a drawing request that still arrives finds null and
    // skips the picture. If the count is CB_ERR (-1), the loop does not run.
    for (int i = 0; i < count; ++i) SendMessageW(hwnd(), CB_SETITEMDATA, static_cast<WPARAM>(i), 0);
    pictures_.clear();
  }
  return DefaultProc(message, wparam, lparam);
}

// Appends to whatever the combo box already holds, so a second call would list the countries
// twice. An item's index equals its table row only if the box was empty, does not sort and
// accepted each row, as the results of AddIconItem are not looked at here.
void AddCountryItems(CIconComboBox& combo) {
  for (std::size_t row = 0; row < kCountryCount; ++row) combo.AddIconItem(CountryName(row), CountryFlagId(row));
}

}  // namespace zantu
