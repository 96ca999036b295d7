/*
 * Builds the list of images and lines for the dialog's background from the page number alone. Each
 * call starts with an empty layout and appends to it, so the order of the Add calls becomes the
 * drawing order.
 */
#include "wizard/skin_layout.h"

#include "wizard/page_sequence.h"

namespace zantu {

namespace {

// The 42-pixel-high heading covers y 154 to 196, inside the title strip's 143 to 203.
constexpr int kHeadingX = 73;
constexpr int kHeadingY = 154;
constexpr ImagePlacement kBackgroundAt = {DialogImage::kBackground, 0, 0};
constexpr ImagePlacement kTitleStripAt = {DialogImage::kTitleStrip, 53, 143};
constexpr ImagePlacement kContentPanelAt = {DialogImage::kContentPanel, 53, 207};
constexpr ImagePlacement kContactPictureAt = {DialogImage::kContactPicture, 100, 222};

// The licence page's double rule and the contact page's single one, under
// the content.
constexpr HorizontalLine kLicenceRuleLower = {420, 685, 348};
constexpr HorizontalLine kLicenceRuleUpper = {420, 685, 347};
constexpr HorizontalLine kContactRule = {60, 685, 348};

// The caller must leave a slot free, as the index is not checked. The contact page fills all five
// image slots and the licence page both line slots, so adding there means raising the kMax
// constants.
void Add(BackgroundLayout& layout, ImagePlacement placement) { layout.image_slots[layout.image_count++] = placement; }
void Add(BackgroundLayout& layout, HorizontalLine line) { layout.line_slots[layout.line_count++] = line; }
void AddHeading(BackgroundLayout& layout, DialogImage heading) { Add(layout, {heading, kHeadingX, kHeadingY}); }

}  // namespace

BackgroundLayout BackgroundFor(int page) {
  BackgroundLayout layout;
  Add(layout, kBackgroundAt);
  if (page == kLanguagePage) return layout;
  // These two precede the heading and picture, which lie within them and could otherwise be
  // covered.
  Add(layout, kTitleStripAt);
  Add(layout, kContentPanelAt);
  switch (page) {
    case kDownloadPage:
      AddHeading(layout, DialogImage::kHeadingDownload);
      break;
    case kLicenceFolderPage:
      AddHeading(layout, DialogImage::kHeadingFolder);
      Add(layout, kLicenceRuleLower);
      Add(layout, kLicenceRuleUpper);
      break;
    case kInstallationPage:
    case kOptionsPage:
      AddHeading(layout, DialogImage::kHeadingInstallation);
      break;
    case kContactPage:
      AddHeading(layout, DialogImage::kHeadingContact);
      Add(layout, kContactPictureAt);
      Add(layout, kContactRule);
      break;
    default:
      break;
  }
  return layout;
}

}  // namespace zantu
