#pragma once
// Item 99 of the annual report from 2010, the links to the issuer's internal documents on its web
// site: a grid of documents, each with its description and address; it belongs to its year and
// never comes over.

#include "framework/sections/SectionSpec.h"

namespace vz::TfALinkvd {

const section::SectionSpec& record();

} // namespace vz::TfALinkvd
