#pragma once
// AsLanguage_Manager: owns the registered languages, answers text lookups in
// the current language, writes table texts into dialog controls, remembers
// the current language in the product settings key and tells its listeners
// when the language switches. Used from the user-interface thread only.
#include <cstdint>
#include <span>

#include "lang/a_exception.h"
#include "lang/a_list.h"
#include "lang/dialog_controls_port.h"
#include "lang/lang_types.h"
#include "lang/multilanguage.h"
#include "platform/registry_port.h"

namespace zantu {

// Codes of the AException thrown by the manager.
namespace lang_error {
constexpr std::int32_t kLanguageNotRegistered = 26;
constexpr std::int32_t kItemHasNoRow = 27;
constexpr std::int32_t kNoSuchControl = 28;
constexpr std::int32_t kLanguageAlreadyRegistered = 29;
constexpr std::int32_t kTablesDisagree = 30;  // row mismatch or an ELang_Item without a row
}  // namespace lang_error

class AsLanguage_Manager {
 public:
  // Registers the languages of the text catalogue, checks the tables and reads
  // the stored language. Opens the product settings key with full access or
  // creates it, so the key exists after construction whenever the registry
  // allows it. Throws AException (code 30) when the tables disagree.
  explicit AsLanguage_Manager(RegistryPort& registry);
  // The same over other tables (each with kLangTextRowCount rows), registered
  // in the given order; the first is the reference for the checks.
  AsLanguage_Manager(RegistryPort& registry, std::span<const ALang_Resource> tables);
  // Deletes every registered ALang_Resource.
  ~AsLanguage_Manager() = default;
  AsLanguage_Manager(const AsLanguage_Manager&) = delete;
  AsLanguage_Manager& operator=(const AsLanguage_Manager&) = delete;

  // Registers one language. Throws AException 29 when the number is already
  // registered (the list is left unchanged).
  void Add_String_Table(std::int32_t language, const char16_t* name, const ALang_Text_Row* rows,
                        const ALang_Aux_Row* aux);

  // Finds a registered language; 0 stands for the default language. On
  // failure *resource is left untouched.
  [[nodiscard]] bool Find_String_Table(std::int32_t language, const ALang_Resource** resource) const;

  // Sets the text of control `item` of the dialog from the `language` table
  // (0 = default language) and moves the control when the row carries a
  // rectangle. Throws AException 26 (language not registered), 27 (no row)
  // or 28 (no such control), all with "AsLanguage_Manager::Set_Text".
  void Set_Text(DialogControlsPort& dialog, std::int32_t language, std::int32_t item) const;

  // The text of `item` in the current language (the default one while none is
  // chosen): a pointer into the constant tables, valid for the whole run.
  // Throws AException 26 or 27 with "AsLanguage_Manager::Set_Text".
  const char16_t* Get_Text(std::int32_t item) const;

  // "en", "fr", "de", "es" or "it" for the current language; "en" for 0 and
  // anything else.
  const char16_t* Get_Language_Code() const;

  // Stores the number as the "Language" value (REG_DWORD) of the product
  // settings key, opened with full access or created. Silent on failure.
  void Save_Language(std::int32_t language);

  // Appends a listener; it is not owned and must outlive its last switch.
  void Add_Multilanguage(IMultilanguage* listener);

  // Makes `language` both current and default, calls Apply_Language on every
  // listener in registration order, then Save_Language.
  void Switch_Language(std::int32_t language);

  std::int32_t Get_Default_Language() const { return default_language_; }
  std::int32_t Get_Current_Language() const { return current_language_; }
  // The language Get_Text answers in: the current one, or the default one
  // while none is chosen. The installer's own texts follow it.
  std::int32_t Text_Language() const {
    return current_language_ != ELanguage_None ? current_language_ : default_language_;
  }

 private:
  // The resources list, owning its elements: deletes them when it goes,
  // also when the constructor throws after some were registered.
  class ResourceList {
   public:
    ResourceList() = default;
    ResourceList(const ResourceList&) = delete;
    ResourceList& operator=(const ResourceList&) = delete;
    ~ResourceList();
    AList<ALang_Resource> list;
  };

  void Check_Tables() const;
  void Read_Stored_Language();
  const ALang_Text_Row* Find_Row(std::int32_t language, std::int32_t item) const;

  ResourceList resources_;
  AList<IMultilanguage> listeners_;
  std::int32_t default_language_ = ELanguage_English;
  std::int32_t current_language_ = ELanguage_None;
  RegistryPort& registry_;
};

}  // namespace zantu
