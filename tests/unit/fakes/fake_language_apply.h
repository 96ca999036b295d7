#pragma once
// The dialog as ApplyLanguage sees it: records the images and the licence it
// is asked to load, in order, and the controls whose texts it is asked to set,
// with the languages those texts were asked in.
#include <set>
#include <string>
#include <vector>

#include "wizard/apply_language.h"

namespace zantu::testing {

class RecordingLanguageDialog : public LanguageApplyPort {
 public:
  void LoadHeadingImages(const HeadingImages& images) override {
    log.push_back("headings " + std::to_string(images.download) + " " + std::to_string(images.installation) + " " +
                  std::to_string(images.licence_folder) + " " + std::to_string(images.contact));
  }
  bool LoadLicence(int rtf_resource) override {
    log.push_back("licence " + std::to_string(rtf_resource));
    return licence_available;
  }
  void SetText(int language, int control_id) override {
    text_languages.insert(language);
    texts.push_back(control_id);
  }

  bool licence_available = true;
  std::vector<std::string> log;
  std::vector<int> texts;
  std::set<int> text_languages;
};

}  // namespace zantu::testing
