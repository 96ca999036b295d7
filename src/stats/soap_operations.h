#pragma once
// The statistics service contract as the client declares it: seven parameters
// and five operations, all document/literal with wrapped parameters, no headers
// and no outputs.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace zantu {

enum class SoapParameterType { kString, kDecimal };

struct SoapParameter {
  std::string_view name;
  SoapParameterType type;
  bool nillable;
};

// Parameter indices into kSoapParameters.
enum SoapParameterId : std::size_t {
  kParamFirstName,
  kParamLastName,
  kParamEmail,
  kParamCountryIso2,
  kParamLanguageIso6391,
  kParamProductId,
  kParamWid,
  kSoapParameterCount
};

inline constexpr std::array<SoapParameter, kSoapParameterCount> kSoapParameters = {{
    {"firstname", SoapParameterType::kString, true},
    {"lastname", SoapParameterType::kString, true},
    {"email", SoapParameterType::kString, true},
    {"countryiso2", SoapParameterType::kString, true},
    {"languageiso6391", SoapParameterType::kString, true},
    {"productid", SoapParameterType::kDecimal, false},
    {"wid", SoapParameterType::kString, true},
}};

inline constexpr std::size_t kMaxSoapOperationParameters = 7;

struct SoapOperation {
  std::string_view name;
  std::size_t parameter_count;
  std::array<SoapParameterId, kMaxSoapOperationParameters> parameters;

  [[nodiscard]] constexpr std::span<const SoapParameterId> Parameters() const {
    return std::span<const SoapParameterId>(parameters.data(), parameter_count);
  }
};

// Operation indices into kSoapOperations; the proxy selects an operation by index.
enum SoapOperationId : std::size_t {
  kOpSendStatisticUserByEmail,
  kOpSendStatisticUserByProductId,
  kOpSendStatisticUserWid,
  kOpSendStatisticUserByProductIdWid,
  kOpSendStatisticUser,
  kSoapOperationCount
};

inline constexpr std::array<SoapOperation, kSoapOperationCount> kSoapOperations = {{
    {"SendStatisticUserByEmail",
     5,
     {kParamEmail, kParamCountryIso2, kParamLanguageIso6391, kParamProductId, kParamWid}},
    {"SendStatisticUserByProductId",
     6,
     {kParamFirstName, kParamLastName, kParamEmail, kParamCountryIso2, kParamLanguageIso6391, kParamProductId}},
    {"SendStatisticUserWid",
     6,
     {kParamFirstName, kParamLastName, kParamEmail, kParamCountryIso2, kParamLanguageIso6391, kParamWid}},
    {"SendStatisticUserByProductIdWid",
     7,
     {kParamFirstName, kParamLastName, kParamEmail, kParamCountryIso2, kParamLanguageIso6391, kParamProductId,
      kParamWid}},
    {"SendStatisticUser", 5, {kParamFirstName, kParamLastName, kParamEmail, kParamCountryIso2, kParamLanguageIso6391}},
}};

static_assert(kSoapOperations.size() == 5);
static_assert(kSoapOperations[kOpSendStatisticUserByProductIdWid].name == "SendStatisticUserByProductIdWid");
static_assert(kSoapOperations[kOpSendStatisticUserByProductIdWid].parameter_count == kSoapParameterCount);

// The SOAPAction value of an operation: the service namespace immediately
// followed by the operation name, both inside double quotes (the quotes are part
// of the value). Precondition: operation < kSoapOperationCount.
std::u16string SoapActionValue(std::u16string_view service_namespace, SoapOperationId operation);

// The additional request header text for HttpSendRequest: the SOAPAction line,
// then the content-type line, each ending in CR LF, nothing else.
std::u16string SoapRequestHeaders(std::u16string_view soap_action_value);

}  // namespace zantu
