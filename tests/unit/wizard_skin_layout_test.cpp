// The background composition and the control settings against the wizard's
// look written out again here in another shape.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "wizard/skin_layout.h"

namespace zantu {
namespace {

// Turns a layout into one string, images first and then lines, each in list order, so a mismatch
// shows the whole composition at once. The order between an image and a line is not visible in it,
// because the layout keeps them in two lists.
std::string Describe(const BackgroundLayout& layout) {
  // Indexed by the numeric value of the image enumerator, so the names must stay in the enum's
  // order. A new image needs a name here, or the index runs past the array.
  static const char* const kNames[] = {"background", "strip", "panel", "A", "B", "C", "D", "contact"};
  std::string out;
  for (const auto& placement : layout.Images())
    out += std::string(kNames[static_cast<int>(placement.image)]) + "@" + std::to_string(placement.x) + "," +
           std::to_string(placement.y) + " ";
  for (const auto& line : layout.Lines())
    out += "line" + std::to_string(line.from_x) + "-" + std::to_string(line.to_x) + "@" + std::to_string(line.y) + " ";
  return out;
}

TEST(SkinLayoutTest, BackgroundPerPage) {
  // The three images that pages 2 to 9 begin with. The blank at the end is needed because Describe
  // writes one after every item.
  const std::string frame = "background@0,0 strip@53,143 panel@53,207 ";
  struct Case {
    int page;
    std::string expected;
  };
  // Order counts within each string: on page 3 the line at 348 must come before the one at 347.
  // Pages 7 to 9 have the frame and nothing else.
  const Case cases[] = {
      {1, "background@0,0 "},
      {2, frame + "A@73,154 "},
      {3, frame + "C@73,154 line420-685@348 line420-685@347 "},
      {4, frame + "B@73,154 "},
      {5, frame + "B@73,154 "},
      {6, frame + "D@73,154 contact@100,222 line60-685@348 "},
      {7, frame},
      {8, frame},
      {9, frame},
  };
  for (const Case& c : cases) EXPECT_EQ(Describe(BackgroundFor(c.page)), c.expected) << "page " << c.page;
}

TEST(SkinLayoutTest, ImagesAndTheirSizes) {
  struct Expected {
    int id, width, height;
  };
  const std::vector<Expected> expected = {{132, 798, 525}, {175, 695, 60}, {176, 695, 210}, {177, 336, 42},
                                          {178, 336, 42},  {179, 336, 42}, {205, 336, 42},  {190, 113, 80}};
  // A fatal check, because the loop below indexes both lists by the same position and would read
  // past the end of a shorter table.
  ASSERT_EQ(kDialogImages.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(kDialogImages[i].png_id, expected[i].id);
    EXPECT_EQ(kDialogImages[i].width, expected[i].width) << expected[i].id;
    EXPECT_EQ(kDialogImages[i].height, expected[i].height) << expected[i].id;
  }
}

TEST(SkinLayoutTest, LabelSettings) {
  struct Expected {
    std::vector<int> ids;
    int points;
    const char* weight;  // "bold", "normal" or "" (kept)
    Colour colour;
  };
  const std::vector<Expected> table = {
      {{1006}, 10, "bold", Rgb(61, 107, 150)},
      {{1007}, 10, "", Rgb(77, 82, 83)},
      {{1031, 1038}, 9, "normal", Rgb(30, 78, 123)},
      {{1036, 1018, 1019, 1020, 1021, 1043, 1046}, 8, "bold", Rgb(17, 58, 114)},
      {{1037, 1243}, 8, "", Rgb(77, 82, 83)},
      {{1041, 1045}, 8, "normal", Rgb(100, 100, 100)},
      {{1242}, 8, "bold", Rgb(100, 100, 100)},
      {{1244}, 9, "bold", Rgb(30, 78, 123)},
      {{1245}, 10, "normal", Rgb(100, 100, 100)},
      {{1257, 1258, 1259, 1260}, 10, "", Rgb(77, 82, 83)},
  };
  // Holds the distinct identifiers that were looked up, for the size comparison after the loop.
  std::set<int> seen;
  for (const auto& row : table) {
    for (int id : row.ids) {
      const LabelSetting* setting = FindLabelSetting(id);
      ASSERT_NE(setting, nullptr) << id;
      seen.insert(id);
      // The size that finally applies: points_after_preset wins where it is set, otherwise points
      // counts. The table above therefore lists results and not the raw fields.
      const int points = setting->points_after_preset.value_or(setting->points);
      EXPECT_EQ(points, row.points) << id;
      // The optional has three states, and the first test asks whether it holds a value, not
      // whether it is false. No value keeps the weight, true means bold and false means normal;
      // dereferencing first would be undefined for the kept ones.
      const std::string weight = !setting->bold ? "" : *setting->bold ? "bold" : "normal";
      EXPECT_EQ(weight, row.weight) << id;
      EXPECT_EQ(setting->colour, row.colour) << id;
    }
  }
  // The table names 22 different identifiers and each was found, so equal sizes mean that
  // kLabelSettings has no further row and no duplicate.
  EXPECT_EQ(seen.size(), kLabelSettings.size());
  // These three labels start from the contact preset; every other setting must have 0 there, as
  // the loop below checks.
  for (int id : {1041, 1045, 1245}) EXPECT_EQ(FindLabelSetting(id)->preset, kContactLabelPreset) << id;
  for (const auto& setting : kLabelSettings)
    if (setting.id != 1041 && setting.id != 1045 && setting.id != 1245) EXPECT_EQ(setting.preset, 0) << setting.id;
}

TEST(SkinLayoutTest, ButtonImages) {
  struct Expected {
    int id, normal, hover, pressed;
  };
  // Picture numbers do not always rise from normal to pressed: button 1017 has 138 for normal but
  // 137 for hover. Each state is therefore compared on its own.
  const std::vector<Expected> expected = {{1000, 187, 188, 189},
                                          {1001, 187, 188, 189},
                                          {1002, 187, 188, 189},
                                          {1015, 180, 181, 182},
                                          {1017, 138, 137, 139}};
  ASSERT_EQ(kButtonSettings.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(kButtonSettings[i].id, expected[i].id);
    EXPECT_EQ(kButtonSettings[i].normal, expected[i].normal) << expected[i].id;
    EXPECT_EQ(kButtonSettings[i].hover, expected[i].hover) << expected[i].id;
    EXPECT_EQ(kButtonSettings[i].pressed, expected[i].pressed) << expected[i].id;
  }
  // The close box is a separate setting outside kButtonSettings, so the loop above does not reach
  // it. Its numbers run downwards, from 220 for normal to 218 for pressed.
  EXPECT_EQ(kCloseBoxSetting.id, 1248);
  EXPECT_EQ(kCloseBoxSetting.normal, 220);
  EXPECT_EQ(kCloseBoxSetting.hover, 219);
  EXPECT_EQ(kCloseBoxSetting.pressed, 218);
}

}  // namespace
}  // namespace zantu
