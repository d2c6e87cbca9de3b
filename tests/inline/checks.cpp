// SPDX-License-Identifier: MIT
// What the inline forms leave as it was: the name of an entry point, taken
// without a call, is the exported function; and the header offers the forms
// exactly under the options where it promises the exported bits.

#include <dlfcn.h>

#include <cstring>

#include <gtest/gtest.h>

#include "forms.h"

namespace {

TEST(InlineForms, AddressIsTheExportedFunction)
{
    for (int k = 0; k < inline_form_address_count; ++k) {
        const inline_form_address &entry = inline_form_addresses[k];
        void *exported = dlsym(RTLD_DEFAULT, entry.name);
        ASSERT_NE(nullptr, exported) << entry.name;
        inline_form_function expected;
        std::memcpy(&expected, &exported, sizeof expected);
        EXPECT_EQ(expected, entry.address) << entry.name;
    }
    // Taken here, where the header's macros are not defined, too.
    EXPECT_EQ(reinterpret_cast<inline_form_function>(&qb_sign), inline_form_addresses[0].address);
}

#ifdef QB_EXPECTED_INLINE_FORMS
TEST(InlineForms, OfferedExactlyWhereExact)
{
    EXPECT_EQ(QB_EXPECTED_INLINE_FORMS, inline_forms_active);
}
#endif

} // namespace
