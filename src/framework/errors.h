#pragma once
#include "platform/errors.h"
