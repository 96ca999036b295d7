/*
 * Holds the country names as a table fixed at compile time and hands them out by row number. The
 * row is the only link between a name and its flag: CountryName looks the text up here,
 * CountryFlagId in the header works out the picture number from the same row, and AddCountryItems
 * in the icon combo box walks both side by side. A row inserted, removed or moved here therefore
 * shifts names against flags unless the header's numbers change with it. The views point at string
 * literals, so nothing is allocated and nothing has to be set up before the first call.
 */
#include "controls/country_table.h"

#include <array>

namespace zantu {
namespace {

// Each country's name in its own language, in list order. Rows 155 and 170
// name the countries of rows 1 and 163 again, beside flags of other countries.
constexpr std::array<std::u16string_view, kCountryCount> kCountryNames{
    u"Nepal – Federal Democratic Republic of Nepal",                           // 0
    u"Schweiz",                                                                // 1
    u"Città del Vaticano",                                                     // 2
    u"د افغانستان اسلامي جمهوریت",                                             // 3
    u"Shqipëria – Republika e Shqipërise",                                     // 4
    u"الجزائر – الجمهورية الجزائرية الديمقراطية الشعبية",                      // 5
    u"Andorra – Principat d’Andorra",                                          // 6
    u"Angola – República de Angola",                                           // 7
    u"Antigua and Barbuda",                                                    // 8
    u"Argentina – República Argentina",                                        // 9
    u"Republic of Armenia",                                                    // 10
    u"Australia – Commonwealth of Australia",                                  // 11
    u"Österreich – Republik Österreich",                                       // 12
    u"Azərbaycan – Azərbaycan Respublikası",                                   // 13
    u"البحرين – مملكة البحرين",                                                // 14
    u"People's Republic of Bangladesh",                                        // 15
    u"Barbados",                                                               // 16
    u"Беларусь – Рэспубліка Беларусь",                                         // 17
    u"België – Koninkrijk België",                                             // 18
    u"Belize",                                                                 // 19
    u"Bénin – République du Bénin",                                            // 20
    u"Bhutan – Kingdom of Bhutan",                                             // 21
    u"Bolivia – Estado Plurinacional de Bolivia",                              // 22
    u"Bosna i Hercegovina",                                                    // 23
    u"Botswana – Lefatshe la Botswana",                                        // 24
    u"Brasil – República Federativa do Brasil",                                // 25
    u"Brunei – Negara Brunei Darussalam",                                      // 26
    u"България – Република България",                                          // 27
    u"Burkina Faso",                                                           // 28
    u"Uburundi – Republika y'Uburundi",                                        // 29
    u"Kingdom of Cambodia",                                                    // 30
    u"République du Cameroun",                                                 // 31
    u"Canada",                                                                 // 32
    u"Cabo Verde – República de Cabo Verde",                                   // 33
    u"Tchad – République du Tchad",                                            // 34
    u"Chile – República de Chile",                                             // 35
    u"Colombia – República de Colombia",                                       // 36
    u"Costa Rica – República de Costa Rica",                                   // 37
    u"République de Côte d'Ivoire",                                            // 38
    u"Hrvatska – Republika Hrvatska",                                          // 39
    u"Cuba – República de Cuba",                                               // 40
    u"Κυπρος – Κυπριακή Δημοκρατία",                                           // 41
    u"Danmark – Kongeriget Danmark",                                           // 42
    u"Djibouti – République de Djibouti",                                      // 43
    u"Dominica – Commonwealth of Dominica",                                    // 44
    u"Timor Lorosa'e – Repúblika Demokrátika Timor Lorosa'e",                  // 45
    u"Ecuador – República del Ecuador",                                        // 46
    u"مصر – جمهوريّة مصرالعربيّة",                                               // 47
    u"El Salvador – República de El Salvador",                                 // 48
    u"Guinea Ecuatorial – República de Guinea Ecuatorial",                     // 49
    u"Eritrea – State of Eritrea",                                             // 50
    u"Eesti – Eesti Vabariik",                                                 // 51
    u"Federal Democratic Republic of Ethiopia",                                // 52
    u"Micronesia – Federated States of Micronesia",                            // 53
    u"Viti – Matanitu Tu-Vaka-i-koya ko Viti",                                 // 54
    u"Suomi – Suomen tasavalta",                                               // 55
    u"France – République française",                                          // 56
    u"Gabon – République Gabonaise",                                           // 57
    u"Georgia",                                                                // 58
    u"Deutschland – Bundesrepublik Deutschland",                               // 59
    u"Ghana – Republic of Ghana",                                              // 60
    u"Ελλάδα – Ελληνική Δημοκρατία",                                           // 61
    u"Grenada",                                                                // 62
    u"Guatemala – República de Guatemala",                                     // 63
    u"Guinée – République de Guinée",                                          // 64
    u"Guiné-Bissau – República da Guiné-Bissau",                               // 65
    u"Guyana – Co-operative Republic of Guyana",                               // 66
    u"Haïti – République d'Haïti",                                             // 67
    u"Honduras – República de Honduras",                                       // 68
    u"Magyarország – Magyar Köztársaság",                                      // 69
    u"Ísland – Lýðveldið Ísland",                                              // 70
    u"Republic of India",                                                      // 71
    u"Indonesia – Republik Indonesia",                                         // 72
    u"ایران – جمهوری اسلامی ایران",                                            // 73
    u"العراق – جمهورية العراق",                                                // 74
    u"Éire",                                                                   // 75
    u"ישראל – מדינת ישראל",                                                    // 76
    u"Italia – Repubblica Italiana",                                           // 77
    u"Jamaica",                                                                // 78
    u"State of Japan",                                                         // 79
    u"الاردن – المملكة الأردنّيّة الهاشميّة",                                     // 80
    u"Қазақстан Республикасы/Qazaqstan Respwblïkası",                          // 81
    u"Kenya – Republic of Kenya",                                              // 82
    u"Kiribati – Ribaberikin Kiribati",                                        // 83
    u"الكويت – دولة الكويت",                                                   // 84
    u"Кыргызстан – Кыргыз Республикасы",                                       // 85
    u"Lao People's Democratic Republic",                                       // 86
    u"Latvija – Latvijas Republika",                                           // 87
    u"لبنان – الجمهوريّة اللبنانيّة",                                            // 88
    u"Lesotho – Kingdom of Lesotho",                                           // 89
    u"Liberia – Republic of Liberia",                                          // 90
    u"ليبيا – الجماهيرية العربية الليبية الشعبية الإشتراكية العظمى",           // 91
    u"Liechtenstein – Fürstentum Liechtenstein",                               // 92
    u"Lietuva – Lietuvos Respublika",                                          // 93
    u"Lëtzebuerg – Groussherzogdem Lëtzebuerg",                                // 94
    u"Македонија – Република Македонија",                                      // 95
    u"Madagasikara – Repoblikan'i Madagasikara",                               // 96
    u"Malawi – Republic of Malawi",                                            // 97
    u"Malaysia",                                                               // 98
    u"Maldives – Republic of Maldives",                                        // 99
    u"Mali – République du Mali",                                              // 100
    u"Malta – Repubblika ta' Malta",                                           // 101
    u"موريتانيا – الجمهورية الإسلامية الموريتانية",                            // 102
    u"Mauritius – Republic of Mauritius",                                      // 103
    u"México – Estados Unidos Mexicanos",                                      // 104
    u"Moldova – Republica Moldova",                                            // 105
    u"Monaco – Principauté de Monaco",                                         // 106
    u"Монгол Улс",                                                             // 107
    u"Црна Гора – Црна Гора",                                                  // 108
    u"المغرب – المملكة المغربية",                                              // 109
    u"Moçambique – República de Moçambique",                                   // 110
    u"Burma – Union of Myanmar",                                               // 111
    u"Namibia – Republic of Namibia",                                          // 112
    u"Naoero – Ripublik Naoero",                                               // 113
    u"New Zealand",                                                            // 114
    u"Nicaragua – República de Nicaragua",                                     // 115
    u"Niger – République du Niger",                                            // 116
    u"Nigeria – Federal Republic of Nigeria",                                  // 117
    u"Democratic People's Republic of Korea (North Korea)",                    // 118
    u"Norge – Kongeriket Norge",                                               // 119
    u"عُمان – سلطنة عُمان",                                                      // 120
    u"پاکستان – اسلامی جمہوریۂ پاکستان",                                       // 121
    u"Belau – Beluu er a Belau",                                               // 122
    u"Panamá – República de Panamá",                                           // 123
    u"Papua New Guinea – Independent State of Papua New Guinea",               // 124
    u"Paraguay – República del Paraguay",                                      // 125
    u"Perú – República del Perú",                                              // 126
    u"Polska – Rzeczpospolita Polska",                                         // 127
    u"Portugal – República Portuguesa",                                        // 128
    u"قطر – دولة قطر",                                                         // 129
    u"România",                                                                // 130
    u"Россия – Российская Федерация",                                          // 131
    u"Rwanda – Repubulika y'u Rwanda",                                         // 132
    u"Saint Kitts and Nevis – Federation of Saint Christopher and Nevis",      // 133
    u"Saint Lucia",                                                            // 134
    u"Saint Vincent and the Grenadines",                                       // 135
    u"Sāmoa – Mālo Tuto'atasi o Sāmoa",                                        // 136
    u"San Marino – Repubblica di San Marino",                                  // 137
    u"Tomé e Príncipe – República Democrática de São Tomé e Príncipe",         // 138
    u"السعودية – المملكة العربيّة السّعوديّ",                                     // 139
    u"Sénégal – République du Sénégal",                                        // 140
    u"Србија – Република Србија",                                              // 141
    u"Sierra Leone – Republic of Sierra Leone",                                // 142
    u"Singapore – Republic of Singapore",                                      // 143
    u"Slovensko – Slovenská republika",                                        // 144
    u"Slovenija – Republika Slovenija",                                        // 145
    u"Soomaaliya – Jamhuuriyadda Federaalka Soomaaliya",                       // 146
    u"South Africa – Republic of South Africa",                                // 147
    u"Republic of Korea (South Korea)",                                        // 148
    u"España – Reino de España",                                               // 149
    u"Democratic Socialist Republic of Sri Lanka",                             // 150
    u"السودان – جمهورية السودان",                                              // 151
    u"Suriname – Republiek Suriname",                                          // 152
    u"eSwatini – Umbuso weSwatini",                                            // 153
    u"Sverige – Konungariket Sverige",                                         // 154
    u"Schweiz – Schweizerische Eidgenossenschaft",                             // 155
    u"Republic of Tajikistan",                                                 // 156
    u"Tanzania – Jamhuri ya Muungano wa Tanzania",                             // 157
    u"ประเทศไทย – ราชอาณาจักรไทย",                                              // 158
    u"The Bahamas – Commonwealth of The Bahamas",                              // 159
    u"République Centrafricaine",                                              // 160
    u"Komori – Udzima wa Komori",                                              // 161
    u"Česká republika",                                                        // 162
    u"Congo – République Démocratique du Congo",                               // 163
    u"República Dominicana",                                                   // 164
    u"The Gambia – Republic of The Gambia",                                    // 165
    u"Aorōkin M̧ajeļ – Aolepān Aorōkin M̧ajeļ",                                  // 166
    u"Nederland – Koninkrijk der Nederlanden",                                 // 167
    u"People's Republic of China",                                             // 168
    u"Pilipinas – Republika ng Pilipinas",                                     // 169
    u"Congo – République Démocratique du Congo",                               // 170
    u"Seychelles – Republic of Seychelles",                                    // 171
    u"Solomon Islands",                                                        // 172
    u"دولة الإمارات العربيّة المتّحدة",                                          // 173
    u"United Kingdom – United Kingdom of Great Britain and Northern Ireland",  // 174
    u"United States of America",                                               // 175
    u"Togo – République Togolaise",                                            // 176
    u"Tonga – Pule'anga Fakatu'i 'o Tonga",                                    // 177
    u"Trinidad and Tobago – Republic of Trinidad and Tobago",                  // 178
    u"تونس – الجمهورية التونسية",                                              // 179
    u"Türkiye – Türkiye Cumhuriyeti",                                          // 180
    u"Türkmenistan",                                                           // 181
    u"Tuvalu",                                                                 // 182
    u"Uganda – Republic of Uganda",                                            // 183
    u"Україна",                                                                // 184
    u"Uruguay – República Oriental del Uruguay",                               // 185
    u"Ўзбекистон – Ўзбекистон Республикаси",                                   // 186
    u"Vanuatu – Ripablik blong Vanuatu",                                       // 187
    u"Venezuela – República Bolivariana de Venezuela",                         // 188
    u"Việt Nam – Cộng hòa Xã hội Chủ nghĩa Việt Nam",                          // 189
    u"اليمن – الجمهوريّة اليمنية",                                              // 190
    u"Zambia – Republic of Zambia",                                            // 191
    u"Zimbabwe – Republic of Zimbabwe",                                        // 192
};
// The array takes its length from kCountryCount, so this pins that constant to 193 and makes a
// change of the count a deliberate edit in both places. It does not count the names written above:
// a 194th name already fails to compile as one initialiser too many, while a missing one would
// still give a size of 193 and leave an empty view in the last row. The check on row 192 below
// catches that second case.
static_assert(kCountryNames.size() == 193);
// Row 59 is kOddFlagRow, the one row whose flag number, 1241, stands outside the running sequence,
// so its name has to stay exactly here. If a name above it were dropped, Ghana would move up from
// row 60 and be paired with 1241; if one were added, Georgia would move down from row 58 and take
// it. Either slip makes this comparison of the full text fail at compile time. Rewording the name
// in the table means rewording it here too.
static_assert(kCountryNames[59] == u"Deutschland – Bundesrepublik Deutschland");
// The last row, kCountryCount - 1, has to hold the last name, whose flag is 1240. A name lost
// anywhere in the table moves this one to row 191 and leaves row 192 empty, so the comparison
// fails. Together with the check on row 59 this also narrows down a slip: when only this one
// fails, the names went out of step after row 59. Two rows that change places between the checked
// ones leave both checks true, so that order has to be kept by hand.
static_assert(kCountryNames[192] == u"Zimbabwe – Republic of Zimbabwe");

}  // namespace

// The returned view refers to a literal with static storage, so a caller may keep it for as long
// as the program runs and must not free it. A view carries its length but promises no terminator,
// and the empty one returned past the end has a null data pointer. Code that needs a C string
// therefore copies it first, as CIconComboBox::AddIconItem does.
std::u16string_view CountryName(std::size_t row) {
  // The comparison has to come before the lookup, because operator[] of std::array does no range
  // check of its own. Row 192 still gives a name and row 193 gives the empty view. The row is
  // unsigned, so a negative number converted to it becomes a huge one and also ends up empty.
  // CountryFlagId has no such limit: for row 193 it computes 1049 - 1 + 193 = 1241, the number of
  // row 59, so an empty name is the sign of a row past the end, not the flag number.
  return row < kCountryNames.size() ? kCountryNames[row] : std::u16string_view{};
}

}  // namespace zantu
