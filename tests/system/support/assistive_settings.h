#pragma once
// The two system settings that turn the wizard's keyboard mode on: the
// keyboard preference and the screen reader flag. A fresh Wine prefix has the
// keyboard preference on (Windows has it off), so every test program starts
// with both off (tests/system/environment), and a test that wants them on
// says so for its own length.
namespace zantu::systest {

// Saved and announced to every window (SPIF_UPDATEINIFILE | SPIF_SENDCHANGE).
bool SetAssistiveSettings(bool keyboard_preference, bool screen_reader);

class ScopedAssistiveSettings {
 public:
  ScopedAssistiveSettings(bool keyboard_preference, bool screen_reader);
  ~ScopedAssistiveSettings();  // both off again
  ScopedAssistiveSettings(const ScopedAssistiveSettings&) = delete;
  ScopedAssistiveSettings& operator=(const ScopedAssistiveSettings&) = delete;

  bool applied() const { return applied_; }

 private:
  bool applied_;
};

}  // namespace zantu::systest
