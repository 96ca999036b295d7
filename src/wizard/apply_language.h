#pragma once
// The dialog's Apply_Language, as steps over what the dialog can do.
#include "wizard/language_choice.h"

namespace zantu {

class LanguageApplyPort {
 public:
  // Loads the four heading images; a holder whose image cannot be loaded
  // keeps its previous one.
  virtual void LoadHeadingImages(const HeadingImages& images) = 0;
  // Copies the bytes of the "RTF" resource into a buffer of their own and
  // hands them to the licence box to read as RTF. False when the resource is
  // missing, empty or cannot be locked.
  [[nodiscard]] virtual bool LoadLicence(int rtf_resource) = 0;
  // Set_Text(dialog, language, control_id) of the language manager.
  virtual void SetText(int language, int control_id) = 0;

 protected:
  ~LanguageApplyPort() = default;
};

// 1 to 5 load that language's heading images (any other number leaves them);
// then the licence of the language (133 for any other number); when the
// licence cannot be loaded nothing else changes; otherwise the 24 localised
// controls get their texts, in order (language 0 means the default language).
void ApplyLanguage(int language, LanguageApplyPort& port);

}  // namespace zantu
