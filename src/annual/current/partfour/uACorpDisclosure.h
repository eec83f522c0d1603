#pragma once
// Items 77 to 80 of the annual report from 2010, parts 12 to 15 of the governance report: the
// disclosure policy and the adviser (small forms of fields), the audit firm's information and the
// information the law on financial services asks for (one text each).

#include "framework/sections/SectionSpec.h"

namespace vz::TfACorppriosob {
const section::SectionSpec& record();
} // namespace vz::TfACorppriosob

namespace vz::TfACorpinrorad {
const section::SectionSpec& record();
} // namespace vz::TfACorpinrorad

namespace vz::TfACorpsubaud {
const section::SectionSpec& record();
} // namespace vz::TfACorpsubaud

namespace vz::TfACorpdiyrfp {
const section::SectionSpec& record();
} // namespace vz::TfACorpdiyrfp
