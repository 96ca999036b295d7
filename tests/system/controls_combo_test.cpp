// CIconComboBox on a real owner-drawn combo box: item height, pictures,
// the ellipsis, the country list, and owner drawing routed by the parent.
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "controls/country_table.h"
#include "controls/icon_combo_box_win.h"
#include "controls_fixture.h"

namespace zantu::controls_test {
namespace {

constexpr int kComboId = 1048;
constexpr int kWidth = 225;
constexpr int kFlagId = 1051;
constexpr COLORREF kFlag = RGB(0, 120, 0);
constexpr COLORREF kItemText = RGB(77, 82, 83);
constexpr COLORREF kWhite = RGB(255, 255, 255);

class ComboTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(module_.get());
    window_ = host_.AddChild(L"COMBOBOX", L"",
                             CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL | WS_TABSTOP, kComboId,
                             10, 10, kWidth, 200);
    ASSERT_TRUE(combo_.Attach(window_));
  }
  // Draws item `index` into a canvas by sending the parent WM_DRAWITEM, as the
  // list does.
  Canvas DrawItem(int index, UINT action = ODA_DRAWENTIRE, UINT state = 0, int width = kWidth) {
    Canvas canvas(width, CIconComboBox::kItemHeight, RGB(255, 0, 255));
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_COMBOBOX;
    item.CtlID = kComboId;
    item.itemID = static_cast<UINT>(index);
    item.itemAction = action;
    item.itemState = state;
    item.hwndItem = window_;
    item.hDC = canvas.dc();
    item.rcItem = {0, 0, width, CIconComboBox::kItemHeight};
    item.itemData = static_cast<ULONG_PTR>(SendMessageW(window_, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
    SendMessageW(host_.hwnd(), WM_DRAWITEM, kComboId, reinterpret_cast<LPARAM>(&item));
    GdiFlush();
    return canvas;
  }

  PngModule module_{{{kFlagId, SolidPng(22, 9, Opaque(kFlag))}}};
  HostWindow host_;
  HWND window_ = nullptr;
  CIconComboBox combo_;
};

TEST_F(ComboTest, ItemsGetHeight22AndTheirPicturesCentredVertically) {
  {
    const UseResourceModule use(module_.get());
    EXPECT_EQ(combo_.AddIconItem(u"Schweiz", kFlagId), 0);
    EXPECT_EQ(combo_.AddIconItem(u"Canada", 9999), 1);  // no such flag
  }
  EXPECT_EQ(SendMessageW(window_, CB_GETITEMHEIGHT, 0, 0), 22);
  EXPECT_EQ(SendMessageW(window_, CB_GETCOUNT, 0, 0), 2);

  const Canvas first = DrawItem(0);
  EXPECT_EQ(Log().draw_items, 1);
  EXPECT_EQ(first.Pixel(0, 5), kWhite);
  EXPECT_EQ(first.Pixel(0, 6), kFlag);  // (22 - 9) / 2
  EXPECT_EQ(first.Pixel(21, 14), kFlag);
  EXPECT_EQ(first.Pixel(0, 15), kWhite);
  EXPECT_EQ(first.Pixel(22, 10), kWhite);
  EXPECT_TRUE(first.Contains(kItemText, 31, 0, kWidth, 22));
  EXPECT_FALSE(first.Contains(kItemText, 0, 0, 31, 22));

  const Canvas second = DrawItem(1);  // a missing flag: the text alone
  EXPECT_EQ(second.Pixel(0, 10), kWhite);
  EXPECT_TRUE(second.Contains(kItemText, 31, 0, kWidth, 22));
}

TEST_F(ComboTest, SelectedItemUsesTheHighlightColours) {
  ASSERT_EQ(combo_.AddIconItem(u"Canada", 9999), 0);
  const Canvas canvas = DrawItem(0, ODA_SELECT, ODS_SELECTED);
  EXPECT_EQ(canvas.Pixel(kWidth - 1, 0), GetSysColor(COLOR_HIGHLIGHT));
  EXPECT_FALSE(canvas.Contains(kItemText, 0, 0, kWidth, 22));
}

// What the list shows for a name in an item of a given width, with the font
// the test canvas gives (Wine's system font). The text is drawn from x = 31
// and shortened to fit from there to the right edge, so the dots are never
// cut off; measuring from x = 21 would keep "Federatio..." and "of ...".
struct EllipsisCase {
  const char16_t* name;
  int item_width;
  const char16_t* shown;
};

constexpr EllipsisCase kEllipsisCases[] = {
    {u"Saint Kitts and Nevis \u2013 Federation of Saint Christopher and Nevis", kWidth,
     u"Saint Kitts and Nevis \u2013 Federat..."},
    {u"Democratic People's Republic of Korea (North Korea)", kWidth, u"Democratic People's Republic ..."},
    {u"Canada", kWidth, u"Canada"},
    {u"Canada", 60, u"Ca..."},
    {u"Canada", 40, u"..."},  // not even one character fits before the dots
};

TEST_F(ComboTest, AWideNameShowsItsLongestFittingPrefixWithDots) {
  for (const EllipsisCase& c : kEllipsisCases) {
    const std::u16string name(c.name);
    const std::string label(name.begin(), name.end());
    SendMessageW(window_, CB_RESETCONTENT, 0, 0);
    ASSERT_EQ(combo_.AddIconItem(name, 9999), 0);
    const Canvas drawn = DrawItem(0, ODA_DRAWENTIRE, 0, c.item_width);

    Canvas expected(c.item_width, CIconComboBox::kItemHeight, kWhite);
    SetBkMode(expected.dc(), TRANSPARENT);
    SetTextColor(expected.dc(), kItemText);
    RECT text{31, 0, c.item_width, CIconComboBox::kItemHeight};
    DrawTextW(expected.dc(), reinterpret_cast<const wchar_t*>(c.shown), -1, &text, DT_SINGLELINE | DT_VCENTER);
    GdiFlush();
    EXPECT_EQ(drawn.Pixels(), expected.Pixels()) << label << " in " << c.item_width << " px";
  }
}

TEST_F(ComboTest, TheCountryListHas193RowsInOrder) {
  AddCountryItems(combo_);
  ASSERT_EQ(SendMessageW(window_, CB_GETCOUNT, 0, 0), 193);
  for (int row : {0, 3, 59, 60, 166, 192}) {
    wchar_t text[256] = {};
    SendMessageW(window_, CB_GETLBTEXT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(text));
    EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(text)), CountryName(static_cast<std::size_t>(row)))
        << row;
    EXPECT_NE(SendMessageW(window_, CB_GETITEMDATA, static_cast<WPARAM>(row), 0), 0) << row;
  }
}

// Seen from a subclass installed after the control's: what the list holds
// once the control has handled WM_DESTROY.
struct SeenAtDestroy {
  LRESULT count = -1;
  std::vector<LRESULT> data;
};

LRESULT CALLBACK WatchDestroy(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR id, DWORD_PTR ref) {
  const LRESULT result = DefSubclassProc(window, message, wparam, lparam);
  if (message == WM_DESTROY) {
    auto* seen = reinterpret_cast<SeenAtDestroy*>(ref);
    seen->count = SendMessageW(window, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < seen->count; ++i)
      seen->data.push_back(SendMessageW(window, CB_GETITEMDATA, static_cast<WPARAM>(i), 0));
  } else if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(window, &WatchDestroy, id);
  }
  return result;
}

TEST_F(ComboTest, DestroyingTheWindowLetsGoOfThePicturesBeforeTheItems) {
  {
    const UseResourceModule use(module_.get());
    ASSERT_EQ(combo_.AddIconItem(u"Schweiz", kFlagId), 0);
    ASSERT_EQ(combo_.AddIconItem(u"Canada", kFlagId), 1);
  }
  ASSERT_NE(SendMessageW(window_, CB_GETITEMDATA, 0, 0), 0);
  SeenAtDestroy seen;
  ASSERT_TRUE(SetWindowSubclass(window_, &WatchDestroy, 1, reinterpret_cast<DWORD_PTR>(&seen)));
  DestroyWindow(window_);
  EXPECT_EQ(seen.count, 2) << "the items stay until the window goes";
  EXPECT_EQ(seen.data, (std::vector<LRESULT>{0, 0})) << "an item still points to its picture";
  EXPECT_EQ(combo_.hwnd(), nullptr);
}

}  // namespace
}  // namespace zantu::controls_test
