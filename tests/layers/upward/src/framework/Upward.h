#pragma once
// A framework header that reaches up into the main window: the layer check names it.
#include "app/uMain.h"
#include "platform/Error.h"
