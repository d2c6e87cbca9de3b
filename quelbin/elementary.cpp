// elementary.cpp

#include "internal.h"
