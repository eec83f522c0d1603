#pragma once
// Items 66 to 70 of the annual report from 2010, "Частина 5. Виконавчий орган" of the governance
// report: the collegial executive body's composition, meetings, committees' meetings, the sole
// executive body (head, deputy, acting head) and the executive body's report.

#include "framework/sections/SectionSpec.h"

namespace vz::TfACorpssk_v {
const section::SectionSpec& record();
} // namespace vz::TfACorpssk_v

namespace vz::TfACorppzv_or {
const section::SectionSpec& record();
} // namespace vz::TfACorppzv_or

namespace vz::TfACorppkzv_or {
const section::SectionSpec& record();
} // namespace vz::TfACorppkzv_or

namespace vz::TfACorpovo_pr {
const section::SectionSpec& record();
} // namespace vz::TfACorpovo_pr

namespace vz::TfACorpzvtviko {
const section::SectionSpec& record();
} // namespace vz::TfACorpzvtviko
