/*
 * Supplies the message shown when the download or the installation has failed. A page number is
 * first turned into a FailedWork, which then selects both the label to write to and the column of
 * the text table. Pages without a worker stop at the first step with nullopt.
 */
#include "wizard/failure_status.h"

#include "engine/worker_messages.h"
#include "lang/own_text_table.h"
#include "res/resource.h"
#include "wizard/page_sequence.h"

namespace zantu {

namespace {

// Rows by ELanguage - 1, columns by FailedWork. One line each: the labels
// hold one line of their font.
constexpr OwnTextTable<2> kTexts = {{
    {u"The download of ZANTU PC Cleaner failed. Click \u201C%1\u201D to close the wizard.",
     u"The installation of ZANTU PC Cleaner failed. Click \u201C%1\u201D to close the wizard."},
    {u"Le t\u00E9l\u00E9chargement a \u00E9chou\u00E9. Cliquez sur \u00AB\u00A0%1\u00A0\u00BB pour fermer "
     u"l\u2019assistant.",
     u"L\u2019installation a \u00E9chou\u00E9. Cliquez sur \u00AB\u00A0%1\u00A0\u00BB pour fermer l\u2019assistant."},
    {u"Download fehlgeschlagen. Mit \u201E%1\u201C schlie\u00DFen Sie den Assistenten.",
     u"Installation fehlgeschlagen. Mit \u201E%1\u201C schlie\u00DFen Sie den Assistenten."},
    {u"La descarga ha fallado. Haga clic en \u201C%1\u201D para cerrar el asistente.",
     u"La instalaci\u00F3n ha fallado. Haga clic en \u201C%1\u201D para cerrar el asistente."},
    {u"Il download non \u00E8 riuscito. Clicca su \u201C%1\u201D per uscire.",
     u"L\u2019installazione non \u00E8 riuscita. Clicca su \u201C%1\u201D per uscire."},
}};
// The translations may place %1 where their grammar wants it, but a row that drops or adds a mark
// does not build.
static_assert(EveryLanguageTakesTheSameArguments(kTexts));
static_assert(ArgumentMarks(kTexts[0][0]) == 1u, "the Cancel button's caption");

// FailedWorkOfPage compares against the page sequence's constants. This keeps it right for page
// numbers that come from the worker's constants too.
static_assert(kDownloadWorkerPage == kDownloadPage && kInstallWorkerPage == kInstallationPage);

}  // namespace

std::optional<FailedWork> FailedWorkOfPage(std::int32_t page) {
  if (page == kDownloadPage) return FailedWork::kDownload;
  if (page == kInstallationPage) return FailedWork::kInstallation;
  return std::nullopt;
}

int StatusLabelOf(FailedWork work) { return work == FailedWork::kDownload ? IDC_DOWNLOAD_LABEL : IDC_INSTALL_LABEL; }

// The enumerator is used as the column, so kDownload must stay 0 and kInstallation 1. The caption
// replaces %1 inside the quotation marks the text already has, so it should come without its own.
std::u16string FailureStatusText(FailedWork work, std::int32_t language, std::u16string_view cancel_caption) {
  return FillText(OwnText(kTexts, language, static_cast<std::size_t>(work)), {cancel_caption});
}

}  // namespace zantu
