// SPDX-License-Identifier: MIT
// The table of entry_table.h once more, under its own namespace, each name
// standing for its inline_form_ twin (tests/inline/forms.c, compiled with a
// program's options and QUELBIN_INLINE).
#include "inline/forms.h"
#include "inline_redirect.h"

#define qbtable qbtable_inline
#include "entry_table.h"
#undef qbtable

namespace qbtable_inline {
const Entry *inline_entries() { return entries; }
} // namespace qbtable_inline
