#pragma once
// AList: the program's own growable array of pointers. It starts with 16
// slots and grows by a fixed step (or doubles, when asked to) once full. It
// owns only its slot array, never the objects the elements point to.
#include <algorithm>
#include <cstdint>
#include <memory>

namespace zantu {

template <typename T>
class AList {
 public:
  // Thrown by value on an index outside 0 .. Count() - 1; carries 0.
  struct AList_Exception {
    std::int32_t value = 0;
  };

  static constexpr std::int32_t kInitialCapacity = 16;
  static constexpr std::int32_t kDefaultGrowStep = 16;

  AList() : items_(std::make_unique<T*[]>(kInitialCapacity)) {}
  AList(const AList&) = delete;
  AList& operator=(const AList&) = delete;

  // Appends at index Count(), growing first when every slot is taken.
  void Add(T* element) {
    if (count_ >= capacity_) Grow();
    items_[count_] = element;
    ++count_;
  }

  // The element at index; throws AList_Exception when the list is empty or
  // the index is outside 0 .. Count() - 1.
  T* Get(std::int32_t index) const {
    if (count_ == 0 || index < 0 || index >= count_) throw AList_Exception{};
    return items_[index];
  }
  T* operator[](std::int32_t index) const { return Get(index); }

  std::int32_t Count() const { return count_; }
  std::int32_t Capacity() const { return capacity_; }

  // When on, a full list doubles its capacity instead of adding the step.
  void Set_Doubling(bool doubling) { doubling_ = doubling; }

 private:
  void Grow() {
    const std::int32_t new_capacity = doubling_ ? capacity_ * 2 : capacity_ + grow_step_;
    auto bigger = std::make_unique<T*[]>(new_capacity);
    std::copy(items_.get(), items_.get() + capacity_, bigger.get());
    items_ = std::move(bigger);
    capacity_ = new_capacity;
  }

  std::int32_t capacity_ = kInitialCapacity;
  std::int32_t count_ = 0;
  std::unique_ptr<T*[]> items_;
  std::int32_t grow_step_ = kDefaultGrowStep;
  bool doubling_ = false;
};

}  // namespace zantu
