// character.cpp

#include "internal.h"
