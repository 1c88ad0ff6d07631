/*
 * Sets only LC_CTYPE to C.UTF-8, and only when the codeset is not already UTF-8.
 */
#include "Utf8Codeset.h"

#include <clocale>
#include <cstring>
#include <langinfo.h>

void UseUtf8Codeset()
{
    const char *codeset = nl_langinfo(CODESET);
    if (codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0))
        return;
    std::setlocale(LC_CTYPE, "C.UTF-8");
}
