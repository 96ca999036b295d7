/*
 * Turns an exception nobody caught into a message box and a fixed exit code. Installing only
 * registers the handler; when the runtime calls it, the handler rethrows the pending exception to
 * learn its type, adds the details to one text and shows it before ending the process.
 */
#include "app/fatal_report_win.h"

#include <windows.h>

#include <exception>
#include <string>

#include "config/product_names.h"
#include "lang/a_exception.h"
#include "lang/a_list.h"
#include "lang/lang_types.h"
#include "lang/multilanguage.h"
#include "platform/number_text.h"
#include "platform/win/wide_win.h"

namespace zantu {

namespace {

constexpr UINT kFatalExitCode = 3;

[[noreturn]] void ReportAndExit() {
  std::u16string text = std::u16string(product_names::kSetupCaption) + u" stopped because of an internal error.";
  try {
    // std::terminate can also run with no exception pending; then nothing is rethrown and the text
    // keeps only its first sentence.
    if (auto current = std::current_exception()) std::rethrow_exception(current);
  } catch (const AException& e) {
    text += u"\r\nAException " + SignedDecimalText(e.code) + u" in " +
            (e.where[0] ? std::u16string(e.where) : u"(no place given)");
  } catch (const AList<ALang_Resource>::AList_Exception& e) {
    text += u"\r\nAList_Exception " + SignedDecimalText(e.value) + u" in the language list";
  } catch (const AList<IMultilanguage>::AList_Exception& e) {
    text += u"\r\nAList_Exception " + SignedDecimalText(e.value) + u" in the listener list";
  } catch (const std::exception& e) {
    text += u"\r\n";
    const std::string what = e.what();
    text.append(what.begin(), what.end());
  } catch (...) {
  }
  MessageBoxW(nullptr, Wide(text), Wide(product_names::kSetupCaption), MB_OK | MB_ICONERROR | MB_TASKMODAL);
  ExitProcess(kFatalExitCode);
}

}  // namespace

void InstallFatalReport() { std::set_terminate(&ReportAndExit); }

}  // namespace zantu
