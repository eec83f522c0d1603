#pragma once
// A widget header that reaches up into the contents: the layer check names it.
#include "framework/contents/Contents.h"
