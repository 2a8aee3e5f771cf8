#pragma once
// The spreadsheet settings an installation changes, as the tests of its recording and of its
// removal name them: the start-up entries of one spreadsheet version, the security keys whose
// values the add-in needs, and the ribbon add-in's own key (all under HKCU).

#include <string_view>

inline constexpr std::u16string_view Options16 =
    u"Software\\Microsoft\\Office\\16.0\\Excel\\Options";
inline constexpr std::u16string_view Security =
    u"Software\\Microsoft\\Office\\14.0\\Excel\\Security";
inline constexpr std::u16string_view Validation =
    u"SOFTWARE\\Microsoft\\Office\\14.0\\Excel\\Security\\FileValidation";
inline constexpr std::u16string_view AddInKey =
    u"SOFTWARE\\Microsoft\\Office\\Excel\\Addins\\Sheetlink.Office_Addin";
