#include "Mandant.h"

#include "platform/ProcessSingleton.h"

TMandant &Mandant()
{
    return ProcessSingleton<TMandant>::get();
}

void ResetMandant()
{
    ProcessSingleton<TMandant>::reset();
}
