/*
 * Turns each call a worker makes on its dialog into a line of text, so a test can compare the
 * whole sequence or pick out parts of it.
 */
#pragma once
// Records what a worker asks of the dialog, one line per call, in order.
#include <string>
#include <vector>

#include "engine/worker_dialog_port.h"
#include "platform/utf16.h"

namespace zantu::testing {

class FakeWorkerDialog : public WorkerDialogPort {
 public:
  void SetProgressRange(std::int32_t minimum, std::int32_t maximum) override {
    events.push_back("range " + std::to_string(minimum) + " " + std::to_string(maximum));
  }
  void SetProgressPosition(std::int32_t position) override { events.push_back("pos " + std::to_string(position)); }
  void RequestNextBanner() override { events.push_back("banner"); }
  void DisableNext() override { events.push_back("disable-next"); }
  void PostPage(std::int32_t page) override { events.push_back("page " + std::to_string(page)); }
  void PostWorkFailed(std::int32_t page) override { events.push_back("failed " + std::to_string(page)); }
  void ShowProgressBar() override { events.push_back("show-progress"); }
  // The event line leaves out the text, which goes to messages; the first "message" event belongs
  // to messages[0], and so on.
  void ShowMessage(const std::u16string& text) override {
    events.push_back("message");
    messages.push_back(text);
  }

  // Matches the start of a line and keeps the order: "pos" finds "pos 10" and "pos 20".
  std::vector<std::string> Only(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& e : events)
      if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
  }
  // Compares whole lines, unlike Only: "page" does not count "page 3".
  int Count(const std::string& event) const {
    int n = 0;
    for (const auto& e : events) n += e == event ? 1 : 0;
    return n;
  }

  std::vector<std::string> events;
  std::vector<std::u16string> messages;
};

}  // namespace zantu::testing
