/*
 * Gives the whole process one shared print-choice object, created on first use and resettable.
 */
#include "DruckvorschauKonfig.h"

#include "platform/ProcessSingleton.h"

TDruckvorschauKonfig &DruckvorschauKonfig()
{
    return ProcessSingleton<TDruckvorschauKonfig>::get();
}

void ResetDruckvorschauKonfig()
{
    ProcessSingleton<TDruckvorschauKonfig>::reset();
}
