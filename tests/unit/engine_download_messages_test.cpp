/*
 * Checks the wording of the download's failure messages in five languages: texts are filled and
 * distinct, an unknown language falls back to English, and figures land in their places. Both
 * tests build on AllTexts, which gathers one language's texts into a list that can be compared as
 * a whole.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/download_messages.h"

namespace zantu {
namespace {

// Every text of the download's own in one language, its arguments filled in.
std::vector<std::u16string> AllTexts(std::int32_t language) {
  // The status text is taken twice because an empty reason gives a different sentence, without the
  // parentheses.
  return {HttpStatusErrorText(language, 404, u""), HttpStatusErrorText(language, 404, u"Not Found"),
          MissingLengthErrorText(language),        TruncatedBodyErrorText(language, 1000, 4000),
          UnsupportedAddressErrorText(language),   NoResponseErrorText(language),
          UnknownErrorText(language, 12345)};
}

TEST(DownloadMessages, EachLanguageHasItsOwnTexts) {
  // One set serves all five languages, so a text left in English under another number fails its
  // insert.
  std::set<std::u16string> all;
  for (std::int32_t language = 1; language <= 5; ++language) {
    for (const std::u16string& text : AllTexts(language)) {
      EXPECT_FALSE(text.empty());
      EXPECT_TRUE(all.insert(text).second) << "language " << language << " repeats a text";
    }
  }
}

TEST(DownloadMessages, UnknownLanguageIsEnglishAndTheFiguresAreShown) {
  // 0 and 6 lie just outside the known range 1 to 5.
  for (const std::int32_t language : {0, 6, -1}) EXPECT_EQ(AllTexts(language), AllTexts(1));
  EXPECT_EQ(HttpStatusErrorText(1, 404, u"Not Found"),
            u"The download server answered with HTTP status 404 (Not Found).");
  EXPECT_EQ(HttpStatusErrorText(1, 302, u""), u"The download server answered with HTTP status 302.");
  EXPECT_EQ(TruncatedBodyErrorText(1, 1000, 4000),
            u"The connection to the download server ended after 1000 of 4000 bytes of the package.");
  EXPECT_EQ(TruncatedBodyErrorText(3, 1000, 4000),
            u"Die Verbindung zum Downloadserver brach nach 1000 von 4000 Bytes des Pakets ab.");
  EXPECT_EQ(UnknownErrorText(2, 12345), u"Le t\u00E9l\u00E9chargement a \u00E9chou\u00E9 (erreur 12345).");
  // A reason holding a mark is put in as it is.
  EXPECT_EQ(HttpStatusErrorText(5, 500, u"%1 %2"), u"Il server di download ha risposto con lo stato HTTP 500 (%1 %2).");
}

}  // namespace
}  // namespace zantu
