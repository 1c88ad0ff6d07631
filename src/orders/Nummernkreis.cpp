#include "Nummernkreis.h"

#include "platform/ProcessSingleton.h"

TNummernkreis &Nummernkreis()
{
    return ProcessSingleton<TNummernkreis>::get();
}

void ResetNummernkreis()
{
    ProcessSingleton<TNummernkreis>::reset();
}
