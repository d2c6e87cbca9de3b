// power.cpp

#include "internal.h"
