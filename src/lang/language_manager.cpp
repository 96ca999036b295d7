/*
 * Keeps a list of language tables and answers every text request by two linear scans, first for
 * the language, then for the item's row. Construction registers the tables, checks them against
 * each other and then takes over a stored language if it is valid. Get_Text and Set_Text share
 * Find_Row and so fail in the same way. Switch_Language changes the state that these lookups read,
 * tells the listeners and writes the number that the next construction reads back.
 */
#include "lang/language_manager.h"

#include <memory>

#include "config/product_settings.h"
#include "lang/text_catalogue.h"
#include "platform/little_endian.h"

namespace zantu {
namespace {

constexpr char16_t kSetTextWhere[] = u"AsLanguage_Manager::Set_Text";
constexpr char16_t kAddStringTableWhere[] = u"AsLanguage_Manager::Add_String_Table";
constexpr char16_t kRowsDisagreeWhere[] = u"";
constexpr char16_t kItemWithoutRowWhere[] = u"Extra constant in ELang_Item enum";

// REG_MULTI_SZ: not among the shared type constants, but a text type too.
constexpr std::uint32_t kRegMultiSz = 7;
constexpr std::uint32_t kLanguageValueSize = 4;

bool IsTextType(std::uint32_t type) {
  return type == reg_type::kSz || type == reg_type::kExpandSz || type == kRegMultiSz;
}

bool HasRectangle(const ALang_Text_Row& row) {
  return row.left != 0 || row.top != 0 || row.width != 0 || row.height != 0;
}

}  // namespace

AsLanguage_Manager::ResourceList::~ResourceList() {
  for (std::int32_t i = 0; i < list.Count(); ++i) delete list[i];
}

AsLanguage_Manager::AsLanguage_Manager(RegistryPort& registry) : AsLanguage_Manager(registry, TextCatalogue()) {}

// The order matters: Check_Tables needs the complete list and starts from its first entry, so
// tables must not be empty.
AsLanguage_Manager::AsLanguage_Manager(RegistryPort& registry, std::span<const ALang_Resource> tables)
    : registry_(registry) {
  for (const ALang_Resource& table : tables) Add_String_Table(table.language, table.name, table.rows, table.aux);
  Check_Tables();
  Read_Stored_Language();
}

void AsLanguage_Manager::Add_String_Table(std::int32_t language, const char16_t* name, const ALang_Text_Row* rows,
                                          const ALang_Aux_Row* aux) {
  for (std::int32_t i = 0; i < resources_.list.Count(); ++i)
    if (resources_.list[i]->language == language)
      throw AException(lang_error::kLanguageAlreadyRegistered, kAddStringTableWhere);
  // The unique_ptr owns the record until Add has returned, so a throw from Add doesn't leak it.
  // After release, ResourceList deletes it.
  auto resource = std::make_unique<ALang_Resource>(ALang_Resource{language, name, rows, aux});
  resources_.list.Add(resource.get());
  resource.release();
}

void AsLanguage_Manager::Check_Tables() const {
  const ALang_Resource* first = resources_.list[0];
  // With every table matching the first row by row, the search for missing items below needs to
  // look at the first table only.
  if (resources_.list.Count() > 1) {
    for (std::int32_t row = 0; row < kLangTextRowCount; ++row)
      for (std::int32_t i = 1; i < resources_.list.Count(); ++i)
        if (resources_.list[i]->rows[row].item != first->rows[row].item)
          throw AException(lang_error::kTablesDisagree, kRowsDisagreeWhere);
  }
  for (std::int32_t item = kFirstCheckedLangItem; item <= kLastLangItem; ++item) {
    // The auxiliary record counts as a row here; if its item matches, the row scan is skipped.
    bool found = first->aux[0].item == item;
    for (std::int32_t row = 0; row < kLangTextRowCount && !found; ++row) found = first->rows[row].item == item;
    if (!found) throw AException(lang_error::kTablesDisagree, kItemWithoutRowWhere);
  }
}

// Each early return leaves the initial state, current 0 and default English, so lookups answer in
// English.
void AsLanguage_Manager::Read_Stored_Language() {
  ScopedRegKey key(registry_);
  if (!OpenOrCreateProductKey(registry_, RegAccess::kAllAccess, key)) return;
  std::uint32_t type = reg_type::kNone;
  std::uint8_t data[kLanguageValueSize] = {};
  // Goes in as the buffer's capacity and comes back as the size of the value, which is why it is
  // compared again after the query.
  std::uint32_t size = kLanguageValueSize;
  if (registry_.QueryValue(key.get(), product_settings::kLanguage, &type, data, &size) != reg_status::kSuccess) return;
  // The type is not checked, except that text is never a language number,
  // whatever its bytes; and only a whole 32-bit number counts.
  if (IsTextType(type) || size != kLanguageValueSize) return;
  // The bytes 03 00 00 00 give 3, German; 0 or 6 is out of range and ignored.
  const auto language = static_cast<std::int32_t>(ReadLe32(data));
  if (language < kFirstLanguage || language > kLastLanguage) return;
  default_language_ = language;
  current_language_ = language;
}

bool AsLanguage_Manager::Find_String_Table(std::int32_t language, const ALang_Resource** resource) const {
  if (language == ELanguage_None) language = default_language_;
  for (std::int32_t i = 0; i < resources_.list.Count(); ++i) {
    if (resources_.list[i]->language == language) {
      *resource = resources_.list[i];
      return true;
    }
  }
  return false;
}

const ALang_Text_Row* AsLanguage_Manager::Find_Row(std::int32_t language, std::int32_t item) const {
  const ALang_Resource* resource = nullptr;
  if (!Find_String_Table(language, &resource)) throw AException(lang_error::kLanguageNotRegistered, kSetTextWhere);
  for (std::int32_t row = 0; row < kLangTextRowCount; ++row)
    if (resource->rows[row].item == item) return &resource->rows[row];
  throw AException(lang_error::kItemHasNoRow, kSetTextWhere);
}

// Both lookups come before the first change, so an exception from either leaves the dialog as it
// was. The item serves as row key and control identifier alike.
void AsLanguage_Manager::Set_Text(DialogControlsPort& dialog, std::int32_t language, std::int32_t item) const {
  const ALang_Text_Row& row = *Find_Row(language, item);
  if (!dialog.HasControl(item)) throw AException(lang_error::kNoSuchControl, kSetTextWhere);
  dialog.SetControlText(item, row.text);
  if (HasRectangle(row)) dialog.MoveControl(item, row.left, row.top, row.width, row.height);
}

// While the current language is 0, Find_String_Table puts the default one in its place.
const char16_t* AsLanguage_Manager::Get_Text(std::int32_t item) const {
  return Find_Row(current_language_, item)->text;
}

const char16_t* AsLanguage_Manager::Get_Language_Code() const {
  switch (current_language_) {
    case ELanguage_French:
      return u"fr";
    case ELanguage_German:
      return u"de";
    case ELanguage_Spanish:
      return u"es";
    case ELanguage_Italian:
      return u"it";
    default:
      return u"en";
  }
}

void AsLanguage_Manager::Save_Language(std::int32_t language) {
  ScopedRegKey key(registry_);
  if (!OpenOrCreateProductKey(registry_, RegAccess::kAllAccess, key)) return;
  // A failed write is traced by WinRegistry.
  (void)WriteDwordValue(registry_, key.get(), product_settings::kLanguage, static_cast<std::uint32_t>(language));
}

void AsLanguage_Manager::Add_Multilanguage(IMultilanguage* listener) { listeners_.Add(listener); }

// Both numbers are set before the listeners run, so a listener that calls Get_Text already gets
// the new language. The number should be a registered one, or that call throws 26. Saving comes
// last: an exception from a listener leaves the stored value unchanged.
void AsLanguage_Manager::Switch_Language(std::int32_t language) {
  current_language_ = language;
  default_language_ = language;
  // The bound is read again at each step, as everywhere a list is walked.
  for (std::int32_t i = 0; i < listeners_.Count(); ++i) listeners_[i]->Apply_Language(language);
  Save_Language(language);
}

}  // namespace zantu
