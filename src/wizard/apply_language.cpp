/*
 * Drives the port in a fixed order, images, licence, then texts, with the licence load as the
 * gate.
 */
#include "wizard/apply_language.h"

namespace zantu {

void ApplyLanguage(int language, LanguageApplyPort& port) {
  if (const auto headings = HeadingImagesFor(language)) port.LoadHeadingImages(*headings);
  if (!port.LoadLicence(LicenceResourceFor(language))) return;
  for (const int control : kLocalisedControls) port.SetText(language, control);
}

}  // namespace zantu
