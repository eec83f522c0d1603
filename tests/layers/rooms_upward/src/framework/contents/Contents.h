#pragma once
// A contents header that includes down the rooms, which the check lets pass.
#include "framework/widgets/Upward.h"
