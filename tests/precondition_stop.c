/* SPDX-License-Identifier: MIT */
/* precondition_stop ENTRY-POINT LENGTH: one call of qb_ichar, qb_ichar_cbr,
 * qb_char or qb_char_cbr with that length, for a target without death tests
 * (check_stops.cmake runs it). A length other than 1 must stop the program in
 * the entry point; should the call return, this says so and exits with 0,
 * which the check takes for the fault it is. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "quelbin.h"

int main(int argc, char **argv)
{
    char text[4] = "AAA";
    const int code = 65;
    if (argc != 3) {
        fputs("usage: precondition_stop ENTRY-POINT LENGTH\n", stderr);
        return 2;
    }
    const int length = (int)strtoll(argv[2], NULL, 10);
    const char *entry_point = argv[1];
    if (strcmp(entry_point, "qb_ichar") == 0)
        printf("qb_ichar returned %d\n", qb_ichar(text, length));
    else if (strcmp(entry_point, "qb_ichar_cbr") == 0)
        printf("qb_ichar_cbr returned %d\n", qb_ichar_cbr(text, length));
    else if (strcmp(entry_point, "qb_char") == 0) {
        qb_char(text, length, 66);
        printf("qb_char returned\n");
    } else if (strcmp(entry_point, "qb_char_cbr") == 0) {
        qb_char_cbr(text, length, &code);
        printf("qb_char_cbr returned\n");
    } else {
        fprintf(stderr, "precondition_stop: no entry point %s here\n", entry_point);
        return 2;
    }
    return 0;
}
