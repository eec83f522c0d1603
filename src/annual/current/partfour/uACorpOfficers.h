#pragma once
// Items 71 to 76 of the annual report from 2010, parts 6 to 11 of the governance report: the
// corporate secretary, the internal-control system (one row each), and four grids of one row per
// person: the holders of a significant stake, the restrictions of shareholders' rights, the
// appointment of officials (printed on a landscape page) and the remuneration of the executive
// body and the board.

#include "framework/sections/SectionSpec.h"

namespace vz::TfACorpskr_rd {
const section::SectionSpec& record();
} // namespace vz::TfACorpskr_rd

namespace vz::TfACorpooh_vk {
const section::SectionSpec& record();
} // namespace vz::TfACorpooh_vk

namespace vz::TfACorpovzp_a {
const section::SectionSpec& record();
} // namespace vz::TfACorpovzp_a

namespace vz::TfACorpopu_ga {
const section::SectionSpec& record();
} // namespace vz::TfACorpopu_ga

namespace vz::TfACorpppz_po {
const section::SectionSpec& record();
} // namespace vz::TfACorpppz_po

namespace vz::TfACorpvcvorp {
const section::SectionSpec& record();
} // namespace vz::TfACorpvcvorp
