#pragma once
// The banners the download and installation pages put on the banner board:
// a picture and three texts each, in board order.
#include <array>

#include "lang/lang_types.h"

namespace zantu {

// PNG resources of the banner pictures.
inline constexpr int kBanner1Picture = 212;
inline constexpr int kBanner2Picture = 213;
inline constexpr int kBanner3Picture = 215;
inline constexpr int kBanner5Picture = 210;
inline constexpr int kBanner6Picture = 211;

struct PageBanner {
  int picture;
  ELang_Item title;
  ELang_Item text1;
  ELang_Item text2;
};

// Appended on every entry of the download page (a second entry adds them again).
inline constexpr std::array<PageBanner, 3> kDownloadBanners = {{
    {kBanner1Picture, ELI_Banner1_Title, ELI_Banner1_Text1, ELI_Banner1_Text2},
    {kBanner2Picture, ELI_Banner2_Title, ELI_Banner2_Text1, ELI_Banner2_Text2},
    {kBanner3Picture, ELI_Banner3_Title, ELI_Banner3_Text1, ELI_Banner3_Text2},
}};

// The installation page empties the board first, then adds these.
inline constexpr std::array<PageBanner, 2> kInstallBanners = {{
    {kBanner5Picture, ELI_Banner5_Title, ELI_Banner5_Text1, ELI_Banner5_Text2},
    {kBanner6Picture, ELI_Banner6_Title, ELI_Banner6_Text1, ELI_Banner6_Text2},
}};

}  // namespace zantu
