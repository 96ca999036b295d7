#pragma once
// A move-only owner of one COM interface reference.
#include <unknwn.h>

#include <utility>

namespace zantu {

template <typename Interface>
class ComPtr {
 public:
  ComPtr() = default;
  // Takes over a reference the caller already holds.
  explicit ComPtr(Interface* p) : p_(p) {}
  ~ComPtr() { reset(); }
  ComPtr(const ComPtr&) = delete;
  ComPtr& operator=(const ComPtr&) = delete;
  ComPtr(ComPtr&& other) noexcept : p_(other.release()) {}
  ComPtr& operator=(ComPtr&& other) noexcept {
    if (this != &other) reset(other.release());
    return *this;
  }

  Interface* get() const { return p_; }
  Interface* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  Interface* release() { return std::exchange(p_, nullptr); }
  void reset(Interface* p = nullptr) {
    if (p_ != nullptr) p_->Release();
    p_ = p;
  }
  // For out-parameters: releases what is held and gives the slot.
  Interface** put() {
    reset();
    return &p_;
  }
  void** put_void() { return reinterpret_cast<void**>(put()); }

 private:
  Interface* p_ = nullptr;
};

}  // namespace zantu
