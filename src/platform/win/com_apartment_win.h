#pragma once
// COM initialised apartment-threaded on the calling thread for the life of
// the object.
#include <objbase.h>

namespace zantu {

class ScopedComApartment {
 public:
  // CoInitialize on the calling thread.
  ScopedComApartment() : result_(CoInitialize(nullptr)) {}
  // CoUninitialize, on the same thread, only when CoInitialize succeeded
  // (S_OK or S_FALSE): every successful call needs its pair.
  ~ScopedComApartment() {
    if (SUCCEEDED(result_)) CoUninitialize();
  }
  ScopedComApartment(const ScopedComApartment&) = delete;
  ScopedComApartment& operator=(const ScopedComApartment&) = delete;

  // CoInitialize's result.
  [[nodiscard]] HRESULT result() const { return result_; }

 private:
  HRESULT result_;
};

}  // namespace zantu
