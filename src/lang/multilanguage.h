#pragma once
// An object whose texts follow the language. The language manager calls
// Apply_Language on every registered listener when the language switches.

namespace zantu {

class IMultilanguage {
 public:
  virtual void Apply_Language(int language) = 0;

 protected:
  // Listeners are never deleted through this interface.
  ~IMultilanguage() = default;
};

}  // namespace zantu
