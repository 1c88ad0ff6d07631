/*
 * Advances a number by one, refusing the largest 32-bit value, and hands out the process-wide
 * ranges and their reset.
 */
#include "Nummernkreis.h"

#include "platform/AppError.h"
#include "platform/ProcessSingleton.h"

#include <climits>

namespace {

AppError erschoepft(int number)
{
    return AppError(
        QStringLiteral("Der Nummernkreis ist erschöpft: keine freie Nummer über %1.").arg(number));
}

} // namespace

int TNummernkreis::Folgenummer(int number)
{
    if (number == INT_MAX)
        throw erschoepft(number);
    return number + 1;
}

int TNummernkreis::Vergebbar(int number)
{
    if (number == INT_MAX)
        throw erschoepft(number - 1);
    return number;
}

TNummernkreis &Nummernkreis()
{
    return ProcessSingleton<TNummernkreis>::get();
}

void ResetNummernkreis()
{
    ProcessSingleton<TNummernkreis>::reset();
}
