#pragma once
// The education and experience of the issuer's officers, one row per officer: a natural person's
// birth year, education, experience, election and previous post are asked of it alone, a legal
// person's code of it alone. An earlier shape of the table (without SE_PASP) is brought to the
// template keeping its rows. The section is its record alone.

#include "framework/sections/SectionSpec.h"

namespace vz::TfAPerson_p {

const section::SectionSpec& record();

} // namespace vz::TfAPerson_p
