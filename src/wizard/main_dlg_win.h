#pragma once
// The wizard: one modal dialog on template 102 whose pages are groups of its
// controls.
#include <windows.h>

#include <string>

#include "config/distribution_block.h"
#include "lang/language_manager.h"
#include "platform/registry_port.h"
#include "platform/win/modal_dialog_win.h"

namespace zantu {

class CMainDlg : public ModalDialog {
 public:
  CMainDlg(RegistryPort& registry, AsLanguage_Manager* language_manager);

  const DistributionFields& distribution() const { return distribution_; }

 protected:
  std::optional<INT_PTR> HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  BOOL OnInitDialog();
  void OnCommand(int id);
  bool OnSysCommand(WPARAM command);
  void OnCloseBox();

  RegistryPort& registry_;
  AsLanguage_Manager* language_manager_;
  HICON icon_ = nullptr;
  DistributionFields distribution_;
};

}  // namespace zantu
