#pragma once

#include "platform/AppError.h"

#include <dlfcn.h>

// A function of the client library that Qt's driver has loaded. A connection's handle is valid only
// in that library, so calls on it never go to another copy.
template <typename Function> Function LoadedClient(const char *name)
{
    static void *library = nullptr;
    if (!library)
        library = dlopen("libfbclient.so.2", RTLD_NOW | RTLD_NOLOAD);
    const auto function = library ? reinterpret_cast<Function>(dlsym(library, name)) : nullptr;
    if (!function)
        throw DatabaseError(QStringLiteral("Die Firebird-Clientbibliothek ist nicht geladen."));
    return function;
}
