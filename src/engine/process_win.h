#pragma once
// ProcessPort over CreateProcessW.
#include "engine/process_port.h"

namespace zantu {

class WinProcesses : public ProcessPort {
 public:
  std::unique_ptr<StartedProcessPort> Start(const ProcessCommand& command) override;
};

}  // namespace zantu
