#pragma once
// Work that runs on a thread of its own which nobody waits for: the download
// and installation workers and the installation report. What the function
// uses it must own (copies, shared pointers): it may outlive its starter.
#include <cstdint>
#include <source_location>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include "platform/win/trace_win.h"

namespace zantu {

// Starts `function` on a new detached thread. False when no thread could be
// made; that is traced as "no thread for <what>" at the caller's place.
template <typename Function>
bool StartDetached(std::u16string_view what, Function&& function,
                   std::source_location where = std::source_location::current()) {
  // Made first, so that nothing in the handler can throw.
  const std::u16string failure = u"no thread for " + std::u16string(what);
  try {
    std::thread(std::forward<Function>(function)).detach();
    return true;
  } catch (const std::system_error& error) {
    Trace(failure, static_cast<std::uint32_t>(error.code().value()), where);
    return false;
  }
}

}  // namespace zantu
