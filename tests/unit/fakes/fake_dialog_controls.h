#pragma once
// A dialog's child controls as Set_Text sees them: the controls it has, the
// text each was given and every move, in call order.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "lang/dialog_controls_port.h"

namespace zantu::testing {

class FakeDialogControls : public DialogControlsPort {
 public:
  struct Move {
    int control_id, left, top, width, height;
    bool operator==(const Move&) const = default;
  };

  explicit FakeDialogControls(std::set<int> controls) : controls_(std::move(controls)) {}

  bool HasControl(int control_id) const override { return controls_.count(control_id) != 0; }
  void SetControlText(int control_id, const char16_t* text) override { texts_[control_id] = text; }
  void MoveControl(int control_id, int left, int top, int width, int height) override {
    moves_.push_back({control_id, left, top, width, height});
  }

  // The text last set, or nullptr when none was.
  const std::u16string* TextOf(int control_id) const {
    auto it = texts_.find(control_id);
    return it == texts_.end() ? nullptr : &it->second;
  }
  const std::vector<Move>& moves() const { return moves_; }

 private:
  std::set<int> controls_;
  std::map<int, std::u16string> texts_;
  std::vector<Move> moves_;
};

}  // namespace zantu::testing
