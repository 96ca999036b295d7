#pragma once
// CIconComboBox: an owner-drawn drop-down list whose items are a text with a
// small PNG picture at their left. The template's combo box must be
// owner-drawn fixed with strings and unsorted. Its WM_DRAWITEM arrives at the
// parent, which routes it with RouteOwnerDraw.
#include <windows.h>

#include <memory>
#include <string_view>
#include <vector>

#include "controls/smart_bitmap_win.h"
#include "platform/win/subclassed_window_win.h"

namespace zantu {

class CIconComboBox : public SubclassedWindow {
 public:
  static constexpr int kItemHeight = 22;
  // The text is drawn from this far right of the item's left edge, and a text
  // wider than the rest of the item is shortened with "..." to fit it.
  static constexpr int kTextLeft = 31;

  CIconComboBox();
  ~CIconComboBox() override;

  // Appends the text with the PNG resource `picture_id` as its picture (an
  // empty holder when the resource is missing). Returns the new index, or
  // CB_ERR / CB_ERRSPACE when the item could not be added.
  int AddIconItem(std::u16string_view text, int picture_id);

  bool OnDrawItem(const DRAWITEMSTRUCT& item) override;

 protected:
  virtual void DrawItem(const DRAWITEMSTRUCT& item);
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  // The pictures of the items, owned here; each item's data word points to one.
  std::vector<std::unique_ptr<SmartBitmap>> pictures_;
};

// Fills the list with the 193 countries and their flags, in table order.
void AddCountryItems(CIconComboBox& combo);

}  // namespace zantu
