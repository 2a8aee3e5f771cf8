#pragma once
// The version upgrades carried out by code on a kept database of an earlier version. Each
// records itself as a version key in tabXTCS ('VERx.y', '1', ''); VER5.8 supersedes VER5.1 and
// VER5.2, which its upgrade deletes and whose checks accept it.

#include "database/unInstallSteps.h"
#include "toolkit/data/ClientDataSet.h"

#include <cstdint>
#include <string>
#include <string_view>

// VER5.1 (record columns and indexes of every detail table, then the derived views) and VER5.2
// (records listed in tabFlowPostS marked finished with "-").
void UpgradeDetailTables(const TInstallDbSettings& settings);
// VER5.8: each formula records in its sOther the detail tables of its report it refers to.
void UpgradeFormulaTabs(const TInstallDbSettings& settings);

// The field's values over the rows (under the filter, when given), joined by ",". Position,
// filter text and filter state are as before afterwards, also on error.
std::u16string JoinFieldValues(TClientDataSet& dataSet, std::u16string_view fieldName,
                               std::u16string_view filter);
// The tables of the report (numbers joined by ",") whose columns the formula names in the
// "tab?DIYTable<n>." form, in its fill rules (fillRules, left filtered on the formula) or its
// where clause; the target table of its first fill rule counts as named.
std::u16string GetFormulaTables(TClientDataSet& fillRules, std::u16string_view tables,
                                std::int64_t formulaID, std::u16string_view whereSQL);
// The text with the value as the element of the tag: an existing element is replaced, else
// one is appended.
std::u16string SetTagValue(std::u16string_view text, std::u16string_view tag,
                           std::u16string_view value);
