#pragma once
#include "framework/Upward.h"
