/*
 * Runs one report on a detached thread while the calling window thread waits for it. The two
 * threads share a ReportJob: the caller fills it before the thread starts, the thread stores
 * accepted and then signals done, and the caller reads accepted only after a successful wait. When
 * the report is not wanted, cannot be started or misses its deadline, the result is false.
 */
#include "stats/installation_report_win.h"

#include <objbase.h>
#include <windows.h>

#include <atomic>
#include <memory>
#include <string>

#include "platform/number_text.h"
#include "platform/win/com_apartment_win.h"
#include "platform/win/detached_thread_win.h"
#include "platform/win/handles_win.h"
#include "platform/win/message_pumping_wait_win.h"
#include "platform/win/trace_win.h"
#include "stats/report_wanted.h"
#include "stats/service_installation_win.h"

namespace zantu {

namespace {

constexpr double kProductId = 1;

// What the report's thread owns together with the waiting window thread;
// whichever lets go last frees it.
struct ReportJob {
  std::u16string name;
  std::u16string email;
  std::u16string country;
  std::u16string language;
  std::u16string wid;
  DWORD timeout_ms = 0;
  // A moment on the GetTickCount64 clock, where timeout_ms is a duration: a bound of 10000 ms
  // taken at tick 500000 gives 510000.
  ULONGLONG deadline_tick = 0;
  ULONGLONG answer_bytes = 0;
  ScopedHandle done;  // manual-reset, set when the exchange has ended
  std::atomic<bool> accepted{false};
};

void RunReport(ReportJob& job) {
  {
    // Declared before the proxy so that it is destroyed after it: the proxy releases its COM
    // reader while the apartment still exists. The block ends both before the event is set.
    const ScopedComApartment com;
    // A failed initialisation is only traced; the call goes ahead and its own result decides.
    if (FAILED(com.result())) Trace(u"COM not initialised on the report's thread", com.result());
    ServiceInstallation::CServiceInstallation proxy;
    proxy.SetTimeout(job.timeout_ms);
    proxy.SetAnswerLimit(job.answer_bytes);
    proxy.SetAnswerDeadline(job.deadline_tick);
    const HRESULT result = proxy.SendStatisticUserByProductIdWid(job.name, std::u16string_view(), job.email,
                                                                 job.country, job.language, kProductId, job.wid);
    Trace(SUCCEEDED(result) ? u"accepted by the service" : u"not accepted", result);
    job.accepted = SUCCEEDED(result);
  }
  // Must come last, so that a woken waiter finds the final value in accepted.
  SetEvent(job.done.get());
}

}  // namespace

bool SendInstallationReport(std::u16string_view name, std::u16string_view email, std::u16string_view country,
                            std::u16string_view language_code, std::u16string_view wid, const NetworkBounds& bounds) {
  if (!ReportWanted(name, email)) return false;
  // The thread's lambda holds a copy of this pointer, so the job outlives a caller that gives up
  // at the deadline.
  auto job = std::make_shared<ReportJob>();
  job->name = name;
  job->email = email;
  job->country = country;
  job->language = language_code;
  job->wid = wid;
  job->timeout_ms = bounds.report_deadline_ms;
  job->deadline_tick = GetTickCount64() + bounds.report_deadline_ms;
  job->answer_bytes = bounds.soap_answer_bytes;
  // Starts unsignalled and stays set once signalled, so an exchange that ends before the wait
  // begins is not missed.
  job->done.reset(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  if (!job->done) {
    Trace(u"no event to wait on; not sent", GetLastError());
    return false;
  }
  // Not started (traced): a failed report, which the finish ignores.
  if (!StartDetached(u"the report", [job] { RunReport(*job); })) return false;
  if (!WaitPumpingMessages(job->done.get(), bounds.report_deadline_ms)) {
    Trace(u"abandoned at the deadline of " + DecimalText(bounds.report_deadline_ms) + u" ms");
    return false;
  }
  return job->accepted.load();
}

}  // namespace zantu
