#pragma once
// Items 62 to 65 of the annual report from 2010, "Частина 4. Рада" of the governance report: the
// board's composition, its meetings, its committees' meetings and its report.

#include "framework/sections/SectionSpec.h"

namespace vz::TfACorpssk_r {
const section::SectionSpec& record();
} // namespace vz::TfACorpssk_r

namespace vz::TfACorppzr_or {
const section::SectionSpec& record();
} // namespace vz::TfACorppzr_or

namespace vz::TfACorppkzr_or {
const section::SectionSpec& record();
} // namespace vz::TfACorppkzr_or

namespace vz::TfACorpzvtrada {
const section::SectionSpec& record();
} // namespace vz::TfACorpzvtrada
